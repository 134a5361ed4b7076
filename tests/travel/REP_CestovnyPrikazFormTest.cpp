/*
 * Takes the travel order dialog from its proposed values to the finished PDF, over orders entered
 * through TCestyKlient. The first test reads the rows behind the two sides of the print and then
 * the refusals of the OK check; the second runs the print and searches the text of the PDF. The
 * dialogs of a test report into the one message list of its client, so that list has to be emptied
 * before a message is compared. The first test sets the working date and year before it opens a
 * dialog, because the proposed dates follow them.
 */
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/RiadkyDat.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "travel/CestyKlient.h"
#include "travel/REP_CestovnyPrikazForm.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The dialog proposes the default vehicle and the working year up to the working
// date, and wants a vehicle and both dates; each side reads its database function's
// rows: the orders with a leg in the range, and their legs in the range.
TEST(REP_CestovnyPrikazForm, DefaultsChecksAndRows) {
  TCestyKlient k;
  SYS_Global->SetCurDate(QDate(2025, 12, 31));
  SYS_Global->sRok = S("2025");
  const int n1 = k.Pridaj(0, {k.nNitraBa, QDate(2025, 3, 10), S("0730"), S("0849")});
  // Pridaj gives the order's number, or 0 when the leg is refused, so equality with n1 shows both
  // that the leg was accepted and that it joined the same order.
  ASSERT_EQ(k.Pridaj(n1, {k.nBaNitra, QDate(2025, 3, 10), S("1510"), S("1630")}), n1) << k.t.Messages().toStdString();
  // This order leaves on 30 April and returns on 1 May, so an end date of 30 April falls between
  // its two legs.
  const int n2 = k.Pridaj(0, {k.nNitraBa, QDate(2025, 4, 30), S("0600"), S("0720")});
  ASSERT_EQ(k.Pridaj(n2, {k.nBaNitra, QDate(2025, 5, 1), S("1000"), S("1120")}), n2) << k.t.Messages().toStdString();

  TREP_CestovnyPrikazForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(403, k.nZlozka)) << k.t.Messages().toStdString();
  EXPECT_EQ(f.tblParam.FieldByName(S("VOZIDLO")).AsInteger(), k.nVozidlo);
  EXPECT_EQ(f.edtCES_Od->date(), QDate(2025, 1, 1));
  EXPECT_EQ(f.edtCES_Do->date(), QDate(2025, 12, 31));
  EXPECT_TRUE(f.rbtCES_Nep->isChecked());
  EXPECT_EQ(f.FGetCisloVztahu(S("VOZIDLO"), false), 406);

  f.edtCES_Do->setDate(QDate(2025, 4, 30));
  // A leg costs 92 km x 0.3416 = 31,43, and the return leg of order 1 adds the allowance of 8,30
  // to make 39,73. The leg of 1 May lies past the end date and is missing.
  EXPECT_EQ(RiadkyDat(*f.Data(), {S("skupina"), S("datum"), S("odchod"), S("cas_o"), S("cas_p"), S("spolu")}),
            QStringList({S("1|10.03.2025|Nitra|07:30|08:49|31,43"), S("1|10.03.2025|Bratislava|15:10|16:30|39,73"),
                         S("2|30.04.2025|Nitra|06:00|07:20|31,43")}));
  // The even side picks whole orders: order 2 qualifies by its leg of 30 April and still shows its
  // end on 1 May at 11:20, outside the range.
  f.rbtCES_Par->setChecked(true);
  EXPECT_EQ(RiadkyDat(*f.Data(), {S("skupina"), S("datzac"), S("caszac"), S("datkon"), S("caskon"), S("miesto"), S("spz"),
                               S("meno")}),
            QStringList({S("1|10.03.2025|07:30|10.03.2025|16:30|Bratislava|BA123XY|Novák Peter"),
                         S("2|30.04.2025|06:00|01.05.2025|11:20|Bratislava|BA123XY|Novák Peter")}));

  struct TPripad {
    bool bVozidlo, bOd, bDo;
    const char* sSprava;
  };
  // A fresh dialog per case brings back the proposed values, so one field at a time is empty and
  // one message is expected.
  for (const TPripad& c : {TPripad{false, true, true, "Nie je vybraté žiadne vozidlo !"},
                           TPripad{true, false, true, "Nie je vyplnený dátum od !"},
                           TPripad{true, true, false, "Nie je vyplnený dátum do !"}}) {
    TREP_CestovnyPrikazForm d;
    d.FormCreate();
    ASSERT_TRUE(d.FInit(403, k.nZlozka));
    if (!c.bVozidlo)
      d.FillLookup(&d.tblParam, S("VOZIDLO"), 0);
    // A QDateEdit cannot hold an empty date; its minimum date stands for one, and the check
    // answers it as a date not filled in.
    if (!c.bOd)
      d.edtCES_Od->setDate(d.edtCES_Od->minimumDate());
    if (!c.bDo)
      d.edtCES_Do->setDate(d.edtCES_Do->minimumDate());
    k.t.prompter.aMessages.clear();
    EXPECT_FALSE(d.FBeforeOK());
    EXPECT_EQ(k.t.Messages(), S(c.sSprava));
  }
}

