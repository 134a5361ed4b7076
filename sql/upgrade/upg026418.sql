-- 2.64.18: the control statement's e-filing XML (function 126) for a database made
-- before it, as its creation script gives it to a new database.
INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, polozkova, prehlad, formular, uziv_menu)
VALUES (126, 58, 'Export KV DPH do XML', 'TFNC_KVDPHForm', 'N', 'A', 'N', 'A')
ON CONFLICT (cislo_funkcie) DO NOTHING;
