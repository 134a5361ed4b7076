-- The chart of accounts (class 16, folder 17): its table, its catalogue rows and the
-- delivered protected chart of the Slovak framework chart of accounts for
-- entrepreneurs in double entry: every class, group and synthetic account.

-- One row per account; the account number and name are its register row's refer and
-- nazov. The account's register row takes its row here along when it goes.
CREATE TABLE ksz.uctovny_rozvrh (
  cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE,
  aktivum        char(1) NOT NULL DEFAULT 'N' CHECK (aktivum IN ('A', 'N')),
  danovy         char(1) NOT NULL DEFAULT 'N' CHECK (danovy IN ('A', 'N')),
  ochrana        char(1) NOT NULL DEFAULT 'N' CHECK (ochrana IN ('A', 'N')),
  platnost_od    smallint NOT NULL CHECK (platnost_od >= 1),
  platnost_do    smallint CHECK (platnost_do >= platnost_od),
  p_utvar        char(1) NOT NULL DEFAULT 'N' CHECK (p_utvar IN ('A', 'N')),
  p_okruh        char(1) NOT NULL DEFAULT 'N' CHECK (p_okruh IN ('A', 'N')),
  p_partner      char(1) NOT NULL DEFAULT 'N' CHECK (p_partner IN ('A', 'N')),
  p_parznak      char(1) NOT NULL DEFAULT 'N' CHECK (p_parznak IN ('A', 'N')),
  p_pracovnik    char(1) NOT NULL DEFAULT 'N' CHECK (p_pracovnik IN ('A', 'N')),
  p_stroj        char(1) NOT NULL DEFAULT 'N' CHECK (p_stroj IN ('A', 'N')),
  p_skpmat       char(1) NOT NULL DEFAULT 'N' CHECK (p_skpmat IN ('A', 'N')),
  p_doklad       char(1) NOT NULL DEFAULT 'N' CHECK (p_doklad IN ('A', 'N')),
  vymazat        smallint CHECK (vymazat = 1),  -- temporary account of a year closing
  zaokr_euro     char(1) NOT NULL DEFAULT 'M' CHECK (zaokr_euro IN ('H', 'D', 'M')),
  saldokonto     varchar(1) CHECK (coalesce(saldokonto, '') IN ('', 'P', 'Z'))  -- '' neither
);

INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia)
VALUES (16, 'Účtovný rozvrh', 'S', 'TCIS_RozvrhPrehlad', 'TCIS_RozvrhForm', 'ksz.uctovny_rozvrh', 'N');

-- Account numbers are typed, not numbered by a mask; each exists once.
INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia)
VALUES (17, 'Účtovný rozvrh', 16, NULL, 'A', 'N', 'A');

