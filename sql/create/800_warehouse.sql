-- The warehouse: its code lists (units, the warehouse's VAT rates, material groups,
-- materials, movement kinds and the posting of movements), the stock documents
-- with their lines, the stock cards with their movements and the yearly
-- configuration, with their catalogue rows and the delivered VAT rates. A store is
-- an organisational unit whose sklad is "A" (ksz.utvary_hlavicka); the year's
-- warehouse state is ksz.uzavierky.sklad. Amounts and quantities keep four
-- decimals. An upgrade runs it on a database made before the warehouse: what it has
-- already stays as it is.

-- Units of measure (class 702): the short name is the register's nazov.
CREATE TABLE IF NOT EXISTS ksz.skl_mj (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  plny_nazov     varchar(100)
);

-- The warehouse's VAT rates (class 700), each valid from platnost_od to platnost_do
-- (NULL: open-ended).
CREATE TABLE IF NOT EXISTS ksz.skl_sadzby_dph (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  percento       smallint,
  platnost_od    date,
  platnost_do    date
);

-- Material groups (class 701): ucet is the group's stock account.
CREATE TABLE IF NOT EXISTS ksz.skl_skupina_materialov (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  sledovat       char(1) NOT NULL DEFAULT 'N' CHECK (sledovat IN ('A', 'N')),
  phm            char(1) NOT NULL DEFAULT 'N' CHECK (phm IN ('A', 'N')),
  prir_spot      numeric(19,4) NOT NULL DEFAULT 0, -- surcharges in percent: consumption, sale
  prir_pred      numeric(19,4) NOT NULL DEFAULT 0,
  ucet           integer REFERENCES ksz.subjekty,
  sadzba_dane    integer REFERENCES ksz.subjekty
);
CREATE INDEX IF NOT EXISTS skl_skupina_materialov_ucet ON ksz.skl_skupina_materialov (ucet);
CREATE INDEX IF NOT EXISTS skl_skupina_materialov_sadzba ON ksz.skl_skupina_materialov (sadzba_dane);

