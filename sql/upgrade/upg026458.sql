-- 2.64.58: the overviews of the payroll computation's contract results and of its
-- log in the payroll's menu, and the statutory values with the limits of the
-- students' agreements up to 2022, as a new database has them.
\i data/mzd_zakonne_hodnoty.sql
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_UvazokPrehlad' WHERE cislo_triedy = 930;
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_ChybyPrehlad' WHERE cislo_triedy = 912;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (5, 'Mzdy', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, z FROM unnest(ARRAY[930, 912]) WITH ORDINALITY AS t (z, poradie)
 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = t.z)
 ORDER BY t.poradie;
