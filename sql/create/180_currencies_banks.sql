-- Currencies, exchange rates, banks, own bank accounts and cash desks: the code
-- lists that every foreign-currency document and every payment refers to. The
-- tables of currencies (010), bank accounts and cash desks (040) come earlier.

-- Banks: the register row holds the bank code (refer) and the name.
CREATE TABLE ksz.penazne_ustavy (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  swift          varchar(20),
  poznamka       varchar(100)
);

-- One rate per currency and day, as published: units of the currency per one euro
-- (per mnozstvo units of the currency). A document's rate is looked up by currency
-- and the latest day not after its date. Rates typed by hand may repeat a day; the
-- import adds a day's rate only when the currency has none for it.
CREATE TABLE ksz.kurzovy_listok (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  mena           integer,
  datum_kurzu    date,
  kurz           numeric(19,4)
);
CREATE INDEX kurzovy_listok_mena_datum ON ksz.kurzovy_listok (mena, datum_kurzu);

INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (3, 'Číselníky', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky') ON CONFLICT DO NOTHING;

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (10, 'Peňažné ústavy', 'S', 'TCIS_PenUstavPrehlad', 'TCIS_PenUstavForm', 'ksz.penazne_ustavy', 'N'),
       (14, 'Cudzie meny', 'S', 'TCIS_MenaPrehlad', 'TCIS_MenaForm', 'ksz.cudzie_meny', 'N'),
       (15, 'Kurzový lístok', 'S', 'TCIS_KurzPrehlad', 'TCIS_KurzForm', 'ksz.kurzovy_listok', 'N'),
       (19, 'Pokladne', 'S', 'TCIS_PokladnaPrehlad', 'TCIS_PokladnaForm', 'ksz.pokladne', 'N'),
       (20, 'Bankové účty', 'S', 'TCIS_UctyPrehlad', 'TCIS_UctyForm', 'ksz.bankove_ucty', 'N');

-- Bank codes, currency codes and the two-character codes of accounts and desks are
-- typed; rates are numbered, a typed one like an imported one.
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (10, 'Peňažné ústavy', 10, NULL, 'A', 'N', 'A'),
       (14, 'Bankové účty', 20, NULL, 'A', 'N', 'A'),
       (15, 'Cudzie meny', 14, NULL, 'A', 'N', 'A'),
       (16, 'Kurzový lístok', 15, '########', 'A', 'N', 'N'),
       (21, 'Pokladne', 19, NULL, 'A', 'N', 'A');

INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (3, 1, 10), (3, 1, 14), (3, 1, 15), (3, 1, 16), (3, 1, 21);

INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (1501, 15, 'ksz.kurzovy_listok.mena', 'ksz.kurzovy_listok.mena', 'Kurzový lístok', 'S'),
       (1901, 19, 'ksz.pokladne.mena', 'ksz.pokladne.mena', 'Pokladne', 'S'),
       (1902, 19, 'ksz.pokladne.ucet', 'ksz.pokladne.ucet', 'Pokladne', 'S'),
       (2001, 20, 'ksz.bankove_ucty.mena', 'ksz.bankove_ucty.mena', 'Bankové účty', 'S'),
       (2002, 20, 'ksz.bankove_ucty.kod_banky', 'ksz.bankove_ucty.kod_banky', 'Bankové účty', 'S'),
       (2003, 20, 'ksz.bankove_ucty.ucet', 'ksz.bankove_ucty.ucet', 'Bankové účty', 'S');
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (1501, 15), (1901, 15), (1902, 17), (2001, 15), (2002, 10), (2003, 17);

-- Function 116 of the exchange-rate list: the import of the euro reference rates of
-- the European Central Bank.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (116, 15, 'Import kurzového lístku', 'TFNC_ImportKurzuECBForm', 'A', 'N');

-- The main currency of the global parameter hlavna_mena, which bank accounts, cash
-- desks and documents take when nothing else is chosen.
WITH s AS (
  INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  VALUES (15, 'EUR', 'Euro', localtimestamp, localtimestamp)
  RETURNING cislo_subjektu
)
INSERT INTO ksz.cudzie_meny (cislo_subjektu, krajina, mnozstvo) SELECT cislo_subjektu, 'Európska únia', 1 FROM s;
