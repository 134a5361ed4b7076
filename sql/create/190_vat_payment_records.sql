-- VAT records and payment records: the rows every accounting document line writes
-- for its VAT (class 26, folder 25) and for a payment (class 33, folder 32). Each
-- row has its register row with the same cislo_subjektu, numbered per year.

-- One VAT record per document line that carries a VAT code: base, VAT and the
-- deductible VAT in the main currency and in the document's currency, with the VAT
-- period the line belongs to.
CREATE TABLE ksz.suma_dph (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  prv_doklad     integer,       -- the document (its register number)
  prv_riadok     integer,       -- the line number within it
  datum          date,          -- the VAT date the period comes from
  zaklad         numeric(19,4) NOT NULL DEFAULT 0,
  dph            numeric(19,4) NOT NULL DEFAULT 0,
  upr_dph        numeric(19,4) NOT NULL DEFAULT 0,
  zaklad_cm      numeric(19,4) NOT NULL DEFAULT 0,
  dph_cm         numeric(19,4) NOT NULL DEFAULT 0,
  upr_dph_cm     numeric(19,4) NOT NULL DEFAULT 0,
  dph_mesiac     char(3),       -- "001".."012" monthly, "101".."412" quarterly
  dph_rok        integer,
  opravne        char(1) NOT NULL DEFAULT 'N' CHECK (opravne IN ('A', 'N')),
  cerpanie       char(1) NOT NULL DEFAULT 'N' CHECK (cerpanie IN ('A', 'N')),
  strana         char(3) CHECK (strana IN ('VST', 'VYS'))
);
-- A line has at most one record, also when two users save it at once.
CREATE UNIQUE INDEX suma_dph_riadok ON ksz.suma_dph (prv_doklad, prv_riadok);
-- A document's first record (by record number) decides whether it lies in a closed
-- VAT period: each line's save finds it without reading the document's other records.
CREATE INDEX suma_dph_doklad ON ksz.suma_dph (prv_doklad, cislo_subjektu);

-- One payment record per paying line: the payment in the main currency and in the
-- paid document's currency, and the exchange difference against the paid
-- document's rate.
CREATE TABLE ksz.uhrady (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  prv_doklad     integer NOT NULL,
  prv_riadok     integer NOT NULL,
  partner        integer,
  parznak        varchar(30),
  suma           numeric(19,4) NOT NULL DEFAULT 0,
  suma_cm        numeric(19,4) NOT NULL DEFAULT 0,
  kurz_roz       numeric(19,4) NOT NULL DEFAULT 0,
  mena           integer,
  parovy         integer NOT NULL DEFAULT 0, -- the paid document; 0 while not paired
  typ            char(1),
  datum_uhrady   date,
  uhrada_dph     numeric(19,4) NOT NULL DEFAULT 0,
  uhrada_dph_cm  numeric(19,4) NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX uhrady_riadok ON ksz.uhrady (prv_doklad, prv_riadok);
CREATE INDEX uhrady_parovy ON ksz.uhrady (parovy);

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (26, 'Evidencia DPH', 'S', 'TUCT_SumaDPHPrehlad', 'TUCT_SumaDPHForm', 'ksz.suma_dph', 'A'),
       (33, 'Úhrady', 'S', 'TUCT_UhradyPrehlad', 'TUCT_UhradyForm', 'ksz.uhrady', 'A');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (25, 'Evidencia DPH', 26, '########', 'A', 'N', 'A'),
       (32, 'Úhrady', 33, '########', 'A', 'N', 'A');
-- The payments are listed beside the VAT records, read only.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (4, 'Účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (4, 2, 32);
