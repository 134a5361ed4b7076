-- 2.64.27: the payroll's code lists and wage types for a database made before them,
-- as the creation script gives them to a new database: the insurers', pay points',
-- deduction types' and wage types' rows go with their register rows, the new lists'
-- tables, their classes, folders, menu and lookups, and the delivered protected rows.
DO $$
DECLARE
  sTabulka text;
BEGIN
  FOREACH sTabulka IN ARRAY ARRAY['mzd_druh_mzdy', 'mzd_typ_zrazky', 'mzd_vyplatne_miesto', 'mzd_zp', 'mzd_ddp'] LOOP
    EXECUTE format('ALTER TABLE ksz.%1$I DROP CONSTRAINT IF EXISTS %2$I, ADD CONSTRAINT %2$I FOREIGN KEY (cislo_subjektu) '
                   'REFERENCES ksz.subjekty ON DELETE CASCADE', sTabulka, sTabulka || '_cislo_subjektu_fkey');
  END LOOP;
END
$$;
GO

\i create/905_payroll_code_lists.sql
