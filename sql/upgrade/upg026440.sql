-- 2.64.40: the warehouse's tables, code lists, stock cards and yearly configuration
-- with their catalogue rows and the delivered VAT rates, as a new database has them;
-- every year of the client gets its configuration row.
\i create/800_warehouse.sql
