/*
 * Checks that a partner form's attachments menu mirrors the documents stored for the record it
 * shows. Documents are attached through TSYS_SpravaDokumentov, the form is moved between records
 * with FRetrieve, and the menu titles and captions are compared with what was attached. The first
 * test also swaps the function behind SYS_DocumentOpener(), so a triggered item leaves a path in a
 * list. The second opens the attachment window from the form's own menu and attaches a document
 * inside it.
 */
#include "system/ui/forms/FormTabsClient.h"
#include "support/ModalWindow.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/forms/SYS_SpravaDokumentov.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

QStringList Captions(const QMenu* pMenu) {
  QStringList a;
  for (const QAction* p : pMenu->actions())
    a << p->text();
  return a;
}

// Files handed to the desktop, kept instead of opened.
struct TOpenedFiles {
  // Copied by the member initialiser, before the constructor body installs the replacement, so the
  // destructor can put the earlier opener back.
  TSYS_DocumentOpener fOld = SYS_DocumentOpener();
  QStringList aFiles;
  TOpenedFiles() {
    // The lambda keeps this, so the object has to stay in place while installed; a copy would not
    // receive the paths.
    SYS_DocumentOpener() = [this](const QUrl& url) {
      aFiles << url.toLocalFile();
      return true;
    };
  }
  ~TOpenedFiles() { SYS_DocumentOpener() = fOld; }
};

} // namespace

// The attachments menu counts the record's documents and lists them by
// description; an item opens its document; a new record has none.
TEST(SYS_FormPrilohy, AttachmentsMenuFollowsTheRecord) {
  TFormTabsClient c;
  TOpenedFiles opened;
  QTemporaryDir dir;
  const int nCS = c.Cislo(QStringLiteral("P00001"));
  {
    TSYS_SpravaDokumentov w;
    ASSERT_TRUE(w.Init(nCS));
    // Attached in reverse of the order expected in the menu, so a menu that kept the order of
    // insertion would fail.
    for (const char* sPopis : {"Zmluva", "Objednávka", "Faktúra"}) {
      const QString sPath = dir.filePath(QString::fromUtf8(sPopis) + QStringLiteral(".pdf"));
      QFile f(sPath);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(sPopis) > 0);
      f.close();
      ASSERT_TRUE(w.VytvorPrilohu(QString::fromUtf8(sPopis), sPath, false, QString())) << c.LastMessage().toStdString();
    }
  }
  THookedPartnerForm form;
  // A record without documents comes first, so the count of 3 further down must come from the
  // change of record.
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00002"))));
  form.show();
  EXPECT_EQ(form.mniPrilohy->title(), QStringLiteral("&Prílohy"));
  EXPECT_EQ(form.mniPripojeneDok->title(), QStringLiteral("Pripojené dokumenty (0)"));
  EXPECT_TRUE(form.mniPripojeneDok->actions().isEmpty());

  ASSERT_TRUE(form.FRetrieve(nCS));
  EXPECT_EQ(form.mniPrilohy->title(), QStringLiteral("&Prílohy (3)"));
  EXPECT_EQ(form.mniPripojeneDok->title(), QStringLiteral("Pripojené dokumenty (3)"));
  ASSERT_EQ(Captions(form.mniPripojeneDok), (QStringList{QStringLiteral("Faktúra"), QStringLiteral("Objednávka"),
                                                         QStringLiteral("Zmluva")}));
  form.mniPripojeneDok->actions()[2]->trigger();
  EXPECT_EQ(opened.aFiles, QStringList{dir.filePath(QStringLiteral("Zmluva.pdf"))});

  // The file went: the user is told and nothing opens.
  QFile::remove(dir.filePath(QStringLiteral("Faktúra.pdf")));
  // The menu was not reloaded, so its item is still there; the missing file is noticed on opening.
  form.mniPripojeneDok->actions()[0]->trigger();
  EXPECT_EQ(opened.aFiles.size(), 1);
  EXPECT_EQ(c.LastMessage(), SuborNeexistujeText(dir.filePath(QStringLiteral("Faktúra.pdf"))));

  form.btnNew->click();
  EXPECT_EQ(form.mniPrilohy->title(), QStringLiteral("&Prílohy"));
  EXPECT_TRUE(form.mniPripojeneDok->actions().isEmpty());
  form.FCancel(false);
  form.hide();
}

// The attachment window is only for a saved record; after it closes the menu
// shows what it changed.
TEST(SYS_FormPrilohy, AttachmentWindowOfTheSavedRecord) {
  TFormTabsClient c;
  THookedPartnerForm form;
  ASSERT_TRUE(form.FReset(SampleModule::nZlozka));
  form.show();
  form.mniSpravaDok->trigger();
  EXPECT_EQ(c.Messages(), QStringList{QStringLiteral("Záznam nie je uložený !")});
  form.FCancel(false);

  const int nCS = c.Cislo(QStringLiteral("P00003"));
  ASSERT_TRUE(form.FRetrieve(nCS));
  QTemporaryDir dir;
  const QString sPath = dir.filePath(QStringLiteral("zmluva.txt"));
  QFile f(sPath);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("zmluva") > 0);
  f.close();
  bool bShown = false;
  // Registered before trigger(), because it has to act while the modal window is up. It closes
  // whatever window appears, even one of the wrong type, and bShown then stays false.
  OnModalWindow([&](QWidget* pModal) {
    auto* p = qobject_cast<TSYS_SpravaDokumentov*>(pModal);
    bShown = p != nullptr;
    if (p) {
      EXPECT_EQ(p->nCS, nCS);
      EXPECT_TRUE(p->VytvorPrilohu(QStringLiteral("Zmluva"), sPath, true, QString()));
    }
    pModal->close();
  });
  form.mniSpravaDok->trigger();
  EXPECT_TRUE(bShown);
  EXPECT_EQ(form.mniPrilohy->title(), QStringLiteral("&Prílohy (1)"));
  EXPECT_EQ(Captions(form.mniPripojeneDok), QStringList{QStringLiteral("Zmluva")});
  form.hide();
}
