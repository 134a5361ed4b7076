#include "reports/books/JUKnihyKlient.h"
#include "reports/books/REP_JUDennikForm.h"
#include "reports/books/REP_JUDennikUspForm.h"

#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A print to PDF that fails before its file is asked for: what it wrote.
QString ZlyPdf(TJUKnihyKlient& k, TREP_ParamForm& d) {
  d.bCreatePDF = true;
  d.FRun();
  return k.f.s.Messages();
}

template <class T>
T& Ako(std::unique_ptr<TREP_ParamForm>& p) {
  return dynamic_cast<T&>(*p);
}

void Obdobie(TREP_JUObdobieForm& d, const QDate& dOd, const QDate& dDo) {
  d.tblParam.FieldByName(QStringLiteral("OD")).SetAsDate(dOd);
  d.tblParam.FieldByName(QStringLiteral("DO")).SetAsDate(dDo);
}

// One type of source document chosen as the user does: T2, then the item.
void Typ(TREP_JUObdobieForm& d, int nTyp) {
  d.T2->click();
  d.cmbTyp->setCurrentIndex(nTyp);
}

} // namespace

// The dialog starts at 1 January of the working year and the working date, every
// document, the list of types offered only with T2, and the warning of the year's
// documents not posted.
TEST(REP_JUDennikForm, DefaultsAndTheTypeChoice) {
  TJUKnihyKlient k;
  auto p = k.Dialog(QStringLiteral("TREP_JUDennikForm"));
  auto& d = Ako<TREP_JUDennikForm>(p);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Peňažný denník"));
  EXPECT_EQ(d.Od(), QDate(2025, 1, 1));
  EXPECT_EQ(d.Do(), SYS_Global->GetCurDate());
  EXPECT_TRUE(d.T1->isChecked());
  EXPECT_FALSE(d.cmbTyp->isEnabled());
  EXPECT_FALSE(d.DBZisk->isChecked());
  d.T2->click();
  EXPECT_TRUE(d.cmbTyp->isEnabled());
  d.T1->click();
  EXPECT_FALSE(d.cmbTyp->isEnabled());
  EXPECT_EQ(d.lblNeprevzate->text(), QString());
  k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_interne_hlavicka SET stav = 'Z'"));
  auto z = k.Dialog(QStringLiteral("TREP_JUDennikForm"));
  EXPECT_EQ(Ako<TREP_JUDennikForm>(z).lblNeprevzate->text(),
            QStringLiteral("POZOR ! Účtovníctvo obsahuje nezaúčtované doklady (počet: 1 ) !"));
}

// The journal of 01.04.–30.06.2025: its lines in date order, the statement's line 7
// numbered "BV0003" + "007" + its own code; the sums before 1 April and up to 30
// June of the year's lines only (the line of 2024 counts nowhere).
TEST(REP_JUDennikForm, LinesAndSumsOfThePeriod) {
  TJUKnihyKlient k;
  auto p = k.Dialog(QStringLiteral("TREP_JUDennikForm"));
  auto& d = Ako<TREP_JUDennikForm>(p);
  Obdobie(d, QDate(2025, 4, 1), QDate(2025, 6, 30));
  auto q = d.Riadky();
  EXPECT_EQ(Riadky(*q, {"datum", "doklad", "pcel", "vcel", "phot", "pban", "vban", "ppri"}),
            QStringList({"01.04.2025|001D|1250.40|0.00|1200.50|0.00|0.00|0.00",
                         "15.04.2025|BV0003007D|100.00|0.00|0.00|100.00|0.00|0.00",
                         "20.04.2025|PPD001001D|50.00|0.00|50.00|0.00|0.00|0.00",
                         "01.05.2025|001D|1499.50|0.00|0.00|0.00|0.00|0.00",
                         "25.05.2025|ID000001001D|0.00|20.00|0.00|0.00|0.00|0.00",
                         "28.05.2025|ID000001002D|0.00|0.00|0.00|0.00|30.00|30.00",
                         "01.06.2025|001D|0.00|3200.49|0.00|0.00|3500.49|0.00"}));
  auto od = d.Sumy(false);
  EXPECT_EQ(Riadky(*od, {"pcel", "pban", "phot", "vcel"}), QStringList{"9000.00|9000.00|0.00|0.00"});
  auto po = d.Sumy(true);
  EXPECT_EQ(Riadky(*po, {"pcel", "vcel", "phot", "pban", "vban", "ppri"}),
            QStringList{"11899.90|3220.49|1250.50|9100.00|3530.49|30.00"});
}

