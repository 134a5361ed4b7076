-- 2.64.22: a document's first VAT record is found by its index, without reading the
-- document's other records.
CREATE INDEX IF NOT EXISTS suma_dph_doklad ON ksz.suma_dph (prv_doklad, cislo_subjektu);
