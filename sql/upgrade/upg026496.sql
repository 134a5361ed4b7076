-- 2.64.96: the statutory values the payroll computation of 2018 to 2022 applies (the
-- exempt part of a 13th or 14th salary, the health deductible, the multiple of the
-- child amount for a child from 6 to 15, the tax bonus from July 2022 with its
-- limits and the short-time-work rate of 2022), as a new database has them.
\i data/mzd_zakonne_hodnoty.sql
