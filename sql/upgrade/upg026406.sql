-- 2.64.06: a closed year is kept as its closing left it (the statements of the
-- closing's creation script, which a new database runs, made to run again); a
-- folder's numbering mask holds a warehouse unit's code of 30 characters with its
-- eight digits.

-- A closed year (uzavrety 'A') stays as its closing left it, also for statements
-- that do not come through the program's checks: its register rows, journal lines,
-- ledger rows and VAT records are neither added, changed nor deleted, and the year
-- is not opened again. The owner's scripts and the administrators are not bound by
-- it. The argument names how a row finds its year: 'rok', the register row's own
-- column; 'cislo_subjektu', the register row of the same number. The old and the
-- new row are both checked, so that no row moves into or out of a closed year.
CREATE OR REPLACE FUNCTION ksz.uzavrety_rok_bez_zmien() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  r jsonb;
  n integer;
  nUz integer;
BEGIN
  IF pg_has_role(current_user, 'ksz', 'USAGE') OR pg_has_role(current_user, 'kolmar_admin', 'USAGE') THEN
    RETURN COALESCE(NEW, OLD);
  END IF;
  FOREACH r IN ARRAY ARRAY[to_jsonb(OLD), to_jsonb(NEW)] LOOP
    CONTINUE WHEN r IS NULL;
    IF TG_ARGV[0] = 'rok' THEN
      n := (r->>'rok')::integer;
    ELSE
      SELECT s.rok INTO n FROM ksz.subjekty s WHERE s.cislo_subjektu = (r->>'cislo_subjektu')::integer;
    END IF;
    IF n IS NOT NULL AND n IS DISTINCT FROM nUz
       AND EXISTS (SELECT 1 FROM ksz.uzavierky u WHERE u.rok = n AND u.uzavrety = 'A') THEN
      RAISE EXCEPTION 'Rok % je uzavretý, zmena údajov nie je povolená !', n
        USING ERRCODE = 'insufficient_privilege';
    END IF;
    nUz := n;
  END LOOP;
  RETURN COALESCE(NEW, OLD);
END
$$;
GO

-- The closing row of a closed year keeps it closed: clearing uzavrety, moving the
-- row to another year or deleting it (a year without a row would be opened anew by
-- the next year opening) is refused as above. Closing a year and what the closing
-- writes beside the flag pass.
CREATE OR REPLACE FUNCTION ksz.uzavrety_rok_neotvarat() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF OLD.uzavrety = 'A'
     AND NOT (pg_has_role(current_user, 'ksz', 'USAGE') OR pg_has_role(current_user, 'kolmar_admin', 'USAGE')) THEN
    IF TG_OP = 'DELETE' THEN
      RAISE EXCEPTION 'Rok % je uzavretý, zmena údajov nie je povolená !', OLD.rok
        USING ERRCODE = 'insufficient_privilege';
    ELSIF NEW.uzavrety IS DISTINCT FROM 'A' OR NEW.rok IS DISTINCT FROM OLD.rok THEN
      RAISE EXCEPTION 'Rok % je uzavretý, zmena údajov nie je povolená !', OLD.rok
        USING ERRCODE = 'insufficient_privilege';
    END IF;
  END IF;
  RETURN COALESCE(NEW, OLD);
END
$$;
GO

DROP TRIGGER IF EXISTS subjekty_uzavrety_rok ON ksz.subjekty;
CREATE TRIGGER subjekty_uzavrety_rok BEFORE INSERT OR UPDATE OR DELETE ON ksz.subjekty
  FOR EACH ROW EXECUTE FUNCTION ksz.uzavrety_rok_bez_zmien('rok');
DROP TRIGGER IF EXISTS dennik_uzavrety_rok ON ksz.dennik;
CREATE TRIGGER dennik_uzavrety_rok BEFORE INSERT OR UPDATE OR DELETE ON ksz.dennik
  FOR EACH ROW EXECUTE FUNCTION ksz.uzavrety_rok_bez_zmien('cislo_subjektu');
DROP TRIGGER IF EXISTS ju_dennik_uzavrety_rok ON ksz.ju_dennik;
CREATE TRIGGER ju_dennik_uzavrety_rok BEFORE INSERT OR UPDATE OR DELETE ON ksz.ju_dennik
  FOR EACH ROW EXECUTE FUNCTION ksz.uzavrety_rok_bez_zmien('cislo_subjektu');
DROP TRIGGER IF EXISTS msuc_uzavrety_rok ON ksz.msuc;
CREATE TRIGGER msuc_uzavrety_rok BEFORE INSERT OR UPDATE OR DELETE ON ksz.msuc
  FOR EACH ROW EXECUTE FUNCTION ksz.uzavrety_rok_bez_zmien('cislo_subjektu');
DROP TRIGGER IF EXISTS suma_dph_uzavrety_rok ON ksz.suma_dph;
CREATE TRIGGER suma_dph_uzavrety_rok BEFORE INSERT OR UPDATE OR DELETE ON ksz.suma_dph
  FOR EACH ROW EXECUTE FUNCTION ksz.uzavrety_rok_bez_zmien('cislo_subjektu');
DROP TRIGGER IF EXISTS uzavierky_neotvarat ON ksz.uzavierky;
CREATE TRIGGER uzavierky_neotvarat BEFORE UPDATE OR DELETE ON ksz.uzavierky
  FOR EACH ROW EXECUTE FUNCTION ksz.uzavrety_rok_neotvarat();
GO

-- The one opening of a closed year that the program makes: the conversion to the
-- euro sets 2008 back to closing step 7, so that the opening balances of 2009 can be
-- evened out and the closing of 2008 finished again. It runs with the owner's right
-- and only while the database still keeps the koruna, that is inside the
-- conversion's own transaction; afterwards it changes nothing. The application role
-- alone may call it.
CREATE OR REPLACE PROCEDURE ksz.uzavierky_pred_eurom()
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM ksz.global_param WHERE param_name = 'hlavna_mena' AND param_value = 'SKK') THEN
    RAISE EXCEPTION 'Rok 2008 je uzavretý, zmena údajov nie je povolená !' USING ERRCODE = 'insufficient_privilege';
  END IF;
  UPDATE ksz.uzavierky SET uzavrety = 'N', faktury = 'A', krok = '7' WHERE rok = 2008;
END
$$;
REVOKE ALL ON PROCEDURE ksz.uzavierky_pred_eurom() FROM PUBLIC;
GRANT EXECUTE ON PROCEDURE ksz.uzavierky_pred_eurom() TO app;

-- A warehouse unit's folder numbers its codes by the unit's code and eight digits.
ALTER TABLE ksz.zlozky ALTER COLUMN maska TYPE varchar(38);
