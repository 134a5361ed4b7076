-- 2.64.42: the fixed assets' tables, code lists and catalogue rows for a database made
-- before them, as the creation script gives them to a new database: the asset card
-- gets its remaining columns after the two it had, and the delivered groups and
-- classification rows come where the database lacks them.
\i create/600_fixed_assets.sql
