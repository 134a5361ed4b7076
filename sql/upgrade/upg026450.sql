-- 2.64.50: the stock documents' class with its lookups, the realisation of documents
-- and the two stock closings, the stock cards' overview and its folder in the
-- warehouse's menu, as a new database has them; what the database has stays.
\i create/810_stock_documents.sql
