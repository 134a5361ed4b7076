-- 2.64.24: the payroll's other records for a database made before them: the
-- tables of children and tax bonus, incomes, sick leave, irregular incomes, the
-- computation's log, vacations, postings and annual tax settlements, with the
-- classes, folders, functions and lookups a new database has. The payroll's
-- tables of 2.64.23 keep their columns and rows.

-- The register row's delete takes the payroll's records of 2.64.23 and their lines
-- along, as it does the others' (the framework deletes the register row first).
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT v.tabulka, v.odkaz
             FROM (VALUES ('mzd_zakladne_udaje', 'subjekty'), ('mzd_zmluvy_hlavicka', 'subjekty'),
                          ('mzd_zmluvy_polozka', 'mzd_zmluvy_hlavicka'), ('mzd_mzdove_udaje_hlavicka', 'subjekty'),
                          ('mzd_mzdove_udaje_polozka', 'mzd_mzdove_udaje_hlavicka'), ('mzd_zrazky_hlavicka', 'subjekty'),
                          ('mzd_zrazky_polozka', 'mzd_zrazky_hlavicka'), ('mzd_ucty_hlavicka', 'subjekty'),
                          ('mzd_ucty_polozka', 'mzd_ucty_hlavicka'), ('mzd_uvazok', 'subjekty'),
                          ('mzd_vypocet', 'subjekty')) AS v (tabulka, odkaz)
            WHERE to_regclass('ksz.' || v.tabulka) IS NOT NULL LOOP
    EXECUTE format('ALTER TABLE ksz.%1$I DROP CONSTRAINT IF EXISTS %2$I, ADD CONSTRAINT %2$I FOREIGN KEY (cislo_subjektu) '
                   'REFERENCES ksz.%3$I ON DELETE CASCADE', r.tabulka, r.tabulka || '_cislo_subjektu_fkey', r.odkaz);
  END LOOP;
END
$$;
GO

\i create/902_payroll_records.sql
