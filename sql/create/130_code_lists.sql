-- The simple code lists: tax offices, constant symbols, partner groups, payment
-- methods, invoice texts (before and after the items), invoice types, kinds of
-- goods and the customs tariff. Each entry is a register row (code and name) plus
-- one row of its list's table, which goes with the register row.
CREATE TABLE ksz.danove_urady (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  adresa         varchar(50),
  psc            varchar(5),
  mesto          varchar(50),
  poznamka       varchar(100)
);

CREATE TABLE ksz.konstantne_symboly (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  poznamka       varchar(100)
);

CREATE TABLE ksz.skupina_partnerov (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  poznamka       varchar(100)
);

CREATE TABLE ksz.sposob_uhrady (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  poznamky       varchar(100)
);

CREATE TABLE ksz.text_faktur (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  riadky         varchar(600),
  predvoleny     char(1) NOT NULL DEFAULT 'N' CHECK (predvoleny IN ('A', 'N')) -- "A": default of new invoices
);

CREATE TABLE ksz.typ_faktury (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  poznamka       varchar(100)
);

CREATE TABLE ksz.druh_tovaru (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE
);

CREATE TABLE ksz.colny_sadzobnik (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  platnost_od    integer,
  platnost_do    integer,
  popis          varchar(1000)
);

-- The menu module of the code lists and the node kind of code-list folders; other
-- code lists add their folders to the same ones.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (3, 'Číselníky', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky') ON CONFLICT DO NOTHING;

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (5, 'Daňové úrady', 'S', 'TCIS_DanUradyPrehlad', 'TCIS_DanUradyForm', 'ksz.danove_urady', 'N'),
       (6, 'Konštantné symboly', 'S', 'TCIS_KonsymPrehlad', 'TCIS_KonsymForm', 'ksz.konstantne_symboly', 'N'),
       (7, 'Skupina partnerov', 'S', 'TCIS_SkupinaPrehlad', 'TCIS_SkupinaForm', 'ksz.skupina_partnerov', 'N'),
       (8, 'Spôsob úhrady', 'S', 'TCIS_SposUhrPrehlad', 'TCIS_SposUhrForm', 'ksz.sposob_uhrady', 'N'),
       (9, 'Typ faktúry', 'S', 'TCIS_TypfaPrehlad', 'TCIS_TypfaForm', 'ksz.typ_faktury', 'N'),
       (12, 'Texty faktúr', 'S', 'TCIS_TextyPrehlad', 'TCIS_TextyForm', 'ksz.text_faktur', 'N'),
       (56, 'Druh tovaru', 'S', 'TCIS_DruhTovaruPrehlad', 'TCIS_DruhTovaruForm', 'ksz.druh_tovaru', 'N'),
       (57, 'Colný sadzobník', 'S', 'TCIS_ColnySadzobnikPrehlad', 'TCIS_ColnySadzobnikForm', 'ksz.colny_sadzobnik', 'N');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (5, 'Daňové úrady', 5, '###', 'A', 'N', 'A'),
       (6, 'Konštantné symboly', 6, '####', 'A', 'N', 'A'),
       (7, 'Skupina partnerov', 7, '###', 'A', 'N', 'A'),
       (8, 'Spôsob úhrady', 8, '##', 'A', 'N', 'A'),
       (9, 'Typ faktúry', 9, '####', 'A', 'N', 'A'),
       (12, 'Texty faktúr pred položkami', 12, '####', 'A', 'N', 'A'),
       (13, 'Texty faktúr za položkami', 12, '####', 'A', 'N', 'A'),
       (56, 'Druh tovaru', 56, NULL, 'A', 'N', 'A'),
       (58, 'Colný sadzobník', 57, NULL, 'A', 'N', 'A');

INSERT INTO ksz.strom (modul, typ, zlozka)
VALUES (3, 1, 5), (3, 1, 6), (3, 1, 7), (3, 1, 8), (3, 1, 9), (3, 1, 12), (3, 1, 13), (3, 1, 56), (3, 1, 58);

-- The delivered constant symbols: those of payments for goods and services, wages,
-- loans, cash receipts and taxes that Slovak payment orders carry most. A new
-- partner proposes 0308.
CREATE TEMPORARY TABLE konsym_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  refer  text,
  nazov  text
) ON COMMIT DROP;
INSERT INTO konsym_dodane (refer, nazov) VALUES
  ('0008', 'Platby za tovar'),
  ('0028', 'Platby za dodávky investičnej povahy'),
  ('0038', 'Prostriedky na mzdy'),
  ('0058', 'Penále, úroky z omeškania, sankcie, náhrady škôd'),
  ('0068', 'Prevody prostriedkov na mzdy a osobné náklady'),
  ('0078', 'Tržby za predaný tovar a poskytnuté stravovanie'),
  ('0108', 'Platby za poľnohospodárske výrobky'),
  ('0138', 'Zrážky z miezd'),
  ('0168', 'Splátky úverov a pôžičiek'),
  ('0178', 'Tržby za poskytnuté služby'),
  ('0308', 'Platby za služby'),
  ('0558', 'Finančné platby ostatné'),
  ('0938', 'Dávky sociálneho zabezpečenia'),
  ('0968', 'Ostatné prevody medzi účtami toho istého klienta'),
  ('1118', 'Administratívne a iné poplatky a platby voči ŠR'),
  ('1148', 'Bežná záloha dane'),
  ('1348', 'Doúčtovanie daní za predchádzajúce obdobie'),
  ('1748', 'Vyúčtovanie dane za posledné zdaňovacie obdobie'),
  ('3118', 'Poistné a príspevok zamestnávateľa do poisťovní'),
  ('3558', 'Platby poistného');
