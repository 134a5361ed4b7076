-- The per-year tables of the accounting set-up and the general ledger.

-- The shared posting accounts of a year: every column but rok and ts holds the
-- record number of a code-list entry (accounts of the chart, a department, an
-- activity, posting templates). The opening of the following year copies the row.
CREATE TABLE ksz.spolocne_ucty (
  rok              integer PRIMARY KEY,
  ucet_odb         integer,  -- receivables from issued invoices
  ucet_zvlpoh      integer,  -- other receivables
  ucet_dod         integer,  -- payables from received invoices
  ucet_zvlzav      integer,  -- other payables
  ucet_pospred     integer,  -- advances paid
  ucet_pripred     integer,  -- advances received
  ucet_ces         integer,  -- money in transit
  ucet_vnuzuc      integer,  -- internal settlement of compensations
  ucet_kurz_straty integer,  -- exchange-rate losses
  ucet_kurz_zisky  integer,  -- exchange-rate gains
  utvar_kurz       integer,  -- department of exchange-difference lines
  okruh_kurz       integer,  -- activity of exchange-difference lines
  kont_samo        integer,  -- posting template of the VAT self-assessment
  ucet_pospred_dph integer,  -- VAT of advances paid
  ucet_pripred_dph integer,  -- VAT of advances received
  kont_zaokr       integer,  -- posting template of rounding lines
  ts               bigint NOT NULL
);
CREATE TRIGGER spolocne_ucty_ts BEFORE INSERT OR UPDATE ON ksz.spolocne_ucty FOR EACH ROW EXECUTE FUNCTION ksz.set_ts();

-- The single-entry opening state of a year, item by item of the statement of
-- assets and liabilities, with the year's inputs of the personal income tax return.
CREATE TABLE ksz.ju_pocstav (
  rok          integer PRIMARY KEY,
  zp_ps        numeric(19,4),
  zas_ps       numeric(19,4),
  pohlad_ps    numeric(19,4),
  peniaz_ps    numeric(19,4),
  banka_ps     numeric(19,4),
  prieb_ps     numeric(19,4),
  opasiv_ps    numeric(19,4),
  zavaz_ps     numeric(19,4),
  uver_ps      numeric(19,4),
  maj_ps       numeric(19,4),
  odp          numeric(19,4),
  odp2         numeric(19,4),
  danbon       numeric(19,4),
  preddavky    numeric(19,4),
  zalohy       numeric(19,4),
  uplatnit_odp char(1),
  ts           bigint NOT NULL
);
CREATE TRIGGER ju_pocstav_ts BEFORE INSERT OR UPDATE ON ksz.ju_pocstav FOR EACH ROW EXECUTE FUNCTION ksz.set_ts();

-- The general ledger: one balance row per account and analytic combination of a
-- year (the rok of its register row), the opening balance and the turnover of each
-- accounting month per side, md and dal the closing balance per side. vymazat 1
-- marks the temporary rows of the year closing.
CREATE TABLE ksz.msuc (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty,
  ucet      integer,
  utvar     integer,
  okruh     integer,
  partner   integer,
  parznak   varchar(10),
  pracovnik integer,
  stroj     integer,
  skpmat    integer,
  doklad    integer,
  md_poc    numeric(19,4),
  dal_poc   numeric(19,4),
  md1  numeric(19,4), md2  numeric(19,4), md3  numeric(19,4), md4  numeric(19,4),
  md5  numeric(19,4), md6  numeric(19,4), md7  numeric(19,4), md8  numeric(19,4),
  md9  numeric(19,4), md10 numeric(19,4), md11 numeric(19,4), md12 numeric(19,4),
  dal1 numeric(19,4), dal2 numeric(19,4), dal3 numeric(19,4), dal4 numeric(19,4),
  dal5 numeric(19,4), dal6 numeric(19,4), dal7 numeric(19,4), dal8 numeric(19,4),
  dal9 numeric(19,4), dal10 numeric(19,4), dal11 numeric(19,4), dal12 numeric(19,4),
  md        numeric(19,4),
  dal       numeric(19,4),
  vymazat   integer
);
CREATE INDEX msuc_ucet ON ksz.msuc (ucet);