// Both sides printed through their templates to PDF: the settlement with the legs
// and their totals, the travel order with the firm's heading, which the settlement
// does not carry; the fellow traveller "O'Neil" arrives intact on both.
TEST(REP_CestovnyPrikazForm, BothSidesPrintToPdf) {
  TCestyKlient k;
  const int n = k.Pridaj(0, {k.nNitraBa, QDate(2025, 3, 10), S("0730"), S("0849")});
  ASSERT_EQ(k.Pridaj(n, {k.nBaNitra, QDate(2025, 3, 10), S("1510"), S("1630")}), n) << k.t.Messages().toStdString();
  // The list is not emptied again below, so a message from either pass would fail the check for no
  // messages.
  k.t.prompter.aMessages.clear();
  TTempHome home;
  QDir().mkpath(home.File(S("reports")));
  for (const char* s : {"frx_cestovnyprikaz.xml", "frx_cestovnyprikaz_pol.xml"})
    ASSERT_TRUE(QFile::copy(SourceDir() + S("/reports/") + S(s), home.File(S("reports/") + S(s))));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  // The row of the working year may already exist, so the insert turns into an update and the
  // heading is known in both cases.
  k.t.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, ulica, cislo, psc, obec) VALUES (:rok, 'Doprava s.r.o.', "
                   "'Hlavná', '12', '94901', 'Nitra') ON CONFLICT (rok) DO UPDATE SET firma_nazov = 'Doprava s.r.o.', "
                   "ulica = 'Hlavná', cislo = '12', psc = '94901', obec = 'Nitra'"),
                 {{S("rok"), SYS_Global->sRok.toInt()}});
  const QString sFirma = SYS_Global->GetFirma();
  // Any text contains an empty string, so without this check an empty heading would make the
  // search on the even side pass for nothing.
  ASSERT_FALSE(sFirma.trimmed().isEmpty());
  for (const bool bPar : {false, true}) {
    SCOPED_TRACE(bPar ? "even" : "odd");
    TREP_CestovnyPrikazForm f;
    f.FormCreate();
    ASSERT_TRUE(f.FInit(403, k.nZlozka)) << k.t.Messages().toStdString();
    f.edtCES_Od->setDate(QDate(2025, 1, 1));
    f.edtCES_Do->setDate(QDate(2025, 12, 31));
    (bPar ? f.rbtCES_Par : f.rbtCES_Nep)->setChecked(true);
    f.edtCES_Cestujuci->setText(S("O'Neil"));
    const QString sPdf = QDir::temp().filePath(bPar ? S("kolmarx-cestovny-prikaz-parne.pdf")
                                                    : S("kolmarx-cestovny-prikaz-neparne.pdf"));
    // A PDF left by an earlier run would otherwise be read as the result of this one.
    QFile::remove(sPdf);
    k.t.prompter.aSaveFiles << sPdf;
    f.bCreatePDF = true;
    EXPECT_TRUE(f.FRun()) << k.t.Messages().toStdString();
    EXPECT_EQ(k.t.Messages(), QString());
    const QString sText = PdfText(sPdf);
    EXPECT_TRUE(sText.contains(S("O'Neil"))) << sText.toStdString();
    // Text taken from a PDF breaks at layout positions; folding each run of white space into one
    // space lets a phrase or a row of totals match as one string.
    const QString sSimple = sText.simplified();
    if (bPar) {
      EXPECT_TRUE(sSimple.contains(S("CESTOVNÝ PRÍKAZ"))) << sSimple.toStdString();
      EXPECT_TRUE(sSimple.contains(S("Novák Peter"))) << sSimple.toStdString();
      EXPECT_TRUE(sSimple.contains(S("10.03.2025 07:30"))) << sSimple.toStdString();
      EXPECT_TRUE(sSimple.contains(sFirma.simplified())) << sSimple.toStdString();
    } else {
      EXPECT_TRUE(sSimple.contains(S("VYÚČTOVANIE PRACOVNEJ CESTY"))) << sSimple.toStdString();
      // Two legs of 92 km make 184,0. The fare is the sum of the rounded legs, 2 x 31,43 = 62,86,
      // while rounding 184 x 0.3416 once would give 62,85. With the allowance of 8,30 the total is
      // 71,16.
      EXPECT_TRUE(sSimple.contains(S("Spolu 184,0 62,86 8,30 0,00 0,00 0,00 71,16 71,16"))) << sSimple.toStdString();
      EXPECT_FALSE(sSimple.contains(sFirma.simplified()));
    }
    EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(bPar ? S("kolmarx-cestovny-prikaz-parne.png")
                                                                     : S("kolmarx-cestovny-prikaz-neparne.png"))));
  }
  // The global points to the local host, which is destroyed when the test body ends.
  SYS_ReportForm = nullptr;
}
