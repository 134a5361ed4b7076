-- 2.65.13: the employees' yearly certificate of taxable income and tax advances, a
-- report of its own on the employees' overview; the employee's answers in the
-- declaration of the 2 % (3 %) share of his tax. A second run adds nothing.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90230, 902, 'Potvrdenie o príjmoch a preddavkoch na daň', 'TREP_MZDPotPredForm', 'N')
ON CONFLICT DO NOTHING;
ALTER TABLE ksz.mzd_zakladne_udaje
  ADD COLUMN IF NOT EXISTS v2p_podmienky_na_3 char(1),
  ADD COLUMN IF NOT EXISTS v2p_ico varchar(20),
  ADD COLUMN IF NOT EXISTS v2p_meno_1 varchar(100),
  ADD COLUMN IF NOT EXISTS v2p_meno_2 varchar(100),
  ADD COLUMN IF NOT EXISTS v2p_suhlas char(1),
  ADD COLUMN IF NOT EXISTS v2p_neuplatnit_50aa char(1),
  ADD COLUMN IF NOT EXISTS v2p_rodic_a_rc varchar(20),
  ADD COLUMN IF NOT EXISTS v2p_rodic_a_priezvisko varchar(20),
  ADD COLUMN IF NOT EXISTS v2p_rodic_a_meno varchar(20),
  ADD COLUMN IF NOT EXISTS v2p_rodic_b_rc varchar(20),
  ADD COLUMN IF NOT EXISTS v2p_rodic_b_priezvisko varchar(20),
  ADD COLUMN IF NOT EXISTS v2p_rodic_b_meno varchar(20);
-- The declaration of the 2 % (3 %) share, on the annual tax settlements' overview.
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
