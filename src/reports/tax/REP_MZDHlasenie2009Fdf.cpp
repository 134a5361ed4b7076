/*
 * Builds the bytes of the statement and attachment forms from data the caller has already
 * gathered; the totals come ready, apart from two differences worked out while writing. A
 * statement goes field by field through THlasenieRiadky, which splits dates, phones and amounts,
 * and Obsah then closes the file over the form's path and ID. Attachments of both versions share
 * PrilohyPodla, which walks the dataset once and leaves the writing of an employee to the function
 * named in TPrilohaPopis. That dataset is shared state: its current row moves during the walk and
 * ends on the first row.
 */
#include "reports/tax/REP_MZDHlasenie2009Fdf.h"

#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Field.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The IDs go into the files of the older forms, one for the statement and one for its attachment;
// the 2010 functions take theirs from the caller instead.
const char* const sIdHlasenia = "<25da3dcd38f845c6d0f62f84ebb9c932><5faf442e3ddad7bfb62ef7989d55054b>";
const char* const sIdPrilohy = "<ddc3355b1fd2420733ea3739a242e02a><25cb8633995744a5a35366d96be3d877>";
// These limits steer the loops in PrilohyPodla. Four employees a page is also written into Strany
// in the header, so the two must change together, or the page totals no longer agree with the
// pages written.
const int nStranSuboru = 30;
const int nNaStranu = 4;

