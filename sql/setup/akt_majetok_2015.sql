-- Brings the tax depreciation groups of a client database to the groups in force
-- since 2015: group 6 (forty years, straight-line only) where it is missing, and
-- accelerated depreciation only in groups 2 and 3. Runs as the owner, in the
-- transaction of the module's activation; a second run changes nothing.
INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
SELECT 500, '6', 'Odpisová skupina 6', localtimestamp, localtimestamp
WHERE NOT EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = 500 AND rtrim(s.refer) = '6');

INSERT INTO ksz.maj_odpisove_sadzby (cislo_subjektu, doba, r1, r2, r3, z1, z2, z3)
SELECT s.cislo_subjektu, 40, 40, 40, 40, 0, 0, 0
FROM ksz.subjekty s
WHERE s.zlozka = 500 AND rtrim(s.refer) = '6'
  AND NOT EXISTS (SELECT 1 FROM ksz.maj_odpisove_sadzby o WHERE o.cislo_subjektu = s.cislo_subjektu)
ORDER BY s.cislo_subjektu
LIMIT 1;

UPDATE ksz.maj_odpisove_sadzby o SET z1 = 0, z2 = 0, z3 = 0
FROM ksz.subjekty s
WHERE s.cislo_subjektu = o.cislo_subjektu AND rtrim(s.refer) NOT IN ('2', '3')
  AND (o.z1 <> 0 OR o.z2 <> 0 OR o.z3 <> 0);
