-- The VAT computation: the return lines and the working-papers rows of one VAT
-- working-papers record (class 61), per form of the VAT return. The return writers
-- and the working-papers reports call them as SELECT * FROM ksz.<function>(...).
-- docs/vat-computation.md tells which line of the papers feeds which return line.
-- They read the working papers' tables, which their own script creates before this
-- one; PL/pgSQL resolves the tables when a function first runs.

-- The delivered VAT codes' return lines. The lines of the VAT return a code feeds
-- (vykaz) and those of its corrective documents (vykaz_opr) change with the
-- form: on 1 January 2010, 1 January 2012 (one numbering up to 2020), 1 January
-- 2021 and 1 July 2025. A system code's dated lines are cut at these days, each
-- piece keeping its rate, account and text, and get the lines of their form. Codes
-- outside the return have 0; self-assessed codes and the forms without difference
-- lines correct in the ordinary line. The same statements serve a new database and
-- one upgraded: the triangular-trade codes (the last customer's self-assessment
-- under § 69 ods. 7 and its deduction, 109 and 013) are added with the rates and
-- accounts of the domestic reverse-charge codes where they are missing. The codes
-- of deduction after payment (004, 009, 015) feed the lines of the ordinary
-- domestic codes of their rate (001, 002, 003) in the period their VAT is declared
-- in.
INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
SELECT 26, n.refer, left(n.popis, 50), localtimestamp, localtimestamp
  FROM (VALUES ('013', 'DPH na vstupe - trojstranný obchod, druhý odberateľ (§ 69 ods. 7)'),
               ('109', 'DPH na výstupe - trojstranný obchod, druhý odberateľ (§ 69 ods. 7)')) n (refer, popis)
 WHERE NOT EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = 26 AND s.refer = n.refer);
INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana, preddef, preddef_tuz, popis, systemovy)
SELECT s.cislo_subjektu, n.strana, 'N', 'N', n.popis, 'A'
  FROM (VALUES ('013', 'VST', 'DPH na vstupe - trojstranný obchod, druhý odberateľ (§ 69 ods. 7)'),
               ('109', 'VYS', 'DPH na výstupe - trojstranný obchod, druhý odberateľ (§ 69 ods. 7)')) n (refer, strana, popis)
  JOIN ksz.subjekty s ON s.zlozka = 26 AND s.refer = n.refer
 WHERE NOT EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka h WHERE h.cislo_subjektu = s.cislo_subjektu);
INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, platnost_do, sadzba, ucet, popis)
SELECT n.cislo_subjektu, p.riadok, p.platnost_od, p.platnost_do, p.sadzba, p.ucet, p.popis
  FROM (SELECT s.cislo_subjektu, v.vzor
          FROM (VALUES ('013', '008'), ('109', '108')) v (refer, vzor)
          JOIN ksz.subjekty s ON s.zlozka = 26 AND s.refer = v.refer) n
  JOIN ksz.subjekty o ON o.zlozka = 26 AND o.refer = n.vzor
  JOIN ksz.kody_dph_polozka p ON p.cislo_subjektu = o.cislo_subjektu
 WHERE NOT EXISTS (SELECT 1 FROM ksz.kody_dph_polozka e WHERE e.cislo_subjektu = n.cislo_subjektu);