-- Material master cards (class 704); a material's own surcharge, when not 0, wins
-- over its group's. Dimensions in metres, weight in kilograms, warranty in months.
CREATE TABLE IF NOT EXISTS ksz.skl_material (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  skp_mat        integer REFERENCES ksz.subjekty,
  popis          varchar(600),
  prir_pred      numeric(19,4) NOT NULL DEFAULT 0,
  prir_spot      numeric(19,4) NOT NULL DEFAULT 0,
  vyska          numeric(19,4),
  sirka          numeric(19,4),
  hlbka          numeric(19,4),
  hmotnost       numeric(19,4),
  objem          numeric(19,4),
  nosnost        numeric(19,4),
  zaruka         numeric(19,4) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS skl_material_skp_mat ON ksz.skl_material (skp_mat);

-- Movement kinds (class 705): typ "1" to "4" receipts, "5" to "8" issues, "9"
-- revaluation; a transfer's kind names its paired kind of the other side.
CREATE TABLE IF NOT EXISTS ksz.skl_druhy_pohybov (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  typ            char(1) CHECK (typ BETWEEN '1' AND '9'),
  parovy_pohyb   integer REFERENCES ksz.subjekty,
  nakladovy      char(1) NOT NULL DEFAULT 'N' CHECK (nakladovy IN ('A', 'N')),
  krmiva         char(1) NOT NULL DEFAULT 'N' CHECK (krmiva IN ('A', 'N')),
  prevod         char(1) NOT NULL DEFAULT 'N' CHECK (prevod IN ('A', 'N')),
  produkcia      char(1) NOT NULL DEFAULT 'N' CHECK (produkcia IN ('A', 'N')),
  faktura        char(1) NOT NULL DEFAULT 'N' CHECK (faktura IN ('A', 'N')),
  dkp            char(1) NOT NULL DEFAULT 'N' CHECK (dkp IN ('A', 'N'))
);
CREATE INDEX IF NOT EXISTS skl_druhy_pohybov_parovy ON ksz.skl_druhy_pohybov (parovy_pohyb);

-- The posting of movements (class 703): the account of the side of a stock posting
-- that is not the group's stock account, one per movement kind and material group.
CREATE TABLE IF NOT EXISTS ksz.skl_uctovanie_pohybov (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  sk_dp          integer REFERENCES ksz.subjekty,
  skp_mat        integer REFERENCES ksz.subjekty,
  ucet           integer REFERENCES ksz.subjekty
);
-- One rule per kind and group, held by the database whoever writes the rows.
CREATE UNIQUE INDEX IF NOT EXISTS skl_uctovanie_pohybov_par ON ksz.skl_uctovanie_pohybov (sk_dp, skp_mat);
CREATE INDEX IF NOT EXISTS skl_uctovanie_pohybov_skp_mat ON ksz.skl_uctovanie_pohybov (skp_mat);
CREATE INDEX IF NOT EXISTS skl_uctovanie_pohybov_ucet ON ksz.skl_uctovanie_pohybov (ucet);

-- Stock documents (class 707) in the folder of their store: stavdokl the stock
-- state ("Z", "R", "S", "C"), stav the accounting state ("Z", "R", "S").
CREATE TABLE IF NOT EXISTS ksz.skl_doklady_hlavicka (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  sklad          integer REFERENCES ksz.subjekty,
  datum          date,
  pohyb          integer REFERENCES ksz.subjekty,
  partner        integer REFERENCES ksz.subjekty,
  faktura        varchar(10),
  dod_list       varchar(20),
  prep_dok       varchar(10),
  fakt_cena      numeric(19,4) NOT NULL DEFAULT 0,
  skl_cena       numeric(19,4) NOT NULL DEFAULT 0,
  stav           char(1) NOT NULL DEFAULT 'Z' CHECK (stav IN ('Z', 'R', 'S')),
  stavdokl       char(1) NOT NULL DEFAULT 'Z' CHECK (stavdokl IN ('Z', 'R', 'S', 'C')),
  je_faktura     char(1) NOT NULL DEFAULT 'N' CHECK (je_faktura IN ('A', 'N')),
  fakt_id        integer REFERENCES ksz.subjekty ON DELETE SET NULL,
  storno_doklad  integer REFERENCES ksz.subjekty
);
CREATE INDEX IF NOT EXISTS skl_doklady_hlavicka_sklad ON ksz.skl_doklady_hlavicka (sklad);
CREATE INDEX IF NOT EXISTS skl_doklady_hlavicka_pohyb ON ksz.skl_doklady_hlavicka (pohyb);
CREATE INDEX IF NOT EXISTS skl_doklady_hlavicka_partner ON ksz.skl_doklady_hlavicka (partner);
CREATE INDEX IF NOT EXISTS skl_doklady_hlavicka_storno ON ksz.skl_doklady_hlavicka (storno_doklad);
CREATE INDEX IF NOT EXISTS skl_doklady_hlavicka_fakt_id ON ksz.skl_doklady_hlavicka (fakt_id);

CREATE TABLE IF NOT EXISTS ksz.skl_doklady_polozka (
  cislo_objektu  integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  cislo_subjektu integer NOT NULL REFERENCES ksz.subjekty ON DELETE CASCADE,
  riadok         integer,
  material       integer REFERENCES ksz.subjekty,
  mnozstvo       numeric(19,4) NOT NULL DEFAULT 0,
  mj             integer REFERENCES ksz.subjekty,
  jedn_cena      numeric(19,4) NOT NULL DEFAULT 0,
  sadzba_dane    integer REFERENCES ksz.subjekty,
  stroj          integer REFERENCES ksz.subjekty,
  utvar          integer REFERENCES ksz.subjekty,
  okruh          integer REFERENCES ksz.subjekty,
  cena           numeric(19,4) NOT NULL DEFAULT 0,
  prir           numeric(19,4) NOT NULL DEFAULT 0,
  prir_cena      numeric(19,4) NOT NULL DEFAULT 0,
  md_ucet        integer REFERENCES ksz.subjekty,
  dal_ucet       integer REFERENCES ksz.subjekty,
  na_sklade      numeric(19,4) NOT NULL DEFAULT 0,
  prir_ucet_md   integer REFERENCES ksz.subjekty,
  prir_ucet_dal  integer REFERENCES ksz.subjekty,
  stornovanie    numeric(19,4) NOT NULL DEFAULT 0,
  pred_cena      numeric(19,4) NOT NULL DEFAULT 0,
  suma_dph       numeric(19,4) NOT NULL DEFAULT 0,
  zlava          numeric(19,4) NOT NULL DEFAULT 0,
  pred_cena_celk numeric(19,4) NOT NULL DEFAULT 0,
  po_zlave       numeric(19,4) NOT NULL DEFAULT 0,
  storno_objekt  integer REFERENCES ksz.skl_doklady_polozka
);
CREATE INDEX IF NOT EXISTS skl_doklady_polozka_doklad ON ksz.skl_doklady_polozka (cislo_subjektu, riadok);
CREATE INDEX IF NOT EXISTS skl_doklady_polozka_material ON ksz.skl_doklady_polozka (material);
CREATE INDEX IF NOT EXISTS skl_doklady_polozka_storno ON ksz.skl_doklady_polozka (storno_objekt);

-- Stock cards (class 708): one per store, material and year (the register row's
-- year), valued at the moving average; mnozstvo_11 is the quantity at 1 January.
CREATE TABLE IF NOT EXISTS ksz.skl_karty_hlavicka (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  sklad          integer REFERENCES ksz.subjekty,
  material       integer REFERENCES ksz.subjekty,
  mnozstvo       numeric(19,4) NOT NULL DEFAULT 0,
  mnozstvo_11    numeric(19,4) NOT NULL DEFAULT 0,
  mj             integer REFERENCES ksz.subjekty,
  jedn_cena      numeric(19,4) NOT NULL DEFAULT 0,
  cena           numeric(19,4) NOT NULL DEFAULT 0,
  min_poc        numeric(19,4) NOT NULL DEFAULT 0,
  max_poc        numeric(19,4) NOT NULL DEFAULT 0,
  krit_poc       numeric(19,4) NOT NULL DEFAULT 0,
  pred_cena      numeric(19,4) NOT NULL DEFAULT 0,
  prirazka       numeric(19,4) NOT NULL DEFAULT 0,
  sadzba_dane    integer REFERENCES ksz.subjekty
);
-- The card of a store and material is found by these two and the register's year.
CREATE INDEX IF NOT EXISTS skl_karty_hlavicka_sklad_material ON ksz.skl_karty_hlavicka (sklad, material);
CREATE INDEX IF NOT EXISTS skl_karty_hlavicka_material ON ksz.skl_karty_hlavicka (material);
CREATE INDEX IF NOT EXISTS skl_karty_hlavicka_mj ON ksz.skl_karty_hlavicka (mj);
CREATE INDEX IF NOT EXISTS skl_karty_hlavicka_sadzba ON ksz.skl_karty_hlavicka (sadzba_dane);

-- A card's movements, one per document line written onto it, in the order of riadok.
CREATE TABLE IF NOT EXISTS ksz.skl_karty_polozka (
  cislo_objektu  integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  cislo_subjektu integer NOT NULL REFERENCES ksz.subjekty ON DELETE CASCADE,
  riadok         integer,
  datum          date,
  prv_doklad     integer REFERENCES ksz.subjekty,
  prv_riadok     integer,
  pohyb          integer REFERENCES ksz.subjekty,
  prijem         numeric(19,4) NOT NULL DEFAULT 0,
  vydaj          numeric(19,4) NOT NULL DEFAULT 0,
  jedn_cena      numeric(19,4) NOT NULL DEFAULT 0,
  zostatok       numeric(19,4) NOT NULL DEFAULT 0,
  zmena_ceny     numeric(19,4) NOT NULL DEFAULT 0
);
-- The last receipt is read backwards by line number, the latest date by date.
CREATE INDEX IF NOT EXISTS skl_karty_polozka_riadok ON ksz.skl_karty_polozka (cislo_subjektu, riadok);
CREATE INDEX IF NOT EXISTS skl_karty_polozka_datum ON ksz.skl_karty_polozka (cislo_subjektu, datum);
CREATE INDEX IF NOT EXISTS skl_karty_polozka_doklad ON ksz.skl_karty_polozka (prv_doklad);
CREATE INDEX IF NOT EXISTS skl_karty_polozka_pohyb ON ksz.skl_karty_polozka (pohyb);

-- The warehouse's configuration of a year (class 709): how price differences of
-- receipts are treated, and the VAT codes of an invoice made from a sale issue at
-- the basic (v), the reduced (n) and the second reduced (nn) rate.
CREATE TABLE IF NOT EXISTS ksz.skl_konfig (
  rok            integer PRIMARY KEY,
  cenove_rucne   char(1) NOT NULL DEFAULT 'N' CHECK (cenove_rucne IN ('A', 'N')),
  max_rozdiel    numeric(19,4) NOT NULL DEFAULT 0 CHECK (max_rozdiel BETWEEN 0 AND 99),
  ucet_rozdiel   integer REFERENCES ksz.subjekty,
  okruh_rozdiel  integer REFERENCES ksz.subjekty,
  cenove_sklad   char(1) NOT NULL DEFAULT 'N' CHECK (cenove_sklad IN ('A', 'N')),
  utvar_rozdiel  integer REFERENCES ksz.subjekty,
  kod_dph_n      integer REFERENCES ksz.subjekty,
  kod_dph_v      integer REFERENCES ksz.subjekty,
  kod_dph_nn     integer REFERENCES ksz.subjekty,
  ts             bigint NOT NULL
);
CREATE OR REPLACE TRIGGER skl_konfig_ts BEFORE INSERT OR UPDATE ON ksz.skl_konfig FOR EACH ROW EXECUTE FUNCTION ksz.set_ts();

-- The catalogue: the code lists in the warehouse's menu (module 8) and the
-- configuration card under "Konfigurácia -> Firemné"; the cards' folder joins the
-- menu with the cards' overview.
-- The stock documents' class, which the template folder 707 of the stores' folders
-- names, comes with the stock document form.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (8, 'Sklad', 'N'), (10, 'Konfigurácia', 'N')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky'), (4, 'Firemné')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, tabulka_polozka,
                        podla_obdobia)
