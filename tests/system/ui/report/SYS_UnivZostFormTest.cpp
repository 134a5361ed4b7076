/*
 * Drives the form that composes an employee list report from columns the user picks, then checks
 * the report, its SQL and the printed pages. Columns are offered with AddPolozka, groupings with
 * AddStruktura, and Init follows before anything is chosen with btnFromClick. CreateReport then
 * fills the bands of a loaded template and extends the query's SQL, so the choice has to be
 * complete by then. The first three tests inspect forms and report objects without a database. The
 * last two run the query against PostgreSQL, export a PDF and compare its text with the employees
 * kept in memory.
 */
#include "support/ReportTools.h"
#include "support/TestDatabase.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportValue.h"
#include "system/ui/report/SYS_UnivZostForm.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QComboBox>
#include <QPalette>
#include <gtest/gtest.h>
#include <map>

namespace {

// The employee card: title objects that a landscape page widens (LINE1, LINE2,
// LINE3, LINE5, MEMO6) or moves right (MEMO3, MEMO4, MEMO5), and the bands the
// builder fills.
const char* const sKartaTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report font="Arial" size="9">
  <variable name="FIRMA"/>
  <variable name="FILTERSTRING"/>
  <page name="Page1" paper="A4" margin-left="10" margin-top="10" margin-right="10" margin-bottom="10">
    <page-header name="PageHeader" height="108">
      <text name="MEMO6" width="400" height="24" size="14" style="bold">Karta zamestnanca</text>
      <text name="MEMO3" left="518" width="200" height="16" align="right">[FIRMA]</text>
      <text name="MEMO4" left="518" top="16" width="200" height="16" align="right">Strana [Page#] z [TotalPages#]</text>
      <text name="MEMO5" left="518" top="32" width="200" height="16" align="right">[FILTERSTRING]</text>
      <line name="LINE1" top="52" width="718" line-width="1.5"/>
      <line name="LINE2" top="84" width="718"/>
      <line name="LINE3" top="106" width="718"/>
    </page-header>
    <group-header name="GroupHeader" height="25" condition="1"/>
    <master-data name="MasterData" dataset="Univ" height="17"/>
    <group-footer name="GroupFooter" height="25"/>
    <page-footer name="PageFooter" height="20">
      <line name="LINE5" top="2" width="718"/>
    </page-footer>
  </page>
</report>
)";

// One row of the employee table, kept in memory after the insert so that the PDF tests can compute
// the expected lines and totals themselves.
struct TZamestnanec {
  int nCislo;
  QString sPriezvisko, sPohlavie, sObec;
  QDate dNastup;
  Currency nMzda;
};

// The builder over a template in a temporary folder, with its offer: a heading row,
// the employee columns, and two groupings.
struct TBuilder {
  // Declared first and so destroyed last: the folder with the template and the exported PDF
  // outlives the report and the form.
  TReportFolder folder;
  TSYS_Report report;
  TSYS_UnivZostForm form;
  // Holds the base query only. It has no connection here, which is enough for tests that just read
  // the SQL CreateReport composes; TKarta connects it.
  TSYS_DataSet qSel{nullptr, QStringLiteral("QData")};

