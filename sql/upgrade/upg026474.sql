-- 2.64.74: the vacation records open from the payroll's menu and recalculate the
-- year's vacations with their dialog, as a new database has them; what the
-- database has stays.
\i create/902_payroll_records.sql