VALUES (700, 'Sadzby DPH skladu', 'S', 'TSKL_SadzbyPrehlad', 'TSKL_SadzbyForm', 'ksz.skl_sadzby_dph', NULL, 'N'),
       (701, 'Skupiny materiálov', 'S', 'TSKL_SkpmatPrehlad', 'TSKL_SkpmatForm', 'ksz.skl_skupina_materialov', NULL, 'N'),
       (702, 'Merné jednotky', 'S', 'TSKL_MjPrehlad', 'TSKL_MjForm', 'ksz.skl_mj', NULL, 'N'),
       (703, 'Účtovanie pohybov skladu', 'S', 'TSKL_UctpohPrehlad', 'TSKL_UctpohForm', 'ksz.skl_uctovanie_pohybov', NULL,
        'N'),
       (704, 'Kmeňové karty materiálov', 'S', 'TSKL_MaterialPrehlad', 'TSKL_MaterialForm', 'ksz.skl_material', NULL, 'N'),
       (705, 'Druhy pohybov skladu', 'S', 'TSKL_DpPrehlad', 'TSKL_DpForm', 'ksz.skl_druhy_pohybov', NULL, 'N'),
       (708, 'Skladové karty', 'D', NULL, 'TSKL_KartyForm', 'ksz.skl_karty_hlavicka', 'ksz.skl_karty_polozka', 'A'),
       (709, 'Konfigurácia skladu', 'K', NULL, 'TSKL_KonfiguraciaForm', 'ksz.skl_konfig', NULL, 'A')