  // Each offered entry has a number, a name, a column of the query, a type letter and a width. The
  // type decides the totals: in a grouped report the "N" columns are summed, the "S" and "D" ones
  // are not. Heading rows have no column, no type and width 0.
  TBuilder() {
    report.LoadFromFile(folder.Write(QStringLiteral("frx_mzd_karta.xml"), QString::fromUtf8(sKartaTemplate)));
    form.AddPolozka(1, QStringLiteral("------- Základné údaje ------"), QString(), QString(), 0);
    form.AddPolozka(2, QStringLiteral("Osobné číslo"), QStringLiteral("osobne_cislo"), QStringLiteral("N"), 80);
    form.AddPolozka(3, QStringLiteral("Priezvisko"), QStringLiteral("priezvisko"), QStringLiteral("S"), 200);
    form.AddPolozka(4, QStringLiteral("Pohlavie"), QStringLiteral("pohlavie"), QStringLiteral("S"), 60);
    form.AddPolozka(5, QStringLiteral("Obec"), QStringLiteral("obec"), QStringLiteral("S"), 200);
    form.AddPolozka(6, QStringLiteral("------- Pracovný pomer ------"), QString(), QString(), 0);
    form.AddPolozka(7, QStringLiteral("Nástup"), QStringLiteral("datum_nastupu"), QStringLiteral("D"), 80);
    form.AddPolozka(8, QStringLiteral("Mesačná mzda"), QStringLiteral("mesacna_mzda"), QStringLiteral("N"), 100);
    // The groupings follow the empty choice in the combo box, so sex has index 1 and the starting
    // date index 2.
    form.AddStruktura(QStringLiteral("Pohlavie"), QStringLiteral("pohlavie"));
    form.AddStruktura(QStringLiteral("Nástup"), QStringLiteral("datum_nastupu"));
    form.Init();
    qSel.SQL = QStringList{QStringLiteral("SELECT * FROM zamestnanec")};
  }
  // Finds an entry by the end of its stored name, because the form puts a "-" before the name of a
  // chosen column: "Priezvisko" and "-Priezvisko" both match. A name that is not offered fails the
  // test and gives -1.
  int Row(const QString& sNazov) const {
    for (int i = 0; i < form.ListBoxFrom->count(); ++i)
      if (form.ListBoxFrom->item(i)->data(Qt::UserRole).toString().endsWith(sNazov))
        return i;
    ADD_FAILURE() << "no entry " << sNazov.toStdString();
    return -1;
  }
  // Chooses the columns in the order given, which becomes their order in the report and in the
  // sort. The row is set before each click because btnFromClick acts on the current row. Grouping
  // 0 means none.
  void Choose(const QStringList& aNazvy, int nStruktura = 0) {
    for (const QString& s : aNazvy) {
      form.ListBoxFrom->setCurrentRow(Row(s));
      form.btnFromClick();
    }
    form.cmbStruktura->setCurrentIndex(nStruktura);
  }
  // The text of every object of a band in the band's order. Lines count too, each with an entry of
  // its own, which matters to callers that skip a number of objects.
  QStringList Texts(const QString& sBand) const {
    QStringList a;
    for (const auto& p : report.Band(sBand).Objects())
      a << p->Text;
    return a;
  }
};

} // namespace