-- The folder sits among the code lists.
INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (3, 'Číselníky', 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky') ON CONFLICT DO NOTHING;
INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (3, 1, 17);

-- The delivered chart is the framework chart of accounts for entrepreneurs keeping
-- double-entry books, as the Ministry of Finance of the Slovak Republic sets it in
-- its measure of 16 December 2002 No. 23054/2002-92 (Opatrenie MF SR, ktorým sa
-- ustanovujú podrobnosti o postupoch účtovania a rámcovej účtovej osnove pre
-- podnikateľov účtujúcich v sústave podvojného účtovníctva), as amended, in force
-- for 2026: every class (T), group (S) and synthetic account (U) with its official
-- name. A register name holds 50 characters; the few longer official names are
-- shortened with the abbreviations bookkeepers use (DNM, DHM, CP, ÚJ, OP, VH).
--
-- Flags: "Aktívum" marks the accounts of the assets side, the adjustment accounts
-- (07x-09x, 19x, 291, 391) with the assets they adjust. "Daňový" is a default the
-- user corrects per analytic account: the cost and revenue accounts carry it,
-- except what is in general not tax-deductible or is no cost at all: representation
-- (513), gifts (543), fines and penalties other than contractual (545), shortages and
-- damages (549, 569), income taxes (591, 592, 595) and the transfer accounts (596-598,
-- 697, 698). Open items: receivables "P", payables "Z".
CREATE TEMPORARY TABLE rozvrh_dodany (
  riadok     integer GENERATED ALWAYS AS IDENTITY,
  uroven     char(1),
  refer      varchar(30),
  nazov      varchar(50),
  aktivum    char(1),
  danovy     char(1),
  saldokonto varchar(1)
) ON COMMIT DROP;

INSERT INTO rozvrh_dodany (uroven, refer, nazov, aktivum, danovy, saldokonto) VALUES
  ('T', '0.....', 'Dlhodobý majetok', 'A', 'N', ''),
  ('S', '01....', 'Dlhodobý nehmotný majetok', 'A', 'N', ''),
  ('U', '012...', 'Aktivované náklady na vývoj', 'A', 'N', ''),
  ('U', '013...', 'Softvér', 'A', 'N', ''),
  ('U', '014...', 'Oceniteľné práva', 'A', 'N', ''),
  ('U', '015...', 'Goodwill', 'A', 'N', ''),
  ('U', '019...', 'Ostatný dlhodobý nehmotný majetok', 'A', 'N', ''),
  ('S', '02....', 'Dlhodobý hmotný majetok odpisovaný', 'A', 'N', ''),
  ('U', '021...', 'Stavby', 'A', 'N', ''),
  ('U', '022...', 'Samostatné hnuteľné veci a súbory hnuteľných vecí', 'A', 'N', ''),
  ('U', '025...', 'Pestovateľské celky trvalých porastov', 'A', 'N', ''),
  ('U', '026...', 'Základné stádo a ťažné zvieratá', 'A', 'N', ''),
  ('U', '029...', 'Ostatný dlhodobý hmotný majetok', 'A', 'N', ''),
  ('S', '03....', 'Dlhodobý hmotný majetok neodpisovaný', 'A', 'N', ''),
  ('U', '031...', 'Pozemky', 'A', 'N', ''),
  ('U', '032...', 'Umelecké diela a zbierky', 'A', 'N', ''),
  ('S', '04....', 'Obstaranie dlhodobého majetku', 'A', 'N', ''),
  ('U', '041...', 'Obstaranie dlhodobého nehmotného majetku', 'A', 'N', ''),
  ('U', '042...', 'Obstaranie dlhodobého hmotného majetku', 'A', 'N', ''),
  ('U', '043...', 'Obstaranie dlhodobého finančného majetku', 'A', 'N', ''),
  ('S', '05....', 'Poskytnuté preddavky na dlhodobý majetok', 'A', 'N', ''),
  ('U', '051...', 'Poskytnuté preddavky na dlhodobý nehmotný majetok', 'A', 'N', ''),
  ('U', '052...', 'Poskytnuté preddavky na dlhodobý hmotný majetok', 'A', 'N', ''),
  ('U', '053...', 'Poskytnuté preddavky na dlhodobý finančný majetok', 'A', 'N', ''),
  ('S', '06....', 'Dlhodobý finančný majetok', 'A', 'N', ''),
  ('U', '061...', 'Podielové CP a podiely v prepojenej ÚJ', 'A', 'N', ''),
  ('U', '062...', 'Podielové CP a podiely s podielovou účasťou', 'A', 'N', ''),
  ('U', '063...', 'Realizovateľné cenné papiere a podiely', 'A', 'N', ''),
  ('U', '065...', 'Dlhové cenné papiere držané do splatnosti', 'A', 'N', ''),
  ('U', '066...', 'Pôžičky prepojenej účtovnej jednotke', 'A', 'N', ''),
  ('U', '067...', 'Pôžičky v rámci podielovej účasti', 'A', 'N', ''),
  ('U', '068...', 'Ostatné pôžičky', 'A', 'N', ''),
  ('U', '069...', 'Ostatný dlhodobý finančný majetok', 'A', 'N', ''),
  ('S', '07....', 'Oprávky k dlhodobému nehmotnému majetku', 'A', 'N', ''),
  ('U', '072...', 'Oprávky k aktivovaným nákladom na vývoj', 'A', 'N', ''),
  ('U', '073...', 'Oprávky k softvéru', 'A', 'N', ''),
  ('U', '074...', 'Oprávky k oceniteľným právam', 'A', 'N', ''),
  ('U', '075...', 'Oprávky ku goodwillu', 'A', 'N', ''),
  ('U', '079...', 'Oprávky k ostatnému dlhodobému nehmotnému majetku', 'A', 'N', ''),
  ('S', '08....', 'Oprávky k dlhodobému hmotnému majetku', 'A', 'N', ''),
  ('U', '081...', 'Oprávky k stavbám', 'A', 'N', ''),
  ('U', '082...', 'Oprávky k samostatným hnuteľným veciam a súborom', 'A', 'N', ''),
  ('U', '085...', 'Oprávky k pestovateľským celkom trvalých porastov', 'A', 'N', ''),
  ('U', '086...', 'Oprávky k základnému stádu a ťažným zvieratám', 'A', 'N', ''),
  ('U', '089...', 'Oprávky k ostatnému dlhodobému hmotnému majetku', 'A', 'N', ''),
  ('S', '09....', 'Opravné položky k dlhodobému majetku', 'A', 'N', ''),
  ('U', '091...', 'Opravná položka k dlhodobému nehmotnému majetku', 'A', 'N', ''),
  ('U', '092...', 'Opravná položka k dlhodobému hmotnému majetku', 'A', 'N', ''),
  ('U', '093...', 'Opravná položka k obstarávanému DNM', 'A', 'N', ''),
  ('U', '094...', 'Opravná položka k obstarávanému DHM', 'A', 'N', ''),
  ('U', '095...', 'Opravná položka k poskytnutým preddavkom na DM', 'A', 'N', ''),
  ('U', '096...', 'Opravná položka k dlhodobému finančnému majetku', 'A', 'N', ''),
  ('U', '097...', 'Opravná položka k nadobudnutému majetku', 'A', 'N', ''),
  ('U', '098...', 'Oprávky k opravnej položke k nadobudnutému majetku', 'A', 'N', ''),
  ('T', '1.....', 'Zásoby', 'A', 'N', ''),
  ('S', '11....', 'Materiál', 'A', 'N', ''),
  ('U', '111...', 'Obstaranie materiálu', 'A', 'N', ''),
  ('U', '112...', 'Materiál na sklade', 'A', 'N', ''),
  ('U', '119...', 'Materiál na ceste', 'A', 'N', ''),
  ('S', '12....', 'Zásoby vlastnej výroby', 'A', 'N', ''),
  ('U', '121...', 'Nedokončená výroba', 'A', 'N', ''),
  ('U', '122...', 'Polotovary vlastnej výroby', 'A', 'N', ''),
  ('U', '123...', 'Výrobky', 'A', 'N', ''),
  ('U', '124...', 'Zvieratá', 'A', 'N', ''),
  ('S', '13....', 'Tovar', 'A', 'N', ''),
  ('U', '131...', 'Obstaranie tovaru', 'A', 'N', ''),
  ('U', '132...', 'Tovar na sklade a v predajniach', 'A', 'N', ''),
  ('U', '133...', 'Nehnuteľnosť na predaj', 'A', 'N', ''),
  ('U', '139...', 'Tovar na ceste', 'A', 'N', ''),
  ('S', '19....', 'Opravné položky k zásobám', 'A', 'N', ''),
  ('U', '191...', 'Opravná položka k materiálu', 'A', 'N', ''),
  ('U', '192...', 'Opravná položka k nedokončenej výrobe', 'A', 'N', ''),
  ('U', '193...', 'Opravná položka k polotovarom vlastnej výroby', 'A', 'N', ''),
  ('U', '194...', 'Opravná položka k výrobkom', 'A', 'N', ''),
  ('U', '195...', 'Opravná položka k zvieratám', 'A', 'N', ''),
  ('U', '196...', 'Opravná položka k tovaru', 'A', 'N', ''),
  ('U', '197...', 'Opravná položka k nehnuteľnosti na predaj', 'A', 'N', ''),
  ('T', '2.....', 'Finančné účty', 'A', 'N', ''),
  ('S', '21....', 'Peniaze', 'A', 'N', ''),
  ('U', '211...', 'Pokladnica', 'A', 'N', ''),
  ('U', '213...', 'Ceniny', 'A', 'N', ''),
  ('S', '22....', 'Účty v bankách', 'A', 'N', ''),
  ('U', '221...', 'Bankové účty', 'A', 'N', ''),
  ('S', '23....', 'Bankové úvery', 'N', 'N', ''),
  ('U', '231...', 'Krátkodobé bankové úvery', 'N', 'N', ''),
  ('U', '232...', 'Eskontné úvery', 'N', 'N', ''),
  ('S', '24....', 'Krátkodobé finančné výpomoci', 'N', 'N', ''),
  ('U', '241...', 'Vydané krátkodobé dlhopisy', 'N', 'N', ''),
  ('U', '249...', 'Ostatné krátkodobé finančné výpomoci', 'N', 'N', ''),
  ('S', '25....', 'Krátkodobý finančný majetok', 'A', 'N', ''),
  ('U', '251...', 'Majetkové cenné papiere na obchodovanie', 'A', 'N', ''),
  ('U', '252...', 'Vlastné akcie a vlastné obchodné podiely', 'A', 'N', ''),
  ('U', '253...', 'Dlhové cenné papiere na obchodovanie', 'A', 'N', ''),
  ('U', '255...', 'Vlastné dlhopisy', 'A', 'N', ''),
  ('U', '256...', 'Dlhové CP do jedného roka držané do splatnosti', 'A', 'N', ''),
  ('U', '257...', 'Ostatné realizovateľné cenné papiere', 'A', 'N', ''),
  ('U', '259...', 'Obstaranie krátkodobého finančného majetku', 'A', 'N', ''),
  ('S', '26....', 'Prevody medzi finančnými účtami', 'A', 'N', ''),
  ('U', '261...', 'Peniaze na ceste', 'A', 'N', ''),
  ('S', '29....', 'Opravné položky k finančným účtom', 'A', 'N', ''),
  ('U', '291...', 'Opravné položky ku krátkodobému finančnému majetku', 'A', 'N', ''),
  ('T', '3.....', 'Zúčtovacie vzťahy', 'N', 'N', ''),
  ('S', '31....', 'Pohľadávky', 'A', 'N', ''),
  ('U', '311...', 'Odberatelia', 'A', 'N', 'P'),
  ('U', '312...', 'Zmenky na inkaso', 'A', 'N', 'P'),
  ('U', '313...', 'Pohľadávky za eskontované cenné papiere', 'A', 'N', ''),
  ('U', '314...', 'Poskytnuté preddavky', 'A', 'N', 'P'),
  ('U', '315...', 'Ostatné pohľadávky', 'A', 'N', 'P'),
  ('U', '316...', 'Čistá hodnota zákazky', 'A', 'N', ''),
  ('S', '32....', 'Záväzky', 'N', 'N', ''),
  ('U', '321...', 'Dodávatelia', 'N', 'N', 'Z'),
  ('U', '322...', 'Zmenky na úhradu', 'N', 'N', 'Z'),
  ('U', '323...', 'Krátkodobé rezervy', 'N', 'N', ''),
  ('U', '324...', 'Prijaté preddavky', 'N', 'N', 'Z'),
  ('U', '325...', 'Ostatné záväzky', 'N', 'N', 'Z'),
  ('U', '326...', 'Nevyfakturované dodávky', 'N', 'N', ''),
  ('S', '33....', 'Zúčtovanie so zamestnancami a inštitúciami', 'N', 'N', ''),
  ('U', '331...', 'Zamestnanci', 'N', 'N', 'Z'),
  ('U', '333...', 'Ostatné záväzky voči zamestnancom', 'N', 'N', 'Z'),
  ('U', '335...', 'Pohľadávky voči zamestnancom', 'A', 'N', 'P'),
  ('U', '336...', 'Zúčtovanie s orgánmi soc. a zdravotného poistenia', 'N', 'N', ''),
  ('S', '34....', 'Zúčtovanie daní, dotácií a ostatné zúčtovanie', 'N', 'N', ''),
  ('U', '341...', 'Daň z príjmov', 'N', 'N', ''),
  ('U', '342...', 'Ostatné priame dane', 'N', 'N', ''),
  ('U', '343...', 'Daň z pridanej hodnoty', 'N', 'N', ''),
  ('U', '345...', 'Ostatné dane a poplatky', 'N', 'N', ''),
  ('U', '346...', 'Dotácie zo štátneho rozpočtu', 'N', 'N', ''),
  ('U', '347...', 'Ostatné dotácie', 'N', 'N', ''),
  ('S', '35....', 'Pohľadávky voči spoločníkom, členom a združeniu', 'A', 'N', ''),
  ('U', '351...', 'Pohľadávky voči prepojeným účtovným jednotkám', 'A', 'N', ''),
  ('U', '352...', 'Pohľadávky v rámci podielovej účasti', 'A', 'N', ''),
  ('U', '353...', 'Pohľadávky za upísané vlastné imanie', 'A', 'N', ''),
  ('U', '354...', 'Pohľadávky voči spol. a členom pri úhrade straty', 'A', 'N', ''),
  ('U', '355...', 'Ostatné pohľadávky voči spoločníkom a členom', 'A', 'N', ''),
  ('U', '358...', 'Pohľadávky voči účastníkom združení', 'A', 'N', ''),
  ('S', '36....', 'Záväzky voči spoločníkom, členom a združeniu', 'N', 'N', ''),
  ('U', '361...', 'Záväzky voči prepojeným účtovným jednotkám', 'N', 'N', ''),
  ('U', '362...', 'Záväzky v rámci podielovej účasti', 'N', 'N', ''),
  ('U', '364...', 'Záväzky voči spol. a členom pri rozdeľovaní zisku', 'N', 'N', ''),
  ('U', '365...', 'Ostatné záväzky voči spoločníkom a členom', 'N', 'N', ''),
  ('U', '366...', 'Záväzky voči spol. a členom zo závislej činnosti', 'N', 'N', ''),
  ('U', '367...', 'Záväzky z upísaných nesplatených CP a vkladov', 'N', 'N', ''),
  ('U', '368...', 'Záväzky voči účastníkom združení', 'N', 'N', ''),
  ('S', '37....', 'Iné pohľadávky a záväzky', 'N', 'N', ''),
  ('U', '371...', 'Pohľadávky z predaja podniku', 'A', 'N', ''),
  ('U', '372...', 'Záväzky z kúpy podniku', 'N', 'N', ''),
  ('U', '373...', 'Pohľadávky a záväzky z pevných termín. operácií', 'A', 'N', ''),
  ('U', '374...', 'Pohľadávky z nájmu', 'A', 'N', ''),
  ('U', '375...', 'Pohľadávky z vydaných dlhopisov', 'A', 'N', ''),
  ('U', '376...', 'Nakúpené opcie', 'A', 'N', ''),
  ('U', '377...', 'Predané opcie', 'N', 'N', ''),
  ('U', '378...', 'Iné pohľadávky', 'A', 'N', 'P'),
  ('U', '379...', 'Iné záväzky', 'N', 'N', 'Z'),
  ('S', '38....', 'Časové rozlíšenie', 'N', 'N', ''),
  ('U', '381...', 'Náklady budúcich období', 'A', 'N', ''),
  ('U', '382...', 'Komplexné náklady budúcich období', 'A', 'N', ''),
  ('U', '383...', 'Výdavky budúcich období', 'N', 'N', ''),
  ('U', '384...', 'Výnosy budúcich období', 'N', 'N', ''),
  ('U', '385...', 'Príjmy budúcich období', 'A', 'N', ''),
  ('S', '39....', 'OP k zúčtovacím vzťahom a vnútorné zúčtovanie', 'N', 'N', ''),
  ('U', '391...', 'Opravné položky k pohľadávkam', 'A', 'N', ''),
  ('U', '395...', 'Vnútorné zúčtovanie', 'N', 'N', ''),
  ('U', '396...', 'Spojovací účet pri združení', 'N', 'N', ''),
  ('T', '4.....', 'Kapitálové účty a dlhodobé záväzky', 'N', 'N', ''),
  ('S', '41....', 'Základné imanie a kapitálové fondy', 'N', 'N', ''),
  ('U', '411...', 'Základné imanie', 'N', 'N', ''),
  ('U', '412...', 'Emisné ážio', 'N', 'N', ''),
  ('U', '413...', 'Ostatné kapitálové fondy', 'N', 'N', ''),
  ('U', '414...', 'Oceňovacie rozdiely z precenenia majetku a záv.', 'N', 'N', ''),
  ('U', '415...', 'Oceňovacie rozdiely z kapitálových účastín', 'N', 'N', ''),
  ('U', '416...', 'Oceň. rozdiely pri zlúčení, splynutí a rozdelení', 'N', 'N', ''),
  ('U', '417...', 'Zákonný rezervný fond z kapitálových vkladov', 'N', 'N', ''),
  ('U', '418...', 'Nedeliteľný fond z kapitálových vkladov', 'N', 'N', ''),
  ('U', '419...', 'Zmeny základného imania', 'N', 'N', ''),
  ('S', '42....', 'Fondy zo zisku a prevedené výsledky hospodárenia', 'N', 'N', ''),
  ('U', '421...', 'Zákonný rezervný fond', 'N', 'N', ''),
  ('U', '422...', 'Nedeliteľný fond', 'N', 'N', ''),
  ('U', '423...', 'Štatutárne fondy', 'N', 'N', ''),
  ('U', '427...', 'Ostatné fondy', 'N', 'N', ''),
  ('U', '428...', 'Nerozdelený zisk minulých rokov', 'N', 'N', ''),
  ('U', '429...', 'Neuhradená strata minulých rokov', 'N', 'N', ''),
  ('S', '43....', 'Výsledok hospodárenia', 'N', 'N', ''),
  ('U', '431...', 'Výsledok hospodárenia v schvaľovaní', 'N', 'N', ''),
  ('S', '45....', 'Rezervy', 'N', 'N', ''),
  ('U', '451...', 'Rezervy zákonné', 'N', 'N', ''),
  ('U', '459...', 'Ostatné rezervy', 'N', 'N', ''),
  ('S', '46....', 'Bankové úvery', 'N', 'N', ''),
  ('U', '461...', 'Bankové úvery', 'N', 'N', ''),
  ('S', '47....', 'Dlhodobé záväzky', 'N', 'N', ''),
  ('U', '471...', 'Dlhodobé záväzky voči prepojeným ÚJ', 'N', 'N', ''),
  ('U', '472...', 'Záväzky zo sociálneho fondu', 'N', 'N', ''),
  ('U', '473...', 'Vydané dlhopisy', 'N', 'N', ''),
  ('U', '474...', 'Záväzky z nájmu', 'N', 'N', ''),
  ('U', '475...', 'Dlhodobé prijaté preddavky', 'N', 'N', ''),
  ('U', '476...', 'Dlhodobé nevyfakturované dodávky', 'N', 'N', ''),
  ('U', '477...', 'Dlhodobé záväzky v rámci podielovej účasti', 'N', 'N', ''),
  ('U', '478...', 'Dlhodobé zmenky na úhradu', 'N', 'N', ''),
  ('U', '479...', 'Ostatné dlhodobé záväzky', 'N', 'N', ''),
  ('S', '48....', 'Odložený daňový záväzok a odložená daň. pohľadávka', 'N', 'N', ''),
  ('U', '481...', 'Odložený daňový záväzok a odložená daň. pohľadávka', 'N', 'N', ''),
  ('S', '49....', 'Individuálny podnikateľ', 'N', 'N', ''),
  ('U', '491...', 'Vlastné imanie fyzickej osoby – podnikateľa', 'N', 'N', ''),
  ('T', '5.....', 'Náklady', 'N', 'A', ''),
  ('S', '50....', 'Spotrebované nákupy', 'N', 'A', ''),
  ('U', '501...', 'Spotreba materiálu', 'N', 'A', ''),
  ('U', '502...', 'Spotreba energie', 'N', 'A', ''),
  ('U', '503...', 'Spotreba ostatných neskladovateľných dodávok', 'N', 'A', ''),
  ('U', '504...', 'Predaný tovar', 'N', 'A', ''),
  ('U', '505...', 'Tvorba a zúčtovanie opravných položiek k zásobám', 'N', 'A', ''),
  ('U', '507...', 'Predaná nehnuteľnosť', 'N', 'A', ''),
  ('S', '51....', 'Služby', 'N', 'A', ''),
  ('U', '511...', 'Opravy a udržiavanie', 'N', 'A', ''),
  ('U', '512...', 'Cestovné', 'N', 'A', ''),
  ('U', '513...', 'Náklady na reprezentáciu', 'N', 'N', ''),
  ('U', '518...', 'Ostatné služby', 'N', 'A', ''),
  ('S', '52....', 'Osobné náklady', 'N', 'A', ''),
  ('U', '521...', 'Mzdové náklady', 'N', 'A', ''),
  ('U', '522...', 'Príjmy spoločníkov a členov zo závislej činnosti', 'N', 'A', ''),
  ('U', '523...', 'Odmeny členom orgánov spoločnosti a družstva', 'N', 'A', ''),
  ('U', '524...', 'Zákonné sociálne poistenie', 'N', 'A', ''),
  ('U', '525...', 'Ostatné sociálne poistenie', 'N', 'A', ''),
  ('U', '526...', 'Sociálne náklady fyzickej osoby – podnikateľa', 'N', 'A', ''),
  ('U', '527...', 'Zákonné sociálne náklady', 'N', 'A', ''),
  ('U', '528...', 'Ostatné sociálne náklady', 'N', 'A', ''),
  ('S', '53....', 'Dane a poplatky', 'N', 'A', ''),
  ('U', '531...', 'Daň z motorových vozidiel', 'N', 'A', ''),
  ('U', '532...', 'Daň z nehnuteľností', 'N', 'A', ''),
  ('U', '538...', 'Ostatné dane a poplatky', 'N', 'A', ''),
  ('S', '54....', 'Ostatné náklady na hospodársku činnosť', 'N', 'A', ''),
  ('U', '541...', 'Zostatková cena predaného DNM a DHM', 'N', 'A', ''),
  ('U', '542...', 'Predaný materiál', 'N', 'A', ''),
  ('U', '543...', 'Dary', 'N', 'N', ''),
  ('U', '544...', 'Zmluvné pokuty, penále a úroky z omeškania', 'N', 'A', ''),
  ('U', '545...', 'Ostatné pokuty, penále a úroky z omeškania', 'N', 'N', ''),
  ('U', '546...', 'Odpis pohľadávky', 'N', 'A', ''),
  ('U', '547...', 'Tvorba a zúčtovanie OP k pohľadávkam', 'N', 'A', ''),
  ('U', '548...', 'Ostatné náklady na hospodársku činnosť', 'N', 'A', ''),
  ('U', '549...', 'Manká a škody', 'N', 'N', ''),
  ('S', '55....', 'Odpisy, rezervy a opravné položky', 'N', 'A', ''),
  ('U', '551...', 'Odpisy DNM a DHM', 'N', 'A', ''),
  ('U', '552...', 'Tvorba a zúčtovanie zákonných rezerv', 'N', 'A', ''),
  ('U', '553...', 'Tvorba a zúčtovanie ostatných rezerv', 'N', 'A', ''),
  ('U', '555...', 'Tvorba a zúčtovanie komplexných nákladov BO', 'N', 'A', ''),
  ('U', '557...', 'Zúčtovanie oprávky k OP k nadobudnutému majetku', 'N', 'A', ''),
  ('U', '558...', 'Tvorba a zúčtovanie OP k DNM a DHM', 'N', 'A', ''),
  ('S', '56....', 'Finančné náklady', 'N', 'A', ''),
  ('U', '561...', 'Predané cenné papiere a podiely', 'N', 'A', ''),
  ('U', '562...', 'Úroky', 'N', 'A', ''),
  ('U', '563...', 'Kurzové straty', 'N', 'A', ''),
  ('U', '564...', 'Náklady na precenenie cenných papierov', 'N', 'A', ''),
  ('U', '565...', 'Tvorba a zúčtovanie OP k finančnému majetku', 'N', 'A', ''),
  ('U', '566...', 'Náklady na krátkodobý finančný majetok', 'N', 'A', ''),
  ('U', '567...', 'Náklady na derivátové operácie', 'N', 'A', ''),
  ('U', '568...', 'Ostatné finančné náklady', 'N', 'A', ''),
  ('U', '569...', 'Manká a škody na finančnom majetku', 'N', 'N', ''),
  ('S', '59....', 'Dane z príjmov a prevodové účty', 'N', 'N', ''),
  ('U', '591...', 'Splatná daň z príjmov', 'N', 'N', ''),
  ('U', '592...', 'Odložená daň z príjmov', 'N', 'N', ''),
  ('U', '595...', 'Dodatočné odvody dane z príjmov', 'N', 'N', ''),
  ('U', '596...', 'Prevod podielu na VH spoločníkom', 'N', 'N', ''),
  ('U', '597...', 'Prevod nákladov na hospodársku činnosť', 'N', 'N', ''),
  ('U', '598...', 'Prevod finančných nákladov', 'N', 'N', ''),
  ('T', '6.....', 'Výnosy', 'N', 'A', ''),
  ('S', '60....', 'Tržby za vlastné výkony a tovar', 'N', 'A', ''),
  ('U', '601...', 'Tržby za vlastné výrobky', 'N', 'A', ''),
  ('U', '602...', 'Tržby z predaja služieb', 'N', 'A', ''),
  ('U', '604...', 'Tržby za tovar', 'N', 'A', ''),
  ('U', '606...', 'Výnosy zo zákaziek', 'N', 'A', ''),
  ('U', '607...', 'Výnosy z nehnuteľnosti na predaj', 'N', 'A', ''),
  ('S', '61....', 'Zmeny stavu vnútroorganizačných zásob', 'N', 'A', ''),
  ('U', '611...', 'Zmena stavu nedokončenej výroby', 'N', 'A', ''),
  ('U', '612...', 'Zmena stavu polotovarov vlastnej výroby', 'N', 'A', ''),
  ('U', '613...', 'Zmena stavu výrobkov', 'N', 'A', ''),
  ('U', '614...', 'Zmena stavu zvierat', 'N', 'A', ''),
  ('S', '62....', 'Aktivácia', 'N', 'A', ''),
  ('U', '621...', 'Aktivácia materiálu a tovaru', 'N', 'A', ''),
  ('U', '622...', 'Aktivácia vnútroorganizačných služieb', 'N', 'A', ''),
  ('U', '623...', 'Aktivácia dlhodobého nehmotného majetku', 'N', 'A', ''),
  ('U', '624...', 'Aktivácia dlhodobého hmotného majetku', 'N', 'A', ''),
  ('S', '64....', 'Ostatné výnosy z hospodárskej činnosti', 'N', 'A', ''),
  ('U', '641...', 'Tržby z predaja DNM a DHM', 'N', 'A', ''),
  ('U', '642...', 'Tržby z predaja materiálu', 'N', 'A', ''),
  ('U', '644...', 'Zmluvné pokuty, penále a úroky z omeškania', 'N', 'A', ''),
  ('U', '645...', 'Ostatné pokuty, penále a úroky z omeškania', 'N', 'A', ''),
  ('U', '646...', 'Výnosy z odpísaných pohľadávok', 'N', 'A', ''),
  ('U', '648...', 'Ostatné výnosy z hospodárskej činnosti', 'N', 'A', ''),
  ('S', '66....', 'Finančné výnosy', 'N', 'A', ''),
  ('U', '661...', 'Tržby z predaja cenných papierov a podielov', 'N', 'A', ''),
  ('U', '662...', 'Úroky', 'N', 'A', ''),
  ('U', '663...', 'Kurzové zisky', 'N', 'A', ''),
  ('U', '664...', 'Výnosy z precenenia cenných papierov', 'N', 'A', ''),
  ('U', '665...', 'Výnosy z dlhodobého finančného majetku', 'N', 'A', ''),
  ('U', '666...', 'Výnosy z krátkodobého finančného majetku', 'N', 'A', ''),
  ('U', '667...', 'Výnosy z derivátových operácií', 'N', 'A', ''),
  ('U', '668...', 'Ostatné finančné výnosy', 'N', 'A', ''),
  ('S', '69....', 'Prevodové účty', 'N', 'N', ''),
  ('U', '697...', 'Prevod výnosov z hospodárskej činnosti', 'N', 'N', ''),
  ('U', '698...', 'Prevod finančných výnosov', 'N', 'N', ''),
  ('T', '7.....', 'Závierkové účty a podsúvahové účty', 'N', 'N', ''),
  ('S', '70....', 'Súvahové účty', 'N', 'N', ''),
  ('U', '701...', 'Začiatočný účet súvahový', 'N', 'N', ''),
  ('U', '702...', 'Konečný účet súvahový', 'N', 'N', ''),
  ('S', '71....', 'Účet ziskov a strát', 'N', 'N', ''),
  ('U', '710...', 'Účet ziskov a strát', 'N', 'N', '');

-- A fault in the delivered rows stops the creation of the client database with the
-- row it found, before any account is written.
DO $$
DECLARE
  r record;
  sVzor text;
BEGIN
  FOR r IN SELECT d.riadok, d.uroven, d.refer, d.nazov FROM rozvrh_dodany d ORDER BY d.riadok LOOP
    -- a class is one digit, a group two, a synthetic account three, dots to six places
    sVzor := CASE r.uroven WHEN 'T' THEN '^[0-9]\.{5}$' WHEN 'S' THEN '^[0-9]{2}\.{4}$'
                           WHEN 'U' THEN '^[0-9]{3}\.{3}$' END;
    IF sVzor IS NULL OR coalesce(r.refer, '') !~ sVzor THEN
      RAISE EXCEPTION 'Dodaný účtový rozvrh, riadok % (%): číslo účtu nezodpovedá úrovni "%" !',
        r.riadok, r.refer, r.uroven;
    END IF;
    IF coalesce(trim(r.nazov), '') = '' THEN
      RAISE EXCEPTION 'Dodaný účtový rozvrh, riadok % (%): chýba názov účtu !', r.riadok, r.refer;
    END IF;
    IF EXISTS (SELECT 1 FROM rozvrh_dodany o WHERE o.refer = r.refer AND o.riadok < r.riadok) THEN
      RAISE EXCEPTION 'Dodaný účtový rozvrh, riadok % (%): účet je uvedený druhýkrát !', r.riadok, r.refer;
    END IF;
    IF r.uroven <> 'T' AND NOT EXISTS (SELECT 1 FROM rozvrh_dodany o WHERE o.riadok < r.riadok
        AND o.refer = rpad(left(r.refer, length(rtrim(r.refer, '.')) - 1), 6, '.')) THEN
      RAISE EXCEPTION 'Dodaný účtový rozvrh, riadok % (%): pred účtom chýba jeho %!', r.riadok, r.refer,
        CASE r.uroven WHEN 'S' THEN 'trieda ' ELSE 'skupina ' END;
    END IF;
  END LOOP;
END
$$;

-- The delivered accounts are protected and valid from the client's first year, which
-- the program hands to the creation scripts (without it, as when the scripts are run
-- on their own, the current year).
WITH s AS (
  INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  SELECT 17, refer, nazov, localtimestamp, localtimestamp FROM rozvrh_dodany ORDER BY riadok
  RETURNING cislo_subjektu, refer
)
INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, aktivum, danovy, ochrana, platnost_od, saldokonto)
SELECT s.cislo_subjektu, d.aktivum, d.danovy, 'A',
       coalesce(nullif(current_setting('kolmar.prvy_rok', true), '')::smallint,
                extract(year FROM localtimestamp)::smallint),
       d.saldokonto
