-- Rights beyond the defaults of the schema (every table readable by app_read and
-- readable and writable by app).

-- The catalogue is delivered with the database; the application only reads it,
-- so table and column names taken from it cannot be planted by a user.
REVOKE INSERT, UPDATE, DELETE ON ksz.triedy, ksz.vztahy, ksz.filter_report, ksz.modul, ksz.typ_zlozky,
  ksz.funkcie, ksz.zostavy FROM app;
-- Of functions and reports the application keeps only the user's choices:
-- user buttons, and the default report with its margins.
GRANT UPDATE (uziv_menu, form_uziv_menu) ON ksz.funkcie TO app;
GRANT UPDATE (uziv_menu, form_uziv_menu, predvoleny, okraj_hore, okraj_vlavo) ON ksz.zostavy TO app;

-- The change history is append-only for the application.
REVOKE UPDATE, DELETE ON ksz.historia_zmien FROM app;

-- A read-only session still leaves its trace when it opens a watched record.
GRANT INSERT ON ksz.historia_zmien TO app_read;

GO

-- The folders delivered with the database (numbered up to 10000) belong to it:
-- the application changes the rows of user folders only (numbered from 10001) in
-- the folders, the menu tree and the folders of relations. Function entries of the
-- tree (kind 8, whose number is a function's) are never the user's. The owner's
-- scripts, and whoever may act as ksz, are not bound by it. The folder number's
-- column is the trigger's argument; the old and the new row are both checked, so
-- that no row moves into or out of the system range.
CREATE FUNCTION ksz.len_uzivatelske_zlozky() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  r jsonb;
BEGIN
  IF NOT pg_has_role(current_user, 'ksz', 'USAGE') THEN
    FOREACH r IN ARRAY ARRAY[to_jsonb(OLD), to_jsonb(NEW)] LOOP
      IF r IS NOT NULL AND (COALESCE((r->>'typ')::integer, 0) = 8
                            OR COALESCE((r->>TG_ARGV[0])::integer, 0) <= 10000) THEN
        RAISE EXCEPTION 'Systémovú zložku č. % nie je povolené meniť !', COALESCE(r->>TG_ARGV[0], '')
          USING ERRCODE = 'insufficient_privilege';
      END IF;
    END LOOP;
  END IF;
  RETURN COALESCE(NEW, OLD);
END
$$;
GO

CREATE TRIGGER zlozky_len_uzivatelske BEFORE INSERT OR UPDATE OR DELETE ON ksz.zlozky
  FOR EACH ROW EXECUTE FUNCTION ksz.len_uzivatelske_zlozky('cislo_zlozky');
CREATE TRIGGER strom_len_uzivatelske BEFORE INSERT OR UPDATE OR DELETE ON ksz.strom
  FOR EACH ROW EXECUTE FUNCTION ksz.len_uzivatelske_zlozky('zlozka');
CREATE TRIGGER vztahy_zlozky_len_uzivatelske BEFORE INSERT OR UPDATE OR DELETE ON ksz.vztahy_zlozky
  FOR EACH ROW EXECUTE FUNCTION ksz.len_uzivatelske_zlozky('cislo_zlozky');