ON CONFLICT (cislo_triedy) DO UPDATE
SET nazov = EXCLUDED.nazov, typ_triedy = EXCLUDED.typ_triedy, trieda_prehlad = EXCLUDED.trieda_prehlad,
    trieda_form = EXCLUDED.trieda_form, tabulka_hlavicka = EXCLUDED.tabulka_hlavicka,
    tabulka_polozka = EXCLUDED.tabulka_polozka, podla_obdobia = EXCLUDED.podla_obdobia;
-- Codes of the lists are unique in their folders; movement kinds are numbered 01 to 99.
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (700, 'Sadzby DPH skladu', 700, '##', 'A', 'N', 'A'),
       (701, 'Skupiny materiálov', 701, '##', 'A', 'N', 'A'),
       (702, 'Merné jednotky', 702, '###', 'A', 'N', 'A'),
       (703, 'Účtovanie pohybov skladu', 703, '#####', 'A', 'N', 'A'),
       (704, 'Kmeňové karty materiálov', 704, '############', 'A', 'N', 'A'),
       (705, 'Druhy pohybov skladu', 705, '##', 'A', 'N', 'A'),
       (708, 'Skladové karty', 708, '########', 'A', 'N', 'A'),
       (709, 'Konfigurácia skladu', 709, NULL, 'A', 'N', 'N')
