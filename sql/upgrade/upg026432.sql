-- 2.64.32: the employee register's windows and its companion records' forms for a
-- database made before them (the rows its creation script gives a new database).
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_ZakladnePrehlad', trieda_form = 'TMZD_ZakladneForm'
 WHERE cislo_triedy = 902;
UPDATE ksz.triedy t SET trieda_form = coalesce(t.trieda_form, f.forma),
                        tabulka_polozka = coalesce(t.tabulka_polozka, f.polozky)
  FROM (VALUES (904, 'TMZD_DetiForm', 'ksz.mzd_deti_polozka'),
               (909, 'TMZD_DPNForm', 'ksz.mzd_dnp_polozka'),
               (910, 'TMZD_DovolenkaForm', NULL),
               (922, 'TMZD_MzdoveUdajeForm', NULL),
               (924, 'TMZD_PracZarForm', NULL),
               (925, 'TMZD_HrubeMzdyForm', 'ksz.mzd_prijem_polozka'),
               (926, 'TMZD_PravPrijForm', 'ksz.mzd_prijem_polozka'),
               (927, 'TMZD_RocZucForm', NULL),
               (929, 'TMZD_UctyForm', 'ksz.mzd_ucty_polozka'),
               (933, 'TMZD_MesZrazForm', 'ksz.mzd_zrazky_polozka'),
               (934, 'TMZD_PravZrazForm', 'ksz.mzd_zrazky_polozka')) AS f (trieda, forma, polozky)
 WHERE t.cislo_triedy = f.trieda;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 2, 902 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = 902);
-- An employee's state (folder 901) and marital status (folder 900).
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (90201, 902, 'ksz.mzd_zakladne_udaje.stat', 'ksz.mzd_zakladne_udaje.stat', 'Zamestnanci', 'S'),
       (90202, 902, 'ksz.mzd_zakladne_udaje.rod_stav', 'ksz.mzd_zakladne_udaje.rod_stav', 'Zamestnanci', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (90201, 901), (90202, 900) ON CONFLICT DO NOTHING;
