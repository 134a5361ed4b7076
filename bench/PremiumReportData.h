#pragma once

// Employees Z00001 ..., each with a contracts record, contract 1 of kind "001" and,
// for the first %2, contract 2 of kind "004"; a contract-month of March 2026 of each
// contract and a payslip of each employee.
inline const char* const sPremiumReportData = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '13')
  ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac;
INSERT INTO ksz.mzd_konfig_modul (rok) VALUES (2026) ON CONFLICT DO NOTHING;
UPDATE ksz.mzd_konfig_modul SET icz = '1234567890', iban = 'SK3111000000002612345678', denvyp = '15',
  fo_priezvisko = 'Mzdárová', fo_meno = 'Eva', fo_tel = '02/12345678', fo_mail = 'mzdy@vzor.sk' WHERE rok = 2026;
INSERT INTO ksz.firma (rok, firma_nazov, ico) VALUES (2026, 'Alfa & Beta s.r.o.', '36123456') ON CONFLICT (rok) DO NOTHING;
CREATE TEMP TABLE e AS SELECT g AS i FROM generate_series(1, %1) g;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 902, 2026, 'Z' || lpad(i::text, 5, '0'), 'Zamestnanec ' || lpad(i::text, 5, '0'), 0, 0 FROM e
  RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, rodne_cislo) SELECT cislo_subjektu, '80' || lpad(substr(refer, 2), 8, '0') FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 924, 2026, refer, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%' RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna)
  SELECT s.cislo_subjektu, z.cislo_subjektu, 0, 0 FROM s JOIN ksz.subjekty z ON z.zlozka = 902 AND z.refer = s.refer;
CREATE TEMP TABLE c AS
  SELECT h.cislo_subjektu AS hlavicka, h.pracovnik, k AS zmluva,
         (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = CASE WHEN k = 1 THEN '001' ELSE '004' END) AS druh
    FROM ksz.mzd_zmluvy_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.pracovnik
    CROSS JOIN generate_series(1, 2) k
   WHERE s.refer ~ '^Z[0-9]+$' AND (k = 1 OR CASE WHEN s.refer ~ '^Z[0-9]+$' THEN substr(s.refer, 2)::int <= %2 END);
INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, druh_ppv)
  SELECT hlavicka, zmluva, zmluva, 'N', DATE '2025-01-01', druh FROM c;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 930, 2026, pracovnik || '/' || zmluva, 0, 0 FROM c RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, druh_ppv, rozsahsp, zakfond_nem, zakfond_sta,
  zakfond_inv, zakfond_nez, zakfond_ura, zakfond_gar, zakfond_rez, fond_nem, fond_nem_pod, fond_sta, fond_sta_pod,
  fond_inv, fond_inv_pod, fond_nez, fond_nez_pod, fond_ura_pod, fond_gar_pod, fond_rez_pod, d_kal, d_kal_bez_pr, h_odp,
  icpv, typ_zam, trener)
  SELECT s.cislo_subjektu, 3, c.pracovnik, c.zmluva, c.druh, '1111111', 1500, 1500, 1500, 1500, 1500, 1500, 1500,
         21.60, 21.60, 61.50, 210.00, 45.00, 45.00, 15.00, 7.50, 12.00, 3.75, 71.25, 31, 31, 168,
         lpad(c.pracovnik::text, 9, '0'), '1', 'N'
    FROM s JOIN c ON s.refer = c.pracovnik || '/' || c.zmluva;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 931, 2026, cislo_subjektu::text, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%' RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, h_nah, d_str_nk)
  SELECT cislo_subjektu, 3, refer::int, 1, 8, 0 FROM s;
ANALYZE ksz.subjekty; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_zmluvy_polozka;
ANALYZE ksz.mzd_zmluvy_hlavicka; ANALYZE ksz.mzd_zakladne_udaje;
)";

// On the data above: the contract-months of contract 1 marked as carrying an
// irregular income, each with its apportionment (class 935) of %1 lines, one per
// month from January 2026.
inline const char* const sVppReportData = R"(
UPDATE ksz.mzd_uvazok SET np = 'A', icpv = lpad(pracovnik::text, 12, '0') WHERE mesiac = 3 AND zmluva = 1;
CREATE TEMP TABLE n AS SELECT u.pracovnik FROM ksz.mzd_uvazok u WHERE u.mesiac = 3 AND u.zmluva = 1;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 935, 2026, 'NP' || pracovnik, 0, 0 FROM n RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_np_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac)
  SELECT cislo_subjektu, substr(refer, 3)::int, 1, 3 FROM s;
INSERT INTO ksz.mzd_np_polozka (cislo_subjektu, riadok, rok_roz, mesiac_roz, zakfond_nem, zakfond_sta, zakfond_inv,
  zakfond_nez, zakfond_ura, zakfond_gar, zakfond_rez, fond_nem, fond_nem_pod, fond_sta, fond_sta_pod, fond_inv,
  fond_inv_pod, fond_nez, fond_nez_pod, fond_ura_pod, fond_gar_pod, fond_rez_pod, dni, typ_zam, po_skonceni,
  pocet_hodin, trener)
  SELECT h.cislo_subjektu, m, 2026, m, 300, 300, 300, 300, 300, 300, 300, 4.20, 4.20, 12.00, 42.00, 9.00, 9.00,
         3.00, 1.50, 2.40, 0.75, 14.25, 31, 'ZECN', 'N', 0, 'N'
    FROM ksz.mzd_np_hlavicka h CROSS JOIN generate_series(1, %1) m;
ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_np_hlavicka; ANALYZE ksz.mzd_np_polozka; ANALYZE ksz.subjekty;
)";
