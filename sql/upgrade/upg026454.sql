-- 2.64.54: the document exchange between client databases (functions 137, 138 and
-- 139) as a new database has it, and
-- each source number imported once: two documents that came in with one external ID
-- stop the upgrade naming it, so that somebody decides which of them stays.
DO $$
DECLARE
  sExterne text;
BEGIN
  SELECT externe_id INTO sExterne FROM ksz.pohladavky_hlavicka WHERE externe_id IS NOT NULL
  GROUP BY externe_id HAVING count(*) > 1 ORDER BY externe_id LIMIT 1;
  IF sExterne IS NOT NULL THEN
    RAISE EXCEPTION 'Faktúra s externým ID "%" je v databáze viackrát !', sExterne;
  END IF;
  SELECT externe_id INTO sExterne FROM ksz.preddavky_hlavicka WHERE externe_id IS NOT NULL
  GROUP BY externe_id HAVING count(*) > 1 ORDER BY externe_id LIMIT 1;
  IF sExterne IS NOT NULL THEN
    RAISE EXCEPTION 'Daňový doklad s externým ID "%" je v databáze viackrát !', sExterne;
  END IF;
END $$;
CREATE UNIQUE INDEX IF NOT EXISTS pohladavky_hlavicka_externe_id ON ksz.pohladavky_hlavicka (externe_id)
  WHERE externe_id IS NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS preddavky_hlavicka_externe_id ON ksz.preddavky_hlavicka (externe_id)
  WHERE externe_id IS NOT NULL;
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (137, 34, 'Export / import zálohových faktúr', 'TFNC_ExpImpFakturaForm', 'A', 'N'),
       (138, 28, 'Export / import daňových dokladov', 'TFNC_ExpImpFakturaForm', 'A', 'N'),
       (139, 31, 'Export / import odberateľských faktúr', 'TFNC_ExpImpFakturaForm', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO NOTHING;

