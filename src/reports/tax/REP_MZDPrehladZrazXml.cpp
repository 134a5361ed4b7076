/*
 * Turns a filled TUdaje into the XML lines of the quarterly statement. Riadky passes one
 * TSYS_XmlRiadky through the helpers, and each appends its elements at the current place, so the
 * order of the calls is the order of the document. Every helper closes what it opens, which keeps
 * the nesting right for the next. Amounts, dates and flags are taken as given; only the calendar
 * month numbers and the flag for all twelve months are worked out here.
 */
#include "reports/tax/REP_MZDPrehladZrazXml.h"

#include "reports/tax/REP_MZDPrehladMesXml.h"
#include "system/core/files/SYS_XmlRiadky.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Priznak(bool b) { return b ? S("1") : S("0"); }

// An unset date becomes empty text, so its element is still written and the number of lines stays
// the same.
QString Datum(const QDate& d) { return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString(); }

QString Suma(const Currency& c) { return TREP_MZDPrehladMesXml::Suma(c); }

// The same name opens and closes the element, so one helper serves both "tel" and "fax".
void Telefon(TSYS_XmlRiadky& x, const char* sPrvok, const QString& sCislo) {
  const auto [sPredcislie, sZvysok] = TREP_MZDPrehladMesXml::Telefon(sCislo);
  x.Zaciatok(S(sPrvok)).Prvok(S("predcislie"), sPredcislie).Prvok(S("cislo"), sZvysok).Koniec(S(sPrvok));
}

void Hlavicka(TSYS_XmlRiadky& x, const TREP_MZDPrehladZrazXml::TUdaje& u) {
  x.Zaciatok(S("hlavicka")).Prvok(S("dic"), u.sDic).Prvok(S("danovyUrad"), u.sUrad);
  // Both flags come from bOpravny, so exactly one of them is 1.
  x.Zaciatok(S("druhPrehladu")).Prvok(S("riadny"), Priznak(!u.bOpravny)).Prvok(S("opravny"), Priznak(u.bOpravny));
  x.Koniec(S("druhPrehladu"));
  x.Zaciatok(S("zdanovacieObdobie")).Prvok(S("stvrtrok"), QString::number(u.nStvrtrok)).Prvok(S("rok"), u.sRok);
  x.Koniec(S("zdanovacieObdobie"));
  x.Zaciatok(S("fo")).Prvok(S("priezvisko"), u.sPriezvisko).Prvok(S("meno"), u.sMeno).Prvok(S("titul"), u.sTitul);
  x.Koniec(S("fo"));
  x.Zaciatok(S("po")).Prvok(S("obchodneMeno"), u.sObchodne).Prvok(S("pravnaForma"), u.sForma).Koniec(S("po"));
  x.Zaciatok(S("sidlo")).Prvok(S("ulica"), u.sUlica).Prvok(S("cislo"), u.sCislo).Prvok(S("psc"), u.sPsc);
  x.Prvok(S("obec"), u.sObec);
  Telefon(x, "tel", u.sTelefon);
  Telefon(x, "fax", u.sFax);
  x.Koniec(S("sidlo")).Koniec(S("hlavicka"));
}

// Quarter month k's rows 1 to 13: the dated rows as a date and an amount.
void Mesiac(TSYS_XmlRiadky& x, const TREP_MZDPrehladZrazXml::TUdaje& u, int k) {
  const QString sMesiac = S("mesiac%1").arg(k);
  // The month of the year from quarter and position: quarter 3, k = 2 gives 3 * 2 + 2 = 8.
  x.Zaciatok(sMesiac).Prvok(S("kalendarnyMesiac"), QString::number(3 * (u.nStvrtrok - 1) + k));
  for (int n = 1; n <= 13; ++n) {
    const QString sRiadok = S("r%1").arg(n, 2, 10, QLatin1Char('0'));
    const QString sSuma = Suma(u.aSumy[k - 1][n - 1]);
    if (n == 1 || n == 8 || n == 9 || n == 13)
      x.Zaciatok(sRiadok).Prvok(S("datum"), Datum(u.aDatumy[k - 1][n - 1])).Prvok(S("suma"), sSuma).Koniec(sRiadok);
    else
      x.Prvok(sRiadok, sSuma);
  }
  x.Koniec(sMesiac);
}

