-- The Slovak days of rest of each delivered payroll year, from which a year's
-- payroll calendar marks its holidays. They come only with the program (the
-- delivered file), so the application reads them and never writes them. The upgrade
-- that brings them runs this script as it stands.
CREATE TABLE IF NOT EXISTS ksz.mzd_sviatky (
  datum  date PRIMARY KEY,
  nazov  varchar(100) NOT NULL,
  zdroj  varchar(300) NOT NULL
);
REVOKE INSERT, UPDATE, DELETE ON ksz.mzd_sviatky FROM app;

\i data/mzd_sviatky.sql
