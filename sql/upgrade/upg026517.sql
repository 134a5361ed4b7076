-- 2.65.17: a class's functions and reports, the overviews' column layouts and the
-- windows' places are code lists a session keeps (see ksz.verzie_zoznamov), their
-- stamps moved by triggers. A second run changes nothing.
-- A class's functions and reports, the overviews' column layouts and the windows'
-- places are kept for a session too (see ksz.verzie_zoznamov): a look-up window
-- opened for every code picked reads them once, and a change by another session is
-- taken at the next document.
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia)
  VALUES ('funkcie', 0), ('zostavy', 0), ('prehlad_konfig', 0), ('zlozky_konfig', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS funkcie_zoznam ON ksz.funkcie;
CREATE TRIGGER funkcie_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.funkcie
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS zostavy_zoznam ON ksz.zostavy;
CREATE TRIGGER zostavy_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.zostavy
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS prehlad_konfig_zoznam ON ksz.prehlad_konfig;
CREATE TRIGGER prehlad_konfig_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.prehlad_konfig
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS zlozky_konfig_zoznam ON ksz.zlozky_konfig;
CREATE TRIGGER zlozky_konfig_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.zlozky_konfig
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
