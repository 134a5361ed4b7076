-- The fixed assets' cards and their yearly depreciation rows as the user works with
-- them: the rows' overview with the booking of the year's tax depreciation in
-- single-entry books, the card's form and lookups, the card list in the module's
-- menu and its functions. Rerunnable: the upgrade to 2.64.49 runs it on a database
-- made before them.
-- The depreciation rows' overview, and its booking of the year's tax depreciation
-- in single-entry books with the dialog that asks for the expense kind.
UPDATE ksz.triedy SET trieda_prehlad = 'TMAJ_OdpisyPrehlad' WHERE cislo_triedy = 507 AND trieda_prehlad IS NULL;
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (85, 507, 'Zaúčtovanie daňových odpisov', 'TFNC_JUUctOdpisForm', 'N', 'A', 'N', 'A')
ON CONFLICT (cislo_funkcie) DO NOTHING;
UPDATE ksz.triedy SET trieda_form = 'TMAJ_KartyForm' WHERE cislo_triedy = 508 AND trieda_form IS NULL;
-- The card's lookups: department (503), classification codes (501, 502), inclusion and
-- retirement kinds (504), employee (902), unit (3), activity (4), machine (19), group (500).
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
SELECT 50800 + n, 508, 'ksz.maj_karty.' || a, 'ksz.maj_karty.' || a, 'Karty majetku', 'S'
FROM (VALUES (1, 'odbor'), (2, 'kp'), (3, 'stavba'), (4, 'poh_zar'), (5, 'poh_vyr'), (6, 'pracovnik'), (7, 'utvar'),
             (8, 'okruh'), (9, 'stroj'), (10, 'd_skupina')) AS v (n, a)
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (50801, 503), (50802, 501), (50803, 502), (50804, 504), (50805, 504), (50806, 902), (50807, 3), (50808, 4),
       (50809, 19), (50810, 500)
