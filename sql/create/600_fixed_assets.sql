-- Fixed assets: the asset cards, their yearly depreciation rows, their monthly
-- archive, the asset accounting records the posting engine posts, and the code
-- lists behind them (depreciation groups, production and building classification,
-- departments, movement kinds and their posting rules), with their catalogue rows
-- and the delivered groups and classification rows. A card is a register row; its
-- year is the register row's year. The upgrade runs this script on a database made
-- before it: what it has already stays as it is.

-- The card began as what the booking of the year's tax depreciation in single-entry
-- books reads (its tax depreciation and its retirement date); the rest of the card
-- follows them, so that a new database and an upgraded one have the same columns in
-- the same order.
CREATE TABLE IF NOT EXISTS ksz.maj_karty (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  d_odpis        numeric(19,4), -- the card's tax depreciation of its year
  datum_vyr      date           -- the day the asset was retired; NULL while in use
);
ALTER TABLE ksz.maj_karty
  ADD COLUMN IF NOT EXISTS vyrcislo            varchar(20),
  ADD COLUMN IF NOT EXISTS odbor               integer REFERENCES ksz.subjekty,
  ADD COLUMN IF NOT EXISTS kp                  integer REFERENCES ksz.subjekty,
  ADD COLUMN IF NOT EXISTS stavba              integer REFERENCES ksz.subjekty,
  ADD COLUMN IF NOT EXISTS poh_zar             integer REFERENCES ksz.subjekty,
  ADD COLUMN IF NOT EXISTS poh_vyr             integer REFERENCES ksz.subjekty,
  ADD COLUMN IF NOT EXISTS datum_zar           date,
  ADD COLUMN IF NOT EXISTS doklad_zar          varchar(30),
  ADD COLUMN IF NOT EXISTS doklad_vyr          varchar(30),
  ADD COLUMN IF NOT EXISTS pracovnik           integer REFERENCES ksz.subjekty,
  ADD COLUMN IF NOT EXISTS utvar               integer REFERENCES ksz.subjekty,
  ADD COLUMN IF NOT EXISTS okruh               integer REFERENCES ksz.subjekty,
  ADD COLUMN IF NOT EXISTS stroj               integer,     -- the machine made from cislo_stroja; -1 when none was
  ADD COLUMN IF NOT EXISTS cislo_stroja        varchar(30),
  ADD COLUMN IF NOT EXISTS kusy                numeric(19,4),
  ADD COLUMN IF NOT EXISTS zv_datum            date,
  ADD COLUMN IF NOT EXISTS zv_cena             char(1),
  ADD COLUMN IF NOT EXISTS d_skupina           integer REFERENCES ksz.subjekty,
  ADD COLUMN IF NOT EXISTS d_zivotnost         numeric(19,4), -- years (R, Z), months (O) or per cent (P)
  ADD COLUMN IF NOT EXISTS d_sposob            char(1),
  ADD COLUMN IF NOT EXISTS d_uplatnit          char(1),
  ADD COLUMN IF NOT EXISTS d_rok               integer,
  ADD COLUMN IF NOT EXISTS d_vst_cena          numeric(19,4),
  ADD COLUMN IF NOT EXISTS d_opravky           numeric(19,4),
  ADD COLUMN IF NOT EXISTS u_sposob            char(1),
  ADD COLUMN IF NOT EXISTS u_sadzba            numeric(19,4),
  ADD COLUMN IF NOT EXISTS u_zivotnost         numeric(19,4),
  ADD COLUMN IF NOT EXISTS u_rok               integer,
  ADD COLUMN IF NOT EXISTS u_mesacny           numeric(19,4),
  ADD COLUMN IF NOT EXISTS u_od11              numeric(19,4),
  ADD COLUMN IF NOT EXISTS u_vst_cena          numeric(19,4),
  ADD COLUMN IF NOT EXISTS u_opravky           numeric(19,4),
  ADD COLUMN IF NOT EXISTS u_zost_cena         numeric(19,4),
  ADD COLUMN IF NOT EXISTS poznamky            varchar(500),
  ADD COLUMN IF NOT EXISTS d_neupl_odp_1rok    numeric(19,4),
  ADD COLUMN IF NOT EXISTS d_odpis_stary       numeric(19,4),
  ADD COLUMN IF NOT EXISTS d_opravky_stary     numeric(19,4),
  ADD COLUMN IF NOT EXISTS d_neupl_odp_pouzity char(1);

