-- 2.64.32: the employee register's windows, its place in the payroll's menu and its
-- lookups for a database made before them (the rows its creation script gives a
-- new database).
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_ZakladnePrehlad', trieda_form = 'TMZD_ZakladneForm'
 WHERE cislo_triedy = 902;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, 902 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = 902);
-- An employee's state (folder 901) and marital status (folder 900).
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (90201, 902, 'ksz.mzd_zakladne_udaje.stat', 'ksz.mzd_zakladne_udaje.stat', 'Zamestnanci', 'S'),
       (90202, 902, 'ksz.mzd_zakladne_udaje.rod_stav', 'ksz.mzd_zakladne_udaje.rod_stav', 'Zamestnanci', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (90201, 901), (90202, 900) ON CONFLICT DO NOTHING;