-- The working tables go with the transaction; an upgrade that runs this script a
-- second time in the same transaction makes them anew.
DROP TABLE IF EXISTS pg_temp.kody_dph_vykazy;
DROP TABLE IF EXISTS pg_temp.kody_dph_nove_riadky;
CREATE TEMPORARY TABLE kody_dph_vykazy ON COMMIT DROP AS
SELECT v.refer, f.forma_od, f.forma_do, v.l[f.i] AS vykaz, coalesce(v.o[f.i], v.l[f.i]) AS vykaz_opr
  FROM (VALUES
    ('001', ARRAY[21, 23, 23, 21, 21], ARRAY[NULL, NULL, 28, 28, 28]),
    ('002', ARRAY[20, 22, 22, 20, 20], ARRAY[NULL, NULL, 28, 28, 28]),
    ('003', ARRAY[20, 22, 22, 20, 9201], ARRAY[NULL, NULL, 28, 28, 28]),
    ('004', ARRAY[21, 23, 23, 21, 21], ARRAY[NULL, NULL, 28, 28, 28]),
    ('009', ARRAY[20, 22, 22, 20, 20], ARRAY[NULL, NULL, 28, 28, 28]),
    ('015', ARRAY[20, 22, 22, 20, 9201], ARRAY[NULL, NULL, 28, 28, 28]),
    ('005', ARRAY[23, 25, 25, 23, 23], ARRAY[NULL, NULL, 28, 28, 28]),
    ('006', ARRAY[19, 21, 21, 19, 19], ARRAY[]::integer[]),
    ('007', ARRAY[19, 21, 21, 19, 19], ARRAY[]::integer[]),
    ('008', ARRAY[19, 21, 21, 19, 19], ARRAY[]::integer[]),
    ('013', ARRAY[19, 21, 21, 19, 19], ARRAY[]::integer[]),
    ('010', ARRAY[0, 0, 0, 0, 0], ARRAY[]::integer[]),
    ('011', ARRAY[0, 0, 0, 0, 0], ARRAY[]::integer[]),
    ('101', ARRAY[3, 3, 3, 3, 3], ARRAY[NULL, NULL, 26, 24, 24]),
    ('102', ARRAY[1, 1, 1, 1, 1], ARRAY[NULL, NULL, 26, 24, 24]),
    ('103', ARRAY[1, 1, 1, 1, 9011], ARRAY[NULL, NULL, 26, 24, 24]),
    ('106', ARRAY[7, 7, 7, 7, 7], ARRAY[]::integer[]),
    ('107', ARRAY[9, 11, 11, 9, 9092], ARRAY[]::integer[]),
    ('108', ARRAY[9, 9, 9, 9, 9092], ARRAY[]::integer[]),
    ('109', ARRAY[11, 13, 13, 11, 9112], ARRAY[]::integer[]),
    ('110', ARRAY[14, 16, 16, 14, 14], ARRAY[]::integer[]),
    ('111', ARRAY[0, 0, 0, 0, 0], ARRAY[]::integer[]),
    ('112', ARRAY[0, 0, 0, 0, 0], ARRAY[]::integer[]),
    ('113', ARRAY[15, 17, 17, 15, 15], ARRAY[]::integer[]),
    ('114', ARRAY[13, 15, 15, 13, 13], ARRAY[]::integer[]),
    ('115', ARRAY[0, 0, 0, 0, 0], ARRAY[]::integer[])) AS v (refer, l, o)
  CROSS JOIN (VALUES (1, date '1993-01-01', date '2009-12-31'), (2, date '2010-01-01', date '2011-12-31'),
                     (3, date '2012-01-01', date '2020-12-31'), (4, date '2021-01-01', date '2025-06-30'),
                     (5, date '2025-07-01', NULL::date)) AS f (i, forma_od, forma_do);

CREATE TEMPORARY TABLE kody_dph_nove_riadky ON COMMIT DROP AS
SELECT p.cislo_subjektu, greatest(p.platnost_od, v.forma_od) AS platnost_od,
       CASE WHEN p.platnost_do IS NULL THEN v.forma_do WHEN v.forma_do IS NULL THEN p.platnost_do
            ELSE least(p.platnost_do, v.forma_do) END AS platnost_do,
       p.sadzba, p.ucet, v.vykaz, v.vykaz_opr, p.popis
  FROM ksz.kody_dph_polozka p
  JOIN ksz.kody_dph_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu AND h.systemovy = 'A'
  JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu
  JOIN kody_dph_vykazy v ON v.refer = s.refer
 WHERE (v.forma_do IS NULL OR p.platnost_od <= v.forma_do)
   AND (p.platnost_do IS NULL OR v.forma_od <= p.platnost_do);