-- The tax and accounting depreciation of a card in one year: one row per card and year.
CREATE TABLE IF NOT EXISTS ksz.maj_odpisy (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  karta          integer NOT NULL REFERENCES ksz.subjekty ON DELETE CASCADE,
  rok_vypoctu    smallint NOT NULL,
  zaccena        numeric(19,4),
  odpis          numeric(19,4),
  koncena        numeric(19,4),
  sadzba         numeric(19,4), -- the divisor, coefficient, months or per cent the year used
  u_zaccena      numeric(19,4),
  u_odpis        numeric(19,4),
  u_koncena      numeric(19,4),
  u_pozn         varchar(50),
  CONSTRAINT maj_odpisy_karta_rok UNIQUE (karta, rok_vypoctu)
);

-- A card as it stood at the closing of an asset month: one copy per card, year and month.
CREATE TABLE IF NOT EXISTS ksz.maj_archiv (
  cislo_subjektu   integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  karta            integer NOT NULL REFERENCES ksz.subjekty ON DELETE CASCADE,
  archiv_rok       integer NOT NULL,
  archiv_mesiac    integer NOT NULL CHECK (archiv_mesiac BETWEEN 1 AND 12),
  vyrcislo         varchar(20),
  odbor            integer,
  kp               integer,
  stavba           integer,
  poh_zar          integer,
  poh_vyr          integer,
  datum_zar        date,
  datum_vyr        date,
  doklad_zar       varchar(30),
  doklad_vyr       varchar(30),
  pracovnik        integer,
  utvar            integer,
  okruh            integer,
  stroj            integer,
  cislo_stroja     varchar(30),
  kusy             numeric(19,4),
  zv_datum         date,
  zv_cena          char(1),
  d_skupina        integer,
  d_zivotnost      numeric(19,4),
  d_sposob         char(1),
  d_uplatnit       char(1),
  d_rok            integer,
  d_vst_cena       numeric(19,4),
  d_odpis          numeric(19,4),
  d_opravky        numeric(19,4),
  u_sposob         char(1),
  u_sadzba         numeric(19,4),
  u_zivotnost      numeric(19,4),
  u_rok            integer,
  u_mesacny        numeric(19,4),
  u_od11           numeric(19,4),
  u_vst_cena       numeric(19,4),
  u_opravky        numeric(19,4),
  u_zost_cena      numeric(19,4),
  poznamky         varchar(500),
  d_neupl_odp_1rok numeric(19,4),
  d_odpis_stary    numeric(19,4),
  d_opravky_stary  numeric(19,4),
  CONSTRAINT maj_archiv_karta_mesiac UNIQUE (karta, archiv_rok, archiv_mesiac)
);

-- Tax depreciation groups: the period, the straight-line divisors and the accelerated
-- coefficients of the first year, the later years and after an increase of the price.
CREATE TABLE IF NOT EXISTS ksz.maj_odpisove_sadzby (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  doba           numeric(19,4),
  r1             numeric(19,4),
  r2             numeric(19,4),
  r3             numeric(19,4),
  z1             numeric(19,4), -- 0: the group allows no accelerated depreciation
  z2             numeric(19,4),
  z3             numeric(19,4)
);

-- Asset departments: the defaults of a card's accounting depreciation and the
-- classification its cards use ("P" production, "S" buildings, "X" none).
CREATE TABLE IF NOT EXISTS ksz.maj_odbory (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  sadzba         numeric(19,4),
  doba           numeric(19,4),
  prepojenie     char(1),
  popis          varchar(200)
);

