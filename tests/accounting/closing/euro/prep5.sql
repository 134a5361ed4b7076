INSERT INTO ksz.test_euro (skript) VALUES (5)
