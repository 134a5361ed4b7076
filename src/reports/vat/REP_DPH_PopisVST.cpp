/*
 * Describes the line dialogs of five versions of the VAT return: which rows they show and which
 * lines enter the totals. Rows shared by several forms are constants, from which the lists a2007
 * to a2021 are put together; each Forma method joins a list with its formula and returns one
 * lasting object. A row does not store its line number: the number follows from its place, one for
 * a base or tax row and two for a row with both. Inserting or moving a row therefore shifts the
 * later lines, and the numbers in vypocet have to follow.
 */
#include "reports/vat/REP_DPH_PopisVST.h"

namespace {

using TDruh = TREP_DPH_PopisVST::TDruh;
using TStlpce = TREP_DPH_PopisVST::TStlpce;
using TRiadok = TREP_DPH_PopisVST::TRiadok;

// Short names keep the row tables readable. In the lists below, each row of kind V is a line that
// the formula of its form computes.
constexpr TDruh Z = TDruh::Zakazany, P = TDruh::Povoleny, V = TDruh::Vypocitany;

// The rows that more forms than one have, as the forms word them.
constexpr TRiadok Dodanie{"Dodanie tovaru a služby (§8, 9 zákona)", 4, TStlpce::Oba, Z, false};
constexpr TRiadok DalsiOba{"", 4, TStlpce::Oba, Z, false};
constexpr TRiadok Nadobudnutie{"Nadobudnutie tovaru v tuzemsku (§11)", 4, TStlpce::Oba, Z, false};
constexpr TRiadok TovaryPrijemca{"Tovary, pri ktorých príjemca platí daň", 4, TStlpce::Oba, Z, false};
constexpr TRiadok SluzbyPrijemca{"Služby, pri ktorých príjemca platí daň", 4, TStlpce::Oba, Z, false};
constexpr TRiadok DruhyOdberatel{"Tovary, pri ktorých druhý odb. platí daň", 4, TStlpce::Oba, Z, false};
// Has a base and no tax, so it takes one number and does not appear in aDane; the same holds for
// the two indented rows that follow it.
constexpr TRiadok Oslobodene{"Dod. tovarov a služieb s osl. od dane", 4, TStlpce::Zaklad, Z, false};
constexpr TRiadok Oslobodene43{"podľa § 43 ods. 1, 2 a 4 zákona", 20, TStlpce::Zaklad, Z, false};
constexpr TRiadok Oslobodene46{"podľa § 46, 47 a § 48 ods. 8 zákona", 20, TStlpce::Zaklad, Z, false};
constexpr TRiadok Zrusenie{"Daňová povinnosť pri zrušení reg. (§ 81)", 4, TStlpce::Dan, P, false};
constexpr TRiadok DanCelkom{"Daň celkom", 4, TStlpce::Dan, V, true};
constexpr TRiadok Odpocitanie{"Odpočítanie dane celkom podľa § 49 - 54 zákona", 4, TStlpce::Dan, P, true};
constexpr TRiadok DalsiOdpocitanie{"", 4, TStlpce::Dan, P, true};
// The indented rows of § 51 detail the deductions above them. Their lines are left out of aSaldo,
// since adding them would deduct the same tax twice.
constexpr TRiadok Odpocitanie51a{"podľa § 51 ods. 1 písm. a) zákona", 16, TStlpce::Dan, Z, false};
constexpr TRiadok Odpocitanie51d{"podľa § 51 ods. 1 písm. d) zákona", 16, TStlpce::Dan, Z, false};
constexpr TRiadok Dalsi51{"", 16, TStlpce::Dan, Z, false};
constexpr TRiadok Registracia{"Odpočítanie dane pri registrácií platiteľa dane podľa § 55 zákona", 4, TStlpce::Dan, P,
                              false};
constexpr TRiadok Vratenie{"Vrátenie dane cestujúcim pri vývoze tovaru podľa § 60 zákona", 4, TStlpce::Dan, P, false};
constexpr TRiadok Vlastna{"Vlastná daňová povinnosť", 4, TStlpce::Dan, V, true};
constexpr TRiadok Nadmerny{"Nadmerný odpočet", 4, TStlpce::Dan, V, true};
constexpr TRiadok Odpocet79{"Nadmerný odpočet odpočítaný od vlastnej daňovej povinnosti (§79)", 4, TStlpce::Dan, P,
                            false};
constexpr TRiadok Uhrada{"Vlastná daňová povinnosť na úhradu", 4, TStlpce::Dan, V, true};
// Shown for information: its lines enter no sum. The 2021 list goes without it.
constexpr TRiadok Trojstranny{"Trojstranný obchod podľa §45 zákona", 4, TStlpce::Oba, Z, false};
// Closes each list, so its numbers depend on everything before it: 35 and 36 in 2007, 36 and 37 in
// 2010 and 2021, 37 and 38 in 2012.
constexpr TRiadok Dodatocne{"Údaje dodatočného daňového priznania", 4, TStlpce::Oba, P, false};
// The liability and the excess adjusted by the advance payment: computed on the
// 2007 form, typed on the 2010 form.
constexpr const char* sVlastnaUpravena = "Vlastná daňová povinnosť upravená o zaplatený preddavok (§78a)";
constexpr const char* sNadmernyUpraveny = "Nadmerný odpočet upravený o zaplatený preddavok (§78a)";

const TRiadok a2007[] = {
    Dodanie, DalsiOba, Nadobudnutie, DalsiOba, TovaryPrijemca, DruhyOdberatel, Oslobodene, Oslobodene43,
    Oslobodene46, Zrusenie, DanCelkom, Odpocitanie, DalsiOdpocitanie, Odpocitanie51a, Dalsi51, Odpocitanie51d, Dalsi51,
    Registracia, Vratenie,
    {"Preddavok na daň za zdaňovacie obdobie podľa §78a zákona", 4, TStlpce::Dan, P, false},
    Vlastna, {sVlastnaUpravena, 4, TStlpce::Dan, V, true}, Nadmerny, {sNadmernyUpraveny, 4, TStlpce::Dan, V, true},
    Odpocet79, Uhrada, Trojstranny, Dodatocne};

// The separate row for services takes two more numbers, which moves the tax total from 17 to 19.
// There is no row for the advance itself, so the adjusted amounts are of the typed kind.
const TRiadok a2010[] = {
    Dodanie, DalsiOba, Nadobudnutie, DalsiOba, TovaryPrijemca, SluzbyPrijemca, DruhyOdberatel, Oslobodene,
    Oslobodene43, Oslobodene46, Zrusenie, DanCelkom, Odpocitanie, DalsiOdpocitanie, Odpocitanie51a, Dalsi51,
    Odpocitanie51d, Dalsi51, Registracia, Vratenie, Vlastna, {sVlastnaUpravena, 4, TStlpce::Dan, P, true}, Nadmerny,
    {sNadmernyUpraveny, 4, TStlpce::Dan, P, true}, Odpocet79, Uhrada, Trojstranny, Dodatocne};

const TRiadok a2012[] = {
    Dodanie, DalsiOba, Nadobudnutie, DalsiOba, TovaryPrijemca, SluzbyPrijemca, DruhyOdberatel, Oslobodene,
    Oslobodene43, Oslobodene46, Zrusenie, DanCelkom, Odpocitanie, DalsiOdpocitanie, Odpocitanie51a, Dalsi51,
    Odpocitanie51d, Dalsi51,
    {"Rozdiel v základe dane a v dani po oprave (+/-)", 4, TStlpce::Oba, Z, false},
    {"Oprava odpočítanej dane podľa §53 zákona (+/-)", 4, TStlpce::Dan, Z, false},
    Registracia, Vratenie, Vlastna, Nadmerny, Odpocet79, Uhrada, Trojstranny, Dodatocne};

const TRiadok a2021[] = {
    Dodanie, DalsiOba, Nadobudnutie, DalsiOba,
    {"Tovar a služba, pri ktorých príjemca platí daň", 4, TStlpce::Oba, Z, false},
    DruhyOdberatel, Oslobodene,
    {"podľa § 43 ods. 1 a 4 zákona", 20, TStlpce::Zaklad, Z, false},
    Oslobodene46,
    {"Daň podľa §48ca ods. 2., §48d ods. 15 a §48e ods. 3, 6 a 8 zákona", 4, TStlpce::Dan, P, false},
    DanCelkom,
    {"Odpočítanie dane celkom podľa § 49 až 52 a", 4, TStlpce::Dan, P, true},
    {"§ 54 až 54d zákona", 4, TStlpce::Dan, P, true},
    Odpocitanie51a, Dalsi51, Odpocitanie51d, Dalsi51,
    {"Rozdiel v základe dane a v dani §25 a §65", 4, TStlpce::Oba, Z, false},
    {"Rozdiel v základe dane a v dani §25a zákona", 4, TStlpce::Oba, Z, false},
    {"Oprava odpočítanej dane podľa §53 a 53a zákona", 4, TStlpce::Dan, Z, false},
    {"Oprava odpočítanej dane podľa §53b zákona", 4, TStlpce::Dan, Z, false},
    Registracia, Vratenie, Vlastna, Nadmerny, Odpocet79, Uhrada, Dodatocne};

} // namespace

