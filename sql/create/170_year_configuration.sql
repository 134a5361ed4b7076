-- The cards of a year's configuration: the company data (ksz.firma), the other
-- year parameters and the accounting month (both rows of ksz.lokal_param) and the
-- shared accounts (ksz.spolocne_ucty, of the year set-up), the single-entry opening
-- state (ksz.ju_pocstav, of the year set-up). Their tables come with
-- the framework and the year set-up; the cards are classes of type "K", each with
-- the one folder the menu opens it from, under "Konfigurácia -> Firemné".
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (10, 'Konfigurácia', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (4, 'Firemné') ON CONFLICT DO NOTHING;

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (170, 'Údaje o firme', 'K', 'TUCT_FirmaForm', 'ksz.firma', 'A'),
       (171, 'Ostatné konfigurácie', 'K', 'TUCT_KonfIneForm', 'ksz.lokal_param', 'A'),
       (172, 'Účtovný mesiac', 'K', 'TUCT_NastavMesForm', 'ksz.lokal_param', 'A'),
       (173, 'Spoločné účty', 'K', 'TUCT_SpolocneUctyForm', 'ksz.spolocne_ucty', 'A'),
       (174, 'Počiatočný stav', 'K', 'TUCT_JUPocStavForm', 'ksz.ju_pocstav', 'A');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat)
VALUES (170, 'Údaje o firme', 170, 'A', 'N'),
       (171, 'Ostatné konfigurácie', 171, 'A', 'N'),
       (172, 'Účtovný mesiac', 172, 'A', 'N'),
       (173, 'Spoločné účty', 173, 'A', 'N'),
       (174, 'Počiatočný stav', 174, 'A', 'N');

INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (10, 4, 170), (10, 4, 171), (10, 4, 172), (10, 4, 173), (10, 4, 174);

-- The lookups of the shared-accounts card: the accounts in the chart of accounts
-- (folder 17), the department (3), the activity (4) and the posting templates (18).
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
SELECT 17300 + n, 173, 'ksz.spolocne_ucty.' || stlpec, 'ksz.spolocne_ucty.' || stlpec, 'Spoločné účty', 'S'
  FROM unnest(ARRAY['ucet_odb', 'ucet_zvlpoh', 'ucet_dod', 'ucet_zvlzav', 'ucet_pospred', 'ucet_pripred', 'ucet_ces',
                    'ucet_vnuzuc', 'ucet_kurz_straty', 'ucet_kurz_zisky', 'utvar_kurz', 'okruh_kurz', 'kont_samo',
                    'ucet_pospred_dph', 'ucet_pripred_dph', 'kont_zaokr']) WITH ORDINALITY AS v(stlpec, n);
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
SELECT v.cislo_vztahu, CASE WHEN v.atribut LIKE '%.ucet\_%' THEN 17 WHEN v.atribut LIKE '%.utvar\_%' THEN 3
                            WHEN v.atribut LIKE '%.okruh\_%' THEN 4 ELSE 18 END
  FROM ksz.vztahy v WHERE v.trieda = 173;
