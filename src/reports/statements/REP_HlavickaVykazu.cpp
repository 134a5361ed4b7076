/*
 * Reads the firm's data for a statement's header and writes the header's parts as XML. CitajFirmu
 * has to run before the writers, which take the values from the structure without loading them.
 * Each writer appends to the TSYS_XmlRiadky it is given and closes the elements it opens, so the
 * caller decides their order. The small formatting functions can be used on their own.
 */
#include "reports/statements/REP_HlavickaVykazu.h"

#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"

void TREP_HlavickaVykazu::CitajFirmu() {
  const auto f = [](const char* s) { return SYS_Global->GetUdajFirmy(QString::fromLatin1(s)); };
  sDic = f("DIC"), sIco = f("ICO"), sNazov = f("FIRMA_NAZOV"), sNazov2 = f("FIRMA_NAZOV2");
  sUlica = f("ULICA"), sCislo = f("CISLO"), sPsc = f("PSC"), sObec = f("OBEC");
  sTelefon = f("TELEFON"), sFax = f("FAX"), sEmail = f("EMAIL"), sZrNazov = f("ZR_NAZOV"), sZrCislo = f("ZR_CISLO");
}

QDate TREP_HlavickaVykazu::Datum() const { return GetKoniecMesiaca(nMesiac, QString::number(nRok)); }

// "62.01.0" becomes "62010" and gives "62", "01" and "0". A shorter code gives empty parts, yet
// there are three of them in every case, which XmlIdentifikacia relies on when it indexes them.
QStringList TREP_HlavickaVykazu::Nace() const {
  const QString s = QString(sNace).remove(u'.');
  return {s.mid(0, 2), s.mid(2, 2), s.mid(4, 1)};
}

QString TREP_HlavickaVykazu::Ico() const { return QString(sIco).remove(u' '); }

QString TREP_HlavickaVykazu::Nazov(int n) const {
  const QString& s = n == 1 ? sNazov : sNazov2;
  return bBezKonverzie ? s : s.toUpper();
}

QString SumaVykazu(const Currency& c) {
  const Currency r = c.RoundHalfUp(0);
  return r == Currency() ? QString() : r.ToNumeric().section(u'.', 0, 0);
}

QString DveCislice(int n) { return QString::number(n).rightJustified(2, u'0'); }

// "02/12345678" gives "02" and "12345678"; "0905123456" has no "/" and gives an empty prefix and
// "09051234".
QStringList Predvolba(const QString& sCislo) {
  const qsizetype n = sCislo.indexOf(u'/');
  if (n < 0)
    return {QString(), sCislo.left(8)};
  return {sCislo.left(n), sCislo.mid(n + 1, 8)};
}

void XmlIdentifikacia(TSYS_XmlRiadky& x, const TREP_HlavickaVykazu& h, const QDate& dDatum) {
  const QDate d = dDatum.isNull() ? h.Datum() : dDatum;
  x.Zaciatok(QStringLiteral("datumK"))
      .Prvok(QStringLiteral("den"), DveCislice(d.day()))
      .Prvok(QStringLiteral("mesiac"), DveCislice(d.month()))
      .Prvok(QStringLiteral("rok"), QString::number(d.year()))
      .Koniec(QStringLiteral("datumK"));
  x.Prvok(QStringLiteral("dic"), h.sDic).Prvok(QStringLiteral("ico"), h.Ico());
  const QStringList aNace = h.Nace();
  x.Zaciatok(QStringLiteral("skNace"))
      .Prvok(QStringLiteral("k1"), aNace[0])
      .Prvok(QStringLiteral("k2"), aNace[1])
      .Prvok(QStringLiteral("k3"), aNace[2])
      .Koniec(QStringLiteral("skNace"));
}

// Both ends lie in the same year: nRok 2014 with nDo 9 gives 01/2014 to 09/2014.
void XmlObdobie(TSYS_XmlRiadky& x, const QString& sPrvok, int nRok, int nDo) {
  x.Zaciatok(sPrvok).Zaciatok(QStringLiteral("od"));
  x.Prvok(QStringLiteral("mesiac"), QStringLiteral("01")).Prvok(QStringLiteral("rok"), QString::number(nRok));
  x.Koniec(QStringLiteral("od")).Zaciatok(QStringLiteral("do"));
  x.Prvok(QStringLiteral("mesiac"), DveCislice(nDo)).Prvok(QStringLiteral("rok"), QString::number(nRok));
  x.Koniec(QStringLiteral("do")).Koniec(sPrvok);
}

void XmlDatumy(TSYS_XmlRiadky& x, const TREP_HlavickaVykazu& h) {
  // A null date gives an empty text, and its element is still written.
  const auto datum = [](const QDate& d) { return d.isNull() ? QString() : d.toString(QStringLiteral("dd.MM.yyyy")); };
  x.Prvok(QStringLiteral("datZostavenia"), datum(h.dZostaveny)).Prvok(QStringLiteral("datSchvalenia"), datum(h.dSchvaleny));
}

void XmlUctJednotka(TSYS_XmlRiadky& x, const TREP_HlavickaVykazu& h, bool bObchodnyRegister) {
  x.Zaciatok(QStringLiteral("uctJednotka")).Zaciatok(QStringLiteral("obchMeno"));
  x.Prvok(QStringLiteral("riadok"), h.Nazov(1)).Prvok(QStringLiteral("riadok"), h.Nazov(2));
  x.Koniec(QStringLiteral("obchMeno")).Zaciatok(QStringLiteral("sidlo"));
  x.Prvok(QStringLiteral("ulica"), h.sUlica)
      .Prvok(QStringLiteral("cislo"), h.sCislo)
      .Prvok(QStringLiteral("psc"), h.sPsc)
      .Prvok(QStringLiteral("obec"), h.sObec);
  // The register entry is put in capitals whatever bBezKonverzie says; that switch acts only on
  // the name lines from Nazov.
  if (bObchodnyRegister)
    x.Zaciatok(QStringLiteral("oznObchodReg"))
        .Prvok(QStringLiteral("riadok"), h.sZrNazov.toUpper())
        .Prvok(QStringLiteral("riadok"), h.sZrCislo.toUpper())
        .Koniec(QStringLiteral("oznObchodReg"));
  x.Prvok(QStringLiteral("telefon"), h.sTelefon).Prvok(QStringLiteral("fax"), h.sFax).Prvok(QStringLiteral("email"), h.sEmail);
  x.Koniec(QStringLiteral("sidlo")).Koniec(QStringLiteral("uctJednotka"));
}
