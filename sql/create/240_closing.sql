-- The annual closing (function 47) and the interim closing (function 120) of the
-- general-ledger overview. Both ask in a window of their own before they run.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (47, 25, 'Ročná uzávierka', 'TFNC_UzavRokForm', 'A', 'N'),
       (120, 25, 'Priebežná ročná uzávierka', 'TFNC_PriebUzavRokForm', 'A', 'N');
GO

-- The closing row of a closed year keeps it closed: clearing uzavrety, moving the
-- row to another year or deleting it (a year without a row would be opened anew by
-- the next year opening) is refused like a change of the year's rows. Closing a year and what the closing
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

CREATE TRIGGER uzavierky_neotvarat BEFORE UPDATE OR DELETE ON ksz.uzavierky
  FOR EACH ROW EXECUTE FUNCTION ksz.uzavrety_rok_neotvarat();
GO

-- The one opening of a closed year that the program makes: the conversion to the
-- euro sets 2008 back to closing step 7, so that the opening balances of 2009 can be
-- evened out and the closing of 2008 finished again. It runs with the owner's right
-- and only while the database still keeps the koruna, that is inside the
-- conversion's own transaction; afterwards it changes nothing. The application role
-- alone may call it, and cannot set the koruna back (021_parameter_rights.sql).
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

-- The year closing of single-entry books (function 83) on the single-entry
-- journal's overview; its window asks before it runs.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (83, 51, 'Ročná uzávierka', 'TFNC_JUUzavRokForm', 'A', 'N') ON CONFLICT DO NOTHING;
