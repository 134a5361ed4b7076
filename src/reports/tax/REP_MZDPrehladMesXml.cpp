/*
 * Turns one month's statement data into the lines of the e-filing XML, for six form versions.
 * Riadky creates the TSYS_XmlRiadky writer and hands it by reference to the helpers for the
 * header, the parts and the preparer, then returns the lines the writer gathered. The writer is
 * the only state the helpers share, and elements come out in the order of the calls, so moving a
 * call moves the element in the file. TVerzia decides which elements a version has: its three
 * flags switch single rows, its nTvar the larger shapes.
 */
#include "reports/tax/REP_MZDPrehladMesXml.h"

#include "reports/tax/REP_MZDPrehladMesUdaje.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/files/SYS_XmlRiadky.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Priznak(bool b) { return b ? S("1") : S("0"); }

// An invalid date gives empty text, so the element is still written, only without content.
QString Datum(const QDate& d) { return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString(); }

using TTvar = TREP_MZDPrehladMesXml::TVerzia::TTvar;

// The kind of the statement, its period and the date a corrective one names.
void Obdobie(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u) {
  // Both flags come from bOpravny, so exactly one of the two is 1.
  x.Zaciatok(S("druhPrehladu")).Prvok(S("riadny"), Priznak(!u.bOpravny)).Prvok(S("opravny"), Priznak(u.bOpravny));
  x.Koniec(S("druhPrehladu"));
  x.Zaciatok(S("zdanovacieObdobie")).Prvok(S("mesiac"), QString::number(u.nMesiac));
  x.Prvok(S("rok"), QString::number(u.nRok)).Koniec(S("zdanovacieObdobie"));
  // For a regular statement the element stays empty even when dOpravny holds a date.
  x.Prvok(S("datumZisteniaOP"), u.bOpravny ? Datum(u.dOpravny) : QString());
}

// The employer's names and the start of its seat, up to the municipality.
void Zamestnavatel(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u, bool bTitulZa) {
  x.Zaciatok(S("fo")).Prvok(S("priezvisko"), u.sPriezvisko).Prvok(S("meno"), u.sMeno).Prvok(S("titul"), u.sTitul);
  // The data have no value for titulZa, so it is written empty where the version has it.
  if (bTitulZa)
    x.Prvok(S("titulZa"), QString());
  x.Koniec(S("fo"));
  x.Zaciatok(S("po")).Prvok(S("obchodneMeno"), u.sObchodne).Prvok(S("pravnaForma"), u.sForma).Koniec(S("po"));
  // sidlo is still open on return, and the caller must close it: Hlavicka first adds stat,
  // Hlavicka13 the split phone and fax. Without that Koniec the rest of the header would be nested
  // in the seat.
  x.Zaciatok(S("sidlo")).Prvok(S("ulica"), u.sUlica).Prvok(S("cislo"), u.sCislo).Prvok(S("psc"), u.sPsc);
  x.Prvok(S("obec"), u.sObec);
}

// Serves V16 and the versions from 2019; the two older shapes go through Hlavicka13.
void Hlavicka(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u, const TREP_MZDPrehladMesXml::TVerzia& v) {
  x.Zaciatok(S("hlavicka")).Prvok(S("dic"), u.sDic);
  if (v.nTvar == TTvar::V16)
    x.Prvok(S("danovyUrad"), u.sUrad);
  Obdobie(x, u);
  Zamestnavatel(x, u, true);
  x.Prvok(S("stat"), S("SK")).Koniec(S("sidlo"));
  // The filer's elements stand three tabs in, all of them empty.
  x.Zaciatok(S("podava"));
  // These lines are passed as finished text with their own tabs and tags, so neither the
  // indentation nor the closing tag comes from Prvok.
  for (const char* s : {"priezvisko", "meno", "titul", "titulZa", "rodneCislo", "datumNarodenia", "dic", "obchodneMeno",
                        "pravnaForma", "ulica", "cislo", "psc", "obec", "stat"})
    x.Riadok(S("\t\t\t<%1></%1>").arg(QLatin1String(s)));
  x.Koniec(S("podava"));
  x.Prvok(S("tel"), u.sTelefon).Prvok(S("email"), u.sEmail).Koniec(S("hlavicka"));
}