-- Production classification: refer the six digits of the code, polozka the item of
-- the groups' annex (its first digit the group; an item ending in 0 is a heading).
CREATE TABLE IF NOT EXISTS ksz.maj_kp (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  popis          varchar(200),
  polozka        varchar(4),
  odp_skupina    integer REFERENCES ksz.subjekty,
  kp_stary       varchar(6),
  platnost_od    integer,
  platnost_do    integer,
  ochrana        char(1)        -- "A": delivered, never deleted
);
CREATE INDEX IF NOT EXISTS maj_kp_polozka ON ksz.maj_kp (polozka);

-- Building classification.
CREATE TABLE IF NOT EXISTS ksz.maj_stavby (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  popis          varchar(200),
  odp_skupina    integer REFERENCES ksz.subjekty
);

-- Movement kinds: the type ("01" .. "12"), whether it is posted and whether it is a
-- sale, and the item codes ("01" .. "09") of the amounts it posts.
CREATE TABLE IF NOT EXISTS ksz.maj_pohyby (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  typ            char(2),
  uctovny        char(1),
  predaj         char(1),
  polozka1       char(2),
  polozka2       char(2),
  polozka3       char(2),
  polozka4       char(2)
);

-- The posting rule of a movement kind for a department: the debit and credit account
-- of each of the kind's four items. One rule per pair, held by the index.
CREATE TABLE IF NOT EXISTS ksz.maj_uctovanie_pohybov (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  maj_pohyb      integer REFERENCES ksz.subjekty,
  maj_odbor      integer REFERENCES ksz.subjekty,
  pol1_md        integer REFERENCES ksz.subjekty,
  pol1_dal       integer REFERENCES ksz.subjekty,
  pol2_md        integer REFERENCES ksz.subjekty,
  pol2_dal       integer REFERENCES ksz.subjekty,
  pol3_md        integer REFERENCES ksz.subjekty,
  pol3_dal       integer REFERENCES ksz.subjekty,
  pol4_md        integer REFERENCES ksz.subjekty,
  pol4_dal       integer REFERENCES ksz.subjekty
);
CREATE UNIQUE INDEX IF NOT EXISTS maj_uctovanie_pohybov_par ON ksz.maj_uctovanie_pohybov (maj_pohyb, maj_odbor);

-- An asset accounting record: one amount of a movement with the accounts its rule
-- gives, posted as one journal line; the card is cleared when the card is removed.
CREATE TABLE IF NOT EXISTS ksz.maj_uctovne_doklady (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  stav           char(1) NOT NULL DEFAULT 'Z' CHECK (stav IN ('Z', 'R', 'S')),
  karta          integer REFERENCES ksz.subjekty ON DELETE SET NULL,
  polozka        smallint,
  mesiac         smallint,
  datum          date,
  maj_pohyb      integer REFERENCES ksz.subjekty,
  hodnota        numeric(19,4) NOT NULL DEFAULT 0,
  md             integer REFERENCES ksz.subjekty,
  dal            integer REFERENCES ksz.subjekty,
  doklad         varchar(30),
  maj_odbor      integer REFERENCES ksz.subjekty,
  utvar          integer REFERENCES ksz.subjekty,
  okruh          integer REFERENCES ksz.subjekty,
  pracovnik      integer REFERENCES ksz.subjekty,
  stroj          integer REFERENCES ksz.subjekty,
  storno         char(1) NOT NULL DEFAULT 'N'
);
CREATE INDEX IF NOT EXISTS maj_uctovne_doklady_karta ON ksz.maj_uctovne_doklady (karta);

