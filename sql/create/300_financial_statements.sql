-- The reports of the financial statements, started from the overviews of their
-- layouts (the balance sheet of class 46, the profit and loss account of class 45,
-- the closing statements of class 59) and from the account balances (class 25).
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (1701, 46, 'Súvaha (Úč POD 1-01)', 'TREP_SuvahaForm', 'A'),
       (1702, 45, 'Výkaz ziskov a strát (Úč POD 2-01)', 'TREP_VysledovkaForm', 'A'),
       (1703, 59, 'Účtovná závierka v PÚ', 'TREP_UctZavForm', 'A'),
       (1704, 59, 'Účtovná závierka pre MÚJ', 'TREP_UctZavMUJForm', 'N'),
       (1705, 59, 'Kontrola zaradenia účtov do účtovnej závierky', 'TREP_RozvrhKontrolaForm', 'N'),
       (1711, 25, 'Súvaha (Úč POD 1-01)', 'TREP_SuvahaForm', 'N'),
       (1712, 25, 'Výkaz ziskov a strát (Úč POD 2-01)', 'TREP_VysledovkaForm', 'N'),
       (1713, 25, 'Účtovná závierka v PÚ', 'TREP_UctZavForm', 'N'),
       (1714, 25, 'Účtovná závierka pre MÚJ', 'TREP_UctZavMUJForm', 'N'),
       (1715, 25, 'Kontrola zaradenia účtov do účtovnej závierky', 'TREP_RozvrhKontrolaForm', 'N');
