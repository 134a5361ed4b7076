-- 2.64.65: the books and prints of single-entry books and the report filter over
-- them, as a new database has them; what the database has stays.
\i create/730_single_entry_books.sql
