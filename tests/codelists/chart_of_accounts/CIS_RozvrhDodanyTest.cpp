/*
 * Compares the chart of accounts delivered in a newly created client database with a table of
 * official accounts, and checks the marks, protection and first year of validity of its rows. The
 * first three tests each create their own database, connect to it and then only read, so none
 * depends on what another left behind. Refer turns a plain account number into the stored
 * six-character reference, and sChartRows selects the protected rows for two of the tests. The
 * last test opens no connection itself: it hands altered pieces of the delivered rows to a helper
 * and expects the creation to stop with an exact message.
 */
#include "support/TestClientDatabase.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/client_database/SYS_SqlLibrary.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// The framework chart of accounts for entrepreneurs in double entry in force for
// 2026, written from the measure of the Ministry of Finance of the Slovak Republic
// No. 23054/2002-92 as amended: every class, group and synthetic account with its
// official name. Where the official name does not fit the 50 characters of a
// register name, the third text is the shortened name the database holds.
struct TOfficialAccount {
  // One digit for a class, two for a group and three for a synthetic account, without the padding
  // that Refer adds. The number is the key of the comparison, because names repeat: 23, 46 and 461
  // are all "Bankové úvery". A number entered twice would be reported as missing the second time,
  // since the first match takes the account out of the map.
  const char* sCislo;
  // Held as UTF-8 bytes, so it has to go through fromUtf8 before it is compared or measured.
  // Slovak letters such as "ž" take two bytes each, and a length taken on the raw text would come
  // out too large.
  const char* sNazov;
  // Null means that the official name itself is expected in the database. A text here is accepted
  // only beside an official name of more than 50 characters: the first test fails on a needless
  // short name as well as on one left out.
  const char* sKratky = nullptr;
};
// The entries follow the chart's order, each class and group before its accounts, but the
// comparison looks accounts up by number, so the order affects just the sequence of the reported
// differences. An account added here and not to the delivered rows is reported as missing, and one
// added only there as extra, so both have to change together.
const TOfficialAccount aOfficialChart[] = {
      {"0", "Dlhodobý majetok"},
      {"01", "Dlhodobý nehmotný majetok"},
      {"012", "Aktivované náklady na vývoj"},
      {"013", "Softvér"},
      {"014", "Oceniteľné práva"},
      {"015", "Goodwill"},
      {"019", "Ostatný dlhodobý nehmotný majetok"},
      {"02", "Dlhodobý hmotný majetok odpisovaný"},
      {"021", "Stavby"},
      {"022", "Samostatné hnuteľné veci a súbory hnuteľných vecí"},
      {"025", "Pestovateľské celky trvalých porastov"},
      {"026", "Základné stádo a ťažné zvieratá"},
      {"029", "Ostatný dlhodobý hmotný majetok"},
      {"03", "Dlhodobý hmotný majetok neodpisovaný"},
      {"031", "Pozemky"},
      {"032", "Umelecké diela a zbierky"},
      {"04", "Obstaranie dlhodobého majetku"},
      {"041", "Obstaranie dlhodobého nehmotného majetku"},
      {"042", "Obstaranie dlhodobého hmotného majetku"},
      {"043", "Obstaranie dlhodobého finančného majetku"},
      {"05", "Poskytnuté preddavky na dlhodobý majetok"},
      {"051", "Poskytnuté preddavky na dlhodobý nehmotný majetok"},
      {"052", "Poskytnuté preddavky na dlhodobý hmotný majetok"},
      {"053", "Poskytnuté preddavky na dlhodobý finančný majetok"},
      {"06", "Dlhodobý finančný majetok"},
      {"061", "Podielové cenné papiere a podiely v prepojenej účtovnej jednotke", "Podielové CP a podiely v prepojenej ÚJ"},
      {"062", "Podielové cenné papiere a podiely s podielovou účasťou okrem v prepojených účtovných jednotkách", "Podielové CP a podiely s podielovou účasťou"},
      {"063", "Realizovateľné cenné papiere a podiely"},
      {"065", "Dlhové cenné papiere držané do splatnosti"},
      {"066", "Pôžičky prepojenej účtovnej jednotke"},
      {"067", "Pôžičky v rámci podielovej účasti okrem pôžičiek prepojeným účtovným jednotkám", "Pôžičky v rámci podielovej účasti"},
      {"068", "Ostatné pôžičky"},
      {"069", "Ostatný dlhodobý finančný majetok"},
      {"07", "Oprávky k dlhodobému nehmotnému majetku"},
      {"072", "Oprávky k aktivovaným nákladom na vývoj"},
      {"073", "Oprávky k softvéru"},
      {"074", "Oprávky k oceniteľným právam"},
      {"075", "Oprávky ku goodwillu"},
      {"079", "Oprávky k ostatnému dlhodobému nehmotnému majetku"},
      {"08", "Oprávky k dlhodobému hmotnému majetku"},
      {"081", "Oprávky k stavbám"},
      {"082", "Oprávky k samostatným hnuteľným veciam a súborom hnuteľných vecí", "Oprávky k samostatným hnuteľným veciam a súborom"},
      {"085", "Oprávky k pestovateľským celkom trvalých porastov"},
      {"086", "Oprávky k základnému stádu a ťažným zvieratám"},
      {"089", "Oprávky k ostatnému dlhodobému hmotnému majetku"},
      {"09", "Opravné položky k dlhodobému majetku"},
      {"091", "Opravná položka k dlhodobému nehmotnému majetku"},
      {"092", "Opravná položka k dlhodobému hmotnému majetku"},
      {"093", "Opravná položka k obstarávanému dlhodobému nehmotnému majetku", "Opravná položka k obstarávanému DNM"},
      {"094", "Opravná položka k obstarávanému dlhodobému hmotnému majetku", "Opravná položka k obstarávanému DHM"},
      {"095", "Opravná položka k poskytnutým preddavkom na dlhodobý majetok", "Opravná položka k poskytnutým preddavkom na DM"},
      {"096", "Opravná položka k dlhodobému finančnému majetku"},
      {"097", "Opravná položka k nadobudnutému majetku"},
      {"098", "Oprávky k opravnej položke k nadobudnutému majetku"},
      {"1", "Zásoby"},
      {"11", "Materiál"},
      {"111", "Obstaranie materiálu"},
      {"112", "Materiál na sklade"},
      {"119", "Materiál na ceste"},
      {"12", "Zásoby vlastnej výroby"},
      {"121", "Nedokončená výroba"},
      {"122", "Polotovary vlastnej výroby"},
      {"123", "Výrobky"},
      {"124", "Zvieratá"},
      {"13", "Tovar"},
      {"131", "Obstaranie tovaru"},
      {"132", "Tovar na sklade a v predajniach"},
      {"133", "Nehnuteľnosť na predaj"},
      {"139", "Tovar na ceste"},
      {"19", "Opravné položky k zásobám"},
      {"191", "Opravná položka k materiálu"},
      {"192", "Opravná položka k nedokončenej výrobe"},
      {"193", "Opravná položka k polotovarom vlastnej výroby"},
      {"194", "Opravná položka k výrobkom"},
      {"195", "Opravná položka k zvieratám"},
      {"196", "Opravná položka k tovaru"},
      {"197", "Opravná položka k nehnuteľnosti na predaj"},
      {"2", "Finančné účty"},
      {"21", "Peniaze"},
      {"211", "Pokladnica"},
      {"213", "Ceniny"},
      {"22", "Účty v bankách"},
      {"221", "Bankové účty"},
      {"23", "Bankové úvery"},
      {"231", "Krátkodobé bankové úvery"},
      {"232", "Eskontné úvery"},
      {"24", "Krátkodobé finančné výpomoci"},
      {"241", "Vydané krátkodobé dlhopisy"},
      {"249", "Ostatné krátkodobé finančné výpomoci"},
      {"25", "Krátkodobý finančný majetok"},
      {"251", "Majetkové cenné papiere na obchodovanie"},
      {"252", "Vlastné akcie a vlastné obchodné podiely"},
      {"253", "Dlhové cenné papiere na obchodovanie"},
      {"255", "Vlastné dlhopisy"},
      {"256", "Dlhové cenné papiere so splatnosťou do jedného roka držané do splatnosti", "Dlhové CP do jedného roka držané do splatnosti"},
      {"257", "Ostatné realizovateľné cenné papiere"},
      {"259", "Obstaranie krátkodobého finančného majetku"},
      {"26", "Prevody medzi finančnými účtami"},
      {"261", "Peniaze na ceste"},
      {"29", "Opravné položky k finančným účtom"},
      {"291", "Opravné položky ku krátkodobému finančnému majetku"},
      {"3", "Zúčtovacie vzťahy"},
      {"31", "Pohľadávky"},
      {"311", "Odberatelia"},
      {"312", "Zmenky na inkaso"},
      {"313", "Pohľadávky za eskontované cenné papiere"},
      {"314", "Poskytnuté preddavky"},
      {"315", "Ostatné pohľadávky"},
      {"316", "Čistá hodnota zákazky"},
      {"32", "Záväzky"},
      {"321", "Dodávatelia"},
      {"322", "Zmenky na úhradu"},
      {"323", "Krátkodobé rezervy"},
      {"324", "Prijaté preddavky"},
      {"325", "Ostatné záväzky"},
      {"326", "Nevyfakturované dodávky"},
      {"33", "Zúčtovanie so zamestnancami a inštitúciami"},
      {"331", "Zamestnanci"},
      {"333", "Ostatné záväzky voči zamestnancom"},
      {"335", "Pohľadávky voči zamestnancom"},
      {"336", "Zúčtovanie s orgánmi sociálneho poistenia a zdravotného poistenia", "Zúčtovanie s orgánmi soc. a zdravotného poistenia"},
      {"34", "Zúčtovanie daní, dotácií a ostatné zúčtovanie"},
      {"341", "Daň z príjmov"},
      {"342", "Ostatné priame dane"},
      {"343", "Daň z pridanej hodnoty"},
      {"345", "Ostatné dane a poplatky"},
      {"346", "Dotácie zo štátneho rozpočtu"},
      {"347", "Ostatné dotácie"},
      {"35", "Pohľadávky voči spoločníkom, členom a združeniu"},
      {"351", "Pohľadávky voči prepojeným účtovným jednotkám"},
      {"352", "Pohľadávky v rámci podielovej účasti okrem pohľadávok voči prepojeným účtovným jednotkám", "Pohľadávky v rámci podielovej účasti"},
      {"353", "Pohľadávky za upísané vlastné imanie"},
      {"354", "Pohľadávky voči spoločníkom a členom pri úhrade straty", "Pohľadávky voči spol. a členom pri úhrade straty"},
      {"355", "Ostatné pohľadávky voči spoločníkom a členom"},
      {"358", "Pohľadávky voči účastníkom združení"},
      {"36", "Záväzky voči spoločníkom, členom a združeniu"},
      {"361", "Záväzky voči prepojeným účtovným jednotkám"},
      {"362", "Záväzky v rámci podielovej účasti okrem záväzkov voči prepojeným účtovným jednotkám", "Záväzky v rámci podielovej účasti"},
      {"364", "Záväzky voči spoločníkom a členom pri rozdeľovaní zisku", "Záväzky voči spol. a členom pri rozdeľovaní zisku"},
      {"365", "Ostatné záväzky voči spoločníkom a členom"},
      {"366", "Záväzky voči spoločníkom a členom zo závislej činnosti", "Záväzky voči spol. a členom zo závislej činnosti"},
      {"367", "Záväzky z upísaných nesplatených cenných papierov a vkladov", "Záväzky z upísaných nesplatených CP a vkladov"},
      {"368", "Záväzky voči účastníkom združení"},
      {"37", "Iné pohľadávky a záväzky"},
      {"371", "Pohľadávky z predaja podniku"},
      {"372", "Záväzky z kúpy podniku"},
      {"373", "Pohľadávky a záväzky z pevných termínových operácií", "Pohľadávky a záväzky z pevných termín. operácií"},
      {"374", "Pohľadávky z nájmu"},
      {"375", "Pohľadávky z vydaných dlhopisov"},
      {"376", "Nakúpené opcie"},
      {"377", "Predané opcie"},
      {"378", "Iné pohľadávky"},
      {"379", "Iné záväzky"},
      {"38", "Časové rozlíšenie"},
      {"381", "Náklady budúcich období"},
      {"382", "Komplexné náklady budúcich období"},
      {"383", "Výdavky budúcich období"},
      {"384", "Výnosy budúcich období"},
      {"385", "Príjmy budúcich období"},
      {"39", "Opravná položka k zúčtovacím vzťahom a vnútorné zúčtovanie", "OP k zúčtovacím vzťahom a vnútorné zúčtovanie"},
      {"391", "Opravné položky k pohľadávkam"},
      {"395", "Vnútorné zúčtovanie"},
      {"396", "Spojovací účet pri združení"},
      {"4", "Kapitálové účty a dlhodobé záväzky"},
      {"41", "Základné imanie a kapitálové fondy"},
      {"411", "Základné imanie"},
      {"412", "Emisné ážio"},
      {"413", "Ostatné kapitálové fondy"},
      {"414", "Oceňovacie rozdiely z precenenia majetku a záväzkov", "Oceňovacie rozdiely z precenenia majetku a záv."},
      {"415", "Oceňovacie rozdiely z kapitálových účastín"},
      {"416", "Oceňovacie rozdiely z precenenia pri zlúčení, splynutí a rozdelení", "Oceň. rozdiely pri zlúčení, splynutí a rozdelení"},
      {"417", "Zákonný rezervný fond z kapitálových vkladov"},
      {"418", "Nedeliteľný fond z kapitálových vkladov"},
      {"419", "Zmeny základného imania"},
      {"42", "Fondy zo zisku a prevedené výsledky hospodárenia"},
      {"421", "Zákonný rezervný fond"},
      {"422", "Nedeliteľný fond"},
      {"423", "Štatutárne fondy"},
      {"427", "Ostatné fondy"},
      {"428", "Nerozdelený zisk minulých rokov"},
      {"429", "Neuhradená strata minulých rokov"},
      {"43", "Výsledok hospodárenia"},
      {"431", "Výsledok hospodárenia v schvaľovaní"},
      {"45", "Rezervy"},
      {"451", "Rezervy zákonné"},
      {"459", "Ostatné rezervy"},
      {"46", "Bankové úvery"},
      {"461", "Bankové úvery"},
      {"47", "Dlhodobé záväzky"},
      {"471", "Dlhodobé záväzky voči prepojeným účtovným jednotkám", "Dlhodobé záväzky voči prepojeným ÚJ"},
      {"472", "Záväzky zo sociálneho fondu"},
      {"473", "Vydané dlhopisy"},
      {"474", "Záväzky z nájmu"},
      {"475", "Dlhodobé prijaté preddavky"},
      {"476", "Dlhodobé nevyfakturované dodávky"},
      {"477", "Dlhodobé záväzky v rámci podielovej účasti okrem záväzkov voči prepojeným účtovným jednotkám", "Dlhodobé záväzky v rámci podielovej účasti"},
      {"478", "Dlhodobé zmenky na úhradu"},
      {"479", "Ostatné dlhodobé záväzky"},
      {"48", "Odložený daňový záväzok a odložená daňová pohľadávka", "Odložený daňový záväzok a odložená daň. pohľadávka"},
      {"481", "Odložený daňový záväzok a odložená daňová pohľadávka", "Odložený daňový záväzok a odložená daň. pohľadávka"},
      {"49", "Individuálny podnikateľ"},
      {"491", "Vlastné imanie fyzickej osoby – podnikateľa"},
      {"5", "Náklady"},
      {"50", "Spotrebované nákupy"},
      {"501", "Spotreba materiálu"},
      {"502", "Spotreba energie"},
      {"503", "Spotreba ostatných neskladovateľných dodávok"},
      {"504", "Predaný tovar"},
      {"505", "Tvorba a zúčtovanie opravných položiek k zásobám"},
      {"507", "Predaná nehnuteľnosť"},
      {"51", "Služby"},
      {"511", "Opravy a udržiavanie"},
      {"512", "Cestovné"},
      {"513", "Náklady na reprezentáciu"},
      {"518", "Ostatné služby"},
      {"52", "Osobné náklady"},
      {"521", "Mzdové náklady"},
      {"522", "Príjmy spoločníkov a členov zo závislej činnosti"},
      {"523", "Odmeny členom orgánov spoločnosti a družstva"},
      {"524", "Zákonné sociálne poistenie"},
      {"525", "Ostatné sociálne poistenie"},
      {"526", "Sociálne náklady fyzickej osoby – podnikateľa"},
      {"527", "Zákonné sociálne náklady"},
      {"528", "Ostatné sociálne náklady"},
      {"53", "Dane a poplatky"},
      {"531", "Daň z motorových vozidiel"},
      {"532", "Daň z nehnuteľností"},
      {"538", "Ostatné dane a poplatky"},
      {"54", "Ostatné náklady na hospodársku činnosť"},
      {"541", "Zostatková cena predaného dlhodobého nehmotného majetku a dlhodobého hmotného majetku", "Zostatková cena predaného DNM a DHM"},
      {"542", "Predaný materiál"},
      {"543", "Dary"},
      {"544", "Zmluvné pokuty, penále a úroky z omeškania"},
      {"545", "Ostatné pokuty, penále a úroky z omeškania"},
      {"546", "Odpis pohľadávky"},
      {"547", "Tvorba a zúčtovanie opravných položiek k pohľadávkam", "Tvorba a zúčtovanie OP k pohľadávkam"},
      {"548", "Ostatné náklady na hospodársku činnosť"},
      {"549", "Manká a škody"},
      {"55", "Odpisy, rezervy a opravné položky k nákladom na hospodársku činnosť a zúčtovanie komplexných nákladov budúcich období", "Odpisy, rezervy a opravné položky"},
      {"551", "Odpisy dlhodobého nehmotného majetku a dlhodobého hmotného majetku", "Odpisy DNM a DHM"},
      {"552", "Tvorba a zúčtovanie zákonných rezerv"},
      {"553", "Tvorba a zúčtovanie ostatných rezerv"},
      {"555", "Tvorba a zúčtovanie komplexných nákladov budúcich období", "Tvorba a zúčtovanie komplexných nákladov BO"},
      {"557", "Zúčtovanie oprávky k opravnej položke k nadobudnutému majetku", "Zúčtovanie oprávky k OP k nadobudnutému majetku"},
      {"558", "Tvorba a zúčtovanie opravných položiek k dlhodobému nehmotnému majetku a dlhodobému hmotnému majetku", "Tvorba a zúčtovanie OP k DNM a DHM"},
      {"56", "Finančné náklady"},
      {"561", "Predané cenné papiere a podiely"},
      {"562", "Úroky"},
      {"563", "Kurzové straty"},
      {"564", "Náklady na precenenie cenných papierov"},
      {"565", "Tvorba a zúčtovanie opravných položiek k finančnému majetku", "Tvorba a zúčtovanie OP k finančnému majetku"},
      {"566", "Náklady na krátkodobý finančný majetok"},
      {"567", "Náklady na derivátové operácie"},
      {"568", "Ostatné finančné náklady"},
      {"569", "Manká a škody na finančnom majetku"},
      {"59", "Dane z príjmov a prevodové účty"},
      {"591", "Splatná daň z príjmov"},
      {"592", "Odložená daň z príjmov"},
      {"595", "Dodatočné odvody dane z príjmov"},
      {"596", "Prevod podielu na výsledku hospodárenia spoločníkom", "Prevod podielu na VH spoločníkom"},
      {"597", "Prevod nákladov na hospodársku činnosť"},
      {"598", "Prevod finančných nákladov"},
      {"6", "Výnosy"},
      {"60", "Tržby za vlastné výkony a tovar"},
      {"601", "Tržby za vlastné výrobky"},
      {"602", "Tržby z predaja služieb"},
      {"604", "Tržby za tovar"},
      {"606", "Výnosy zo zákaziek"},
      {"607", "Výnosy z nehnuteľnosti na predaj"},
      {"61", "Zmeny stavu vnútroorganizačných zásob"},
      {"611", "Zmena stavu nedokončenej výroby"},
      {"612", "Zmena stavu polotovarov vlastnej výroby"},
      {"613", "Zmena stavu výrobkov"},
      {"614", "Zmena stavu zvierat"},
      {"62", "Aktivácia"},
      {"621", "Aktivácia materiálu a tovaru"},
      {"622", "Aktivácia vnútroorganizačných služieb"},
      {"623", "Aktivácia dlhodobého nehmotného majetku"},
      {"624", "Aktivácia dlhodobého hmotného majetku"},
      {"64", "Ostatné výnosy z hospodárskej činnosti"},
      {"641", "Tržby z predaja dlhodobého nehmotného majetku a dlhodobého hmotného majetku", "Tržby z predaja DNM a DHM"},
      {"642", "Tržby z predaja materiálu"},
      {"644", "Zmluvné pokuty, penále a úroky z omeškania"},
      {"645", "Ostatné pokuty, penále a úroky z omeškania"},
      {"646", "Výnosy z odpísaných pohľadávok"},
      {"648", "Ostatné výnosy z hospodárskej činnosti"},
      {"66", "Finančné výnosy"},
      {"661", "Tržby z predaja cenných papierov a podielov"},
      {"662", "Úroky"},
      {"663", "Kurzové zisky"},
      {"664", "Výnosy z precenenia cenných papierov"},
      {"665", "Výnosy z dlhodobého finančného majetku"},
      {"666", "Výnosy z krátkodobého finančného majetku"},
      {"667", "Výnosy z derivátových operácií"},
      {"668", "Ostatné finančné výnosy"},
      {"69", "Prevodové účty"},
      {"697", "Prevod výnosov z hospodárskej činnosti"},
      {"698", "Prevod finančných výnosov"},
      {"7", "Závierkové účty a podsúvahové účty"},
      {"70", "Súvahové účty"},
      {"701", "Začiatočný účet súvahový"},
      {"702", "Konečný účet súvahový"},
      {"71", "Účet ziskov a strát"},
      {"710", "Účet ziskov a strát"},
};

