-- 2.65.09: the computed pay keeps the tax advance, the tax bonus and the withholding
-- tax in Slovak crowns (skk_dan, skk_bondan, skk_zvldan), which the quarterly tax
-- statement of 2008 prints. A second run adds nothing.
ALTER TABLE ksz.mzd_vypocet ADD COLUMN IF NOT EXISTS skk_dan numeric(19,4);
ALTER TABLE ksz.mzd_vypocet ADD COLUMN IF NOT EXISTS skk_bondan numeric(19,4);
ALTER TABLE ksz.mzd_vypocet ADD COLUMN IF NOT EXISTS skk_zvldan numeric(19,4);
