-- The Slovak days of rest delivered with the program: one row per day of a payroll
-- year that is a day of rest besides the Sundays, each naming the provision of the
-- law it comes from. The payroll calendar of a year is made from them: such a day on
-- a weekday is a holiday, not a working day. A year has delivered days only when
-- all of its days of rest are known; a year without them is not delivered, and its
-- calendar says so instead of counting them as working days.
--
-- The law: Act No. 241/1993 Coll. on public holidays, days of rest and remembrance
-- days (zákon Národnej rady Slovenskej republiky č. 241/1993 Z. z. o štátnych
-- sviatkoch, dňoch pracovného pokoja a pamätných dňoch), as amended:
--   § 1 the public holidays (1 January, 5 July, 29 August, 1 September, 17 November
--   and, from 2021, 28 October); § 2 ods. 1 a public holiday is a day of rest unless
--   the act says otherwise; § 2 ods. 2 the other days of rest (6 January, Good
--   Friday, Easter Monday, 1 May, 8 May, 15 September, 1 November, 24, 25 and
--   26 December).
--   - 2018: the amendment of 2018 added 30 October 2018 (the 100th anniversary of the
--     Declaration of the Slovak Nation) as a one-off public holiday and day of rest
--     (passed by the National Council on 12 September 2018, signed by the President
--     in October 2018: TASR, hnonline.sk 12 September 2018, 24hod.sk 4 October 2018).
--   - 2021: 28 October (the day of the independent Czecho-Slovak state) is a public
--     holiday from 2021 but never a day of rest (Labour Inspectorate, ip.gov.sk,
--     "1. september už nie je dňom pracovného pokoja"): it is not listed.
--   - 2024: Act No. 530/2023 Coll. (the consolidation of public finances, in force
--     from 1 January 2024) keeps 1 September a public holiday but no day of rest from
--     2024 (ip.gov.sk, same page).
--   - 2025 and 2026: the consolidation act of 2025, in force from 1 November 2025,
--     makes 17 November no day of rest from 2025 on (17 November 2025 already was a
--     working day), and 8 May and 15 September no days of rest in 2026 only (24hod.sk
--     and refresher.sk, 31 October 2025; refresher.sk, 10 January 2026). 6 January
--     stays a day of rest in 2026.
-- Good Friday and Easter Monday follow Easter Sunday of the Gregorian calendar,
-- which the check below computes again.
--
-- The file is checked whole before any row is written: a faulty row stops the
-- creation or the upgrade, naming the row and its date, and nothing of it is written.
DROP TABLE IF EXISTS pg_temp.mzd_sviatky_dodane;
CREATE TEMPORARY TABLE mzd_sviatky_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  datum  text,
  nazov  text,
  zdroj  text
) ON COMMIT DROP;
INSERT INTO mzd_sviatky_dodane (datum, nazov, zdroj) VALUES
  ('2018-01-01', 'Deň vzniku Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2018-01-06', 'Zjavenie Pána (Traja králi)', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2018-03-30', 'Veľký piatok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2018-04-02', 'Veľkonočný pondelok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2018-05-01', 'Sviatok práce', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2018-05-08', 'Deň víťazstva nad fašizmom', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2018-07-05', 'Sviatok svätého Cyrila a svätého Metoda', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2018-08-29', 'Výročie Slovenského národného povstania', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2018-09-01', 'Deň Ústavy Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2018-09-15', 'Sedembolestná Panna Mária', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2018-10-30', 'Výročie Deklarácie slovenského národa (jednorazový štátny sviatok)', 'novela zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch z roku 2018 (jednorazový štátny sviatok roku 2018)'),
  ('2018-11-01', 'Sviatok Všetkých svätých', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2018-11-17', 'Deň boja za slobodu a demokraciu', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2018-12-24', 'Štedrý deň', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2018-12-25', 'Prvý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2018-12-26', 'Druhý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-01-01', 'Deň vzniku Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2019-01-06', 'Zjavenie Pána (Traja králi)', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-04-19', 'Veľký piatok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-04-22', 'Veľkonočný pondelok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-05-01', 'Sviatok práce', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-05-08', 'Deň víťazstva nad fašizmom', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-07-05', 'Sviatok svätého Cyrila a svätého Metoda', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2019-08-29', 'Výročie Slovenského národného povstania', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2019-09-01', 'Deň Ústavy Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2019-09-15', 'Sedembolestná Panna Mária', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-11-01', 'Sviatok Všetkých svätých', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-11-17', 'Deň boja za slobodu a demokraciu', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2019-12-24', 'Štedrý deň', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-12-25', 'Prvý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2019-12-26', 'Druhý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-01-01', 'Deň vzniku Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2020-01-06', 'Zjavenie Pána (Traja králi)', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-04-10', 'Veľký piatok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-04-13', 'Veľkonočný pondelok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-05-01', 'Sviatok práce', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-05-08', 'Deň víťazstva nad fašizmom', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-07-05', 'Sviatok svätého Cyrila a svätého Metoda', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2020-08-29', 'Výročie Slovenského národného povstania', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2020-09-01', 'Deň Ústavy Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2020-09-15', 'Sedembolestná Panna Mária', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-11-01', 'Sviatok Všetkých svätých', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-11-17', 'Deň boja za slobodu a demokraciu', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2020-12-24', 'Štedrý deň', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-12-25', 'Prvý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2020-12-26', 'Druhý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-01-01', 'Deň vzniku Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2021-01-06', 'Zjavenie Pána (Traja králi)', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-04-02', 'Veľký piatok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-04-05', 'Veľkonočný pondelok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-05-01', 'Sviatok práce', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-05-08', 'Deň víťazstva nad fašizmom', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-07-05', 'Sviatok svätého Cyrila a svätého Metoda', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2021-08-29', 'Výročie Slovenského národného povstania', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2021-09-01', 'Deň Ústavy Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2021-09-15', 'Sedembolestná Panna Mária', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-11-01', 'Sviatok Všetkých svätých', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-11-17', 'Deň boja za slobodu a demokraciu', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2021-12-24', 'Štedrý deň', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-12-25', 'Prvý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2021-12-26', 'Druhý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-01-01', 'Deň vzniku Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2022-01-06', 'Zjavenie Pána (Traja králi)', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-04-15', 'Veľký piatok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-04-18', 'Veľkonočný pondelok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-05-01', 'Sviatok práce', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-05-08', 'Deň víťazstva nad fašizmom', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-07-05', 'Sviatok svätého Cyrila a svätého Metoda', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2022-08-29', 'Výročie Slovenského národného povstania', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2022-09-01', 'Deň Ústavy Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2022-09-15', 'Sedembolestná Panna Mária', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-11-01', 'Sviatok Všetkých svätých', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-11-17', 'Deň boja za slobodu a demokraciu', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2022-12-24', 'Štedrý deň', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-12-25', 'Prvý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2022-12-26', 'Druhý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-01-01', 'Deň vzniku Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2023-01-06', 'Zjavenie Pána (Traja králi)', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-04-07', 'Veľký piatok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-04-10', 'Veľkonočný pondelok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-05-01', 'Sviatok práce', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-05-08', 'Deň víťazstva nad fašizmom', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-07-05', 'Sviatok svätého Cyrila a svätého Metoda', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2023-08-29', 'Výročie Slovenského národného povstania', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2023-09-01', 'Deň Ústavy Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2023-09-15', 'Sedembolestná Panna Mária', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-11-01', 'Sviatok Všetkých svätých', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-11-17', 'Deň boja za slobodu a demokraciu', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2023-12-24', 'Štedrý deň', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-12-25', 'Prvý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2023-12-26', 'Druhý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-01-01', 'Deň vzniku Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2024-01-06', 'Zjavenie Pána (Traja králi)', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-03-29', 'Veľký piatok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-04-01', 'Veľkonočný pondelok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-05-01', 'Sviatok práce', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-05-08', 'Deň víťazstva nad fašizmom', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-07-05', 'Sviatok svätého Cyrila a svätého Metoda', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2024-08-29', 'Výročie Slovenského národného povstania', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2024-09-15', 'Sedembolestná Panna Mária', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-11-01', 'Sviatok Všetkých svätých', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-11-17', 'Deň boja za slobodu a demokraciu', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2024-12-24', 'Štedrý deň', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-12-25', 'Prvý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2024-12-26', 'Druhý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-01-01', 'Deň vzniku Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2025-01-06', 'Zjavenie Pána (Traja králi)', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-04-18', 'Veľký piatok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-04-21', 'Veľkonočný pondelok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-05-01', 'Sviatok práce', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-05-08', 'Deň víťazstva nad fašizmom', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-07-05', 'Sviatok svätého Cyrila a svätého Metoda', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2025-08-29', 'Výročie Slovenského národného povstania', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2025-09-15', 'Sedembolestná Panna Mária', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-11-01', 'Sviatok Všetkých svätých', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-12-24', 'Štedrý deň', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-12-25', 'Prvý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2025-12-26', 'Druhý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2026-01-01', 'Deň vzniku Slovenskej republiky', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2026-01-06', 'Zjavenie Pána (Traja králi)', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2026-04-03', 'Veľký piatok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2026-04-06', 'Veľkonočný pondelok', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2026-05-01', 'Sviatok práce', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2026-07-05', 'Sviatok svätého Cyrila a svätého Metoda', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2026-08-29', 'Výročie Slovenského národného povstania', '§ 1 a § 2 ods. 1 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch (štátny sviatok)'),
  ('2026-11-01', 'Sviatok Všetkých svätých', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2026-12-24', 'Štedrý deň', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2026-12-25', 'Prvý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch'),
  ('2026-12-26', 'Druhý sviatok vianočný', '§ 2 ods. 2 zákona č. 241/1993 Z. z. o štátnych sviatkoch, dňoch pracovného pokoja a pamätných dňoch');
