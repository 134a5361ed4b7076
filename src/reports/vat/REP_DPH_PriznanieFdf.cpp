#include "reports/vat/REP_DPH_PriznanieFdf.h"

#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_SuhrnnyXml.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/text/SYS_Format.h"

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

QString Text(const Currency& c) { return FormatCurr(S("0.00"), c); }

QString Krizik(bool b) { return b ? S("x") : QString(); }

QString Dve(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString Styri(int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

QString Cislo(int n) { return n > 0 ? QString::number(n) : QString(); }

// The lines written with a sign field of their own.
bool SoZnamienkom(int n) { return (n >= 26 && n <= 28) || n == 37 || n == 38; }

void Druh(TSYS_FdfSubor& f, const TREP_DPH_Priznanie& p) {
  f.Pole(S("rdp"), Krizik(p.sDruh == QLatin1String("R")))
      .Pole(S("odp"), Krizik(p.sDruh == QLatin1String("O")))
      .Pole(S("ddp"), Krizik(p.sDruh == QLatin1String("D")));
}

void Meno(TSYS_FdfSubor& f, const TREP_DPH_Priznanie& p) {
  f.Pole(S("obch_meno_1"), p.bBez ? p.sNazov : p.sNazov.toUpper())
      .Pole(S("obch_meno_2"), p.bBez ? p.sNazov2 : p.sNazov2.toUpper())
      .Pole(S("obch_meno_3"), QString());
}

void Suma(TSYS_FdfSubor& f, int n, const Currency& c) {
  const QString sPole = Dve(n);
  if (SoZnamienkom(n)) {
    f.Pole(sPole + u'z', Text(c).startsWith(u'-') ? S("-") : S("+"));
    f.Pole(sPole, TREP_DPH_PriznanieFdf::Cele(c.Abs())).Pole(sPole + S("des"), TREP_DPH_PriznanieFdf::Desatinne(c.Abs()));
  } else {
    f.Pole(sPole, TREP_DPH_PriznanieFdf::Cele(c)).Pole(sPole + S("des"), TREP_DPH_PriznanieFdf::Desatinne(c));
  }
}

} // namespace

QString TREP_DPH_PriznanieFdf::Cele(const Currency& c) {
  const QString s = Text(c);
  return s == QLatin1String("0,00") ? QString() : s.chopped(3);
}

QString TREP_DPH_PriznanieFdf::Desatinne(const Currency& c) {
  const QString s = Text(c);
  return s == QLatin1String("0,00") ? QString() : s.right(2);
}

QByteArray TREP_DPH_PriznanieFdf::Vykaz(const TREP_DPH_Priznanie& p, const QString& sFormular) {
  const bool bDodatocne = p.sDruh == QLatin1String("D");
  TSYS_FdfSubor f(S("\t"));
  f.Pole(S("icdph"), p.sDic).Pole(S("dic"), QString()).Pole(S("danovy_urad"), p.sDanovyUrad.toUpper());
  f.Riadok(QString());
  Druh(f, p);
  f.Riadok(QString())
      .Pole(S("datum_zistenia_den"), bDodatocne ? Dve(p.dDodatocne.day()) : QString())
      .Pole(S("datum_zistenia_mesiac"), bDodatocne ? Dve(p.dDodatocne.month()) : QString())
      .Pole(S("datum_zistenia_rok"), bDodatocne ? Styri(p.dDodatocne.year()) : QString())
      .Riadok(QString())
      .Pole(S("mesiac"), p.nMesiac > 0 ? Dve(p.nMesiac) : QString())
      .Pole(S("stvrtrok"), Cislo(p.nStvrtrok))
      .Pole(S("rok"), QString::number(p.nRok))
      .Riadok(QString())
      .Pole(S("vzondp"), Krizik(p.bNarok))
      .Riadok(QString());
  int i = 0;
  for (const char* s : {"pdph", "ord", "iopp", "zo", "dzdt"})
    f.Pole(S(s), Krizik(p.nPlatitel == i++));
  f.Riadok(QString());
  Meno(f, p);
  f.Riadok(QString())
      .Pole(S("ulica"), p.sUlica.toUpper())
      .Pole(S("cislo"), p.sCislo.toUpper())
      .Pole(S("psc"), p.sPsc.toUpper())
      .Pole(S("obec"), p.sObec.toUpper())
      .Pole(S("tel_predvolba"), TREP_SuhrnnyXml::Predcislie(p.sTelefon))
      .Pole(S("tel_cislo"), TREP_SuhrnnyXml::Cislo(p.sTelefon))
      .Pole(S("fax_predvolba"), QString())
      .Pole(S("fax_cislo"), QString())
      .Riadok(QString())
      .Pole(S("konatel"), p.sOsoba.toUpper())
      .Pole(S("konatel_tel_predvolba"), TREP_SuhrnnyXml::Predcislie(p.sTelefonOsoby))
      .Pole(S("konatel_tel_cislo"), TREP_SuhrnnyXml::Cislo(p.sTelefonOsoby))
      .Riadok(QString())
      .Pole(S("datum_den"), Dve(p.dZostavena.day()))
      .Pole(S("datum_mesiac"), Dve(p.dZostavena.month()))
      .Pole(S("datum_rok"), Styri(p.dZostavena.year()))
      .Riadok(QString());
  for (int n = 1; n <= 38; ++n) {
    Suma(f, n, p.Riadok(n));
    if (n == 29)
      f.Pole(S("splnenie_podmienok"), Krizik(p.bPodm));
  }
  f.Riadok(QString()).Tlac(S("\t"));
  return f.Obsah(sFormular, S("<0f1c0c5013770170f4042d0f9bbdc064><3f91548a1f5abe74397b8ca829977429>"),
                 TSYS_FdfSubor::RamecPriznaniaDPH());
}

QByteArray TREP_DPH_PriznanieFdf::Potvrdenie(const TREP_DPH_Priznanie& p, const QString& sFormular) {
  const auto suma = [&p](int n) { return p.Riadok(n) == Currency() ? QString() : Text(p.Riadok(n)); };
  TSYS_FdfSubor f(S("      "));
  f.Pole(S("mesiac"), p.nStvrtrok > 0 ? QString() : QString::number(p.nMesiac))
      .Pole(S("stvrtrok"), Cislo(p.nStvrtrok))
      .Pole(S("rok"), QString::number(p.nRok));
  Druh(f, p);
  Meno(f, p);
  f.Pole(S("icdph"), p.sIcDph)
      .Pole(S("ulica"), p.sUlica.toUpper() + u' ' + p.sCislo)
      .Pole(S("psc"), p.sPsc.toUpper())
      .Pole(S("obec"), p.sObec.toUpper())
      .Pole(S("r31"), suma(31))
      .Pole(S("r32"), suma(32))
      .Pole(S("r34"), suma(34))
      .Tlac(S("\t"));
  return f.Obsah(sFormular, S("<0f1c0c5013770170f4042d0f9bbdc064><8089d0988f3c7e61d495e3c6ed807210>"),
                 TSYS_FdfSubor::RamecDPH());
}
