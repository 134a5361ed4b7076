-- Business partners (class 11, folder 11): the register row holds the partner's
-- code (refer) and business name (nazov); this table holds the rest.
--
-- Two pairs of columns keep the result of the last outside check: the VAT number
-- (icdph_platne, icdph_datum_kontroly) against the VAT-payer list or VIES, and the
-- bank account (ucet_platny, ucet_datum_kontroly) against the list of VAT payers'
-- accounts. "N" without a date: not checked; "A" with a date: found valid; "N"
-- with a date: checked and invalid (the overview shows such a row in red).
CREATE TABLE ksz.obchodni_partneri (
  cislo_subjektu       integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  nazov2               varchar(40),
  dlhy_nazov           varchar(255),
  sknazov              varchar(40),
  adresa               varchar(40),
  psc                  varchar(5),
  obec                 varchar(40),
  ico                  varchar(10),
  dic                  varchar(14),
  icdph                varchar(14),
  icdph_platne         char(1) NOT NULL DEFAULT 'N' CHECK (icdph_platne IN ('A', 'N')),
  icdph_datum_kontroly timestamp,
  ucet                 varchar(20),
  kod_banky            integer REFERENCES ksz.subjekty,
  iban                 varchar(40),
  sidlo_banky          varchar(40),
  ucet_platny          char(1) NOT NULL DEFAULT 'N' CHECK (ucet_platny IN ('A', 'N')),
  ucet_datum_kontroly  timestamp,
  ks                   integer REFERENCES ksz.subjekty,
  dni_splatnosti       smallint NOT NULL DEFAULT 14,
  penurok              numeric(19,4) NOT NULL DEFAULT 0.05,
  zlava                numeric(19,4),
  skupina              integer REFERENCES ksz.subjekty,
  cislo_du             integer REFERENCES ksz.subjekty,
  telefon              varchar(40),
  mobil                varchar(40),
  email                varchar(40),
  zastupca             varchar(40),
  poznamky             text,
  p_nazov              varchar(255),
  p_nazov2             varchar(255),
  p_adresa             varchar(40),
  p_obec               varchar(40),
  p_psc                varchar(5),
  externe_id           varchar(30)
);
-- The duplicate notice and the import look partners up by these numbers.
CREATE INDEX obchodni_partneri_ico ON ksz.obchodni_partneri (ico);
CREATE INDEX obchodni_partneri_icdph ON ksz.obchodni_partneri (icdph);
CREATE INDEX obchodni_partneri_dic ON ksz.obchodni_partneri (dic);
CREATE INDEX obchodni_partneri_externe_id ON ksz.obchodni_partneri (externe_id);

INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (3, 'Číselníky', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky') ON CONFLICT DO NOTHING;

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (11, 'Obchodní partneri', 'S', 'TCIS_ObparPrehlad', 'TCIS_ObparForm', 'ksz.obchodni_partneri', 'N');

INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (11, 'Obchodní partneri', 11, '#####', 'A', 'N', 'A');

INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (3, 1, 11);

-- Lookups of a partner: its bank (the banks' folder 10), constant symbol (folder 6),
-- group (folder 7) and tax office (folder 5).
INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ)
VALUES (1101, 11, 'ksz.obchodni_partneri.kod_banky', 'ksz.obchodni_partneri.kod_banky', 'Obchodní partneri', 'S'),
       (1102, 11, 'ksz.obchodni_partneri.ks', 'ksz.obchodni_partneri.ks', 'Obchodní partneri', 'S'),
       (1103, 11, 'ksz.obchodni_partneri.skupina', 'ksz.obchodni_partneri.skupina', 'Obchodní partneri', 'S'),
       (1104, 11, 'ksz.obchodni_partneri.cislo_du', 'ksz.obchodni_partneri.cislo_du', 'Obchodní partneri', 'S');
INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (1101, 10), (1102, 6), (1103, 7), (1104, 5);

-- The partners' functions, offered in their overview.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (131, 11, 'Kontrola platiteľov DPH', 'TFNC_KontrolaPlatDPHForm', 'A', 'N'),
       (134, 11, 'Export / import obchodných partnerov', 'TFNC_ExpImpPartnerForm', 'A', 'N'),
       (135, 11, 'Kontrola platiteľa DPH pre EÚ cez systém VIES', 'TFNC_KontrolaPlatDPHViesForm', 'A', 'N'),
       (147, 11, 'Kontrola bankových účtov platiteľov DPH', 'TFNC_KontrolaUcetPlatDPHForm', 'A', 'N');

-- The partners' cards are a code list the windows keep (see ksz.verzie_zoznamov): a
-- partner's short name and numbers shown beside a typed code are read once per
-- session until a card is changed.
INSERT INTO ksz.verzie_zoznamov (zoznam, verzia) VALUES ('obchodni_partneri', 0) ON CONFLICT (zoznam) DO NOTHING;
DROP TRIGGER IF EXISTS obchodni_partneri_zoznam ON ksz.obchodni_partneri;
CREATE TRIGGER obchodni_partneri_zoznam AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON ksz.obchodni_partneri
  FOR EACH STATEMENT EXECUTE FUNCTION ksz.zmena_zoznamu();
