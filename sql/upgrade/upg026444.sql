-- 2.64.44: the single-entry kinds get the line of the statement of income and
-- expenses, the section of the income tax act and their direction, their overview
-- and form, a place in the menu, and a code that may come again for other years of
-- validity; the internal documents their posting runs.
ALTER TABLE ksz.ju_druhpv ADD COLUMN IF NOT EXISTS riadvyk char(2) NOT NULL DEFAULT '00',
  ADD COLUMN IF NOT EXISTS paragraf char(2),
  ADD COLUMN IF NOT EXISTS typ char(1) CHECK (typ IN ('P', 'V'));
UPDATE ksz.ju_druhpv d SET typ = CASE s.zlozka WHEN 50 THEN 'P' ELSE 'V' END
FROM ksz.subjekty s WHERE s.cislo_subjektu = d.cislo_subjektu AND d.typ IS NULL;
UPDATE ksz.triedy SET trieda_prehlad = 'TUCT_JUDruhyPVPrehlad', trieda_form = 'TUCT_JUDruhyPVForm'
WHERE cislo_triedy = 49;
UPDATE ksz.zlozky SET jednoznacna_referencia = 'N' WHERE cislo_zlozky IN (50, 51);
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (4, 'Účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 4, 1, z FROM (VALUES (50), (51)) AS v (z)
WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 4 AND s.typ = 1 AND s.zlozka = v.z);
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (5201, 52, 'Rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (5202, 52, 'Hromadné rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (5203, 52, 'Stornovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A')
ON CONFLICT DO NOTHING;
