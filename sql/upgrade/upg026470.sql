-- 2.64.70: the payroll listings of one statement each (gross wages, deductions, wage
-- funds, tax bonus, vacations, sick pay, averages, absences), the employee card and
-- the annual payroll sheet, as a new database has them; what the database has stays.
\i create/910_payroll_listings.sql