// Quarter month k's rows A to H; rows D and H, the quarter's sums, only in its third.
void Rekapitulacia(TSYS_XmlRiadky& x, const TREP_MZDPrehladZrazXml::TUdaje& u, int k) {
  const QString sMesiac = S("mesiac%1a").arg(k);
  x.Zaciatok(sMesiac);
  for (int n = 14; n <= 21; ++n) {
    // Positions 14 to 21 become the letters A to H: n = 17 gives A + 3 = D. Months 1 and 2 thus
    // write six rows, month 3 all eight.
    const QChar c(u'A' + n - 14);
    if (k < 3 && (c == u'D' || c == u'H'))
      continue;
    x.Prvok(S("r") + c, Suma(u.aSumy[k - 1][n - 1]));
  }
  x.Koniec(sMesiac);
}

// Shared by both requests. The account elements are written even when the account is empty.
void SposobPlatby(TSYS_XmlRiadky& x, const TREP_MZDPrehladZrazXml::TZiadost& z) {
  x.Zaciatok(S("sposobPlatby")).Prvok(S("poukazka"), Priznak(z.bPoukazka)).Prvok(S("ucet"), Priznak(z.bUcet));
  x.Koniec(S("sposobPlatby")).Prvok(S("suma"), Suma(z.nSuma));
  x.Zaciatok(S("bankovyUcet")).Prvok(S("cisloUctu"), z.sUcet).Prvok(S("kodBanky"), z.sBanka);
  x.Koniec(S("bankovyUcet"));
}

// The request of the bonus difference: the months it is asked for, all twelve in
// one flag when every month of the year has one.
void Bonus(TSYS_XmlRiadky& x, const TREP_MZDPrehladZrazXml::TUdaje& u) {
  // The common flag and the single ones exclude each other: with all twelve months set only
  // pSmesiac1az12 is 1, with just months 2 and 5 only pSmesiac2 and pSmesiac5 are. They follow
  // aBonus alone, whether or not the request is ticked.
  const bool bVsetky = std::all_of(u.aBonus.begin(), u.aBonus.end(), [](bool b) { return b; });
  x.Zaciatok(S("poukazanieSumy")).Prvok(S("poukazat"), Priznak(u.bonus.bZiadost));
  x.Prvok(S("pSmesiac1az12"), Priznak(bVsetky));
  for (int m = 1; m <= 12; ++m)
    x.Prvok(S("pSmesiac%1").arg(m), Priznak(!bVsetky && u.aBonus[m - 1]));
  SposobPlatby(x, u.bonus);
  x.Koniec(S("poukazanieSumy"));
}

void Premia(TSYS_XmlRiadky& x, const TREP_MZDPrehladZrazXml::TUdaje& u) {
  x.Zaciatok(S("rozdielZP")).Prvok(S("poukazat"), Priznak(u.premia.bZiadost));
  // The year belongs to a ticked request; otherwise the element stays empty.
  x.Prvok(S("rokRR"), u.premia.bZiadost ? u.sRok : QString());
  SposobPlatby(x, u.premia);
  x.Koniec(S("rozdielZP"));
}

} // namespace

QStringList TREP_MZDPrehladZrazXml::Riadky(const TUdaje& u) {
  TSYS_XmlRiadky x(true, S("  "));
  x.Hlbka(1);
  Hlavicka(x, u);
  x.Zaciatok(S("telo"));
  for (int k = 1; k <= 3; ++k)
    Mesiac(x, u, k);
  // A second loop, because the recapitulations follow after all three month blocks.
  for (int k = 1; k <= 3; ++k)
    Rekapitulacia(x, u, k);
  Telefon(x, "tel", u.sTelefon);
  x.Zaciatok(S("datumVyhotovenia"));
  const QDate& d = u.dVyhotovenie;
  // Day and month go out without leading zeros, unlike the dates of the rows.
  x.Prvok(S("den"), d.isValid() ? QString::number(d.day()) : QString());
  x.Prvok(S("mesiac"), d.isValid() ? QString::number(d.month()) : QString());
  x.Prvok(S("rok"), d.isValid() ? QString::number(d.year()) : QString());
  x.Koniec(S("datumVyhotovenia"));
  Bonus(x, u);
  Premia(x, u);
  x.Koniec(S("telo"));
  return x.Riadky();
}
