-- 2.64.60: the windows, menu folders, posting runs and distribution listing of the
-- payroll's posting records and the overview of the computation's log, as a new
-- database has them; what the database has stays.
\i create/902_payroll_records.sql
