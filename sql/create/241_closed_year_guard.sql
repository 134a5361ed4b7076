-- A closed year (uzavrety 'A') stays as its closing left it, also for statements
-- that do not come through the program's checks: its journal lines, ledger rows,
-- VAT records and the register rows of its books are neither added, changed nor
-- deleted. The owner's scripts and the administrators are not bound by it. The
-- argument names how a row finds its year: 'rok', the register row's own column;
-- 'cislo_subjektu', the register row of the same number; 'trieda', a folder's
-- class, by the register rows in it. The old and the new rows are both checked, so
-- that no row moves into or out of a closed year.
--
-- A register row is a year's books by its folder's class, as the program's own
-- rule before a save has it (FKontrolaUzavierky): the accounting documents always,
-- advances, receivables and payables while the year's invoices are locked too
-- (faktury 'N'); and always the register rows of the journal lines, ledger rows,
-- VAT records and single-entry journal, so that none of those leaves its year by
-- its register row, and the payroll's accounting movements, the wages' record in
-- the year's books. Every other record carries the year it was made in but lives
-- across the years (partners, code lists, employees, contracts, asset cards): it
-- stays editable after its year was closed.
--
-- The check runs once a statement over all the rows it changed (stare, the rows as
-- they were; nove, as they are now): a closing or a renumbering that moves a
-- hundred thousand VAT records at once pays for one join, not for a check a row.
-- The statement is refused as a whole, so none of its rows stays changed.
-- One query an event starts from the closed years, of which a firm has few and
-- most saves none: then neither row set is read. The rows are asked in the
-- aggregate's FILTER, which runs for a closed year's row only: asked in the WHERE,
-- the planner may join them to the years and read them (and the folders) first,
-- which cost every insert of a register row fifteen times the check itself. For
-- each closed year a register row's set is searched once for the rows of that year,
-- and only such a row's folder is looked up, in the hashed list of the guarded
-- folders read from the few folders: a save into the open year of a firm with
-- closed years reads no folder either. The old rows' year is named first, as a row
-- leaving a closed year was told before the one entering it.
-- The classes of a year's books are named by functions the planner folds, not by
-- constants of the check: a constant reaches each query as a parameter, and where
-- the folders' statistics make a plan for the value look cheaper than the general
-- one, PostgreSQL plans the query anew at every statement, which cost each register
-- row written over a hundred microseconds. A query without one keeps its first plan
-- for the session, whatever the statistics.
-- Rerunnable: an upgrade brings an older database's checks to this form.
-- The classes of a year's books always.
CREATE OR REPLACE FUNCTION ksz.triedy_knih_roka() RETURNS integer[]
LANGUAGE sql IMMUTABLE AS $$ SELECT '{21, 22, 23, 24, 25, 26, 28, 29, 39, 40, 41, 42, 43, 51, 923}'::integer[] $$;
GO

-- The classes of a year's books while the year's invoices are locked.
CREATE OR REPLACE FUNCTION ksz.triedy_pohladavok_roka() RETURNS integer[]
LANGUAGE sql IMMUTABLE AS $$ SELECT '{30, 31, 32, 34, 35, 36, 37}'::integer[] $$;
GO

