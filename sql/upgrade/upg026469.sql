-- 2.64.69: the month closing, its cancellation and the averages run with their dialogs, as a new
-- database has them; what the database has stays.
\i create/902_payroll_records.sql
