-- 2.64.26: the payroll calendar, which the working-time fund and the payroll's
-- working days are counted from: its table, class 920 and folder 920, as a new
-- database has them. A database that has them already keeps them.
CREATE TABLE IF NOT EXISTS ksz.mzd_kalendar (
  cislo_subjektu   integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  mesiac           smallint NOT NULL CHECK (mesiac BETWEEN 1 AND 12),
  d1 char(1), d2 char(1), d3 char(1), d4 char(1), d5 char(1), d6 char(1), d7 char(1), d8 char(1),
  d9 char(1), d10 char(1), d11 char(1), d12 char(1), d13 char(1), d14 char(1), d15 char(1), d16 char(1),
  d17 char(1), d18 char(1), d19 char(1), d20 char(1), d21 char(1), d22 char(1), d23 char(1), d24 char(1),
  d25 char(1), d26 char(1), d27 char(1), d28 char(1), d29 char(1), d30 char(1), d31 char(1),
  dnikal           smallint,
  dnipr            smallint,
  dnisv            smallint
);
-- The working-time fund is recomputed for the employees not removed, a few among
-- the many removed over the years: they are found by the year of their removal.
CREATE INDEX IF NOT EXISTS mzd_zakladne_udaje_rok_vymaz ON ksz.mzd_zakladne_udaje (rok_vymaz);

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, tabulka_hlavicka, podla_obdobia)
VALUES (920, 'Kalendár', 'S', 'ksz.mzd_kalendar', 'A')
ON CONFLICT DO NOTHING;
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (920, 'Kalendár', 920, '######', 'A', 'N', 'N')
ON CONFLICT DO NOTHING;
