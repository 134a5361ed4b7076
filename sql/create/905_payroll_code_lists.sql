-- The payroll's code lists and wage types: the small lists whose rows delivered
-- with the database are protected (ochrana "A": never deleted, their code never
-- changed), the insurers the payment orders pay (ksz.mzd_zp, ksz.mzd_ddp) and the
-- four lists of wage types (ksz.mzd_druh_mzdy), with their catalogue rows and
-- delivered rows. An upgrade runs it on a database made before them: what it has
-- already stays as it is.
CREATE TABLE IF NOT EXISTS ksz.mzd_rodinny_stav (
  cislo_subjektu   integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  pohlavie         char(1),        -- "Z" or "M": whom the state applies to
  ochrana          char(1)
);

CREATE TABLE IF NOT EXISTS ksz.mzd_stat (
  cislo_subjektu   integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  kod              varchar(3),
  ochrana          char(1)
);

CREATE TABLE IF NOT EXISTS ksz.mzd_druh_ppv (
  cislo_subjektu   integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  ochrana          char(1)
);

CREATE TABLE IF NOT EXISTS ksz.mzd_profesia (
  cislo_subjektu   integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  druh_prace       varchar(7),     -- the numeric kind of work of the registration sheet
  ochrana          char(1)
);

CREATE TABLE IF NOT EXISTS ksz.mzd_zrusenie_ppv (
  cislo_subjektu   integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  ochrana          char(1)
);

CREATE TABLE IF NOT EXISTS ksz.mzd_invalidita (
  cislo_subjektu   integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  ochrana          char(1)
);

CREATE TABLE IF NOT EXISTS ksz.mzd_sposob_vypl (
  cislo_subjektu   integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  ochrana          char(1)
);

-- The payroll's menu, where its code lists are opened.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (5, 'Mzdy', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky') ON CONFLICT DO NOTHING;

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (900, 'Rodinný stav', 'S', 'TMZD_RodstavPrehlad', 'TMZD_RodStavForm', 'ksz.mzd_rodinny_stav', 'N'),
       (901, 'Štáty', 'S', 'TMZD_StatPrehlad', 'TMZD_StatForm', 'ksz.mzd_stat', 'N'),
       (905, 'Priame mzdy', 'S', 'TMZD_DMPriamePrehlad', 'TMZD_DMPriameForm', 'ksz.mzd_druh_mzdy', 'N'),
       (906, 'Náhrady', 'S', 'TMZD_DMNahradyPrehlad', 'TMZD_DMNahradyForm', 'ksz.mzd_druh_mzdy', 'N'),
       (907, 'Systémové druhy miezd', 'S', 'TMZD_DMSystemPrehlad', 'TMZD_DMSystemForm', 'ksz.mzd_druh_mzdy', 'N'),
       (908, 'Zrážky', 'S', 'TMZD_DMZrazkyPrehlad', 'TMZD_DMZrazkyForm', 'ksz.mzd_druh_mzdy', 'N'),
       (913, 'Druh PPV', 'S', 'TMZD_DruhPPVPrehlad', 'TMZD_DruhPPVForm', 'ksz.mzd_druh_ppv', 'N'),
       (914, 'Profesie', 'S', 'TMZD_ProfesiaPrehlad', 'TMZD_ProfesiaForm', 'ksz.mzd_profesia', 'N'),
       (915, 'Dôvod zrušenia PPV', 'S', 'TMZD_ZrusPPVPrehlad', 'TMZD_ZrusPPVForm', 'ksz.mzd_zrusenie_ppv', 'N'),
       (916, 'Zmenená pracovná schopnosť', 'S', 'TMZD_InvalidPrehlad', 'TMZD_InvalidForm', 'ksz.mzd_invalidita', 'N'),
       (917, 'Spôsob vyplácania', 'S', 'TMZD_SposobVyplPrehlad', 'TMZD_SposobVyplForm', 'ksz.mzd_sposob_vypl', 'N'),
       (918, 'Zdravotné poisťovne', 'S', 'TMZD_ZpPrehlad', 'TMZD_ZpForm', 'ksz.mzd_zp', 'N'),
       (919, 'Výplatné miesto', 'S', 'TMZD_VyplMiestoPrehlad', 'TMZD_VyplMiestoForm', 'ksz.mzd_vyplatne_miesto', 'N'),
       (921, 'Doplnkové poisťovne', 'S', 'TMZD_DDPPrehlad', 'TMZD_DDPForm', 'ksz.mzd_ddp', 'N'),
       (928, 'Typ zrážky', 'S', 'TMZD_TypZrPrehlad', 'TMZD_TypZrForm', 'ksz.mzd_typ_zrazky', 'N')
