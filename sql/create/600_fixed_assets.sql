-- Fixed assets: the asset cards, as far as the booking of the year's tax
-- depreciation in single-entry books reads them. A card is a register row; its year
-- is the register row's year.
CREATE TABLE ksz.maj_karty (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  d_odpis        numeric(19,4), -- the card's tax depreciation of its year
  datum_vyr      date           -- the day the asset was retired; NULL while in use
);
