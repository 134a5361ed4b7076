/*
 * Turns a VAT return into the lines of its e-filing XML. Two builders make the documents,
 * RiadkyCData for the forms up to 2017 and Dokument2018 for the later ones, and the Riadky methods
 * choose the line elements and the place of the mark. Both write into one TSYS_XmlRiadky in
 * document order: the shared header, the contacts, the date, then the body. Telo goes through the
 * element names, finds each amount through Edit and prints it through Suma.
 */
#include "reports/vat/REP_DPH_PriznanieXml.h"

#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_SuhrnnyXml.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/files/SYS_XmlRiadky.h"

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

QString Priznak(bool b) { return b ? S("1") : S("0"); }

QString Cislo(int n) { return n > 0 ? QString::number(n) : QString(); }

// The header up to the firm's name and address, which every form shares; b2018
// adds the 69aa representative; the name has nPrazdnych empty lines after its two.
void Zaciatok(TSYS_XmlRiadky& x, const TREP_DPH_Priznanie& p, bool b2018, int nPrazdnych = 1) {
  // Leaves hlavicka and adresa open: the caller adds the phones, closes adresa and writes
  // opravnenaOsoba before Datum closes hlavicka.
  x.Hlbka(1).Zaciatok(S("hlavicka"));
  x.Zaciatok(S("identifikacneCislo")).Prvok(S("kodStatu"), S("SK")).Prvok(S("cislo"), p.sDic);
  x.Koniec(S("identifikacneCislo")).Prazdny(S("dic"));
  x.Prvok(S("danovyUrad"), p.sDanovyUrad).Prvok(S("nevzniklaPov"), Priznak(p.bNarok));
  x.Zaciatok(S("typDP"))
      .Prvok(S("rdp"), Priznak(p.sDruh == QLatin1String("R")))
      .Prvok(S("odp"), Priznak(p.sDruh == QLatin1String("O")))
      .Prvok(S("ddp"), Priznak(p.sDruh == QLatin1String("D")))
      .Text(S("datumZisteniaDdp"), p.sDruh == QLatin1String("D") ? DateToStr(p.dDodatocne) : QString())
      .Koniec(S("typDP"));
  x.Zaciatok(S("osoba"));
  int i = 0;
  // The position in the list is the value of nPlatitel that sets the flag: 2 gives 1 in inaPovinna
  // and 0 in the others. Reordering the names would therefore also change what the number selects.
  for (const char* s : {"platitel", "registrovana", "inaPovinna", "zdanitelna", "zastupca"})
    x.Prvok(S(s), Priznak(p.nPlatitel == i++));
  if (b2018)
    x.Prvok(S("zastupca69aa"), Priznak(p.nPlatitel == 5));
  x.Koniec(S("osoba"));
  x.Zaciatok(S("zdanObd"));
  // Both elements are written in any case; a value of 0 gives an empty one, so quarter 2 with
  // month 0 yields an empty mesiac and stvrtrok 2.
  for (const auto& [sPrvok, n] : {std::pair{"mesiac", p.nMesiac}, std::pair{"stvrtrok", p.nStvrtrok}}) {
    if (n > 0)
      x.Prvok(S(sPrvok), Cislo(n));
    else
      x.Prazdny(S(sPrvok), true);
  }
  x.Prvok(S("rok"), QString::number(p.nRok)).Koniec(S("zdanObd"));
  x.Zaciatok(S("meno")).Prvok(S("riadok"), p.sNazov).Prvok(S("riadok"), p.sNazov2);
  for (int i = 0; i < nPrazdnych; ++i)
    x.Prvok(S("riadok"), QString());
  x.Koniec(S("meno"));
  x.Zaciatok(S("adresa"))
      .Prvok(S("ulica"), p.sUlica)
      .Prvok(S("cislo"), p.sCislo)
      .Prvok(S("psc"), p.sPsc)
      .Prvok(S("obec"), p.sObec);
}

// A phone as its prefix and at most 8 characters of the number.
void Telefon(TSYS_XmlRiadky& x, const QString& sTelefon) {
  x.Zaciatok(S("tel"))
      .Prvok(S("predcislie"), TREP_SuhrnnyXml::Predcislie(sTelefon))
      .Prvok(S("cislo"), TREP_SuhrnnyXml::Cislo(sTelefon))
      .Koniec(S("tel"));
}

// The date of the return and the end of the header.
void Datum(TSYS_XmlRiadky& x, const TREP_DPH_Priznanie& p) {
  x.Prvok(S("datumVyhlasenia"), DateToStr(p.dZostavena)).Koniec(S("hlavicka"));
}

// The body of the 2012 form: 38 lines, the mark of § 79 (2) after line 31.
const QStringList& Prvky2012() {
  static const QStringList a = TREP_DPH_PriznanieXml::Prvky(38);
  return a;
}

} // namespace

