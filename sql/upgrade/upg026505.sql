-- 2.65.05: the bulk registration list of employees in the agency's older schema of
-- 2013, a report of its own on the employees' overview. A second run adds nothing.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90222, 902, 'Hromadný registračý list FO (2013)', 'TREP_MZDHromRegListFOForm_old', 'N')
ON CONFLICT DO NOTHING;