ON CONFLICT (cislo_triedy) DO UPDATE
SET nazov = EXCLUDED.nazov, typ_triedy = EXCLUDED.typ_triedy, trieda_prehlad = EXCLUDED.trieda_prehlad,
    trieda_form = EXCLUDED.trieda_form, tabulka_hlavicka = EXCLUDED.tabulka_hlavicka,
    podla_obdobia = EXCLUDED.podla_obdobia;
-- Each list is one folder of its class, its codes of three digits, each code once.
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
SELECT cislo_triedy, nazov, cislo_triedy, '###', 'A', 'N', 'A' FROM ksz.triedy
WHERE cislo_triedy IN (900, 901, 905, 906, 907, 908, 913, 914, 915, 916, 917, 918, 919, 921, 928)
ON CONFLICT (cislo_zlozky) DO UPDATE SET maska = EXCLUDED.maska, jednoznacna_referencia = EXCLUDED.jednoznacna_referencia;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 5, 1, t.cislo_triedy FROM ksz.triedy t
WHERE t.cislo_triedy IN (900, 901, 905, 906, 907, 908, 913, 914, 915, 916, 917, 918, 919, 921, 928)
  AND NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 5 AND s.typ = 1 AND s.zlozka = t.cislo_triedy);

-- The lookups of the lists: a wage type's posting account (an analytic account of
-- the chart, folder 17) and a deduction's bank-deduction type (folder 928); an
-- insurer's bank (folder 10) and constant symbol (folder 6).
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (90501, 905, 'ksz.mzd_druh_mzdy.ucet', 'ksz.mzd_druh_mzdy.ucet', 'Priame mzdy', 'S'),
       (90601, 906, 'ksz.mzd_druh_mzdy.ucet', 'ksz.mzd_druh_mzdy.ucet', 'Náhrady', 'S'),
       (90701, 907, 'ksz.mzd_druh_mzdy.ucet', 'ksz.mzd_druh_mzdy.ucet', 'Systémové druhy miezd', 'S'),
       (90801, 908, 'ksz.mzd_druh_mzdy.ucet', 'ksz.mzd_druh_mzdy.ucet', 'Zrážky', 'S'),
       (90802, 908, 'ksz.mzd_druh_mzdy.typ_zraz', 'ksz.mzd_druh_mzdy.typ_zraz', 'Zrážky', 'S'),
       (91801, 918, 'ksz.mzd_zp.banka', 'ksz.mzd_zp.banka', 'Zdravotné poisťovne', 'S'),
       (91802, 918, 'ksz.mzd_zp.konsym', 'ksz.mzd_zp.konsym', 'Zdravotné poisťovne', 'S'),
       (92101, 921, 'ksz.mzd_ddp.banka', 'ksz.mzd_ddp.banka', 'Doplnkové poisťovne', 'S'),
       (92102, 921, 'ksz.mzd_ddp.konsym', 'ksz.mzd_ddp.konsym', 'Doplnkové poisťovne', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (90501, 17), (90601, 17), (90701, 17), (90801, 17), (90802, 928),
       (91801, 10), (91802, 6), (92101, 10), (92102, 6)
ON CONFLICT DO NOTHING;

-- The register rows of a table of delivered rows (zlozka, refer, nazov, in the order
-- of riadok): each folder's list is checked first as every delivered list is; then
-- the codes its folder lacks get their rows (an existing database's own row of a
-- code keeps its row).
CREATE OR REPLACE FUNCTION pg_temp.mzd_zapis_dodane(p_tabulka text)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  FOR r IN EXECUTE format('SELECT DISTINCT d.zlozka, z.nazov FROM %I d JOIN ksz.zlozky z ON z.cislo_zlozky = d.zlozka',
                          p_tabulka) LOOP
    EXECUTE format('CREATE TEMPORARY VIEW %I AS SELECT * FROM %I WHERE zlozka = %s', p_tabulka || '_' || r.zlozka,
                   p_tabulka, r.zlozka);
    IF to_regprocedure('pg_temp.skontroluj_dodany_zoznam(text, text, text)') IS NOT NULL THEN
      PERFORM pg_temp.skontroluj_dodany_zoznam(r.nazov, p_tabulka || '_' || r.zlozka, '^[0-9]{3}$');
    END IF;
  END LOOP;
  EXECUTE format('INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny) '
                 'SELECT d.zlozka, d.refer, d.nazov, localtimestamp, localtimestamp FROM %I d '
                 'WHERE NOT EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = d.zlozka AND rtrim(s.refer) = d.refer) '
                 'ORDER BY d.riadok', p_tabulka);
END
$$;

-- The protected rows delivered with the payroll, each list checked before any row
-- is written: the list's folder, the code other records and the computation know
-- the row by, its name and the list's own column (oznac of a deduction type, the
-- letter of the employee's bank account its deductions are paid to).
CREATE TEMPORARY TABLE mzd_chranene_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  zlozka integer,
  refer  text,
  nazov  text,
  oznac  text
) ON COMMIT DROP;
INSERT INTO mzd_chranene_dodane (zlozka, refer, nazov, oznac) VALUES
  -- An employment relationship: the contracts and the computation treat it as one,
  -- its hours default to the year's full time and its vacation is carried over.
  (913, '001', 'Pracovný pomer', NULL),
  -- An employment relationship whose insurance follows the wage types of its pay.
  (913, '002', 'Pracovný pomer s poistením podľa druhov miezd', NULL),
  -- The three agreements on work outside an employment relationship, each named as
  -- the computation insures it: "003" the students' agreement (no unemployment and
  -- sickness insurance, no health insurance), "004" the agreement on work activity
  -- (which may be seasonal work) and "005" the agreement on the performance of work.
  (913, '003', 'Dohoda o brigádnickej práci študentov', NULL),
  (913, '004', 'Dohoda o pracovnej činnosti', NULL),
  (913, '005', 'Dohoda o vykonaní práce', NULL),
  -- The reduced work capacities the insurance of agreements and of the employment
  -- relationship insured by wage types tells apart.
  (916, '001', 'Pokles schopnosti pracovať do 70 %', NULL),
  (916, '003', 'Pokles schopnosti pracovať nad 70 %', NULL),
  (916, '009', 'Zdravotne postihnutý, plne poistený', NULL),
  -- The payment method of new wage data, and the one that pays the net pay to the
  -- employee's bank account.
  (917, '001', 'V hotovosti', NULL),
  (917, '002', 'Na bankový účet', NULL),
  -- The pay point of new wage data.
  (919, '001', 'Hlavné výplatné miesto', NULL),
  -- The system bank deductions, one for each of the deduction wage types 481 to 486
  -- the computation sums apart and pays to the employee's account of its letter.
  (928, '001', 'Poistenie', 'P'),
  (928, '002', 'Pôžička', 'U'),
  (928, '003', 'Sporenie', 'S'),
  (928, '004', 'Exekúcia', 'E'),
  (928, '005', 'Výživné', 'V'),
  (928, '006', 'Známka NOH', 'N');
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM mzd_chranene_dodane WHERE zlozka = 928 AND coalesce(oznac, '') !~ '^[A-LN-Z]$'
            ORDER BY riadok LIMIT 1 LOOP
    -- "M" is the letter of the net-pay account.
    RAISE EXCEPTION 'Typ zrážky, riadok % (%): označenie musí byť jedno veľké písmeno okrem M !', r.riadok, r.refer;
  END LOOP;