void Telefon(TSYS_XmlRiadky& x, const char* sPrvok, const QString& sCislo) {
  // The class name is needed here: a plain Telefon would find this function itself instead of the
  // splitting one.
  const auto [sPredcislie, sZvysok] = TREP_MZDPrehladMesXml::Telefon(sCislo);
  x.Zaciatok(S(sPrvok)).Prvok(S("predcislie"), sPredcislie).Prvok(S("cislo"), sZvysok).Koniec(S(sPrvok));
}

// Prehlad-13's header: no titulZa, stat, filer, phone or e-mail of its own; the
// seat's phone and fax split, and the preparer inside it (with bCast5 after the
// counts of part V).
void Hlavicka13(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u, bool bCast5) {
  x.Zaciatok(S("hlavicka")).Prvok(S("dic"), u.sDic).Prvok(S("danovyUrad"), u.sUrad);
  Obdobie(x, u);
  Zamestnavatel(x, u, false);
  Telefon(x, "tel", u.sTelefon);
  Telefon(x, "fax", u.sFax);
  x.Koniec(S("sidlo"));
  if (bCast5) {
    // Cast5 takes its number of pages from the same function, so the header's count agrees with
    // the pages written. Five employees give (5 + 3) / 4 = 2 pages, none give 0.
    x.Prvok(S("pocetStranC5"), QString::number(TREP_MZDPrehladMesXml::StranyCast5(u.aCast5.size())));
    x.Prvok(S("pocetZamC5"), QString::number(u.aCast5.size()));
  }
  x.Zaciatok(S("vyhotovil")).Prvok(S("meno"), u.sVyhotovil);
  Telefon(x, "tel", u.sTelefon);
  x.Prvok(S("datumVyhotovenia"), Datum(u.dVyhotovenie)).Koniec(S("vyhotovil")).Koniec(S("hlavicka"));
}

void Cast1(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u, const TREP_MZDPrehladMesXml::TVerzia& v) {
  // The row number is also the index into aRiadky, and it is padded to two digits, so row 2
  // becomes r02. Together with Cast2 this reads the indexes 0 to 14, all of which must exist.
  const auto riadok = [&](int n) {
    x.Prvok(S("r%1").arg(n, 2, 10, QLatin1Char('0')), TREP_MZDPrehladMesXml::Suma(u.aRiadky.at(n)));
  };
  x.Zaciatok(S("cast1"));
  riadok(0);
  // Row 1 is written by hand because it holds a date beside its amount, which the lambda can't
  // express.
  x.Zaciatok(S("r01")).Prvok(S("datum"), Datum(u.dDatum01));
  x.Prvok(S("suma"), TREP_MZDPrehladMesXml::Suma(u.aRiadky.at(1))).Koniec(S("r01"));
  if (v.bRiadok01a) {
    x.Zaciatok(S("r01a"));
    // The month has no leading zero: month 3 of 2024 gives "3.2024". If either number is missing,
    // the text is empty.
    x.Prvok(S("mesiacRok"), u.nMesiac01a > 0 && u.nRok01a > 0 ? S("%1.%2").arg(u.nMesiac01a).arg(u.nRok01a) : QString());
    x.Prvok(S("suma"), TREP_MZDPrehladMesXml::Suma(u.nSuma01a)).Koniec(S("r01a"));
  }
  if (v.bRiadok01b)
    x.Prvok(S("r01b"), QString());
  for (int n = 2; n <= 7; ++n)
    riadok(n);
  // Here the date of row 8 is left out; only the older shapes write dDatum08.
  if (v.nTvar == TTvar::Od2019)
    riadok(8);
  else {
    x.Zaciatok(S("r08")).Prvok(S("datum"), Datum(u.dDatum08));
    x.Prvok(S("suma"), TREP_MZDPrehladMesXml::Suma(u.aRiadky.at(8))).Koniec(S("r08"));
  }
  if (v.bRiadok08b)
    x.Prvok(S("r08b"), Priznak(u.bPostup08b));
  x.Koniec(S("cast1"));
}

