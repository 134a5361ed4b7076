-- The documents an employee signs, printed for the employee the employees' overview
-- stands on (the personal-data documents also for every marked one) from what the
-- user types in their dialogs: the employment contract with its addenda, the three
-- agreements on work outside employment, the termination by agreement, the two
-- documents on the processing of personal data and the notice on OOP.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90250, 902, 'Pracovná zmluva', 'TREP_MZDPracovnaZmluvaForm', 'N'),
       (90251, 902, 'Dohoda o pracovnej činnosti', 'TREP_MZDDohodaForm', 'N'),
       (90252, 902, 'Dohoda o vykonaní práce', 'TREP_MZDDohodaVPForm', 'N'),
       (90253, 902, 'Dohoda o brigádnickej práci študentov', 'TREP_MZDDohodaBPForm', 'N'),
       (90254, 902, 'Výpoveď dohodou', 'TREP_MZDVypovedForm', 'N'),
       (90255, 902, 'Potvrdenie o spracúvaní osobných údajov', 'TREP_MZDOUPotvrdenieForm', 'N'),
       (90256, 902, 'Oboznámenie k spracúvaniu osobných údajov', 'TREP_MZDOUOboznamenieForm', 'N'),
       (90257, 902, 'Oznámenie a čestné vyhlásenie k OOP', 'TREP_MZDVyhlasenieOOPForm', 'N')
ON CONFLICT (cislo_zostavy) DO NOTHING;
