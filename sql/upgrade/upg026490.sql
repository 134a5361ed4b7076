-- 2.64.90: the statutory values the payroll computation of the working years 2023
-- to 2025 applies (the levy-exempt amounts of agreements and seasonal work, the
-- exempt part of a 13th or 14th salary, the minimum health contribution and
-- deductible, the tax bonus and its threshold, the students' agreement limits), as a
-- new database has them.
\i data/mzd_zakonne_hodnoty.sql
