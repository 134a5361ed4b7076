-- 2.64.37: the windows of sick leave and absences (class 909), children (904) and
-- the tax-bonus records (903) with their place in the payroll's menu, as a new
-- database has them, and the delivered statutory values with the days of an
-- absence the employer pays.
\i data/mzd_zakonne_hodnoty.sql
-- The tax-bonus records show no data; the payroll computation writes them.
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_DPNPrehlad', trieda_form = 'TMZD_DPNForm',
       tabulka_polozka = 'ksz.mzd_dnp_polozka'
 WHERE cislo_triedy = 909;
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_DetiPrehlad', trieda_form = 'TMZD_DetiForm',
       tabulka_polozka = 'ksz.mzd_deti_polozka'
 WHERE cislo_triedy = 904;
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_DanBonPrehlad', trieda_form = 'TMZD_DanBonForm'
 WHERE cislo_triedy = 903;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (5, 'Mzdy', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, z FROM unnest(ARRAY[909, 904, 903]) WITH ORDINALITY AS t (z, poradie)
 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = t.z)
 ORDER BY t.poradie;
