-- 2.64.48: the tax bonus's amounts, reduction and limits and the multiple of the
-- subsistence minimum of the high tax base, with the statutory values delivered, and
-- the record form of the computed pay, as a new database has them.
\i data/mzd_zakonne_hodnoty.sql
UPDATE ksz.triedy SET trieda_form = 'TMZD_VypocetForm' WHERE cislo_triedy = 931;
