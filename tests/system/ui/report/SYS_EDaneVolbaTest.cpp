#include "support/ReportTools.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The addresses handed to the desktop to open.
class TOtvoreneAdresy : public QObject {
  Q_OBJECT
public:
  QList<QUrl> aAdresy;
public slots:
  void Otvor(const QUrl& url) { aAdresy.append(url); }
};

// A statutory export's dialog in a program folder of its own, for the client
// database firma_2026.
struct TExport {
  TTempHome home;
  TScriptedPrompter prompter;
  TREP_ParamForm dialog;
  QString sOldDatabaza = SYS_Global->sDatabaza, sOldLauncher = SYS_Global->sDLauncher2Path;
  const QStringList aLines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                           QStringLiteral("<dokument><nazov>Šaľa &amp; syn</nazov></dokument>")};
  const QByteArray aBytes = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") +
                            QStringLiteral("<dokument><nazov>Šaľa &amp; syn</nazov></dokument>\r\n").toUtf8();

  TExport() {
    SYS_Global->sDatabaza = QStringLiteral("Firma_2026");
    SYS_Global->sDLauncher2Path = home.File(QStringLiteral("chyba/dLauncher2"));
    SYS_Error->Reset();
  }
  ~TExport() {
    SYS_Global->sDatabaza = sOldDatabaza;
    SYS_Global->sDLauncher2Path = sOldLauncher;
    SYS_Error->Reset();
  }
};

} // namespace

// The dialog offers what exists on Linux: the tax portal in the browser in place of
// the Windows client, the Java client (chosen first) and the file only, each at the
// index of its mode. Each choice writes the file first, in the program's XML folder
// under its ASCII name, then does what it says: the portal opens in the browser.
TEST(SYS_EDaneVolba, ChoiceOfferedAndTheExportPath) {
  TExport t;
  EXPECT_EQ(t.dialog.EDaneMode(), 2) << "without the choice: the file only";
  QComboBox* cmb = t.dialog.CreateEDane(&t.dialog);
  ASSERT_EQ(cmb, t.dialog.cmbEDane);
  QStringList aItems;
  for (int i = 0; i < cmb->count(); ++i)
    aItems.append(cmb->itemText(i));
  EXPECT_EQ(aItems, QStringList({QStringLiteral("Otvoriť portál FSSR v prehliadači"), QStringLiteral("Otvoriť v eDane JAVA"),
                                 QStringLiteral("Len export XML súboru")}));
  EXPECT_EQ(cmb->currentIndex(), 1);
  ASSERT_TRUE(QDir().mkpath(t.home.File(QStringLiteral("XML"))));

  QString sSubor = XmlExportSubor(QStringLiteral("prehľad"), QDate(2026, 3, 5));
  EXPECT_EQ(sSubor, t.home.File(QStringLiteral("XML/firma_prehľad_05-03-2026.xml")));
  const QString sZapisany = t.home.File(QStringLiteral("XML/firma_prehlad_05-03-2026.xml"));

  // The browser is the desktop's handler of https addresses; here it notes them.
  TOtvoreneAdresy prehliadac;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &prehliadac, "Otvor");
  const QString sPortal = EDaneSettings().sPortalAdresa;
  EDaneSettings().sPortalAdresa = QStringLiteral("https://portal.test/podanie?kod=|KOD|");
  cmb->setCurrentIndex(0);
  const bool bPortal = ExportXml(sSubor, t.aLines, QStringLiteral("PREHLADv26"), t.dialog.EDaneMode());
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EDaneSettings().sPortalAdresa = sPortal;
  EXPECT_TRUE(bPortal);
  EXPECT_EQ(prehliadac.aAdresy, QList<QUrl>({QUrl(QStringLiteral("https://portal.test/podanie?kod=PREHLADv26"))}));
  EXPECT_EQ(FileContent(sZapisany), t.aBytes);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
  QFile::remove(sZapisany);
  sSubor = XmlExportSubor(QStringLiteral("prehľad"), QDate(2026, 3, 5));

  cmb->setCurrentIndex(2);
  EXPECT_TRUE(ExportXml(sSubor, t.aLines, QStringLiteral("PREHLADv26"), t.dialog.EDaneMode()));
  EXPECT_EQ(sSubor, sZapisany);
  EXPECT_EQ(FileContent(sZapisany), t.aBytes) << "UTF-8 without a byte-order mark, every line ended by CR LF";
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_EQ(t.prompter.aMessages[0].kind, TMsgKind::Warning);
  EXPECT_EQ(t.prompter.aMessages[0].sText,
            QStringLiteral("UPOZORNENIE ! \r\rCez eDane / portál FSSR treba odoslať súbor: ") + sZapisany);

  // The Java client without its launcher: the file is there, the user is told what is missing.
  QFile::remove(sZapisany);
  t.prompter.aMessages.clear();
  cmb->setCurrentIndex(1);
  sSubor = XmlExportSubor(QStringLiteral("prehlad"), QDate(2026, 3, 5));
  EXPECT_FALSE(ExportXml(sSubor, t.aLines, QStringLiteral("PREHLADv26"), t.dialog.EDaneMode()));
  EXPECT_EQ(FileContent(sZapisany), t.aBytes);
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_EQ(t.prompter.aMessages[0].kind, TMsgKind::Fail);
  EXPECT_TRUE(t.prompter.aMessages[0].sText.startsWith(QStringLiteral("Pre úspešné spustenie programu eDane JAVA")));
}

// A file that cannot be written raises before anything is started or said.
TEST(SYS_EDaneVolba, UnwritableFileStartsNothing) {
  TExport t;
  QString sSubor = XmlExportSubor(QStringLiteral("dph"), QDate(2026, 3, 5)); // no XML folder
  EXPECT_THROW(ExportXml(sSubor, t.aLines, QStringLiteral("DPH-12"), 2), EKolmar);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
  EXPECT_FALSE(QFile::exists(sSubor));
}

#include "SYS_EDaneVolbaTest.moc"
