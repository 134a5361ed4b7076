-- Letters and post: the payment reminder, the balance confirmations of receivables
-- and payables and the notice of payments to a tax office (from the partners), and
-- the envelopes with the postal submission sheet (from the partners and from the
-- issued invoices). Their lookups: the texts before and after the lines (folders 12
-- and 13), the own bank account (relation 83 of the money books), the partner
-- (folder 11) and the tax office (folder 5).
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (1171, 11, 'Upomienky', 'TREP_UpomienkyForm', 'N'),
       (1172, 11, 'Odsúhlasenie pohľadávok', 'TREP_OdsuhlasPohForm', 'N'),
       (1173, 11, 'Odsúhlasenie záväzkov', 'TREP_OdsuhlasZavForm', 'N'),
       (1174, 11, 'Hlásenie daňovým úradom', 'TREP_HlasenieForm', 'N'),
       (1175, 11, 'Adresa na obálky', 'TREP_ObalkaForm', 'N'),
       (3171, 31, 'Upomienky', 'TREP_UpomienkyForm', 'N'),
       (3172, 31, 'Adresa na obálky', 'TREP_ObalkaForm', 'N')
ON CONFLICT (cislo_zostavy) DO NOTHING;
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (4, NULL, 'danovy_urad', NULL, 'Hlásenie daňovým úradom', 'S'),
       (64, NULL, 'text_pred', NULL, 'Odsúhlasenie pohľadávok a záväzkov', 'S'),
       (65, NULL, 'text_za', NULL, 'Listy obchodným partnerom', 'S'),
       (86, NULL, 'partner', NULL, 'Adresa na obálky', 'S')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (4, 5), (64, 12), (65, 13), (86, 11)
ON CONFLICT DO NOTHING;

-- The parts of the addresses of outputs that the law or the receiving office
-- publishes and that may change with a version: one row per output and version,
-- with the page or schema each value was taken from. Delivered with the database,
-- read only to the application.
CREATE TABLE IF NOT EXISTS ksz.vykaz_adresy (
  vykaz   varchar(30)  NOT NULL,
  verzia  varchar(20)  NOT NULL,
  hodnota varchar(200) NOT NULL,
  zdroj   varchar(200) NOT NULL,
  PRIMARY KEY (vykaz, verzia)
);
REVOKE INSERT, UPDATE, DELETE ON ksz.vykaz_adresy FROM app;
-- The postal submission sheet of form version 3: the scheme and host of its
-- namespace, and the operator's submission portal.
INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj)
VALUES ('EPH', '3.0', 'http://ekp.posta.sk', 'Slovenská pošta, ePodací hárok: popis XML súboru, verzia 3'),
       ('EPH_PORTAL', '3.0', 'https://eph.posta.sk', 'Slovenská pošta, podanie zásielok cez ePodací hárok')
ON CONFLICT DO NOTHING;

-- The monthly report of social insurance premiums: the Social Insurance Agency's
-- host in the namespace URIs of its report schemas mvpp2021 to mvpp2026 (the path
-- "/xsd/mvppYYYY" stays the program's), and the agency's electronic services
-- page where the file is filed.
INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj)
VALUES ('MVPP', 'mvpp2021', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma ELDP-v2015_1.3.xsd'),
       ('MVPP', 'mvpp2022', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma ELDP-v2015_1.3.xsd'),
       ('MVPP', 'mvpp2023', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma ELDP-v2015_1.3.xsd'),
       ('MVPP', 'mvpp2026', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma ELDP-v2015_1.3.xsd'),
       ('MVPP_PORTAL', 'EZU', 'https://www.socpoist.sk', 'Sociálna poisťovňa: elektronické služby a elektronická podateľňa (EZU)')
ON CONFLICT DO NOTHING;

-- The monthly report of social insurance premiums before 2021: the agency's host
-- in the namespace URIs of its schemas mvpp2013, mvpp2016, mvpp2018 and mvpp2019.
INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj)
VALUES ('MVPP', 'mvpp2013', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma ELDP-v2015_1.3.xsd'),
       ('MVPP', 'mvpp2016', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma ELDP-v2015_1.3.xsd'),
       ('MVPP', 'mvpp2018', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma ELDP-v2015_1.3.xsd'),
       ('MVPP', 'mvpp2019', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma ELDP-v2015_1.3.xsd')
ON CONFLICT DO NOTHING;

-- The bulk registration list of employees: the agency's host in the namespace URIs
-- of its schemas rlzec2013 and rlzec2026, and its electronic services page.
INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj)
VALUES ('RLZEC', 'rlzec2013', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma RLZEC-v2026.xsd'),
       ('RLZEC', 'rlzec2026', 'http://socpoist.sk', 'Sociálna poisťovňa: schéma RLZEC-v2026.xsd, cieľový menný priestor http://socpoist.sk/xsd/rlzec2026'),
       ('RLZEC_PORTAL', 'EZU', 'https://www.socpoist.sk', 'Sociálna poisťovňa: elektronické služby a elektronická podateľňa (EZU)')
ON CONFLICT DO NOTHING;

-- The report of irregular incomes (VPP): the agency's host in the namespace URIs of
-- its schemas vpp2013 to vpp2026 (the path "/xsd/vppYYYY" stays the program's) and
-- the agency's electronic services page where the file is filed.
INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj)
VALUES ('VPP', 'vpp2013', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma VPP-v2026.xsd'),
       ('VPP', 'vpp2016', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma VPP-v2026.xsd'),
       ('VPP', 'vpp2018', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma VPP-v2026.xsd'),
       ('VPP', 'vpp2019', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma VPP-v2026.xsd'),
       ('VPP', 'vpp2021', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma VPP-v2026.xsd'),
       ('VPP', 'vpp2022', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma VPP-v2026.xsd'),
       ('VPP', 'vpp2023', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma VPP-v2026.xsd'),
       ('VPP', 'vpp2026', 'http://socpoist.sk', 'Sociálna poisťovňa: menný priestor schémy VPP-v2026.xsd (http://socpoist.sk/xsd/vpp2026)'),
       ('VPP_PORTAL', 'EZU', 'https://www.socpoist.sk', 'Sociálna poisťovňa: elektronické služby a elektronická podateľňa (EZU)')
ON CONFLICT DO NOTHING;

-- The pension insurance record sheets (ELDP): the agency's host in the namespace URI
-- of their schema eldpzec.
INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj)
VALUES ('ELDP', 'eldpzec', 'http://socpoist.sk', 'Sociálna poisťovňa: schéma ELDP-v2015_1.3.xsd, cieľový menný priestor http://socpoist.sk/xsd/eldpzec')
ON CONFLICT DO NOTHING;
