#include "reports/statements/REP_JUVykazyXml.h"

#include "system/core/SYS_XmlRiadky.h"

namespace {

QString Jedna(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

void Datum(TSYS_XmlRiadky& x, const TREP_JUHlavicka& h) {
  x.Zaciatok(QStringLiteral("datumK"))
      .Prvok(QStringLiteral("den"), DveCislice(h.dKuDnu.day()))
      .Prvok(QStringLiteral("mesiac"), DveCislice(h.dKuDnu.month()))
      .Prvok(QStringLiteral("rok"), QString::number(h.dKuDnu.year()))
      .Koniec(QStringLiteral("datumK"));
  x.Prvok(QStringLiteral("dic"), h.firma.sDic).Prvok(QStringLiteral("ico"), h.firma.Ico());
  const QStringList aNace = h.firma.Nace();
  x.Zaciatok(QStringLiteral("skNace"))
      .Prvok(QStringLiteral("k1"), aNace[0])
      .Prvok(QStringLiteral("k2"), aNace[1])
      .Prvok(QStringLiteral("k3"), aNace[2])
      .Koniec(QStringLiteral("skNace"));
  x.Zaciatok(QStringLiteral("uctovnaZavierka"))
      .Prvok(QStringLiteral("riadna"), Jedna(h.nDruh == 0))
      .Prvok(QStringLiteral("mimoriadna"), Jedna(h.nDruh == 1))
      .Prvok(QStringLiteral("priebezna"), Jedna(h.nDruh == 2))
      .Koniec(QStringLiteral("uctovnaZavierka"));
}

// A period of one year from January to month nDo.
void Obdobie(TSYS_XmlRiadky& x, const QString& sPrvok, int nRok, int nDo) {
  x.Zaciatok(sPrvok).Zaciatok(QStringLiteral("od"));
  x.Prvok(QStringLiteral("mesiac"), QStringLiteral("01")).Prvok(QStringLiteral("rok"), QString::number(nRok));
  x.Koniec(QStringLiteral("od")).Zaciatok(QStringLiteral("do"));
  x.Prvok(QStringLiteral("mesiac"), DveCislice(nDo)).Prvok(QStringLiteral("rok"), QString::number(nRok));
  x.Koniec(QStringLiteral("do")).Koniec(sPrvok);
}

void Nazov(TSYS_XmlRiadky& x, const TREP_JUHlavicka& h) {
  x.Zaciatok(QStringLiteral("nazovUJ"))
      .Prvok(QStringLiteral("riadok"), h.firma.sNazov)
      .Prvok(QStringLiteral("riadok"), h.firma.sNazov2)
      .Koniec(QStringLiteral("nazovUJ"));
}

QString Zostavena(const TREP_JUHlavicka& h) { return h.dZostavena.toString(QStringLiteral("dd.MM.yyyy")); }

// The header of the statements up to 2014, alike in their four forms.
void HlavickaUvfo(TSYS_XmlRiadky& x, const TREP_JUHlavicka& h) {
  x.Zaciatok(QStringLiteral("hlavicka"));
  Datum(x, h);
  Obdobie(x, QStringLiteral("zaObdobie"), h.nRok, h.dKuDnu.month());
  Nazov(x, h);
  const TREP_HlavickaVykazu& f = h.firma;
  x.Zaciatok(QStringLiteral("bydlisko"))
      .Prvok(QStringLiteral("ulica"), f.sUlica)
      .Prvok(QStringLiteral("cislo"), f.sCislo)
      .Prvok(QStringLiteral("psc"), f.sPsc)
      .Prvok(QStringLiteral("obec"), f.sObec)
      .Prvok(QStringLiteral("tel"), f.sTelefon)
      .Prvok(QStringLiteral("fax"), f.sFax)
      .Prvok(QStringLiteral("email"), f.sEmail)
      .Koniec(QStringLiteral("bydlisko"));
  x.Zaciatok(QStringLiteral("miestoPodnikania"));
  for (const char* s : {"ulica", "cislo", "psc", "obec", "tel", "fax"})
    x.Prvok(QString::fromLatin1(s), QString());
  x.Koniec(QStringLiteral("miestoPodnikania"));
  x.Prvok(QStringLiteral("zostaveneDna"), Zostavena(h));
  x.Koniec(QStringLiteral("hlavicka"));
}

QString Ukazovatel(int n) { return QStringLiteral("ukazovatel=\"%1\"").arg(n); }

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
  // The indicators of the start value by line; the end value's is the next number.
  static const int aUkazovatele[] = {16, 18, 548, 20, 22, 24, 26, 28, 550, 30, 34,
                                     38, 32, 40,  42, 46, 48, 50, 52, 54,  56};
  TSYS_XmlRiadky x(false);
  x.Hlbka(1);
  HlavickaUvfo(x, h);
  x.Zaciatok(QStringLiteral("telo"));
  for (int r = 1; r <= 21; ++r) {
    const QString sRiadok = u'r' + DveCislice(r);
    x.Zaciatok(sRiadok)
        .Prvok(QStringLiteral("s1"), SumaVykazu(aZ[r]), Ukazovatel(aUkazovatele[r - 1]))
        .Prvok(QStringLiteral("s2"), SumaVykazu(aK[r]), Ukazovatel(aUkazovatele[r - 1] + 1))
        .Koniec(sRiadok);
  }
  x.Koniec(QStringLiteral("telo"));
  return x.Riadky();
}

QStringList XmlUzfo(const TREP_JUHlavicka& h, const aCurrency& aRiadky, const aCurrency& aZ, const aCurrency& aK) {
  TSYS_XmlRiadky x(false);
  x.Hlbka(1);
  x.Zaciatok(QStringLiteral("hlavicka"));
  Datum(x, h);
  Obdobie(x, QStringLiteral("zaObdobie"), h.nRok, h.dKuDnu.month());
  Obdobie(x, QStringLiteral("bPredObdobie"), h.nRok - 1, 12);
  Nazov(x, h);
  const TREP_HlavickaVykazu& f = h.firma;
  x.Zaciatok(QStringLiteral("miestoPodnikania"))
      .Prvok(QStringLiteral("ulica"), f.sUlica)
      .Prvok(QStringLiteral("cislo"), f.sCislo)
      .Prvok(QStringLiteral("psc"), f.sPsc)
      .Prvok(QStringLiteral("obec"), f.sObec)
      .Prvok(QStringLiteral("telefon"), f.sTelefon)
      .Prvok(QStringLiteral("email"), f.sEmail)
      .Koniec(QStringLiteral("miestoPodnikania"));
  x.Prvok(QStringLiteral("zostaveneDna"), Zostavena(h));
  x.Koniec(QStringLiteral("hlavicka"));
  x.Zaciatok(QStringLiteral("telo")).Zaciatok(QStringLiteral("ucFo1"));
  for (int r = 1; r <= 12; ++r)
    x.Prvok(u'r' + DveCislice(r), SumaVykazu(aRiadky[r]));
  x.Koniec(QStringLiteral("ucFo1")).Zaciatok(QStringLiteral("ucFo2"));
  for (int r = 1; r <= 21; ++r) {
    const QString sRiadok = u'r' + DveCislice(r);
    x.Zaciatok(sRiadok)
        .Prvok(QStringLiteral("s1"), SumaVykazu(aZ[r]))
        .Prvok(QStringLiteral("s2"), SumaVykazu(aK[r]))
        .Koniec(sRiadok);
  }
  x.Koniec(QStringLiteral("ucFo2")).Koniec(QStringLiteral("telo"));
  return x.Riadky();
}
