#include "reports/tax/REP_MZDHlasenieDanXml.h"

#include "reports/tax/REP_MZDHlasenie2010.h"

#include "reports/tax/REP_MZDHlasenieDanUdaje.h"
#include "reports/tax/REP_MZDPrehladMesXml.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/files/SYS_XmlRiadky.h"

#include <algorithm>
#include <type_traits>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Priznak(bool b) { return b ? S("1") : S("0"); }

// A null or invalid date becomes an empty string, so a date field left empty still yields its
// element, without a value.
QString Datum(const QDate& d) { return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString(); }

// The text can come out empty; Riadky relies on that to decide whether a refund is requested.
QString Suma(const Currency& c) { return TREP_MZDPrehladMesXml::Suma(c); }

// Zero is written as no value, 3 as "3". The counts in Pocty bypass this helper because there a
// zero has to be visible.
QString Pocet(int n) { return n == 0 ? QString() : QString::number(n); }

// The page and employee counts of the two parts.
void Pocty(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u, const TREP_MZDHlasenieDanXml::TVerzia& v) {
  // Strany is also what Stranky loops by, so the header's page counts agree with the pages that
  // follow. With bPrazdnaStrana a part without employees reports 1 page but 0 employees.
  x.Prvok(S("pocetStranC4"), QString::number(TREP_MZDHlasenieDanXml::Strany(u.aCast4.size(), v)));
  x.Prvok(S("pocetStranC5"), QString::number(TREP_MZDHlasenieDanXml::Strany(u.aCast5.size(), v)));
  x.Prvok(S("pocetZamC4"), QString::number(u.aCast4.size()));
  x.Prvok(S("pocetZamC5"), QString::number(u.aCast5.size()));
}

// The employees of part V with a tax bonus on paid interest and its sum, with the
// recreation allowance's two empty elements after them where the version has them.
void Bonus33a(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u, bool bRekreacia) {
  // Both figures come from the same rows: with interest bonuses of 0, 120 and 80 the count is 2
  // and the sum 200. A row at zero adds to neither.
  int nBonus = 0;
  Currency nSuma;
  for (const TREP_MZDHlasenieDanCast5& r : u.aCast5)
    if (r.R12_BONUS_UROKY > Currency()) {
      ++nBonus;
      nSuma += r.R12_BONUS_UROKY;
    }
  x.Prvok(S("pocetZamBonus33a"), QString::number(nBonus)).Prvok(S("suma33a"), CurrToStrDot(nSuma, 2));
  if (bRekreacia)
    x.Prazdny(S("pocetZamRekreacia"), true).Prazdny(S("sumaRekreacia"), true);
}