// The columns with their gaps of 8 need 700 units or more for a landscape page, which
// widens and moves the title objects by 308; 699 stays portrait and leaves them.
TEST(SYS_UnivZostForm, LandscapeFromSevenHundredUnits) {
  // Pairs on both sides of the limit: 300 + 384 + 2 * 8 = 700 is landscape and 300 + 383 + 2 * 8 =
  // 699 is not. The cases of four columns and of one show that the gap is counted once per column,
  // also after the last: 692 + 8 = 700.
  struct TCase {
    std::vector<int> aSirky;
    bool bNaSirku;
  } const aCases[] = {
      {{300, 384}, true},
      {{300, 383}, false},
      {{167, 167, 167, 167}, true},
      {{167, 167, 167, 166}, false},
      {{692}, true},
      {{691}, false},
  };
  for (const TCase& c : aCases) {
    // Number of columns and last width in one figure, different for each case: 2384 is the case of
    // two columns ending in 384.
    SCOPED_TRACE(c.aSirky.size() * 1000 + c.aSirky.back());
    // CreateReport changes the loaded objects, so every case loads its own template; on a shared
    // report a second shift would start from positions already moved.
    TReportFolder folder;
    TSYS_Report report;
    report.LoadFromFile(folder.Write(QStringLiteral("frx_mzd_karta.xml"), QString::fromUtf8(sKartaTemplate)));
    TSYS_UnivZostForm form;
    for (size_t i = 0; i < c.aSirky.size(); ++i)
      form.AddPolozka(int(i), QStringLiteral("Stĺpec %1").arg(i), QStringLiteral("s%1").arg(i), QStringLiteral("S"),
                      c.aSirky[i]);
    form.Init();
    // No row is set here: Init leaves the first entry current and each click moves the selection
    // on, so the columns are taken in order.
    for (size_t i = 0; i < c.aSirky.size(); ++i)
      form.btnFromClick();
    TSYS_DataSet qSel(nullptr, QStringLiteral("QData"));
    form.CreateReport(report, qSel);

    // With the shift the lines end at 718 + 308 = 1026, and so do the right-hand texts, at 518 +
    // 308 + 200, so both keep a common right edge.
    const int nPosun = c.bNaSirku ? 308 : 0;
    EXPECT_EQ(report.Pages().front()->Orientation, c.bNaSirku ? QPageLayout::Landscape : QPageLayout::Portrait);
    for (const char* s : {"LINE1", "LINE2", "LINE3", "LINE5"})
      EXPECT_EQ(report.Object(QString::fromLatin1(s)).Width, 718 + nPosun) << s;
    EXPECT_EQ(report.Object(QStringLiteral("MEMO6")).Width, 400 + nPosun);
    EXPECT_EQ(report.Object(QStringLiteral("MEMO3")).Left, 518 + nPosun);
    EXPECT_EQ(report.Object(QStringLiteral("MEMO4")).Left, 518 + nPosun);
    EXPECT_EQ(report.Object(QStringLiteral("MEMO5")).Left, 518 + nPosun);
    // The move is sideways only.
    EXPECT_EQ(report.Object(QStringLiteral("MEMO4")).Top, 16);
  }
}

// Heading rows are never chosen and are shown without their "-", greyed; a column
// chosen is greyed in the offer, and moved back it is offered again unchanged and in
// its place. Print needs at least one chosen column.
TEST(SYS_UnivZostForm, ChoosingAndReturningColumns) {
  TBuilder b;
  QListWidget& from = *b.form.ListBoxFrom;
  // Taken from the form's own palette, so the comparison holds under whatever colours the platform
  // uses.
  const QColor grey = b.form.palette().color(QPalette::Disabled, QPalette::WindowText);
  // One leading "-" is dropped from the shown text: the heading is offered with seven and shown
  // with six. The same rule hides the mark of a chosen column.
  EXPECT_EQ(from.item(0)->text(), QStringLiteral("------ Základné údaje ------"));
  EXPECT_EQ(from.item(0)->foreground().color(), grey);
  EXPECT_NE(from.item(1)->foreground().color(), grey);
  EXPECT_EQ(from.currentRow(), 0);
  // The two groupings and, at index 0, the entry for no grouping.
  EXPECT_EQ(b.form.cmbStruktura->count(), 3);
  EXPECT_EQ(b.form.cmbStruktura->itemText(0), QStringLiteral("----------------"));

  // Row 0, a heading, is still current from Init.
  b.form.btnFromClick();
  EXPECT_EQ(b.form.ListBoxTo->count(), 0) << "a heading row is not chosen";
  // Rejected is also the result a new QDialog starts with, so this shows that the click did not
  // accept the form.
  b.form.btnTlacClick();
  EXPECT_EQ(b.form.result(), QDialog::Rejected) << "nothing to print";

  from.setCurrentRow(2);
  b.form.btnFromClick();
  EXPECT_EQ(from.currentRow(), 3) << "the selection moves on";
  // The mark is kept in the item's data only; the shown text stays the plain name.
  EXPECT_EQ(from.item(2)->data(Qt::UserRole).toString(), QStringLiteral("-Priezvisko"));
  EXPECT_EQ(from.item(2)->text(), QStringLiteral("Priezvisko"));
  EXPECT_EQ(from.item(2)->foreground().color(), grey);
  // The first click moved on to row 3, so the row is set again to try the same column twice.
  from.setCurrentRow(2);
  b.form.btnFromClick();
  EXPECT_EQ(b.form.ListBoxTo->count(), 1) << "a chosen column is chosen once";

  from.setCurrentRow(from.count() - 1);
  b.form.btnFromClick();
  EXPECT_EQ(from.currentRow(), from.count() - 1) << "the last entry keeps the selection";
  // Stops the test here if the count is wrong, since the rows of this list are used next.
  ASSERT_EQ(b.form.ListBoxTo->count(), 2);

  // Row 0 is "Priezvisko", the first one chosen; returning it leaves only the salary.
  b.form.ListBoxTo->setCurrentRow(0);
  b.form.btnToClick();
  ASSERT_EQ(b.form.ListBoxTo->count(), 1);
  EXPECT_EQ(b.form.ListBoxTo->item(0)->text(), QStringLiteral("Mesačná mzda"));
  EXPECT_EQ(from.item(2)->data(Qt::UserRole).toString(), QStringLiteral("Priezvisko"));
  EXPECT_NE(from.item(2)->foreground().color(), grey);
  // Choosing and returning mark entries without removing or adding any, so row numbers in the
  // offer stay valid throughout.
  EXPECT_EQ(from.count(), 8);

  b.form.btnTlacClick();
  EXPECT_EQ(b.form.result(), QDialog::Accepted);
}