-- The classes of the module; the cards (508) get their windows with the card form.
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (500, 'Odpisové skupiny', 'S', 'TMAJ_SadzbyPrehlad', 'TMAJ_SadzbyForm', 'ksz.maj_odpisove_sadzby', 'N'),
       (501, 'Kódy produkcie', 'S', 'TMAJ_KpPrehlad', 'TMAJ_KpForm', 'ksz.maj_kp', 'N'),
       (502, 'Číselník stavieb', 'S', 'TMAJ_StavbyPrehlad', 'TMAJ_StavbyForm', 'ksz.maj_stavby', 'N'),
       (503, 'Číselník odborov', 'S', 'TMAJ_OdboryPrehlad', 'TMAJ_OdboryForm', 'ksz.maj_odbory', 'N'),
       (504, 'Číselník pohybov', 'S', 'TMAJ_PohybyPrehlad', 'TMAJ_PohybyForm', 'ksz.maj_pohyby', 'N'),
       (505, 'Účtovanie pohybov', 'S', 'TMAJ_UctPohybPrehlad', 'TMAJ_UctPohybForm', 'ksz.maj_uctovanie_pohybov', 'N'),
       (506, 'Účtovné doklady', 'S', 'TMAJ_UctDoklPrehlad', 'TMAJ_UctDoklForm', 'ksz.maj_uctovne_doklady', 'A'),
       (507, 'Odpisy', 'S', NULL, 'TMAJ_OdpisyForm', 'ksz.maj_odpisy', 'A'),
       (508, 'Karty majetku', 'S', NULL, NULL, 'ksz.maj_karty', 'A'),
       (509, 'Archív kariet', 'S', NULL, 'TMAJ_ArchivForm', 'ksz.maj_archiv', 'A')
ON CONFLICT (cislo_triedy) DO NOTHING;

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (500, 'Odpisové skupiny', 500, NULL, 'A', 'N', 'A'),
       (501, 'Kódy produkcie', 501, NULL, 'A', 'N', 'N'),
       (502, 'Číselník stavieb', 502, NULL, 'A', 'N', 'N'),
       (503, 'Číselník odborov', 503, NULL, 'A', 'N', 'A'),
       (504, 'Číselník pohybov', 504, NULL, 'A', 'N', 'A'),
       (505, 'Účtovanie pohybov', 505, '######', 'A', 'N', 'A'),
       (506, 'Účtovné doklady', 506, 'MUD######', 'N', 'N', 'A'),
       (507, 'Odpisy', 507, '######', 'A', 'N', 'N'),
       (508, 'Karty majetku', 508, NULL, 'N', 'N', 'A'),
       (509, 'Archív kariet', 509, '######', 'A', 'N', 'N')
ON CONFLICT (cislo_zlozky) DO NOTHING;

-- The module's menu: the code lists and the accounting records.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (20, 'Majetok', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky'), (2, 'Doklady') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT 20, v.typ, v.zlozka FROM (VALUES (1, 500), (1, 501), (1, 502), (1, 503), (1, 504), (1, 505), (2, 506)) v (typ, zlozka)
WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = 20 AND s.zlozka = v.zlozka);

