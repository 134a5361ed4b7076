-- 2.64.92: the VAT return of the working years up to 2015 ("Priznanie DPH (do
-- 31.12.2015)") with its two computing functions, by the creation script itself.
\i create/385_vat_procedures.sql
