-- 2.64.51: the single-entry journal's overview in the tree and its year closing
-- (function 83) with the index of the stock cards' item numbers, and its statutory
-- statements, as a new database has them.
UPDATE ksz.triedy SET trieda_prehlad = 'TUCT_JUDennikPrehlad' WHERE cislo_triedy = 51;
UPDATE ksz.zlozky SET neponukat = 'N' WHERE cislo_zlozky = 53;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (4, 'Účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 4, 2, 53 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 4 AND s.zlozka = 53);
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (83, 51, 'Ročná uzávierka', 'TFNC_JUUzavRokForm', 'A', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (5111, 51, 'Účtovná závierka v JÚ', 'TREP_JUUctZavForm', 'N'),
       (5112, 51, 'Výkaz o príjmoch a výdavkoch (ÚČ FO 1-01)', 'TREP_JUVykaz101Form', 'N'),
       (5113, 51, 'Výkaz o majetku a záväzkoch (ÚČ FO 2-01)', 'TREP_JUVykaz201Form', 'N')
ON CONFLICT DO NOTHING;
CREATE INDEX IF NOT EXISTS ju_karty_hlavicka_skladpol ON ksz.ju_karty_hlavicka (skladpol);