-- The posting runs of the accounting records.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (5061, 506, 'Rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (5062, 506, 'Hromadné rozúčtovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A'),
       (5063, 506, 'Stornovanie', 'TFNC_ParamForm', 'N', 'A', 'N', 'A')
ON CONFLICT (cislo_funkcie) DO NOTHING;

-- Lookups: a classification's group (folder 500); a rule's kind (504), department
-- (503) and accounts (the chart, folder 17); an accounting record's card (508), kind,
-- accounts, department, unit (3), activity (4), employee (902) and machine (19).
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (50101, 501, 'ksz.maj_kp.odp_skupina', 'ksz.maj_kp.odp_skupina', 'Kódy produkcie', 'S'),
       (50201, 502, 'ksz.maj_stavby.odp_skupina', 'ksz.maj_stavby.odp_skupina', 'Číselník stavieb', 'S'),
       (50501, 505, 'ksz.maj_uctovanie_pohybov.maj_pohyb', 'ksz.maj_uctovanie_pohybov.maj_pohyb', 'Účtovanie pohybov', 'S'),
       (50502, 505, 'ksz.maj_uctovanie_pohybov.maj_odbor', 'ksz.maj_uctovanie_pohybov.maj_odbor', 'Účtovanie pohybov', 'S'),
       (50503, 505, 'ksz.maj_uctovanie_pohybov.pol1_md', 'ksz.maj_uctovanie_pohybov.pol1_md', 'Účtovanie pohybov', 'S'),
       (50504, 505, 'ksz.maj_uctovanie_pohybov.pol1_dal', 'ksz.maj_uctovanie_pohybov.pol1_dal', 'Účtovanie pohybov', 'S'),
       (50505, 505, 'ksz.maj_uctovanie_pohybov.pol2_md', 'ksz.maj_uctovanie_pohybov.pol2_md', 'Účtovanie pohybov', 'S'),
       (50506, 505, 'ksz.maj_uctovanie_pohybov.pol2_dal', 'ksz.maj_uctovanie_pohybov.pol2_dal', 'Účtovanie pohybov', 'S'),
       (50507, 505, 'ksz.maj_uctovanie_pohybov.pol3_md', 'ksz.maj_uctovanie_pohybov.pol3_md', 'Účtovanie pohybov', 'S'),
       (50508, 505, 'ksz.maj_uctovanie_pohybov.pol3_dal', 'ksz.maj_uctovanie_pohybov.pol3_dal', 'Účtovanie pohybov', 'S'),
       (50509, 505, 'ksz.maj_uctovanie_pohybov.pol4_md', 'ksz.maj_uctovanie_pohybov.pol4_md', 'Účtovanie pohybov', 'S'),
       (50510, 505, 'ksz.maj_uctovanie_pohybov.pol4_dal', 'ksz.maj_uctovanie_pohybov.pol4_dal', 'Účtovanie pohybov', 'S'),
       (50601, 506, 'ksz.maj_uctovne_doklady.karta', 'ksz.maj_uctovne_doklady.karta', 'Účtovné doklady', 'S'),
       (50602, 506, 'ksz.maj_uctovne_doklady.maj_pohyb', 'ksz.maj_uctovne_doklady.maj_pohyb', 'Účtovné doklady', 'S'),
       (50603, 506, 'ksz.maj_uctovne_doklady.md', 'ksz.maj_uctovne_doklady.md', 'Účtovné doklady', 'S'),
       (50604, 506, 'ksz.maj_uctovne_doklady.dal', 'ksz.maj_uctovne_doklady.dal', 'Účtovné doklady', 'S'),
       (50605, 506, 'ksz.maj_uctovne_doklady.maj_odbor', 'ksz.maj_uctovne_doklady.maj_odbor', 'Účtovné doklady', 'S'),
       (50606, 506, 'ksz.maj_uctovne_doklady.utvar', 'ksz.maj_uctovne_doklady.utvar', 'Účtovné doklady', 'S'),
       (50607, 506, 'ksz.maj_uctovne_doklady.okruh', 'ksz.maj_uctovne_doklady.okruh', 'Účtovné doklady', 'S'),
       (50608, 506, 'ksz.maj_uctovne_doklady.pracovnik', 'ksz.maj_uctovne_doklady.pracovnik', 'Účtovné doklady', 'S'),
       (50609, 506, 'ksz.maj_uctovne_doklady.stroj', 'ksz.maj_uctovne_doklady.stroj', 'Účtovné doklady', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (50101, 500), (50201, 500), (50501, 504), (50502, 503), (50503, 17), (50504, 17), (50505, 17), (50506, 17),
       (50507, 17), (50508, 17), (50509, 17), (50510, 17), (50601, 508), (50602, 504), (50603, 17), (50604, 17),
       (50605, 503), (50606, 3), (50607, 4), (50608, 902), (50609, 19)
ON CONFLICT DO NOTHING;

-- The tax depreciation groups of the income tax act (595/2003, §26(1)) as it stands
-- in 2025: group 0 of two years (since 2020) and groups 1 to 6 of 4, 6, 8, 12, 20 and
-- 40 years, the straight-line divisor the period (§27), the accelerated coefficients
-- of §28 in groups 2 and 3 alone.
CREATE TEMPORARY TABLE maj_skupiny_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  refer  text, nazov text, doba numeric, z1 numeric, z2 numeric, z3 numeric
) ON COMMIT DROP;
INSERT INTO maj_skupiny_dodane (refer, nazov, doba, z1, z2, z3) VALUES
  ('0', 'Odpisová skupina 0', 2, 0, 0, 0),
  ('1', 'Odpisová skupina 1', 4, 0, 0, 0),
  ('2', 'Odpisová skupina 2', 6, 6, 7, 6),
  ('3', 'Odpisová skupina 3', 8, 8, 9, 8),
  ('4', 'Odpisová skupina 4', 12, 0, 0, 0),
  ('5', 'Odpisová skupina 5', 20, 0, 0, 0),
  ('6', 'Odpisová skupina 6', 40, 0, 0, 0);

-- Rows of annex 1 of the act (production classification by item, building
-- classification), each an annex item's heading, protected. The item is the group,
-- the item's number in two digits and 0; the production code the annex's code in six
-- digits.
CREATE TEMPORARY TABLE maj_kp_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  refer text, polozka text, skupina text, nazov text, popis text, platnost_od integer
) ON COMMIT DROP;
INSERT INTO maj_kp_dodane (refer, polozka, skupina, nazov, popis, platnost_od) VALUES
  ('291020', '0010', '0', 'Osobné automobily BEV a PHEV',
   'Len: osobné automobily s druhom paliva/zdroja energie "BEV" alebo "PHEV" (aj v kombinácii s iným) v osvedčení o evidencii časť II', 2020),
  ('014110', '1010', '1', 'Dojnice živé', 'Dojnice živé', NULL),
  ('014211', '1020', '1', 'Ostatný hovädzí dobytok a byvoly', 'Ostatný hovädzí dobytok a byvoly okrem teliat živé', NULL),
  ('014310', '1030', '1', 'Ostatné koňovité zvieratá živé', 'Len: ostatné koňovité zvieratá živé', NULL),
  ('014510', '1040', '1', 'Ovce a kozy živé', 'Ovce a kozy živé', NULL),
  ('014610', '1050', '1', 'Ošípané živé', 'Ošípané živé', NULL),
  ('014713', '1060', '1', 'Husi živé', 'Husi živé', NULL),
  ('139222', '1070', '1', 'Nepremokavé plachty, stany a kempingový tovar',
   'Nepremokavé plachty, ochranné a tieniace plachty; lodné plachty na člny, na dosky na plachtenie na vode alebo na súši, stany a kempingový tovar', NULL),
  ('222900', '1080', '1', 'Ostatné výrobky z plastov', 'Ostatné výrobky z plastov', NULL),
  ('231920', '1090', '1', 'Technické a ostatné sklo', 'Technické a ostatné sklo', NULL);
