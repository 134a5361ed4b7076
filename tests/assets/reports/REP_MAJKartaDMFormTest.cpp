/*
 * Checks which months the asset card print offers and that an archived month prints as it was
 * closed. The first test compares the state of the month controls with the asset month, then
 * switches to the archive by keyboard. The second builds history with real closings, reads the
 * form's datasets for the current and the archived state, and finally prints to PDF and searches
 * its text. In both, the number of marked cards is set before FInit, which picks the card choice
 * from it.
 */
#include "assets/MesiacKlient.h"
#include "assets/reports/REP_MAJKartaDMForm.h"

#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/RiadkyDat.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Packs the month controls into one string: the offered months, the selected month, the archive
// button, the current-state button and whether the list is enabled. A button reads A or N for
// checked, with + when enabled. In May "N+|A+|-" therefore means that the archive can be chosen
// but is not, the current state is chosen, and the list is disabled.
QString Volby(const TREP_MAJKartaDMForm& f) {
  QStringList a;
  for (int i = 0; i < f.cmbKartyMes->count(); ++i)
    a << f.cmbKartyMes->itemText(i);
  const auto R = [](const QRadioButton* p) { return S(p->isChecked() ? "A" : "N") + (p->isEnabled() ? S("+") : S("")); };
  return QStringLiteral("%1|%2|%3|%4|%5").arg(a.join(u','), f.cmbKartyMes->currentText(), R(f.rbtKartyArch),
                                              R(f.rbtKartyAkt), f.cmbKartyMes->isEnabled() ? S("+") : S("-"));
}

} // namespace

// The month choice by the asset month: nothing closed offers the current state only;
// in May the closed months up to April, April selected and the list disabled until
// the user picks the archive; with December closed the archive only, December
// selected. One marked card prints the current one, two the marked ones.
TEST(REP_MAJKartaDMForm, MonthChoice) {
  struct TPripad {
    const char* sMesiac;
    const char* sVolby;
  };
  const TPripad aPripady[] = {
      {"1", "||N|A+|-"},
      {"5", "január,február,marec,apríl|apríl|N+|A+|-"},
      {"13", "január,február,marec,apríl,máj,jún,júl,august,september,október,november,december|december|A+|N|+"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sMesiac);
    // Each case gets its own client and form, so no selection carries over from the previous
    // month.
    TMajetokKlient t(p.sMesiac, "N", "N");
    TREP_MAJKartaDMForm f;
    f.FormCreate();
    f.nPocetSub = 2;
    ASSERT_TRUE(f.FInit(508, 508)) << t.s.Messages().toStdString();
    EXPECT_EQ(Volby(f), S(p.sVolby));
    EXPECT_TRUE(f.rbtKartyOd->isChecked());
  }
  TMajetokKlient t("5", "N", "N");
  TREP_MAJKartaDMForm f;
  f.FormCreate();
  f.nPocetSub = 1;
  ASSERT_TRUE(f.FInit(508, 508));
  EXPECT_TRUE(f.rbtKartyJeden->isChecked());
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  f.rbtKartyAkt->setFocus();
  // The arrow key moves the choice to the neighbouring radio button as a user would, and checking
  // the archive must in turn enable the month list.
  QTest::keyClick(f.rbtKartyAkt, Qt::Key_Up);
  EXPECT_TRUE(f.rbtKartyArch->isChecked());
  EXPECT_TRUE(f.cmbKartyMes->isEnabled());
  ASSERT_TRUE(TKlavesnica::Vyber(f.cmbKartyMes, S("február"), TKlavesnica::TOdchod::Tab));
  // List positions start at 0 and months at 1, so február at index 1 is month 2.
  EXPECT_EQ(f.cmbKartyMes->currentIndex() + 1, 2);
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(S("kolmarx-karty-dm.png"))));
  f.close();
}

