-- The opening balances of 2009 from koruna to euro, each rounded to cents on its own.
UPDATE ksz.msuc SET md_poc = round(md_poc / 30.126, 2), dal_poc = round(dal_poc / 30.126, 2)
 WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM ksz.subjekty WHERE rok = 2009)
GO
INSERT INTO ksz.test_euro (skript) VALUES (1)
