/*
 * Writes the two versions of the sales list's XML as lines, through a TSYS_XmlRiadky that collects
 * elements in the order of the calls. Riadky2020 and Riadky2010 share the helpers for the header,
 * the date and the pages, and pass flags or callbacks where the forms differ. That order is the
 * order of the elements in the file, so moving a call changes the document. The small static
 * methods that split VAT numbers and telephones and format amounts also serve the FDF files and
 * the prints.
 */
#include "reports/vat/REP_SuhrnnyXml.h"

#include "reports/vat/REP_SuhrnnyUdaje.h"
#include "system/core/files/SYS_XmlRiadky.h"

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

constexpr int nNaStranu2020 = 12, nNaStranu2010 = 27;

// The check for empty text comes first, since s[0] needs a character. Lower-case letters do not
// count: "sk123" is taken as a number without a country code.
bool ZacinaKodom(const QString& s) { return !s.isEmpty() && s[0] >= u'A' && s[0] <= u'Z'; }

// All three elements are written, with "1" at the chosen position: nDruh 1 gives 0, 1, 0.
void Druh(TSYS_XmlRiadky& x, int nDruh) {
  x.Zaciatok(S("druhSV"));
  int i = 0;
  for (const char* s : {"riadny", "opravny", "dodatocny"})
    x.Prvok(S(s), nDruh == i++ ? S("1") : S("0"));
  x.Koniec(S("druhSV"));
}

// Both the month and the quarter element are written, the unused one empty. The month has two
// digits, "04"; the second quarter is "II" or "2" by bRimske.
void Obdobie(TSYS_XmlRiadky& x, const TREP_SuhrnnyVykaz& v, bool bRimske) {
  static const QStringList aRimske{S("I"), S("II"), S("III"), S("IV")};
  x.Zaciatok(S("obdobie"));
  if (v.nMesiac > 0) {
    x.Prvok(S("mesiac"), QStringLiteral("%1").arg(v.nMesiac, 2, 10, QLatin1Char('0'))).Prazdny(S("stvrtrok"));
  } else {
    x.Prazdny(S("mesiac"));
    // value() returns an empty text for an index outside the list, where operator[] would not
    // allow one.
    x.Prvok(S("stvrtrok"), bRimske ? aRimske.value(v.nStvrtrok - 1) : QString::number(v.nStvrtrok));
  }
  x.Prvok(S("rok"), QString::number(v.nRok)).Koniec(S("obdobie"));
}

// The name takes four lines on the form: two from the firm and two left empty.
void ObchodneMeno(TSYS_XmlRiadky& x, const TREP_SuhrnnyVykaz& v) {
  x.Zaciatok(S("obchodneMeno")).Prvok(S("riadok"), v.sNazov).Prvok(S("riadok"), v.sNazov2);
  x.Prazdny(S("riadok")).Prazdny(S("riadok")).Koniec(S("obchodneMeno"));
}

// The header from the tax office to the address's municipality, alike on both
// forms; the address stays open for the contacts.
void Hlavicka(TSYS_XmlRiadky& x, const TREP_SuhrnnyVykaz& v, bool b2010) {
  x.Prvok(S("danovyUrad"), v.sDanovyUrad);
  ::Druh(x, v.nDruh);
  Obdobie(x, v, b2010);
  ObchodneMeno(x, v);
  x.Zaciatok(S("adresa"))
      .Prvok(S("ulica"), v.sUlica)
      .Prvok(S("cislo"), v.sCislo)
      .Prvok(S("psc"), v.sPsc)
      .Prvok(S("obec"), v.sObec);
}

// Day and month go without a leading zero, unlike the month of the period.
void Datum(TSYS_XmlRiadky& x, const QDate& d) {
  x.Zaciatok(S("datumVyhlasenia"))
      .Prvok(S("den"), QString::number(d.day()))
      .Prvok(S("mesiac"), QString::number(d.month()))
      .Prvok(S("rok"), QString::number(d.year()))
      .Koniec(S("datumVyhlasenia"));
}

void Zaznam(TSYS_XmlRiadky& x, const TREP_SuhrnnaSkupina& g, bool bCData) {
  x.Zaciatok(S("zaznam"));
  // A number without a country code still needs its kodStatu element, so each of the two value
  // styles writes an empty one in its own way.
  if (ZacinaKodom(g.sICDPH))
    x.Prvok(S("kodStatu"), TREP_SuhrnnyXml::KodStatu(g.sICDPH));
  else if (bCData)
    x.Prvok(S("kodStatu"), QString());
  else
    x.Prazdny(S("kodStatu"), true);
  x.Prvok(S("idCislo"), TREP_SuhrnnyXml::IdCislo(g.sICDPH))
      .Prvok(S("hodnota"), TREP_SuhrnnyXml::Suma(g.nZaklad))
      .Prvok(S("kod"), g.sKod)
      .Koniec(S("zaznam"));
}

// Has the same four elements in the same order as a filled record.
void PrazdnyZaznam(TSYS_XmlRiadky& x) {
  x.Zaciatok(S("zaznam"));
  for (const char* s : {"kodStatu", "idCislo", "hodnota", "kod"})
    x.Prazdny(S(s));
  x.Koniec(S("zaznam"));
}