// March's archive printed after April's depreciation: the card as March's closing
// left it (417.60 depreciated), not as it stands now, with its depreciation rows up
// to the working year; the print carries the firm and both kinds of rows.
TEST(REP_MAJKartaDMForm, PrintsTheArchivedMonth) {
  TMesiac t;
  for (int m = 1; m <= 3; ++m)
    ASSERT_TRUE(t.Spusti(TMesiac::Uzavri).endsWith(S("Uzávierka mesiaca bola úspešne vykonaná !")));
  // April is depreciated but not closed. The live card then holds four months, 4 × 139.20 =
  // 556.80, while March's archive holds three, 417.60; the two states differ, so a mix-up would
  // show.
  ASSERT_TRUE(t.Spusti([](TFNC_MajSpracovanieForm& d) { d.chkOdpisy->click(); }).endsWith(
      S("Výpočet účtovných odpisov bol úspešne vykonaný !")));
  // The 2026 row lies beyond the working year and is there to be left out. Tax and accounting
  // amounts differ, 1000 against 1670.40, so the two kinds of rows can be told apart in the print.
  for (int nRok : {2024, 2025, 2026})
    t.s.owner.Exec(S("INSERT INTO ksz.maj_odpisy (cislo_subjektu, karta, rok_vypoctu, zaccena, odpis, koncena, sadzba, "
                     "u_zaccena, u_odpis, u_koncena, u_pozn) VALUES (:c, :k, CAST(:r AS int), 10000, 1000, 9000, 10, "
                     "10000, 1670.40, 8329.60, 'S/16.70%')"),
                   {{S("c"), t.Zaznam(507, S("R"), nRok)}, {S("k"), t.nKarta}, {S("r"), nRok}});
  t.s.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, ico) VALUES (2025, 'Strojáreň s.r.o.', '12345678') "
                   "ON CONFLICT (rok) DO UPDATE SET firma_nazov = excluded.firma_nazov, ico = excluded.ico"));
  const QString sFirma = SYS_Global->GetFirma();
  // Messages collected so far are dropped, so the check for an empty list after the run concerns
  // this form alone.
  t.s.prompter.aMessages.clear();

  TREP_MAJKartaDMForm f;
  f.FormCreate();
  f.nSubjektAkt = t.nKarta;
  f.nPocetSub = 1;
  ASSERT_TRUE(f.FInit(508, 508)) << t.s.Messages().toStdString();
  const QStringList aStlpce{S("cislo_subjektu"), S("refer"), S("odbor_refer"), S("u_opravky"), S("u_zost_cena")};
  EXPECT_EQ(RiadkyDat(*f.Data(), aStlpce), QStringList(S("%1|DM0001|01|556,8|9443,2").arg(t.nKarta)));
  f.rbtKartyArch->setChecked(true);
  // Index 2 is marec. From here the same Data() call must return the archived values instead of
  // the live ones.
  f.cmbKartyMes->setCurrentIndex(2);
  EXPECT_EQ(RiadkyDat(*f.Data(), aStlpce), QStringList(S("%1|DM0001|01|417,6|9582,4").arg(t.nKarta)));
  // Both kinds of depreciation rows must end with 2025 although a 2026 row is stored for the card.
  EXPECT_EQ(RiadkyDat(*f.Odpisy(true), {S("karta"), S("rok_vypoctu"), S("odpis")}),
            QStringList({S("%1|2024|1000").arg(t.nKarta), S("%1|2025|1000").arg(t.nKarta)}));
  EXPECT_EQ(RiadkyDat(*f.Odpisy(false), {S("rok_vypoctu"), S("u_pozn")}), QStringList({S("2024|S/16.70%"), S("2025|S/16.70%")}));

  TTempHome home;
  QDir().mkpath(home.File(S("reports")));
  // The print template is copied into the temporary home's reports folder before the run that
  // prints with it.
  ASSERT_TRUE(QFile::copy(SourceDir() + S("/reports/frx_maj_karta.xml"), home.File(S("reports/frx_maj_karta.xml"))));
  TSYS_ReportForm host;
  // The global points at a local object, so it is set back to nullptr after the run and does not
  // outlive the host.
  SYS_ReportForm = &host;
  const QString sPdf = QDir::temp().filePath(S("kolmarx-karta-dm.pdf"));
  // Removing an earlier PDF ensures that the text read below comes from this run.
  QFile::remove(sPdf);
  // The file name is queued before FRun, as the answer to the save prompt that comes up during the
  // run.
  t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun()) << t.s.Messages().toStdString();
  SYS_ReportForm = nullptr;
  EXPECT_EQ(t.s.Messages(), QString());
  // Collapsing whitespace lets a whole table row be matched as one string with single spaces
  // between its columns.
  const QString sText = PdfText(sPdf).simplified();
  EXPECT_TRUE(sText.contains(sFirma.simplified())) << sText.toStdString();
  EXPECT_TRUE(sFirma.contains(S("Strojáreň s.r.o."))) << sFirma.toStdString();
  for (const char* s : {"KARTA DLHODOBÉHO MAJETKU", "DM0001", "417,60", "9 582,40",
                        "2024 10 000,00 1 000,00 9 000,00 10,00", "2025 10 000,00 1 670,40 8 329,60 S/16.70%"})
    EXPECT_TRUE(sText.contains(S(s))) << s << "\n" << sText.toStdString();
  EXPECT_FALSE(sText.contains(S("2026"))) << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-karta-dm.png"))));
}
