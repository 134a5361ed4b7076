-- The EC sales list's source rows (class 47, folder 48): for each document put into
-- the list, one row of its supply of goods and one of its services, with the own
-- and the partner's tax and VAT numbers. Only the EC sales list's function writes
-- them; the issued invoices, other receivables, cash receipts and the tax documents
-- of received advances start it for their own document.

-- trojstranny "2" marks the services row; any other code (also none) the goods row,
-- stored as typed. suma in euro, never 0.
CREATE TABLE ksz.suhrnny_vykaz (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  prv_doklad     integer NOT NULL,
  v_dic          varchar(50),
  v_icdph        varchar(50),
  p_dic          varchar(50),
  p_icdph        varchar(50),
  trojstranny    char(1),
  suma           numeric(19,4) NOT NULL DEFAULT 0
);
-- A document has at most one goods and one services row, also when two users
-- include it at once.
CREATE UNIQUE INDEX suhrnny_vykaz_druh ON ksz.suhrnny_vykaz (prv_doklad, (coalesce(trojstranny, '') = '2'));

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka,
                        tabulka_polozka, podla_obdobia)
VALUES (47, 'Súhrnný výkaz', 'S', 'TUCT_SuhrnnyPrehlad', 'TUCT_SuhrnnyForm', 'ksz.suhrnny_vykaz', NULL, 'A');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (48, 'Súhrnný výkaz', 47, 'SV######', 'N', 'N', 'A');

INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (4, 'Účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (4, 2, 48);

-- Function 52 works on the source document handed to it, so its own overview does
-- not offer it; the documents' overviews offer 53, 54, 55 and 84 with its dialog.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (52, 47, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'N', 'N'),
       (53, 31, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'A', 'N'),
       (54, 21, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'A', 'N'),
       (55, 36, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'A', 'N'),
       (84, 28, 'Súhrnný výkaz', 'TFNC_SuhrnnyVykazForm', 'A', 'N');

INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (4701, 47, 'Súhrnný výkaz', 'TREP_SuhrnnyForm', 'A');