-- A code whose lines are already cut and numbered so keeps its rows untouched.
DELETE FROM kody_dph_nove_riadky WHERE cislo_subjektu IN (
  SELECT n.cislo_subjektu FROM kody_dph_nove_riadky n GROUP BY n.cislo_subjektu
  HAVING count(*) = (SELECT count(*) FROM ksz.kody_dph_polozka p WHERE p.cislo_subjektu = n.cislo_subjektu)
     AND count(*) = (SELECT count(*) FROM ksz.kody_dph_polozka p JOIN kody_dph_nove_riadky m
                        ON m.cislo_subjektu = p.cislo_subjektu AND m.platnost_od = p.platnost_od
                       AND m.platnost_do IS NOT DISTINCT FROM p.platnost_do AND m.vykaz = p.vykaz
                       AND m.vykaz_opr = p.vykaz_opr
                     WHERE p.cislo_subjektu = n.cislo_subjektu));
DELETE FROM ksz.kody_dph_polozka p USING (SELECT DISTINCT cislo_subjektu FROM kody_dph_nove_riadky) n
 WHERE p.cislo_subjektu = n.cislo_subjektu;
INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, platnost_do, sadzba, ucet, vykaz, vykaz_opr,
                                  popis)
SELECT cislo_subjektu, row_number() OVER (PARTITION BY cislo_subjektu ORDER BY platnost_od), platnost_od,
       platnost_do, sadzba, ucet, vykaz, vykaz_opr, popis
  FROM kody_dph_nove_riadky;

-- The VAT codes' return lines on a day: the code's dated line valid then (the
-- latest when two overlap).
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_kody(p_den date)
RETURNS TABLE (cislo_subjektu integer, vykaz integer, vykaz_opr integer)
LANGUAGE sql STABLE AS $$
  SELECT DISTINCT ON (k.cislo_subjektu) k.cislo_subjektu, k.vykaz, k.vykaz_opr
    FROM ksz.kody_dph_polozka k
   WHERE k.platnost_od <= p_den AND (k.platnost_do IS NULL OR k.platnost_do >= p_den)
   ORDER BY k.cislo_subjektu, k.platnost_od DESC
$$;

-- The return line a line of the papers feeds on the given form (2016, 2021 or
-- 2025), from its VAT code's lines valid on the first day of the papers' period
-- (so that a late line is declared on the form of the period it is declared in;
-- a code without such a line feeds line 0, none). An advance drawing stays in the
-- ordinary line even when it is marked corrective; from 2021 an uncollectible
-- claim has lines of its own (§ 25a on the output side, § 53b on the input side).
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_riadok(p_forma integer, p_strana text, p_opravny text, p_cerpanie text,
                                          p_nevymahatelna text, p_vykaz integer, p_vykaz_opr integer)
RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_forma >= 2021 AND p_nevymahatelna = 'A' THEN CASE WHEN p_strana = 'VYS' THEN 26 ELSE 29 END
              WHEN p_opravny = 'A' AND coalesce(p_cerpanie, 'N') <> 'A' THEN coalesce(p_vykaz_opr, 0)
              ELSE coalesce(p_vykaz, 0) END
$$;

-- The first day of the papers' period; null for a record that is no papers.
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_obdobie(p_cislo_subjektu integer)
RETURNS date LANGUAGE plpgsql STABLE AS $$
DECLARE
  dObdobie date;
BEGIN
  SELECT make_date(h.obdobie_rok, coalesce(h.mesiac_od, greatest(h.obdobie_mesiac, 1)), 1) INTO dObdobie
    FROM ksz.podklady_dph_hlavicka h WHERE h.cislo_subjektu = p_cislo_subjektu;
  RETURN dObdobie;
END
$$;

-- The line a "z toho" line of the form is also counted in (RIADOK2), 0 for the rest.
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_nadriadok(p_riadok integer, p_forma integer)
RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
    WHEN p_forma = 2016 THEN CASE p_riadok WHEN 22 THEN 20 WHEN 24 THEN 20 WHEN 23 THEN 21 WHEN 25 THEN 21
                                           WHEN 16 THEN 15 WHEN 17 THEN 15 ELSE 0 END
    ELSE CASE p_riadok WHEN 20 THEN 18 WHEN 22 THEN 18 WHEN 9231 THEN 18
                       WHEN 21 THEN 19 WHEN 23 THEN 19 WHEN 9233 THEN 19
                       WHEN 9201 THEN 9181 WHEN 9221 THEN 9181 WHEN 9232 THEN 9181
                       WHEN 14 THEN 13 WHEN 15 THEN 13 ELSE 0 END
  END
