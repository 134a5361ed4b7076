-- 2.64.55: the analyses, the state of receivables and payables and the list prints
-- in the report lists of their overviews, with their filter expressions, as a new
-- database has them.
\i create/720_analyses_lists.sql
