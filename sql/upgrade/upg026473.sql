-- 2.64.73: the annual tax settlement's windows and folder, the dialog of its
-- deductions and the dialog of the imports of employees, as a new database has them.
\i create/902_payroll_records.sql