// Pads on the right with dots to the six characters of a stored reference: "0" becomes "0.....",
// "01" becomes "01...." and "012" becomes "012...". A text of six characters or more comes back
// unchanged, as leftJustified does not cut by default. Latin-1 is enough here because account
// numbers are plain digits.
QString Refer(const char* sCislo) { return QString::fromLatin1(sCislo).leftJustified(6, QLatin1Char('.')); }

// Used in two ways, which limits how it may change. The first test runs it directly and reads the
// reference and the name by position, as columns 0 and 1, while the test of validity wraps it as a
// subquery and refers to platnost_od and ochrana by name. The condition on ochrana keeps the
// analytic accounts out, which would otherwise be reported as extra. There is no ORDER BY because
// neither use depends on the order of rows.
const QString sChartRows = QStringLiteral(
    "SELECT s.refer, s.nazov, r.aktivum, r.danovy, r.platnost_od, r.ochrana FROM ksz.uctovny_rozvrh r "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu WHERE s.zlozka = 17 AND r.ochrana = 'A'");

} // namespace

// The delivered accounts are exactly the official chart: a missing, an extra or a
// misnamed account is named in the failure.
TEST(CIS_RozvrhDodany, IsTheOfficialSlovakChart) {
  // Declared before the connection, so that the connection is destroyed first: local objects go in
  // the reverse order of their declaration. The other tests that open a connection keep the same
  // order.
  TTestClientDatabase db;
  TSYS_Connection c(QStringLiteral("owner"));
  // Has to come before the first Exec or Value on this connection, since the queries name their
  // tables in the schema ksz of this test's own database.
  db.Connect(c, QStringLiteral("ksz"));
  // Maps the padded reference to the delivered name and serves as the list of accounts still to be
  // accounted for. The loop over the official chart takes out each account it finds, and what
  // remains at the end is extra. Being a QMap, it lists the extras in ascending order of account
  // number.
  QMap<QString, QString> aDelivered;
  const TSYS_Result r = c.Exec(sChartRows);
  // The reference is trimmed so that blanks around it cannot spoil the lookup; the padding dots
  // stay, as Refer produces them too. The name is stored as it was read, so a stray blank in it
  // counts as a difference. With no rows at all the map stays empty and every official account is
  // reported as missing.
  for (int i = 0; i < r.RowCount(); ++i)
    aDelivered.insert(r.AsString(i, 0).trimmed(), r.AsString(i, 1));
  // Differences are collected instead of asserted one by one, so that a single failure shows the
  // whole list. The Slovak words at the start of its lines mean missing ("chýba"), name ("názov")
  // and extra ("navyše").
  QStringList aDiffs;
  for (const TOfficialAccount& a : aOfficialChart) {
    const QString sOfficial = QString::fromUtf8(a.sNazov);
    // The length is measured on the converted text, in characters rather than bytes. For 481 the
    // official name has 52 characters, so a short name is required, and "Odložený daňový záväzok a
    // odložená daň. pohľadávka" has exactly 50, which still passes the limit below. For 013 the
    // short name is null and "Softvér" itself is expected.
    const QString sExpected = a.sKratky ? QString::fromUtf8(a.sKratky) : sOfficial;
    // A name is shortened only when it must be, and then it fits.
    EXPECT_EQ(a.sKratky != nullptr, sOfficial.size() > 50) << a.sCislo;
    // Applies to both kinds of expected name and catches a short name that is still too long. Like
    // the check before it, this does not end the test, so the remaining accounts are compared as
    // well.
    EXPECT_LE(sExpected.size(), 50) << a.sCislo;
    const QString sRefer = Refer(a.sCislo);
    // Presence is tested first because take returns an empty name for an unknown key, which would
    // turn a missing account into a misnamed one. Taking the account out even when its name
    // differs keeps it from being reported a second time as extra. The line about a wrong name
    // shows the expected name, not the delivered one.
    if (!aDelivered.contains(sRefer))
      aDiffs.append(QStringLiteral("chýba ") + sRefer + QStringLiteral(" ") + sOfficial);
    else if (aDelivered.take(sRefer) != sExpected)
      aDiffs.append(QStringLiteral("názov ") + sRefer + QStringLiteral(" nie je \"") + sExpected + QStringLiteral("\""));
  }
  // Whatever is left was matched by no entry of the official chart. This must run after the loop
  // above has finished, as until then the map still holds accounts that simply have not had their
  // turn.
  for (auto it = aDelivered.cbegin(); it != aDelivered.cend(); ++it)
    aDiffs.append(QStringLiteral("navyše ") + it.key() + QStringLiteral(" ") + it.value());
  EXPECT_TRUE(aDiffs.isEmpty()) << aDiffs.join(QStringLiteral("\n")).toStdString();
}

