/*
 * Turns a finished VAT return into the FDF data that fills the PDF form of its year. A TTlacivo
 * description carries the differences between the years, and Vykaz and Potvrdenie read it while
 * they add field after field to a TSYS_FdfSubor, whose Obsah then gives the bytes. Amounts go
 * through Text first and are split as text, so the whole part and the cents always come from the
 * same formatted number.
 */
#include "reports/vat/REP_DPH_PriznanieFdf.h"

#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_SuhrnnyXml.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/text/SYS_Format.h"

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

// Cele and Desatinne cut this text by position and compare it with "0,00", so they count on
// exactly two decimals and a decimal comma.
QString Text(const Currency& c) { return FormatCurr(S("0.00"), c); }

QString Krizik(bool b) { return b ? S("x") : QString(); }

QString Dve(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString Styri(int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

// Zero stands for "not given" and leaves the field empty, as with the quarter of a monthly return.
QString Cislo(int n) { return n > 0 ? QString::number(n) : QString(); }

// aPolia holds exactly three field names in the order regular (R), corrective (O), supplementary
// (D). Any other kind leaves all three boxes empty.
void Druh(TSYS_FdfSubor& f, const TREP_DPH_Priznanie& p, const QStringList& aPolia = {S("rdp"), S("odp"), S("ddp")}) {
  f.Pole(aPolia[0], Krizik(p.sDruh == QLatin1String("R")))
      .Pole(aPolia[1], Krizik(p.sDruh == QLatin1String("O")))
      .Pole(aPolia[2], Krizik(p.sDruh == QLatin1String("D")));
}

// The firm's name: its own case only where the form reads the choice and it is ticked.
QString Nazov(const QString& s, const TREP_DPH_PriznanieFdf::TTlacivo& t, const TREP_DPH_Priznanie& p) {
  return t.bMeno2 && p.bBez ? s : s.toUpper();
}

// bMeno4 is passed apart from t because the return and the confirmation can differ: the form of
// 2011 has the fourth line on its confirmation alone.
void Meno(TSYS_FdfSubor& f, const TREP_DPH_Priznanie& p, const TREP_DPH_PriznanieFdf::TTlacivo& t, bool bMeno4) {
  f.Pole(S("obch_meno_1"), Nazov(p.sNazov, t, p))
      .Pole(S("obch_meno_2"), t.bMeno2 ? Nazov(p.sNazov2, t, p) : QString())
      .Pole(S("obch_meno_3"), QString());
  if (bMeno4)
    f.Pole(S("obch_meno_4"), QString());
}

void Suma(TSYS_FdfSubor& f, int n, const Currency& c, const TREP_DPH_PriznanieFdf::TTlacivo& t) {
  const QString sPole = Dve(n);
  if (t.aSoZnamienkom.contains(n)) {
    f.Pole(sPole + u'z', Text(c).startsWith(u'-') ? S("-") : S("+"));
    f.Pole(sPole, TREP_DPH_PriznanieFdf::Cele(c.Abs())).Pole(sPole + S("des"), TREP_DPH_PriznanieFdf::Desatinne(c.Abs()));
  } else {
    f.Pole(sPole, TREP_DPH_PriznanieFdf::Cele(c)).Pole(sPole + S("des"), TREP_DPH_PriznanieFdf::Desatinne(c));
  }
}

// The form descriptions copy these strings when they are first asked for, so that first call has
// to come after this file's statics are initialised.
const QString sIdVykazu2012 = S("<0f1c0c5013770170f4042d0f9bbdc064><3f91548a1f5abe74397b8ca829977429>");
const QString sIdVykazu2010 = S("<0f1c0c5013770170f4042d0f9bbdc064><af236755ce7bf2c1b040b2dd97805eea>");

} // namespace

// Dropping the last three characters removes the comma and the cents: "-0,45" becomes "-0", which
// keeps the sign of an amount below one euro.
QString TREP_DPH_PriznanieFdf::Cele(const Currency& c) {
  const QString s = Text(c);
  return s == QLatin1String("0,00") ? QString() : s.chopped(3);
}

// The cents carry no sign; that stays with Cele. Only a full zero is empty: 5,00 still gives "00".
QString TREP_DPH_PriznanieFdf::Desatinne(const Currency& c) {
  const QString s = Text(c);
  return s == QLatin1String("0,00") ? QString() : s.right(2);
}

// Members left out keep the defaults of TTlacivo: no fourth name line, and the second name line
// read. The initialisers have to follow the order in which the struct declares its members.
const TREP_DPH_PriznanieFdf::TTlacivo& TREP_DPH_PriznanieFdf::Tlacivo2012() {
  static const TTlacivo t{.sVykaz = S("dph12_vyk"), .sPotvrdenie = S("dph12_pot"), .nRiadkov = 38,
                          .aSoZnamienkom = {26, 27, 28, 37, 38}, .sIdVykazu = sIdVykazu2012,
                          .aVysledky = {{S("r31"), 31}, {S("r32"), 32}, {S("r34"), 34}}};
  return t;
}

const TREP_DPH_PriznanieFdf::TTlacivo& TREP_DPH_PriznanieFdf::Tlacivo2011() {
  static const TTlacivo t{.sVykaz = S("dph11_vyk"), .sPotvrdenie = S("dph11_pot"), .nRiadkov = 37,
                          .aSoZnamienkom = {36, 37}, .bMeno4Potvrdenia = true, .sIdVykazu = sIdVykazu2010,
                          .aVysledky = {{S("r28"), 28}, {S("r30"), 30}, {S("r33"), 33}}};
  return t;
}

const TREP_DPH_PriznanieFdf::TTlacivo& TREP_DPH_PriznanieFdf::Tlacivo2010() {
  // The form of 2010 differs from that of 2011 in its fourth line of the name alone;
  // the confirmation of 2011 serves both years.
  static const TTlacivo t = [] {
    // Works on a copy, so the shared description of 2011 stays as it is, while any change made to
    // that one carries over to 2010.
    TTlacivo t = Tlacivo2011();
    t.sVykaz = S("dph10_vyk");
    t.bMeno4 = true;
    return t;
  }();
  return t;
}

// With bMeno2 off, Meno leaves the second name line empty and ignores the choice of case.
// bPotvrdenie2009 sends Potvrdenie to a branch with its own field names, which does not use Meno
// at all.
const TREP_DPH_PriznanieFdf::TTlacivo& TREP_DPH_PriznanieFdf::Tlacivo2009() {
  static const TTlacivo t{.sVykaz = S("dph09_vyk"), .sPotvrdenie = S("dph09_pot"), .nRiadkov = 36,
                          .aSoZnamienkom = {35, 36}, .bMeno4 = true, .bMeno2 = false, .sIdVykazu = sIdVykazu2012,
                          .aVysledky = {{S("11-VDP-r27"), 27}, {S("12-NO-r29"), 29}, {S("13-VDPNaUhradu-r32"), 32}},
                          .bPotvrdenie2009 = true};
  return t;
}

QByteArray TREP_DPH_PriznanieFdf::Vykaz(const TREP_DPH_Priznanie& p, const QString& sFormular, const TTlacivo& t) {
  // The date of discovery belongs to a supplementary return only; for the other kinds its three
  // fields are written empty.
  const bool bDodatocne = p.sDruh == QLatin1String("D");
  TSYS_FdfSubor f(S("\t"));
  f.Pole(S("icdph"), TSYS_FdfSubor::Doslovne(p.sDic), false)
      .Pole(S("dic"), QString())
      .Pole(S("danovy_urad"), p.sDanovyUrad.toUpper());
  f.Riadok(QString());
  Druh(f, p);
  f.Riadok(QString())
      .Pole(S("datum_zistenia_den"), bDodatocne ? Dve(p.dDodatocne.day()) : QString())
      .Pole(S("datum_zistenia_mesiac"), bDodatocne ? Dve(p.dDodatocne.month()) : QString())
      .Pole(S("datum_zistenia_rok"), bDodatocne ? Styri(p.dDodatocne.year()) : QString())
      .Riadok(QString())
      .Pole(S("mesiac"), p.nMesiac > 0 ? Dve(p.nMesiac) : QString())
      .Pole(S("stvrtrok"), Cislo(p.nStvrtrok))
      .Pole(S("rok"), QString::number(p.nRok), false)
      .Riadok(QString())
      .Pole(S("vzondp"), Krizik(p.bNarok))
      .Riadok(QString());
  // The position in the list is the value of nPlatitel: 0 ticks pdph, 1 ord, up to 4 for dzdt, so
  // the names must not be reordered. A value outside 0 to 4 ticks none.
  int i = 0;
  for (const char* s : {"pdph", "ord", "iopp", "zo", "dzdt"})
    f.Pole(S(s), Krizik(p.nPlatitel == i++));
  f.Riadok(QString());
  Meno(f, p, t, t.bMeno4);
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
  for (int n = 1; n <= t.nRiadkov; ++n) {
    Suma(f, n, p.Riadok(n), t);
    if (n == 29)
      f.Pole(S("splnenie_podmienok"), Krizik(p.bPodm));
  }
  f.Riadok(QString()).Tlac(S("\t"));
  return f.Obsah(sFormular, t.sIdVykazu, TSYS_FdfSubor::RamecPriznaniaDPH());
}

QByteArray TREP_DPH_PriznanieFdf::Potvrdenie(const TREP_DPH_Priznanie& p, const QString& sFormular,
                                             const TTlacivo& t) {
  // Here an amount goes whole into one field, such as "1234,56", and an exact zero leaves the
  // field empty.
  const auto suma = [&p](int n) { return p.Riadok(n) == Currency() ? QString() : Text(p.Riadok(n)); };
  // The house number is joined to the street and keeps its own case, whereas the return prints it
  // upper-cased in a separate field.
  const QString sUlica = p.sUlica.toUpper() + u' ' + p.sCislo;
  TSYS_FdfSubor f(S("      "));
  if (t.bPotvrdenie2009) {
    // One field holds the whole period: the second quarter of 2009 gives "2.Q 2009", March gives
    // "03.2009". A quarter takes precedence over a month.
    f.Pole(S("01-Rok"), p.nStvrtrok > 0 ? S("%1.Q %2").arg(p.nStvrtrok).arg(p.nRok)
                                        : S("%1.%2").arg(Dve(p.nMesiac)).arg(p.nRok));
    Druh(f, p, {S("02-RiadnePriznanie"), S("03-OpravnePriznanie"), S("04-DodatocnePriznanie")});
    f.Pole(S("05.1-SubjektUdaje1"), p.sNazov.toUpper())
        .Pole(S("05.2-SubjektUdaje2"), QString())
        .Pole(S("05.3-SubjektUdaje3"), QString())
        .Pole(S("05.4-SubjektUdaje4"), QString())
        .Pole(S("06-ICO"), TSYS_FdfSubor::Doslovne(p.sIcDph), false)
        .Pole(S("07-Ulica"), sUlica)
        .Pole(S("08-psc"), p.sPsc.toUpper())
        .Pole(S("09-Obec"), p.sObec.toUpper());
  } else {
    // A quarter blanks the month, so only one of the two is filled.
    f.Pole(S("mesiac"), p.nStvrtrok > 0 ? QString() : Cislo(p.nMesiac))
        .Pole(S("stvrtrok"), Cislo(p.nStvrtrok))
        .Pole(S("rok"), QString::number(p.nRok));
    Druh(f, p);
    Meno(f, p, t, t.bMeno4Potvrdenia);
    f.Pole(S("icdph"), TSYS_FdfSubor::Doslovne(p.sIcDph), false)
        .Pole(S("ulica"), sUlica)
        .Pole(S("psc"), p.sPsc.toUpper())
        .Pole(S("obec"), p.sObec.toUpper());
  }
  for (const auto& [sPole, nRiadok] : t.aVysledky)
    f.Pole(sPole, suma(nRiadok));
  f.Tlac(S("\t"));
  // The confirmation has one identifier for all the forms, unlike the return, which takes its own
  // from t.
  return f.Obsah(sFormular, S("<0f1c0c5013770170f4042d0f9bbdc064><8089d0988f3c7e61d495e3c6ed807210>"),
                 TSYS_FdfSubor::RamecDPH());
}
