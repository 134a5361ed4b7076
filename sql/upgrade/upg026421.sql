-- 2.64.21: the closed year's check asks one query a statement, starting from the
-- closed years, by the creation script itself.
\i create/241_closed_year_guard.sql
