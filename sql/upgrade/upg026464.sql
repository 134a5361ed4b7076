-- 2.64.64: the reversal of stock documents and the invoice of a sale issue on their
-- overview, the change of a stock card on the cards' overview and the warehouse's
-- reports, as a new database has them; what the database has stays.
\i create/810_stock_documents.sql