// The marks a bookkeeper relies on: what is in general not tax-deductible is not
// marked "Daňový", and every adjustment account stands on the side of what it adjusts.
TEST(CIS_RozvrhDodany, FlagsABookkeeperReliesOn) {
  TTestClientDatabase db;
  TSYS_Connection c(QStringLiteral("owner"));
  db.Connect(c, QStringLiteral("ksz"));
  // Returns the two marks as one text, aktivum first and danovy second, so that each case needs a
  // single comparison: for 501 the expected "NA" means not marked as an asset but marked as
  // tax-deductible. The order of the two columns has to agree with the texts in aCases.
  const auto Flags = [&](const char* sCislo) {
    // Looks the account up by its padded reference, so "513" is sought as "513...". Unlike
    // sChartRows it sets no condition on ochrana, so the marks are read whatever the protection of
    // the row.
    return c.Value(QStringLiteral("SELECT r.aktivum || r.danovy FROM ksz.uctovny_rozvrh r JOIN ksz.subjekty s "
                                  "ON s.cislo_subjektu = r.cislo_subjektu WHERE s.zlozka = 17 AND s.refer = :r"),
                   {{QStringLiteral("r"), Refer(sCislo)}})
        .toString();
  };
  // The cases cover the combinations that the chart is expected to use: "NN" for costs outside the
  // tax base and for liabilities such as 321, "NA" for ordinary costs and revenues, and "AN" for
  // assets. The adjustment account 082 has "AN" just like 021, whose value it reduces.
  struct TCase {
    const char* sCislo;
    const char* sFlags; // aktivum, danovy
  } const aCases[] = {
      {"513", "NN"}, {"543", "NN"}, {"545", "NN"}, {"591", "NN"}, {"592", "NN"}, {"595", "NN"},
      {"597", "NN"}, {"697", "NN"}, {"501", "NA"}, {"544", "NA"}, {"551", "NA"}, {"602", "NA"},
      {"021", "AN"}, {"082", "AN"}, {"311", "AN"}, {"321", "NN"}, {"231", "NN"}, {"211", "AN"},
  };
  // The account number is added to the failure because the compared texts are just two letters and
  // many cases share the same pair.
  for (const TCase& k : aCases)
    EXPECT_EQ(Flags(k.sCislo), QString::fromLatin1(k.sFlags)) << k.sCislo;
  // Gathers the distinct marks of all the matched accounts into one text. It equals "A" only when
  // at least one row matches and none carries another mark: a single "N" among them would give
  // "AN", and no match gives null. The patterns ask for a third digit, so "072..." is included
  // while its group "07...." is not. The references 291 and 391 are written out with their dots
  // because IN compares whole values.
  EXPECT_EQ(c.Value(QStringLiteral("SELECT string_agg(DISTINCT r.aktivum, '') FROM ksz.uctovny_rozvrh r "
                                   "JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu WHERE s.zlozka = 17 "
                                   "AND (s.refer ~ '^0[7-9][0-9]' OR s.refer ~ '^19[0-9]' OR s.refer IN ('291...', '391...'))"))
                .toString(),
            QStringLiteral("A"));
}