CREATE TEMPORARY TABLE maj_stavby_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  refer text, skupina text, nazov text, popis text
) ON COMMIT DROP;
INSERT INTO maj_stavby_dodane (refer, skupina, nazov, popis) VALUES
  ('1', '5', 'Budovy', 'Budovy okrem kódov uvedených v odpisovej skupine 6'),
  ('2', '5', 'Inžinierske stavby',
   'Inžinierske stavby okrem kódov uvedených v odpisových skupinách 4 a 6 a okrem jednotlivých oddeliteľných súčastí uvedených v odpisových skupinách 2 a 4');

-- Each delivered list is checked whole before any of its rows is written: the form of
-- each code and item, a name that fits the register, a known group, no code twice.
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT riadok, refer, nazov, refer !~ '^[0-9]$' AS zly, length(nazov) > 50 AS dlhy,
                  EXISTS (SELECT 1 FROM maj_skupiny_dodane o WHERE o.refer = d.refer AND o.riadok < d.riadok) AS druhy
             FROM maj_skupiny_dodane d ORDER BY riadok LOOP
    IF r.zly OR r.dlhy OR r.druhy OR coalesce(trim(r.nazov), '') = '' THEN
      RAISE EXCEPTION 'Dodané odpisové skupiny, riadok % (%): chybný riadok !', r.riadok, r.refer;
    END IF;
  END LOOP;
  FOR r IN SELECT riadok, refer FROM maj_kp_dodane d
            WHERE refer !~ '^[0-9]{6}$' OR polozka !~ '^[0-9]{3}0$' OR left(polozka, 1) <> skupina
               OR coalesce(trim(nazov), '') = '' OR length(nazov) > 50 OR length(popis) > 200
               OR NOT EXISTS (SELECT 1 FROM maj_skupiny_dodane s WHERE s.refer = d.skupina)
               OR EXISTS (SELECT 1 FROM maj_kp_dodane o WHERE o.polozka = d.polozka AND o.riadok < d.riadok)
            ORDER BY riadok LIMIT 1 LOOP
    RAISE EXCEPTION 'Dodané kódy produkcie, riadok % (%): chybný riadok !', r.riadok, r.refer;
  END LOOP;
  FOR r IN SELECT riadok, refer FROM maj_stavby_dodane d
            WHERE refer !~ '^[0-9]+$' OR coalesce(trim(nazov), '') = '' OR length(nazov) > 50 OR length(popis) > 200
               OR NOT EXISTS (SELECT 1 FROM maj_skupiny_dodane s WHERE s.refer = d.skupina)
               OR EXISTS (SELECT 1 FROM maj_stavby_dodane o WHERE o.refer = d.refer AND o.riadok < d.riadok)
            ORDER BY riadok LIMIT 1 LOOP
    RAISE EXCEPTION 'Dodaný číselník stavieb, riadok % (%): chybný riadok !', r.riadok, r.refer;
  END LOOP;
