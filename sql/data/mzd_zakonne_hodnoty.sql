-- The statutory payroll values delivered with the program, one row per year and
-- code, each naming the provision of the law it comes from (zdroj). A new year's
-- values come as a new version of this file with a program update; the creation of
-- a client database and its upgrade load it, and no screen types them.
--   konfig.<column>     what the year closing writes into that year's payroll
--                       configuration (ksz.mzd_konfig_modul);
--   zalozenie.<column>  what the first year's configuration of a new client takes
--                       besides (the contribution rates and switches; a switch is
--                       1 for "A" and 0 for "N");
--   dan.*               the income-tax bands: the upper limits of the monthly and
--                       the annual tax base of each band but the last
--                       (mesacne_hranica_i, rocne_hranica_i), the rate of each
--                       band (sadzba_i) and, where the law allows it, the 15 % rate
--                       of the whole base (sadzba_15), with the self-employed
--                       income up to which a personal return may apply it
--                       (hranica_prijmov_15);
--   zuct.*              the limits of the employees' annual tax settlement; the
--                       multiples of the subsistence minimum of the taxpayer's
--                       non-taxable part, reduced (nasobok_nczd) and full
--                       (nasobok_plnej_nczd), with the divisor of the base
--                       (delitel_zakladu), which the personal return reads too;
--   vypocet.*           the amounts the monthly computation applies: the
--                       levy-exempt amounts of agreements (oop_dohoda), of
--                       seasonal work (oop_dohoda_sezonna) and of sports coaches
--                       (oop_trener), the exempt part of each 13th and 14th
--                       salary (oop_plat_13_14), the minimum health contribution
--                       (min_odvod_zp), the health-insurance deductible amount
--                       (odpocet_zp), the income threshold of the tax bonus
--                       (hranica_bonusu) and the employer's rate in % of the
--                       short-time-work contribution (sadzba_kurzarbeit); the
--                       monthly tax bonus of a child under 15 (bonus_do_15) and
--                       of one from 15 to 18 (bonus_od_15_do_18), the share of
--                       the partial tax base's excess over the threshold that
--                       reduces both (bonus_znizenie), the limit of the bonus in
--                       % of the partial tax base for 1 to 6 or more children
--                       (bonus_limit_1 to bonus_limit_6) and the multiple of the
--                       subsistence minimum above which a yearly tax base is
--                       warned about as high (nasobok_ziv_minima); the monthly
--                       income up to which a student's agreement pays no pension
--                       insurance, for a student under 18 (bps_nizsia) and for
--                       an older one (bps_vyssia); up to 2024 the monthly tax
--                       bonus of a child up to 18 (bonus_do_18) and of an older
--                       one (bonus_nad_18); up to 2022 the multiple of the
--                       year's child amount (konfig.odp_dieta) that a child from
--                       6 to 15 gets (bonus_koef, 0 where the law knows none) and,
--                       from July 2022, the monthly bonus of a child under 15
--                       (bonus_do_15_od_7) and of an older one (bonus_od_15_od_7);
--   dpn.*               the days of an absence the employer pays: platene_dni the
--                       days of the first two bands of sickness and injuries
--                       together, osetrovanie_dni the days of care of a family
--                       member; a code ending _od_<m> holds the value in force
--                       from payroll month m of the year on.
-- A year the law has not fixed is not delivered.
--
-- The file is checked whole before any row is written: a faulty row stops the
-- creation or the upgrade, naming the row, its year and code, and nothing of it is
-- written. The rows are texts until then, so that a wrong one is told, not cut or
-- refused by a column type. An upgrade across several versions may load the file more
-- than once in its one transaction: each load starts with an empty list.
DROP TABLE IF EXISTS pg_temp.mzd_zakonne_hodnoty_dodane;
CREATE TEMPORARY TABLE mzd_zakonne_hodnoty_dodane (
  riadok  integer GENERATED ALWAYS AS IDENTITY,
  rok     text,
  kod     text,
  hodnota text,
  zdroj   text
) ON COMMIT DROP;
INSERT INTO mzd_zakonne_hodnoty_dodane (rok, kod, hodnota, zdroj) VALUES
  (2018, 'konfig.min_mzda', '480.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2018, 'konfig.min_hod_mzda', '2.7590', '§ 2 a § 7 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2018, 'konfig.ziv_minimum', '199.48', '§ 2 zákona č. 601/2003 Z. z. o životnom minime'),
  (2018, 'konfig.vym_zaklad', '10944.00', '§ 11 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2018, 'konfig.zd_maxzak', '4560.00', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2018, 'konfig.np_maxzak', '6384.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2018, 'konfig.sp_maxzak', '6384.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2018, 'konfig.up_maxzak', '6384.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2018, 'konfig.odp_zakl', '319.17', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2018, 'konfig.odp_zakl_rocne', '3830.02', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2018, 'konfig.odp_dieta', '21.56', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'konfig.min_mzda', '520.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2019, 'konfig.min_hod_mzda', '2.9890', '§ 2 a § 7 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2019, 'konfig.ziv_minimum', '205.07', '§ 2 zákona č. 601/2003 Z. z. o životnom minime'),
  (2019, 'konfig.vym_zaklad', '11448.00', '§ 11 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2019, 'konfig.zd_maxzak', '4770.00', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2019, 'konfig.np_maxzak', '6678.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2019, 'konfig.sp_maxzak', '6678.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2019, 'konfig.up_maxzak', '6678.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2019, 'konfig.odp_zakl', '328.11', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'konfig.odp_zakl_rocne', '3937.35', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'konfig.odp_dieta', '22.17', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'konfig.min_mzda', '580.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2020, 'konfig.min_hod_mzda', '3.3330', '§ 2 a § 7 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2020, 'konfig.ziv_minimum', '210.20', '§ 2 zákona č. 601/2003 Z. z. o životnom minime'),
  (2020, 'konfig.vym_zaklad', '12156.00', '§ 11 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2020, 'konfig.zd_maxzak', '5065.00', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2020, 'konfig.np_maxzak', '7091.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2020, 'konfig.sp_maxzak', '7091.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2020, 'konfig.up_maxzak', '7091.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2020, 'konfig.odp_zakl', '367.85', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'konfig.odp_zakl_rocne', '4414.20', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'konfig.odp_dieta', '22.72', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'konfig.min_mzda', '623.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2021, 'konfig.min_hod_mzda', '3.5800', '§ 2 a § 7 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2021, 'konfig.ziv_minimum', '214.83', '§ 2 zákona č. 601/2003 Z. z. o životnom minime'),
  (2021, 'konfig.vym_zaklad', '13104.00', '§ 11 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2021, 'konfig.zd_maxzak', '5460.00', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2021, 'konfig.np_maxzak', '7644.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2021, 'konfig.sp_maxzak', '7644.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2021, 'konfig.up_maxzak', '7644.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2021, 'konfig.odp_zakl', '375.95', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'konfig.odp_zakl_rocne', '4511.43', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'konfig.odp_dieta', '23.22', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'konfig.min_mzda', '646.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2022, 'konfig.min_hod_mzda', '3.7130', '§ 2 a § 7 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2022, 'konfig.ziv_minimum', '218.06', '§ 2 zákona č. 601/2003 Z. z. o životnom minime'),
  (2022, 'konfig.vym_zaklad', '13596.00', '§ 11 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2022, 'konfig.zd_maxzak', '5665.00', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2022, 'konfig.np_maxzak', '7931.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2022, 'konfig.sp_maxzak', '7931.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2022, 'konfig.up_maxzak', '7931.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2022, 'konfig.odp_zakl', '381.61', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'konfig.odp_zakl_rocne', '4579.26', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'konfig.odp_dieta', '23.57', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'konfig.min_mzda', '700.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2023, 'konfig.min_hod_mzda', '4.0230', '§ 2 a § 7 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2023, 'konfig.ziv_minimum', '234.42', '§ 2 zákona č. 601/2003 Z. z. o životnom minime'),
  (2023, 'konfig.vym_zaklad', '14532.00', '§ 11 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2023, 'konfig.zd_maxzak', '6055.00', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2023, 'konfig.np_maxzak', '8477.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2023, 'konfig.sp_maxzak', '8477.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2023, 'konfig.up_maxzak', '8477.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2023, 'konfig.odp_zakl', '410.24', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'konfig.odp_zakl_rocne', '4922.82', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'konfig.odp_dieta', '140.00', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'konfig.min_mzda', '750.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2024, 'konfig.min_hod_mzda', '4.3100', '§ 2 a § 7 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2024, 'konfig.ziv_minimum', '268.88', '§ 2 zákona č. 601/2003 Z. z. o životnom minime'),
  (2024, 'konfig.vym_zaklad', '15648.00', '§ 11 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2024, 'konfig.zd_maxzak', '6520.00', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2024, 'konfig.np_maxzak', '9128.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2024, 'konfig.sp_maxzak', '9128.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2024, 'konfig.up_maxzak', '9128.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2024, 'konfig.odp_zakl', '470.54', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'konfig.odp_zakl_rocne', '5646.48', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'konfig.odp_dieta', '140.00', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'konfig.zdrav_zl1', '11.00', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2024, 'konfig.zdrav_zl2', '5.50', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2025, 'konfig.min_mzda', '816.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2025, 'konfig.min_hod_mzda', '4.6900', '§ 2 a § 7 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2025, 'konfig.ziv_minimum', '273.99', '§ 2 zákona č. 601/2003 Z. z. o životnom minime'),
  (2025, 'konfig.vym_zaklad', '17160.00', '§ 11 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'konfig.zd_maxzak', '7150.00', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2025, 'konfig.np_maxzak', '15730.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'konfig.sp_maxzak', '15730.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'konfig.up_maxzak', '15730.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'konfig.odp_zakl', '479.48', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'konfig.odp_zakl_rocne', '5753.79', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'konfig.odp_dieta', '100.00', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'konfig.zdrav_zl1', '11.00', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2025, 'konfig.zdrav_zl2', '5.50', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2026, 'konfig.min_mzda', '915.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2026, 'konfig.min_hod_mzda', '5.2590', '§ 2 a § 7 zákona č. 663/2007 Z. z. o minimálnej mzde'),
  (2026, 'konfig.ziv_minimum', '284.13', '§ 2 zákona č. 601/2003 Z. z. o životnom minime'),
  (2026, 'konfig.vym_zaklad', '18288.00', '§ 11 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'konfig.zd_maxzak', '7620.00', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2026, 'konfig.np_maxzak', '16764.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'konfig.sp_maxzak', '16764.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'konfig.up_maxzak', '16764.00', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'konfig.odp_zakl', '497.23', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'konfig.odp_zakl_rocne', '5966.73', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'konfig.odp_dieta', '100.00', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'konfig.zdrav_zl1', '11.00', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2026, 'konfig.zdrav_zl2', '5.50', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2026, 'konfig.zdrav_zc1', '5.00', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2026, 'konfig.zdrav_zc2', '2.50', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2025, 'zalozenie.tyz_uvazok', '40.00', '§ 85 ods. 5 zákona č. 311/2001 Z. z. Zákonník práce'),
  (2025, 'zalozenie.zdrav_zc1', '4.00', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2025, 'zalozenie.zdrav_zc2', '2.00', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2025, 'zalozenie.nemoc_zl1', '1.40', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.nemoc_zc1', '1.40', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.garan_zl1', '0.25', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.staro_zl1', '14.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.staro_zc1', '4.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.inval_zl1', '3.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.inval_zc1', '3.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.zames_zl1', '0.50', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.zames_zc1', '1.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.rezer_zl1', '4.75', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.urazo_zl1', '0.80', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.zdrav_min', '0', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2025, 'zalozenie.nemoc_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.garan_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.staro_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.inval_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.zames_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.rezer_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.urazo_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.zdrav_max', '0', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2025, 'zalozenie.nemoc_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.garan_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.staro_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.inval_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.zames_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.rezer_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.urazo_max', '0', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.zdrav_uvazok', '0', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2025, 'zalozenie.nemoc_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.garan_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.staro_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.inval_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.zames_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.rezer_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'zalozenie.urazo_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.tyz_uvazok', '40.00', '§ 85 ods. 5 zákona č. 311/2001 Z. z. Zákonník práce'),
  (2026, 'zalozenie.nemoc_zl1', '1.40', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.nemoc_zc1', '1.40', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.garan_zl1', '0.25', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.staro_zl1', '14.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.staro_zc1', '4.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.inval_zl1', '3.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.inval_zc1', '3.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.zames_zl1', '0.50', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.zames_zc1', '1.00', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.rezer_zl1', '4.75', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.urazo_zl1', '0.80', '§ 128 a § 129 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.zdrav_min', '0', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2026, 'zalozenie.nemoc_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.garan_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.staro_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.inval_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.zames_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.rezer_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.urazo_min', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.zdrav_max', '0', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2026, 'zalozenie.nemoc_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.garan_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.staro_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.inval_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.zames_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.rezer_max', '1', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.urazo_max', '0', '§ 138 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.zdrav_uvazok', '0', '§ 12 zákona č. 580/2004 Z. z. o zdravotnom poistení'),
  (2026, 'zalozenie.nemoc_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.garan_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.staro_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.inval_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.zames_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.rezer_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'zalozenie.urazo_uvazok', '0', '§ 128 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2004, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2005, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2006, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2007, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2008, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2009, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2010, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2011, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2012, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2013, 'dan.mesacne_hranica_1', '2866.81', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2013, 'dan.rocne_hranica_1', '34401.74', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2013, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2013, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2014, 'dan.mesacne_hranica_1', '2918.53', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2014, 'dan.rocne_hranica_1', '35022.31', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2014, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2014, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2015, 'dan.mesacne_hranica_1', '2918.53', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2015, 'dan.rocne_hranica_1', '35022.31', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2015, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2015, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2016, 'dan.mesacne_hranica_1', '2918.53', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2016, 'dan.rocne_hranica_1', '35022.31', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2016, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2016, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2017, 'dan.mesacne_hranica_1', '2918.53', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2017, 'dan.rocne_hranica_1', '35022.31', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2017, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2017, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2018, 'dan.mesacne_hranica_1', '2939.01', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2018, 'dan.rocne_hranica_1', '35268.06', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2018, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2018, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'dan.mesacne_hranica_1', '3021.36', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'dan.rocne_hranica_1', '36256.38', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'dan.mesacne_hranica_1', '3096.95', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'dan.rocne_hranica_1', '37163.36', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'dan.sadzba_15', '15.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'dan.mesacne_hranica_1', '3165.16', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'dan.rocne_hranica_1', '37981.94', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'dan.sadzba_15', '15.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'dan.mesacne_hranica_1', '3212.75', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'dan.rocne_hranica_1', '38553.01', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'dan.sadzba_15', '15.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'dan.mesacne_hranica_1', '3453.79', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'dan.rocne_hranica_1', '41445.46', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'dan.sadzba_15', '15.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'dan.mesacne_hranica_1', '3961.50', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'dan.rocne_hranica_1', '47537.98', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'dan.sadzba_15', '15.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'dan.mesacne_hranica_1', '4036.79', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'dan.rocne_hranica_1', '48441.43', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'dan.sadzba_15', '15.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.mesacne_hranica_1', '3665.28', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.rocne_hranica_1', '43983.32', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.mesacne_hranica_2', '5029.10', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.rocne_hranica_2', '60349.21', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.mesacne_hranica_3', '6250.86', '§ 35 ods. 1 a § 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.rocne_hranica_3', '75010.32', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.sadzba_1', '19.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.sadzba_2', '25.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.sadzba_3', '30.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.sadzba_4', '35.00', '§ 15 písm. a) zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.sadzba_15', '15.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'zuct.hranica_plnej_nczd', '25426.27', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'zuct.hranica_nulovej_nczd', '48441.43', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'zuct.suma_nczd', '12110.36', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'zuct.min_mzda_krat6', '4896.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (6-násobok minimálnej mzdy roka)'),
  (2025, 'zuct.min_mzda_krat12', '9792.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde (12-násobok minimálnej mzdy roka)'),
  (2025, 'zuct.zakl_dane_min_mzda_krat12', '8479.92', '§ 5 ods. 8 zákona č. 595/2003 Z. z. o dani z príjmov (12-násobok minimálnej mzdy zníženej o poistné zamestnanca)'),
  (2025, 'zuct.nczd_plna', '5753.79', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'zuct.max_zam_premia', '0.00', '§ 32a zákona č. 595/2003 Z. z. o dani z príjmov (zamestnanecká prémia zrušená)'),
  (2025, 'zuct.max_ddp', '180.00', '§ 11 ods. 8 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'zuct.hranica_plnej_nczd', '26083.13', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'zuct.hranica_nulovej_nczd', '43983.32', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'zuct.suma_nczd', '14661.11', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'zuct.delitel_zakladu', '3', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'zuct.min_mzda_krat6', '5490.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (6-násobok minimálnej mzdy roka)'),
  (2026, 'zuct.min_mzda_krat12', '10980.00', '§ 2 zákona č. 663/2007 Z. z. o minimálnej mzde (12-násobok minimálnej mzdy roka)'),
  (2026, 'zuct.zakl_dane_min_mzda_krat12', '9398.88', '§ 5 ods. 8 zákona č. 595/2003 Z. z. o dani z príjmov (12-násobok minimálnej mzdy zníženej o poistné zamestnanca)'),
  (2026, 'zuct.nczd_plna', '5966.73', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'zuct.max_zam_premia', '0.00', '§ 32a zákona č. 595/2003 Z. z. o dani z príjmov (zamestnanecká prémia zrušená)'),
  (2014, 'konfig.ziv_minimum', '198.09', '§ 2 zákona č. 601/2003 Z. z. o životnom minime (suma platná k 1. januáru roka)'),
  (2015, 'konfig.ziv_minimum', '198.09', '§ 2 zákona č. 601/2003 Z. z. o životnom minime (suma platná k 1. januáru roka)'),
  (2016, 'konfig.ziv_minimum', '198.09', '§ 2 zákona č. 601/2003 Z. z. o životnom minime (suma platná k 1. januáru roka)'),
  (2017, 'konfig.ziv_minimum', '198.09', '§ 2 zákona č. 601/2003 Z. z. o životnom minime (suma platná k 1. januáru roka)'),
  (2014, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2014, 'zuct.nasobok_plnej_nczd', '19.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2014, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2015, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2015, 'zuct.nasobok_plnej_nczd', '19.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2015, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2016, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2016, 'zuct.nasobok_plnej_nczd', '19.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2016, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2017, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2017, 'zuct.nasobok_plnej_nczd', '19.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2017, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2018, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2018, 'zuct.nasobok_plnej_nczd', '19.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2018, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'zuct.nasobok_plnej_nczd', '19.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2019, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'zuct.nasobok_plnej_nczd', '21', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2020, 'dan.hranica_prijmov_15', '100000.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'zuct.nasobok_plnej_nczd', '21', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2021, 'dan.hranica_prijmov_15', '49790.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'zuct.nasobok_plnej_nczd', '21', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2022, 'dan.hranica_prijmov_15', '49790.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'zuct.nasobok_plnej_nczd', '21', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2023, 'dan.hranica_prijmov_15', '49790.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'zuct.nasobok_plnej_nczd', '21', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'zuct.delitel_zakladu', '4', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2024, 'dan.hranica_prijmov_15', '60000.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'zuct.nasobok_nczd', '44.2', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'zuct.nasobok_plnej_nczd', '21', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2025, 'dan.hranica_prijmov_15', '100000.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'zuct.nasobok_nczd', '51.6', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'zuct.nasobok_plnej_nczd', '21', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2026, 'dan.hranica_prijmov_15', '100000.00', '§ 15 písm. a) bod 1 zákona č. 595/2003 Z. z. o dani z príjmov'),
  (2013, 'vypocet.bps_nizsia', '66.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2013, 'vypocet.bps_vyssia', '155.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2014, 'vypocet.bps_nizsia', '68.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2014, 'vypocet.bps_vyssia', '159.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2015, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2015, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2016, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2016, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2017, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2017, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2018, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2018, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2019, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2019, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2020, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2020, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2021, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2021, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2022, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2022, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2018, 'vypocet.oop_plat_13_14', '500.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov a § 13 zákona č. 580/2004 Z. z. o zdravotnom poistení (13. a 14. plat)'),
  (2018, 'vypocet.odpocet_zp', '380.00', '§ 13a zákona č. 580/2004 Z. z. o zdravotnom poistení (odpočítateľná položka)'),
  (2018, 'vypocet.bonus_koef', '0.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (násobok sumy daňového bonusu na dieťa od 6 do 15 rokov)'),
  (2019, 'vypocet.oop_plat_13_14', '500.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov a § 13 zákona č. 580/2004 Z. z. o zdravotnom poistení (13. a 14. plat)'),
  (2019, 'vypocet.odpocet_zp', '380.00', '§ 13a zákona č. 580/2004 Z. z. o zdravotnom poistení (odpočítateľná položka)'),
  (2019, 'vypocet.bonus_koef', '0.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (násobok sumy daňového bonusu na dieťa od 6 do 15 rokov)'),
  (2020, 'vypocet.oop_plat_13_14', '500.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov a § 13 zákona č. 580/2004 Z. z. o zdravotnom poistení (13. a 14. plat)'),
  (2020, 'vypocet.odpocet_zp', '380.00', '§ 13a zákona č. 580/2004 Z. z. o zdravotnom poistení (odpočítateľná položka)'),
  (2020, 'vypocet.bonus_koef', '0.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (násobok sumy daňového bonusu na dieťa od 6 do 15 rokov)'),
  (2021, 'vypocet.oop_plat_13_14', '500.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov a § 13 zákona č. 580/2004 Z. z. o zdravotnom poistení (13. a 14. plat)'),
  (2021, 'vypocet.odpocet_zp', '380.00', '§ 13a zákona č. 580/2004 Z. z. o zdravotnom poistení (odpočítateľná položka)'),
  (2021, 'vypocet.bonus_koef', '0.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (násobok sumy daňového bonusu na dieťa od 6 do 15 rokov)'),
  (2021, 'vypocet.bonus_koef_od_7', '1.70', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (násobok sumy daňového bonusu na dieťa od 6 do 15 rokov, od 1. júla 2021)'),
  (2022, 'vypocet.oop_plat_13_14', '500.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov a § 13 zákona č. 580/2004 Z. z. o zdravotnom poistení (13. a 14. plat)'),
  (2022, 'vypocet.odpocet_zp', '380.00', '§ 13a zákona č. 580/2004 Z. z. o zdravotnom poistení (odpočítateľná položka)'),
  (2022, 'vypocet.bonus_koef', '1.85', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (násobok sumy daňového bonusu na dieťa od 6 do 15 rokov)'),
  (2022, 'vypocet.bonus_do_15_od_7', '70.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa do 15 rokov, od 1. júla 2022)'),
  (2022, 'vypocet.bonus_od_15_od_7', '40.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa od 15 rokov, od 1. júla 2022)'),
  (2022, 'vypocet.bonus_limit_1', '20.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu od 1. júla 2022, 1 dieťa)'),
  (2022, 'vypocet.bonus_limit_2', '27.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu od 1. júla 2022, 2 deti)'),
  (2022, 'vypocet.bonus_limit_3', '34.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu od 1. júla 2022, 3 deti)'),
  (2022, 'vypocet.bonus_limit_4', '41.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu od 1. júla 2022, 4 deti)'),
  (2022, 'vypocet.bonus_limit_5', '48.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu od 1. júla 2022, 5 detí)'),
  (2022, 'vypocet.bonus_limit_6', '55.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu od 1. júla 2022, 6 a viac detí)'),
  (2022, 'vypocet.sadzba_kurzarbeit', '0.50', '§ 138 ods. 3 zákona č. 461/2003 Z. z. o sociálnom poistení (poistné na podporu v čase skrátenej práce, od 1. marca 2022)'),
  (2023, 'vypocet.oop_dohoda', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohody študentov a poberateľov dôchodku)'),
  (2023, 'vypocet.oop_dohoda_sezonna', '605.50', '§ 227b zákona č. 461/2003 Z. z. o sociálnom poistení (sezónna práca)'),
  (2023, 'vypocet.oop_plat_13_14', '500.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov (13. a 14. plat)'),
  (2023, 'vypocet.min_odvod_zp', '32.81', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení (minimálny preddavok)'),
  (2023, 'vypocet.odpocet_zp', '380.00', '§ 13a zákona č. 580/2004 Z. z. o zdravotnom poistení (odpočítateľná položka)'),
  (2023, 'vypocet.hranica_bonusu', '2145.00', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov (hranica príjmu pre daňový bonus)'),
  (2023, 'vypocet.bonus_do_18', '140.00', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa do 18 rokov)'),
  (2023, 'vypocet.bonus_nad_18', '50.00', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa nad 18 rokov)'),
  (2023, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2023, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2023, 'vypocet.sadzba_kurzarbeit', '0.50', '§ 138 ods. 3 zákona č. 461/2003 Z. z. o sociálnom poistení (poistné na podporu v čase skrátenej práce)'),
  (2023, 'vypocet.nasobok_ziv_minima', '92.8', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov (násobok životného minima pre vysoký základ dane)'),
  (2023, 'vypocet.bonus_limit_1', '20.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 1 dieťa)'),
  (2023, 'vypocet.bonus_limit_2', '27.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 2 deti)'),
  (2023, 'vypocet.bonus_limit_3', '34.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 3 deti)'),
  (2023, 'vypocet.bonus_limit_4', '41.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 4 deti)'),
  (2023, 'vypocet.bonus_limit_5', '48.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 5 detí)'),
  (2023, 'vypocet.bonus_limit_6', '55.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 6 a viac detí)'),
  (2024, 'vypocet.oop_dohoda', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohody študentov a poberateľov dôchodku)'),
  (2024, 'vypocet.oop_dohoda_sezonna', '652.00', '§ 227b zákona č. 461/2003 Z. z. o sociálnom poistení (sezónna práca)'),
  (2024, 'vypocet.oop_plat_13_14', '500.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov (13. a 14. plat)'),
  (2024, 'vypocet.min_odvod_zp', '40.32', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení (minimálny preddavok)'),
  (2024, 'vypocet.odpocet_zp', '380.00', '§ 13a zákona č. 580/2004 Z. z. o zdravotnom poistení (odpočítateľná položka)'),
  (2024, 'vypocet.hranica_bonusu', '2145.00', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov (hranica príjmu pre daňový bonus)'),
  (2024, 'vypocet.bonus_do_18', '140.00', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa do 18 rokov)'),
  (2024, 'vypocet.bonus_nad_18', '50.00', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa nad 18 rokov)'),
  (2024, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2024, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2024, 'vypocet.sadzba_kurzarbeit', '0.50', '§ 138 ods. 3 zákona č. 461/2003 Z. z. o sociálnom poistení (poistné na podporu v čase skrátenej práce)'),
  (2024, 'vypocet.nasobok_ziv_minima', '92.8', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov (násobok životného minima pre vysoký základ dane)'),
  (2024, 'vypocet.bonus_limit_1', '20.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 1 dieťa)'),
  (2024, 'vypocet.bonus_limit_2', '27.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 2 deti)'),
  (2024, 'vypocet.bonus_limit_3', '34.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 3 deti)'),
  (2024, 'vypocet.bonus_limit_4', '41.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 4 deti)'),
  (2024, 'vypocet.bonus_limit_5', '48.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 5 detí)'),
  (2024, 'vypocet.bonus_limit_6', '55.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 6 a viac detí)'),
  (2025, 'vypocet.oop_dohoda', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohody študentov a poberateľov dôchodku)'),
  (2025, 'vypocet.oop_dohoda_sezonna', '715.00', '§ 227b zákona č. 461/2003 Z. z. o sociálnom poistení (sezónna práca)'),
  (2025, 'vypocet.oop_plat_13_14', '500.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov (13. a 14. plat)'),
  (2025, 'vypocet.min_odvod_zp', '41.08', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení (minimálny preddavok)'),
  (2025, 'vypocet.odpocet_zp', '380.00', '§ 13a zákona č. 580/2004 Z. z. o zdravotnom poistení (odpočítateľná položka)'),
  (2025, 'vypocet.hranica_bonusu', '2145.00', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov (hranica príjmu pre daňový bonus)'),
  (2025, 'vypocet.bps_nizsia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent do 18 rokov)'),
  (2025, 'vypocet.bps_vyssia', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohoda o brigádnickej práci študentov, študent od 18 rokov)'),
  (2025, 'vypocet.sadzba_kurzarbeit', '0.50', '§ 138 ods. 3 zákona č. 461/2003 Z. z. o sociálnom poistení (poistné na podporu v čase skrátenej práce)'),
  (2025, 'vypocet.nasobok_ziv_minima', '92.8', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov (násobok životného minima pre vysoký základ dane)'),
  (2025, 'vypocet.bonus_limit_1', '29.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 1 dieťa)'),
  (2025, 'vypocet.bonus_limit_2', '36.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 2 deti)'),
  (2025, 'vypocet.bonus_limit_3', '43.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 3 deti)'),
  (2025, 'vypocet.bonus_limit_4', '50.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 4 deti)'),
  (2025, 'vypocet.bonus_limit_5', '57.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 5 detí)'),
  (2025, 'vypocet.bonus_limit_6', '64.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 6 a viac detí)'),
  (2025, 'vypocet.bonus_do_15', '100.00', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa do 15 rokov)'),
  (2025, 'vypocet.bonus_od_15_do_18', '50.00', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa od 15 do 18 rokov)'),
  (2025, 'vypocet.bonus_znizenie', '0.10', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (zníženie o jednu desatinu rozdielu)'),
  (2026, 'vypocet.oop_dohoda', '200.00', '§ 227a zákona č. 461/2003 Z. z. o sociálnom poistení (dohody študentov a poberateľov dôchodku)'),
  (2026, 'vypocet.oop_dohoda_sezonna', '762.00', '§ 227b zákona č. 461/2003 Z. z. o sociálnom poistení (sezónna práca)'),
  (2026, 'vypocet.oop_trener', '300.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov a zákon č. 461/2003 Z. z. (športový odborník)'),
  (2026, 'vypocet.oop_plat_13_14', '500.00', '§ 5 ods. 7 zákona č. 595/2003 Z. z. o dani z príjmov (13. a 14. plat)'),
  (2026, 'vypocet.min_odvod_zp', '45.45', '§ 13 zákona č. 580/2004 Z. z. o zdravotnom poistení (minimálny preddavok)'),
  (2026, 'vypocet.odpocet_zp', '380.00', '§ 13a zákona č. 580/2004 Z. z. o zdravotnom poistení (odpočítateľná položka)'),
  (2026, 'vypocet.hranica_bonusu', '2286.00', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov (hranica príjmu pre daňový bonus)'),
  (2026, 'vypocet.sadzba_kurzarbeit', '0.50', '§ 138 ods. 3 zákona č. 461/2003 Z. z. o sociálnom poistení (poistné na podporu v čase skrátenej práce)'),
  (2026, 'vypocet.bonus_do_15', '100.00', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa do 15 rokov)'),
  (2026, 'vypocet.bonus_od_15_do_18', '50.00', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (daňový bonus na dieťa od 15 do 18 rokov)'),
  (2026, 'vypocet.bonus_znizenie', '0.10', '§ 33 ods. 3 zákona č. 595/2003 Z. z. o dani z príjmov (zníženie o jednu desatinu rozdielu)'),
  (2026, 'vypocet.bonus_limit_1', '29.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 1 dieťa)'),
  (2026, 'vypocet.bonus_limit_2', '36.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 2 deti)'),
  (2026, 'vypocet.bonus_limit_3', '43.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 3 deti)'),
  (2026, 'vypocet.bonus_limit_4', '50.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 4 deti)'),
  (2026, 'vypocet.bonus_limit_5', '57.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 5 detí)'),
  (2026, 'vypocet.bonus_limit_6', '64.00', '§ 33 ods. 1 zákona č. 595/2003 Z. z. o dani z príjmov (obmedzenie bonusu, 6 a viac detí)'),
  (2026, 'vypocet.nasobok_ziv_minima', '92.8', '§ 11 ods. 2 zákona č. 595/2003 Z. z. o dani z príjmov (násobok životného minima pre vysoký základ dane)'),
  (2018, 'dpn.platene_dni', '10', '§ 8 ods. 1 zákona č. 462/2003 Z. z. o náhrade príjmu pri dočasnej pracovnej neschopnosti zamestnanca'),
  (2018, 'dpn.osetrovanie_dni', '10', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2019, 'dpn.platene_dni', '10', '§ 8 ods. 1 zákona č. 462/2003 Z. z. o náhrade príjmu pri dočasnej pracovnej neschopnosti zamestnanca'),
  (2019, 'dpn.osetrovanie_dni', '10', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2020, 'dpn.platene_dni', '10', '§ 8 ods. 1 zákona č. 462/2003 Z. z. o náhrade príjmu pri dočasnej pracovnej neschopnosti zamestnanca'),
  (2020, 'dpn.osetrovanie_dni', '10', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2021, 'dpn.platene_dni', '10', '§ 8 ods. 1 zákona č. 462/2003 Z. z. o náhrade príjmu pri dočasnej pracovnej neschopnosti zamestnanca'),
  (2021, 'dpn.osetrovanie_dni', '10', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2021, 'dpn.osetrovanie_dni_od_4', '14', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení (od 1. apríla 2021)'),
  (2022, 'dpn.platene_dni', '10', '§ 8 ods. 1 zákona č. 462/2003 Z. z. o náhrade príjmu pri dočasnej pracovnej neschopnosti zamestnanca'),
  (2022, 'dpn.osetrovanie_dni', '14', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2023, 'dpn.platene_dni', '10', '§ 8 ods. 1 zákona č. 462/2003 Z. z. o náhrade príjmu pri dočasnej pracovnej neschopnosti zamestnanca'),
  (2023, 'dpn.osetrovanie_dni', '14', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2024, 'dpn.platene_dni', '10', '§ 8 ods. 1 zákona č. 462/2003 Z. z. o náhrade príjmu pri dočasnej pracovnej neschopnosti zamestnanca'),
  (2024, 'dpn.osetrovanie_dni', '14', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2025, 'dpn.platene_dni', '10', '§ 8 ods. 1 zákona č. 462/2003 Z. z. o náhrade príjmu pri dočasnej pracovnej neschopnosti zamestnanca'),
  (2025, 'dpn.osetrovanie_dni', '14', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení'),
  (2026, 'dpn.platene_dni', '14', '§ 8 ods. 1 zákona č. 462/2003 Z. z. o náhrade príjmu pri dočasnej pracovnej neschopnosti zamestnanca'),
  (2026, 'dpn.osetrovanie_dni', '14', '§ 40 ods. 1 zákona č. 461/2003 Z. z. o sociálnom poistení');

DO $$
DECLARE
  r record;
  sChyba text;
BEGIN
  FOR r IN
    SELECT d.*, c.data_type,
           EXISTS (SELECT 1 FROM mzd_zakonne_hodnoty_dodane o WHERE o.rok = d.rok AND o.kod = d.kod
                    AND o.riadok < d.riadok) AS druhykrat,
           EXISTS (SELECT 1 FROM mzd_zakonne_hodnoty_dodane o WHERE o.rok = d.rok AND o.kod <> d.kod
                    AND o.kod ~ '^(konfig|zalozenie)\.' AND d.kod ~ '^(konfig|zalozenie)\.'
                    AND substring(o.kod FROM position('.' IN o.kod) + 1) = substring(d.kod FROM position('.' IN d.kod) + 1)
                    AND o.riadok < d.riadok) AS stlpec_druhykrat
      FROM mzd_zakonne_hodnoty_dodane d
      LEFT JOIN information_schema.columns c ON c.table_schema = 'ksz' AND c.table_name = 'mzd_konfig_modul'
       AND c.column_name NOT IN ('rok', 'ts') AND d.kod ~ '^(konfig|zalozenie)\.'
       AND c.column_name = substring(d.kod FROM position('.' IN d.kod) + 1)
     ORDER BY d.riadok
  LOOP
    sChyba := CASE
      WHEN coalesce(r.rok, '') !~ '^20[0-9]{2}$' THEN 'rok nemá predpísaný tvar'
      WHEN coalesce(r.kod, '') !~ '^(konfig|zalozenie|dan|zuct|vypocet|dpn)\.[a-z][a-z0-9_]*$' THEN 'kód nemá predpísaný tvar'
      WHEN r.kod ~ '^(konfig|zalozenie)\.' AND r.data_type IS NULL THEN 'stĺpec nie je v konfigurácii miezd'
      WHEN r.kod ~ '^(konfig|zalozenie)\.' AND r.data_type NOT IN ('numeric', 'character')
        THEN 'stĺpec konfigurácie miezd nie je suma ani prepínač'
      WHEN r.kod ~ '^dan\.' AND r.kod !~ '^dan\.((mesacne|rocne)_hranica_[1-9]|sadzba_[1-9]|sadzba_15|hranica_prijmov_15)$'
        THEN 'kód dane nie je známy'
      WHEN r.kod ~ '^zuct\.' AND substring(r.kod FROM 6) NOT IN ('hranica_plnej_nczd', 'hranica_nulovej_nczd',
             'suma_nczd', 'delitel_zakladu', 'min_mzda_krat6', 'min_mzda_krat12', 'zakl_dane_min_mzda_krat12',
             'nczd_plna', 'max_zam_premia', 'max_ddp', 'nasobok_nczd', 'nasobok_plnej_nczd')
        THEN 'kód ročného zúčtovania nie je známy'
      WHEN r.kod ~ '^vypocet\.' AND substring(r.kod FROM 9) NOT IN ('oop_dohoda', 'oop_dohoda_sezonna', 'oop_trener',
             'oop_plat_13_14', 'min_odvod_zp', 'odpocet_zp', 'hranica_bonusu', 'sadzba_kurzarbeit', 'bonus_do_15',
             'bonus_od_15_do_18', 'bonus_znizenie', 'bonus_limit_1', 'bonus_limit_2', 'bonus_limit_3', 'bonus_limit_4',
             'bonus_limit_5', 'bonus_limit_6', 'nasobok_ziv_minima', 'bps_nizsia', 'bps_vyssia', 'bonus_do_18',
             'bonus_nad_18', 'bonus_koef', 'bonus_koef_od_7', 'bonus_do_15_od_7', 'bonus_od_15_od_7')
        THEN 'kód výpočtu miezd nie je známy'
      WHEN r.kod ~ '^dpn\.' AND r.kod !~ '^dpn\.(platene_dni|osetrovanie_dni)(_od_([2-9]|1[0-2]))?$'
        THEN 'kód náhrad pri DPN nie je známy'
      WHEN r.kod ~ '^dpn\.' AND coalesce(r.hodnota, '') !~ '^([0-9]|[12][0-9]|3[01])$'
        THEN 'počet dní nie je celé číslo od 0 do 31'
      WHEN coalesce(r.hodnota, '') !~ '^[0-9]{1,15}(\.[0-9]{1,4})?$' THEN 'hodnota nie je nezáporné číslo so štyrmi desatinnými miestami'
      WHEN r.data_type = 'character' AND r.hodnota !~ '^[01]$' THEN 'prepínač má hodnotu 1 alebo 0'
      WHEN r.kod ~ '^(dan|zuct)\.(sadzba|delitel)' AND r.hodnota::numeric NOT BETWEEN 1 AND 100
        THEN 'sadzba alebo deliteľ nie je od 1 do 100'
      WHEN coalesce(trim(r.zdroj), '') = '' THEN 'chýba ustanovenie zákona'
      WHEN length(r.zdroj) > 200 THEN 'ustanovenie zákona je dlhšie ako 200 znakov'
      WHEN r.druhykrat THEN 'kód je v roku uvedený druhýkrát'
      WHEN r.stlpec_druhykrat THEN 'stĺpec konfigurácie je v roku uvedený druhýkrát'
    END;
    IF sChyba IS NOT NULL THEN
      RAISE EXCEPTION 'Dodané zákonné hodnoty miezd, riadok % (% %): % !', r.riadok, r.rok, r.kod, sChyba;
    END IF;
  END LOOP;
  -- The bands of a year: limits 1 to n of the monthly and of the annual base, each
  -- above the one before, and the rates 1 to n + 1, each above the one before.
  FOR r IN
    SELECT rok,
           array_agg(hodnota::numeric ORDER BY substring(kod FROM '[0-9]+$')::integer)
             FILTER (WHERE kod LIKE 'dan.mesacne_hranica_%') AS mesacne,
           array_agg(hodnota::numeric ORDER BY substring(kod FROM '[0-9]+$')::integer)
             FILTER (WHERE kod LIKE 'dan.rocne_hranica_%') AS rocne,
           array_agg(hodnota::numeric ORDER BY substring(kod FROM '[0-9]+$')::integer)
             FILTER (WHERE kod ~ '^dan\.sadzba_[1-9]$') AS sadzby,
           string_agg(substring(kod FROM '[0-9]+$'), ',' ORDER BY substring(kod FROM '[0-9]+$')::integer)
             FILTER (WHERE kod ~ '^dan\.(mesacne_hranica|rocne_hranica|sadzba)_[1-9]$') AS poradie
      FROM mzd_zakonne_hodnoty_dodane WHERE kod LIKE 'dan.%' GROUP BY rok ORDER BY rok
  LOOP
    IF r.sadzby IS NULL
       OR coalesce(cardinality(r.mesacne), 0) <> cardinality(r.sadzby) - 1
       OR coalesce(cardinality(r.rocne), 0) <> cardinality(r.sadzby) - 1
       OR r.poradie IS DISTINCT FROM (SELECT coalesce(string_agg(i || ',' || i || ',' || i || ',', '' ORDER BY i), '')
                                        FROM generate_series(1, cardinality(r.sadzby) - 1) i)
                                     || cardinality(r.sadzby)
       OR EXISTS (SELECT 1 FROM generate_series(2, cardinality(r.sadzby)) i
                   WHERE r.sadzby[i] <= r.sadzby[i - 1]
                      OR (i < cardinality(r.sadzby) AND (r.mesacne[i] <= r.mesacne[i - 1] OR r.rocne[i] <= r.rocne[i - 1])))
    THEN
      RAISE EXCEPTION 'Dodané zákonné hodnoty miezd, rok %: pásma dane nie sú úplné alebo nestúpajú !', r.rok;
    END IF;
  END LOOP;
END
$$;

-- The delivered values are the file's: a new version replaces those of an earlier one.
DELETE FROM ksz.mzd_zakonne_hodnoty;
INSERT INTO ksz.mzd_zakonne_hodnoty (rok, kod, hodnota, zdroj)
SELECT rok::integer, kod, hodnota::numeric, zdroj FROM mzd_zakonne_hodnoty_dodane ORDER BY riadok;
