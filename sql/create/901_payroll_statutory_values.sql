-- The payroll's statutory values, what the law fixes for each year: what the year
-- closing writes into the configuration, the first year's contribution rates and
-- switches, the income-tax bands and the limits of the annual tax settlement, each
-- with the provision of the law it comes from. They come only with the program (the
-- delivered file), so the application reads them and never writes them. The upgrade
-- that brings them runs this script as it stands.
CREATE TABLE IF NOT EXISTS ksz.mzd_zakonne_hodnoty (
  rok     integer NOT NULL,
  kod     varchar(50) NOT NULL,
  hodnota numeric(19,4) NOT NULL,
  zdroj   varchar(200) NOT NULL,
  PRIMARY KEY (rok, kod)
);
REVOKE INSERT, UPDATE, DELETE ON ksz.mzd_zakonne_hodnoty FROM app;

\i data/mzd_zakonne_hodnoty.sql

-- The first year of a new client starts with its payroll configuration when the
-- law's values of that year are delivered with the first year's rates: the
-- statutory values, the contribution rates and the switches (1 "A", 0 "N"). A year
-- without them gets no row, for no other year's values stand in for them. Only the
-- creation of a client names its first year (kolmar.prvy_rok): an upgrade, which
-- runs this script again for the values, makes no row.
DO $$
DECLARE
  nRok integer := nullif(current_setting('kolmar.prvy_rok', true), '')::integer;
  sStlpce text;
  sHodnoty text;
BEGIN
  IF nRok IS NULL THEN
    RETURN;
  END IF;
  SELECT string_agg(format('%I', c.column_name), ', ' ORDER BY c.ordinal_position),
         string_agg(CASE WHEN c.data_type = 'character' THEN
                      format('%L', CASE WHEN h.hodnota = 1 THEN 'A' ELSE 'N' END)
                    ELSE format('%L::numeric', h.hodnota) END, ', ' ORDER BY c.ordinal_position)
    INTO sStlpce, sHodnoty
    FROM ksz.mzd_zakonne_hodnoty h
    JOIN information_schema.columns c ON c.table_schema = 'ksz' AND c.table_name = 'mzd_konfig_modul'
     AND c.column_name = substring(h.kod FROM position('.' IN h.kod) + 1)
   WHERE h.rok = nRok AND h.kod ~ '^(konfig|zalozenie)\.';
  IF EXISTS (SELECT 1 FROM ksz.mzd_zakonne_hodnoty WHERE rok = nRok AND kod LIKE 'zalozenie.%') THEN
    EXECUTE format('INSERT INTO ksz.mzd_konfig_modul (rok, %s) VALUES (%s, %s) ON CONFLICT (rok) DO NOTHING',
                   sStlpce, nRok, sHodnoty);
  END IF;
END
$$;