END
$$;

-- The rows a folder lacks get their register rows and their class rows; a code the
-- database has already keeps its row.
WITH nove AS (
  INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  SELECT 500, d.refer, d.nazov, localtimestamp, localtimestamp FROM maj_skupiny_dodane d
  WHERE NOT EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = 500 AND rtrim(s.refer) = d.refer)
  ORDER BY d.riadok
  RETURNING cislo_subjektu, refer)
INSERT INTO ksz.maj_odpisove_sadzby (cislo_subjektu, doba, r1, r2, r3, z1, z2, z3)
SELECT n.cislo_subjektu, d.doba, d.doba, d.doba, d.doba, d.z1, d.z2, d.z3
FROM nove n JOIN maj_skupiny_dodane d ON d.refer = n.refer;

WITH nove AS (
  INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  SELECT 501, d.refer, d.nazov, localtimestamp, localtimestamp FROM maj_kp_dodane d
  WHERE NOT EXISTS (SELECT 1 FROM ksz.subjekty s JOIN ksz.maj_kp k USING (cislo_subjektu)
                    WHERE s.zlozka = 501 AND k.polozka = d.polozka)
  ORDER BY d.riadok
  RETURNING cislo_subjektu, refer)
INSERT INTO ksz.maj_kp (cislo_subjektu, popis, polozka, odp_skupina, platnost_od, ochrana)
SELECT n.cislo_subjektu, d.popis, d.polozka, ksz.f_get_cislo_subjektu(d.skupina, 500), d.platnost_od, 'A'
FROM nove n JOIN maj_kp_dodane d ON d.refer = n.refer;

WITH nove AS (
  INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  SELECT 502, d.refer, d.nazov, localtimestamp, localtimestamp FROM maj_stavby_dodane d
  WHERE NOT EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = 502 AND rtrim(s.refer) = d.refer)
  ORDER BY d.riadok
  RETURNING cislo_subjektu, refer)
INSERT INTO ksz.maj_stavby (cislo_subjektu, popis, odp_skupina)
SELECT n.cislo_subjektu, d.popis, ksz.f_get_cislo_subjektu(d.skupina, 500)
FROM nove n JOIN maj_stavby_dodane d ON d.refer = n.refer;
