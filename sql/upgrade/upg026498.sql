-- 2.64.98: the quarterly statement of withheld tax advances of the years 2010 to
-- 2012 on the employees' overview. A second run adds nothing.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90209, 902, 'Prehľad o zrazených preddavkoch na daň', 'TREP_MZDPrehladZrazForm', 'N')
ON CONFLICT DO NOTHING;
