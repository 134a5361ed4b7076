-- Business tables of later subsystems that the client dashboard, the shared balance
-- routines and the report functions read: the own bank accounts and cash desks;
-- the subsystems that keep them add their forms and the rest. Every row is a record of ksz.subjekty; the year of a
-- statement or cash document is the rok of its register row.

-- Advances: typ "I" received, "U" provided; suma_cerp is the part drawn so far, in
-- the main currency and (_cm) in the advance's own currency, which it was issued
-- at the rate kurz for pocet_meny units. The source line (prv_doklad, prv_riadok)
-- carried the money (0 for a record typed by hand); dan_doklad is the tax document
-- issued for the advance (0 or NULL: none) with its VAT suma_dph of which
-- suma_dph_cerp is drawn; cerp_11, cerp_11_cm and dph_11 are typed by hand only.
CREATE TABLE ksz.zalohy (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  typ            char(1),
  partner        integer,
  parznak        varchar(30),
  prv_doklad     integer,
  prv_riadok     integer,
  d_vystav       date,
  mena           integer,
  datum_kurzu    date,
  suma           numeric(19,4),
  suma_cerp      numeric(19,4),
  suma_cm        numeric(19,4),
  suma_cerp_cm   numeric(19,4),
  kurz           numeric(19,4),
  pocet_meny     numeric(19,4),
  cerp_11        numeric(19,4),
  cerp_11_cm     numeric(19,4),
  dph_11         numeric(19,4),
  dan_doklad     integer,
  suma_dph       numeric(19,4),
  suma_dph_cerp  numeric(19,4),
  sadzba         integer
);
-- The writers find the record of a source line by that pair, and a line has at
-- most one (records typed by hand have no line); the drawing forms list a
-- partner's advances not fully drawn.
CREATE UNIQUE INDEX zalohy_riadok ON ksz.zalohy (prv_doklad, prv_riadok) WHERE prv_doklad > 0;
CREATE INDEX zalohy_partner ON ksz.zalohy (partner, mena, typ);

-- Own bank accounts and cash desks with their opening balances in the main currency
-- (_tm) and in their own currency (_cm); preddef "A" marks the default one (per
-- currency for bank accounts), zlozka_bv / zlozka_pk the folder of its statements
-- or cash documents, transakcny_ucet "A" an account that pays the transaction tax.
CREATE TABLE ksz.bankove_ucty (
  cislo_subjektu  integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  cislo_uctu      varchar(100),
  kod_banky       integer,
  sidlo_pobocky   varchar(50),
  datum           date,
  poc_stav_tm     numeric(19,4),
  poc_stav_cm     numeric(19,4),
  mena            integer,
  ucet            integer,
  cesta           varchar(100),
  iban            varchar(40),
  swift           varchar(20),
  preddef         char(1),
  dorucitel       varchar(100),
  zlozka_bv       integer,
  neponukat       char(1),
  transakcny_ucet char(1)
);
CREATE INDEX bankove_ucty_zlozka ON ksz.bankove_ucty (zlozka_bv);

CREATE TABLE ksz.pokladne (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  miesto         varchar(50),
  datum          date,
  poc_stav_tm    numeric(19,4),
  poc_stav_cm    numeric(19,4),
  mena           integer,
  ucet           integer,
  zlozka_pk      integer,
  preddef        char(1),
  neponukat      char(1)
);
CREATE INDEX pokladne_zlozka ON ksz.pokladne (zlozka_pk);

