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
-- The quarterly statement of withheld tax advances, filed for the years 2010 to 2012.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90209, 902, 'Prehľad o zrazených preddavkoch na daň', 'TREP_MZDPrehladZrazForm', 'N')
ON CONFLICT DO NOTHING;
-- The report of the irregular incomes apportioned to the months they belong to,
-- beside the monthly premium report.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90208, 902, 'Výkaz poistného a príspevkov do SP', 'TREP_MZDNpForm', 'N')
ON CONFLICT DO NOTHING;

-- The payroll listings of one statement each: gross wages, deductions, tax bonus,
-- sick-pay compensation, averages and absences on the employees' overview (class
-- 902); wage funds and vacation usage, whose marked records are wage-data records,
-- on the wage data's (class 922).
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90211, 902, 'Hrubé mzdy', 'TREP_MZDHrubeMzdyForm', 'N'),
       (90212, 902, 'Zrážky zo mzdy', 'TREP_MZDZrazkyForm', 'N'),
       (90213, 902, 'Daňový bonus - deti', 'TREP_MZDDanBonDetiForm', 'N'),
       (90214, 902, 'Daňový bonus - rodičia', 'TREP_MZDDanBonRodicForm', 'N'),
       (90215, 902, 'Náhrady príjmu pri DPN', 'TREP_MZDNahradyDPNForm', 'N'),
       (90216, 902, 'Priemery na DPN', 'TREP_MZDPriemDPNForm', 'N'),
       (90217, 902, 'Priemery na náhrady', 'TREP_MZDPriemNahrForm', 'N'),
       (90218, 902, 'Prekážky v práci', 'TREP_MZDPrekazkyForm', 'N'),
       (92211, 922, 'Mzdové prostriedky', 'TREP_MZDProstriedkyForm', 'N'),
       (92212, 922, 'Čerpanie dovoleniek', 'TREP_MZDDovolenkyForm', 'N')
ON CONFLICT DO NOTHING;
-- The employee card over the universal report builder, on the employees' overview.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90219, 902, 'Karta pracovníkov', 'TREP_MZDKartaForm', 'N')
ON CONFLICT DO NOTHING;
-- The annual payroll sheet, on the employees' overview (its marked records are the
-- wage-data records of the employees marked).
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90220, 902, 'Mzdový list', 'TREP_MZDMzdovyListForm', 'N')
ON CONFLICT DO NOTHING;

-- The bulk registration list of employees for the Social Insurance Agency, on the
-- employees' overview: its dialog picks the employee of a row by relation 268.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90221, 902, 'Hromadný registračý list FO', 'TREP_MZDHromRegListFOForm', 'N')
ON CONFLICT DO NOTHING;
-- The same list in the agency's older schema of 2013, a report of its own.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90222, 902, 'Hromadný registračý list FO (2013)', 'TREP_MZDHromRegListFOForm_old', 'N')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (268, NULL, 'pracovnik', NULL, 'Hromadný registračný list FO', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (268, 902) ON CONFLICT DO NOTHING;
-- The employees' yearly certificate of taxable income and tax advances.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90230, 902, 'Potvrdenie o príjmoch a preddavkoch na daň', 'TREP_MZDPotPredForm', 'N')
ON CONFLICT DO NOTHING;
-- The declaration of the 2 % (3 %) share of an employee's tax, on the annual tax
-- settlements' overview (the marked record is a settlement).
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90231, 927, 'Vyhlásenie o poukázaní sumy do výšky 2% (3%) zaplatenej dane', 'TREP_MZDPercentoDaneForm', 'N')
ON CONFLICT DO NOTHING;
-- The print of the annual settlements carried out, on the settlements' overview.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90232, 927, 'Ročné zúčtovnie preddavkov na daň', 'TREP_MZDRocZucForm', 'N')
ON CONFLICT DO NOTHING;
-- The employer's request for the tax bonus its tax advances did not cover.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90233, 902, 'Daňový bonus - žiadosť', 'TREP_MZDDanBonZiadostForm', 'N')
ON CONFLICT DO NOTHING;
-- The request for the annual settlement, on the settlements' overview, and the
-- declaration for the non-taxable part of the tax base, on the employees' overview.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90234, 927, 'Žiadosť o vykonanie RZD', 'TREP_MZDZiadostRZDForm', 'N'),
       (90235, 902, 'Vyhlásenie na uplatnenie nezdaniteľnej časti základu dane', 'TREP_MZDVyhlasenieNCZDForm', 'N')
ON CONFLICT DO NOTHING;

-- The certificates an employee asks for, on the employees' overview: for a sickness
-- benefit, of income, of wage for a month, of the employment when a contract ends,
-- and the employer's notice of the tax withheld at source in a month.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90240, 902, 'Potvrdenie na nemocenskú dávku', 'TREP_MZDPotNemocForm', 'N'),
       (90241, 902, 'Potvrdenie o príjme', 'TREP_MZDPotPrijForm', 'N'),
       (90242, 902, 'Potvrdenie o mzde/odmene za zárobkovú činnosť', 'TREP_MZDPotMzdaForm', 'N'),
       (90243, 902, 'Zápočtový list', 'TREP_MZDZapListForm', 'N'),
       (90244, 902, 'Oznámenie pre zrážkovú daň', 'TREP_MZDOznZrazForm', 'N')
ON CONFLICT DO NOTHING;
