/*
 * Supplies the shared parts of statement output: the XML header, the FDF header fields, the file
 * paths, and the page printed without an official form. The header writers take their values from
 * a TREP_HlavickaVykazu, so the XML and the FDF describe the same periods and dates. For the page,
 * Strana first sets the title and the four columns, then RiadkySuvahy and RiadkyVysledovky add
 * rows; both read the row texts from the database and pass them with a function giving the amounts
 * to Riadky, which decides what is shown.
 */
#include "reports/statements/REP_UvpodVykaz.h"

#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QDateTime>
#include <QMap>

#include <algorithm>
#include <functional>

namespace {

QString Jedna(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
// An unset box on the form stays empty, where the XML writes 0.
QString Krizik(bool b) { return b ? QStringLiteral("x") : QString(); }
// Keeps the third and fourth digit, 2014 giving "14", so it expects a year of four digits.
QString Rok2(int nRok) { return QString::number(nRok).mid(2, 2); }

// Day, month and two-digit year of a ticked date; three empty values otherwise.
QStringList Den(const QDate& d) {
  // Always three items, because FdfHlavicka reads indexes 0 to 2 without checking.
  if (d.isNull())
    return {QString(), QString(), QString()};
  return {DveCislice(d.day()), DveCislice(d.month()), Rok2(d.year())};
}

} // namespace

namespace REP_Uvpod {

void XmlHlavicka(TSYS_XmlRiadky& x, const TREP_HlavickaVykazu& h) {
  // The opening line brings its two spaces of indent in its own text and the closing one has none,
  // so both are passed as whole lines at depth 0 instead of through Zaciatok and Koniec.
  x.Hlbka(0).Riadok(QStringLiteral("  <hlavicka>")).Hlbka(1);
  XmlIdentifikacia(x, h);
  // The choice "priebežná" has no element here and leaves both "riadna" and "mimoriadna" at 0.
  x.Zaciatok(QStringLiteral("typUzavierky"))
      .Prvok(QStringLiteral("riadna"), Jedna(h.sZav1 == QLatin1String("riadna")))
      .Prvok(QStringLiteral("mimoriadna"), Jedna(h.sZav1 == QLatin1String("mimoriadna")))
      .Prvok(QStringLiteral("zostavena"), Jedna(h.sZav2 == QStringLiteral("zostavená")))
      .Prvok(QStringLiteral("schvalena"), Jedna(h.sZav2 == QStringLiteral("schválená")))
      .Koniec(QStringLiteral("typUzavierky"));
  XmlObdobie(x, QStringLiteral("obdobie"), h.nRok, h.nMesiac);
  // Unlike the financial statements, this period ends with the month held in the header: year 2012
  // with nMesiacPred 6 gives June 2011 as its end.
  XmlObdobie(x, QStringLiteral("bPredObdobie"), h.nRok - 1, h.nMesiacPred);
  XmlUctJednotka(x, h, false);
  XmlDatumy(x, h);
  x.Hlbka(0).Riadok(QStringLiteral("</hlavicka>"));
}

void FdfHlavicka(TSYS_FdfSubor& f, const TREP_HlavickaVykazu& h) {
  const QDate d = h.Datum();
  const QStringList aNace = h.Nace();
  // The first three fields split the date from h.Datum(), while the periods below come from nRok
  // and the two months. Address and e-mail are put in capitals here; the firm's name is taken as
  // h.Nazov returns it.
  f.Pole(QStringLiteral("den"), DveCislice(d.day()))
      .Pole(QStringLiteral("mesiac"), DveCislice(d.month()))
      .Pole(QStringLiteral("rok"), Rok2(d.year()))
      .Pole(QStringLiteral("dic"), h.sDic)
      .Pole(QStringLiteral("ico"), h.Ico())
      .Pole(QStringLiteral("sknace1"), aNace[0])
      .Pole(QStringLiteral("sknace2"), aNace[1])
      .Pole(QStringLiteral("sknace3"), aNace[2])
      .Pole(QStringLiteral("uzr"), Krizik(h.sZav1 == QLatin1String("riadna")))
      .Pole(QStringLiteral("uzm"), Krizik(h.sZav1 == QLatin1String("mimoriadna")))
      .Pole(QStringLiteral("uzz"), Krizik(h.sZav2 == QStringLiteral("zostavená")))
      .Pole(QStringLiteral("uzs"), Krizik(h.sZav2 == QStringLiteral("schválená")))
      .Pole(QStringLiteral("od_mes"), QStringLiteral("01"))
      .Pole(QStringLiteral("od_rok"), Rok2(h.nRok))
      .Pole(QStringLiteral("do_mes"), DveCislice(h.nMesiac))
      .Pole(QStringLiteral("do_rok"), Rok2(h.nRok))
      .Pole(QStringLiteral("bpo_od_mes"), QStringLiteral("01"))
      .Pole(QStringLiteral("bpo_od_rok"), Rok2(h.nRok - 1))
      .Pole(QStringLiteral("bpo_do_mes"), DveCislice(h.nMesiacPred))
      .Pole(QStringLiteral("bpo_do_rok"), Rok2(h.nRok - 1))
      .Pole(QStringLiteral("ucto1"), h.Nazov(1))
      .Pole(QStringLiteral("ucto2"), h.Nazov(2))
      .Pole(QStringLiteral("s_ulica"), h.sUlica.toUpper())
      .Pole(QStringLiteral("s_cislo"), h.sCislo.toUpper())
      .Pole(QStringLiteral("s_psc"), h.sPsc.toUpper())
      .Pole(QStringLiteral("s_obec"), h.sObec.toUpper());
  // Each number is used as two parts, the area code at index 0 and the rest at index 1.
  const QStringList aTel = Predvolba(h.sTelefon), aFax = Predvolba(h.sFax);
  f.Pole(QStringLiteral("s_tel_pre"), aTel[0])
      .Pole(QStringLiteral("s_tel"), aTel[1])
      .Pole(QStringLiteral("s_fax_pre"), aFax[0])
      .Pole(QStringLiteral("s_fax"), aFax[1])
      .Pole(QStringLiteral("email"), h.sEmail.toUpper());
  const QStringList aZ = Den(h.dZostaveny), aS = Den(h.dSchvaleny);
  f.Pole(QStringLiteral("z_den"), aZ[0]).Pole(QStringLiteral("z_mesiac"), aZ[1]).Pole(QStringLiteral("z_rok"), aZ[2]);
  // The prefix "s_" here means the approval date, though the address fields above bear it too;
  // "z_" is the date of drawing up.
  f.Pole(QStringLiteral("s_den"), aS[0]).Pole(QStringLiteral("s_mesiac"), aS[1]).Pole(QStringLiteral("s_rok"), aS[2]);
}

QString FdfSubor(const QString& sForm, int nRok) {
  // The folder name is appended directly, so sExePath has to end with a separator. The time stamp
  // goes down to the second.
  return SYS_Global->sExePath + QStringLiteral("FDF/") + sForm + (nRok >= 2011 ? QStringLiteral("_2011_") : QStringLiteral("_")) +
         QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss")) + QStringLiteral(".fdf");
}

QString PdfFormular(const QString& sForm, int nRok, const QString& sJazyk) {
  const QString sPdf = SYS_Global->sExePath + QStringLiteral("PDF/") + sForm;
  // The language counts only from 2011: "uvpod1" with "EN" gives uvpod1.pdf for 2010 and
  // uvpod1_2011_EN.pdf for 2012. A code other than "EN" or "DE" gets the form without a suffix.
  // The year limit is the same as in FdfSubor.
  if (nRok < 2011)
    return sPdf + QStringLiteral(".pdf");
  const QString sVerzia = sJazyk == QLatin1String("EN")   ? QStringLiteral("_EN")
                          : sJazyk == QLatin1String("DE") ? QStringLiteral("_DE")
                                                          : QString();
  return sPdf + QStringLiteral("_2011") + sVerzia + QStringLiteral(".pdf");
}

TSYS_FormularStrana Strana(const QString& sNazov, const TREP_HlavickaVykazu& h) {
  TSYS_FormularStrana s;
  s.sNazov = sNazov;
  // Trimming removes the space the join leaves when one part of the name is empty.
  s.aHlavicka = {QStringList({h.Nazov(1), h.Nazov(2)}).join(u' ').trimmed(),
                 QStringLiteral("IČO: %1   DIČ: %2   %3")
                     .arg(h.Ico(), h.sDic, TSYS_FormularStrana::Adresa(h.sUlica, h.sCislo, h.sPsc, h.sObec)),
                 QStringLiteral("Obdobie: 01/%1 - %2/%1, zostavená k %3")
                     .arg(h.nRok)
                     .arg(DveCislice(h.nMesiac))
                     .arg(h.Datum().toString(QStringLiteral("dd.MM.yyyy")))};
  // The order of these titles fixes the column indexes used by the row functions: 0 and 1 for
  // "Brutto" and "Korekcia", 2 and 3 for the two periods.
  s.aStlpce = {QStringLiteral("Brutto"), QStringLiteral("Korekcia"), QStringLiteral("Bežné obdobie"),
               QStringLiteral("Minulé obdobie")};
  return s;
}

namespace {

// The texts of the layout's rows of kind sTyp ("SUV", "VYS") in folder nZlozka of
// the working year, by row number.
QMap<int, QString> Texty(int nZlozka, const QString& sTyp) {
  // A blank popis falls back to the name in ksz.subjekty. The pattern admits only row numbers made
  // of digits, since any other text would become 0 in toInt below.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT h.riadok, coalesce(nullif(trim(h.popis), ''), s.nazov) FROM ksz.vysledovka_suvaha_hlavicka h "
                     "JOIN ksz.subjekty s "
                     "ON s.cislo_subjektu = h.cislo_subjektu WHERE s.zlozka = :zlozka AND s.rok = :rok "
                     "AND h.typ = :typ AND h.riadok ~ '^[0-9]+$'"),
      {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), SYS_Global->sRok.toInt()}, {QStringLiteral("typ"), sTyp}});
  QMap<int, QString> a;
  // Numbers are stored as integers, so "07" and "7" share one key and the one read later replaces
  // the earlier.
  for (int i = 0; i < r.RowCount(); ++i)
    a.insert(r.AsString(i, 0).toInt(), r.AsString(i, 1).trimmed());
  return a;
}

