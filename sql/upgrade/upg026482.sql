-- 2.64.82: the delivered names of the agreements follow how the computation insures
-- them ("003" the students' agreement, "005" the agreement on the performance of
-- work); a row whose name is still the one delivered before is renamed, one the firm
-- renamed keeps its name, and a second run finds nothing to rename. The days of rest
-- of the delivered years, from which a new year's payroll calendar marks its
-- holidays, and the three health insurers a new database is delivered with.
UPDATE ksz.subjekty s SET nazov = n.nazov, datum_zmeny = localtimestamp
  FROM (VALUES ('003', 'Dohoda o vykonaní práce', 'Dohoda o brigádnickej práci študentov'),
               ('005', 'Dohoda o brigádnickej práci študentov', 'Dohoda o vykonaní práce')) AS n (refer, stary, nazov)
 WHERE s.zlozka = 913 AND rtrim(s.refer) = n.refer AND s.nazov = n.stary;
\i create/906_payroll_holidays.sql
\i create/907_health_insurers_delivered.sql