SELECT pg_temp.skontroluj_dodany_zoznam('Dodané konštantné symboly', 'konsym_dodane', '^[0-9]{4}$');
WITH s AS (
  INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  SELECT 6, refer, nazov, localtimestamp, localtimestamp FROM konsym_dodane ORDER BY riadok
  RETURNING cislo_subjektu
)
INSERT INTO ksz.konstantne_symboly (cislo_subjektu) SELECT cislo_subjektu FROM s;

-- The delivered tax offices: the eight regional offices and the office for selected
-- taxpayers, under codes of this list (the financial administration numbers no
-- office in what a firm files), with the town of the seat.
CREATE TEMPORARY TABLE danove_urady_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  refer  text,
  nazov  text,
  mesto  text
) ON COMMIT DROP;
INSERT INTO danove_urady_dodane (refer, nazov, mesto) VALUES
  ('001', 'Daňový úrad Bratislava', 'Bratislava'),
  ('002', 'Daňový úrad Trnava', 'Trnava'),
  ('003', 'Daňový úrad Trenčín', 'Trenčín'),
  ('004', 'Daňový úrad Nitra', 'Nitra'),
  ('005', 'Daňový úrad Žilina', 'Žilina'),
  ('006', 'Daňový úrad Banská Bystrica', 'Banská Bystrica'),
  ('007', 'Daňový úrad Prešov', 'Prešov'),
  ('008', 'Daňový úrad Košice', 'Košice'),
  ('009', 'Daňový úrad pre vybrané daňové subjekty', 'Bratislava');
SELECT pg_temp.skontroluj_dodany_zoznam('Dodané daňové úrady', 'danove_urady_dodane', '^[0-9]{3}$');
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM danove_urady_dodane WHERE coalesce(trim(mesto), '') = '' OR length(mesto) > 50
            ORDER BY riadok LIMIT 1 LOOP
    RAISE EXCEPTION 'Dodané daňové úrady, riadok % (%): mesto chýba alebo je dlhšie ako 50 znakov !', r.riadok, r.refer;
  END LOOP;
END
$$;
WITH s AS (
  INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  SELECT 5, refer, nazov, localtimestamp, localtimestamp FROM danove_urady_dodane ORDER BY riadok
  RETURNING cislo_subjektu, refer
)
INSERT INTO ksz.danove_urady (cislo_subjektu, mesto)
SELECT s.cislo_subjektu, d.mesto FROM s JOIN danove_urady_dodane d ON d.refer = s.refer;

-- The constant symbols are a code list the windows keep (see ksz.verzie_zoznamov).
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('konstantne_symboly', 0)
  ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS konstantne_symboly_zoznam ON ksz.konstantne_symboly;
CREATE TRIGGER konstantne_symboly_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.konstantne_symboly
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
