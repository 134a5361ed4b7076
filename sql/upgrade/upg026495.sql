-- 2.64.95: the bulk registration list of employees for the Social Insurance Agency:
-- its report on the employees' overview, the employee lookup of its rows (relation
-- 268), the agency's host in the namespaces of the list's schemas and its
-- electronic services page. A second run adds nothing.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90221, 902, 'Hromadný registračý list FO', 'TREP_MZDHromRegListFOForm', 'N')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (268, NULL, 'pracovnik', NULL, 'Hromadný registračný list FO', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (268, 902) ON CONFLICT DO NOTHING;
INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj)
VALUES ('RLZEC', 'rlzec2013', 'http://socpoist.sk', 'Sociálna poisťovňa: menné priestory jej schém XML (http://socpoist.sk/xsd/...), ako ich uvádza schéma RLZEC-v2026.xsd'),
       ('RLZEC', 'rlzec2026', 'http://socpoist.sk', 'Sociálna poisťovňa: schéma RLZEC-v2026.xsd, cieľový menný priestor http://socpoist.sk/xsd/rlzec2026'),
       ('RLZEC_PORTAL', 'EZU', 'https://www.socpoist.sk', 'Sociálna poisťovňa: elektronické služby a elektronická podateľňa (EZU)')
ON CONFLICT DO NOTHING;