QString Dvojmiestne(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Day, month and year (its last two digits, or all four) of a date; an empty
// date field gives three empty boxes.
std::array<QString, 3> Datum(const QDate& d, bool bCelyRok) {
  // The check comes first because an invalid date has no usable day or year. With bCelyRok false
  // the year 2009 becomes "09"; the part tables ask for "2009".
  if (!d.isValid())
    return {};
  const QString sRok = QString::number(d.year());
  return {Dvojmiestne(d.day()), Dvojmiestne(d.month()), bCelyRok ? sRok : sRok.mid(2, 2)};
}

// The area part (before the first "/") and at most eight characters of the
// number part of a telephone.
std::array<QString, 2> Telefon(const QString& s) {
  const qsizetype i = s.indexOf(u'/');
  return i < 0 ? std::array<QString, 2>{QString(), s.left(8)} : std::array<QString, 2>{s.left(i), s.mid(i + 1, 8)};
}

// Collects the fields of a statement in f, in call order. Text is for what people typed,
// upper-cased and escaped; Hodnota writes a value as it stands, so it suits digits, signs and
// ticks that need no escaping.
class THlasenieRiadky {
public:
  THlasenieRiadky() : f(QStringLiteral("\t")) {}
  // A text of the dialog or the firm: in upper case, escaped.
  void Text(const QString& sPole, const QString& s) { f.Pole(sPole, s.toUpper()); }
  void Hodnota(const QString& sPole, const QString& s) { f.Pole(sPole, s, false); }
  void Prazdny() { f.Riadok(QString()); }
  void Datum(const QString& sPole, const QDate& d) {
    // The leading :: is needed: inside the class the member Datum hides the free function of that
    // name. The same holds for Telefon below.
    const std::array<QString, 3> a = ::Datum(d, false);
    Hodnota(sPole + S("_den"), a[0]);
    Hodnota(sPole + S("_mes"), a[1]);
    Hodnota(sPole + S("_rok"), a[2]);
  }
  void Par(const QString& sPole, const Currency& c) {
    const std::array<QString, 2> a = TREP_MZDHlasenie2009Fdf::Par(c);
    Hodnota(sPole, a[0]);
    Hodnota(sPole + S("d"), a[1]);
  }
  void SoZnamienkom(const QString& sPole, const Currency& c) {
    const std::array<QString, 3> a = TREP_MZDHlasenie2009Fdf::SoZnamienkom(c);
    Hodnota(sPole + S("z"), a[0]);
    Hodnota(sPole, a[1]);
    Hodnota(sPole + S("d"), a[2]);
  }
  void Telefon(const QString& sPole, const QString& s) {
    const std::array<QString, 2> a = ::Telefon(s);
    Text(sPole + S("_p"), a[0]);
    Text(sPole, a[1]);
  }
  TSYS_FdfSubor f;
};

// Both statements, the older and the 2010 one, close with this frame; the attachments have their
// own with other indents, so a change here leaves them alone.
TSYS_FdfSubor::TRamec RamecHlasenia() {
  TSYS_FdfSubor::TRamec r{S("     "),
                          {S("    >>"), S("  >>"), S("endobj"), S("trailer"), S("<< /Root 1 0 R >>"), S("%%EOF")}};
  r.sKoniecPoli = S("     ]");
  return r;
}

TSYS_FdfSubor::TRamec RamecPrilohy() {
  TSYS_FdfSubor::TRamec r{S("     "),
                          {S("  >>"), S(">>"), S("endobj"), S("trailer"), S("<< /Root 1 0 R >>"), S("%%EOF")}};
  r.sOdsadenieId = S("    ");
  return r;
}

// Employee k of a page: the lines of the current row of part III's table.
void Zamestnanec(TSYS_FdfSubor& f, const TSYS_DataSet& t, int k) {
  // The employee's number is put before the field name, so employee 2 fills "2Priezvisko" and
  // "2UhrnPrijmov-d". The row is read where t stands; moving on is left to the caller.
  const QString sK = QString::number(k);
  const auto pole = [&](const QString& sPole, const QString& s) { f.Pole(sK + sPole, s); };
  const auto text = [&](const char* s) { return t.FieldByName(S(s)).AsString(); };
  const auto par = [&](const QString& sPole, const char* sStlpec) {
    const std::array<QString, 2> a = TREP_MZDHlasenie2009Fdf::Par(t.FieldByName(S(sStlpec)).AsCurrency());
    pole(sPole, a[0]);
    pole(sPole + S("-d"), a[1]);
  };
  const auto kriz = [](bool b) { return b ? S("X") : QString(); };
  // The number is cut by position, so the column must hold it without a separator: "1234567890"
  // gives "123456" and "7890". Trimming drops the blank that a nine-digit number may carry at its
  // end.
  const QString sRc = text("RODNE_CISLO");
  pole("RodneCislo-a", sRc.left(6));
  pole("RodneCislo-b", sRc.mid(6, 4).trimmed());
  const std::array<QString, 3> aDatum = Datum(t.FieldByName(S("DATUM_NARODENIA")).AsDate(), true);
  pole("DN-d", aDatum[0]);
  pole("DN-m", aDatum[1]);
  pole("DN-r", aDatum[2]);
  f.Riadok(QString());
  pole("Priezvisko", text("PRIEZVISKO"));
  pole("Meno", text("MENO"));
  pole("Ulica", text("ULICA"));
  pole("Cislo", text("CISLO"));
  pole("PSC", text("PSC"));
  pole("Obec", text("OBEC"));
  pole("Stat", text("STAT"));
  f.Riadok(QString());
  par("UhrnPrijmov", "PRIJEM");
  // The whole-year box follows the text of MESIACE, the twelve month boxes follow MES1 to MES12.
  // Neither looks at the other, so a whole year ticks the single months too if the table has them
  // set.
  pole("Mesiac-1-12", kriz(text("MESIACE") == QLatin1String("1-12")));
  for (int m = 1; m <= 12; ++m)
    pole(S("Mesiac-") + Dvojmiestne(m),
         kriz(t.FieldByName(QStringLiteral("MES%1").arg(m)).AsInteger() == 1));
  par("ZakladDane", "ZAKLAD");
  par("ZrazenePreddavky", "PREDDAVKY");
  par("VyplatenyBonus", "BONUS");
  f.Riadok(QString());
  pole("Preddavky-N", text("N"));
  pole("Preddavky-NP", text("A"));
  // The count is formatted without decimals and not tested for zero, unlike the amounts, which Par
  // leaves empty.
  pole("PocetDeti", CurrToStrDot(t.FieldByName(S("DETI")).AsCurrency(), 0));
}


// Employee k of a page of the form of 2010: a node of the page with the fields of
// the current row of part III's table.
void Zamestnanec2010(TSYS_FdfSubor& f, const TSYS_DataSet& t, int k) {
  const auto pole = [&](const char* sPole, const QString& s, bool bFdf = false) { f.Pole(S(sPole), s, bFdf); };
  const auto text = [&](const char* s) { return t.FieldByName(S(s)).AsString(); };
  const auto par = [&](const char* sPole, const char* sStlpec) {
    const std::array<QString, 2> a = TREP_MZDHlasenie2009Fdf::Par(t.FieldByName(S(sStlpec)).AsCurrency());
    pole(sPole, a[0]);
    f.Pole(S(sPole) + S("-d"), a[1], false);
  };
  const auto kriz = [](bool b) { return b ? S("X") : QString(); };
  // Opens a node named by the employee's number; the two lines at the end close its list and the
  // node. The fields inside need no number in their names, since a PDF field's full name is built
  // from its parents: employee 3 on page 2 has a name ending in "2.3.Priezvisko".
  f.Riadok(S("       \t<< /T (%1)/Kids ").arg(k)).Riadok(S("          ["));
  const QString sRc = text("RODNE_CISLO");
  pole("RodneCislo-a", sRc.left(6));
  pole("RodneCislo-b", sRc.mid(6, 4).trimmed());
  const std::array<QString, 3> aDatum = Datum(t.FieldByName(S("DATUM_NARODENIA")).AsDate(), true);
  pole("DN-d", aDatum[0]);
  pole("DN-m", aDatum[1]);
  pole("DN-r", aDatum[2]);
  f.Riadok(QString());
  // The column names are these field names in upper case, so a new entry needs a column to match.
  // The upper-cased temporary lives until the end of the full expression, long enough for text to
  // use its pointer. These texts are passed with true to be escaped.
  for (const char* s : {"Priezvisko", "Meno", "Ulica", "Cislo", "PSC", "Obec", "Stat"})
    pole(s, text(QByteArray(s).toUpper().constData()), true);
  f.Riadok(QString());
  par("UhrnPrijmov", "PRIJEM");
  pole("Mesiac-1-12", kriz(text("MESIACE") == QLatin1String("1-12")));
  for (int m = 1; m <= 12; ++m)
    f.Pole(S("Mesiac-") + Dvojmiestne(m), kriz(t.FieldByName(QStringLiteral("MES%1").arg(m)).AsInteger() == 1), false);
  par("ZakladDane", "ZAKLAD");
  par("ZrazenePreddavky", "PREDDAVKY");
  pole("Preddavky-N", text("N"));
  pole("Preddavky-A", text("A"));
  par("VyplatenyBonus", "BONUS");
  pole("PocetDeti", CurrToStrDot(t.FieldByName(S("DETI")).AsCurrency(), 0));
  par("VyplatenyPremia", "PREMIA");
  f.Riadok(S("          ]")).Riadok(S("          >>"));
}

// What the attachment files of the versions differ in: the names of the DIČ's and
// the page number's fields and how an employee is written.
struct TPrilohaPopis {
  // The order of the members matters: Prilohy and Prilohy2010 fill them by position, the DIČ's
  // field name before the page number's.
  QString sDic, sStrana;
  void (*fZamestnanec)(TSYS_FdfSubor&, const TSYS_DataSet&, int);
};

// The attachment files of the rows of t: four employees a page, thirty pages a
// file, each file over its own copy of the form at sKopia + its first page + ".pdf".
QList<TREP_MZDHlasenie2009Fdf::TPriloha> PrilohyPodla(const TPrilohaPopis& p, TSYS_DataSet& t, const QString& sDic,
                                                      const QString& sKopia, const QString& sId) {
  // The total is needed before the first page is written, so it comes from the record count. With
  // 130 rows it is 33: the first file holds pages 1 to 30 with 120 employees, and the second
  // starts at 31 and gets "pocet" min(30, 33 - 31 + 1) = 3 for the last ten. Without rows the loop
  // does not run and the list stays empty.
  const int nStran = TREP_MZDHlasenie2009Fdf::Strany(t.RecordCount());
  QList<TREP_MZDHlasenie2009Fdf::TPriloha> a;
  int nStrana = 1;
  t.First();
  while (!t.Eof()) {
    // Kept apart because nStrana moves on with the pages, while the file's page count, its copy's
    // name and the result need the first one.
    const int nPrva = nStrana;
    TSYS_FdfSubor f(S("        "));
    const QString s6 = S("      ");
    f.Pole(s6, S("PocetStran"), QString::number(nStran), false).Pole(s6, p.sDic, TSYS_FdfSubor::Doslovne(sDic), false);
    f.Riadok(S("      << /V (1)/T (akt)>>"));
    f.Pole(s6, S("pocet"), QString::number(std::min(nStranSuboru, nStran - nPrva + 1)), false);
    // Two numbers run side by side: nVSubore names the page's node and starts again at 1 in a new
    // file, nStrana is the printed number and goes on. Page 31 is thus node 1 of the second file.
    for (int nVSubore = 1; nVSubore <= nStranSuboru && !t.Eof(); ++nVSubore, ++nStrana) {
      f.Riadok(S("      << /T (%1)/Kids").arg(nVSubore)).Riadok(S("        ["));
      f.Pole(S("       \t"), p.sStrana, QString::number(nStrana), false).Riadok(QString());
      // Next runs after an employee is written and Eof is tested before the following one, so no
      // row is skipped or read past the end. A last page with two employees gets no fields for the
      // other two.
      for (int k = 1; k <= nNaStranu && !t.Eof(); ++k, t.Next())
        p.fZamestnanec(f, t, k);
      f.Riadok(S("        ]")).Riadok(S("      >>"));
    }
    a.append({nPrva, f.Obsah(sKopia + QString::number(nPrva) + S(".pdf"), sId, RamecPrilohy())});
  }
  t.First();
  return a;
}

} // namespace