// Writes the header in one of three layouts: that of 2012, that with bHlavicka19, and the one
// without it. The last two share most elements but place the phone, e-mail and representative
// differently, so moving a line here changes several versions at once.
void Hlavicka(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u, const TREP_MZDHlasenieDanXml::TVerzia& v) {
  using TBonus33a = TREP_MZDHlasenieDanXml::TBonus33a;
  // The 2012 layout is taken whole from the writer of the 2010 form, which gets just the four
  // counts as additional elements. The return matters: the flags tested further down have no
  // effect on such a version.
  if (v.bHlavicka12) {
    TREP_MZDHlasenie2010::Hlavicka(
        x, u,
        {{S("pocetStranC4"), QString::number(TREP_MZDHlasenieDanXml::Strany(u.aCast4.size(), v))},
         {S("pocetStranC5"), QString::number(TREP_MZDHlasenieDanXml::Strany(u.aCast5.size(), v))},
         {S("pocetZamC4"), QString::number(u.aCast4.size())},
         {S("pocetZamC5"), QString::number(u.aCast5.size())}});
    return;
  }
  // With bEmailFax both the element's name and its content change: e-mail and fax are joined by a
  // space. The pair is used in the bHlavicka19 layout, for the seat and again for the
  // representative; the other layout writes a plain "email".
  const QString sEmail = v.bEmailFax ? S("emailFax") : S("email");
  const QString sEmailHodnota = v.bEmailFax ? u.sEmail + u' ' + u.sFax : u.sEmail;
  x.Zaciatok(S("hlavicka")).Prvok(S("dic"), u.sDic);
  if (v.bUrad)
    x.Prvok(S("danovyUrad"), u.sUrad);
  // For nDruh 0 to 2 exactly one of the three flags is "1"; a supplementary statement (2) gives rh
  // 0, oh 0, dh 1.
  x.Zaciatok(S("druhHlasenia")).Prvok(S("rh"), Priznak(u.nDruh == 0)).Prvok(S("oh"), Priznak(u.nDruh == 1));
  x.Prvok(S("dh"), Priznak(u.nDruh == 2)).Koniec(S("druhHlasenia"));
  x.Zaciatok(S("zdanovacieObdobie")).Prvok(S("rok"), QString::number(u.nRok));
  // A date entered in the dialog is dropped unless the statement is supplementary; the element
  // itself stays, empty.
  x.Prvok(S("datumDDP"), u.nDruh == 2 ? Datum(u.dDodatocne) : QString()).Koniec(S("zdanovacieObdobie"));
  x.Zaciatok(S("fo")).Prvok(S("priezvisko"), u.sPriezvisko).Prvok(S("meno"), u.sMeno).Prvok(S("titul"), u.sTitul);
  x.Prvok(S("titulZa"), QString()).Koniec(S("fo"));
  x.Zaciatok(S("po")).Prvok(S("obchodneMeno"), u.sObchodne).Prvok(S("pravnaForma"), u.sForma).Koniec(S("po"));
  x.Zaciatok(S("sidlo")).Prvok(S("ulica"), u.sUlica).Prvok(S("cislo"), u.sCislo).Prvok(S("psc"), u.sPsc);
  x.Prvok(S("obec"), u.sObec).Prvok(S("stat"), S("SK"));
  if (v.bHlavicka19)
    x.Prvok(S("tel"), u.sTelefon).Prvok(sEmail, sEmailHodnota);
  x.Koniec(S("sidlo"));
  // The representative is left blank in both layouts, but here the block comes before the
  // settlement date and includes a birth date and a DIČ. It also nests an element "obchodneMeno"
  // inside another of the same name, so the inner one must be written before the outer is closed.
  if (!v.bHlavicka19) {
    x.Zaciatok(S("dedicZastupca"));
    for (const char* s : {"priezvisko", "meno", "titul", "titulZa", "rodneCislo", "datumNarodenia", "dic"})
      x.Prazdny(S(s), true);
    x.Zaciatok(S("obchodneMeno")).Prazdny(S("obchodneMeno"), true).Prazdny(S("pravnaForma"), true);
    x.Koniec(S("obchodneMeno"));
    for (const char* s : {"ulica", "cislo", "psc", "obec", "stat"})
      x.Prazdny(S(s), true);
    x.Koniec(S("dedicZastupca"));
    x.Prvok(S("tel"), u.sTelefon).Prvok(S("email"), u.sEmail);
  }
  // Without bZuctovanieVzdy the date needs at least one settlement in part V. The test looks at
  // the employee list and not at the page count, so the blank page of an empty part does not bring
  // the date out.
  x.Prvok(S("datumZuctovania"), u.aCast5.isEmpty() && !v.bZuctovanieVzdy ? QString() : Datum(u.dZuctovania));
  if (!v.bHlavicka19) {
    x.Zaciatok(S("osobitneZaznamy")).Prvok(S("uvadzam"), S("0")).Prazdny(S("zaznam"), true);
    x.Koniec(S("osobitneZaznamy"));
  }
  x.Zaciatok(S("vypracoval")).Prvok(S("kto"), u.sVypracoval).Prvok(S("dna"), Datum(u.dVypracovania));
  x.Prvok(S("tel"), u.sTelefon).Koniec(S("vypracoval"));
  // The position of the interest bonus depends on the version: before the counts, always with the
  // recreation elements, or after them, with or without those. Ziadny matches neither test and
  // writes nothing.
  if (v.nBonus33a == TBonus33a::PredPoctami)
    Bonus33a(x, u, true);
  Pocty(x, u, v);
  if (v.nBonus33a == TBonus33a::ZaPoctami || v.nBonus33a == TBonus33a::ZaPoctamiRekreacia)
    Bonus33a(x, u, v.nBonus33a == TBonus33a::ZaPoctamiRekreacia);
  x.Prvok(S("datumVyhlasenia"), Datum(u.dVypracovania));
  // In this layout the representative closes the header, with its address and phone in the same
  // block and the e-mail element under the name chosen above.
  if (v.bHlavicka19) {
    x.Zaciatok(S("dedicZastupca"));
    for (const char* s : {"priezvisko", "meno", "titul", "titulZa", "rodneCislo", "ulica", "cislo", "psc", "obec",
                          "stat", "tel"})
      x.Prazdny(S(s), true);
    x.Prazdny(sEmail, true);
    x.Koniec(S("dedicZastupca"));
  }
  x.Koniec(S("hlavicka"));
}

// Part I up to the row before the two of part II, part II, and the six lettered
// rows of part III; the row "1a." after row 1 where the version has it.
void Casti1a3(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u, const TREP_MZDHlasenieDanXml::TVerzia& v) {
  // The row number is both the index into aRiadky and the two-digit element name: 1 gives "r01",
  // 10 gives "r10". The array access is bounds-checked and throws instead of reading past the end.
  const auto riadok = [&](int n) { x.Prvok(S("r%1").arg(n, 2, 10, QLatin1Char('0')), Suma(u.aRiadky.at(n))); };
  const int p = v.nPismena;
  x.Zaciatok(S("cast1"));
  for (int n = 0; n <= p - 3; ++n) {
    riadok(n);
    // Row "1a." lies at index 99, outside the running numbers, so the loop cannot reach it; it is
    // slipped in here to follow r01 directly.
    if (n == 1 && v.bRiadok1a)
      x.Prvok(S("r01a"), Suma(u.aRiadky.at(99)));
  }
  x.Koniec(S("cast1")).Zaciatok(S("cast2"));
  riadok(p - 2);
  riadok(p - 1);
  x.Koniec(S("cast2")).Zaciatok(S("cast3"));
  // The letter is the distance from row A: index p gives "rA", p + 5 gives "rF".
  for (int n = p; n <= p + 5; ++n)
    x.Prvok(S("r") + QChar(u'A' + n - p), Suma(u.aRiadky.at(n)));
  x.Koniec(S("cast3"));
  if (v.bMedium5c)
    x.Prvok(S("medium5c"), S("0"));
}