// The delivered chart is protected and valid from the client's first year; the
// delivered analytic accounts are the firm's to rename.
TEST(CIS_RozvrhDodany, ValidFromTheFirstYear) {
  // The year is given explicitly because the expected texts below contain it; changing it here
  // means changing both "2024A" and "trueN2024".
  TTestClientDatabase db(2024);
  TSYS_Connection c(QStringLiteral("owner"));
  db.Connect(c, QStringLiteral("ksz"));
  // Joins the year and the protection mark of every row and keeps the distinct results, so one
  // uniform value proves the whole chart. A row valid from 2025 would give "2024A,2025A" instead.
  // The "A" follows from the condition within sChartRows, so what can vary here is the year; an
  // empty chart gives null and fails too.
  EXPECT_EQ(c.Value(QStringLiteral("SELECT string_agg(DISTINCT platnost_od || ochrana, ',') FROM (") + sChartRows +
                     QStringLiteral(") x"))
                .toString(),
            QStringLiteral("2024A"));
  // Checks three things in one text: the reference consists of six digits, the row is marked "N"
  // and it is valid from 2024. In PostgreSQL the operators ~ and || have equal precedence and
  // group from the left, so the match is evaluated first and its result joined as "true"; with a
  // column placed before it, the pattern would be applied to the joined text. A reference such as
  // "501..." would add "falseN2024", and having no analytic account at all would give null.
  EXPECT_EQ(c.Value(QStringLiteral("SELECT string_agg(DISTINCT s.refer ~ '^[0-9]{6}$' || r.ochrana || r.platnost_od, ',') "
                                   "FROM ksz.uctovny_rozvrh r JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
                                   "WHERE r.ochrana <> 'A'"))
                .toString(),
            QStringLiteral("trueN2024"));
}

