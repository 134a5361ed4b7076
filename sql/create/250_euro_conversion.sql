-- The conversion of a client kept in Slovak koruna to the euro (function 115 of the
-- journal) and its two account lookups: the account for an opening debit surplus
-- (410) and the one for a credit surplus (411), both picked from the chart of
-- accounts (folder 17).
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (115, 24, 'Prepočet údajov na EURO', 'TFNC_EuroPrepocetForm', 'A', 'N');

-- The lookups belong to the function's dialog, not to a class: no table refers to
-- an account through them, so they have no class and neither guard the deletion of
-- an account nor offer a related tab.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (410, NULL, 'ucet_plus', NULL, 'Prepočet údajov na EURO', 'S'),
       (411, NULL, 'ucet_minus', NULL, 'Prepočet údajov na EURO', 'S');
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (410, 17), (411, 17);
