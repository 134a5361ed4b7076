-- 2.64.35: the wage data of the employees (class 922) with their form and overview in
-- the payroll's menu and the form's lookups, as a new database has them.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (5, 'Mzdy', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
UPDATE ksz.triedy SET trieda_form = 'TMZD_MzdoveUdajeForm', trieda_prehlad = 'TMZD_MzdoveUdajePrehlad',
       tabulka_polozka = 'ksz.mzd_mzdove_udaje_polozka'
 WHERE cislo_triedy = 922;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, 922 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = 922);
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
SELECT 92200 + n, 922, 'ksz.mzd_mzdove_udaje_hlavicka.' || s, 'ksz.mzd_mzdove_udaje_hlavicka.' || s, 'Mzdové údaje', 'S'
  FROM (VALUES (1, 'zdr_poist'), (2, 'dochod_poist'), (3, 'invalidita'), (4, 'sposob_vypl'), (5, 'vypl_miesto')) v (n, s)
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (92201, 918), (92202, 921), (92203, 916), (92204, 917), (92205, 919) ON CONFLICT DO NOTHING;
-- The wage data an earlier version made with each new employee lack the payment
-- method and pay point that a new record starts with now and that every save of the
-- wage data requires: they get the first of the delivered code lists.
UPDATE ksz.mzd_mzdove_udaje_hlavicka h
   SET sposob_vypl = coalesce(nullif(h.sposob_vypl, 0), (SELECT s.cislo_subjektu FROM ksz.subjekty s
         WHERE s.zlozka = 917 AND rtrim(s.refer) = '001' ORDER BY s.cislo_subjektu LIMIT 1)),
       vypl_miesto = coalesce(nullif(h.vypl_miesto, 0), (SELECT s.cislo_subjektu FROM ksz.subjekty s
         WHERE s.zlozka = 919 AND rtrim(s.refer) = '001' ORDER BY s.cislo_subjektu LIMIT 1))
 WHERE coalesce(h.sposob_vypl, 0) = 0 OR coalesce(h.vypl_miesto, 0) = 0;
