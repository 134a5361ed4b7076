/*
 * Turns a filled TUdaje into the lines of the XML document. Xml writes the elements in one fixed
 * order: first hlavicka with the taxpayer, the recipient and the parents, then potvrdenie with the
 * employee, the employer and the payment. Its lambdas write the blocks that occur in more than one
 * place, and the values both parts show are worked out once so that the parts agree. Podiel
 * supplies the assigned amount, and nothing is kept between calls.
 */
#include "reports/certificates/REP_MZDPercentoDaneXml.h"

#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QString Datum(const QDate& d) { return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString(); }
QString Suma(const Currency& c) { return CurrToStrDot(c, 2); }
// A negative amount is written as zero, so an overpayment never reaches the document with a minus
// sign.
QString Kladna(const Currency& c) { return Suma(c > Currency() ? c : Currency()); }
QString Znak(bool b) { return b ? S("1") : S("0"); }

} // namespace

Currency TREP_MZDPercentoDaneXml::Podiel(const Currency& nZaplDan, bool b3) {
  if (nZaplDan <= Currency())
    return {};
  // The product is cut to a whole number before the division, which is what cuts the result to
  // cents: 123.45 at 2 % gives 246.90, then 246, then 2.46. Dividing first would leave the cut to
  // act on whole units of currency instead.
  return (nZaplDan * Currency(b3 ? 3 : 2)).Round(0, Currency::TRound::Down) / Currency(100);
}

