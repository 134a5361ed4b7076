-- 2.64.46: the document prints and the posting vouchers in the report lists of
-- their documents' overviews, as a new database has them.
\i create/710_document_prints.sql
