-- 2.64.45: the employer's short-time-work contribution rate the payroll computation
-- applies, with the statutory values delivered, as a new database has it.
\i data/mzd_zakonne_hodnoty.sql
