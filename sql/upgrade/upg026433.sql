-- 2.64.33: the contracts overview of the employees (class 924) in the payroll's menu
-- and the dialog of its IČPV import (function 146), as a new database has them.
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_PracZarPrehlad' WHERE cislo_triedy = 924;
UPDATE ksz.funkcie SET param_okno = 'TFNC_MzdImportIcpvForm' WHERE cislo_funkcie = 146;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (5, 'Mzdy', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, 924 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom WHERE modul = 5 AND typ = 2 AND zlozka = 924);
