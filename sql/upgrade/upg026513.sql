-- 2.65.13: the employees' yearly certificate of taxable income and tax advances, a
-- report of its own on the employees' overview. A second run adds nothing.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90230, 902, 'Potvrdenie o príjmoch a preddavkoch na daň', 'TREP_MZDPotPredForm', 'N')
ON CONFLICT DO NOTHING;
