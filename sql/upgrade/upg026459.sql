-- 2.64.59: the payroll listings' reports, as a new database has them; what the
-- database has stays.
\i create/910_payroll_listings.sql
