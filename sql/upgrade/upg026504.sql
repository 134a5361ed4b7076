-- 2.65.04: the subsistence minimum of 2014 to 2017 and the multiples and divisor of the
-- taxpayer's non-taxable part of 2014 to 2019, which the personal income tax return
-- of those years computes with, as a new database has them.
\i data/mzd_zakonne_hodnoty.sql
