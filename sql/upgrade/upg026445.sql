-- 2.64.45: the employer's short-time-work contribution rate the payroll computation
-- applies, with the statutory values delivered, and the lines' table of the records
-- of irregular incomes, as a new database has them.
\i data/mzd_zakonne_hodnoty.sql
UPDATE ksz.triedy SET tabulka_polozka = 'ksz.mzd_np_polozka', trieda_form = 'TMZD_NpForm' WHERE cislo_triedy = 935;
