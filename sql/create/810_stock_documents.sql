-- The stock documents (class 707) in the folders of their stores, with the lookups
-- of their header and lines, realisation (95) on the documents' overview; the
-- cards' overview with the closing of the opening balance (91) and the year's
-- closing (92), and the cards' folder in the warehouse's menu.
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, tabulka_polozka,
                        podla_obdobia)
VALUES (707, 'Doklady skladu', 'D', 'TSKL_DokladyPrehlad', 'TSKL_DokladyForm', 'ksz.skl_doklady_hlavicka',
        'ksz.skl_doklady_polozka', 'A')
ON CONFLICT (cislo_triedy) DO UPDATE
SET nazov = EXCLUDED.nazov, typ_triedy = EXCLUDED.typ_triedy, trieda_prehlad = EXCLUDED.trieda_prehlad,
    trieda_form = EXCLUDED.trieda_form, tabulka_hlavicka = EXCLUDED.tabulka_hlavicka,
    tabulka_polozka = EXCLUDED.tabulka_polozka, podla_obdobia = EXCLUDED.podla_obdobia;
UPDATE ksz.triedy SET trieda_prehlad = 'TSKL_KartyPrehlad' WHERE cislo_triedy = 708 AND trieda_prehlad IS NULL;
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (70701, 707, 'ksz.skl_doklady_hlavicka.pohyb', 'ksz.skl_doklady_hlavicka.pohyb', 'Doklady skladu', 'S'),
       (70702, 707, 'ksz.skl_doklady_hlavicka.partner', 'ksz.skl_doklady_hlavicka.partner', 'Doklady skladu', 'S'),
       (70703, 707, 'ksz.skl_doklady_polozka.material', 'ksz.skl_doklady_polozka.material', 'Doklady skladu', 'P'),
       (70704, 707, 'ksz.skl_doklady_polozka.mj', 'ksz.skl_doklady_polozka.mj', 'Doklady skladu', 'P'),
       (70705, 707, 'ksz.skl_doklady_polozka.sadzba_dane', 'ksz.skl_doklady_polozka.sadzba_dane', 'Doklady skladu', 'P'),
       (70706, 707, 'ksz.skl_doklady_polozka.utvar', 'ksz.skl_doklady_polozka.utvar', 'Doklady skladu', 'P'),
       (70707, 707, 'ksz.skl_doklady_polozka.okruh', 'ksz.skl_doklady_polozka.okruh', 'Doklady skladu', 'P'),
       (70708, 707, 'ksz.skl_doklady_polozka.stroj', 'ksz.skl_doklady_polozka.stroj', 'Doklady skladu', 'P')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (70701, 705), (70702, 11), (70703, 704), (70704, 702), (70705, 700), (70706, 3), (70707, 4), (70708, 19)
ON CONFLICT DO NOTHING;
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular)
VALUES (95, 707, 'Realizácia dokladov', 'TFNC_ParamForm', 'N', 'A', 'N'),
       (91, 708, 'Uzávierka počiatočného stavu', 'TFNC_SklPocStavForm', 'N', 'A', 'N'),
       (92, 708, 'Ročná uzávierka skladu', 'TFNC_SklRokUzavForm', 'N', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 8, 2, 708 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 8 AND s.zlozka = 708);
-- The template of the stores' document folders is not offered itself (as the bank
-- statements' template): the navigator shows each store's folder.
UPDATE ksz.zlozky SET neponukat = 'A' WHERE cislo_zlozky = 707 AND neponukat <> 'A';
-- Posting of stock documents: the overview's posting runs, one document and the
-- marked ones, and the reversal of their journal lines.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (7071, 707, 'Rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (7072, 707, 'Hromadné rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (7073, 707, 'Stornovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A')
ON CONFLICT (cislo_funkcie) DO NOTHING;
-- Reversal of stock documents: the chosen quantities of each marked document (96)
-- and all that is left of them (97), with the reversal's date and realisation.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular)
VALUES (96, 707, 'Stornovanie dokladov', 'TFNC_SklStornoForm', 'N', 'A', 'N'),
       (97, 707, 'Hromadné stornovanie dokladov', 'TFNC_SklStornoForm', 'N', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO NOTHING;
-- The issued invoice of a sale issue (94), in a folder of the issued invoices that
-- relation 389 offers to stock documents.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (389, 707, 'ksz.skl_doklady_hlavicka.fakt_id', 'ksz.skl_doklady_hlavicka.fakt_id', 'Doklady skladu', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (389, 30) ON CONFLICT DO NOTHING;
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular)
VALUES (94, 707, 'Vystavenie faktúry z výdajky', 'TFNC_ParamForm', 'N', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO NOTHING;
-- The change of a stock card (93) with the lookups of its dialog: the target store
-- (stores among the organisational units), the transfer kind, the target material,
-- the unit, the VAT rate, and the documents' department, activity and machine.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (70811, NULL, 'sklad', NULL, 'Zmena karty', 'S'), (70812, NULL, 'pohyb', NULL, 'Zmena karty', 'S'),
       (70813, NULL, 'material', NULL, 'Zmena karty', 'S'), (70814, NULL, 'mj', NULL, 'Zmena karty', 'S'),
       (70815, NULL, 'sadzba_dane', NULL, 'Zmena karty', 'S'), (70816, NULL, 'utvar', NULL, 'Zmena karty', 'S'),
       (70817, NULL, 'okruh', NULL, 'Zmena karty', 'S'), (70818, NULL, 'stroj', NULL, 'Zmena karty', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (70811, 3), (70812, 705), (70813, 704), (70814, 702), (70815, 700), (70816, 3), (70817, 4), (70818, 19)
ON CONFLICT DO NOTHING;
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular)
VALUES (93, 708, 'Zmena karty', 'TFNC_SklZmenaKartyForm', 'N', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO NOTHING;
-- The warehouse's reports: the stock document print on the documents, the card print
-- and the three period reports on the cards, with the lookup of the material group.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (70819, NULL, 'skp_mat', NULL, 'Zostavy skladu', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (70819, 701) ON CONFLICT DO NOTHING;
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (70701, 707, 'Príjemka/výdajka', 'TREP_SklDokladForm', 'A'),
       (70801, 708, 'Skladová karta', 'TREP_SklKartaForm', 'A'),
       (70802, 708, 'Denník zásob', 'TREP_SklDennikZasobForm', 'N'),
       (70803, 708, 'Obratová súpiska', 'TREP_SklObratovkaForm', 'N'),
       (70804, 708, 'Stav zásob', 'TREP_SklStavZasobForm', 'N')
ON CONFLICT DO NOTHING;
