-- The stored parameters the application role may write are those its functions
-- keep: the working year (the annual closing and the euro conversion), the
-- switches of VAT typed by hand on documents, the time of the last backup and the
-- closing's transfer of the profit or loss (702_MD, 702_DAL). The main currency it
-- changes only from the koruna to the euro, as the euro conversion ends, never
-- back: the conversion's reopening of 2008 asks for the koruna, so that no session
-- can make it open a closed year again. The rest (the version, the installed
-- modules, the unit's name) are the owner's and the administrators'. The old and
-- the new row are both checked, so that no row is renamed into a parameter of the
-- user. The statements run again on an upgraded database.
CREATE OR REPLACE FUNCTION ksz.len_uzivatelske_parametre() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  r jsonb;
BEGIN
  IF pg_has_role(current_user, 'ksz', 'USAGE') OR pg_has_role(current_user, 'kolmar_admin', 'USAGE') THEN
    RETURN COALESCE(NEW, OLD);
  END IF;
  IF TG_OP = 'UPDATE' AND OLD.param_name = 'hlavna_mena' AND NEW.param_name = 'hlavna_mena'
     AND OLD.param_value = 'SKK' AND NEW.param_value = 'EUR' THEN
    RETURN NEW;
  END IF;
  FOREACH r IN ARRAY ARRAY[to_jsonb(OLD), to_jsonb(NEW)] LOOP
    IF r IS NOT NULL AND NOT coalesce(r->>'param_name', '') = ANY
         (ARRAY['uctovny_rok', 'dph_rucne', 'datum_zalohy', '702_MD', '702_DAL']) THEN
      RAISE EXCEPTION 'Parameter "%" nie je povolené meniť !', r->>'param_name'
        USING ERRCODE = 'insufficient_privilege';
    END IF;
  END LOOP;
  RETURN COALESCE(NEW, OLD);
END
$$;
GO

CREATE OR REPLACE TRIGGER global_param_len_uzivatelske BEFORE INSERT OR UPDATE OR DELETE ON ksz.global_param
  FOR EACH ROW EXECUTE FUNCTION ksz.len_uzivatelske_parametre();
