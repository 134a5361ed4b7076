-- Banks and exchange rates: the code lists that own bank accounts, currencies and
-- every foreign-currency document refer to.

-- Banks: the register row holds the bank code (refer) and the name.
CREATE TABLE ksz.penazne_ustavy (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty,
  swift          varchar(20),
  poznamka       varchar(100)
);

-- One rate per currency and day, as published: units of the currency per one euro
-- (per mnozstvo units of the currency). A document's rate is looked up by currency
-- and the latest day not after its date.
CREATE TABLE ksz.kurzovy_listok (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty,
  mena           integer,
  datum_kurzu    date,
  kurz           numeric(19,4)
);
CREATE INDEX kurzovy_listok_mena_datum ON ksz.kurzovy_listok (mena, datum_kurzu);