-- The ledger rows are records of class 25 in folder 24, kept by years; their codes
-- are numbered by the folder. Opening balances are typed on its record form.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (2, 'Podvojné účtovníctvo', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (2, 'Doklady') ON CONFLICT DO NOTHING;

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (25, 'Stav účtov', 'S', 'TUCT_MsucPrehlad', 'TUCT_MsucForm', 'ksz.msuc', 'A');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (24, 'Stav účtov', 25, '########', 'A', 'N', 'A');

INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (2, 2, 24);

-- The functions of the ledger overview: the opening receivables and payables, the
-- check of the opening balances, the opening of the following year, the reset of
-- window layouts and the removal of all-zero rows. 48 and 49 only ask to go on.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (48, 25, 'Prevzatie počiatočného stavu pohľadávok a záväzkov', 'TFNC_ParamForm', 'A', 'N'),
       (49, 25, 'Kontrola počiatočného stavu hlavnej knihy', 'TFNC_ParamForm', 'A', 'N'),
       (50, 25, 'Otvorenie nového roka', 'TFNC_OtvorRokForm', 'A', 'N'),
       (108, 25, 'Nastavenie okien', 'TFNC_NastavOknoForm', 'A', 'N'),
       (119, 25, 'Úprava hlavnej knihy', 'TFNC_UpravHlavnaKnihaForm', 'A', 'N');

-- Lookups of the ledger row's dimensions: the account (chart of accounts), the unit,
-- the activity and the machine.
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (2501, 25, 'ksz.msuc.ucet', 'ksz.msuc.ucet', 'Stav účtov', 'S'),
       (2502, 25, 'ksz.msuc.utvar', 'ksz.msuc.utvar', 'Stav účtov', 'S'),
       (2503, 25, 'ksz.msuc.okruh', 'ksz.msuc.okruh', 'Stav účtov', 'S'),
       (2504, 25, 'ksz.msuc.stroj', 'ksz.msuc.stroj', 'Stav účtov', 'S');
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (2501, 17), (2502, 3), (2503, 4), (2504, 19);

-- The shared accounts of the client's first year (the year the program hands to the
-- creation scripts; without it the current year) on the delivered analytic
-- accounts, and the posting template of invoice rounding below. The department and
-- activity of exchange differences and the template of the self-assessment stay to
-- the firm. Each account is checked before the row is written.
CREATE TEMPORARY TABLE spolocne_ucty_dodane (
  riadok  integer GENERATED ALWAYS AS IDENTITY,
  stlpec  text,
  ucet    text
) ON COMMIT DROP;
INSERT INTO spolocne_ucty_dodane (stlpec, ucet) VALUES
  ('ucet_odb', '311001'),
  ('ucet_zvlpoh', '315001'),
  ('ucet_dod', '321001'),
  ('ucet_zvlzav', '325001'),
  ('ucet_pospred', '314001'),
  ('ucet_pripred', '324001'),
  ('ucet_ces', '261001'),
  ('ucet_vnuzuc', '395001'),
  ('ucet_kurz_straty', '563001'),
  ('ucet_kurz_zisky', '663001'),
  ('ucet_pospred_dph', '314001'),
  ('ucet_pripred_dph', '324001');
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT d.riadok, d.stlpec, d.ucet FROM spolocne_ucty_dodane d ORDER BY d.riadok LOOP
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns c WHERE c.table_schema = 'ksz'
                    AND c.table_name = 'spolocne_ucty' AND c.column_name = r.stlpec AND r.stlpec LIKE 'ucet\_%') THEN
      RAISE EXCEPTION 'Dodané spoločné účty, riadok % (%): nie je stĺpec účtu tabuľky spoločných účtov !',
        r.riadok, r.stlpec;
    END IF;
    IF EXISTS (SELECT 1 FROM spolocne_ucty_dodane o WHERE o.stlpec = r.stlpec AND o.riadok < r.riadok) THEN
      RAISE EXCEPTION 'Dodané spoločné účty, riadok % (%): stĺpec je uvedený druhýkrát !', r.riadok, r.stlpec;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ksz.subjekty s WHERE s.zlozka = 17 AND s.refer = r.ucet AND r.ucet !~ '\.') THEN
      RAISE EXCEPTION 'Dodané spoločné účty, riadok % (%): účet "%" nie je analytický účet účtového rozvrhu !',
        r.riadok, r.stlpec, r.ucet;
    END IF;
  END LOOP;
END
$$;

INSERT INTO ksz.spolocne_ucty (rok, ucet_odb, ucet_zvlpoh, ucet_dod, ucet_zvlzav, ucet_pospred, ucet_pripred,
                               ucet_ces, ucet_vnuzuc, ucet_kurz_straty, ucet_kurz_zisky, ucet_pospred_dph,
                               ucet_pripred_dph)
SELECT coalesce(nullif(current_setting('kolmar.prvy_rok', true), '')::integer, extract(year FROM localtimestamp)::integer),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_odb'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_zvlpoh'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_dod'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_zvlzav'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_pospred'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_pripred'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_ces'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_vnuzuc'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_kurz_straty'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_kurz_zisky'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_pospred_dph'),
       max(u.cislo_subjektu) FILTER (WHERE d.stlpec = 'ucet_pripred_dph')
  FROM spolocne_ucty_dodane d JOIN ksz.subjekty u ON u.zlozka = 17 AND u.refer = d.ucet;

-- The posting template of invoice rounding ("ZAOKR", on other operating revenue
-- 648001, offered on both sides) as the first year's rounding template: an issued
-- invoice needs it whatever the rounding setting, so without it a new firm's first
-- invoice would be refused before there is anything to round. The firm may change it.
INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
VALUES (18, 'ZAOKR', 'Zaokrúhlenie faktúr', localtimestamp, localtimestamp);
INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu)
SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 18 AND refer = 'ZAOKR';
INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, ucet)
SELECT k.cislo_subjektu, 1, u.cislo_subjektu
  FROM ksz.subjekty k JOIN ksz.subjekty u ON u.zlozka = 17 AND u.refer = '648001'
 WHERE k.zlozka = 18 AND k.refer = 'ZAOKR';
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM ksz.kontacia_polozka p JOIN ksz.subjekty k ON k.cislo_subjektu = p.cislo_subjektu
                  WHERE k.zlozka = 18 AND k.refer = 'ZAOKR') THEN
    RAISE EXCEPTION 'Dodaná kontácia zaokrúhlenia faktúr: účet "648001" nie je analytický účet účtového rozvrhu !';
  END IF;
END
$$;
UPDATE ksz.spolocne_ucty SET kont_zaokr = (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 18 AND refer = 'ZAOKR');