// The groups in pages of nNaStranu records, the last filled up with empty ones;
// fZaciatok and fKoniec write what opens and closes a page (its number from 1).
template <class TZaciatok, class TKoniec>
void Strany(TSYS_XmlRiadky& x, const TREP_SuhrnnyVykaz& v, int nNaStranu, bool bCData, TZaciatok fZaciatok,
            TKoniec fKoniec) {
  // With no group there are 0 pages, so nothing is written between the tags of telo.
  const int nStran = v.Strany(nNaStranu);
  for (int nStrana = 1; nStrana <= nStran; ++nStrana) {
    x.Zaciatok(S("strana"));
    fZaciatok(nStrana, nStran);
    for (int k = 0; k < nNaStranu; ++k) {
      // With 13 groups and pages of 12, page 2 starts at index 12, writes that one group and then
      // 11 empty records.
      const qsizetype i = qsizetype(nStrana - 1) * nNaStranu + k;
      i < v.aSkupiny.size() ? Zaznam(x, v.aSkupiny[i], bCData) : PrazdnyZaznam(x);
    }
    // Runs after the records and before the page is closed, so what it writes still belongs to
    // strana.
    fKoniec();
    x.Koniec(S("strana"));
  }
}

} // namespace

// Numbers other than 1 and 2 count as regular.
QString TREP_SuhrnnyXml::Druh(int nDruh) { return nDruh == 1 ? S("O") : nDruh == 2 ? S("D") : S("R"); }

// Raw() counts ten-thousandths. Rounding first makes it a multiple of 10000, so the division loses
// nothing: 1234.56 is rounded to 12350000 and gives "1235".
QString TREP_SuhrnnyXml::Suma(const Currency& c) { return QString::number(c.RoundHalfUp(0).Raw() / 10000); }

QString TREP_SuhrnnyXml::KodStatu(const QString& s) { return ZacinaKodom(s) ? s.left(2) : QString(); }

// "CZ12345678" gives "12345678". Without a country code the text is returned whole, and the limit
// of 20 does not apply.
QString TREP_SuhrnnyXml::IdCislo(const QString& s) { return ZacinaKodom(s) ? s.mid(2, 20) : s; }

QString TREP_SuhrnnyXml::Predcislie(const QString& s) {
  const qsizetype n = s.indexOf(u'/');
  return n < 0 ? QString() : s.left(n);
}

// Without a "/" the index is -1, so the cut starts at 0: "0905123456" gives "09051234", while
// "02/12345678" gives "12345678".
QString TREP_SuhrnnyXml::Cislo(const QString& s) {
  const qsizetype n = s.indexOf(u'/');
  return s.mid(n + 1, 8);
}

QStringList TREP_SuhrnnyXml::Riadky2020(const TREP_SuhrnnyVykaz& v) {
  TSYS_XmlRiadky x(false, S("  "));
  // The lines start one level deep and hold hlavicka and telo; the element around them is not
  // written here.
  x.Hlbka(1).Zaciatok(S("hlavicka"));
  x.Zaciatok(S("identifikacneCislo")).Prvok(S("kodStatu"), S("SK")).Prvok(S("dic"), v.sDic).Koniec(S("identifikacneCislo"));
  Hlavicka(x, v, false);
  // Closes the address that Hlavicka left open, after adding the contacts to it.
  x.Prvok(S("tel"), v.sTelefon).Prvok(S("email"), v.sEmail).Koniec(S("adresa"));
  x.Prvok(S("celkovaHodnota"), Suma(v.nCelkom)).Prvok(S("konatel"), v.sOsoba);
  x.Prazdny(S("konatelTel"), true).Prazdny(S("konatelEmail"), true);
  Datum(x, v.dZostavena);
  x.Koniec(S("hlavicka")).Zaciatok(S("telo"));
  Strany(
      x, v, nNaStranu2020, false, [](int, int) {},
      [&x] {
        // The second section is written as empty parts, as many as the page has records.
        for (int k = 0; k < nNaStranu2020; ++k) {
          x.Zaciatok(S("zaznamCast2"));
          for (const char* s : {"kodStatu", "idCislo", "idCislo2", "vratenieTovaru", "oprava"})
            x.Prazdny(S(s));
          x.Koniec(S("zaznamCast2"));
        }
      });
  x.Koniec(S("telo"));
  return x.Riadky();
}

QStringList TREP_SuhrnnyXml::Riadky2010(const TREP_SuhrnnyVykaz& v) {
  TSYS_XmlRiadky x(true, S("  "));
  x.Hlbka(1).Zaciatok(S("hlavicka"));
  x.Zaciatok(S("identifikacneCislo")).Prazdny(S("kodStatu")).Prvok(S("dic"), v.sDic).Koniec(S("identifikacneCislo"));
  Hlavicka(x, v, true);
  // Still inside the address from Hlavicka, which is closed after the fax.
  x.Zaciatok(S("tel"))
      .Prvok(S("predcislie"), Predcislie(v.sTelefon))
      .Prvok(S("cislo"), Cislo(v.sTelefon))
      .Koniec(S("tel"))
      .Zaciatok(S("fax"))
      .Prazdny(S("predcislie"))
      .Prazdny(S("cislo"))
      .Koniec(S("fax"))
      .Koniec(S("adresa"));
  x.Prvok(S("celkovaHodnota"), Suma(v.nCelkom))
      .Prvok(S("pocet2Stran"), QString::number(v.Strany(nNaStranu2010)))
      .Prvok(S("konatel"), v.sOsoba);
  x.Zaciatok(S("konatelTel")).Prazdny(S("predcislie")).Prazdny(S("cislo")).Koniec(S("konatelTel"));
  Datum(x, v.dZostavena);
  x.Koniec(S("hlavicka")).Zaciatok(S("telo"));
  // The page mark is written by the opening callback, ahead of the records; nothing follows them,
  // so the closing one is empty.
  Strany(
      x, v, nNaStranu2010, true,
      [&x](int nStrana, int nStran) {
        x.Zaciatok(S("oznacenie"))
            .Prvok(S("aktualna"), QString::number(nStrana))
            .Prvok(S("celkovo"), QString::number(nStran))
            .Koniec(S("oznacenie"));
      },
      [] {});
  x.Koniec(S("telo"));
  return x.Riadky();
}