-- Tax documents of advances: typ "I" for a received advance, "U" for a provided
-- one; stav "Z" entered, "R" posted (the warning of unposted documents counts
-- them), "S" reversed. A document belongs to one advance of ksz.zalohy (zaloha)
-- and carries one line; partner, pairing symbol, supply date (the advance's issue
-- date), currency, rate and the gross amount suma/suma_cm come from the advance;
-- zaklad/dph (and _cm) are the sums of the document's VAT records. dodatocne_kv:
-- "N" no additional control statement, "1" a cancelling, "2" an including one.
-- The document goes with its register row.
CREATE TABLE ksz.preddavky_hlavicka (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  stav           char(1),
  typ                   char(1) CHECK (typ IN ('I', 'U')),
  zaloha                integer REFERENCES ksz.subjekty,
  partner               integer REFERENCES ksz.subjekty,
  p_icdph               varchar(14),
  parznak               varchar(30),
  spec_sym              varchar(20),
  konst_sym             integer REFERENCES ksz.subjekty,
  sposob_uhr            integer REFERENCES ksz.subjekty,
  text_pred             integer REFERENCES ksz.subjekty,
  text_za               integer REFERENCES ksz.subjekty,
  text_pred_memo        text,
  text_za_memo          text,
  mena                  integer REFERENCES ksz.subjekty,
  datum_kurzu           date,
  kurz                  numeric(19,4) NOT NULL DEFAULT 1,
  pocet_meny            numeric(19,4) NOT NULL DEFAULT 1,
  d_dodania             date,
  d_vyhotovenia         date,
  d_evidencie           date,
  zaklad                numeric(19,4) NOT NULL DEFAULT 0,
  dph                   numeric(19,4) NOT NULL DEFAULT 0,
  zaklad_cm             numeric(19,4) NOT NULL DEFAULT 0,
  dph_cm                numeric(19,4) NOT NULL DEFAULT 0,
  suma                  numeric(19,4) NOT NULL DEFAULT 0,
  suma_cm               numeric(19,4) NOT NULL DEFAULT 0,
  zal_faktura           integer REFERENCES ksz.subjekty,
  por_cislo_faktury     varchar(40),
  kod_kv                char(2),
  datum_kv              date,
  dodatocne_kv          char(1) NOT NULL DEFAULT 'N' CHECK (dodatocne_kv IN ('N', '1', '2')),
  povodna_faktura       integer REFERENCES ksz.subjekty,
  por_cislo_pov_faktury varchar(40),
  dic                   integer REFERENCES ksz.subjekty,
  externe_id            varchar(100)
);
-- The delete guard and the advance pick find the document of an advance.
CREATE INDEX preddavky_hlavicka_zaloha ON ksz.preddavky_hlavicka (zaloha);
CREATE INDEX preddavky_hlavicka_partner ON ksz.preddavky_hlavicka (partner);

-- The one line of a tax document of an advance: the gross amount suma_r/suma_r_cm
-- (the document's suma/suma_cm when the line is made) with its VAT code; dph and
-- dph_cm are written back by the VAT record's writer.
CREATE TABLE ksz.preddavky_polozka (
  cislo_objektu  integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  cislo_subjektu integer NOT NULL REFERENCES ksz.subjekty ON DELETE CASCADE,
  riadok         integer NOT NULL,
  text_r         varchar(100),
  sadzba         integer NOT NULL REFERENCES ksz.subjekty,
  merna_jednotka varchar(10),
  mnozstvo       numeric(19,4) NOT NULL DEFAULT 0,
  jedn_cena      numeric(19,4) NOT NULL DEFAULT 0,
  jedn_cena_cm   numeric(19,4) NOT NULL DEFAULT 0,
  suma_r         numeric(19,4) NOT NULL DEFAULT 0,
  suma_r_cm      numeric(19,4) NOT NULL DEFAULT 0,
  dph            numeric(19,4) NOT NULL DEFAULT 0,
  dph_cm         numeric(19,4) NOT NULL DEFAULT 0,
  kod_clo        integer REFERENCES ksz.subjekty,
  kod_druh       integer REFERENCES ksz.subjekty,
  CONSTRAINT preddavky_polozka_riadok UNIQUE (cislo_subjektu, riadok) DEFERRABLE INITIALLY DEFERRED,
  -- A tax document carries exactly one line.
  CONSTRAINT preddavky_polozka_jediny UNIQUE (cislo_subjektu)
);
CREATE INDEX preddavky_polozka_sadzba ON ksz.preddavky_polozka (sadzba);

-- Single-entry stock cards (class 53, folder 55), one per item and year: the
-- first character of skladpol (ten digits) is the card's kind (9 goods, 5
-- material, 2 products); the unit, the day the card was opened, the opening unit
-- price and quantity, and the closing ones its movements make (the moving average).
CREATE TABLE ksz.ju_karty_hlavicka (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty,
  skladpol       varchar(20),
  cena_ps        numeric(19,4),
  stav_ps        numeric(19,4),
  mj             varchar(10),
  datum          date,
  cena_ks        numeric(19,4),
  stav_ks        numeric(19,4)
);