// The query gets an empty line for the absent filter and the sort order: the grouping
// column first, then the chosen columns in their order, each once. Without grouping
// the group bands take no space and there are no totals.
TEST(SYS_UnivZostForm, SortOrderAndGroupBands) {
  // The first case both groups by sex and prints it, so the column must appear once in the sort.
  // The expected footer starts with the count, followed by a sum for each numeric column; the
  // second case shows that a personal number is summed like an amount.
  struct TCase {
    QStringList aStlpce;
    int nStruktura;
    QString sOrder;
    QStringList aFooter;
  } const aCases[] = {
      {{QStringLiteral("Priezvisko"), QStringLiteral("Pohlavie"), QStringLiteral("Mesačná mzda")},
       1,
       QStringLiteral("ORDER BY  pohlavie, priezvisko, mesacna_mzda"),
       {QStringLiteral("['( ' + IntToStr(COUNT(MasterData)) + ' )']"),
        QStringLiteral("[SUM(<Univ.\"mesacna_mzda\">,MasterData)]")}},
      {{QStringLiteral("Osobné číslo"), QStringLiteral("Priezvisko")},
       2,
       QStringLiteral("ORDER BY  datum_nastupu, osobne_cislo, priezvisko"),
       {QStringLiteral("['( ' + IntToStr(COUNT(MasterData)) + ' )']"),
        QStringLiteral("[SUM(<Univ.\"osobne_cislo\">,MasterData)]")}},
      {{QStringLiteral("Priezvisko"), QStringLiteral("Mesačná mzda")},
       0,
       QStringLiteral("ORDER BY  priezvisko, mesacna_mzda"),
       {}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sOrder.toStdString());
    // A new builder for each case, as CreateReport adds lines to the query and objects to the
    // bands.
    TBuilder b;
    b.Choose(c.aStlpce, c.nStruktura);
    b.form.CreateReport(b.report, b.qSel);
    // The filter's line stays in place though empty, so the sort order is the third line.
    EXPECT_EQ(b.qSel.SQL, QStringList({QStringLiteral("SELECT * FROM zamestnanec"), QString(), c.sOrder}));
    EXPECT_EQ(b.Texts(QStringLiteral("GroupFooter")), c.aFooter);
    const TSYS_ReportBand& header = b.report.Band(QStringLiteral("GroupHeader"));
    const TSYS_ReportBand& footer = b.report.Band(QStringLiteral("GroupFooter"));
    EXPECT_EQ(header.Visible && footer.Visible, c.nStruktura > 0);
    // 25 is the height of both bands in the template; without grouping they are reduced to 0.
    EXPECT_EQ(header.Height, c.nStruktura > 0 ? 25 : 0);
    EXPECT_EQ(footer.Height, c.nStruktura > 0 ? 25 : 0);
    EXPECT_EQ(header.Objects().size(), c.nStruktura > 0 ? 1u : 0u);
    // Looks up the query column of each chosen name in the form's offer, giving for example
    // [Univ."priezvisko"] for "Priezvisko", in the order of choosing.
    QStringList aData;
    for (const QString& s : c.aStlpce)
      for (const auto& p : b.form.tblPonuka)
        if (p.sNazov == s)
          aData << QStringLiteral("[Univ.\"%1\"]").arg(p.sAtribut);
    EXPECT_EQ(b.Texts(QStringLiteral("MasterData")), aData);
    // The template's page header already holds seven objects, four texts and three lines; the
    // column headings come after them.
    EXPECT_EQ(b.Texts(QStringLiteral("PageHeader")).mid(7), c.aStlpce);
  }
}