END
$$;
SELECT pg_temp.mzd_zapis_dodane('mzd_chranene_dodane');
CREATE TEMPORARY VIEW mzd_chranene_nove AS
SELECT s.cislo_subjektu, s.zlozka, d.oznac FROM ksz.subjekty s
JOIN mzd_chranene_dodane d ON d.zlozka = s.zlozka AND d.refer = rtrim(s.refer);
INSERT INTO ksz.mzd_druh_ppv (cislo_subjektu, ochrana) SELECT cislo_subjektu, 'A' FROM mzd_chranene_nove
WHERE zlozka = 913 ON CONFLICT DO NOTHING;
INSERT INTO ksz.mzd_invalidita (cislo_subjektu, ochrana) SELECT cislo_subjektu, 'A' FROM mzd_chranene_nove
WHERE zlozka = 916 ON CONFLICT DO NOTHING;
INSERT INTO ksz.mzd_sposob_vypl (cislo_subjektu, ochrana) SELECT cislo_subjektu, 'A' FROM mzd_chranene_nove
WHERE zlozka = 917 ON CONFLICT DO NOTHING;
INSERT INTO ksz.mzd_vyplatne_miesto (cislo_subjektu, ochrana) SELECT cislo_subjektu, 'A' FROM mzd_chranene_nove
WHERE zlozka = 919 ON CONFLICT DO NOTHING;
INSERT INTO ksz.mzd_typ_zrazky (cislo_subjektu, oznac, ochrana) SELECT cislo_subjektu, oznac, 'A' FROM mzd_chranene_nove
WHERE zlozka = 928 ON CONFLICT DO NOTHING;

