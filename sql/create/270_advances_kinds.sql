-- The advance records (class 30, folder 29): one per line of a bank statement, cash
-- document or set-off that carried an advance, drawn by the invoices that settle
-- it; written by code through the record form, typed by hand only in the client's
-- first year. The table itself is in 040.
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (30, 'Zálohy', 'S', 'TUCT_ZalohyPrehlad', 'TUCT_ZalohyForm', 'ksz.zalohy', 'A');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (29, 'Zálohy', 30, '########', 'A', 'N', 'A');
-- The advances are listed among the accounting documents, where the bookkeeper
-- looks for what a payment line left.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (4, 'Účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (4, 2, 29);

-- The lookups of a record typed by hand: the partner (folder 11), the currency (15)
-- and the VAT code of its tax document (26).
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (3001, 30, 'ksz.zalohy.partner', 'ksz.zalohy.partner', 'Zálohy', 'S'),
       (3002, 30, 'ksz.zalohy.mena', 'ksz.zalohy.mena', 'Zálohy', 'S'),
       (3003, 30, 'ksz.zalohy.sadzba', 'ksz.zalohy.sadzba', 'Zálohy', 'S');
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (3001, 11), (3002, 15), (3003, 26);

-- The correction of an advance's drawn amounts, for administrators.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (122, 30, 'Oprava sumy čerpania zo zálohy', 'TFNC_OpravSumaCerpForm', 'A', 'N');

-- The single-entry kinds are filed by their direction: income in folder 50,
-- expense in folder 51; the statements name a kind by its number within them. A
-- code comes again for other years of validity: the kind's save keeps a code,
-- direction and validity once.
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (50, 'Druhy príjmov', 49, '###', 'A', 'N', 'N'),
       (51, 'Druhy výdavkov', 49, '###', 'A', 'N', 'N');
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (4, 'Účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (4, 1, 50), (4, 1, 51);
CREATE INDEX ju_druhpv_porcis ON ksz.ju_druhpv (porcis);

-- The expense kind the year's tax depreciation is booked under, in the dialog of the
-- depreciation posting; a lookup of the dialog, of no class.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (367, NULL, 'druh', NULL, 'Zaúčtovanie daňových odpisov', 'S');
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (367, 51);