$$;

-- The return lines: one row per line code with the claimed base, tax and adjusted
-- tax of the lines of the papers p_podklady, both sides together (each code has
-- one side), numbered by the codes' lines valid on p_obdobie.
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_priznanie_podkladov(p_podklady integer[], p_obdobie date,
                                                                 p_forma integer)
RETURNS TABLE (riadok integer, zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4))
LANGUAGE plpgsql STABLE AS $$
#variable_conflict use_column
BEGIN
  RETURN QUERY
  SELECT x.riadok, sum(x.upl_zaklad)::numeric(19,4), sum(x.upl_dph)::numeric(19,4), sum(x.upl_upr_dph)::numeric(19,4)
    FROM (SELECT ksz.up_napocet_dph_riadok(p_forma, l.strana, l.opravny_doklad, l.cerpanie,
                                           l.nevymahatelna_pohladavka, k.vykaz, k.vykaz_opr) AS riadok,
                 l.upl_zaklad, l.upl_dph, l.upl_upr_dph
            FROM ksz.podklady_dph_polozka l
            LEFT JOIN ksz.up_napocet_dph_kody(p_obdobie) k ON k.cislo_subjektu = l.sadzba
           WHERE l.cislo_subjektu = ANY (p_podklady)) x
   WHERE x.riadok <> 0
   GROUP BY x.riadok
   ORDER BY x.riadok;
END
$$;

-- The return lines of one working-papers record, on its period's form.
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_priznanie(p_cislo_subjektu integer, p_forma integer)
RETURNS TABLE (riadok integer, zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4))
LANGUAGE sql STABLE AS $$
  SELECT * FROM ksz.up_napocet_dph_priznanie_podkladov(ARRAY[p_cislo_subjektu], ksz.up_napocet_dph_obdobie(p_cislo_subjektu),
                                                       p_forma)
$$;

CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_priznanie_20160101(cislo_subjektu integer)
RETURNS TABLE (riadok integer, zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4))
LANGUAGE sql STABLE AS $$ SELECT * FROM ksz.up_napocet_dph_priznanie($1, 2016) $$;

CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_priznanie_20210101(cislo_subjektu integer)
RETURNS TABLE (riadok integer, zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4))
LANGUAGE sql STABLE AS $$ SELECT * FROM ksz.up_napocet_dph_priznanie($1, 2021) $$;

CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_priznanie_20250701(cislo_subjektu integer)
RETURNS TABLE (riadok integer, zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4))
LANGUAGE sql STABLE AS $$ SELECT * FROM ksz.up_napocet_dph_priznanie($1, 2025) $$;

-- The working papers of one side, of the papers p_podklady whose period begins on
-- p_obdobie: with p_sumar 0 every line in the order the computation wrote them,
-- with p_sumar 1 one row per VAT code and return line in the order of code and
-- line (REFER and SADZBA the code, NAZOV its description). p_len_koef "A" keeps
-- only the lines whose deduction the coefficient recomputed.
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_podklady_riadky(p_podklady integer[], p_obdobie date, p_strana text,
                                                   p_sumar integer, p_len_koef text, p_forma integer)
RETURNS TABLE (sadzba varchar(30), refer varchar(30), datum timestamp, nazov varchar(100),
               zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4), percento numeric(19,4),
               riadok integer, riadok2 integer, opravny char(1), dodatocne char(1), dph_po_platbe char(1),
               odsek char(1), zaklad_cm numeric(19,4), dph_cm numeric(19,4), upr_dph_cm numeric(19,4),
               mena integer)
