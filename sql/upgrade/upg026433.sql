-- 2.64.33: the contracts overview of the employees (class 924) and the dialog of its
-- IČPV import (function 146), as a new database has them.
UPDATE ksz.triedy SET trieda_prehlad = 'TMZD_PracZarPrehlad' WHERE cislo_triedy = 924;
UPDATE ksz.funkcie SET param_okno = 'TFNC_MzdImportIcpvForm' WHERE cislo_funkcie = 146;
