-- 2.64.54: the dictionary (class 44, function 143) and the document exchange between
-- client databases (functions 137, 138 and 139) as a new database has them, and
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
\i create/720_document_exchange.sql
\i create/105_dictionary.sql
