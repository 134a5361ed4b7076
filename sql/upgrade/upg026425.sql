-- 2.64.25: the statutory payroll values delivered with the program, as a new
-- database has them; run again, it leaves them so. The configuration rows a
-- database has keep what the firm typed into them: none is made or changed here.
\i create/901_payroll_statutory_values.sql
