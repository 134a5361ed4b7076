-- 2.64.64: the reversal of stock documents on their overview, as a new database has
-- it; what the database has stays.
\i create/810_stock_documents.sql
