-- 2.64.93: the report of irregular incomes on the employees' overview, and the
-- Social Insurance Agency's namespace host of its schemas and its filing page, as
-- a new database has them; what the database has stays.
\i create/720_letters.sql
\i create/910_payroll_listings.sql
