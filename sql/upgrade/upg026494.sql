-- 2.64.94: the personal income tax return of single-entry books among the
-- money journal's reports, with the statutory values of its non-taxable part and
-- of its 15 % limit for 2020 to 2026, as a new database has them.
\i data/mzd_zakonne_hodnoty.sql
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (5121, 51, 'Daň z príjmu', 'TREP_JUDanPrijmuForm', 'N')
ON CONFLICT (cislo_zostavy) DO NOTHING;
