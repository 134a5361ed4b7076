-- 2.64.68: the Social Insurance Agency's namespace host of the monthly premium
-- report's schemas before 2021, as a new database has them; what the database has
-- stays.
\i create/720_letters.sql
