#include "reports/documents/REP_FakturaForm.h"

#include "invoices/EpohClient.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/HlavneOkno.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "support/TestVerzia.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/ui/report/SYS_ReportPreview.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "number|class|dialog" of the catalogue's document prints and posting vouchers (the
// payroll's classes, from 900 on, have listings of their own).
QString Katalog(TSYS_Connection& c) {
  return c.Value(QStringLiteral("SELECT string_agg(concat_ws('|', cislo_zostavy, cislo_triedy, param_okno), ' ' ORDER BY "
                                "cislo_zostavy) FROM ksz.zostavy WHERE (param_okno IN ('TREP_FakturaForm', "
                                "'TREP_DodaciListForm', 'TREP_PracListForm', 'TREP_ZalFakturaForm', 'TREP_PriPredForm', "
                                "'TREP_PoklDoklForm', 'TREP_PrikazForm') OR param_okno LIKE 'TREP_%Rozuct%') "
                                "AND cislo_triedy < 900"))
      .toString();
}

// Tab from the focused widget of w until p has the focus; false when it never gets it.
bool TabNa(QWidget* w, QWidget* p) {
  for (int i = 0; i < 20 && QApplication::focusWidget() != p; ++i) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
    QApplication::processEvents();
  }
  if (QApplication::focusWidget() != p)
    ADD_FAILURE() << "focus at " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
  return QApplication::focusWidget() == p;
}

} // namespace

// Every report the catalogue names for the documents' overviews is a registered
// dialog, the posting vouchers each under its own name.
TEST(REP_DokladyKatalog, EveryCatalogueRowIsARegisteredDialog) {
  TEpohClient t;
  const QStringList aRiadky = Katalog(t.s.owner).split(u' ');
  EXPECT_EQ(aRiadky.size(), 22) << aRiadky.join(u' ').toStdString();
  for (const QString& s : aRiadky)
    EXPECT_TRUE(TREP_ParamRegistry::Instance().Contains(s.section(u'|', 2))) << s.toStdString();
}

// The user starts "Faktúra" from the issued invoices as the catalogue offers it,
// picks English with the arrow key, unticks the QR code with the space bar, and
// looks at it on the screen: the exports are named after the partner and the pairing
// mark, and the report shows the English heading and no QR code.
TEST(REP_DokladyKatalog, InvoicePrintTypedThroughTheLauncher) {
  TEpohClient t;
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true}})) << t.s.Messages().toStdString();
  t.s.AsOwner(QStringLiteral("INSERT INTO ksz.slovnik_hlavicka (cislo_subjektu, vyraz) VALUES (1, 'Faktúra');"
                             "INSERT INTO ksz.slovnik_polozka (cislo_subjektu, riadok, jazyk, preklad) VALUES (1, 1, 'EN', 'Invoice')"));
  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  for (const QString& s : QDir(SourceDir() + QStringLiteral("/reports")).entryList({QStringLiteral("frx_faktura*.xml")}))
    ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/") + s, home.File(QStringLiteral("reports/") + s)));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  InstallSYS_ZostavyForm();
  bool bUkazany = false;
  const auto fPouzivatel = [&](TSYS_ZostavyForm* pLauncher) {
    auto* w = pLauncher;
    auto* f = dynamic_cast<TREP_FakturaForm*>(pLauncher->frmZost.get());
    ASSERT_NE(f, nullptr);
    bUkazany = true;
    EXPECT_TRUE(f->rbtAkt->isChecked());
    ASSERT_TRUE(TKlavesnica::Zobraz(*w));
    f->rbtAkt->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(TabNa(w, f->cmbJazyk));
    QTest::keyClick(f->cmbJazyk, Qt::Key_Down);
    ASSERT_TRUE(TabNa(w, f->chkQRKod));
    QTest::keyClick(f->chkQRKod, Qt::Key_Space);
    EXPECT_FALSE(f->chkQRKod->isChecked());
    EXPECT_FALSE(pLauncher->btnDesign->isEnabled()) << "the invoice goes to PDF from the preview or signed";
    QTest::mouseClick(pLauncher->btnObrazovka, Qt::LeftButton);
  };
  OnModalWindow([&](QWidget* w) {
    auto* pLauncher = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pLauncher, nullptr);
    fPouzivatel(pLauncher);
    // A failed step leaves the launcher open: the user closes it.
    if (pLauncher->isVisible())
      pLauncher->btnSkoncit->click();
  });
  SYS_ZostavaLauncher()(31, TEpohClient::nZlozka, 3101, {}, z.nCislo_subjektu);
  SYS_ReportForm = nullptr;
  ASSERT_TRUE(bUkazany) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QString());
  EXPECT_TRUE(host.sExportName.endsWith(QStringLiteral("faktura_P0001_2026060001"))) << host.sExportName.toStdString();
  ASSERT_TRUE(host.pPreview);
  QStringList aTexty;
  int nQR = 0;
  for (const auto& sheet : host.pPreview->Report().aSheets)
    for (const auto& item : sheet.aItems) {
      aTexty << item.sText;
      nQR += item.nKind == TReportObjectKind::QrCode && !item.sText.isEmpty();
    }
  EXPECT_TRUE(aTexty.join(u' ').contains(QStringLiteral("Invoice č"))) << aTexty.join(u' ').toStdString();
  EXPECT_EQ(nQR, 0);
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("TLACIT_QR")).toInt(), 0);
  host.pPreview->close();
}

// A database of 2.64.33 gets the document prints in its catalogue as a new one has
// them; upgraded again it changes nothing.
TEST(REP_DokladyKatalog, UpgradeBringsTheCatalogueRows) {
  TClientSession t;
  const QString sNovy = Katalog(t.owner);
  ASSERT_TRUE(sNovy.contains(QStringLiteral("3101|31|TREP_FakturaForm"))) << sNovy.toStdString();
  t.owner.ExecScript(QStringLiteral(
      "DELETE FROM ksz.zostavy WHERE cislo_zostavy IN (3101, 3102, 3103, 3104, 3401, 3601, 3201, 3701, 2801, 2802, 2901, "
      "2102, 2103, 2203, 2301, 3901, 4001, 4101, 4201, 4301, 4801, 50811);"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
      "UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
  ASSERT_EQ(Katalog(t.owner), QString());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(Katalog(t.owner), sNovy);
    t.owner.ExecScript(QStringLiteral("UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
  }
}