FROM s JOIN rozvrh_dodany d ON d.refer = s.refer;

-- The delivered analytic accounts: one under each synthetic account that the
-- delivered VAT codes, the year's shared accounts and the sample documents post to,
-- and the VAT accounts of the VAT codes (input and output, the self-assessment
-- apart). Each takes its synthetic account's flags, as an account typed under it
-- does; receivables and payables are kept per partner and pairing symbol. They are
-- not protected: a firm renames them or adds its own beside them.
CREATE TEMPORARY TABLE analytiky_dodane (
  riadok integer GENERATED ALWAYS AS IDENTITY,
  refer  text,
  nazov  text
) ON COMMIT DROP;

INSERT INTO analytiky_dodane (refer, nazov) VALUES
  ('211001', 'Pokladnica'),
  ('221001', 'Bankový účet'),
  ('261001', 'Peniaze na ceste'),
  ('311001', 'Odberatelia'),
  ('314001', 'Poskytnuté preddavky'),
  ('315001', 'Ostatné pohľadávky'),
  ('321001', 'Dodávatelia'),
  ('324001', 'Prijaté preddavky'),
  ('325001', 'Ostatné záväzky'),
  ('343100', 'DPH na vstupe'),
  ('343110', 'DPH na vstupe - samozdanenie'),
  ('343200', 'DPH na výstupe'),
  ('343210', 'DPH na výstupe - samozdanenie'),
  ('395001', 'Vnútorné zúčtovanie'),
  ('501001', 'Spotreba materiálu'),
  ('504001', 'Predaný tovar'),
  ('518001', 'Ostatné služby'),
  ('548001', 'Ostatné náklady na hospodársku činnosť'),
  ('563001', 'Kurzové straty'),
  ('568001', 'Ostatné finančné náklady'),
  ('602001', 'Tržby z predaja služieb'),
  ('604001', 'Tržby za tovar'),
  ('648001', 'Ostatné výnosy z hospodárskej činnosti'),
  ('663001', 'Kurzové zisky'),
  ('668001', 'Ostatné finančné výnosy');

