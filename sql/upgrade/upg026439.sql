-- 2.64.39: the payroll computation (function 67) with its dialog, the overview of
-- the computed pay that runs it, the records of the contract results and of the
-- computation's log, and the statutory amounts the computation applies, as a new
-- database has them.
\i data/mzd_zakonne_hodnoty.sql
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_VypocetPrehlad' WHERE cislo_triedy = 931;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (5, 'Mzdy', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, 931 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = 931);
UPDATE ksz.triedy SET trieda_form = 'TMZD_UvazokForm' WHERE cislo_triedy = 930;
UPDATE ksz.triedy SET trieda_form = 'TMZD_ChybyForm' WHERE cislo_triedy = 912;
UPDATE ksz.funkcie SET param_okno = 'TFNC_MzdVypocetForm' WHERE cislo_funkcie = 67;
