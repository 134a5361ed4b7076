-- 2.64.15: the check of a stored record's code against the rest of its folder, asked
-- in the first trip of its save; the cash documents' headers carry the year of their
-- register row, so that a desk's balance sums them by desk and year from the index
-- alone: the headers there are take it from the register once, and the triggers keep
-- it from then on.
-- Whether a record other than p_cislo of folder p_zlozka has the code p_refer where
-- the folder's codes are unique (in p_cislo's year where its class numbers by year):
-- the check of a stored record's code, asked with the lock of its row and folder.
CREATE OR REPLACE FUNCTION ksz.referencia_obsadena(p_cislo integer, p_zlozka integer, p_refer text)
RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM ksz.zlozky z LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda
                 JOIN ksz.subjekty o ON o.zlozka = z.cislo_zlozky
                 WHERE z.cislo_zlozky = p_zlozka AND z.jednoznacna_referencia = 'A' AND o.cislo_subjektu <> p_cislo
                   AND lower(rtrim(coalesce(o.refer, ''))) = lower(rtrim(p_refer))
                   AND (coalesce(t.podla_obdobia, 'N') <> 'A'
                        OR o.rok = (SELECT r.rok FROM ksz.subjekty r WHERE r.cislo_subjektu = p_cislo)))
$$;

ALTER TABLE ksz.pokladnicne_doklady_hlavicka ADD COLUMN IF NOT EXISTS rok integer;
UPDATE ksz.pokladnicne_doklady_hlavicka h SET rok = s.rok FROM ksz.subjekty s
WHERE s.cislo_subjektu = h.cislo_subjektu AND h.rok IS DISTINCT FROM s.rok;
DROP INDEX IF EXISTS ksz.pokladnicne_doklady_pokladna;
CREATE INDEX pokladnicne_doklady_pokladna ON ksz.pokladnicne_doklady_hlavicka (pokladna, rok)
  INCLUDE (typ, suma_dokl, suma_dokl_cm);
CREATE OR REPLACE FUNCTION ksz.pokladnicne_doklady_rok() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.rok := (SELECT s.rok FROM ksz.subjekty s WHERE s.cislo_subjektu = NEW.cislo_subjektu);
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS pokladnicne_doklady_rok ON ksz.pokladnicne_doklady_hlavicka;
CREATE TRIGGER pokladnicne_doklady_rok BEFORE INSERT OR UPDATE OF cislo_subjektu, rok
  ON ksz.pokladnicne_doklady_hlavicka FOR EACH ROW EXECUTE FUNCTION ksz.pokladnicne_doklady_rok();
CREATE OR REPLACE FUNCTION ksz.pokladnicne_doklady_rok_subjektu() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  UPDATE ksz.pokladnicne_doklady_hlavicka SET rok = NEW.rok WHERE cislo_subjektu = NEW.cislo_subjektu;
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS pokladnicne_doklady_rok_subjektu ON ksz.subjekty;
CREATE TRIGGER pokladnicne_doklady_rok_subjektu AFTER UPDATE OF rok ON ksz.subjekty
  FOR EACH ROW WHEN (OLD.rok IS DISTINCT FROM NEW.rok) EXECUTE FUNCTION ksz.pokladnicne_doklady_rok_subjektu();
