-- 2.64.89: the stamps of the code lists the document windows keep for a session
-- (ksz.verzie_zoznamov), moved by triggers on the watched tables.
-- The stamps of the code lists a session keeps in its windows: a row per watched
-- table (its name) and per folder of the register ("subjekty:" and the folder), its
-- number raised by every committed change of the table or of the folder's codes and
-- names. A session reads them with a document's first trip and drops what it kept of
-- a list whose stamp moved; the stamp moves in the writer's transaction, so that a
-- reader sees the new stamp only with the new rows.
CREATE TABLE IF NOT EXISTS ksz.verzie_zoznamov (
  zoznam varchar(80) PRIMARY KEY,
  verzia bigint NOT NULL DEFAULT 0
);
GRANT SELECT ON ksz.verzie_zoznamov TO app, app_read;

-- A watched table's stamp, raised once per statement that changed it; the register's
-- stamps per folder, for the folders whose rows came, went, or changed code, name,
-- folder or year (a document's save rewriting its own row unchanged moves none, and
-- the folders a save writes into are locked by its numbering anyway).
CREATE OR REPLACE FUNCTION ksz.zmena_zoznamu() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF TG_TABLE_NAME <> 'subjekty' THEN
    INSERT INTO ksz.verzie_zoznamov AS v (zoznam, verzia) VALUES (TG_TABLE_NAME, 1)
      ON CONFLICT (zoznam) DO UPDATE SET verzia = v.verzia + 1;
  ELSIF TG_OP = 'INSERT' THEN
    INSERT INTO ksz.verzie_zoznamov AS v (zoznam, verzia)
      SELECT DISTINCT 'subjekty:' || n.zlozka, 1 FROM nove n
      ON CONFLICT (zoznam) DO UPDATE SET verzia = v.verzia + 1;
  ELSIF TG_OP = 'DELETE' THEN
    INSERT INTO ksz.verzie_zoznamov AS v (zoznam, verzia)
      SELECT DISTINCT 'subjekty:' || o.zlozka, 1 FROM stare o
      ON CONFLICT (zoznam) DO UPDATE SET verzia = v.verzia + 1;
  ELSE
    INSERT INTO ksz.verzie_zoznamov AS v (zoznam, verzia)
      SELECT DISTINCT 'subjekty:' || z.zlozka, 1
        FROM stare o JOIN nove n ON n.cislo_subjektu = o.cislo_subjektu
        CROSS JOIN LATERAL (VALUES (o.zlozka), (n.zlozka)) z (zlozka)
       WHERE (o.refer, o.nazov, o.zlozka, o.rok) IS DISTINCT FROM (n.refer, n.nazov, n.zlozka, n.rok)
      ON CONFLICT (zoznam) DO UPDATE SET verzia = v.verzia + 1;
  END IF;
  RETURN NULL;
END $$;

-- The watched tables have a row from the start: a session keeps only what the
-- tables with a row tell.
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia)
  VALUES ('triedy', 0), ('zlozky', 0), ('vztahy', 0), ('vztahy_zlozky', 0), ('subjekty', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS triedy_zoznam ON ksz.triedy;
CREATE TRIGGER triedy_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.triedy
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS zlozky_zoznam ON ksz.zlozky;
CREATE TRIGGER zlozky_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.zlozky
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS vztahy_zoznam ON ksz.vztahy;
CREATE TRIGGER vztahy_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.vztahy
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS vztahy_zlozky_zoznam ON ksz.vztahy_zlozky;
CREATE TRIGGER vztahy_zlozky_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.vztahy_zlozky
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS subjekty_zoznam_i ON ksz.subjekty;
CREATE TRIGGER subjekty_zoznam_i AFTER INSERT ON ksz.subjekty REFERENCING NEW TABLE AS nove
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS subjekty_zoznam_u ON ksz.subjekty;
CREATE TRIGGER subjekty_zoznam_u AFTER UPDATE ON ksz.subjekty REFERENCING OLD TABLE AS stare NEW TABLE AS nove
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS subjekty_zoznam_d ON ksz.subjekty;
CREATE TRIGGER subjekty_zoznam_d AFTER DELETE ON ksz.subjekty REFERENCING OLD TABLE AS stare
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
-- The VAT codes and their dated rates are code lists the windows keep (see
-- ksz.verzie_zoznamov).
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('kody_dph_hlavicka', 0), ('kody_dph_polozka', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS kody_dph_hlavicka_zoznam ON ksz.kody_dph_hlavicka;
CREATE TRIGGER kody_dph_hlavicka_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.kody_dph_hlavicka
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS kody_dph_polozka_zoznam ON ksz.kody_dph_polozka;
CREATE TRIGGER kody_dph_polozka_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.kody_dph_polozka
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