// The thirteen month boxes: box 00 for the whole year, else one per month; a
// filler column of the versions without flags there writes empty pairs (bPrazdne).
void Mesiace(TSYS_XmlRiadky& x, bool bCely, const std::array<int, 12>& aMes, bool bPrazdne) {
  // bPrazdne wins over the flag: every box is then written without a value, whatever bCely and
  // aMes hold.
  const auto box = [&](int n, bool b) {
    x.Prvok(S("box%1").arg(n, 2, 10, QLatin1Char('0')), bPrazdne ? QString() : Priznak(b));
  };
  x.Zaciatok(S("r4"));
  // The whole-year box and the month boxes exclude each other. A whole year gives box00 = 1 and
  // twelve zeros; January and February alone give box00 = 0, box01 = 1, box02 = 1 and zeros after
  // them.
  box(0, bCely);
  for (int m = 0; m < 12; ++m)
    box(m + 1, !bCely && aMes[m] == 1);
  x.Koniec(S("r4"));
}

// Appends the ready-made lines of the employee's children list. Number 0, which a
// default-constructed row has, writes nothing, and an employee missing from the hash yields an
// empty list.
void Deti(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u, int nPracovnik, int nHlbka) {
  if (nPracovnik == 0)
    return;
  // The stored lines are passed on at depth 0, so no indentation of the current position is asked
  // for; the caller's depth must be restored afterwards, or the closing tags that follow would be
  // misplaced.
  x.Hlbka(0);
  for (const QString& s : u.aDeti.value(nPracovnik))
    x.Riadok(s);
  x.Hlbka(nHlbka);
}

// A column's elements in order, each with its value from an employee's row and
// the value of a filler column (empty, or "0" for the flags that must hold one).
// An element without value is the thirteen month boxes.
template <class T>
QList<TREP_MZDHlasenieDanXml::TPrvok<T>> Adresa(const char* sPredpona) {
  // Part IV passes an empty prefix and part V "c5", so one list of names serves both: "priezvisko"
  // and "c5priezvisko".
  const QString p = S(sPredpona);
  QList<TREP_MZDHlasenieDanXml::TPrvok<T>> a;
  // The member pointer is captured by value because the resulting function is kept in the
  // version's column list long after this call has returned. The filler value is empty for all
  // eight elements, the surname and first name included.
  const auto text = [&](const char* sPrvok, QString T::*pPole) {
    a.append({p + S(sPrvok), [pPole](const T& r) { return r.*pPole; }, QString()});
  };
  text("priezvisko", &T::PRIEZVISKO);
  text("meno", &T::MENO);
  text("ulica", &T::ULICA);
  text("cislo", &T::CISLO);
  text("psc", &T::PSC);
  text("obec", &T::OBEC);
  text("stat", &T::STAT);
  text("kodStatu", &T::KOD_STATU);
  return a;
}

// Binds an element to a text field of the row, copied unchanged. As the field is a member pointer
// of T, a field of the wrong part does not compile.
template <class T>
TREP_MZDHlasenieDanXml::TPrvok<T> Text(const char* sPrvok, QString T::*pPole) {
  return {S(sPrvok), [pPole](const T& r) { return r.*pPole; }, QString()};
}

// The same binding for an amount, formatted when the row is written and not when the list is
// built.
template <class T>
TREP_MZDHlasenieDanXml::TPrvok<T> Sumou(const char* sPrvok, Currency T::*pPole) {
  return {S(sPrvok), [pPole](const T& r) { return Suma(r.*pPole); }, QString()};
}

// The same binding for a whole number; a zero leaves the element empty, so a flag that must show
// "0" cannot go through here.
template <class T>
TREP_MZDHlasenieDanXml::TPrvok<T> Poctom(const char* sPrvok, int T::*pPole) {
  return {S(sPrvok), [pPole](const T& r) { return Pocet(r.*pPole); }, QString()};
}

// An element that stays in the column but never has a value. It still carries a function, since an
// entry without one means the month boxes.
template <class T>
TREP_MZDHlasenieDanXml::TPrvok<T> Prazdny(const char* sPrvok) {
  return {S(sPrvok), [](const T&) { return QString(); }, QString()};
}

// The birth number, from 2022 only of an employee without a TIN.
template <class T>
TREP_MZDHlasenieDanXml::TPrvok<T> RodneCislo(const char* sPrvok, bool bVzdy) {
  // With bVzdy false, a row having both a TIN and a birth number writes the birth number empty;
  // without a TIN the birth number is written.
  return {S(sPrvok), [bVzdy](const T& r) { return bVzdy || r.TIN.isEmpty() ? r.RODNE_CISLO : QString(); }, QString()};
}

