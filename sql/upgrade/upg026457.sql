-- 2.64.57: the posting runs of the stock documents' overview, as a new database has
-- them; what the database has stays.
\i create/810_stock_documents.sql