QStringList TREP_MZDPercentoDaneXml::Xml(const TUdaje& u) {
  TSYS_XmlRiadky x(false, S("  "), S("dokument"), QString());
  x.Hlbka(1);
  // The date of birth stands in for a missing birth number: it is filled only while sRc1 is blank,
  // and the element is still written, empty, when the number is there.
  const QString sNarodenia = u.sRc1.trimmed().isEmpty() ? Datum(u.dNarodenia) : QString();
  const QString sZaRok = QString::number(u.nRok - 1);
  // With an underpayment the tax counts as paid on dVykonania; with none, or with an overpayment,
  // the date is 31 March of the working year, so nRok 2024 gives 31.03.2024 although the
  // declaration is for 2023.
  const QString sZaplatenia =
      u.nNedoplatok > Currency() ? Datum(u.dVykonania) : S("31.03.") + QString::number(u.nRok);
  const auto rodneCislo = [&](const QString& a, const QString& b) {
    x.Zaciatok(S("rodneCislo")).Prvok(S("rcPredLom"), a).Prvok(S("rcZaLom"), b).Koniec(S("rodneCislo"));
  };
  const auto osoba = [&](const QString& sPriezvisko, const QString& sMeno, const QString& sTitul) {
    x.Prvok(S("priezvisko"), sPriezvisko).Prvok(S("meno"), sMeno).Prvok(S("titulPred"), sTitul).Prvok(S("titulZa"), {});
  };
  const auto adresa = [&]() {
    x.Zaciatok(S("adresa"))
        .Prvok(S("ulica"), u.sUlica)
        .Prvok(S("supisneOrientacneCislo"), u.sCislo)
        .Prvok(S("psc"), u.sPsc)
        .Prvok(S("obec"), u.sObec)
        .Prvok(S("stat"), u.sStat)
        .Koniec(S("adresa"));
  };
  const auto rodic = [&](const char* sPrvok, const TRodic& r) {
    x.Zaciatok(S(sPrvok));
    // A parent's birth number comes in one piece without a slash, the first six characters going
    // before it and the next four after it. An empty number gives two empty elements.
    rodneCislo(r.sRc.left(6), r.sRc.mid(6, 4));
    x.Prvok(S("priezvisko"), r.sPriezvisko).Prvok(S("meno"), r.sMeno).Koniec(S(sPrvok));
  };

  x.Zaciatok(S("hlavicka"));
  rodneCislo(u.sRc1, u.sRc2);
  x.Prvok(S("datumNarodenia"), sNarodenia).Prvok(S("zaRok"), sZaRok).Prvok(S("vyhlasenieZDovoduOpravy"), S("0"));
  x.Zaciatok(S("danovnik"));
  osoba(u.sPriezvisko, u.sMeno, u.sTitul);
  adresa();
  x.Prvok(S("telefon"), u.sMobil).Koniec(S("danovnik"));
  x.Zaciatok(S("prijimatel"))
      .Prvok(S("neuplatnujemOds50"), S("0"))
      .Prvok(S("zaplatenaDan"), Kladna(u.nZaplDan))
      .Prvok(S("sumaZDane"), Suma(Podiel(u.nZaplDan, u.b3)))
      .Prvok(S("datumZaplatenia"), sZaplatenia)
      .Prvok(S("splnam3perc"), Znak(u.b3))
      .Prvok(S("suhlasSoZaslanim"), Znak(u.bSuhlas))
      .Prvok(S("ico"), u.sIco)
      .Zaciatok(S("obchodneMeno"))
      .Prvok(S("riadok"), u.sMeno1)
      .Prvok(S("riadok"), u.sMeno2)
      .Koniec(S("obchodneMeno"))
      .Koniec(S("prijimatel"));
  x.Zaciatok(S("rodic")).Prvok(S("neuplatnujemPar50aa"), Znak(u.bPar50aa));
  rodic("rodicA", u.rodicA);
  rodic("rodicB", u.rodicB);
  x.Prvok(S("bolZverenyDoStarostlivosti"), S("0")).Koniec(S("rodic"));
  x.Prvok(S("datumVyhlasenia"), Datum(u.dDna)).Prvok(S("podpis"), S("1")).Koniec(S("hlavicka"));

  x.Zaciatok(S("potvrdenie"));
  rodneCislo(u.sRc1, u.sRc2);
  x.Prvok(S("datumNarodenia"), sNarodenia).Prvok(S("zaRok"), sZaRok);
  x.Zaciatok(S("zamestnanec"));
  osoba(u.sPriezvisko, u.sMeno, u.sTitul);
  adresa();
  x.Prvok(S("postupPodlaPar50aaOds12"), S("0"))
      .Prvok(S("niejePrislusnikSISaMOSR"), S("0"))
      .Prvok(S("datumSISaMOSR"), {})
      .Koniec(S("zamestnanec"));
  x.Zaciatok(S("zamestnavatel")).Prvok(S("dic"), u.sDic).Zaciatok(S("fyzickaOsoba"));
  osoba(u.sFoPriezvisko, u.sFoMeno, u.sFoTitul);
  x.Koniec(S("fyzickaOsoba"))
      .Prvok(S("obchodneMeno"), u.sObchodne)
      .Zaciatok(S("trvalyPobyt"))
      .Prvok(S("ulica"), u.sFUlica)
      .Prvok(S("supisneOrientacneCislo"), u.sFCislo)
      .Prvok(S("psc"), u.sFPsc)
      .Prvok(S("obec"), u.sFObec)
      .Prvok(S("stat"), S("Slovenská republika"))
      .Koniec(S("trvalyPobyt"))
      .Koniec(S("zamestnavatel"));
  // The amount due and the amount paid are both taken from nNedoplatok, so they are equal, and
  // both are zero when the settlement ended with an overpayment.
  x.Zaciatok(S("udajeOZaplateni"))
      .Prvok(S("danPar15"), Kladna(u.nDan))
      .Prvok(S("danZnizena"), Kladna(u.nZaplDan))
      .Prvok(S("danNaUhradu"), Kladna(u.nNedoplatok))
      .Prvok(S("danZaplatena"), Kladna(u.nNedoplatok))
      .Prvok(S("datumZaplatenia"), sZaplatenia)
      .Koniec(S("udajeOZaplateni"));
  x.Zaciatok(S("vypracoval"))
      .Prvok(S("vypr"), u.sVypracoval)
      .Prvok(S("dna"), Datum(u.dDna))
      .Prvok(S("podpis"), S("1"))
      .Koniec(S("vypracoval"));
  x.Koniec(S("potvrdenie"));
  return x.Riadky();
}