template <class T>
TREP_MZDHlasenieDanXml::TPrvok<T> DatumNarodenia(const char* sPrvok) {
  return {S(sPrvok), [](const T& r) { return Datum(r.DATUM_NARODENIA); }, QString()};
}

using TPrvok4 = TREP_MZDHlasenieDanXml::TPrvok<TREP_MZDHlasenieDanCast4>;
using TPrvok5 = TREP_MZDHlasenieDanXml::TPrvok<TREP_MZDHlasenieDanCast5>;
using C4 = TREP_MZDHlasenieDanCast4;
using C5 = TREP_MZDHlasenieDanCast5;

// The boxes, in a filler column each "0" (sVypln "0") or an empty pair.
TPrvok4 Boxy(const char* sVypln) { return {S("r4"), {}, S(sVypln)}; }

// The part IV column of 2023 and the base of the 2022 one. Row 3b is present but never filled, and
// r8ano is converted directly, so 0 appears as "0" for an employee as well as in a filler column.
QList<TPrvok4> Stlpec4v23() {
  QList<TPrvok4> a{RodneCislo<C4>("rodneCislo", false), Text("ic", &C4::TIN)};
  a << Adresa<C4>("");
  a << Sumou("r3a", &C4::R3A) << Prazdny<C4>("r3b") << Boxy("0") << Sumou("r5a", &C4::R5A) << Sumou("r5b", &C4::R5B)
    << Sumou("r6", &C4::R6) << Sumou("r7suma", &C4::R7SUMA) << Poctom("r7deti", &C4::R7DETI)
    << TPrvok4{S("r8ano"), [](const C4& r) { return QString::number(r.R8ANO); }, S("0")};
  return a;
}

// 2022: one row 3 of R3A in the place of rows 3a and 3b.
QList<TPrvok4> Stlpec4v22() {
  QList<TPrvok4> a = Stlpec4v23();
  // Two identifiers and the eight elements of Adresa come first, so index 10 is r3a and 11 is r3b.
  // Adding or removing an element ahead of them in the 2023 column, or in Adresa, requires
  // changing this number.
  const qsizetype i = 2 + 8;
  a[i] = Sumou("r3", &C4::R3A);
  a.removeAt(i + 1);
  return a;
}

// 2019 and 2020 (and 2018): the birth number always, the birth date; rows 3b, 8
// and the months of row 8 filled; a filler column of empty pairs only.
QList<TPrvok4> Stlpec4v19() {
  // Unlike 2023, r8ano goes through Poctom here, so a 0 is written as an empty element. The
  // columns of 2021 and of 2013 to 2017 are derived from this list, so a change here reaches them
  // too.
  QList<TPrvok4> a{RodneCislo<C4>("rodneCislo", true), DatumNarodenia<C4>("datumNarodenia")};
  a << Adresa<C4>("");
  a << Sumou("r3a", &C4::R3A) << Sumou("r3b", &C4::R3B) << Boxy("") << Sumou("r5a", &C4::R5A)
    << Sumou("r5b", &C4::R5B) << Sumou("r6", &C4::R6) << Sumou("r7suma", &C4::R7SUMA)
    << Poctom("r7deti", &C4::R7DETI) << Poctom("r8ano", &C4::R8ANO) << Poctom("r8pm", &C4::R8PM);
  return a;
}

// 2021: the column of 2019 with the foreign TIN after the birth number.
QList<TPrvok4> Stlpec4v21() {
  QList<TPrvok4> a = Stlpec4v19();
  // Position 1 lies between the birth number and the birth date.
  a.insert(1, Text("ic", &C4::TIN));
  return a;
}

// 2014 to 2017: the column of 2019 with row 9, the deductions marked "D"; 2017
// writes it empty.
QList<TPrvok4> Stlpec4v14(bool bRiadok9) {
  // The last element is r9 in either case; without bRiadok9 it merely loses its value, so the
  // column keeps its shape.
  return Stlpec4v19() << (bRiadok9 ? Sumou("r9", &C4::R9) : Prazdny<C4>("r9"));
}

// The part V columns from 2022: the settlement's row 3b is its R3C.
QList<TPrvok5> Stlpec5(bool bDoplnUdaj) {
  QList<TPrvok5> a{RodneCislo<C5>("c5rodneCislo", false), Text("c5ic", &C5::TIN)};
  if (bDoplnUdaj)
    // The empty row a part V page of no settlement starts with has no flag:
    // written empty, the schema (0 or 1) would refuse the whole file, so it says 0
    // as a filler column does.
    a << TPrvok5{S("c5doplnUdaj"), [](const C5& r) { return r.UHRN_90.isEmpty() ? S("0") : r.UHRN_90; }, S("0")};
  a << Adresa<C5>("c5");
  // The field names do not follow the element names: c5r3b takes R3C, while R3B is not written by
  // this column at all.
  a << Sumou("c5r3a", &C5::R3A) << Sumou("c5r3b", &C5::R3C);
  if (bDoplnUdaj)
    a << Prazdny<C5>("c5r3c");
  // Further shifted pairs are c5r7sumaDds from R9_DDS, c5r8suma from R9BONUS, c5r8deti from R7DETI
  // and c5r9 from R12_BONUS_UROKY. Go by the pairing here, never by equal numbers.
  a << Sumou("c5r4a", &C5::R4A) << Sumou("c5r4b", &C5::R4B) << Sumou("c5r5", &C5::R5) << Sumou("c5r6", &C5::R6)
    << Sumou("c5r7suma", &C5::R7SUMA) << Sumou("c5r7sumaDds", &C5::R9_DDS) << Sumou("c5r8suma", &C5::R9BONUS)
    << Poctom("c5r8deti", &C5::R7DETI) << Sumou("c5r9", &C5::R12_BONUS_UROKY) << Sumou("c5r10", &C5::R10);
  return a;
}