namespace {

// Employees in a PostgreSQL table, and the builder's query over them.
struct TKarta : TBuilder {
  // Declared before the connection, so the connection is destroyed first.
  TTestDatabase db;
  TSYS_Connection c{QStringLiteral("univ")};
  std::vector<TZamestnanec> aZamestnanci;

  TKarta() {
    c.Connect(db.Info());
    c.ExecScript(QStringLiteral("SET ROLE kolmar_admin; CREATE TABLE zamestnanec (osobne_cislo int PRIMARY KEY, "
                                "priezvisko text, pohlavie text, obec text, datum_nastupu date, "
                                "mesacna_mzda numeric(19,4))"));
    static const QString aMena[] = {QStringLiteral("Ďurčová"), QStringLiteral("Šťastný"), QStringLiteral("Čierna"),
                                    QStringLiteral("Ťažký"), QStringLiteral("Ľubošová")};
    static const QString aObce[] = {QStringLiteral("Žilina"), QStringLiteral("Banská Štiavnica"),
                                    QStringLiteral("Nové Zámky")};
    // All values derive from i, so every run prints the same. Employee 1 is "Šťastný1", a woman
    // from Banská Štiavnica who started on 2.2.2021. Every third one is a man, which makes 7 men
    // and 16 women. The number in the surname makes it unique, and the day is at most 24, valid in
    // any month.
    for (int i = 1; i <= 23; ++i) {
      const TZamestnanec z{i,
                           aMena[i % 5] + QString::number(i),
                           i % 3 ? QStringLiteral("žena") : QStringLiteral("muž"),
                           aObce[i % 3],
                           QDate(2020 + i % 6, 1 + i % 12, 1 + i % 27),
                           Currency::FromRaw((qint64(i) * 987654 % 400000 + 70000) * 100)};
      c.Exec(QStringLiteral("INSERT INTO zamestnanec VALUES (:c, :p, :s, :o, :d, :m)"),
             TSYS_Params({{QStringLiteral("c"), z.nCislo},
                          {QStringLiteral("p"), z.sPriezvisko},
                          {QStringLiteral("s"), z.sPohlavie},
                          {QStringLiteral("o"), z.sObec},
                          {QStringLiteral("d"), z.dNastup},
                          {QStringLiteral("m"), QVariant::fromValue(z.nMzda)}}));
      aZamestnanci.push_back(z);
    }
    qSel.SetConnection(&c);
    report.SetVariable(QStringLiteral("FIRMA"), QStringLiteral("Kolmar s.r.o."));
  }
  // Lays the report out, opens the query and writes the PDF.
  QString Pdf() {
    // Must come before Open, since it is what puts the sort order into the SQL; records of one
    // group have to arrive together for the group bands to print once per group. Choose has to be
    // called earlier still.
    form.CreateReport(report, qSel);
    qSel.Open();
    const QString sPdf = folder.File(QStringLiteral("karta.pdf"));
    report.ExportPdf(sPdf);
    return sPdf;
  }
};

// The amount as the report formats it, escaped because it goes into regular expressions, where a
// point would match any character.
QString Mzda(const Currency& c) { return QRegularExpression::escape(ReportText(QVariant::fromValue(c))); }

} // namespace