// The rows 1 to nPosledny that the layout names or that hold an amount; fSumy gives
// a row's first column and its amounts from there.
void Riadky(TSYS_FormularStrana& s, const QMap<int, QString>& aTexty, int nPosledny,
            const std::function<std::pair<int, QList<Currency>>(int)>& fSumy) {
  for (int r = 1; r <= nPosledny; ++r) {
    const auto [nPrvy, aSumy] = fSumy(r);
    // Negative amounts count too; only a row whose amounts are all zero needs a text in the layout
    // to appear.
    const bool bSuma = std::any_of(aSumy.begin(), aSumy.end(), [](const Currency& c) { return c != Currency(); });
    if (!aTexty.contains(r) && !bSuma)
      continue;
    // Starts with nPrvy empty cells that push the amounts to their columns: with nPrvy 2 and two
    // amounts the row has four cells, the first two blank.
    QStringList aHodnoty(nPrvy);
    for (const Currency& c : aSumy)
      aHodnoty.append(SumaVykazu(c));
    s.Riadok(DveCislice(r), aTexty.value(r), aHodnoty);
  }
}

} // namespace

void RiadkySuvahy(TSYS_FormularStrana& s, int nZlozka, int nAktivnych, int nPosledny, const aCurrency& aBrutto,
                  const aCurrency& aKorekcia, const aCurrency& aNetto, const aCurrency& aPred) {
  // With nAktivnych 78, row 78 fills all four columns and row 79 puts its net amount under "Bežné
  // obdobie". With 0 every row is of the second kind.
  Riadky(s, Texty(nZlozka, QStringLiteral("SUV")), nPosledny, [&](int r) {
    return r <= nAktivnych ? std::pair{0, QList<Currency>{aBrutto[r], aKorekcia[r], aNetto[r], aPred[r]}}
                           : std::pair{2, QList<Currency>{aNetto[r], aPred[r]}};
  });
}

void RiadkyVysledovky(TSYS_FormularStrana& s, int nZlozka, int nPosledny, const aCurrency& aBezne,
                      const aCurrency& aPred) {
  // This statement has no gross amount or correction, so its amounts begin at column 2.
  Riadky(s, Texty(nZlozka, QStringLiteral("VYS")), nPosledny,
         [&](int r) { return std::pair{2, QList<Currency>{aBezne[r], aPred[r]}}; });
}

} // namespace REP_Uvpod