QString TREP_DPH_PriznanieXml::Suma(const Currency& c) {
  // FormatCurr is expected to write a decimal comma, on which both the zero test and the
  // replacement rest. Zero is judged on the formatted text, so an amount that shows as 0,00 comes
  // out empty.
  const QString s = FormatCurr(S("0.00"), c);
  return s == QLatin1String("0,00") ? QString() : QString(s).replace(u',', u'.');
}

QStringList TREP_DPH_PriznanieXml::Riadky2016(const TREP_DPH_Priznanie& p) {
  return RiadkyCData(p, 1, Prvky2012(), S("r31"));
}

QStringList TREP_DPH_PriznanieXml::Riadky2010(const TREP_DPH_Priznanie& p) {
  static const QStringList aPrvky = Prvky(37);
  return RiadkyCData(p, 2, aPrvky, S("r29"));
}

QStringList TREP_DPH_PriznanieXml::RiadkyCData(const TREP_DPH_Priznanie& p, int nPrazdnych, const QStringList& aPrvky,
                                               const QString& sPodmienky) {
  // The first argument separates the two kinds of document: true here for the CDATA values, false
  // in Dokument2018 for plain ones.
  TSYS_XmlRiadky x(true, S("  "));
  Zaciatok(x, p, false, nPrazdnych);
  Telefon(x, p.sTelefon);
  x.Zaciatok(S("fax")).Prazdny(S("predcislie"), true).Prazdny(S("cislo"), true).Koniec(S("fax"));
  x.Koniec(S("adresa")).Zaciatok(S("opravnenaOsoba")).Prvok(S("menoPriezvisko"), p.sOsoba);
  Telefon(x, p.sTelefonOsoby);
  x.Koniec(S("opravnenaOsoba"));
  Datum(x, p);
  Telo(x, aPrvky, sPodmienky, p.aRiadky, p.bPodm);
  return x.Riadky();
}

void TREP_DPH_PriznanieXml::Hlavicka2018(TSYS_XmlRiadky& x, const TREP_DPH_Priznanie& p) {
  Zaciatok(x, p, true);
  x.Prvok(S("telefon"), p.sTelefon).Prvok(S("email"), p.sEmail).Koniec(S("adresa"));
  x.Zaciatok(S("opravnenaOsoba"))
      .Prvok(S("menoPriezvisko"), p.sOsoba)
      .Prvok(S("telefon"), p.sTelefonOsoby)
      .Prvok(S("email"), p.sEmailOsoby)
      .Koniec(S("opravnenaOsoba"));
  Datum(x, p);
}

QStringList TREP_DPH_PriznanieXml::Riadky2018(const TREP_DPH_Priznanie& p) {
  return Dokument2018(p, Prvky2012(), S("r31"));
}

QStringList TREP_DPH_PriznanieXml::Dokument2018(const TREP_DPH_Priznanie& p, const QStringList& aPrvky,
                                                const QString& sPodmienky) {
  TSYS_XmlRiadky x(false, S("  "));
  Hlavicka2018(x, p);
  Telo(x, aPrvky, sPodmienky, p.aRiadky, p.bPodm);
  return x.Riadky();
}

QStringList TREP_DPH_PriznanieXml::Prvky(int nRiadkov, const QMap<int, QString>& aPismena) {
  QStringList aPrvky;
  for (int n = 1; n <= nRiadkov; ++n) {
    const QString sHlavny = QStringLiteral("r%1").arg(n, 2, 10, QLatin1Char('0'));
    aPrvky << sHlavny;
    for (const QChar c : aPismena.value(n))
      aPrvky << sHlavny + c;
  }
  return aPrvky;
}

QString TREP_DPH_PriznanieXml::Edit(const QString& sPrvok) {
  const QString sCislo = sPrvok.mid(1, 2);
  if (sPrvok.size() == 3)
    return u'R' + sCislo;
  // The letter becomes a digit counted from 1, so "r01a" gives R9011. Only a to i keep it to one
  // digit.
  return QStringLiteral("R9%1%2").arg(sCislo).arg(sPrvok.at(3).unicode() - u'a' + 1);
}

void TREP_DPH_PriznanieXml::Telo(TSYS_XmlRiadky& x, const QStringList& aPrvky, const QString& sPodmienky,
                                 const QMap<QString, Currency>& aRiadky, bool bPodmienky) {
  x.Zaciatok(S("telo"));
  for (const QString& sPrvok : aPrvky) {
    // An edit that aRiadky does not hold yields a default Currency, and its element is written all
    // the same, so the order and number of elements do not depend on the data.
    x.Prvok(sPrvok, Suma(aRiadky.value(Edit(sPrvok))));
    if (sPrvok == sPodmienky)
      x.Prvok(S("splneniePodmienok"), Priznak(bPodmienky));
  }
  x.Koniec(S("telo"));
}
