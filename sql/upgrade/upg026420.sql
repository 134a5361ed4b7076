-- 2.64.20: the VAT return's report row for a database that took the VAT
-- computation's script before the VAT return was among its reports.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (6103, 61, 'Priznanie DPH (od 1.1.2016)', 'TREP_DPH_Napocet_PriznanieForm', 'N')
ON CONFLICT DO NOTHING;