void Cast2(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u) {
  x.Zaciatok(S("cast2"));
  // Rows 9 to 14 are named by letters: 9 gives 'A' + 0, so rA, and 14 gives 'A' + 5, so rF.
  for (int n = 9; n <= 14; ++n)
    x.Prvok(S("r") + QChar(u'A' + n - 9), TREP_MZDPrehladMesXml::Suma(u.aRiadky.at(n)));
  x.Koniec(S("cast2"));
}

// The two flags are independent of each other here: both may be 1, or both 0.
void SposobPlatby(TSYS_XmlRiadky& x, bool bPoukazka, bool bUcet) {
  x.Zaciatok(S("sposobPlatby")).Prvok(S("poukazka"), Priznak(bPoukazka)).Prvok(S("ucet"), Priznak(bUcet));
  x.Koniec(S("sposobPlatby"));
}

// Part III from 2016: the requests, the way of payment, and the account (from 2019
// the IBAN alone).
void Cast3(TSYS_XmlRiadky& x, const TREP_MZDPrehladMesUdaje& u, TTvar nTvar) {
  x.Zaciatok(S("cast3"));
  // The amount is written whether or not the request flag is set.
  const auto poukazat = [&](const char* sPrvok, bool bZiadam, const Currency& nSuma) {
    x.Zaciatok(S(sPrvok)).Prvok(S("ziadam"), Priznak(bZiadam));
    x.Prvok(S("suma"), TREP_MZDPrehladMesXml::Suma(nSuma)).Koniec(S(sPrvok));
  };
  poukazat("poukazatBonus", u.bZiadostB, u.nBonus);
  poukazat("poukazatPremiu", u.bZiadostP, u.nPremium);
  if (nTvar == TTvar::Od2019)
    poukazat("poukazatBonusNaUroky", u.bZiadostU, u.nUrok);
  SposobPlatby(x, u.bPoukazka, u.bUcet);
  if (nTvar == TTvar::Od2019)
    x.Prvok(S("IBAN"), u.sIban);
  else {
    // Only V16 gets here, since Riadky sends Prehlad-12 and Prehlad-13 to Blok13.
    x.Zaciatok(S("bankovyUcet")).Prvok(S("predcislieUctu"), u.sPredcislie).Prvok(S("cisloUctu"), u.sUcet);
    x.Prvok(S("kodBanky"), u.sBanka).Prvok(S("IBAN"), u.sIban).Koniec(S("bankovyUcet"));
  }
  x.Koniec(S("cast3"));
}

// One request block of Prehlad-13: part III the bonus of a quarter, part IV the
// premium of a year.
struct TBlok13 {
  // The element names that differ between the two blocks. Riadky fills this struct by position, so
  // a change in the order of the fields must be made there too.
  const char *sCast, *sObdobie;
  bool bZiadam;
  QString sObdobieText;
  bool bPoukazka, bUcet;
  Currency nSuma;
  QString sUcet, sBanka;
};

