-- The document prints and the posting vouchers, started from the overviews of the
-- documents they print: invoices and their delivery notes and work sheets, advance
-- invoices, advance tax documents, cash vouchers and payment orders, and the posting
-- voucher of each kind of posted document.
INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno, predvoleny)
VALUES (3101, 31, 'Faktúra', 'TREP_FakturaForm', 'A'),
       (3102, 31, 'Dodací list', 'TREP_DodaciListForm', 'N'),
       (3103, 31, 'Pracovný list', 'TREP_PracListForm', 'N'),
       (3104, 31, 'Rozúčtovanie odberateľskej faktúry', 'TREP_FakturaRozuctForm', 'N'),
       (3401, 34, 'Zálohová faktúra', 'TREP_ZalFakturaForm', 'A'),
       (3601, 36, 'Iné pohľadávky - rozúčtovanie dokladu', 'TREP_InePohRozuctForm', 'N'),
       (3201, 32, 'Rozúčtovanie dodávateľskej faktúry', 'TREP_FakturaDodRozuctForm', 'N'),
       (3701, 37, 'Iné záväzky - rozúčtovanie dokladu', 'TREP_IneZavRozuctForm', 'N'),
       (2801, 28, 'Doklad o prijatom preddavku', 'TREP_PriPredForm', 'A'),
       (2802, 28, 'Daňové doklady o prijatom preddavku - rozúčtovanie dokladu', 'TREP_PriPredRozuctForm', 'N'),
       (2901, 29, 'Daňové doklady o poskytnutom preddavku - rozúčtovanie dokladu', 'TREP_PosPredRozuctForm', 'N'),
       (2102, 21, 'Príjmový/výdavkový pokladničný doklad', 'TREP_PoklDoklForm', 'N'),
       (2103, 21, 'Rozúčtovanie pokladničného dokladu', 'TREP_PoklDoklRozuctForm', 'N'),
       (2203, 22, 'Rozúčtovanie bankového výpisu', 'TREP_BankVypRozuctForm', 'N'),
       (2301, 23, 'Rozúčtovanie interného dokladu', 'TREP_InternyRozuctForm', 'N'),
       (3901, 39, 'Rozúčtovanie vstupného daňového dokladu', 'TREP_VstDanRozuctForm', 'N'),
       (4001, 40, 'Rozúčtovanie výstupného daňového dokladu', 'TREP_VysDanRozuctForm', 'N'),
       (4101, 41, 'Rozúčtovanie kompenzačného dokladu', 'TREP_KompRozuctForm', 'N'),
       (4201, 42, 'Rozúčtovanie dokladu o mimoriadnom inkase', 'TREP_MimoInkRozuctForm', 'N'),
       (4301, 43, 'Rozúčtovanie dokladu o mimoriadnej úhrade', 'TREP_MimoUhrRozuctForm', 'N'),
       (4801, 48, 'Príkaz na úhradu', 'TREP_PrikazForm', 'A')
ON CONFLICT (cislo_zostavy) DO NOTHING;