// Each type keeps the lines of its source documents' class, in the lines and in both
// sums alike; a line without a source document is in no type.
TEST(REP_JUDennikForm, TypeOfTheSourceDocument) {
  TJUKnihyKlient k;
  auto p = k.Dialog(QStringLiteral("TREP_JUDennikForm"));
  auto& d = Ako<TREP_JUDennikForm>(p);
  Obdobie(d, QDate(2025, 4, 16), QDate(2025, 12, 31));
  const struct {
    int nTyp;
    QStringList aRiadky;
    QString sOd, sDo;
  } aPripady[] = {{0, {}, "100.00", "100.00"},
                  {1, {"PPD001001D"}, "", "50.00"},
                  {2, {}, "", ""},
                  {3, {"ID000001001D", "ID000001002D"}, "", "0.00"}};
  for (const auto& c : aPripady) {
    Typ(d, c.nTyp);
    auto q = d.Riadky();
    EXPECT_EQ(Riadky(*q, {"doklad"}), c.aRiadky) << c.nTyp;
    auto od = d.Sumy(false);
    auto po = d.Sumy(true);
    EXPECT_EQ(Riadky(*od, {"pcel"}).join(u'|') + u'/' + Riadky(*po, {"pcel"}).join(u'|'), c.sOd + u'/' + c.sDo)
        << c.nTyp;
  }
}

// The compact journal: the money account a line moved, its kind, whether it counts
// in the tax base, and the folded amounts; a transit line is neither tax-relevant
// nor not.
TEST(REP_JUDennikUspForm, FoldedColumnsAndLabels) {
  TJUKnihyKlient k;
  auto p = k.Dialog(QStringLiteral("TREP_JUDennikUspForm"));
  auto& d = Ako<TREP_JUDennikUspForm>(p);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Peňažný denník (úsporný)"));
  Obdobie(d, QDate(2025, 4, 15), QDate(2025, 5, 28));
  auto q = d.Riadky();
  EXPECT_EQ(Riadky(*q, {"doklad", "obrat", "druh", "dan", "prijem", "vydaj", "prijem_ovp", "vydaj_ovp", "prijem_prieb"}),
            QStringList({"BV0003007D|BANKA ()|P01 - Druh P01|Ano|100.00|0.00|100.00|0.00|0.00",
                         "PPD001001D|HOTOVOSŤ (Hlavná pokladňa)|P02 - Druh P02|Ano|50.00|0.00|50.00|0.00|0.00",
                         "001D|CELKOM|P02 - Druh P02|Ano|1499.50|0.00|1499.50|0.00|0.00",
                         "ID000001001D|CELKOM|V06 - Druh V06|Ano|0.00|20.00|0.00|20.00|0.00",
                         "ID000001002D|BANKA ()|00 - Priebežná položka|Nie|0.00|30.00|0.00|0.00|30.00"}));
  Typ(d, 3);
  auto i = d.Riadky();
  EXPECT_EQ(Riadky(*i, {"doklad", "trieda"}), QStringList({"ID000001001D|52", "ID000001002D|52"}));
}

// The report filter narrows the compact journal by its columns and is printed; a
// filter whose expression names a column the journal has not stops the print with
// the report's message and writes no file.
TEST(REP_JUDennikUspForm, ReportFilter) {
  TJUKnihyKlient k;
  auto p = k.Dialog(QStringLiteral("TREP_JUDennikUspForm"));
  auto& d = Ako<TREP_JUDennikUspForm>(p);
  Obdobie(d, QDate(2025, 1, 1), QDate(2025, 12, 31));
  k.filter.sFilterString = QStringLiteral("(tmp_dennik.dan = 'Nie')");
  k.filter.sPrintString = QStringLiteral("(Daňový základ = Nie)");
  auto q = d.Riadky();
  EXPECT_EQ(Riadky(*q, {"doklad"}), QStringList{"ID000001002D"});
  const QString sText = PdfText(k.Pdf(d, QStringLiteral("usp.pdf")));
  EXPECT_EQ(k.f.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("Filter: (Daňový základ = Nie)"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("00 - Priebežná položka"))) << sText.toStdString();

  k.filter.sFilterString = QStringLiteral("(tmp_dennik.nejestvuje = 1)");
  const QString sChyba = ZlyPdf(k, d);
  EXPECT_TRUE(sChyba.startsWith(QStringLiteral("Chyba pri vytváraní zostavy !"))) << sChyba.toStdString();
  EXPECT_EQ(QDir(k.home.Path()).entryList({QStringLiteral("*.pdf")}), QStringList{QStringLiteral("usp.pdf")});
}