// The generated report over a real query, grouped by sex: every employee in its
// group, each group's count and sums, the columns side by side on a portrait page.
TEST(SYS_UnivZostForm, GroupedReportToPdf) {
  TKarta k;
  // The widths 200 + 80 + 80 + 100 with four gaps of 8 give 492, below 700, hence portrait.
  k.Choose({QStringLiteral("Priezvisko"), QStringLiteral("Osobné číslo"), QStringLiteral("Nástup"),
            QStringLiteral("Mesačná mzda")},
           1);
  const QString sPdf = k.Pdf();
  const QString sText = PdfText(sPdf);
  // The pattern takes any run of white space between columns, so it checks order and values but
  // not exact positions.
  for (const TZamestnanec& z : k.aZamestnanci)
    EXPECT_TRUE(sText.contains(QRegularExpression(QStringLiteral("%1\\s+%2\\s+%3\\s+%4\\b")
                                                      .arg(z.sPriezvisko)
                                                      .arg(z.nCislo)
                                                      .arg(ReportText(z.dNastup), Mzda(z.nMzda)))))
        << z.sPriezvisko.toStdString();
  for (const QString& sPohlavie : {QStringLiteral("muž"), QStringLiteral("žena")}) {
    SCOPED_TRACE(sPohlavie.toStdString());
    // Totals are added up from the rows in memory, independently of the report: the men number 7
    // and their personal numbers 3, 6 to 21 add up to 84; the women number 16 with 192.
    int nPocet = 0, nCisla = 0;
    Currency nMzdy;
    for (const TZamestnanec& z : k.aZamestnanci)
      if (z.sPohlavie == sPohlavie) {
        ++nPocet;
        nCisla += z.nCislo;
        nMzdy += z.nMzda;
      }
    EXPECT_TRUE(sText.contains(QStringLiteral("Pohlavie: ") + sPohlavie));
    // The count in brackets, then the sums of the two numeric columns in the order chosen. Surname
    // and starting date leave nothing between them.
    EXPECT_TRUE(sText.contains(QRegularExpression(
        QStringLiteral("\\(\\s*%1\\s*\\)\\s+%2\\s+%3").arg(nPocet).arg(nCisla).arg(Mzda(nMzdy)))))
        << sText.toStdString();
  }
  const QImage page = PdfPage(sPdf, 1, 50);
  EXPECT_LT(page.width(), page.height());
}

// Columns that need 700 units go on a landscape sheet with the title objects
// widened and moved; without grouping the records follow one another with no
// group lines or totals.
TEST(SYS_UnivZostForm, WideReportOnLandscapePdf) {
  TKarta k;
  // The widths add up to 720, with six gaps of 8 to 768. No grouping is passed, so the default 0
  // applies.
  k.Choose({QStringLiteral("Priezvisko"), QStringLiteral("Obec"), QStringLiteral("Osobné číslo"),
            QStringLiteral("Pohlavie"), QStringLiteral("Nástup"), QStringLiteral("Mesačná mzda")});
  const QString sPdf = k.Pdf();
  const QString sText = PdfText(sPdf);
  for (const TZamestnanec& z : k.aZamestnanci)
    EXPECT_TRUE(sText.contains(QRegularExpression(QStringLiteral("%1\\s+%2\\s+%3\\s+%4\\s+%5\\s+%6\\b")
                                                      .arg(z.sPriezvisko, z.sObec)
                                                      .arg(z.nCislo)
                                                      .arg(z.sPohlavie, ReportText(z.dNastup), Mzda(z.nMzda)))))
        << z.sPriezvisko.toStdString();
  // The colon tells the group line "Pohlavie: muž" from the column heading "Pohlavie", which is
  // printed here. The bracket searched for next would come from a group's count, as no employee
  // data contains one.
  EXPECT_FALSE(sText.contains(QStringLiteral("Pohlavie:")));
  EXPECT_FALSE(sText.contains(QLatin1Char('(')));
  const QImage page = PdfPage(sPdf, 1, 50);
  EXPECT_GT(page.width(), page.height());
}