-- An analytic account is six digits under a synthetic account of the delivered chart.
SELECT pg_temp.skontroluj_dodany_zoznam('Dodané analytické účty', 'analytiky_dodane', '^[0-9]{6}$');
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT a.riadok, a.refer FROM analytiky_dodane a
            WHERE NOT EXISTS (SELECT 1 FROM rozvrh_dodany d WHERE d.uroven = 'U' AND d.refer = left(a.refer, 3) || '...')
            ORDER BY a.riadok LIMIT 1 LOOP
    RAISE EXCEPTION 'Dodané analytické účty, riadok % (%): syntetický účet %... nie je v účtovom rozvrhu !',
      r.riadok, r.refer, left(r.refer, 3);
  END LOOP;
END
$$;

WITH s AS (
  INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny)
  SELECT 17, refer, nazov, localtimestamp, localtimestamp FROM analytiky_dodane ORDER BY riadok
  RETURNING cislo_subjektu, refer
)
INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, aktivum, danovy, ochrana, platnost_od, p_partner, p_parznak,
                                saldokonto)
SELECT s.cislo_subjektu, d.aktivum, d.danovy, 'N',
       coalesce(nullif(current_setting('kolmar.prvy_rok', true), '')::smallint,
                extract(year FROM localtimestamp)::smallint),
       CASE WHEN d.saldokonto <> '' THEN 'A' ELSE 'N' END, CASE WHEN d.saldokonto <> '' THEN 'A' ELSE 'N' END,
       d.saldokonto
FROM s JOIN rozvrh_dodany d ON d.refer = left(s.refer, 3) || '...';