const TREP_DPH_PopisVST& TREP_DPH_PopisVST::Forma2007() {
  // The excess adjusted by the advance is refunded with it; what remains to pay is
  // the liability less the advance.
  static const TREP_DPH_PopisVST p{
      .sMeno = "REP_DPH_PriznanieVST_2007",
      .velkost = {705, 569},
      .bTahoma = false,
      .vypocet = {.nDanCelkom = 17,
                  .aDane = {2, 4, 6, 8, 10, 12, 16},
                  .aSaldo = {17, -18, -19, -24, -25},
                  .nVlastna = 27,
                  .nNadmerny = 29,
                  .nOdpocet = 31,
                  .nUhrada = 32,
                  .nVlastnaUpravena = 28,
                  .nPreddavok = 26,
                  .nNadmernyUpraveny = 30},
      .aRiadky = a2007,
      .nCiara = 560,
  };
  return p;
}

const TREP_DPH_PopisVST& TREP_DPH_PopisVST::Forma2010() {
  // The adjusted excess deduction (line 31) takes no part.
  static const TREP_DPH_PopisVST p{
      .sMeno = "REP_DPH_PriznanieVST_2010",
      .velkost = {705, 574},
      .bTahoma = false,
      .vypocet = {.nDanCelkom = 19,
                  .aDane = {2, 4, 6, 8, 10, 12, 14, 18},
                  .aSaldo = {19, -20, -21, -26, -27},
                  .nVlastna = 28,
                  .nNadmerny = 30,
                  .nOdpocet = 32,
                  .nUhrada = 33,
                  .nVlastnaUpravena = 29},
      .aRiadky = a2010,
      .nMedzera = 17,
      .nCiara = 565,
  };
  return p;
}

