-- The partner lookups of a journal line's two sides (in the posting dialog) and of an
-- internal document's line offer the partners (folder 11), as the ledger row's does.
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (24, 11), (31, 11), (2304, 11), (2311, 11);
