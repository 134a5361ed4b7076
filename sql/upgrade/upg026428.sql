-- 2.64.28: the payroll's two configuration cards for a database made before them
-- (the rows its creation script gives a new database): the classes and folders of
-- the year's configuration and payment-order configuration, their place in the
-- menu and the lookups of their fields. Their tables hold every column already; a
-- database that has the cards keeps its rows.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (10, 'Konfigurácia', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (4, 'Firemné') ON CONFLICT DO NOTHING;
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (938, 'Konfigurácia modulu miezd', 'K', 'TMZD_KonfigModulForm', 'ksz.mzd_konfig_modul', 'A'),
       (939, 'Konfigurácia príkazov', 'K', 'TMZD_KonfigPrikazForm', 'ksz.mzd_konfig_prikaz', 'A')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat)
VALUES (938, 'Konfigurácia modulu miezd', 938, 'A', 'N'),
       (939, 'Konfigurácia príkazov', 939, 'A', 'N')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 10, 4, z FROM unnest(ARRAY[938, 939]) AS z
 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 10 AND s.typ = 4 AND s.zlozka = z);

CREATE TEMPORARY TABLE mzd_konfig_odkazy (trieda integer, stlpec text, zlozky integer[]) ON COMMIT DROP;
INSERT INTO mzd_konfig_odkazy (trieda, stlpec, zlozky)
SELECT 938, s, CASE s WHEN 'banka' THEN ARRAY[10] WHEN 'okruh_dpn' THEN ARRAY[4] ELSE ARRAY[17] END
  FROM unnest(ARRAY['banka', 'mzd_zav', 'okruh_dpn', 'zdr_md', 'zdr_dal', 'nem_md', 'nem_dal', 'sta_md', 'sta_dal',
                    'inv_md', 'inv_dal', 'nez_md', 'nez_dal', 'rez_md', 'rez_dal', 'gar_md', 'gar_dal', 'ura_md',
                    'ura_dal', 'doc_md', 'doc_dal', 'tvorba_soc_fondu_md', 'tvorba_soc_fondu_dal']) AS s
UNION ALL
SELECT 939, s, CASE WHEN s = 'ucet_banky' THEN ARRAY[14] WHEN s LIKE '%bank%' THEN ARRAY[10]
                    WHEN s LIKE 'dm%' THEN ARRAY[905, 906, 907] ELSE ARRAY[6] END
  FROM unnest(ARRAY['ucet_banky', 'banka', 'dan_bank', 'dan_konsym', 'danzvl_bank', 'danzvl_konsym', 'soc_bank',
                    'soc_konsym', 'zsfo_bank', 'zsfo_konsym', 'pois_kons', 'osta_kons', 'dmroczuc', 'dmpremia']) AS s;
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
SELECT o.trieda * 100 + row_number() OVER (PARTITION BY o.trieda ORDER BY o.stlpec), o.trieda,
       t.tabulka_hlavicka || '.' || o.stlpec, t.tabulka_hlavicka || '.' || o.stlpec, t.nazov, 'S'
  FROM mzd_konfig_odkazy o JOIN ksz.triedy t ON t.cislo_triedy = o.trieda
ON CONFLICT DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
SELECT v.cislo_vztahu, z FROM mzd_konfig_odkazy o
  JOIN ksz.triedy t ON t.cislo_triedy = o.trieda
  JOIN ksz.vztahy v ON v.trieda = o.trieda AND v.atribut = t.tabulka_hlavicka || '.' || o.stlpec
 CROSS JOIN unnest(o.zlozky) AS z
ON CONFLICT DO NOTHING;
