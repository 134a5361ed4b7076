-- The ledger reports: the journal, the general ledger and the account cards, started
-- from the journal (class 24) and from the account balances (class 25), and the
-- history of changes, started from the overviews of the classes that keep one (the
-- business partners, class 11, and the employees, class 902).
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (1721, 24, 'Účtovný denník', 'TREP_DennikForm', 'A'),
       (1722, 24, 'Hlavná kniha', 'TREP_HlavnaKnihaForm', 'N'),
       (1723, 24, 'Karty účtov', 'TREP_KartyUctovForm', 'N'),
       (1724, 25, 'Účtovný denník', 'TREP_DennikForm', 'N'),
       (1725, 25, 'Hlavná kniha', 'TREP_HlavnaKnihaForm', 'A'),
       (1726, 25, 'Karty účtov', 'TREP_KartyUctovForm', 'N'),
       (1727, 11, 'História zmien', 'TREP_HistoriaZmienForm', 'N'),
       (1728, 902, 'História zmien', 'TREP_HistoriaZmienForm', 'N');

-- The account pick lists of the journal report (13) and of the account cards (170)
-- offer the chart of accounts; the split of expenses in single-entry books picks
-- the expense kind that keeps the VAT (folder 51) by 170 too, each dialog naming
-- its own folder.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (13, NULL, 'ucet', NULL, 'Účtovný denník', 'S'),
       (170, NULL, 'ucet', NULL, 'Karty účtov', 'S');
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (13, 17), (170, 17), (170, 51);

-- What the general ledger's filter window offers: the account's code, name and
-- synthetic account (the columns of its balance rows' query).
INSERT INTO ksz.filter_report (form_name, vyraz_text, expression, typ)
VALUES ('TREP_HlavnaKnihaForm', 'Účet', 'su.refer', 'A'),
       ('TREP_HlavnaKnihaForm', 'Názov účtu', 'su.nazov', 'A'),
       ('TREP_HlavnaKnihaForm', 'Syntetický účet', 'left(su.refer, 3)', 'A');