// The print: the brought-forward and end sums, the opening state, the lines; the
// profit band only with "tlačiť zisk"; without its template nothing is printed.
TEST(REP_JUDennikForm, PrintWithAndWithoutProfit) {
  TJUKnihyKlient k;
  auto p = k.Dialog(QStringLiteral("TREP_JUDennikForm"));
  auto& d = Ako<TREP_JUDennikForm>(p);
  Obdobie(d, QDate(2025, 4, 1), QDate(2025, 6, 30));
  const QString sBez = PdfText(k.Pdf(d, QStringLiteral("bez.pdf")));
  EXPECT_EQ(k.f.s.Messages(), QString());
  EXPECT_TRUE(sBez.contains(QStringLiteral("za obdobie: 01.04.2025 - 30.06.2025"))) << sBez.toStdString();
  EXPECT_TRUE(sBez.contains(QStringLiteral("BV0003007D"))) << sBez.toStdString();
  EXPECT_TRUE(sBez.contains(QStringLiteral("11 899,90")) || sBez.contains(QStringLiteral("11 899.90"))) << sBez.toStdString();
  EXPECT_FALSE(sBez.contains(QStringLiteral("Zisk"))) << sBez.toStdString();
  d.DBZisk->click();
  const QString sPdf = k.Pdf(d, QStringLiteral("zisk.pdf"));
  const QString sZisk = PdfText(sPdf);
  EXPECT_TRUE(sZisk.contains(QStringLiteral("Zisk"))) << sZisk.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-dennik.png"))));

  QFile::remove(k.home.File(QStringLiteral("reports/frx_ju_dennik.xml")));
  const QString sChyba = ZlyPdf(k, d);
  EXPECT_TRUE(sChyba.startsWith(QStringLiteral("Chyba pri vytváraní zostavy !"))) << sChyba.toStdString();
  EXPECT_EQ(QDir(k.home.Path()).entryList({QStringLiteral("*.pdf")}), QStringList({QStringLiteral("bez.pdf"), QStringLiteral("zisk.pdf")}));
}

// The period typed as a user types it, left by Tab or by Enter alike, and "tlačiť
// zisk" ticked with the space bar, then the type chosen by the keyboard.
TEST(REP_JUDennikForm, TypedAsAUserTypes) {
  const QString s = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TJUKnihyKlient k;
    auto p = k.Dialog(QStringLiteral("TREP_JUDennikForm"));
    auto& d = Ako<TREP_JUDennikForm>(p);
    ASSERT_TRUE(TKlavesnica::Zobraz(d));
    const auto editor = [&d](const char* s) { return d.PanelClient->findChild<QWidget*>(QString::fromLatin1(s)); };
    TKlavesnica::Napis(editor("OD"), QStringLiteral("01.04.2025"), odchod);
    TKlavesnica::Napis(editor("DO"), QStringLiteral("30.06.2025"), odchod);
    d.DBZisk->setFocus();
    QTest::keyClick(d.DBZisk, Qt::Key_Space);
    d.T2->setFocus();
    QTest::keyClick(d.T2, Qt::Key_Space);
    EXPECT_TRUE(d.cmbTyp->isEnabled());
    EXPECT_TRUE(TKlavesnica::Vyber(d.cmbTyp, QStringLiteral("Interný doklad"), odchod));
    auto q = d.Riadky();
    sVysledok = QStringLiteral("%1 %2 %3 | %4")
                    .arg(d.Od().toString(QStringLiteral("dd.MM.yyyy")), d.Do().toString(QStringLiteral("dd.MM.yyyy")),
                         d.tblParam.FieldByName(QStringLiteral("ZISK")).AsString(), Riadky(*q, {"doklad"}).join(u' '));
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(d.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-dennik-dialog.png"))));
    }
  });
  EXPECT_EQ(s, QStringLiteral("01.04.2025 30.06.2025 A | ID000001001D ID000001002D"));
}