DO $$
DECLARE
  r record;
  sChyba text;
BEGIN
  FOR r IN
    SELECT d.*, d.datum ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}$' AND to_char(to_date(d.datum, 'YYYY-MM-DD'), 'YYYY-MM-DD') = d.datum
             AS platny,
           count(*) OVER (PARTITION BY d.datum) AS krat
      FROM mzd_sviatky_dodane d ORDER BY d.riadok
  LOOP
    sChyba := CASE
      WHEN NOT coalesce(r.platny, false) THEN 'dátum nie je platný'
      WHEN r.krat > 1 THEN 'deň je uvedený viackrát'
      WHEN coalesce(btrim(r.nazov), '') = '' THEN 'chýba názov'
      WHEN coalesce(btrim(r.zdroj), '') = '' THEN 'chýba predpis'
    END;
    IF sChyba IS NOT NULL THEN
      RAISE EXCEPTION 'Dodané dni pracovného pokoja, riadok % (%): % !', r.riadok, r.datum, sChyba;
    END IF;
  END LOOP;
  -- Good Friday and Easter Monday of each year are those of its Easter Sunday
  -- (the anonymous Gregorian algorithm).
  FOR r IN
    SELECT y.rok, make_date(y.rok, (y.h + y.l - 7 * y.m + 114) / 31, (y.h + y.l - 7 * y.m + 114) % 31 + 1) AS nedela
      FROM (SELECT x.rok, x.h, x.l, (x.a + 11 * x.h + 22 * x.l) / 451 AS m
              FROM (SELECT w.*, (32 + 2 * w.e + 2 * w.i - w.h - w.k) % 7 AS l
                      FROM (SELECT v.rok, v.a, v.e, v.i, v.k, (19 * v.a + v.b - v.d - v.g + 15) % 30 AS h
                              FROM (SELECT u.rok, u.rok % 19 AS a, u.rok / 100 AS b, u.rok / 100 / 4 AS d,
                                           u.rok / 100 % 4 AS e, (u.rok / 100 - (u.rok / 100 + 8) / 25 + 1) / 3 AS g,
                                           u.rok % 100 / 4 AS i, u.rok % 100 % 4 AS k
                                      FROM (SELECT DISTINCT left(datum, 4)::integer AS rok FROM mzd_sviatky_dodane) u) v) w) x) y
  LOOP
    IF (SELECT count(*) FROM mzd_sviatky_dodane WHERE datum IN (to_char(r.nedela - 2, 'YYYY-MM-DD'),
                                                                to_char(r.nedela + 1, 'YYYY-MM-DD'))) <> 2 THEN
      RAISE EXCEPTION 'Dodané dni pracovného pokoja, rok %: Veľký piatok alebo Veľkonočný pondelok nie je podľa Veľkej noci % !',
        r.rok, to_char(r.nedela, 'DD.MM.YYYY');
    END IF;
  END LOOP;
END
$$;

-- The delivered days are the file's: a new version replaces those of an earlier one.
DELETE FROM ksz.mzd_sviatky;
INSERT INTO ksz.mzd_sviatky (datum, nazov, zdroj)
SELECT datum::date, nazov, zdroj FROM mzd_sviatky_dodane ORDER BY riadok;
