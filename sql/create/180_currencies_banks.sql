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

-- The delivered banks: the banks and branches of foreign banks of the Slovak
-- payment system under their bank codes, with their BIC.
CREATE TEMPORARY TABLE banky_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  refer  text,
  nazov  text,
  swift  text
) ON COMMIT DROP;
INSERT INTO banky_dodane (refer, nazov, swift) VALUES
  ('0200', 'Všeobecná úverová banka, a.s.', 'SUBASKBX'),
  ('0900', 'Slovenská sporiteľňa, a.s.', 'GIBASKBX'),
  ('1100', 'Tatra banka, a.s.', 'TATRSKBX'),
  ('1111', 'UniCredit Bank Czech Republic and Slovakia, a.s.', 'UNCRSKBX'),
  ('3000', 'Slovenská záručná a rozvojová banka, a.s.', 'SLZBSKBA'),
  ('3100', 'Prima banka Slovensko, a.s. (bývalá Sberbank)', 'LUBASKBX'),
  ('5200', 'OTP Banka Slovensko, a.s.', 'OTPVSKBX'),
  ('5600', 'Prima banka Slovensko, a.s.', 'KOMASK2X'),
  ('5900', 'Prvá stavebná sporiteľňa, a.s.', 'PRVASKBA'),
  ('6500', '365.bank, a.s. (bývalá Poštová banka)', 'POBNSKBA'),
  ('7300', 'ING Bank N.V., pobočka zahraničnej banky', 'INGBSKBX'),
  ('7500', 'Československá obchodná banka, a.s.', 'CEKOSKBX'),
  ('7930', 'Wüstenrot stavebná sporiteľňa, a.s.', 'WUSTSKBA'),
  ('8050', 'Commerzbank AG, pobočka zahraničnej banky', 'COBASKBX'),
  ('8100', 'Komerční banka, a.s., pobočka zahraničnej banky', 'KOMBSKBA'),
  ('8120', 'BKS Bank AG, pobočka zahraničnej banky v SR', 'BFKKSKBB'),
  ('8130', 'Citibank Europe plc, pobočka zahraničnej banky', 'CITISKBA'),
  ('8160', 'Exportno-importná banka Slovenskej republiky', 'EXSKSKBX'),
  ('8170', 'ČSOB stavebná sporiteľňa, a.s.', 'KBSPSKBX'),
  ('8180', 'Štátna pokladnica', 'SPSRSKBA'),
  ('8330', 'Fio banka, a.s., pobočka zahraničnej banky', 'FIOZSKBA'),
  ('8360', 'mBank S.A., pobočka zahraničnej banky', 'BREXSKBX'),
  ('8370', 'Oberbank AG, pobočka zahraničnej banky v SR', 'OBKLSKBA'),
  ('8430', 'KDB Bank Europe Ltd., pobočka zahraničnej banky', 'KODBSKBX');
-- A bank code is four digits; a BIC is four letters of the bank, SK and two
-- characters of the place (eight in all, the branch left out).
SELECT pg_temp.skontroluj_dodany_zoznam('Dodané peňažné ústavy', 'banky_dodane', '^[0-9]{4}$');
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM banky_dodane WHERE coalesce(swift, '') !~ '^[A-Z]{4}SK[A-Z0-9]{2}$' ORDER BY riadok LIMIT 1 LOOP
    RAISE EXCEPTION 'Dodané peňažné ústavy, riadok % (%): BIC "%" nemá tvar slovenského BIC !', r.riadok, r.refer, r.swift;
  END LOOP;
END
$$;
WITH s AS (
  INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  SELECT 10, refer, nazov, localtimestamp, localtimestamp FROM banky_dodane ORDER BY riadok
  RETURNING cislo_subjektu, refer
)
INSERT INTO ksz.penazne_ustavy (cislo_subjektu, swift)
SELECT s.cislo_subjektu, d.swift FROM s JOIN banky_dodane d ON d.refer = s.refer;

-- The currencies and the rate list are code lists the windows keep (see
-- ksz.verzie_zoznamov): a document's rate for its currency and day is read once per
-- session until a rate or a currency's unit count is changed.
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('cudzie_meny', 0), ('kurzovy_listok', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS cudzie_meny_zoznam ON ksz.cudzie_meny;
CREATE TRIGGER cudzie_meny_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.cudzie_meny
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS kurzovy_listok_zoznam ON ksz.kurzovy_listok;
CREATE TRIGGER kurzovy_listok_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.kurzovy_listok
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
