-- 2.64.87: the input codes whose deduction waits until the received invoice is paid,
-- 004 (basic rate), 009 (reduced) and 015 (second reduced), as a new database has
-- them: system codes on 343100 with the Slovak rates of their kind, their dated
-- lines cut at the days the VAT return's form changed and feeding the lines of the
-- ordinary domestic code of their rate. A database made before 2.64.23 lacks them
-- (its 009 was the triangular trade's, which that upgrade moved to 013), so the VAT
-- period closing had nothing to carry. A number the firm uses for a code of its own
-- stays the firm's: the code is not delivered and the upgrade says so by a warning.
-- A delivered code already there is left as it is, so a second run adds nothing.
DO $$
DECLARE
  r record;
  nKod integer;
  nUcet integer;
BEGIN
  SELECT cislo_subjektu INTO nUcet FROM ksz.subjekty WHERE zlozka = 17 AND refer = '343100';
  FOR r IN SELECT * FROM (VALUES
             ('004', '1', 'DPH na vstupe - základná sadzba, odpočet po úhrade',
              ARRAY[21, 23, 23, 21, 21]),
             ('009', '2', 'DPH na vstupe - znížená sadzba, odpočet po úhrade',
              ARRAY[20, 22, 22, 20, 20]),
             ('015', '3', 'DPH na vstupe - druhá znížená sadzba, odpočet po úhrade',
              ARRAY[20, 22, 22, 20, 9201])) v (refer, druh, popis, vykaz) LOOP
    IF EXISTS (SELECT 1 FROM ksz.subjekty s JOIN ksz.kody_dph_hlavicka h ON h.cislo_subjektu = s.cislo_subjektu
                WHERE s.zlozka = 26 AND rtrim(s.refer) = r.refer AND h.systemovy = 'A') THEN
      CONTINUE;
    END IF;
    IF EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = 26 AND rtrim(s.refer) = r.refer) THEN
      RAISE WARNING 'Kód DPH % je vlastný kód firmy: dodaný kód DPH "%" nebol pridaný !', r.refer, r.popis;
      CONTINUE;
    END IF;
    IF nUcet IS NULL THEN
      RAISE WARNING 'Účet 343100 nie je v účtovom rozvrhu: dodaný kód DPH % ("%") nebol pridaný !', r.refer, r.popis;
      CONTINUE;
    END IF;
    INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
    VALUES (26, r.refer, left(r.popis, 50), localtimestamp, localtimestamp)
    RETURNING cislo_subjektu INTO nKod;
    INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana, preddef, preddef_tuz, popis, systemovy)
    VALUES (nKod, 'VST', 'N', 'N', r.popis, 'A');
    -- The rates of the kind, each cut at the form's days; the corrective documents
    -- feed line 28 from 2012, the ordinary line before.
    INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, platnost_do, sadzba, ucet, vykaz,
                                      vykaz_opr, popis)
    SELECT nKod, row_number() OVER (ORDER BY x.platnost_od), x.platnost_od, x.platnost_do, x.sadzba, nUcet,
           x.vykaz, x.vykaz_opr, x.popis
      FROM (SELECT greatest(d.platnost_od, f.forma_od) AS platnost_od,
                   CASE WHEN d.platnost_do IS NULL THEN f.forma_do WHEN f.forma_do IS NULL THEN d.platnost_do
                        ELSE least(d.platnost_do, f.forma_do) END AS platnost_do,
                   d.sadzba, r.vykaz[f.i] AS vykaz, CASE WHEN f.i >= 3 THEN 28 ELSE r.vykaz[f.i] END AS vykaz_opr,
                   d.popis
              FROM (VALUES ('1', date '2004-01-01', date '2010-12-31', 19::numeric, 'Základná sadzba 19 %'),
                           ('1', date '2011-01-01', date '2024-12-31', 20::numeric, 'Základná sadzba 20 %'),
                           ('1', date '2025-01-01', NULL::date, 23::numeric, 'Základná sadzba 23 %'),
                           ('2', date '2007-01-01', date '2024-12-31', 10::numeric, 'Znížená sadzba 10 %'),
                           ('2', date '2025-01-01', NULL::date, 19::numeric, 'Znížená sadzba 19 %'),
                           ('3', date '2016-01-01', NULL::date, 5::numeric, 'Znížená sadzba 5 %'))
                   d (druh, platnost_od, platnost_do, sadzba, popis)
              CROSS JOIN (VALUES (1, date '1993-01-01', date '2009-12-31'), (2, date '2010-01-01', date '2011-12-31'),
                                 (3, date '2012-01-01', date '2020-12-31'), (4, date '2021-01-01', date '2025-06-30'),
                                 (5, date '2025-07-01', NULL::date)) f (i, forma_od, forma_do)
             WHERE d.druh = r.druh
               AND (f.forma_do IS NULL OR d.platnost_od <= f.forma_do)
               AND (d.platnost_do IS NULL OR f.forma_od <= d.platnost_do)) x;
  END LOOP;
END
$$;