const TREP_DPH_PopisVST& TREP_DPH_PopisVST::Forma2012() {
  // The corrections 27 and 28 enter with their signs, the base difference 26 not.
  static const TREP_DPH_PopisVST p{
      .sMeno = "REP_DPH_PriznanieVST_2012",
      .velkost = {705, 576},
      .bTahoma = false,
      .vypocet = {.nDanCelkom = 19,
                  .aDane = {2, 4, 6, 8, 10, 12, 14, 18},
                  .aSaldo = {19, -20, -21, 27, 28, -29, -30},
                  .nVlastna = 31,
                  .nNadmerny = 32,
                  .nOdpocet = 33,
                  .nUhrada = 34},
      .aRiadky = a2012,
      .nMedzera = 17,
      .nCiara = 565,
  };
  return p;
}

const TREP_DPH_PopisVST& TREP_DPH_PopisVST::Forma2021() {
  static const TREP_DPH_PopisVST p{
      .sMeno = "REP_DPH_PriznanieVST_2021",
      .velkost = {705, 576},
      .bTahoma = true,
      .vypocet = {.nDanCelkom = 17,
                  .aDane = {2, 4, 6, 8, 10, 12, 16},
                  .aSaldo = {17, -18, -19, 25, 27, 28, 29, -30, -31},
                  .nVlastna = 32,
                  .nNadmerny = 33,
                  .nOdpocet = 34,
                  .nUhrada = 35},
      .aRiadky = a2021,
      .nMedzera = 15,
      .nCiara = 565,
  };
  return p;
}

const TREP_DPH_PopisVST& TREP_DPH_PopisVST::Forma2025() {
  // Every tax of the supply groups reaches the total; the deductions of each rate
  // (18, 18a, 19) lower the balance; the lines "z toho" (20 to 23c) are shown only.
  // The dialog lays out its groups itself.
  static const TREP_DPH_PopisVST p{
      .sMeno = "REP_DPH_PriznanieVST_2025",
      .velkost = {727, 808},
      .bTahoma = true,
      .vypocet = {.nDanCelkom = 17,
                  .aDane = {2, 9021, 4, 6, 9061, 8, 10, 9101, 9102, 12, 9121, 9122, 9123, 9124, 9125, 16},
                  .aSaldo = {17, -18, -9181, -19, 25, 27, 28, 29, -30, -31},
                  .nVlastna = 32,
                  .nNadmerny = 33,
                  .nOdpocet = 34,
                  .nUhrada = 35},
  };
  return p;
}

// Two digits are a minimum width: 1 gives "R01" and 9011 stays "R9011". The padding also keeps
// main lines in numeric order when sorted as text.
QString TREP_DPH_PopisVST::Meno(int n) { return QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0')); }