LANGUAGE plpgsql STABLE SET work_mem = '64MB' AS $$
#variable_conflict use_column
BEGIN
  IF p_sumar = 1 THEN
    RETURN QUERY
    SELECT ks.refer, ks.refer, NULL::timestamp, coalesce(kh.popis, ks.nazov)::varchar(100),
           sum(x.upl_zaklad)::numeric(19,4), sum(x.upl_dph)::numeric(19,4), sum(x.upl_upr_dph)::numeric(19,4),
           NULL::numeric(19,4), x.riadok, ksz.up_napocet_dph_nadriadok(x.riadok, p_forma),
           NULL::char(1), NULL::char(1), NULL::char(1), NULL::char(1),
           sum(x.upl_zaklad_cm)::numeric(19,4), sum(x.upl_dph_cm)::numeric(19,4),
           sum(x.upl_upr_dph_cm)::numeric(19,4), NULL::integer
      FROM (SELECT l.sadzba, ksz.up_napocet_dph_riadok(p_forma, l.strana, l.opravny_doklad, l.cerpanie,
                                                       l.nevymahatelna_pohladavka, k.vykaz, k.vykaz_opr) AS riadok,
                   l.upl_zaklad, l.upl_dph, l.upl_upr_dph, l.upl_zaklad_cm, l.upl_dph_cm, l.upl_upr_dph_cm
              FROM ksz.podklady_dph_polozka l
              LEFT JOIN ksz.up_napocet_dph_kody(p_obdobie) k ON k.cislo_subjektu = l.sadzba
             WHERE l.cislo_subjektu = ANY (p_podklady) AND l.strana = p_strana
               AND (p_len_koef IS DISTINCT FROM 'A' OR l.odsek = '3')) x
      LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = x.sadzba
      LEFT JOIN ksz.kody_dph_hlavicka kh ON kh.cislo_subjektu = x.sadzba
     GROUP BY ks.refer, coalesce(kh.popis, ks.nazov), x.riadok
     ORDER BY ks.refer, x.riadok;
    RETURN;
  END IF;
  -- The lines in the order the computation wrote them; the sort of a papers'
  -- lines stays in memory (the function's own work_mem), where the default spilled
  -- 100 000 lines to disk.
  RETURN QUERY
  SELECT ks.refer, d.refer, l.datum::timestamp, d.nazov::varchar(100),
         l.upl_zaklad, l.upl_dph, l.upl_upr_dph,
         pr.sadzba,
         ksz.up_napocet_dph_riadok(p_forma, l.strana, l.opravny_doklad, l.cerpanie, l.nevymahatelna_pohladavka,
                                   k.vykaz, k.vykaz_opr),
         ksz.up_napocet_dph_nadriadok(ksz.up_napocet_dph_riadok(p_forma, l.strana, l.opravny_doklad, l.cerpanie,
                                                                l.nevymahatelna_pohladavka, k.vykaz, k.vykaz_opr),
                                      p_forma),
         l.opravny_doklad, l.dodatocne, l.dph_po_platbe, l.odsek,
         l.upl_zaklad_cm, l.upl_dph_cm, l.upl_upr_dph_cm, l.mena
    FROM ksz.podklady_dph_polozka l
    LEFT JOIN ksz.up_napocet_dph_kody(p_obdobie) k ON k.cislo_subjektu = l.sadzba
    LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = l.sadzba
    -- The rate of the line's own date; lines share a few codes and days, so the
    -- lookup is made once per code and day.
    LEFT JOIN LATERAL (SELECT p.sadzba FROM ksz.kody_dph_polozka p
                        WHERE p.cislo_subjektu = l.sadzba AND p.platnost_od <= l.datum
                          AND (p.platnost_do IS NULL OR p.platnost_do >= l.datum)
                        ORDER BY p.platnost_od DESC LIMIT 1) pr ON true
    LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = l.prv_doklad
   WHERE l.cislo_subjektu = ANY (p_podklady) AND l.strana = p_strana
     AND (p_len_koef IS DISTINCT FROM 'A' OR l.odsek = '3')
   ORDER BY l.cislo_subjektu, l.riadok;
END
$$;

CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_podklady_20160101(cislo_subjektu integer, strana text, sumar integer,
                                                     len_koef text)
RETURNS TABLE (sadzba varchar(30), refer varchar(30), datum timestamp, nazov varchar(100),
               zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4), percento numeric(19,4),
               riadok integer, riadok2 integer, opravny char(1), dodatocne char(1), dph_po_platbe char(1),
               odsek char(1), zaklad_cm numeric(19,4), dph_cm numeric(19,4), upr_dph_cm numeric(19,4),
               mena integer)