// One employee column of part V; an empty one (nullptr) with all its elements.
void Stlpec(TSYS_XmlRiadky& x, int n, const TREP_PrehladCast5Riadok* r) {
  // Stands in for a missing employee, so the code below needs no null checks. It must live as long
  // as z, which may refer to it.
  const TREP_PrehladCast5Riadok prazdny;
  const TREP_PrehladCast5Riadok& z = r ? *r : prazdny;
  const auto suma = [](const Currency& c) { return TREP_MZDPrehladMesXml::Suma(c); };
  // Tests r and not the value: a present employee without the claim gets "0", an empty column gets
  // no text at all.
  const auto box = [r](bool b) { return r ? Priznak(b) : QString(); };
  const QString sStlpec = S("stlpec%1").arg(n);
  x.Zaciatok(sStlpec).Prvok(S("rodneCislo"), z.sRodneCislo).Prvok(S("priezvisko"), z.sPriezvisko);
  x.Prvok(S("meno"), z.sMeno).Zaciatok(S("trvalyPobyt")).Prvok(S("ulica"), z.sUlica).Prvok(S("cislo"), z.sCislo);
  x.Prvok(S("psc"), z.sPsc).Prvok(S("obec"), z.sObec).Prvok(S("stat"), z.sStat).Koniec(S("trvalyPobyt"));
  x.Prvok(S("r3"), suma(z.nPrijem)).Prvok(S("r4"), suma(z.nPrijemDohoda));
  x.Zaciatok(S("r5")).Prvok(S("socialne"), suma(z.nPoistSp)).Prvok(S("zdravotne"), suma(z.nPoistZp)).Koniec(S("r5"));
  x.Prvok(S("r6"), suma(z.nPreddavky));
  x.Zaciatok(S("r7")).Prvok(S("box1"), box(z.bOdpocet)).Prvok(S("box2"), box(z.bRocneZuctovanie)).Koniec(S("r7"));
  x.Zaciatok(S("r8")).Prvok(S("a"), suma(z.nBonusA)).Prvok(S("b"), suma(z.nBonusB)).Koniec(S("r8"));
  x.Zaciatok(S("r9")).Prvok(S("suma"), suma(z.nPremia));
  // The count is kept as Currency, so it is printed with no decimals: two children give "2", where
  // Suma would give "2.00".
  x.Prvok(S("pocetDeti"), z.nDeti == Currency() ? QString() : CurrToStrDot(z.nDeti, 0)).Koniec(S("r9"));
  x.Koniec(sStlpec);
}

// Part V: a page of four columns for every four employees.
void Cast5(TSYS_XmlRiadky& x, const QList<TREP_PrehladCast5Riadok>& a) {
  // Without employees this is 0, and no cast5 element is written.
  const int nStran = TREP_MZDPrehladMesXml::StranyCast5(a.size());
  for (int nStrana = 0; nStrana < nStran; ++nStrana) {
    x.Zaciatok(S("cast5")).Zaciatok(S("strana")).Prvok(S("aktualna"), QString::number(nStrana + 1));
    x.Prvok(S("celkovo"), QString::number(nStran)).Koniec(S("strana"));
    for (int n = 0; n < 4; ++n) {
      // With five employees the second page starts at index 4, which is filled; indexes 5 to 7 lie
      // past the end and become empty columns.
      const qsizetype i = qsizetype(nStrana) * 4 + n;
      Stlpec(x, n + 1, i < a.size() ? &a[i] : nullptr);
    }
    x.Koniec(S("cast5"));
  }
}

void Blok13(TSYS_XmlRiadky& x, const TBlok13& b) {
  x.Zaciatok(S(b.sCast)).Prvok(S("poukazat"), Priznak(b.bZiadam)).Prvok(S(b.sObdobie), b.sObdobieText);
  SposobPlatby(x, b.bPoukazka, b.bUcet);
  x.Prvok(S("suma"), TREP_MZDPrehladMesXml::Suma(b.nSuma));
  x.Zaciatok(S("bankovyUcet")).Prvok(S("cisloUctu"), b.sUcet).Prvok(S("kodBanky"), b.sBanka).Koniec(S("bankovyUcet"));
  x.Koniec(S(b.sCast));
}

} // namespace

