-- 2.64.19: the reports of the control statements for a database made before them:
-- the print of one statement and the check list of a period's documents.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (5801, 58, 'Detailný výpis KV DPH', 'TREP_DPHDetailKVForm', 'A'),
       (5802, 58, 'Podklady pre KV DPH', 'TREP_DPHKontrolaKVForm', 'N')
ON CONFLICT DO NOTHING;