LANGUAGE sql STABLE AS $$ SELECT * FROM ksz.up_napocet_dph_podklady_riadky(ARRAY[$1], ksz.up_napocet_dph_obdobie($1), $2, $3, $4, 2016) $$;

CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_podklady_20210101(cislo_subjektu integer, strana text, sumar integer,
                                                     len_koef text)
RETURNS TABLE (sadzba varchar(30), refer varchar(30), datum timestamp, nazov varchar(100),
               zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4), percento numeric(19,4),
               riadok integer, riadok2 integer, opravny char(1), dodatocne char(1), dph_po_platbe char(1),
               odsek char(1), zaklad_cm numeric(19,4), dph_cm numeric(19,4), upr_dph_cm numeric(19,4),
               mena integer)
LANGUAGE sql STABLE AS $$ SELECT * FROM ksz.up_napocet_dph_podklady_riadky(ARRAY[$1], ksz.up_napocet_dph_obdobie($1), $2, $3, $4, 2021) $$;

CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_podklady_20250701(cislo_subjektu integer, strana text, sumar integer,
                                                     len_koef text)
RETURNS TABLE (sadzba varchar(30), refer varchar(30), datum timestamp, nazov varchar(100),
               zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4), percento numeric(19,4),
               riadok integer, riadok2 integer, opravny char(1), dodatocne char(1), dph_po_platbe char(1),
               odsek char(1), zaklad_cm numeric(19,4), dph_cm numeric(19,4), upr_dph_cm numeric(19,4),
               mena integer)
LANGUAGE sql STABLE AS $$ SELECT * FROM ksz.up_napocet_dph_podklady_riadky(ARRAY[$1], ksz.up_napocet_dph_obdobie($1), $2, $3, $4, 2025) $$;

-- The working papers of the years before 2016 by year and months: of each period
-- of the year that lies within the months p_od to p_do, the latest papers (of the
-- supplementary ones when p_dodatocne is "A", else of the regular and corrective
-- ones), their lines numbered by the form of the first month.
CREATE OR REPLACE FUNCTION ksz.up_podklady_dph_obdobia(p_rok integer, p_od integer, p_do integer, p_dodatocne text)
RETURNS integer[] LANGUAGE plpgsql STABLE AS $$
DECLARE
  aPodklady integer[];
BEGIN
  SELECT coalesce(array_agg(x.cislo_subjektu ORDER BY x.mesiac_od), ARRAY[]::integer[]) INTO aPodklady
    FROM (SELECT DISTINCT ON (h.mesiac_od, h.mesiac_do) h.cislo_subjektu, h.mesiac_od
            FROM ksz.podklady_dph_hlavicka h
           WHERE h.obdobie_rok = p_rok AND h.mesiac_od >= p_od AND h.mesiac_do <= p_do
             AND CASE WHEN p_dodatocne = 'A' THEN h.druh_vykazu = 'D' ELSE h.druh_vykazu IN ('R', 'O') END
           ORDER BY h.mesiac_od, h.mesiac_do, h.druh_vykazu, h.cislo_subjektu DESC) x;
  RETURN aPodklady;
END
$$;

CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_podklady_20120101(strana text, od integer, "do" integer, rok integer,
                                                     dodatocne text, sumar integer, len_koef text DEFAULT 'N')
RETURNS TABLE (sadzba varchar(30), refer varchar(30), datum timestamp, nazov varchar(100),
               zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4), percento numeric(19,4),
               riadok integer, riadok2 integer, opravny char(1), dodatocne char(1), dph_po_platbe char(1),
               odsek char(1), zaklad_cm numeric(19,4), dph_cm numeric(19,4), upr_dph_cm numeric(19,4),
               mena integer)
