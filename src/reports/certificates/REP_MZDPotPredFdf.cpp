/*
 * Writes the FDF data that fills the multi-employee form, and names and clears away the files of
 * the print. Subor walks the rows of t and nests the fields of each employee in a numbered node
 * with two page nodes, which Strana1 and Strana2 fill through TPolia. The children come from d,
 * found by employee and order number. Subor moves t forward, so a caller with more employees than
 * one file holds calls it again and it continues where the last file ended. Vycisti recognises old
 * files by the pattern of names that Meno makes, so the two must change together.
 */
#include "reports/certificates/REP_MZDPotPredFdf.h"

#include "reports/tax/REP_MZDHlasenie2009Fdf.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Field.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Dve(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
// Takes the last two digits of a four-digit year, 2023 giving "23"; a shorter year would lose
// digits.
QString DvojRok(int nRok) { return QString::number(nRok).mid(2, 2); }

// The field lines of one employee: texts through StrToFDF, the rest as it is.
class TPolia {
public:
  explicit TPolia(TSYS_FdfSubor& f) : f(f) {}
  void Text(const QString& sPole, const QString& s) { f.Pole(sPole, s, true); }
  void Hodnota(const QString& sPole, const QString& s) { f.Pole(sPole, s, false); }
  void Par(const QString& sPole, const Currency& c) {
    // The whole part goes to the field itself and the cents to the same name with a "d" behind it,
    // so "01a" is paired with "01ad".
    const auto a = TREP_MZDHlasenie2009Fdf::Par(c);
    Hodnota(sPole, a[0]);
    Hodnota(sPole + u'd', a[1]);
  }

private:
  TSYS_FdfSubor& f;
};

Currency Suma(const TSYS_DataSet& t, const char* sPole) { return t.FieldByName(S(sPole)).AsCurrency(); }
// A certificate row with the difference the user typed beside it.
Currency SRozdielom(const TSYS_DataSet& t, const char* sPole) {
  // The field must have a twin with the suffix _ROZ in the table; rows without one, such as R01b,
  // are read with Suma.
  return Suma(t, sPole) + t.FieldByName(S(sPole) + S("_ROZ")).AsCurrency();
}

void Strana1(TPolia& p, const TSYS_DataSet& t, const TREP_MZDPotPredFdf::THlavicka& h) {
  const QString sRc = t.FieldByName(S("RC")).AsString();
  // A stored birth number of zeros stands for none: the date of birth goes instead.
  const bool bBezRc = sRc == QLatin1String("0000000000");
  p.Hodnota(S("p01_a"), bBezRc ? QString() : sRc.left(6));
  p.Hodnota(S("p01_b"), bBezRc ? QString() : sRc.mid(6, 4));
  const QDate dNar = t.FieldByName(S("DATUM_NAR")).AsDate();
  // The date of birth is filled only in place of a birth number, and only if the row has a valid
  // date; otherwise its three fields stay empty.
  const bool bNar = bBezRc && dNar.isValid();
  p.Hodnota(S("p02_den"), bNar ? Dve(dNar.day()) : QString());
  p.Hodnota(S("p02_mes"), bNar ? Dve(dNar.month()) : QString());
  p.Hodnota(S("p02_rok"), bNar ? DvojRok(dNar.year()) : QString());
  p.Hodnota(S("prok"), DvojRok(h.nRok));
  p.Hodnota(S("popravne"), h.bOpravne ? S("X") : QString());
  const auto text = [&](const char* s) { return t.FieldByName(S(s)).AsString(); };
  p.Text(S("p03"), text("PRIEZVISKO"));
  p.Text(S("p04"), text("MENO"));
  p.Text(S("p05a"), text("TITUL"));
  p.Hodnota(S("p05b"), QString());
  p.Text(S("p06"), text("ULICA"));
  p.Text(S("p07"), text("CISLO"));
  p.Text(S("p08"), text("PSC"));
  p.Text(S("p09"), text("OBEC"));
  p.Text(S("p10"), text("STAT"));
  p.Hodnota(S("p11"), QString());
  p.Par(S("01"), SRozdielom(t, "R01"));
  p.Par(S("01a"), SRozdielom(t, "R01a"));
  p.Par(S("01b"), Suma(t, "R01b"));
  p.Par(S("02"), SRozdielom(t, "R02"));
  p.Par(S("02a"), SRozdielom(t, "R02a"));
  p.Par(S("02b"), SRozdielom(t, "R02b"));
  p.Par(S("02c"), Suma(t, "R02c"));
  // Row 03 is not read from the table but computed from 01 and 02 with their differences, so it
  // follows what the user changed in either of them.
  p.Par(S("03"), SRozdielom(t, "R01") - SRozdielom(t, "R02"));
  p.Par(S("04"), SRozdielom(t, "R04"));
  for (const char* s : {"05", "06", "07", "07a", "08"})
    p.Par(S(s), Suma(t, (S("R") + S(s)).toLatin1().constData()));
}

