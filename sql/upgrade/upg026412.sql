-- 2.64.12: the EC sales list for a database made before it (the rows and table its
-- creation script gives a new database): the source rows' table with the index that
-- keeps one goods and one services row per document, the class with its folder,
-- the function of the list and the documents' functions that start it, the report.
CREATE TABLE IF NOT EXISTS ksz.suhrnny_vykaz (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  prv_doklad     integer NOT NULL,
  v_dic          varchar(50),
  v_icdph        varchar(50),
  p_dic          varchar(50),
  p_icdph        varchar(50),
  trojstranny    char(1),
  suma           numeric(19,4) NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS suhrnny_vykaz_druh
  ON ksz.suhrnny_vykaz (prv_doklad, (coalesce(trojstranny, '') = '2'));

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka,
                        tabulka_polozka, podla_obdobia)
VALUES (47, 'Súhrnný výkaz', 'S', 'TUCT_SuhrnnyPrehlad', 'TUCT_SuhrnnyForm', 'ksz.suhrnny_vykaz', NULL, 'A')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (48, 'Súhrnný výkaz', 47, 'SV######', 'N', 'N', 'A')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (4, 'Účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 4, 2, 48 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom WHERE zlozka = 48);

INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (52, 47, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'N', 'N'),
       (53, 31, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'A', 'N'),
       (54, 21, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'A', 'N'),
       (55, 36, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'A', 'N'),
       (84, 28, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'A', 'N')
ON CONFLICT DO NOTHING;

INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (4701, 47, 'Súhrnný výkaz', 'TREP_SuhrnnyForm', 'A')
ON CONFLICT DO NOTHING;