LANGUAGE sql STABLE AS $$
  SELECT * FROM ksz.up_napocet_dph_podklady_riadky(ksz.up_podklady_dph_obdobia($4, $2, $3, $5),
                                                   make_date($4, greatest($2, 1), 1), $1, $6, $7, 2016)
$$;

-- From October 2007 to 2011; the forms before 2010 have the numbering of 2021.
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_podklady_20071001(strana text, od integer, "do" integer, rok integer,
                                                     dodatocne text, sumar integer)
RETURNS TABLE (sadzba varchar(30), refer varchar(30), datum timestamp, nazov varchar(100),
               zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4), percento numeric(19,4),
               riadok integer, riadok2 integer, opravny char(1), dodatocne char(1), dph_po_platbe char(1),
               odsek char(1), zaklad_cm numeric(19,4), dph_cm numeric(19,4), upr_dph_cm numeric(19,4),
               mena integer)
LANGUAGE sql STABLE AS $$
  SELECT * FROM ksz.up_napocet_dph_podklady_riadky(ksz.up_podklady_dph_obdobia($4, $2, $3, $5),
                                                   make_date($4, greatest($2, 1), 1), $1, $6, 'N',
                                                   CASE WHEN $4 >= 2010 THEN 2016 ELSE 2007 END)
$$;

-- The working papers a VAT return before 2016 computes, by year and months: of each
-- period of the year inside the months p_od to p_do, with "A" the latest papers in
-- the order supplementary, corrective, regular and newer first; with "N" the papers
-- just before those in the same order when the latest are supplementary (an earlier
-- supplementary, else the latest corrective or regular papers), else the same ones.
-- So a supplementary return's difference line is the change against the last known
-- return, and a period without supplementary papers (or with no papers before its
-- supplementary ones) adds 0 to it.
CREATE OR REPLACE FUNCTION ksz.up_podklady_dph_priznania(p_rok integer, p_od integer, p_do integer,
                                                         p_dodatocne text)
RETURNS integer[] LANGUAGE sql STABLE AS $$
  SELECT coalesce(array_agg(x.cislo_subjektu ORDER BY x.mesiac_od, x.mesiac_do), ARRAY[]::integer[])
    FROM (SELECT h.cislo_subjektu, h.mesiac_od, h.mesiac_do,
                 row_number() OVER w AS poradie, first_value(h.druh_vykazu) OVER w AS posledny,
                 count(*) OVER (PARTITION BY h.mesiac_od, h.mesiac_do) AS pocet
            FROM ksz.podklady_dph_hlavicka h
           WHERE h.obdobie_rok = p_rok AND h.mesiac_od >= p_od AND h.mesiac_do <= p_do
          WINDOW w AS (PARTITION BY h.mesiac_od, h.mesiac_do ORDER BY h.druh_vykazu, h.cislo_subjektu DESC)) x
   WHERE x.poradie = CASE WHEN p_dodatocne = 'N' AND x.posledny = 'D' AND x.pocet > 1 THEN 2 ELSE 1 END
$$;

-- The return lines of a VAT return before 2016: one row per line with the sums of
-- its papers' lines of both sides, the papers chosen as above, numbered as the
-- working papers are, by the codes' lines on the first day of the first month.
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_priznanie_obdobia(p_od integer, p_do integer, p_rok integer,
                                                               p_aj_dodatocne text, p_forma integer)
RETURNS TABLE (riadok integer, zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4))
LANGUAGE sql STABLE AS $$
  SELECT * FROM ksz.up_napocet_dph_priznanie_podkladov(ksz.up_podklady_dph_priznania(p_rok, p_od, p_do, p_aj_dodatocne),
                                                       make_date(p_rok, least(greatest(p_od, 1), 12), 1), p_forma)
$$;

CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_priznanie_20120101(od integer, "do" integer, rok integer,
                                                      aj_dodatocne text)
RETURNS TABLE (riadok integer, zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4))
LANGUAGE sql STABLE AS $$ SELECT * FROM ksz.up_napocet_dph_priznanie_obdobia($1, $2, $3, $4, 2016) $$;