// Writes the birth number even beside a TIN, and all three parts of row 3 under their own names.
// From row 8 on the numbers part: R9_DDS is row 8, R8SUMA row 9, R9BONUS row 10, the interest
// bonus row 11 and R10 row 12.
QList<TPrvok5> Stlpec5v21() {
  QList<TPrvok5> a{RodneCislo<C5>("c5rodneCislo", true), Text("c5ic", &C5::TIN),
                   DatumNarodenia<C5>("c5datumNarodenia")};
  a << Adresa<C5>("c5");
  a << Sumou("c5r3a", &C5::R3A) << Sumou("c5r3b", &C5::R3B) << Sumou("c5r3c", &C5::R3C) << Sumou("c5r4a", &C5::R4A)
    << Sumou("c5r4b", &C5::R4B) << Sumou("c5r5", &C5::R5) << Sumou("c5r6", &C5::R6)
    << Sumou("c5r7suma", &C5::R7SUMA) << Poctom("c5r7deti", &C5::R7DETI) << Sumou("c5r8", &C5::R9_DDS)
    << Sumou("c5r9", &C5::R8SUMA) << Sumou("c5r10suma", &C5::R9BONUS) << Poctom("c5r10pm", &C5::R9MESIACE)
    << Sumou("c5r11", &C5::R12_BONUS_UROKY) << Sumou("c5r12", &C5::R10);
  return a;
}

// The part V columns of 2018 to 2020: the further non-taxable part of the
// settlement split at 50.00 into rows 8a and 8b, the interest bonus in row 12, the
// settlement's result in row 13.
QList<TPrvok5> Stlpec5v19() {
  // Both lambdas below copy this limit; a reference to it would dangle, as they run when a
  // statement is written, long after this function has ended.
  const Currency nHranica(50);
  QList<TPrvok5> a{RodneCislo<C5>("c5rodneCislo", true), DatumNarodenia<C5>("c5datumNarodenia")};
  a << Adresa<C5>("c5");
  a << Sumou("c5r3a", &C5::R3A) << Sumou("c5r3b", &C5::R3B) << Sumou("c5r3c", &C5::R3C) << Sumou("c5r4a", &C5::R4A)
    << Sumou("c5r4b", &C5::R4B) << Sumou("c5r5", &C5::R5) << Sumou("c5r6", &C5::R6)
    << Sumou("c5r7suma", &C5::R7SUMA) << Poctom("c5r7deti", &C5::R7DETI)
    << TPrvok5{S("c5r8a"),
               [nHranica](const C5& r) {
                 // Row 8a is the amount up to the limit: 30 gives 30.00, 180 gives 50.00. Zero or
                 // less leaves it empty.
                 return r.R8_KUP_STAR > Currency() ? CurrToStrDot(std::min(r.R8_KUP_STAR, nHranica), 2) : QString();
               },
               QString()}
    << TPrvok5{S("c5r8b"),
               [nHranica](const C5& r) {
                 // Row 8b is the rest above the limit: 180 gives 130.00. The comparison is strict,
                 // so exactly 50 fills 8a alone and leaves 8b empty.
                 return r.R8_KUP_STAR > nHranica ? CurrToStrDot(r.R8_KUP_STAR - nHranica, 2) : QString();
               },
               QString()}
    << Sumou("c5r9", &C5::R9_DDS) << Sumou("c5r10suma", &C5::R8SUMA) << Sumou("c5r11suma", &C5::R9BONUS)
    << Poctom("c5r11pm", &C5::R9MESIACE) << Sumou("c5r12", &C5::R12_BONUS_UROKY) << Sumou("c5r13", &C5::R10);
  return a;
}

// 2014 to 2017: row 8 the supplementary pension saving (2017 empty), row 10 the
// employee premium with its months, row 12 the settlement's result.
QList<TPrvok5> Stlpec5v14(bool bRiadok8) {
  // Without bRiadok8 the element c5r8 is still written, empty, and the rows after it keep their
  // places. Premium and bonus each take two elements, the sum and its months.
  QList<TPrvok5> a{RodneCislo<C5>("c5rodneCislo", true), DatumNarodenia<C5>("c5datumNarodenia")};
  a << Adresa<C5>("c5");
  a << Sumou("c5r3a", &C5::R3A) << Sumou("c5r3b", &C5::R3B) << Sumou("c5r3c", &C5::R3C) << Sumou("c5r4a", &C5::R4A)
    << Sumou("c5r4b", &C5::R4B) << Sumou("c5r5", &C5::R5) << Sumou("c5r6", &C5::R6)
    << Sumou("c5r7suma", &C5::R7SUMA) << Poctom("c5r7deti", &C5::R7DETI)
    << (bRiadok8 ? Sumou("c5r8", &C5::R8_SDS) : Prazdny<C5>("c5r8")) << Sumou("c5r9", &C5::R9_DDS)
    << Sumou("c5r10suma", &C5::R8SUMA) << Poctom("c5r10pm", &C5::R8MESIACE) << Sumou("c5r11suma", &C5::R9BONUS)
    << Poctom("c5r11pm", &C5::R9MESIACE) << Sumou("c5r12", &C5::R10);
  return a;
}