-- The protected wage types delivered with the payroll: those the income forms, the
-- computation and the payroll posting know by code. typ_sadzba the rate kind, hod
-- the hours count as worked, poistne the amount enters every insurance base
-- (health, sickness, guarantee, old-age and the funds with it, accident,
-- supplementary pension), dza the regular tax base, ine the basic wage, nah the
-- base of the average for compensations, typ_zraz the code of a deduction's
-- system bank-deduction type. The accounts are the firm's own choice.
CREATE TEMPORARY TABLE mzd_druhy_miezd_dodane (
  riadok     integer GENERATED ALWAYS AS IDENTITY,
  zlozka     integer,
  refer      text,
  nazov      text,
  typ_sadzba char(1),
  hod        char(1) DEFAULT 'N',
  poistne    char(1) DEFAULT 'N',
  dza        char(1) DEFAULT 'N',
  ine        char(1) DEFAULT 'N',
  nah        char(1) DEFAULT 'N',
  typ_zraz   text
) ON COMMIT DROP;
INSERT INTO mzd_druhy_miezd_dodane (zlozka, refer, nazov, typ_sadzba, hod, poistne, dza, ine, nah) VALUES
  -- The day-paid direct wages, whose lines need the days worked.
  (905, '170', 'Mzda za odpracované dni', '7', 'A', 'A', 'A', 'A', 'A'),
  (905, '180', 'Príplatok za odpracované dni', '7', 'N', 'A', 'A', 'N', 'A'),
  (905, '190', 'Odmena za odpracované dni', '7', 'N', 'A', 'A', 'N', 'A'),
  -- The compensations whose days the computation counts apart: public holiday,
  -- paid time off (whose lines take no hours), absence.
  (906, '250', 'Náhrada za sviatok', '4', 'A', 'A', 'A', 'N', 'N'),
  (906, '251', 'Pracovné voľno s náhradou mzdy', '4', 'N', 'A', 'A', 'N', 'N'),
  -- The doctor's visits the income form sums over the year.
  (906, '253', 'Návšteva lekára', '4', 'A', 'A', 'A', 'N', 'N'),
  -- Vacation taken, paid out and cut, each paid from the average and from the
  -- hourly wage: the vacation balance of the contract follows their days.
  (906, '261', 'Dovolenka', '4', 'A', 'A', 'A', 'N', 'N'),
  (906, '262', 'Dovolenka z hodinovej mzdy', '3', 'A', 'A', 'A', 'N', 'N'),
  (906, '263', 'Preplatená dovolenka', '4', 'N', 'A', 'A', 'N', 'N'),
  (906, '264', 'Preplatená dovolenka z hodinovej mzdy', '3', 'N', 'A', 'A', 'N', 'N'),
  (906, '265', 'Krátenie dovolenky', '4', 'N', 'A', 'A', 'N', 'N'),
  (906, '266', 'Krátenie dovolenky z hodinovej mzdy', '3', 'N', 'A', 'A', 'N', 'N'),
  (906, '299', 'Neospravedlnená absencia', '1', 'N', 'N', 'N', 'N', 'N'),
  -- The system wage types whose accounts the payroll posting books: the debit side
  -- of sick-pay compensation and of the child tax bonus, the credit side of the tax
  -- advance, of the net pay sent to bank accounts and of the withholding tax.
  (907, '301', 'Náhrada príjmu pri DPN', NULL, 'N', 'N', 'N', 'N', 'N'),
  (907, '302', 'Daňový bonus na dieťa', NULL, 'N', 'N', 'N', 'N', 'N'),
  (907, '303', 'Preddavok na daň', NULL, 'N', 'N', 'N', 'N', 'N'),
  (907, '304', 'Výplata na bankový účet', NULL, 'N', 'N', 'N', 'N', 'N'),
  (907, '305', 'Zrážková daň', NULL, 'N', 'N', 'N', 'N', 'N'),
  -- The deductions the computation sums apart: rent, meals, the health insurance's
  -- annual settlement, the advance paid out, the taxes and the employee's
  -- contributions.
  (908, '401', 'Nájomné', 'M', 'N', 'N', 'N', 'N', 'N'),
  (908, '402', 'Stravné', 'M', 'N', 'N', 'N', 'N', 'N'),
  (908, '471', 'Ročné zúčtovanie zdravotného poistenia', 'X', 'N', 'N', 'N', 'N', 'N'),
  (908, '490', 'Vyplatená záloha', 'X', 'N', 'N', 'N', 'N', 'N'),
  (908, '491', 'Daň z príjmov', 'X', 'N', 'N', 'N', 'N', 'N'),
  (908, '492', 'Zrážková daň', 'X', 'N', 'N', 'N', 'N', 'N'),
  (908, '493', 'Zdravotné poistenie', 'X', 'N', 'N', 'N', 'N', 'N'),
  (908, '494', 'Nemocenské poistenie', 'X', 'N', 'N', 'N', 'N', 'N'),
  (908, '495', 'Starobné poistenie', 'X', 'N', 'N', 'N', 'N', 'N'),
  (908, '496', 'Invalidné poistenie', 'X', 'N', 'N', 'N', 'N', 'N'),
  (908, '497', 'Poistenie v nezamestnanosti', 'X', 'N', 'N', 'N', 'N', 'N'),
  (908, '498', 'Doplnkové dôchodkové sporenie', 'X', 'N', 'N', 'N', 'N', 'N');
