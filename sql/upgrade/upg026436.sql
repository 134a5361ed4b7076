-- 2.64.36: the windows of the gross wages (class 925) and the standing incomes (926),
-- their line table, menu entries and line lookups, as a new database has them.
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_HrubeMzdyPrehlad', trieda_form = 'TMZD_HrubeMzdyForm',
       tabulka_polozka = 'ksz.mzd_prijem_polozka'
 WHERE cislo_triedy = 925;
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_PravPrijPrehlad', trieda_form = 'TMZD_PravPrijForm',
       tabulka_polozka = 'ksz.mzd_prijem_polozka'
 WHERE cislo_triedy = 926;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (5, 'Mzdy', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, z FROM unnest(ARRAY[925, 926]) AS z
 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = z);
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
SELECT t.cislo_triedy * 100 + o.n, t.cislo_triedy, 'ksz.mzd_prijem_polozka.' || o.stlpec,
       'ksz.mzd_prijem_polozka.' || o.stlpec, t.nazov, 'P'
  FROM ksz.triedy t CROSS JOIN (VALUES (1, 'dm'), (2, 'utvar'), (3, 'okruh'), (4, 'stroj')) AS o (n, stlpec)
 WHERE t.cislo_triedy IN (925, 926)
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
SELECT t * 100 + o.n, z FROM unnest(ARRAY[925, 926]) AS t
 CROSS JOIN (VALUES (1, 905), (1, 906), (2, 3), (3, 4), (4, 19)) AS o (n, z)
ON CONFLICT DO NOTHING;
