-- 2.64.69: the month closing, its cancellation, the averages and the health
-- insurer's correction run with their dialogs, as a new database has them; what
-- the database has stays.
\i create/902_payroll_records.sql
