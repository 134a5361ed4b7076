-- The payroll listings, started from the employees' overview (class 902, the marked
-- records are employees) and from the wage data's (class 922, the marked records are
-- wage-data records).
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90201, 902, 'Výplatné pásky', 'TREP_MZDVypPaskaForm', 'A')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90202, 902, 'Výplatné listiny', 'TREP_MZDVypListinaForm', 'N'),
       (90203, 902, 'Mincovka výplat', 'TREP_MZDVypMincovkaForm', 'N'),
       (92201, 922, 'Zálohové listiny', 'TREP_MZDZalListinaForm', 'A'),
       (92202, 922, 'Mincovka záloh', 'TREP_MZDZalMincovkaForm', 'N')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90204, 902, 'Rekapitulácia miezd', 'TREP_MZDRekapForm', 'N')
ON CONFLICT DO NOTHING;

-- The monthly statutory reports of the payroll, started from the employees' overview
-- like the listings: the premium report for the Social Insurance Agency and the
-- monthly statement for the tax authority.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90205, 902, 'Mesačný výkaz poistného a príspevkov do SP', 'TREP_MZDSocPoistForm', 'N'),
       (90206, 902, 'Prehľad o príjmoch zo závislej činnosti (mesačný)', 'TREP_MZDPrehladMesForm', 'N')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90207, 902, 'Hlásenie o vyúčtovaní dane', 'TREP_MZDHlasenieDanForm', 'N')
ON CONFLICT DO NOTHING;
