-- The payroll's tables the other subsystems read, each with the columns its
-- payroll screen keeps.

-- The payroll's payment-order configuration, one row per year: the employer's
-- paying account and, per statutory payee (dan_ tax advances, danzvl_ withholding
-- tax, soc_ social insurance, zsfo_ the social fund), account, bank (folder 10),
-- IBAN and payment symbols (konsym: a constant symbol of folder 6). Rows come from
-- the payroll's year closing; the card edits the row of its year.
CREATE TABLE ksz.mzd_konfig_prikaz (
  rok             integer PRIMARY KEY,
  ucet_banky      integer,        -- the own bank account (folder 14)
  banka           integer,
  pobocka         varchar(100),
  ucet            varchar(17),
  iban            varchar(40),
  miesto          varchar(100),   -- where the orders are issued
  cesta           varchar(500),   -- the folder of exported order files
  dorucil         varchar(100),
  dan_ucet        varchar(17),
  dan_bank        integer,
  dan_iban        varchar(40),
  dan_varsym      varchar(10),
  dan_konsym      integer,
  dan_specsym     varchar(10),
  danzvl_ucet     varchar(17),
  danzvl_bank     integer,
  danzvl_iban     varchar(40),
  danzvl_varsym   varchar(10),
  danzvl_konsym   integer,
  danzvl_specsym  varchar(10),
  soc_ucet        varchar(17),
  soc_bank        integer,
  soc_iban        varchar(40),
  soc_varsym      varchar(10),
  soc_konsym      integer,
  soc_specsym     varchar(10),
  zsfo_ucet       varchar(17),
  zsfo_bank       integer,
  zsfo_iban       varchar(40),
  zsfo_varsym     varchar(10),
  zsfo_konsym     integer,
  zsfo_specsym    varchar(10),
  pois_kons       integer,        -- constant symbol of the payments to insurers
  osta_kons       integer,        -- constant symbol of the other payments
  dmroczuc        integer,        -- wage type of the annual tax settlement
  dmpremia        integer,        -- wage type of the employee premium
  zrsocf          numeric(19,4),  -- the social fund's rate in percent
  konst           char(1),        -- "A": constant symbols printed in the order's lines
  odpoc_zraz_dan  char(1),        -- "A": the tax bonus is taken off the withholding tax
  pocpol          smallint,       -- items per page of the printed order
  ts              bigint NOT NULL
);
CREATE TRIGGER mzd_konfig_prikaz_ts BEFORE INSERT OR UPDATE ON ksz.mzd_konfig_prikaz
  FOR EACH ROW EXECUTE FUNCTION ksz.set_ts();
