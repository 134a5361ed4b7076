-- 2.64.38: the windows of the employees' deductions (classes 933, 934) and bank
-- accounts (class 929), their menu places and lookups, as a new database has them.
UPDATE ksz.triedy SET trieda_form = 'TMZD_MesZrazForm', trieda_prehlad = 'TMZD_MesZrazPrehlad',
       tabulka_polozka = 'ksz.mzd_zrazky_polozka' WHERE cislo_triedy = 933;
UPDATE ksz.triedy SET trieda_form = 'TMZD_PravZrazForm', trieda_prehlad = 'TMZD_PravZrazPrehlad',
       tabulka_polozka = 'ksz.mzd_zrazky_polozka' WHERE cislo_triedy = 934;
UPDATE ksz.triedy SET trieda_form = 'TMZD_UctyForm', trieda_prehlad = 'TMZD_UctyPrehlad',
       tabulka_polozka = 'ksz.mzd_ucty_polozka' WHERE cislo_triedy = 929;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (5, 'Mzdy', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, z FROM unnest(ARRAY[933, 934, 929]) AS z
 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = z);
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (93301, 933, 'ksz.mzd_zrazky_polozka.dm', 'ksz.mzd_zrazky_polozka.dm', 'Mesačné zrážky', 'P'),
       (93401, 934, 'ksz.mzd_zrazky_polozka.dm', 'ksz.mzd_zrazky_polozka.dm', 'Pravidelné zrážky', 'P'),
       (92901, 929, 'ksz.mzd_ucty_polozka.kod_banky', 'ksz.mzd_ucty_polozka.kod_banky', 'Bankové účty zamestnancov', 'P')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (93301, 908), (93401, 908), (92901, 10)
ON CONFLICT DO NOTHING;
