-- 2.65.14: the employee certificates on the employees' overview, and the sickness
-- base in crowns of the computed pay up to 2008, which the sickness-benefit
-- certificate of 2009 sums for its decisive year 2008. A second run adds nothing.
ALTER TABLE ksz.mzd_vypocet ADD COLUMN IF NOT EXISTS skk_zakfond_nem numeric(19,4);
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (90240, 902, 'Potvrdenie na nemocenskú dávku', 'TREP_MZDPotNemocForm', 'N'),
       (90241, 902, 'Potvrdenie o príjme', 'TREP_MZDPotPrijForm', 'N'),
       (90242, 902, 'Potvrdenie o mzde/odmene za zárobkovú činnosť', 'TREP_MZDPotMzdaForm', 'N'),
       (90243, 902, 'Zápočtový list', 'TREP_MZDZapListForm', 'N'),
       (90244, 902, 'Oznámenie pre zrážkovú daň', 'TREP_MZDOznZrazForm', 'N')
ON CONFLICT DO NOTHING;