// A fault in the delivered rows stops the creation with the row it names, and
// nothing of the database's content is left.
TEST(CIS_RozvrhDodany, FaultyRowStopsTheCreation) {
  // Each case pairs a piece of a delivered row with its altered form and the message expected for
  // it. The messages contain row numbers, which count from the class: 0 is row 1, 01 is row 2, 012
  // is row 3 and 013 is row 4. A row inserted before these would shift the numbers and require new
  // messages.
  struct TCase {
    // Written exactly as in the delivered rows, with bracket, quotes, dots and commas. The level
    // letter goes with the length of the number, "S" with two digits and "U" with three, which the
    // first two cases break.
    const char* sFrom;
    // The altered text need not be the place that is reported. Turning group 01 into 08 leaves row
    // 2 valid in itself, and the message names row 3, because account 012 then has no group of its
    // own before it. Turning 013 into 012 is reported at row 4, the second occurrence. In the last
    // case the name is a single blank, which has to count as missing.
    const char* sTo;
    const char* sMessage;
  } const aCases[] = {
      {"('S', '01....',", "('S', '012...',",
       "Dodaný účtový rozvrh, riadok 2 (012...): číslo účtu nezodpovedá úrovni \"S\" !"},
      {"('U', '013...',", "('U', '0131..',",
       "Dodaný účtový rozvrh, riadok 4 (0131..): číslo účtu nezodpovedá úrovni \"U\" !"},
      {"('U', '013...', 'Softvér',", "('U', '012...', 'Softvér',",
       "Dodaný účtový rozvrh, riadok 4 (012...): účet je uvedený druhýkrát !"},
      {"('S', '01....',", "('S', '08....',",
       "Dodaný účtový rozvrh, riadok 3 (012...): pred účtom chýba jeho skupina !"},
      {"('U', '013...', 'Softvér',", "('U', '013...', ' ',",
       "Dodaný účtový rozvrh, riadok 4 (013...): chýba názov účtu !"},
  };
  for (const TCase& k : aCases) {
    // Adds the altered text to every failure raised inside the helper, which otherwise would not
    // show the case it belongs to. The original text would not tell the cases apart, as the first
    // and the fourth start from the same one.
    SCOPED_TRACE(k.sTo);
    // Called once per case with a single replacement, so each message is tied to one fault. The
    // texts are converted from UTF-8 because the names and messages contain Slovak letters.
    TTestClientDatabase::ExpectCreationStops(QStringLiteral("110_"), QString::fromUtf8(k.sFrom), QString::fromUtf8(k.sTo),
                                             QString::fromUtf8(k.sMessage));
  }
}
