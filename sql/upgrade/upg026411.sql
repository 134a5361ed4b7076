-- 2.64.11: the VAT working papers and the VAT period closing for a database made
-- before them (the rows and tables their creation script gives a new database):
-- the working papers' header and line tables with class 61, folder 64 and the
-- computation's function, the share routine, the closing's log and the functions of
-- the closing and its cancel. A closing made before this has no log: its cancel
-- steps the period back as before.
\i create/380_vat_working_papers.sql