-- From October 2007 to 2011; the forms before 2010 have the numbering of 2021.
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_priznanie_20071001(od integer, "do" integer, rok integer,
                                                      aj_dodatocne text)
RETURNS TABLE (riadok integer, zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4))
LANGUAGE sql STABLE AS $$
  SELECT * FROM ksz.up_napocet_dph_priznanie_obdobia($1, $2, $3, $4, CASE WHEN $3 >= 2010 THEN 2016 ELSE 2007 END)
$$;

-- Before October 2007.
CREATE OR REPLACE FUNCTION ksz.up_napocet_dph_podklady(strana text, od integer, "do" integer, rok integer,
                                            dodatocne text, sumar integer)
RETURNS TABLE (sadzba varchar(30), refer varchar(30), datum timestamp, nazov varchar(100),
               zaklad numeric(19,4), dph numeric(19,4), upr_dph numeric(19,4), percento numeric(19,4),
               riadok integer, riadok2 integer, opravny char(1), dodatocne char(1), dph_po_platbe char(1),
               odsek char(1), zaklad_cm numeric(19,4), dph_cm numeric(19,4), upr_dph_cm numeric(19,4),
               mena integer)
LANGUAGE sql STABLE AS $$
  SELECT * FROM ksz.up_napocet_dph_podklady_riadky(ksz.up_podklady_dph_obdobia($4, $2, $3, $5),
                                                   make_date($4, greatest($2, 1), 1), $1, $6, 'N', 2007)
$$;

-- The latest earlier papers of the same period as the given ones (same year, month,
-- quarter and months, a lower record number), in the order supplementary,
-- corrective, regular and newest first; null when there are none. A supplementary
-- return's first pass computes these, its second pass the marked papers.
CREATE OR REPLACE FUNCTION ksz.up_predosle_podklady_dph(p_cislo_subjektu integer)
RETURNS integer LANGUAGE plpgsql STABLE AS $$
DECLARE
  nPredosle integer;
BEGIN
  SELECT e.cislo_subjektu INTO nPredosle
    FROM ksz.podklady_dph_hlavicka h
    JOIN ksz.podklady_dph_hlavicka e
      ON e.obdobie_rok IS NOT DISTINCT FROM h.obdobie_rok
     AND coalesce(e.obdobie_mesiac, 0) = coalesce(h.obdobie_mesiac, 0)
     AND coalesce(e.obdobie_stvrtrok, 0) = coalesce(h.obdobie_stvrtrok, 0)
     AND e.mesiac_od IS NOT DISTINCT FROM h.mesiac_od AND e.mesiac_do IS NOT DISTINCT FROM h.mesiac_do
     AND e.cislo_subjektu < h.cislo_subjektu
   WHERE h.cislo_subjektu = p_cislo_subjektu
   ORDER BY e.druh_vykazu, e.cislo_subjektu DESC
   LIMIT 1;
  RETURN nPredosle;
END
$$;

-- The reports of the VAT computation: the working papers and the VAT return of a
-- marked record (class 61), those of the years before 2016 by period (working
-- papers and return), and the VAT detail listing of the bank statements (class 22).
-- The working papers' report picks one VAT code through relation 93 (the VAT codes,
-- folder 26).
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (6101, 61, 'Podklady pre DPH (od 1.1.2016)', 'TREP_DPH_Napocet_PodkladyForm', 'A'),
       (6103, 61, 'Priznanie DPH (od 1.1.2016)', 'TREP_DPH_Napocet_PriznanieForm', 'N'),
       (6102, 61, 'Podklady pre DPH (do 31.12.2015)', 'TREP_DPHPodkladyForm', 'N'),
       (6104, 61, 'Priznanie DPH (do 31.12.2015)', 'TREP_DPHPriznanieForm', 'N'),
       (2202, 22, 'Detailný výpis DPH', 'TREP_DPHDetailForm', 'N')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (93, NULL, 'kod_dph', NULL, 'Podklady pre DPH', 'S')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (93, 26)
ON CONFLICT DO NOTHING;