CREATE OR REPLACE FUNCTION ksz.uzavrety_rok_bez_zmien() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  n integer;
BEGIN
  IF pg_has_role(current_user, 'ksz', 'USAGE') OR pg_has_role(current_user, 'kolmar_admin', 'USAGE') THEN
    RETURN NULL;
  END IF;
  -- A transition table exists only for the events that have it: an insert has no
  -- old rows, a delete no new ones. A query names only the tables of its event.
  IF TG_ARGV[0] = 'rok' THEN
    IF TG_OP = 'INSERT' THEN
      SELECT min(u.rok) FILTER (WHERE EXISTS (SELECT FROM nove t
                                        WHERE t.rok = u.rok
                                          AND (t.zlozka IN (SELECT z.cislo_zlozky FROM ksz.zlozky z WHERE z.trieda = ANY (ksz.triedy_knih_roka()))
                                               OR u.faktury = 'N'
                                                  AND t.zlozka IN (SELECT z.cislo_zlozky FROM ksz.zlozky z WHERE z.trieda = ANY (ksz.triedy_pohladavok_roka()))))) INTO n
      FROM ksz.uzavierky u WHERE u.uzavrety = 'A';
    ELSIF TG_OP = 'DELETE' THEN
      SELECT min(u.rok) FILTER (WHERE EXISTS (SELECT FROM stare t
                                        WHERE t.rok = u.rok
                                          AND (t.zlozka IN (SELECT z.cislo_zlozky FROM ksz.zlozky z WHERE z.trieda = ANY (ksz.triedy_knih_roka()))
                                               OR u.faktury = 'N'
                                                  AND t.zlozka IN (SELECT z.cislo_zlozky FROM ksz.zlozky z WHERE z.trieda = ANY (ksz.triedy_pohladavok_roka()))))) INTO n
      FROM ksz.uzavierky u WHERE u.uzavrety = 'A';
    ELSE
      SELECT coalesce(min(u.rok) FILTER (WHERE EXISTS (SELECT FROM stare t
                                                 WHERE t.rok = u.rok
                                                   AND (t.zlozka IN (SELECT z.cislo_zlozky FROM ksz.zlozky z WHERE z.trieda = ANY (ksz.triedy_knih_roka()))
                                                        OR u.faktury = 'N'
                                                           AND t.zlozka IN (SELECT z.cislo_zlozky FROM ksz.zlozky z WHERE z.trieda = ANY (ksz.triedy_pohladavok_roka()))))),
                      min(u.rok) FILTER (WHERE EXISTS (SELECT FROM nove t
                                                 WHERE t.rok = u.rok
                                                   AND (t.zlozka IN (SELECT z.cislo_zlozky FROM ksz.zlozky z WHERE z.trieda = ANY (ksz.triedy_knih_roka()))
                                                        OR u.faktury = 'N'
                                                           AND t.zlozka IN (SELECT z.cislo_zlozky FROM ksz.zlozky z WHERE z.trieda = ANY (ksz.triedy_pohladavok_roka())))))) INTO n
      FROM ksz.uzavierky u WHERE u.uzavrety = 'A';
    END IF;
  ELSIF TG_ARGV[0] = 'trieda' THEN
    -- A folder holding a closed year's books keeps its class, so that none of its
    -- register rows leaves the check by its folder (the rows keep the folder's number).
    SELECT min(u.rok) FILTER (WHERE u.rok IN (SELECT s.rok FROM stare t JOIN nove v ON v.cislo_zlozky = t.cislo_zlozky
                                              JOIN ksz.subjekty s ON s.zlozka = t.cislo_zlozky
                                              WHERE v.trieda IS DISTINCT FROM t.trieda AND t.trieda = ANY (ksz.triedy_knih_roka() || ksz.triedy_pohladavok_roka()))) INTO n
    FROM ksz.uzavierky u WHERE u.uzavrety = 'A';
  ELSE
    IF TG_OP = 'INSERT' THEN
      SELECT min(u.rok) FILTER (WHERE u.rok IN (SELECT s.rok FROM nove t JOIN ksz.subjekty s ON s.cislo_subjektu = t.cislo_subjektu)) INTO n
      FROM ksz.uzavierky u WHERE u.uzavrety = 'A';
    ELSIF TG_OP = 'DELETE' THEN
      SELECT min(u.rok) FILTER (WHERE u.rok IN (SELECT s.rok FROM stare t JOIN ksz.subjekty s ON s.cislo_subjektu = t.cislo_subjektu)) INTO n
      FROM ksz.uzavierky u WHERE u.uzavrety = 'A';
    ELSE
      SELECT coalesce(
               min(u.rok) FILTER (WHERE u.rok IN (SELECT s.rok FROM stare t
                                                  JOIN ksz.subjekty s ON s.cislo_subjektu = t.cislo_subjektu)),
               min(u.rok) FILTER (WHERE u.rok IN (SELECT s.rok FROM nove t
                                                  JOIN ksz.subjekty s ON s.cislo_subjektu = t.cislo_subjektu))) INTO n
      FROM ksz.uzavierky u WHERE u.uzavrety = 'A';
    END IF;
  END IF;
  IF n IS NOT NULL THEN
    RAISE EXCEPTION 'Rok % je uzavretý, zmena údajov nie je povolená !', n
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  RETURN NULL;
END
$$;
GO

-- A trigger with transition tables serves one event, so each table has three.
DO $$
DECLARE
  t record;
  g record;
BEGIN
  FOR t IN SELECT * FROM (VALUES ('subjekty', 'rok'), ('dennik', 'cislo_subjektu'), ('ju_dennik', 'cislo_subjektu'),
                                 ('msuc', 'cislo_subjektu'), ('suma_dph', 'cislo_subjektu')) AS v (tabulka, podla) LOOP
    -- The checks a row of an older database, and these, when the script runs again.
    FOR g IN SELECT tgname FROM pg_trigger WHERE tgrelid = to_regclass('ksz.' || t.tabulka)
             AND tgname IN (t.tabulka || '_uzavrety_rok', t.tabulka || '_uzavrety_rok_pridanie',
                            t.tabulka || '_uzavrety_rok_zmena', t.tabulka || '_uzavrety_rok_vymaz') LOOP
      EXECUTE format('DROP TRIGGER %I ON ksz.%I', g.tgname, t.tabulka);
    END LOOP;
    EXECUTE format('CREATE TRIGGER %I AFTER INSERT ON ksz.%I REFERENCING NEW TABLE AS nove '
                   'FOR EACH STATEMENT EXECUTE FUNCTION ksz.uzavrety_rok_bez_zmien(%L)',
                   t.tabulka || '_uzavrety_rok_pridanie', t.tabulka, t.podla);
    EXECUTE format('CREATE TRIGGER %I AFTER UPDATE ON ksz.%I REFERENCING OLD TABLE AS stare NEW TABLE AS nove '
                   'FOR EACH STATEMENT EXECUTE FUNCTION ksz.uzavrety_rok_bez_zmien(%L)',
                   t.tabulka || '_uzavrety_rok_zmena', t.tabulka, t.podla);
    EXECUTE format('CREATE TRIGGER %I AFTER DELETE ON ksz.%I REFERENCING OLD TABLE AS stare '
                   'FOR EACH STATEMENT EXECUTE FUNCTION ksz.uzavrety_rok_bez_zmien(%L)',
                   t.tabulka || '_uzavrety_rok_vymaz', t.tabulka, t.podla);
  END LOOP;
  DROP TRIGGER IF EXISTS zlozky_uzavrety_rok_zmena ON ksz.zlozky;
  CREATE TRIGGER zlozky_uzavrety_rok_zmena AFTER UPDATE ON ksz.zlozky REFERENCING OLD TABLE AS stare NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION ksz.uzavrety_rok_bez_zmien('trieda');
END
$$;
GO
