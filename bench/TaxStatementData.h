#pragma once

// The firm, the payroll configuration (pay day 15) and the payroll month June of
// 2026, the deduction kinds "470" to "474", the computed pays of %1 employees in
// each of April, May and June, and deductions of the annual tax settlement of every
// tenth of them in each month.
inline const char* const sTaxStatementData = R"(
INSERT INTO ksz.firma (rok, firma_nazov, dic, typ_organizacie, ulica, cislo, psc, obec, ts)
VALUES (2026, 'Alfa s.r.o.', '2020123456', 'PO', 'Hlavná', '1', '81101', 'Bratislava', 1)
ON CONFLICT (rok) DO UPDATE SET typ_organizacie = 'PO', dic = excluded.dic;
INSERT INTO ksz.mzd_konfig_modul (rok, denvyp, iban) VALUES (2026, '15', 'SK3111000000002945123456')
ON CONFLICT (rok) DO UPDATE SET denvyp = excluded.denvyp;
INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '6')
ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac;
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 908, 2026, k, k, 0, 0 FROM unnest(ARRAY['470', '472', '473', '474']) k;
WITH v AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 931, 2026, g::text, (g % 3 + 4)::text, 0, 0 FROM generate_series(1, 3 * %1) g RETURNING cislo_subjektu, refer, nazov)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, brutto_d, fond_doc_pod, dan, bondan)
  SELECT cislo_subjektu, nazov::smallint, refer::integer % %1, 1000 + refer::integer % 700, 0,
         80 + refer::integer % 90, CASE WHEN refer::integer % 4 = 0 THEN 140 ELSE 0 END FROM v;
WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 933, 2026, g::text, (g % 3 + 4)::text, 0, 0 FROM generate_series(1, 3 * %1 / 10) g RETURNING cislo_subjektu, refer, nazov),
hh AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale)
  SELECT cislo_subjektu, refer::integer, nazov::smallint, 'N' FROM h RETURNING cislo_subjektu, pracovnik)
INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma)
  SELECT hh.cislo_subjektu, 1, d.cislo_subjektu, CASE WHEN d.refer = '470' THEN -30 ELSE -10 END
    FROM hh JOIN ksz.subjekty d ON d.zlozka = 908 AND d.refer = (ARRAY['470', '472', '473', '474'])[hh.pracovnik % 4 + 1];
ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_zrazky_polozka; ANALYZE ksz.mzd_zrazky_hlavicka; ANALYZE ksz.subjekty;
)";
