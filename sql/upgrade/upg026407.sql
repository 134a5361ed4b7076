-- 2.64.07: the shared-accounts card of a year's configuration for a database made
-- before it (the rows its creation script gives a new database), and a row of shared
-- accounts for every year that has none, so that the card opens on something to
-- fill in. A database that already has the card keeps its rows.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (10, 'Konfigurácia', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (4, 'Firemné') ON CONFLICT DO NOTHING;
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (173, 'Spoločné účty', 'K', 'TUCT_SpolocneUctyForm', 'ksz.spolocne_ucty', 'A') ON CONFLICT DO NOTHING;
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat)
VALUES (173, 'Spoločné účty', 173, 'A', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 10, 4, 173 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom WHERE modul = 10 AND typ = 4 AND zlozka = 173);

INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
SELECT 17300 + n, 173, 'ksz.spolocne_ucty.' || stlpec, 'ksz.spolocne_ucty.' || stlpec, 'Spoločné účty', 'S'
  FROM unnest(ARRAY['ucet_odb', 'ucet_zvlpoh', 'ucet_dod', 'ucet_zvlzav', 'ucet_pospred', 'ucet_pripred', 'ucet_ces',
                    'ucet_vnuzuc', 'ucet_kurz_straty', 'ucet_kurz_zisky', 'utvar_kurz', 'okruh_kurz', 'kont_samo',
                    'ucet_pospred_dph', 'ucet_pripred_dph', 'kont_zaokr']) WITH ORDINALITY AS v(stlpec, n)
ON CONFLICT DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
SELECT v.cislo_vztahu, CASE WHEN v.atribut LIKE '%.ucet\_%' THEN 17 WHEN v.atribut LIKE '%.utvar\_%' THEN 3
                            WHEN v.atribut LIKE '%.okruh\_%' THEN 4 ELSE 18 END
  FROM ksz.vztahy v
 WHERE v.trieda = 173
   AND NOT EXISTS (SELECT 1 FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu);

INSERT INTO ksz.spolocne_ucty (rok)
SELECT u.rok FROM ksz.uzavierky u WHERE NOT EXISTS (SELECT 1 FROM ksz.spolocne_ucty s WHERE s.rok = u.rok);
