-- 2.64.80: a closed year's check holds of the register rows only the year's books
-- (documents; advances, receivables and payables while the invoices are locked;
-- the register rows of journal lines, ledger rows, VAT records and the payroll's
-- accounting movements), so that the partners, employees, contracts and code
-- lists made in a closed year stay editable, by the creation script itself.
\i create/241_closed_year_guard.sql
