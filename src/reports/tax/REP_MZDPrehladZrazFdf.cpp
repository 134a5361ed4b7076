/*
 * Fills two PDF forms through FDF data, in which a value finds its place by the name of the field.
 * Prehlad and Ziadost each take the same data record, write field after field into their own
 * TSYS_FdfSubor and return its content as bytes, so they share no state. The helpers write the
 * blocks that repeat, building each name from a prefix for the month or the section. The names
 * must match those in the PDF form letter for letter, or the value has no field to go to.
 */
#include "reports/tax/REP_MZDPrehladZrazFdf.h"

#include "reports/tax/REP_FdfPolia.h"
#include "reports/tax/REP_MZDPrehladZrazVypocet.h"
#include "system/core/files/SYS_FdfSubor.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using P = TREP_FdfPolia;
using V = TREP_MZDPrehladZrazVypocet;

// The form's name of row n (1 to 21): "1" to "13", then "A" to "H".
QString Riadok(int n) { return n < V::nA ? QString::number(n) : QString(QChar(u'A' + n - V::nA)); }

// One month's block: the fields of quarter month k (1 to 3) under "k_"; rows D and
// H, the quarter's request sums, only in the third month.
void Mesiac(TSYS_FdfSubor& f, const TREP_MZDPrehladZrazXml::TUdaje& u, int k) {
  const QString sPred = QString::number(k) + u'_';
  // Months and rows are counted from 1 here but stored from 0, hence the - 1 in each index.
  const auto& a = u.aSumy[k - 1];
  const auto& d = u.aDatumy[k - 1];
  // The calendar month: the third month of quarter 2 is 3 * 1 + 3 = 6.
  f.Riadok({}).Pole(sPred + S("mesiac"), QString::number(3 * (u.nStvrtrok - 1) + k), false).Riadok({});
  for (int n = 1; n <= V::nRiadkov; ++n) {
    if ((n == V::nD || n == V::nH) && k != 3)
      continue;
    const QString sPole = sPred + S("r") + Riadok(n);
    // Only these four rows have a date, written under the same base name as their amount.
    // TREP_MZDPrehladZrazForm::Udaje fills the same four, so a change to one list needs the other.
    if (n == 1 || n == 8 || n == 9 || n == 13)
      P::Datum(f, sPole, d[n - 1]);
    if (n == 2 || n == 3 || n == 5 || n == 6)
      P::SumaZnak(f, sPole, a[n - 1]);
    else
      P::Suma(f, sPole, a[n - 1]);
    // Part I ends with row 8, part II with row 13.
    if (n == 8 || n == 13)
      f.Riadok({});
  }
}

// Section IV or V: the request and its ways of payment, under sCast + "_".
void Poukazanie(TSYS_FdfSubor& f, const QString& sCast, const TREP_MZDPrehladZrazXml::TZiadost& z) {
  // The ways of payment are written as they are set, even when the request itself is not.
  f.Pole(sCast + S("_poukazanie"), P::Znak(z.bZiadost), false);
  f.Pole(sCast + S("_postou"), P::Znak(z.bPoukazka), false);
  f.Pole(sCast + S("_ucet"), P::Znak(z.bUcet), false);
}

// Kept apart from Poukazanie because Prehlad writes the months or the year and the amount of the
// section between the two.
void Ucet(TSYS_FdfSubor& f, const QString& sCast, const TREP_MZDPrehladZrazXml::TZiadost& z) {
  f.Pole(sCast + S("_cislo_uctu"), TSYS_FdfSubor::Doslovne(z.sUcet), false)
      .Pole(sCast + S("_kod_banky"), TSYS_FdfSubor::Doslovne(z.sBanka), false);
}

} // namespace

