-- 2.64.75: the annual summary to the health insurers in the report list of the
-- employees' overview, as a new database has it; what the database has stays.
\i create/910_health_insurers.sql