// The last three characters are the point and two decimals, so the rest is the whole part. A
// negative amount keeps its minus there: -7 gives "-7" and "00".
std::array<QString, 2> TREP_MZDHlasenie2009Fdf::Par(const Currency& c) {
  const QString s = CurrToStrDot(c, 2);
  if (s == QLatin1String("0.00"))
    return {};
  return {s.left(s.size() - 3), s.right(2)};
}

// The sign comes from the amount itself and the digits from its absolute value, or the minus would
// appear twice. -12.5 gives "-", "12" and "50"; zero gives "+" and two empty fields.
std::array<QString, 3> TREP_MZDHlasenie2009Fdf::SoZnamienkom(const Currency& c) {
  const std::array<QString, 2> a = Par(c.Abs());
  return {CurrToStrDot(c, 2).startsWith(u'-') ? S("-") : S("+"), a[0], a[1]};
}

QByteArray TREP_MZDHlasenie2009Fdf::Hlasenie(const THlasenie& h, const QString& sFormular) {
  THlasenieRiadky r;
  // Ticks the box whose number equals the kind. With -1 none matches and the three boxes stay
  // empty.
  const auto kriz = [&](int n) { return h.u.nDruh == n ? S("x") : QString(); };
  r.Hodnota("DIC", TSYS_FdfSubor::Doslovne(h.u.sDic));
  r.Text("Danovy_urad", h.sUrad);
  r.Hodnota("dhh", kriz(0));
  r.Hodnota("dhoh", kriz(1));
  r.Hodnota("dhdh", kriz(2));
  r.Hodnota("za_rok", QString::number(h.u.nRok).mid(2, 2));
  // The date belongs to kind 2; for the others a null date is passed, so a value left in the data
  // does not reach the form.
  r.Datum("Datum_zistenia", h.u.nDruh == 2 ? h.u.dDodatocne : QDate());
  r.Prazdny();
  r.Text("FO_priezvisko", h.u.sPriezvisko);
  r.Text("FO_meno", h.u.sMeno);
  r.Text("FO_titul", h.u.sTitul);
  r.Prazdny();
  r.Text("PO_meno", h.u.sObchodne);
  r.Text("PO_pravna_forma", h.u.sForma);
  r.Prazdny();
  r.Text("Sidlo_ulica", h.u.sUlica);
  r.Text("Sidlo_cislo", h.u.sCislo);
  r.Text("Sidlo_psc", h.u.sPsc);
  r.Text("Sidlo_obec", h.u.sObec);
  r.Telefon("Sidlo_tel", h.u.sTelefon);
  r.Telefon("Sidlo_fax", h.sFax);
  r.Prazdny();
  r.Datum("Datum_zuctovania", h.u.dZuctovania);
  r.Prazdny();
  r.Text("Vypracoval", h.u.sVypracoval);
  r.Datum("Datum_Vypracovania", h.u.dVypracovania);
  r.Telefon("Vypracoval_tel", h.u.sTelefon);
  r.Prazdny();
  const auto T = [&](int n) { return h.aSucty[n]; };
  r.Par("C1_00", T(0));
  r.Prazdny();
  r.Par("C1_01", T(1));
  r.SoZnamienkom("C1_02", T(2));
  r.SoZnamienkom("C1_03", T(3));
  r.Par("C1_04", T(4));
  r.SoZnamienkom("C1_05", T(5));
  r.Par("C1_06", T(6));
  r.Par("C1_07", T(7));
  // Rows 8 and 9 split the difference of rows 6 and 7 by its direction, so at most one is filled
  // and neither needs a sign. With 100 in row 6 and 130 in row 7, row 8 gets 30 and row 9 stays
  // empty; equal rows leave both empty.
  r.Par("C1_08", T(7) > T(6) ? T(7) - T(6) : Currency());
  r.Par("C1_09", T(6) > T(7) ? T(6) - T(7) : Currency());
  r.Prazdny();
  r.SoZnamienkom("C2_10", h.nHR10);
  r.SoZnamienkom("C2_11", h.nHR11);
  r.Prazdny();
  // From here the form's numbers and the array part ways, as rows 10 and 11 are not in aSucty:
  // C3_12 to C3_15 take T(8) to T(11), and C4_A to C4_D below take T(12) to T(15).
  for (int n = 12; n <= 15; ++n)
    r.Par(S("C3_%1").arg(n), T(n - 4));
  r.Prazdny();
  for (int n = 0; n < 4; ++n)
    r.Par(S("C4_") + QChar(u'A' + n), T(12 + n));
  r.Par("C4_E", h.nHRE);
  r.Prazdny();
  r.Hodnota("pocet_zamestnancov", QString::number(h.nZamestnancov));
  r.Datum("Datum", h.u.dVypracovania);
  r.Prazdny();
  // The page count is taken as the caller gives it, not from the dataset, so it has to agree with
  // what Prilohy writes for the same employees.
  r.Hodnota("pocet_stran", QString::number(h.nStran));
  r.Hodnota("pocet_zamestnancov_bonus", QString::number(h.nBonus));
  r.Hodnota("predkladam_V", QString());
  r.Prazdny();
  r.f.Tlac(S("\t"));
  r.Prazdny();
  return r.f.Obsah(sFormular, S(sIdHlasenia), RamecHlasenia());
}

