-- 2.64.81: the lines of the incomes and of the deductions refer to their header
-- checked at the commit, as a new database has them, so that a new record's header
-- and lines are written in one save.
ALTER TABLE ksz.mzd_prijem_polozka ALTER CONSTRAINT mzd_prijem_polozka_cislo_subjektu_fkey DEFERRABLE INITIALLY DEFERRED;
ALTER TABLE ksz.mzd_zrazky_polozka ALTER CONSTRAINT mzd_zrazky_polozka_cislo_subjektu_fkey DEFERRABLE INITIALLY DEFERRED;
