-- The cards of a year's configuration: the company data (ksz.firma), the other
-- year parameters and the accounting month (both rows of ksz.lokal_param). Their
-- tables come with the framework; the cards are classes of type "K", each with the
-- one folder the menu opens it from, under "Konfigurácia -> Firemné".
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (10, 'Konfigurácia', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (4, 'Firemné') ON CONFLICT DO NOTHING;

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (170, 'Údaje o firme', 'K', 'TUCT_FirmaForm', 'ksz.firma', 'A'),
       (171, 'Ostatné konfigurácie', 'K', 'TUCT_KonfIneForm', 'ksz.lokal_param', 'A'),
       (172, 'Účtovný mesiac', 'K', 'TUCT_NastavMesForm', 'ksz.lokal_param', 'A');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat)
VALUES (170, 'Údaje o firme', 170, 'A', 'N'),
       (171, 'Ostatné konfigurácie', 171, 'A', 'N'),
       (172, 'Účtovný mesiac', 172, 'A', 'N');

INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (10, 4, 170), (10, 4, 171), (10, 4, 172);
