-- 2.64.61: the Social Insurance Agency's addresses of the monthly premium report,
-- as a new database has them; what the database has stays.
\i create/720_letters.sql