QList<TREP_MZDHlasenie2009Fdf::TPriloha> TREP_MZDHlasenie2009Fdf::Prilohy(TSYS_DataSet& t, const QString& sDic,
                                                                          const QString& sKopia) {
  return PrilohyPodla({S("DIC"), S("Strana"), &Zamestnanec}, t, sDic, sKopia, S(sIdPrilohy));
}

QList<TREP_MZDHlasenie2009Fdf::TPriloha> TREP_MZDHlasenie2009Fdf::Prilohy2010(TSYS_DataSet& t, const QString& sDic,
                                                                              const QString& sKopia,
                                                                              const QString& sId) {
  // Field names in PDF are case-sensitive, so the lower-case "dic" and "strana" must stay as they
  // are; the older form's spelling would name other fields.
  return PrilohyPodla({S("dic"), S("strana"), &Zamestnanec2010}, t, sDic, sKopia, sId);
}

QByteArray TREP_MZDHlasenie2009Fdf::Hlasenie2010(const TREP_MZDHlasenie2010::THlasenie& h, const QString& sFormular,
                                                 const QString& sId) {
  THlasenieRiadky r;
  const TREP_MZDHlasenieDanUdaje& u = h.u;
  const auto kriz = [&](int n) { return u.nDruh == n ? S("x") : QString(); };
  r.Hodnota("dic", TSYS_FdfSubor::Doslovne(u.sDic));
  r.Text("Danovy_urad", u.sUrad);
  r.Hodnota("dhh", kriz(0));
  r.Hodnota("dhoh", kriz(1));
  r.Hodnota("dhdh", kriz(2));
  r.Hodnota("za_rok", QString::number(u.nRok).mid(2, 2));
  r.Datum("Datum_zistenia", u.nDruh == 2 ? u.dDodatocne : QDate());
  r.Prazdny();
  r.Text("FO_priezvisko", u.sPriezvisko);
  r.Text("FO_meno", u.sMeno);
  r.Text("FO_titul", u.sTitul);
  r.Prazdny();
  r.Text("PO_meno", u.sObchodne);
  r.Text("PO_pravna_forma", u.sForma);
  r.Prazdny();
  r.Text("Sidlo_ulica", u.sUlica);
  r.Text("Sidlo_cislo", u.sCislo);
  r.Text("Sidlo_psc", u.sPsc);
  r.Text("Sidlo_obec", u.sObec);
  r.Telefon("Sidlo_tel", u.sTelefon);
  r.Telefon("Sidlo_fax", u.sFax);
  r.Prazdny();
  r.Datum("Datum_zuctovania", u.dZuctovania);
  r.Prazdny();
  r.Text("Vypracoval", u.sVypracoval);
  r.Datum("Datum_Vypracovania", u.dVypracovania);
  r.Telefon("Vypracoval_tel", u.sTelefon);
  r.Prazdny();
  // Here the count comes from the statement's own data, the same Strany that the XML of this form
  // uses for its pages.
  r.Hodnota("pocet_stran", QString::number(h.Strany()));
  r.Datum("Datum", u.dVypracovania);
  r.Prazdny();
  r.Hodnota("pocet_zamestnancov", QString::number(h.nZam));
  r.Hodnota("pocet_zamestnancov_bonus", QString::number(h.nZamBon));
  r.Hodnota("pocet_zamestnancov_premia", QString::number(h.nZamPrem));
  // In this form the index in the array is the row's number, so the loops below need no shift.
  const auto& a = h.aVstup;
  r.Par("C1_00", a[0]);
  r.Prazdny();
  for (int n = 1; n <= 10; ++n) {
    const QString sPole = S("C1_") + Dvojmiestne(n);
    // These four rows have a sign field on the form. Riadky gives rows 5 and 6 as deductions, so
    // -50 goes out as "-", "50" and "00"; Par would put the minus into the whole part.
    if (n == 2 || n == 3 || n == 5 || n == 6)
      r.SoZnamienkom(sPole, a[n]);
    else
      r.Par(sPole, a[n]);
  }
  r.Prazdny();
  r.SoZnamienkom("C2_11", a[11]);
  r.SoZnamienkom("C2_12", a[12]);
  r.Prazdny();
  for (int n = 13; n <= 17; ++n)
    r.Par(S("C3_%1").arg(n), a[n]);
  r.Prazdny();
  // Rows 18 to 25 carry letters on the form: 18 - 18 gives "A" and 25 - 18 gives "H".
  for (int n = 18; n <= 25; ++n)
    r.Par(S("C4_") + QChar(u'A' + n - 18), a[n]);
  r.Prazdny();
  r.Hodnota("predkladam_V", QString());
  r.Prazdny();
  r.f.Tlac(S("\t"));
  r.Prazdny();
  return r.f.Obsah(sFormular, sId, RamecHlasenia());
}
