-- The health insurers' reports in the report list of the employees' overview: the
-- monthly report of health-insurance advances with its batch 514, and the two
-- notices an employee hands to the employer for the insurer, printed for the
-- employee the overview stands on.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90291, 902, 'Mesačný výkaz preddavkov do ZP', 'TREP_MZDZdravPoistForm', 'N'),
       (90292, 902, 'Oznámenie o neuplatňovaní si dopočtu preddavku na ZP', 'TREP_MZDOznamenieMinOdvodZPForm', 'N'),
       (90293, 902, 'Oznámenie zamestnanca na uplatnenie OP pre ZP', 'TREP_MZDOznamenieOPZPForm', 'N')
ON CONFLICT (cislo_zostavy) DO NOTHING;

-- The annual summary to a health insurer for its annual settlement, printed over the
-- insurer's form or written as its batch 580, in the same report list.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90294, 902, 'Súhrnný výkaz do ZP za účely RZZP', 'TREP_MZDSuhrnnyZPForm', 'N')
ON CONFLICT (cislo_zostavy) DO NOTHING;

-- The report of changes of the premium payer to a health insurer, with its batch 601,
-- in the report list of the employees' overview.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90295, 902, 'Hlásenie o zmene platiteľa ZP', 'TREP_MZDHlasenieZmenaForm', 'N')
ON CONFLICT (cislo_zostavy) DO NOTHING;
