-- 2.64.16: the closed year's check runs once a statement over the rows it changed
-- instead of once a row, by the creation script itself.
\i create/241_closed_year_guard.sql
