#include "reports/statements/REP_JUVykazyXml.h"

#include "system/core/files/SYS_XmlRiadky.h"

namespace {

QString Jedna(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The statement date, the firm's numbers, the activity code, the kind of the
// statements and the period from January to the month of the statement date.
void Datum(TSYS_XmlRiadky& x, const TREP_JUHlavicka& h) {
  XmlIdentifikacia(x, h.firma, h.dKuDnu);
  x.Zaciatok(QStringLiteral("uctovnaZavierka"))
      .Prvok(QStringLiteral("riadna"), Jedna(h.nDruh == 0))
      .Prvok(QStringLiteral("mimoriadna"), Jedna(h.nDruh == 1))
      .Prvok(QStringLiteral("priebezna"), Jedna(h.nDruh == 2))
      .Koniec(QStringLiteral("uctovnaZavierka"));
  XmlObdobie(x, QStringLiteral("zaObdobie"), h.nRok, h.dKuDnu.month());
}

void Nazov(TSYS_XmlRiadky& x, const TREP_JUHlavicka& h) {
  x.Zaciatok(QStringLiteral("nazovUJ"))
      .Prvok(QStringLiteral("riadok"), h.firma.sNazov)
      .Prvok(QStringLiteral("riadok"), h.firma.sNazov2)
      .Koniec(QStringLiteral("nazovUJ"));
}

// The firm's address as element sPrvok: street, number, postcode and town, then the
// contacts, each its element's name and value.
void Adresa(TSYS_XmlRiadky& x, const QString& sPrvok, const TREP_HlavickaVykazu& f,
            const QList<std::pair<const char*, QString>>& aKontakty) {
  x.Zaciatok(sPrvok)
      .Prvok(QStringLiteral("ulica"), f.sUlica)
      .Prvok(QStringLiteral("cislo"), f.sCislo)
      .Prvok(QStringLiteral("psc"), f.sPsc)
      .Prvok(QStringLiteral("obec"), f.sObec);
  for (const auto& [sNazov, sHodnota] : aKontakty)
    x.Prvok(QString::fromLatin1(sNazov), sHodnota);
  x.Koniec(sPrvok);
}

QString Zostavena(const TREP_JUHlavicka& h) { return h.dZostavena.toString(QStringLiteral("dd.MM.yyyy")); }

// The header of the statements up to 2014, alike in their four forms.
void HlavickaUvfo(TSYS_XmlRiadky& x, const TREP_JUHlavicka& h) {
  x.Zaciatok(QStringLiteral("hlavicka"));
  Datum(x, h);
  Nazov(x, h);
  const TREP_HlavickaVykazu& f = h.firma;
  Adresa(x, QStringLiteral("bydlisko"), f, {{"tel", f.sTelefon}, {"fax", f.sFax}, {"email", f.sEmail}});
  x.Zaciatok(QStringLiteral("miestoPodnikania"));
  for (const char* s : {"ulica", "cislo", "psc", "obec", "tel", "fax"})
    x.Prvok(QString::fromLatin1(s), QString());
  x.Koniec(QStringLiteral("miestoPodnikania"));
  x.Prvok(QStringLiteral("zostaveneDna"), Zostavena(h));
  x.Koniec(QStringLiteral("hlavicka"));
}

QString Ukazovatel(int n) { return QStringLiteral("ukazovatel=\"%1\"").arg(n); }

// Lines 1 to 21 of the statement of assets and liabilities, each with its start (s1)
// and end (s2) value; with aUkazovatele, the start value's indicator by line, the
// end value's the next number.
void RiadkyMajetku(TSYS_XmlRiadky& x, const aCurrency& aZ, const aCurrency& aK, const int* aUkazovatele) {
  for (int r = 1; r <= 21; ++r) {
    const QString sRiadok = u'r' + DveCislice(r);
    const int n = aUkazovatele ? aUkazovatele[r - 1] : 0;
    x.Zaciatok(sRiadok)
        .Prvok(QStringLiteral("s1"), SumaVykazu(aZ[r]), n ? Ukazovatel(n) : QString())
        .Prvok(QStringLiteral("s2"), SumaVykazu(aK[r]), n ? Ukazovatel(n + 1) : QString())
        .Koniec(sRiadok);
  }
}

// Lines 1 to nPocet, each with its indicator: aUkazovatele, or 680 + the line.
void RiadkyUvfo1(TSYS_XmlRiadky& x, const aCurrency& a, int nPocet, const QList<int>& aUkazovatele) {
  for (int r = 1; r <= nPocet; ++r)
    x.Prvok(u'r' + DveCislice(r), SumaVykazu(a[r]), Ukazovatel(aUkazovatele.isEmpty() ? 680 + r : aUkazovatele[r - 1]));
}

} // namespace

QStringList XmlUvfo1(const TREP_JUHlavicka& h, const aCurrency& aRiadky, bool b2013) {
  TSYS_XmlRiadky x(!b2013);
  x.Hlbka(1);
  HlavickaUvfo(x, h);
  x.Zaciatok(QStringLiteral("telo"));
  if (b2013)
    RiadkyUvfo1(x, aRiadky, 12, {});
  else
    RiadkyUvfo1(x, aRiadky, 11, {1, 2, 3, 5, 7, 8, 9, 10, 11, 13, 14});
  x.Koniec(QStringLiteral("telo"));
  return x.Riadky();
}

QStringList XmlUvfo2(const TREP_JUHlavicka& h, const aCurrency& aZ, const aCurrency& aK) {
  // The indicators of the start values by line.
  static const int aUkazovatele[] = {16, 18, 548, 20, 22, 24, 26, 28, 550, 30, 34,
                                     38, 32, 40,  42, 46, 48, 50, 52, 54,  56};
  TSYS_XmlRiadky x(false);
  x.Hlbka(1);
  HlavickaUvfo(x, h);
  x.Zaciatok(QStringLiteral("telo"));
  RiadkyMajetku(x, aZ, aK, aUkazovatele);
  x.Koniec(QStringLiteral("telo"));
  return x.Riadky();
}

QStringList XmlUzfo(const TREP_JUHlavicka& h, const aCurrency& aRiadky, const aCurrency& aZ, const aCurrency& aK) {
  TSYS_XmlRiadky x(false);
  x.Hlbka(1);
  x.Zaciatok(QStringLiteral("hlavicka"));
  Datum(x, h);
  XmlObdobie(x, QStringLiteral("bPredObdobie"), h.nRok - 1, 12);
  Nazov(x, h);
  const TREP_HlavickaVykazu& f = h.firma;
  Adresa(x, QStringLiteral("miestoPodnikania"), f, {{"telefon", f.sTelefon}, {"email", f.sEmail}});
  x.Prvok(QStringLiteral("zostaveneDna"), Zostavena(h));
  x.Koniec(QStringLiteral("hlavicka"));
  x.Zaciatok(QStringLiteral("telo")).Zaciatok(QStringLiteral("ucFo1"));
  for (int r = 1; r <= 12; ++r)
    x.Prvok(u'r' + DveCislice(r), SumaVykazu(aRiadky[r]));
  x.Koniec(QStringLiteral("ucFo1")).Zaciatok(QStringLiteral("ucFo2"));
  RiadkyMajetku(x, aZ, aK, nullptr);
  x.Koniec(QStringLiteral("ucFo2")).Koniec(QStringLiteral("telo"));
  return x.Riadky();
}