// 2013: part V of 2014 without rows 3c and 9 (the supplementary pension saving),
// the premium in row 9, the bonus in row 10, the settlement's result in row 11.
QList<TPrvok5> Stlpec5v13() {
  // Neither R3C nor R9_DDS has an element in this column, so their values do not reach the file;
  // R8_SDS keeps row 8.
  QList<TPrvok5> a{RodneCislo<C5>("c5rodneCislo", true), DatumNarodenia<C5>("c5datumNarodenia")};
  a << Adresa<C5>("c5");
  a << Sumou("c5r3a", &C5::R3A) << Sumou("c5r3b", &C5::R3B) << Sumou("c5r4a", &C5::R4A) << Sumou("c5r4b", &C5::R4B)
    << Sumou("c5r5", &C5::R5) << Sumou("c5r6", &C5::R6) << Sumou("c5r7suma", &C5::R7SUMA)
    << Poctom("c5r7deti", &C5::R7DETI) << Sumou("c5r8", &C5::R8_SDS) << Sumou("c5r9suma", &C5::R8SUMA)
    << Poctom("c5r9pm", &C5::R8MESIACE) << Sumou("c5r10suma", &C5::R9BONUS) << Poctom("c5r10pm", &C5::R9MESIACE)
    << Sumou("c5r11", &C5::R10);
  return a;
}

// 2012: the columns without the address; part IV without row 9, part V with the
// premium in row 8, the bonus in row 9 and the settlement's result in row 10.
QList<TPrvok4> Stlpec4v12() {
  // Adresa is not used because it would add the address; the surname and first name are therefore
  // listed by hand.
  QList<TPrvok4> a{RodneCislo<C4>("rodneCislo", true), DatumNarodenia<C4>("datumNarodenia"),
                   Text("priezvisko", &C4::PRIEZVISKO), Text("meno", &C4::MENO)};
  a << Sumou("r3a", &C4::R3A) << Sumou("r3b", &C4::R3B) << Boxy("") << Sumou("r5a", &C4::R5A)
    << Sumou("r5b", &C4::R5B) << Sumou("r6", &C4::R6) << Sumou("r7suma", &C4::R7SUMA)
    << Poctom("r7deti", &C4::R7DETI) << Poctom("r8ano", &C4::R8ANO) << Poctom("r8pm", &C4::R8PM);
  return a;
}

// Beyond the address, R3C, R8_SDS and R9_DDS have no element here either, which is why the premium
// moves up to row 8.
QList<TPrvok5> Stlpec5v12() {
  QList<TPrvok5> a{RodneCislo<C5>("c5rodneCislo", true), DatumNarodenia<C5>("c5datumNarodenia"),
                   Text("c5priezvisko", &C5::PRIEZVISKO), Text("c5meno", &C5::MENO)};
  a << Sumou("c5r3a", &C5::R3A) << Sumou("c5r3b", &C5::R3B) << Sumou("c5r4a", &C5::R4A) << Sumou("c5r4b", &C5::R4B)
    << Sumou("c5r5", &C5::R5) << Sumou("c5r6", &C5::R6) << Sumou("c5r7suma", &C5::R7SUMA)
    << Poctom("c5r7deti", &C5::R7DETI) << Sumou("c5r8suma", &C5::R8SUMA) << Poctom("c5r8pm", &C5::R8MESIACE)
    << Sumou("c5r9suma", &C5::R9BONUS) << Poctom("c5r9pm", &C5::R9MESIACE) << Sumou("c5r10", &C5::R10);
  return a;
}

// A column of an employee's row r, or with r null the filler column; then, where
// the version has them, the employee's children list.
template <class T>
void Stlpec(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u, const TREP_MZDHlasenieDanXml::TVerzia& v,
            const QList<TREP_MZDHlasenieDanXml::TPrvok<T>>& aPrvky, const T* r) {
  for (const TREP_MZDHlasenieDanXml::TPrvok<T>& p : aPrvky) {
    // Three cases meet here: an employee's value, the filler text when r is null, and an entry
    // without a function, which in part IV is the boxes. MESIACE must read exactly "1-12" for the
    // whole-year box; any other text falls back on MES. In a filler column sVypln "0" gives
    // thirteen zeros, an empty one thirteen empty boxes. For part V the last branch is not
    // compiled, so an entry without a function would be passed over silently.
    if (p.fHodnota)
      x.Prvok(p.sNazov, r ? p.fHodnota(*r) : p.sVypln);
    else if constexpr (std::is_same_v<T, TREP_MZDHlasenieDanCast4>)
      Mesiace(x, r && r->MESIACE == QLatin1String("1-12"), r ? r->MES : std::array<int, 12>{},
              !r && p.sVypln.isEmpty());
  }
  // Depth 4 is that of a column's content: Riadky starts at 1, and "telo", the part and the column
  // are open around it. Changing the nesting means changing this number. Filler columns have no
  // employee and so no children.
  if (r && v.bDeti)
    Deti(x, u, r->PRACOVNIK, 4);
}