ON CONFLICT (cislo_zlozky) DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka)
SELECT n.modul, n.typ, n.zlozka
  FROM (VALUES (8, 1, 700), (8, 1, 701), (8, 1, 702), (8, 1, 703), (8, 1, 704), (8, 1, 705), (10, 4, 709))
       n (modul, typ, zlozka)
 WHERE NOT EXISTS (SELECT 1 FROM ksz.strom s WHERE s.modul = n.modul AND s.zlozka = n.zlozka);

-- The lookups: accounts of the chart (folder 17), units (3), activities (4), VAT
-- codes (26) and the warehouse's own lists.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (70101, 701, 'ksz.skl_skupina_materialov.ucet', 'ksz.skl_skupina_materialov.ucet', 'Skupiny materiálov', 'S'),
       (70102, 701, 'ksz.skl_skupina_materialov.sadzba_dane', 'ksz.skl_skupina_materialov.sadzba_dane',
        'Skupiny materiálov', 'S'),
       (70301, 703, 'ksz.skl_uctovanie_pohybov.skp_mat', 'ksz.skl_uctovanie_pohybov.skp_mat', 'Účtovanie pohybov', 'S'),
       (70302, 703, 'ksz.skl_uctovanie_pohybov.sk_dp', 'ksz.skl_uctovanie_pohybov.sk_dp', 'Účtovanie pohybov', 'S'),
       (70303, 703, 'ksz.skl_uctovanie_pohybov.ucet', 'ksz.skl_uctovanie_pohybov.ucet', 'Účtovanie pohybov', 'S'),
       (70401, 704, 'ksz.skl_material.skp_mat', 'ksz.skl_material.skp_mat', 'Kmeňové karty materiálov', 'S'),
       (70501, 705, 'ksz.skl_druhy_pohybov.parovy_pohyb', 'ksz.skl_druhy_pohybov.parovy_pohyb', 'Párové pohyby', 'S'),
       (70801, 708, 'ksz.skl_karty_hlavicka.sklad', 'ksz.skl_karty_hlavicka.sklad', 'Skladové karty', 'S'),
       (70802, 708, 'ksz.skl_karty_hlavicka.material', 'ksz.skl_karty_hlavicka.material', 'Skladové karty', 'S'),
       (70803, 708, 'ksz.skl_karty_hlavicka.mj', 'ksz.skl_karty_hlavicka.mj', 'Skladové karty', 'S'),
       (70804, 708, 'ksz.skl_karty_hlavicka.sadzba_dane', 'ksz.skl_karty_hlavicka.sadzba_dane', 'Skladové karty', 'S'),
       (70901, 709, 'ksz.skl_konfig.ucet_rozdiel', 'ksz.skl_konfig.ucet_rozdiel', 'Konfigurácia skladu', 'S'),
       (70902, 709, 'ksz.skl_konfig.okruh_rozdiel', 'ksz.skl_konfig.okruh_rozdiel', 'Konfigurácia skladu', 'S'),
       (70903, 709, 'ksz.skl_konfig.utvar_rozdiel', 'ksz.skl_konfig.utvar_rozdiel', 'Konfigurácia skladu', 'S'),
       (70904, 709, 'ksz.skl_konfig.kod_dph_n', 'ksz.skl_konfig.kod_dph_n', 'Konfigurácia skladu', 'S'),
       (70905, 709, 'ksz.skl_konfig.kod_dph_v', 'ksz.skl_konfig.kod_dph_v', 'Konfigurácia skladu', 'S'),
       (70906, 709, 'ksz.skl_konfig.kod_dph_nn', 'ksz.skl_konfig.kod_dph_nn', 'Konfigurácia skladu', 'S')
