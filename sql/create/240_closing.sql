-- The annual closing (function 47) and the interim closing (function 120) of the
-- general-ledger overview. Both ask in a window of their own before they run.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad, formular)
VALUES (47, 25, 'Ročná uzávierka', 'TFNC_UzavRokForm', 'A', 'N'),
       (120, 25, 'Priebežná ročná uzávierka', 'TFNC_PriebUzavRokForm', 'A', 'N');
