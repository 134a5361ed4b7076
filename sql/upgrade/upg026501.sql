-- 2.65.01: the pension insurance record sheets (ELDP): their tables, class, folder
-- and functions, and the old-age base in crowns of the computed pay up to 2008,
-- which the sheets' crown years sum.
ALTER TABLE ksz.mzd_vypocet ADD COLUMN IF NOT EXISTS skk_zakfond_sta numeric(19,4);
\i create/915_pension_records.sql
