-- 2.64.14: the VAT computation for a database made before it: the delivered VAT
-- codes' return lines per form and the triangular-trade codes, the computation's
-- functions and its reports, by the creation script itself.
\i create/385_vat_procedures.sql