ON CONFLICT (cislo_vztahu) DO NOTHING;
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky)
VALUES (70101, 17), (70102, 700), (70301, 701), (70302, 705), (70303, 17), (70401, 701), (70501, 705),
       (70801, 3), (70802, 704), (70803, 702), (70804, 700), (70901, 17), (70902, 4), (70903, 3), (70904, 26),
       (70905, 26), (70906, 26)
ON CONFLICT DO NOTHING;

-- The delivered VAT rates of the warehouse, by the VAT act (222/2004 Z. z. §27):
-- until 31 December 2024 the basic rate 20 % (from 2011), the reduced 10 % (from
-- 2007) and the second reduced 5 % (from 2016); from 1 January 2025 (as amended by
-- 278/2024 Z. z.) 23 %, 19 % and 5 %. The list is checked before any row is written;
-- a database that has rates of its own keeps them.
CREATE TEMPORARY TABLE skl_sadzby_dodane (
  riadok      integer GENERATED ALWAYS AS IDENTITY,
  refer       text,
  nazov       text,
  percento    integer,
  platnost_od date,
  platnost_do date
) ON COMMIT DROP;
INSERT INTO skl_sadzby_dodane (refer, nazov, percento, platnost_od, platnost_do) VALUES
  ('01', 'Základná sadzba 20 %', 20, '2011-01-01', '2024-12-31'),
  ('02', 'Znížená sadzba 10 %', 10, '2007-01-01', '2024-12-31'),
  ('03', 'Druhá znížená sadzba 5 %', 5, '2016-01-01', '2024-12-31'),
  ('04', 'Základná sadzba 23 %', 23, '2025-01-01', NULL),
  ('05', 'Znížená sadzba 19 %', 19, '2025-01-01', NULL),
  ('06', 'Druhá znížená sadzba 5 %', 5, '2025-01-01', NULL);
-- The common check of delivered lists belongs to the creation's scripts; an upgrade,
-- which runs this script alone, has the list's own check below.
DO $$
DECLARE
  r record;
BEGIN
  IF to_regprocedure('pg_temp.skontroluj_dodany_zoznam(text, text, text)') IS NOT NULL THEN
    PERFORM pg_temp.skontroluj_dodany_zoznam('Dodané sadzby DPH skladu', 'skl_sadzby_dodane', '^[0-9]{2}$');
  END IF;
  FOR r IN SELECT * FROM skl_sadzby_dodane
            WHERE coalesce(percento, 0) <= 0 OR platnost_od IS NULL OR platnost_do < platnost_od LOOP
    RAISE EXCEPTION 'Dodané sadzby DPH skladu, riadok % (%): chybná sadzba alebo platnosť !', r.riadok, r.refer;
  END LOOP;
END
$$;
WITH d AS (
  SELECT d.*, nextval(pg_get_serial_sequence('ksz.subjekty', 'cislo_subjektu'))::integer AS cislo
    FROM skl_sadzby_dodane d
   WHERE NOT EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = 700)
), s AS (
  INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  SELECT cislo, 700, refer, nazov, localtimestamp, localtimestamp FROM d ORDER BY riadok
  RETURNING cislo_subjektu
)
INSERT INTO ksz.skl_sadzby_dph (cislo_subjektu, percento, platnost_od, platnost_do)
SELECT d.cislo, d.percento, d.platnost_od, d.platnost_do FROM d JOIN s ON s.cislo_subjektu = d.cislo;

-- The first year's configuration: price differences posted automatically with no
-- threshold, the invoice's VAT codes the delivered output codes of the three rates.
-- Every year the client has gets its row, so that the card opens in each of them.
INSERT INTO ksz.skl_konfig (rok, kod_dph_v, kod_dph_n, kod_dph_nn)
SELECT y.rok,
       (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND rtrim(refer) = '101'),
       (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND rtrim(refer) = '102'),
       (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND rtrim(refer) = '103')
  FROM (SELECT nullif(current_setting('kolmar.prvy_rok', true), '')::integer AS rok
        UNION SELECT rok FROM ksz.uzavierky) y
 WHERE y.rok IS NOT NULL
ON CONFLICT (rok) DO NOTHING;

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