void Strana2(TPolia& p, const TSYS_DataSet& t, TSYS_DataSet& d, const TREP_MZDPotPredFdf::THlavicka& h) {
  p.Par(S("09"), Suma(t, "R09"));
  p.Par(S("10"), Suma(t, "R10"));
  p.Par(S("11"), SRozdielom(t, "R11"));
  // Mark 0 stands for the whole year and 1 to 12 for single months; the table holds either the one
  // or the others.
  for (int m = 0; m <= 12; ++m)
    p.Hodnota(S("12-e") + Dve(m), t.FieldByName(S("ZUCTOVANE%1").arg(m)).AsString());
  const int nPracovnik = t.FieldByName(S("ID")).AsInteger();
  for (int n = 1; n <= 4; ++n) {
    const QString s = S("13-%1").arg(n);
    // Children are numbered from 1 within the employee. When number n is not found, pole returns
    // empty texts, so the unused lines of the form are still written, but blank.
    const bool bDieta = d.Locate(S("PRACOVNIK;ID"), QVariantList{nPracovnik, n});
    const auto pole = [&](const char* sPole) { return bDieta ? d.FieldByName(S(sPole)).AsString() : QString(); };
    p.Text(s + u'a', pole("MENO"));
    p.Hodnota(s + u'b', pole("RC1"));
    p.Hodnota(s + u'c', pole("RC2"));
    for (int m = 0; m <= 12; ++m)
      p.Hodnota(s + S("e") + Dve(m), pole(S("BONUS%1").arg(m).toLatin1().constData()));
  }
  p.Par(S("15"), Suma(t, "BONUS1POLROK") + Suma(t, "BONUS2POLROK"));
  for (int m = 1; m <= 12; ++m)
    p.Par(S("16-") + Dve(m), t.FieldByName(S("BONUS_MES_%1").arg(m)).AsCurrency());
  p.Text(S("z01"), h.sDic);
  p.Text(S("z02"), h.sPriezvisko);
  p.Text(S("z03"), h.sMeno);
  p.Text(S("z04a"), h.sTitul);
  p.Hodnota(S("z04b"), QString());
  p.Text(S("z05"), h.sNazov);
  p.Text(S("z06"), h.sUlica);
  p.Text(S("z07"), h.sCislo);
  p.Text(S("z08"), h.sPsc);
  p.Text(S("z09"), h.sObec);
  p.Hodnota(S("z10"), S("SK"));
  p.Text(S("z_vypracoval"), h.sVypracoval);
  const bool bDna = h.dDna.isValid();
  p.Hodnota(S("z_den"), bDna ? Dve(h.dDna.day()) : QString());
  p.Hodnota(S("z_mes"), bDna ? Dve(h.dDna.month()) : QString());
  p.Hodnota(S("z_rok"), bDna ? DvojRok(h.dDna.year()) : QString());
  p.Hodnota(S("z_zaznam"), QString());
}

} // namespace

QByteArray TREP_MZDPotPredFdf::Subor(TSYS_DataSet& t, TSYS_DataSet& d, int nPocet, const THlavicka& h,
                                     const QString& sKopia, const QString& sId) {
  TSYS_FdfSubor f(S("        "));
  TPolia p(f);
  f.Tlac(S("        "));
  f.Riadok(S("        <</V(1)/T(akt)>>"));
  // The count is written before the rows are read, so nPocet must not exceed the rows t still has;
  // the loop below would stop at the end of t with fewer nodes than announced.
  f.Riadok(S("        <</V(%1)/T(pocet)>>").arg(nPocet));
  for (int i = 1; i <= nPocet && !t.Eof(); ++i, t.Next()) {
    f.Riadok(S("        << /T (%1)/Kids").arg(i)).Riadok(S("          ["));
    f.Riadok(S("            << /T (1)/Kids")).Riadok(S("              ["));
    Strana1(p, t, h);
    f.Riadok(S("              ]")).Riadok(S("            >>"));
    f.Riadok(S("            << /T (2)/Kids")).Riadok(S("              ["));
    Strana2(p, t, d, h);
    // These four lines close, in turn, the fields and node of page 2 and then the page list and
    // node of the employee. They have to balance the brackets opened above.
    f.Riadok(S("        ]")).Riadok(S("       >>")).Riadok(S("      ]  ")).Riadok(S("    >>   "));
  }
  TSYS_FdfSubor::TRamec r = TSYS_FdfSubor::RamecVykazov();
  r.sKoniecPoli = S("       ]");
  return f.Obsah(sKopia, sId, r);
}

QString TREP_MZDPotPredFdf::Meno() {
  // Id128 gives the GUID without braces and hyphens but in lower case; toUpper is needed for the
  // name to match the pattern in Vycisti.
  return QLatin1String(sFormular) + u'_' + QUuid::createUuid().toString(QUuid::Id128).toUpper() + u'_' +
         FormatDateTime(S("ddmmyyhhmmss"), TSYS_Hodiny::Teraz());
}

QStringList TREP_MZDPotPredFdf::Vycisti(const QString& sPriecinok) {
  // The pattern is anchored at both ends, so a file whose name merely contains the form's name is
  // left alone.
  static const QRegularExpression re(S("^%1_[0-9A-F]{32}_[0-9]{12}\\.(fdf|pdf)$").arg(QLatin1String(sFormular)));
  QStringList aZostali;
  const QDir dir(sPriecinok);
  for (const QString& s : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!re.match(s).hasMatch())
      continue;
    QFile subor(dir.filePath(s));
    // A copy of a read-only form is read-only too, and Windows refuses to delete such a file, so
    // the write permission is added first.
    subor.setPermissions(subor.permissions() | QFileDevice::WriteOwner);
    if (!subor.remove())
      aZostali << s;
  }
  return aZostali;
}
