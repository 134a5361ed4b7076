-- 2.64.76: the report of changes of the premium payer to a health insurer in the
-- report list of the employees' overview, as a new database has it; what the
-- database has stays.
\i create/910_health_insurers.sql
