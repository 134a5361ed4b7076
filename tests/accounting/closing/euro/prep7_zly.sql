INSERT INTO ksz.test_euro (skript) VALUES (7)
GO
UPDATE ksz.test_euro_neexistuje SET skript = 0
