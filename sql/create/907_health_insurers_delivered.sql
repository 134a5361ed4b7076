-- The three Slovak health insurers, by the code the insurers' reports and batches
-- know them by, so that a new firm's employees can be given their insurer before the
-- first payroll month. The firm's own data of each (its payer number, branch,
-- account and symbols) are left empty for the firm to fill in. A code the database
-- already has keeps its row; where that row's name is not the delivered insurer's,
-- the firm uses the code for another insurer: the row is left as it is and the
-- script says so in the server's log of the upgrade (a warning naming the code, the
-- firm's name and the delivered one).
CREATE TEMPORARY TABLE mzd_zp_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  refer  text,
  nazov  text,
  vzor   text  -- what a name of the same insurer matches, case aside
) ON COMMIT DROP;
INSERT INTO mzd_zp_dodane (refer, nazov, vzor) VALUES
  ('24', 'Dôvera zdravotná poisťovňa, a. s.', 'd[oô]ver'),
  ('25', 'Všeobecná zdravotná poisťovňa, a. s.', 'v[sš]eobecn|v[sš]zp'),
  ('27', 'Union zdravotná poisťovňa, a. s.', 'union');
DO $$
DECLARE
  r record;
  nSubjekt integer;
  sIny text;
BEGIN
  FOR r IN SELECT * FROM mzd_zp_dodane WHERE refer !~ '^[0-9]{2}$' OR coalesce(btrim(nazov), '') = '' ORDER BY riadok LIMIT 1 LOOP
    RAISE EXCEPTION 'Dodané zdravotné poisťovne, riadok % (%): kód nie je dvojmiestny alebo chýba názov !', r.riadok, r.refer;
  END LOOP;
  FOR r IN SELECT * FROM mzd_zp_dodane ORDER BY riadok LOOP
    IF EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = 918 AND rtrim(s.refer) = r.refer) THEN
      SELECT string_agg(coalesce(s.nazov, ''), ', ' ORDER BY s.cislo_subjektu) INTO sIny FROM ksz.subjekty s
       WHERE s.zlozka = 918 AND rtrim(s.refer) = r.refer;
      IF NOT EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = 918 AND rtrim(s.refer) = r.refer
                                                    AND s.nazov ~* r.vzor) THEN
        RAISE WARNING 'Zdravotná poisťovňa s kódom % je vo firme "%", dodaná "%" nebola doplnená.', r.refer, sIny, r.nazov;
      END IF;
      CONTINUE;
    END IF;
    INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
    VALUES (918, r.refer, r.nazov, localtimestamp, localtimestamp) RETURNING cislo_subjektu INTO nSubjekt;
    INSERT INTO ksz.mzd_zp (cislo_subjektu) VALUES (nSubjekt);
  END LOOP;
END
$$;
