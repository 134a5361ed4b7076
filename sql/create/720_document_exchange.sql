-- The document exchange between client databases: the export and import of advance
-- invoices (137), of the tax documents of received advances (138) and of issued
-- invoices (139). An imported document keeps its number in the database it came
-- from as its external ID; one number is imported once (the indexes refuse the
-- second of two simultaneous imports).
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (137, 34, 'Export / import zálohových faktúr', 'TFNC_ExpImpFakturaForm', 'A', 'N'),
       (138, 28, 'Export / import daňových dokladov', 'TFNC_ExpImpFakturaForm', 'A', 'N'),
       (139, 31, 'Export / import odberateľských faktúr', 'TFNC_ExpImpFakturaForm', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO NOTHING;
CREATE UNIQUE INDEX IF NOT EXISTS pohladavky_hlavicka_externe_id ON ksz.pohladavky_hlavicka (externe_id)
  WHERE externe_id IS NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS preddavky_hlavicka_externe_id ON ksz.preddavky_hlavicka (externe_id)
  WHERE externe_id IS NOT NULL;
