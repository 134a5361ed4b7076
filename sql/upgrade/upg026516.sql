-- 2.65.16: the currencies, the rate list, the constant symbols, the warehouse's units,
-- VAT rates, material groups, materials, movement kinds and their posting, and the
-- wage types are code lists the document windows keep for a session (see
-- ksz.verzie_zoznamov), their stamps moved by triggers. A second run changes nothing.

-- The currencies and the rate list are code lists the windows keep (see
-- ksz.verzie_zoznamov): a document's rate for its currency and day is read once per
-- session until a rate or a currency's unit count is changed.
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('cudzie_meny', 0), ('kurzovy_listok', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS cudzie_meny_zoznam ON ksz.cudzie_meny;
CREATE TRIGGER cudzie_meny_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.cudzie_meny
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS kurzovy_listok_zoznam ON ksz.kurzovy_listok;
CREATE TRIGGER kurzovy_listok_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.kurzovy_listok
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();

-- The constant symbols are a code list the windows keep (see ksz.verzie_zoznamov).
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('konstantne_symboly', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS konstantne_symboly_zoznam ON ksz.konstantne_symboly;
CREATE TRIGGER konstantne_symboly_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.konstantne_symboly
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();

-- Units, the warehouse's VAT rates, material groups, materials, movement kinds and
-- their posting are code lists the windows keep (see ksz.verzie_zoznamov): a stock
-- line's material, unit, rate, movement kind and accounts are read once per session
-- until one of the lists is changed.
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('skl_mj', 0), ('skl_sadzby_dph', 0), ('skl_skupina_materialov', 0), ('skl_material', 0), ('skl_druhy_pohybov', 0),
  ('skl_uctovanie_pohybov', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS skl_mj_zoznam ON ksz.skl_mj;
CREATE TRIGGER skl_mj_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.skl_mj
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS skl_sadzby_dph_zoznam ON ksz.skl_sadzby_dph;
CREATE TRIGGER skl_sadzby_dph_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.skl_sadzby_dph
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS skl_skupina_materialov_zoznam ON ksz.skl_skupina_materialov;
CREATE TRIGGER skl_skupina_materialov_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.skl_skupina_materialov
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS skl_material_zoznam ON ksz.skl_material;
CREATE TRIGGER skl_material_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.skl_material
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS skl_druhy_pohybov_zoznam ON ksz.skl_druhy_pohybov;
CREATE TRIGGER skl_druhy_pohybov_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.skl_druhy_pohybov
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS skl_uctovanie_pohybov_zoznam ON ksz.skl_uctovanie_pohybov;
CREATE TRIGGER skl_uctovanie_pohybov_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.skl_uctovanie_pohybov
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();

-- The wage types are a code list the windows keep (see ksz.verzie_zoznamov): a
-- typed wage type's rate kind is read once per session until a type is changed.
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('mzd_druh_mzdy', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS mzd_druh_mzdy_zoznam ON ksz.mzd_druh_mzdy;
CREATE TRIGGER mzd_druh_mzdy_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.mzd_druh_mzdy
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
