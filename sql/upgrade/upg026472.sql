-- 2.64.72: the sick-pay tariffs, the payroll calendar and the payroll year closing
-- run with their dialogs and the calendar has its windows, as a new database has
-- them; what the database has stays.
\i create/902_payroll_records.sql
