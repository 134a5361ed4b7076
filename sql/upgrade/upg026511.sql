-- 2.65.11: the single registration list of one employee for the Social Insurance
-- Agency, a report on the employees' overview. A second run adds nothing.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90223, 902, 'Registračý list FO', 'TREP_MZDRegListFOForm', 'N')
ON CONFLICT DO NOTHING;
