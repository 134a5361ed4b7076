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
CREATE UNIQUE INDEX IF NOT EXISTS pohladavky_hlavicka_externe_id ON ksz.pohladavky_hlavicka (externe_id)
  WHERE externe_id IS NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS preddavky_hlavicka_externe_id ON ksz.preddavky_hlavicka (externe_id)
  WHERE externe_id IS NOT NULL;
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (137, 34, 'Export / import zálohových faktúr', 'TFNC_ExpImpFakturaForm', 'A', 'N'),
       (138, 28, 'Export / import daňových dokladov', 'TFNC_ExpImpFakturaForm', 'A', 'N'),
       (139, 31, 'Export / import odberateľských faktúr', 'TFNC_ExpImpFakturaForm', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO NOTHING;

-- The dictionary: the expressions in Slovak (class 44) with their translations as
-- lines, in folder 45, and the export and import of one language's translations
-- (function 143).
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka,
                        tabulka_polozka, podla_obdobia)
VALUES (44, 'Slovník', 'D', 'TSYS_SlovnikPrehlad', 'TSYS_SlovnikForm', 'ksz.slovnik_hlavicka', 'ksz.slovnik_polozka',
        'N')
ON CONFLICT (cislo_triedy) DO NOTHING;
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (45, 'Slovník', 44, '######', 'A', 'N', 'A')
ON CONFLICT (cislo_zlozky) DO NOTHING;
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (143, 44, 'Export / import slovníka', 'TFNC_ExpImpSlovnikForm', 'A', 'N')
ON CONFLICT (cislo_funkcie) DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 3, 1, 45 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom WHERE modul = 3 AND typ = 1 AND zlozka = 45);
