-- 2.65.06: the posting templates, their accounts and the partners' cards are code lists
-- the document windows keep for a session (see ksz.verzie_zoznamov), their stamps moved
-- by triggers. A second run changes nothing.
-- The posting templates and their accounts are code lists the windows keep (see
-- ksz.verzie_zoznamov): a template typed into a line is looked up and its accounts
-- read once per session until a template is changed.
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('kontacia_hlavicka', 0), ('kontacia_polozka', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS kontacia_hlavicka_zoznam ON ksz.kontacia_hlavicka;
CREATE TRIGGER kontacia_hlavicka_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.kontacia_hlavicka
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
DROP TRIGGER IF EXISTS kontacia_polozka_zoznam ON ksz.kontacia_polozka;
CREATE TRIGGER kontacia_polozka_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.kontacia_polozka
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();

-- The partners' cards are a code list the windows keep (see ksz.verzie_zoznamov): a
-- partner's short name and numbers shown beside a typed code are read once per
-- session until a card is changed.
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('obchodni_partneri', 0) ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS obchodni_partneri_zoznam ON ksz.obchodni_partneri;
CREATE TRIGGER obchodni_partneri_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.obchodni_partneri
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
