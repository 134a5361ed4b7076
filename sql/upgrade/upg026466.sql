-- 2.64.66: the health insurers' monthly report and the employee's two notices in the
-- report list of the employees' overview, as a new database has them; what the
-- database has stays.
\i create/910_health_insurers.sql
