-- 2.64.22: a document's first VAT record is found by its index, without reading the
-- document's other records.
CREATE INDEX IF NOT EXISTS suma_dph_doklad ON ksz.suma_dph (prv_doklad, cislo_subjektu);

-- Also: every folder of the menu can be found. The bank accounts' statement
-- folders sit in module 1, which came with no database; the payments are listed
-- beside the VAT records; the single-entry internal documents are named apart from
-- the double-entry ones beside them; the kind of the documents' folders is named
-- "Doklady" as every script but the ledger's named it.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (1, 'Banka', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky') ON CONFLICT DO NOTHING;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (4, 'Účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
UPDATE ksz.typ_zlozky SET nazov = 'Doklady' WHERE cislo_typu = 2 AND nazov = 'Účtovníctvo';
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 4, 2, 32 WHERE EXISTS (SELECT 1 FROM ksz.zlozky WHERE cislo_zlozky = 32)
  AND NOT EXISTS (SELECT 1 FROM ksz.strom WHERE zlozka = 32 AND typ <> 8);
UPDATE ksz.zlozky SET nazov = 'Interné doklady JÚ' WHERE cislo_zlozky = 54 AND nazov = 'Interné doklady';
