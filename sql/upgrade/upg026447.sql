-- 2.64.47: the employer's short-time-work contribution rate the payroll computation
-- applies, with the statutory values delivered, and the records of irregular
-- incomes (their lines, record and overview in the payroll's menu), as a new
-- database has them.
\i data/mzd_zakonne_hodnoty.sql
UPDATE ksz.triedy SET tabulka_polozka = 'ksz.mzd_np_polozka', trieda_form = 'TMZD_NpForm',
  trieda_prehlad = 'TMZD_NpPrehlad' WHERE cislo_triedy = 935;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (5, 'Mzdy', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, 936 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = 936);
