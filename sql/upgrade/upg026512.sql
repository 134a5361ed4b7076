-- 2.65.12: the pension insurance record sheet printed, a stored sheet from the
-- sheets' overview and one computed from the payroll from the employees' overview;
-- the month's statement of supplementary pension contributions.
-- A second run adds nothing.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90226, 936, 'Evidenčný list dôchodkového poistenia', 'TREP_MZDELDPForm', 'N'),
       (90227, 902, 'Evidenčný list dôchodkového poistenia', 'TREP_MZDEvlistDochForm', 'N'),
       (90228, 902, 'Dôchodkové sporenie', 'TREP_MZDDochSporForm', 'N')
ON CONFLICT DO NOTHING;