QByteArray TREP_MZDPrehladZrazFdf::Prehlad(const TREP_MZDPrehladZrazXml::TUdaje& u, const QString& sPdf) {
  TSYS_FdfSubor f(S("\t"));
  f.Pole(S("DIC"), TSYS_FdfSubor::Doslovne(u.sDic), false);
  P::Text(f, S("danovy_urad"), u.sUrad);
  f.Pole(S("rdp"), P::Znak(!u.bOpravny), false).Pole(S("odp"), P::Znak(u.bOpravny), false);
  // The form takes only the last two digits of the year: "2011" gives "11".
  f.Pole(S("stvrtrok"), QString::number(u.nStvrtrok), false).Pole(S("rok"), u.sRok.mid(2, 2), false).Riadok({});
  P::Text(f, S("priezvisko"), u.sPriezvisko);
  P::Text(f, S("meno"), u.sMeno);
  P::Text(f, S("titul"), u.sTitul);
  f.Riadok({});
  P::Text(f, S("obch_meno"), u.sObchodne);
  P::Text(f, S("pravna_forma"), u.sForma);
  P::Text(f, S("ulica"), u.sUlica);
  P::Text(f, S("cislo"), u.sCislo);
  P::Text(f, S("psc"), u.sPsc);
  P::Text(f, S("obec"), u.sObec);
  // Split once and used twice: the preparer's phone further down is the employer's own.
  const auto [sTelPred, sTel] = P::Telefon(u.sTelefon);
  const auto [sFaxPred, sFax] = P::Telefon(u.sFax);
  P::Text(f, S("tel_predvolba"), sTelPred);
  P::Text(f, S("tel_cislo"), sTel);
  P::Text(f, S("fax_predvolba"), sFaxPred);
  P::Text(f, S("fax_cislo"), sFax);
  f.Riadok({});
  P::Text(f, S("vyhotovil"), u.sVyhotovil);
  P::Text(f, S("Vyhlasenie_tel_predvolba"), sTelPred);
  P::Text(f, S("Vyhlasenie_tel_cislo"), sTel);
  const QDate& d = u.dVyhotovenie;
  // An invalid date leaves the day, the month and the year empty together.
  f.Pole(S("Vyhlasenie_den"), d.isValid() ? P::Dve(d.day()) : QString(), false);
  f.Pole(S("Vyhlasenie_mes"), d.isValid() ? P::Dve(d.month()) : QString(), false);
  f.Pole(S("Vyhlasenie_rok"), d.isValid() ? QString::number(d.year()).right(2) : QString(), false);
  for (int k = 1; k <= 3; ++k)
    Mesiac(f, u, k);
  f.Riadok({});
  Poukazanie(f, S("IV"), u.bonus);
  f.Riadok({});
  // One box for a difference in every month of the year, else the months' own.
  const bool bVsetky = std::all_of(u.aBonus.begin(), u.aBonus.end(), [](bool b) { return b; });
  // With all twelve months set only this box is marked and the single ones stay empty; with eleven
  // set this one stays empty and those eleven are marked.
  f.Pole(S("IV_1-12"), P::Znak(bVsetky), false);
  for (int m = 1; m <= 12; ++m)
    f.Pole(S("IV_%1").arg(m), P::Znak(!bVsetky && u.aBonus[m - 1]), false);
  f.Riadok({});
  P::Suma(f, S("IV_suma"), u.bonus.nSuma);
  Ucet(f, S("IV"), u.bonus);
  f.Riadok({});
  // V_rok, written next, is filled only when the premium is requested: "2011" less one gives 2010,
  // so "10".
  Poukazanie(f, S("V"), u.premia);
  // The premium requested is that of the year before.
  f.Pole(S("V_rok"), u.premia.bZiadost ? QString::number(u.sRok.toInt() - 1).mid(2, 2) : QString(), false);
  P::Suma(f, S("V_suma"), u.premia.nSuma);
  Ucet(f, S("V"), u.premia);
  f.Riadok({}).Tlac(S("\t"));
  return f.Obsah(sPdf, S("<97fb02b45ad58b6aa2b6872c3aa1944c><577ce51eb21715563bca41206860847f>"), P::RamecStrany());
}

// The request needs only the header data and the two sums, not the monthly rows.
QByteArray TREP_MZDPrehladZrazFdf::Ziadost(const TREP_MZDPrehladZrazXml::TUdaje& u, const QString& sPdf) {
  TSYS_FdfSubor f(S("      "));
  // Unlike in the statement, the year is written here with all its digits.
  f.Pole(S("Stvrtrok"), QString::number(u.nStvrtrok), false).Pole(S("Rok"), u.sRok, false);
  P::Text(f, S("Subjekt"), P::Subjekt(u.sObchodne, u.sPriezvisko, u.sMeno, u.sTitul));
  // The field for the birth number is written empty whatever the data hold; the employer is
  // identified by DIC.
  f.Pole(S("Rodne_cislo"), QString(), false).Pole(S("DIC"), TSYS_FdfSubor::Doslovne(u.sDic), false);
  f.Pole(S("Ulica"), P::Ulica(u.sUlica, u.sCislo), false);
  P::Text(f, S("PSC"), u.sPsc);
  P::Text(f, S("Obec"), u.sObec);
  f.Pole(S("Stat"), S("SK"), false).Pole(S("Riadny"), P::Znak(!u.bOpravny), false);
  f.Pole(S("Opravny"), P::Znak(u.bOpravny), false);
  f.Pole(S("Datum"), u.dVyhotovenie.isValid() ? u.dVyhotovenie.toString(S("dd.MM.yyyy")) : QString(), false);
  // Both amounts are written whether or not their requests are ticked.
  f.Pole(S("SumaBonus"), P::Ciarka(u.bonus.nSuma), false).Pole(S("SumaPremia"), P::Ciarka(u.premia.nSuma), false);
  f.Riadok({}).Tlac(S("\t"));
  return f.Obsah(sPdf, S("<d9664e013e40eb1b410d492f60a00950><fd19c945feefe8d7d2ba0f2d6f95099a>"), P::RamecStrany());
}