// The pages of a part: the version's columns a page, a page's empty column a filler
// column.
// An empty part writes, where the version asks for it, one page whose first
// column is an empty row of the part (a column without data but with the row's
// own values), else no page.
template <class T, class F>
void Stranky(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanXml::TVerzia& v, const QList<T>& aRiadky, const char* sCast,
            const char* sStrana, const char* sAktualna, const char* sCelkovo, const char* sStlpec, F stlpec) {
  // Static so that the pointer stored below stays valid; there is one such row for each row type.
  static const T prazdny;
  // Holds pointers into aRiadky, not copies, so the list must not change while the pages are
  // written.
  QList<const T*> a;
  for (const T& r : aRiadky)
    a << &r;
  // Going in as a real row, the blank one is written through the value functions and not through
  // the filler texts. Its employee number is 0, so no children list follows.
  if (a.isEmpty() && v.bPrazdnaStrana)
    a << &prazdny;
  const int nStran = TREP_MZDHlasenieDanXml::Strany(aRiadky.size(), v);
  for (int nStrana = 1; nStrana <= nStran; ++nStrana) {
    x.Zaciatok(S(sCast)).Zaciatok(S(sStrana)).Prvok(S(sAktualna), QString::number(nStrana));
    x.Prvok(S(sCelkovo), QString::number(nStran)).Koniec(S(sStrana));
    for (int n = 1; n <= v.nNaStranu; ++n) {
      // The position runs on across pages while the column number restarts at 1. With four columns
      // a page, column 3 of page 2 is index 4 * 1 + 3 - 1 = 6, the seventh employee.
      const qsizetype i = qsizetype(v.nNaStranu) * (nStrana - 1) + n - 1;
      x.Zaciatok(S(sStlpec) + QString::number(n));
      // Every page has its full number of columns: five employees at four a page leave three
      // filler columns on page 2, each signalled by a null pointer.
      stlpec(i < a.size() ? a[i] : nullptr);
      x.Koniec(S(sStlpec) + QString::number(n));
    }
    x.Koniec(S(sCast));
  }
}

} // namespace

using TBonus33a = TREP_MZDHlasenieDanXml::TBonus33a;

// The one version here with row 1a, the blank page of an empty part and the refund request. A
// member not named in these initialisers keeps its default from the struct, so changing a default
// alters the versions that do not mention it.
const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v23{.sKod = "HLASENIEv23",
                                                                  .bRiadok1a = true,
                                                                  .bPrazdnaStrana = true,
                                                                  .bPreplatok = true,
                                                                  .bDeti = true,
                                                                  .aStlpec4 = Stlpec4v23(),
                                                                  .aStlpec5 = Stlpec5(true)};
// Shares the children lists with 2023, but passes false to Stlpec5 and so has neither c5doplnUdaj
// nor c5r3c. The settlement date is written even when part V is empty.
const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v22{.sKod = "HLASENIEv22",
                                                                  .bZuctovanieVzdy = true,
                                                                  .bDeti = true,
                                                                  .aStlpec4 = Stlpec4v22(),
                                                                  .aStlpec5 = Stlpec5(false)};
const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v21{
    .sKod = "HLASENIEv21", .bZuctovanieVzdy = true, .aStlpec4 = Stlpec4v21(), .aStlpec5 = Stlpec5v21()};
// The one version with the interest bonus ahead of the counts, which brings the two recreation
// elements with it.
const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v19{.sKod = "HLASENIEv19",
                                                                  .bZuctovanieVzdy = true,
                                                                  .aStlpec4 = Stlpec4v19(),
                                                                  .aStlpec5 = Stlpec5v19(),
                                                                  .bHlavicka19 = true,
                                                                  .nBonus33a = TBonus33a::PredPoctami};
// Uses the same columns as v19; what sets it apart is the lettered rows starting at 13 and the
// interest bonus following the counts, without the recreation elements.
const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v18{.sKod = "HLASENIEv18",
                                                                  .bZuctovanieVzdy = true,
                                                                  .aStlpec4 = Stlpec4v19(),
                                                                  .aStlpec5 = Stlpec5v19(),
                                                                  .nPismena = 13,
                                                                  .bHlavicka19 = true,
                                                                  .nBonus33a = TBonus33a::ZaPoctami};
