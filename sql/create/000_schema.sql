-- The schema of a client database, owned by ksz, and what every table shares:
-- the rights that each new table receives and the row version.

CREATE SCHEMA ksz AUTHORIZATION ksz;

-- Every table and sequence that ksz creates in the schema from here on is usable
-- by the application role and readable by the read-only role. Tables the
-- application must not write lose those rights in their own script.
GRANT USAGE ON SCHEMA ksz TO app, app_read;
ALTER DEFAULT PRIVILEGES FOR ROLE ksz IN SCHEMA ksz GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO app;
ALTER DEFAULT PRIVILEGES FOR ROLE ksz IN SCHEMA ksz GRANT SELECT ON TABLES TO app_read;
ALTER DEFAULT PRIVILEGES FOR ROLE ksz IN SCHEMA ksz GRANT USAGE ON SEQUENCES TO app;
GO

-- The row version "ts": one number series for the whole database, so that two
-- rows never carry the same version and a row's version changes on every write.
-- A table gets it by a column "ts bigint NOT NULL" and the trigger
--   CREATE TRIGGER <table>_ts BEFORE INSERT OR UPDATE ON ksz.<table>
--     FOR EACH ROW EXECUTE FUNCTION ksz.set_ts();
CREATE SEQUENCE ksz.ts_seq AS bigint;

CREATE FUNCTION ksz.set_ts() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.ts := nextval('ksz.ts_seq');
  RETURN NEW;
END
$$;
GO

-- Slovak comparison that ignores accents but not letter case (translations are
-- looked up by their Slovak expression this way).
CREATE COLLATION ksz.slovak_cs_ai (provider = icu, locale = 'sk-SK-u-ks-level1-kc-true', deterministic = false);
GO