ON CONFLICT DO NOTHING;
-- The card list, in the module's menu, and its functions.
UPDATE ksz.triedy SET trieda_prehlad = 'TMAJ_KartyPrehlad' WHERE cislo_triedy = 508 AND trieda_prehlad IS NULL;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 20, 2, 508 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 20 AND s.zlozka = 508);
-- The depreciation rows (where the single-entry posting of the tax depreciation
-- starts) and the cards' archive beside the card list.
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 20, 2, v.zlozka FROM (VALUES (507), (509)) v (zlozka)
WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 20 AND s.zlozka = v.zlozka);
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (64, 508, 'Daňové odpisy', 'TFNC_MajVypDanForm', 'N', 'A', 'N', 'A'),
       (107, 508, 'Import kariet majetku z programu KOLMAR1-2', 'TFNC_MajImportForm', 'N', 'A', 'N', 'A'),
       (112, 508, 'Nahrávanie odpisov za predchádzajúce roky', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (118, 508, 'Aktualizácia kariet DM k 1.1.2015', 'TFNC_MajAktKPForm', 'N', 'A', 'N', 'A')
ON CONFLICT (cislo_funkcie) DO NOTHING;
-- The card's references to the register, indexed: deleting any register row checks
-- that no card refers to it, which without them reads every card for each reference.
CREATE INDEX IF NOT EXISTS maj_karty_odbor ON ksz.maj_karty (odbor);
CREATE INDEX IF NOT EXISTS maj_karty_kp ON ksz.maj_karty (kp);
CREATE INDEX IF NOT EXISTS maj_karty_stavba ON ksz.maj_karty (stavba);
CREATE INDEX IF NOT EXISTS maj_karty_poh_zar ON ksz.maj_karty (poh_zar);
CREATE INDEX IF NOT EXISTS maj_karty_poh_vyr ON ksz.maj_karty (poh_vyr);
CREATE INDEX IF NOT EXISTS maj_karty_pracovnik ON ksz.maj_karty (pracovnik);
CREATE INDEX IF NOT EXISTS maj_karty_utvar ON ksz.maj_karty (utvar);
CREATE INDEX IF NOT EXISTS maj_karty_okruh ON ksz.maj_karty (okruh);
CREATE INDEX IF NOT EXISTS maj_karty_d_skupina ON ksz.maj_karty (d_skupina);
-- The archive copies' overview.
UPDATE ksz.triedy SET trieda_prehlad = 'TMAJ_ArchivPrehlad' WHERE cislo_triedy = 509 AND trieda_prehlad IS NULL;
-- The monthly processing of the asset cards, a function of the card list.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (62, 508, 'Mesačné spracovanie', 'TFNC_MajSpracovanieForm', 'N', 'A', 'N', 'A')
ON CONFLICT (cislo_funkcie) DO NOTHING;
-- The asset year's other processing of the card list: the December recalculation of
-- the accounting depreciation, the year closing and the cancel of a month closing.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (63, 508, 'Prepočet účtovných odpisov', 'TFNC_MajPrepUctForm', 'N', 'A', 'N', 'A'),
       (65, 508, 'Uzávierka roka', 'TFNC_MajUzavierkaForm', 'N', 'A', 'N', 'A'),
       (140, 508, 'Zrušenie mesačného spracovania', 'TFNC_MajZrusSpracovanieForm', 'N', 'A', 'N', 'A')
ON CONFLICT (cislo_funkcie) DO NOTHING;
-- The print of the asset cards.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (50801, 508, 'Karty DM', 'TREP_MAJKartaDMForm', 'A')
ON CONFLICT DO NOTHING;
-- The import of the cards from the older program names its own dialog.
UPDATE ksz.funkcie SET param_okno = 'TFNC_MajImportForm' WHERE cislo_funkcie = 107 AND param_okno = 'TFNC_ParamForm';
-- The asset records' references to the register, indexed: deleting any register row
-- (a card, an archive copy, a code) checks that no record refers to it, which
-- without them reads every record of every year once for each reference.
CREATE INDEX IF NOT EXISTS maj_uctovne_doklady_maj_pohyb ON ksz.maj_uctovne_doklady (maj_pohyb);
CREATE INDEX IF NOT EXISTS maj_uctovne_doklady_md ON ksz.maj_uctovne_doklady (md);
CREATE INDEX IF NOT EXISTS maj_uctovne_doklady_dal ON ksz.maj_uctovne_doklady (dal);
CREATE INDEX IF NOT EXISTS maj_uctovne_doklady_maj_odbor ON ksz.maj_uctovne_doklady (maj_odbor);
CREATE INDEX IF NOT EXISTS maj_uctovne_doklady_utvar ON ksz.maj_uctovne_doklady (utvar);
CREATE INDEX IF NOT EXISTS maj_uctovne_doklady_okruh ON ksz.maj_uctovne_doklady (okruh);
CREATE INDEX IF NOT EXISTS maj_uctovne_doklady_pracovnik ON ksz.maj_uctovne_doklady (pracovnik);
CREATE INDEX IF NOT EXISTS maj_uctovne_doklady_stroj ON ksz.maj_uctovne_doklady (stroj);
-- The movement of an asset card, a function of the card list.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (66, 508, 'Vytvorenie pohybov', 'TFNC_MajPohybyForm', 'N', 'A', 'N', 'A')
ON CONFLICT (cislo_funkcie) DO NOTHING;
-- The plan of the year's accounting depreciation, a report of the card list.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (50802, 508, 'Plán účtovných odpisov', 'TREP_MAJPlanUctOdpForm', 'N')
ON CONFLICT DO NOTHING;
-- The tax depreciation reports of the card list: of the retired cards, of the cards
-- in use, and the forecast of the year's tax depreciation.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (50803, 508, 'Odpisy vyradeného', 'TREP_MAJDanVyrForm', 'N'),
       (50804, 508, 'Odpisy zaradeného', 'TREP_MAJKPDanForm', 'N'),
       (50805, 508, 'Predpoklad pre daňové odpisy', 'TREP_MAJPredpokladDanOdpForm', 'N')
ON CONFLICT DO NOTHING;
-- The asset lists of the card list: the inventory, the overview by group and
-- production code, the summary by department, and the protocols of the retirements
-- and of the acquisitions.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (50806, 508, 'Inventúra majetku', 'TREP_MAJInventuraForm', 'N'),
       (50807, 508, 'Prehľad podľa odpisových skupín a KP', 'TREP_MAJKPForm', 'N'),
       (50808, 508, 'Sumár podľa odborov', 'TREP_MAJSumarOdbForm', 'N'),
       (50809, 508, 'Protokol o vyradení majetku', 'TREP_MAJVyrForm', 'N'),
       (50810, 508, 'Protokol o zaradení majetku', 'TREP_MAJZarForm', 'N')
ON CONFLICT DO NOTHING;
-- The posting voucher of the asset records of a month, a report of the card list.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (50811, 508, 'Rozúčtovanie pohybov majetku', 'TREP_MAJRozuctForm', 'N')
ON CONFLICT DO NOTHING;
