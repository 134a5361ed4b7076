-- Catalogue rows of the code lists: the attached documents (class 55), filed in
-- folder 57 by the attachment window of the record forms.
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (55, 'Dokumenty', 'S', 'TCIS_DokumentyPrehlad', 'TCIS_DokumentyForm', 'ksz.dokumenty', 'N');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (57, 'Dokumenty', 55, 'DOK######', 'A', 'N', 'A');

-- Function 129 of the documents' overview: stores the files of the marked documents
-- in the database afterwards.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (129, 55, 'Dodatočné uloženie dokumentov do DB', 'TFNC_DokumentDoDBForm', 'A', 'N');

-- The documents have their place among the code lists of the menu tree, where they
-- are browsed, opened and deleted without going through a record.
INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (3, 1, 57);