// The three flags stand for r01a, r01b and r08b, in this order. A version that names no shape gets
// Od2019.
const TREP_MZDPrehladMesXml::TVerzia TREP_MZDPrehladMesXml::v26{"prehlad26", "PREHLADv26", true, true, true};
const TREP_MZDPrehladMesXml::TVerzia TREP_MZDPrehladMesXml::v24{"prehlad24", "PREHLADv24", true, false, true};
const TREP_MZDPrehladMesXml::TVerzia TREP_MZDPrehladMesXml::v19{"prehlad19", "PREHLADv19", false, false, false};
const TREP_MZDPrehladMesXml::TVerzia TREP_MZDPrehladMesXml::v16{"prehlad16", "PREHLADv16", false, false, false,
                                                                 TTvar::V16};
const TREP_MZDPrehladMesXml::TVerzia TREP_MZDPrehladMesXml::v13{"prehlad13", "Prehlad-13", false, false, false,
                                                                 TTvar::V13};
const TREP_MZDPrehladMesXml::TVerzia TREP_MZDPrehladMesXml::v12{"prehlad12", "Prehlad-12", false, false, false,
                                                                 TTvar::V12};

std::pair<QString, QString> TREP_MZDPrehladMesXml::Telefon(const QString& s) {
  const qsizetype n = s.indexOf(u'/');
  const QString sPredcislie = n < 0 ? QString() : s.left(n);
  // Without a slash n is -1, so the cut starts at character 0. "02/12345678" gives "02" and
  // "12345678". The blanks are removed after the cut and so count towards the eight characters.
  return {sPredcislie, s.mid(n + 1, 8).remove(u' ')};
}

QString TREP_MZDPrehladMesXml::Suma(const Currency& c) {
  const QString s = CurrToStrDot(c, 2);
  // The printed text is compared, not the amount, so 0.004, which prints as 0.00, becomes empty as
  // well.
  return s == QLatin1String("0.00") || s == QLatin1String("-0.00") ? QString() : s;
}

QStringList TREP_MZDPrehladMesXml::Riadky(const TREP_MZDPrehladMesUdaje& u, const TVerzia& v) {
  // b13 is true for Prehlad-12 too, which thus takes every Prehlad-13 branch; b12 alone adds what
  // only Prehlad-12 has.
  const bool b12 = v.nTvar == TTvar::V12, b13 = b12 || v.nTvar == TTvar::V13;
  TSYS_XmlRiadky x(b12, S("  "));
  // hlavicka, telo and vyhotovil are written here without opening an element around them, so the
  // nesting starts at level 1.
  x.Hlbka(1);
  b13 ? Hlavicka13(x, u, b12) : Hlavicka(x, u, v);
  x.Zaciatok(S("telo"));
  Cast1(x, u, v);
  Cast2(x, u);
  if (!b13)
    Cast3(x, u, v.nTvar);
  else {
    // The bonus uses the fields without a suffix, the premium those ending in P; each block has
    // its own account and way of payment.
    Blok13(x, {"cast3", "stvrtrok", u.bZiadostB, u.sStvrtrok, u.bPoukazka, u.bUcet, u.nBonus, u.sUcet, u.sBanka});
    Blok13(x, {"cast4", "rok", u.bZiadostP, u.sRokP, u.bPoukazkaP, u.bUcetP, u.nPremium, u.sUcetP, u.sBankaP});
  }
  if (b12)
    Cast5(x, u.aCast5);
  x.Koniec(S("telo"));
  // The older shapes already have the preparer in their header. Here the phone is written whole,
  // not split.
  if (!b13) {
    x.Zaciatok(S("vyhotovil")).Prvok(S("meno"), u.sVyhotovil).Prvok(S("tel"), u.sTelefon);
    x.Prvok(S("datumVyhotovenia"), Datum(u.dVyhotovenie)).Koniec(S("vyhotovil"));
  }
  return x.Riadky();
}
