-- 2.65.01: the pension insurance record sheets (ELDP): their tables, class, folder
-- and functions, and the old-age base in crowns of the computed pay up to 2008,
-- which the sheets' crown years sum, and the agency's host in the sheets' namespace.
ALTER TABLE ksz.mzd_vypocet ADD COLUMN IF NOT EXISTS skk_zakfond_sta numeric(19,4);
\i create/915_pension_records.sql
INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj)
VALUES ('ELDP', 'eldpzec', 'http://socpoist.sk', 'Sociálna poisťovňa: schéma ELDP-v2015_1.3.xsd, cieľový menný priestor http://socpoist.sk/xsd/eldpzec')
ON CONFLICT DO NOTHING;