-- The system bank deductions, each paid to the employee's account of its deduction
-- type and summed apart by the computation.
INSERT INTO mzd_druhy_miezd_dodane (zlozka, refer, nazov, typ_sadzba, typ_zraz) VALUES
  (908, '481', 'Poistenie', 'M', '001'),
  (908, '482', 'Pôžička', 'M', '002'),
  (908, '483', 'Sporenie', 'M', '003'),
  (908, '484', 'Exekúcia', 'M', '004'),
  (908, '485', 'Výživné', 'M', '005'),
  (908, '486', 'Známka NOH', 'M', '006');
DO $$
DECLARE
  r record;
BEGIN
  -- A wage type of an open list keeps to the list's range of codes.
  FOR r IN SELECT * FROM mzd_druhy_miezd_dodane
           WHERE NOT (zlozka = 905 AND refer BETWEEN '100' AND '199' OR zlozka = 906 AND refer BETWEEN '200' AND '299'
                      OR zlozka = 907 OR zlozka = 908 AND refer BETWEEN '400' AND '499')
              OR (refer BETWEEN '480' AND '489') <> (typ_zraz IS NOT NULL)
           ORDER BY riadok LIMIT 1 LOOP
    RAISE EXCEPTION 'Druhy miezd, riadok % (%): kód mimo rozsahu zoznamu alebo bez bankovej zrážky !', r.riadok, r.refer;
  END LOOP;
END
$$;
SELECT pg_temp.mzd_zapis_dodane('mzd_druhy_miezd_dodane');
INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu, typ_sadzba, perc, hod, fzd, fne, fga, fdo, fur, ddp, dza, dsa, nep, ine, nad,
                               nah, neponukat, typ_zraz, typ, ochrana, neuctovat, typ_spec, zraz_dan)
SELECT s.cislo_subjektu, d.typ_sadzba, 0, d.hod, d.poistne, d.poistne, d.poistne, d.poistne, d.poistne, d.poistne, d.dza,
       0, 'N', d.ine, 'N', d.nah, 'N', t.cislo_subjektu,
       CASE s.zlozka WHEN 905 THEN 'P' WHEN 906 THEN 'N' WHEN 907 THEN 'S' ELSE 'Z' END, 'A', 'N',
       CASE WHEN s.zlozka = 905 THEN '0' END, CASE WHEN s.zlozka = 908 THEN 'N' END
FROM ksz.subjekty s
JOIN mzd_druhy_miezd_dodane d ON d.zlozka = s.zlozka AND d.refer = rtrim(s.refer)
LEFT JOIN ksz.subjekty t ON t.zlozka = 928 AND rtrim(t.refer) = d.typ_zraz
WHERE s.zlozka IN (905, 906, 907, 908)
ON CONFLICT DO NOTHING;
