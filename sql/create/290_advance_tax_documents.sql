-- The tax documents of advances: of provided advances (class 29, folder 400), the
-- supplier's tax document for an advance the firm paid, recorded to deduct its
-- input VAT; of received advances (class 28, folder 401), the firm's own tax
-- document for an advance it received, owing its output VAT. The tables
-- ksz.preddavky_hlavicka and ksz.preddavky_polozka are in 040.
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka,
                        tabulka_polozka, podla_obdobia)
VALUES (29, 'Daňové doklady k poskytnutým zálohám', 'D', 'TUCT_PosPredPrehlad', 'TUCT_PosPredForm',
        'ksz.preddavky_hlavicka', 'ksz.preddavky_polozka', 'A');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (400, 'Daňové doklady k poskytnutým zálohám', 29, 'DDPZ#####', 'N', 'N', 'A');

INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (4, 'Účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (4, 2, 400);

-- Lookups of the header: the partner (folder 11), the advance (29), the currency
-- (15), the constant symbol (6), the payment method (8), the invoice texts (12 and
-- 13), the VAT identification (360); of the line: the VAT code (26), the customs
-- tariff (58) and the goods kind (56). The advance invoice and the corrected
-- invoice get their folders with the invoices.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (2901, 29, 'ksz.preddavky_hlavicka.partner', 'ksz.preddavky_hlavicka.partner',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2902, 29, 'ksz.preddavky_hlavicka.zaloha', 'ksz.preddavky_hlavicka.zaloha',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2903, 29, 'ksz.preddavky_hlavicka.mena', 'ksz.preddavky_hlavicka.mena',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2904, 29, 'ksz.preddavky_hlavicka.konst_sym', 'ksz.preddavky_hlavicka.konst_sym',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2905, 29, 'ksz.preddavky_hlavicka.sposob_uhr', 'ksz.preddavky_hlavicka.sposob_uhr',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2906, 29, 'ksz.preddavky_hlavicka.text_pred', 'ksz.preddavky_hlavicka.text_pred',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2907, 29, 'ksz.preddavky_hlavicka.text_za', 'ksz.preddavky_hlavicka.text_za',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2908, 29, 'ksz.preddavky_hlavicka.dic', 'ksz.preddavky_hlavicka.dic',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2909, 29, 'ksz.preddavky_hlavicka.zal_faktura', 'ksz.preddavky_hlavicka.zal_faktura',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2910, 29, 'ksz.preddavky_hlavicka.povodna_faktura', 'ksz.preddavky_hlavicka.povodna_faktura',
        'Daňové doklady k poskytnutým zálohám', 'S'),
       (2911, 29, 'ksz.preddavky_polozka.sadzba', 'ksz.preddavky_polozka.sadzba',
        'Daňové doklady k poskytnutým zálohám', 'P'),
       (2912, 29, 'ksz.preddavky_polozka.kod_clo', 'ksz.preddavky_polozka.kod_clo',
        'Daňové doklady k poskytnutým zálohám', 'P'),
       (2913, 29, 'ksz.preddavky_polozka.kod_druh', 'ksz.preddavky_polozka.kod_druh',
        'Daňové doklady k poskytnutým zálohám', 'P');
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (2901, 11), (2902, 29), (2903, 15), (2904, 6), (2905, 8), (2906, 12), (2907, 13), (2908, 360),
       (2911, 26), (2912, 58), (2913, 56);

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka,
                        tabulka_polozka, podla_obdobia)
VALUES (28, 'Daňové doklady k prijatým zálohám', 'D', 'TUCT_PrijPredPrehlad', 'TUCT_PrijPredForm',
        'ksz.preddavky_hlavicka', 'ksz.preddavky_polozka', 'A');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (401, 'Daňové doklady k prijatým zálohám', 28, 'DDPP#####', 'N', 'N', 'A');
INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (4, 2, 401);

-- The same lookups for the received advances; the VAT identification is one of the
-- firm's own.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
SELECT cislo_vztahu - 100, 28, atribut, atribut_real, 'Daňové doklady k prijatým zálohám', typ
FROM ksz.vztahy WHERE trieda = 29 AND cislo_vztahu BETWEEN 2901 AND 2913;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
SELECT cislo_vztahu - 100, cislo_zlozky FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 2901 AND 2913;

-- The posting runs of both kinds.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (2801, 28, 'Rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (2802, 28, 'Hromadné rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (2803, 28, 'Stornovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (2901, 29, 'Rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (2902, 29, 'Hromadné rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (2903, 29, 'Stornovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A');

-- The self-assessed VAT of a provided advance without VAT.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (136, 29, 'Samozdanenie', 'TFNC_SamozdanenieForm', 'A', 'N');
