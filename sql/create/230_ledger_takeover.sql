-- The take-over of journal movements into the general ledger (function 5 of the
-- ledger overview), and the ledger row's remaining lookups.

INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (5, 25, 'Prevzatie účtovných pohybov', 'TFNC_PrevzatieForm', 'A', 'N');

-- The partner (folder 11), the employee, the material group and the source document
-- of a ledger row. Of the documents only the internal accounting documents (folder
-- 230) post so far; the folders of employees, material groups and the other
-- posting documents are joined by the scripts that bring them.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (2505, 25, 'ksz.msuc.partner', 'ksz.msuc.partner', 'Stav účtov', 'S'),
       (2506, 25, 'ksz.msuc.pracovnik', 'ksz.msuc.pracovnik', 'Stav účtov', 'S'),
       (2507, 25, 'ksz.msuc.skpmat', 'ksz.msuc.skpmat', 'Stav účtov', 'S'),
       (2508, 25, 'ksz.msuc.doklad', 'ksz.msuc.doklad', 'Stav účtov', 'S');
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (2505, 11), (2508, 230);
