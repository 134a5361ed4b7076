-- 2.65.15: the documents an employee signs in the report list of the employees'
-- overview (the same rows as a new database gets). A second run adds nothing.
\i create/920_employee_documents.sql
