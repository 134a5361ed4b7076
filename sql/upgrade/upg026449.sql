-- 2.64.49: the fixed assets' depreciation rows get their overview and the booking
-- of the year's tax depreciation in single-entry books, as a new database has them.
UPDATE ksz.triedy SET trieda_prehlad = 'TMAJ_OdpisyPrehlad' WHERE cislo_triedy = 507 AND trieda_prehlad IS NULL;
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (85, 507, 'Zaúčtovanie daňových odpisov', 'TFNC_JUUctOdpisForm', 'N', 'A', 'N', 'A')
ON CONFLICT (cislo_funkcie) DO NOTHING;