// Carries the same form code as v14 and differs from it only in the two false arguments, which
// leave r9 and c5r8 without a value.
const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v17{.sKod = "HLASENIEv14",
                                                                  .bZuctovanieVzdy = true,
                                                                  .aStlpec4 = Stlpec4v14(false),
                                                                  .aStlpec5 = Stlpec5v14(false),
                                                                  .nPismena = 13,
                                                                  .bSchema = true,
                                                                  .bHlavicka19 = true,
                                                                  .bUrad = true,
                                                                  .bMedium5c = true,
                                                                  .nBonus33a = TBonus33a::Ziadny};
const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v14{.sKod = "HLASENIEv14",
                                                                  .bZuctovanieVzdy = true,
                                                                  .aStlpec4 = Stlpec4v14(true),
                                                                  .aStlpec5 = Stlpec5v14(true),
                                                                  .nPismena = 13,
                                                                  .bSchema = true,
                                                                  .bHlavicka19 = true,
                                                                  .bUrad = true,
                                                                  .bMedium5c = true,
                                                                  .nBonus33a = TBonus33a::Ziadny};

// Combines the part IV column of v14 with a part V of its own, and is the one version that joins
// e-mail and fax.
const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v13{.sKod = "HLASENIEv13",
                                                                  .bZuctovanieVzdy = true,
                                                                  .aStlpec4 = Stlpec4v14(true),
                                                                  .aStlpec5 = Stlpec5v13(),
                                                                  .nPismena = 13,
                                                                  .bSchema = true,
                                                                  .bHlavicka19 = true,
                                                                  .bUrad = true,
                                                                  .bMedium5c = true,
                                                                  .nBonus33a = TBonus33a::Ziadny,
                                                                  .bEmailFax = true};
// Sets its own number of columns a page, 4. Since bHlavicka12 makes Hlavicka return early, header
// flags such as bHlavicka19 or bUrad would do nothing if added here.
const TREP_MZDHlasenieDanXml::TVerzia TREP_MZDHlasenieDanXml::v12{.sKod = "Hlasenie-12",
                                                                  .bZuctovanieVzdy = true,
                                                                  .aStlpec4 = Stlpec4v12(),
                                                                  .aStlpec5 = Stlpec5v12(),
                                                                  .nPismena = 13,
                                                                  .bSchema = true,
                                                                  .bMedium5c = true,
                                                                  .nBonus33a = TBonus33a::Ziadny,
                                                                  .nNaStranu = 4,
                                                                  .bHlavicka12 = true,
                                                                  .bRocne = true};

// Division rounded up: 5 employees at 4 a page give (5 + 3) / 4 = 2 pages, 4 give 1, and none give
// 0, raised to 1 with bPrazdnaStrana. nNaStranu must be above zero.
int TREP_MZDHlasenieDanXml::Strany(qsizetype n, const TVerzia& v) {
  return std::max<int>(v.bPrazdnaStrana ? 1 : 0, int((n + v.nNaStranu - 1) / v.nNaStranu));
}

// The single entry point: it reads u and v without changing them and returns the finished lines.
// The amounts must already be in aRiadky under the indexes that v.nPismena implies.
QStringList TREP_MZDHlasenieDanXml::Riadky(const TREP_MZDHlasenieDanUdaje& u, const TVerzia& v) {
  TSYS_XmlRiadky x = v.bSchema ? TSYS_XmlRiadky(false, S("  ")) : TSYS_XmlRiadky(false, S("  "), S("dokument"), QString());
  // Content starts at depth 1 with either construction of the writer; the fixed depth that Stlpec
  // hands to Deti builds on this.
  x.Hlbka(1);
  Hlavicka(x, u, v);
  x.Zaciatok(S("telo"));
  Casti1a3(x, u, v);
  // The lambda ties the version's column list to the page loop, so Stranky needs to know nothing
  // about the elements. Its captured references are used only during this call.
  Stranky(x, v, u.aCast4, "cast4", "strana", "aktualna", "celkovo", "stlpec",
         [&](const TREP_MZDHlasenieDanCast4* r) { Stlpec(x, u, v, v.aStlpec4, r); });
  Stranky(x, v, u.aCast5, "cast5", "c5strana", "c5aktualna", "c5celkovo", "c5stlpec",
         [&](const TREP_MZDHlasenieDanCast5* r) { Stlpec(x, u, v, v.aStlpec5, r); });
  if (v.bPreplatok) {
    // Tests the formatted text of row 10, not the amount, so the request agrees with what Casti1a3
    // wrote into r10: an empty r10 means no request.
    const bool bPreplatok = !Suma(u.aRiadky.at(10)).isEmpty();
    // The postal order is always "0", so a refund is asked for to the account alone. With an
    // amount in row 10 the block holds ziadam 1, ucet 1, the IBAN and the date of preparation;
    // without one, zeros and empty elements.
    x.Zaciatok(S("ziadostVrateniePreplatku")).Prvok(S("ziadam"), Priznak(bPreplatok)).Prvok(S("poukazka"), S("0"));
    x.Prvok(S("ucet"), Priznak(bPreplatok)).Prvok(S("iban"), bPreplatok ? u.sIban : QString());
    x.Prvok(S("datum"), bPreplatok ? Datum(u.dVypracovania) : QString()).Koniec(S("ziadostVrateniePreplatku"));
  }
  x.Koniec(S("telo"));
  return x.Riadky();
}
