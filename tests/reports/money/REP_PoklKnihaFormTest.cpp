/*
 * Checks the cash book report on documents entered at the euro desk, first its rows and then its
 * printing. Doklad saves a document with one line and Riadky turns the report's rows into text, so
 * the expected lists fix the order and the balances at once. The printing test shares one report
 * host between two runs of the dialog, and each run's variables are read from that host before the
 * next run starts.
 */
#include "money/PokladnaClient.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "reports/money/REP_PoklKnihaForm.h"
#include "support/QStringPrint.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A document of the euro desk of type sTyp dated dDatum with one line of sSuma.
int Doklad(TPokladnaClient& t, const char* sTyp, const QDate& dDatum, const char* sSuma) {
  TUCT_PokladnaZaznam z;
  if (!t.Doklad(z, t.nZlozkaEUR, sTyp))
    return 0;
  z.Pole("DATUM").SetAsDate(dDatum);
  // The first letter of the type sets the sign of the line: "P" brings money in, anything else
  // takes it out. A refused line ends the condition before FUpdate is called.
  if (!t.Riadok(z, {*sTyp == 'P' ? "+" : "-", sSuma}) || !z.FUpdate(true))
    return 0;
  return z.nCislo_subjektu;
}

// "date|document|opening|in|out" of each row.
QStringList Riadky(TSYS_DataSet& q) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next()) {
    const auto p = [&q](const char* s) -> TSYS_Field& { return q.FieldByName(QString::fromLatin1(s)); };
    a << QStringList{p("datum").AsDate().toString(QStringLiteral("dd.MM")), p("doklad_refer").AsString().trimmed(),
                     CurrToStrDot(p("poc_stav_tm").AsCurrency(), 2), CurrToStrDot(p("prijem_tm").AsCurrency(), 2),
                     CurrToStrDot(p("vydaj_tm").AsCurrency(), 2)}
             .join(u'|');
  }
  return a;
}

} // namespace

// The book of a period: by date, on one day the receipts before the expenditures,
// each with the desk's balance before its day; a period without documents is one
// row with the balance before its first day.
TEST(REP_PoklKnihaForm, DocumentsByDayReceiptsFirst) {
  TPokladnaClient t;
  // This receipt lies before the period asked for below, so it gets no row, but its 40.00 is part
  // of the opening 540.00.
  ASSERT_GT(Doklad(t, "P", QDate(2026, 5, 20), "40"), 0) << t.s.Messages().toStdString();
  ASSERT_GT(Doklad(t, "V", QDate(2026, 6, 3), "25"), 0) << t.s.Messages().toStdString();
  // Entered after the expenditure of the same day and so numbered higher, yet expected before it
  // in the book.
  ASSERT_GT(Doklad(t, "P", QDate(2026, 6, 3), "100"), 0) << t.s.Messages().toStdString();
  ASSERT_GT(Doklad(t, "V", QDate(2026, 6, 8), "10"), 0) << t.s.Messages().toStdString();

  TREP_PoklKnihaForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(21, t.nZlozkaEUR)) << t.s.Messages().toStdString();
  EXPECT_EQ(f.lblPokladna->text(), QStringLiteral("Nitra"));
  f.edtOd->setDate(QDate(2026, 6, 1));
  // Both rows of 3 June carry 540.00, the balance before that day, and not a running one. The next
  // day with documents opens with 540.00 + 100.00 - 25.00 = 615.00.
  EXPECT_EQ(Riadky(*f.Data()), (QStringList{"03.06|PD0100003|540.00|100.00|0.00", "03.06|PD0100002|540.00|0.00|25.00",
                                            "08.06|PD0100004|615.00|0.00|10.00"}));
  f.edtOd->setDate(QDate(2026, 6, 9));
  f.edtDo->setDate(QDate(2026, 6, 14));
  // No document falls between 9 and 14 June, so date and number are empty and the balance is
  // 615.00 - 10.00 = 605.00.
  EXPECT_EQ(Riadky(*f.Data()), QStringList{"||605.00|0.00|0.00"});
}

// Without a desk the dialog refuses to print; printed, the book goes through the
// template to PDF.
TEST(REP_PoklKnihaForm, NeedsADeskAndPrintsThroughItsTemplate) {
  TPokladnaClient t;
  ASSERT_GT(Doklad(t, "P", QDate(2026, 6, 3), "100"), 0) << t.s.Messages().toStdString();
  ASSERT_GT(Doklad(t, "V", QDate(2026, 6, 3), "30"), 0) << t.s.Messages().toStdString();
  ASSERT_GT(Doklad(t, "P", QDate(2026, 6, 8), "12.5"), 0) << t.s.Messages().toStdString();
  {
    TREP_PoklKnihaForm f;
    f.FormCreate();
    ASSERT_TRUE(f.FInit(21, 99999));
    EXPECT_FALSE(f.FBeforeOK());
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Číslo pokladne je povinný údaj !"));
  }
  t.s.prompter.aMessages.clear();
  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/frx_poklkniha.xml"),
                          home.File(QStringLiteral("reports/frx_poklkniha.xml"))));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  // Each pass uses a new dialog and its own PDF name. TLACIT_SUM is the reverse of the check box,
  // so it must be 1 in the first pass and 0 in the second.
  for (const bool bBez : {false, true}) {
    TREP_PoklKnihaForm f;
    f.FormCreate();
    ASSERT_TRUE(f.FInit(21, t.nZlozkaEUR));
    f.chkBez->setChecked(bBez);
    const QString sPdf = QDir::temp().filePath(bBez ? QStringLiteral("kolmarx-pokladnicna-kniha-bez.pdf")
                                                    : QStringLiteral("kolmarx-pokladnicna-kniha.pdf"));
    QFile::remove(sPdf);
    t.s.prompter.aSaveFiles << sPdf;
    f.bCreatePDF = true;
    f.FRun();
    EXPECT_EQ(t.s.Messages(), QString());
    EXPECT_GT(QFileInfo(sPdf).size(), 0);
    EXPECT_EQ(host.frxReport.Variable(QStringLiteral("TLACIT_SUM")).toInt(), bBez ? 0 : 1);
  }
  // The pointer is cleared before the local host it points to goes out of scope.
  SYS_ReportForm = nullptr;
}
