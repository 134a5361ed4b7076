-- 2.64.52: the letters and the envelopes in the report lists of the partners and
-- the issued invoices, their lookups, and the delivered addresses of the postal
-- submission sheet, as a new database has them.
\i create/720_letters.sql
