/*
 * Adds single-entry documents to a temporary client and checks the same selection of them three
 * times: as the count in the dialog's warning, as rows of its dataset and as text of the printed
 * PDF. A local helper inserts the documents, the dialog is created by its class name, and a local
 * report window stands in the global pointer until the print is done.
 */
#include "reports/lists/REP_JUNerozUctForm.h"

#include "support/JUZavierkaFixture.h"
#include "support/ReportTools.h"
#include "support/TempHome.h"
#include "support/SourceDir.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

// The single-entry documents of the year not posted, by their source in the order
// of the positions 01–06 and by number; a posted one, one of another year and a cash
// document of neither type are not listed; the warning counts them.
TEST(REP_JUNerozUctForm, DocumentsNotPostedBySource) {
  TJUZavierkaFixture f;
  // Statements and cash documents already in the fixture become R, which the report leaves out, so
  // the count and the rows depend on the documents added below.
  f.s.AsOwner(QStringLiteral("UPDATE ksz.bankove_vypisy_hlavicka SET stav = 'R'; "
                             "UPDATE ksz.pokladnicne_doklady_hlavicka SET stav = 'R'"));
  // The record comes first because its number becomes cislo_subjektu of the source row. Columns
  // and values are pasted into the SQL as text, so the two lists must match item by item.
  const auto doklad = [&f](const char* sTabulka, const char* sRefer, int nRok, const char* sStlpce, const char* sHodnoty) {
    const int n = f.Zaznam(9506, nRok, QLatin1String(sRefer), QStringLiteral("Doklad ") + QLatin1String(sRefer));
    // The table and columns are the test's own names.
    f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.%1 (cislo_subjektu, %2) VALUES (:n, %3)")
                       .arg(QLatin1String(sTabulka), QLatin1String(sStlpce), QLatin1String(sHodnoty)),
                   {{QStringLiteral("n"), n}});
  };
  // ID2 goes in before ID1, so the expected order cannot come from the order of insertion.
  doklad("ju_interne_hlavicka", "ID2", 2025, "stav, datum, suma_pri, suma_vyd", "'S', '2025-03-02', 10, 5");
  // The NULL has to count as zero: in SQL 1 + NULL is NULL, but the expected amount is 1.0000.
  doklad("ju_interne_hlavicka", "ID1", 2025, "stav, datum, suma_pri, suma_vyd", "'Z', '2025-03-01', 1, NULL");
  doklad("ju_interne_hlavicka", "ID3", 2025, "stav, datum, suma_pri", "'R', '2025-03-03', 7");
  // The state Z would be listed, as with ID1; the year alone keeps this one out.
  doklad("ju_interne_hlavicka", "ID4", 2024, "stav, datum, suma_pri", "'Z', '2024-03-03', 7");
  doklad("preddavky_hlavicka", "PU1", 2025, "stav, typ, d_evidencie, suma", "'Z', 'U', '2025-02-01', 40");
  doklad("preddavky_hlavicka", "PI1", 2025, "stav, typ, d_evidencie, suma", "'Z', 'I', '2025-02-02', 30");
  doklad("pokladnicne_doklady_hlavicka", "VPD1", 2025, "stav, typ, datum, suma_dokl", "'Z', 'V', '2025-01-05', 12");
  doklad("bankove_vypisy_hlavicka", "BV1", 2025, "stav, datum, prijem, vydaj", "'S', '2025-01-31', 100, 20");

  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  // QFile::copy creates no folders, hence the mkpath before it.
  QFile::copy(SourceDir() + QStringLiteral("/reports/frx_kontneroz.xml"), home.File(QStringLiteral("reports/frx_kontneroz.xml")));
  TSYS_ReportForm host;
  // The host is local to the test, so the previous pointer is kept and put back before the host is
  // destroyed.
  TSYS_ReportForm* pOld = SYS_ReportForm;
  SYS_ReportForm = &host;
  auto p = TREP_ParamRegistry::Instance().Create(QStringLiteral("TREP_JUNerozUctForm"));
  p->FormCreate();
  ASSERT_TRUE(p->FInit(51, 53));
  auto& d = dynamic_cast<TREP_JUNerozUctForm&>(*p);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nerozúčtované doklady"));
  EXPECT_EQ(d.lblNeprevzate->text(), QStringLiteral("POZOR ! Účtovníctvo obsahuje nezaúčtované doklady (počet: 6 ) !"));
  auto q = d.Data();
  QStringList a;
  for (q->First(); !q->Eof(); q->Next())
    a << q->FieldByName(QStringLiteral("pozicia")).AsString() + u' ' + q->FieldByName(QStringLiteral("doklad_refer")).AsString() +
             u' ' + q->FieldByName(QStringLiteral("suma")).AsCurrency().ToNumeric();
  // The amount adds both sides and does not net them: BV1 gives 100 + 20 = 120, ID2 gives 10 + 5 =
  // 15.
  EXPECT_EQ(a, QStringList({"01 BV1 120.0000", "03 VPD1 12.0000", "04 PI1 30.0000", "05 PU1 40.0000", "06 ID1 1.0000",
                            "06 ID2 15.0000"}));
  const QString sPdf = home.File(QStringLiteral("neroz.pdf"));
  f.s.prompter.aSaveFiles << sPdf;
  d.bCreatePDF = true;
  d.FRun();
  SYS_ReportForm = pOld;
  const QString sText = PdfText(sPdf);
  EXPECT_TRUE(sText.contains(QStringLiteral("Daňové doklady na poskytnuté preddavky"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Interné doklady"))) << sText.toStdString();
}
