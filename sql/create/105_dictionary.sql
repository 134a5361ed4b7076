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
