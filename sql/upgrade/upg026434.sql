-- 2.64.34: the contracts' record form (class 924) and the lookups of its lines, as a new
-- database has them.
UPDATE ksz.triedy SET trieda_form = 'TMZD_PracZarForm', tabulka_polozka = 'ksz.mzd_zmluvy_polozka'
 WHERE cislo_triedy = 924;
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (92401, 924, 'ksz.mzd_zmluvy_polozka.utvar', 'ksz.mzd_zmluvy_polozka.utvar', 'Pracovné zaradenie', 'P'),
       (92402, 924, 'ksz.mzd_zmluvy_polozka.druh_ppv', 'ksz.mzd_zmluvy_polozka.druh_ppv', 'Pracovné zaradenie', 'P'),
       (92403, 924, 'ksz.mzd_zmluvy_polozka.profesia', 'ksz.mzd_zmluvy_polozka.profesia', 'Pracovné zaradenie', 'P'),
       (92404, 924, 'ksz.mzd_zmluvy_polozka.dovod', 'ksz.mzd_zmluvy_polozka.dovod', 'Pracovné zaradenie', 'P')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (92401, 3), (92402, 913), (92403, 914), (92404, 915) ON CONFLICT DO NOTHING;
