#include "support/ClientSession.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "system/core/SYS_Config.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_PonukaZalohy.h"
#include "system/shell/SYS_NastaveniaForm.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The settings window of a session with a chosen client that was never backed up.
class SYS_NastaveniaFormTest : public testing::Test {
protected:
  void SetUp() override {
    SYS_Global->SetServer(s.db.Info().Server());
    SYS_Global->sUserLogin = s.db.Info().sUser;
    SYS_Global->sUserPassword = s.db.Info().sPassword;
    SYS_Global->sDatabaza = s.db.Name();
    SYS_Global->sKlient = QStringLiteral("Firma");
    SYS_Global->SetZaloha(adresar.path());
    s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '' WHERE param_name = 'datum_zalohy'"));
  }
  void TearDown() override {
    SYS_PonukaZalohy() = [] {};
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_Global->sDatabaza.clear();
    SYS_Global->sKlient.clear();
  }
  QString DatumZalohy() {
    return s.owner.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'datum_zalohy'"))
        .toString();
  }

  TTempHome home;
  TClientSession s;
  QTemporaryDir adresar;
};

// The closing's offer opens the window on its backup page, which reads "nikdy"
// before the first backup; "Zálohovať" makes the backup, shows its progress and
// closes the window, and the page then shows the recorded time.
TEST_F(SYS_NastaveniaFormTest, BackupPageMakesTheBackupOffered) {
  InstallSYS_NastaveniaForm();
  QString sDatum, sStrana;
  bool bTeplomer = false;
  OnModalWindow([&](QWidget* p) {
    auto* pForm = qobject_cast<TSYS_NastaveniaForm*>(p);
    ASSERT_TRUE(pForm);
    sStrana = pForm->pZalozky->tabText(pForm->pZalozky->currentIndex());
    sDatum = pForm->lblDatum->text();
    p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx_zaloha.png")));
    QObject::connect(pForm->pbZaloha, &QProgressBar::valueChanged, [&](int) { bTeplomer = true; });
    s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť zálohovanie údajov ?"), TAnswer::Yes);
    pForm->btnZaloha->click();
    if (p->isVisible())
      p->close();
  });
  SYS_PonukaZalohy()();
  EXPECT_EQ(sStrana, QStringLiteral("Záloha databázy"));
  EXPECT_EQ(sDatum, QStringLiteral("nikdy"));
  EXPECT_TRUE(bTeplomer);
  EXPECT_FALSE(DatumZalohy().isEmpty()) << s.Messages().toStdString();
  const QStringList aSubory = QDir(adresar.path()).entryList(QDir::Files);
  ASSERT_EQ(aSubory.size(), 1);
  EXPECT_TRUE(aSubory[0].endsWith(QStringLiteral(".backup")));
  ASSERT_FALSE(s.MessageTexts().isEmpty());
  EXPECT_TRUE(s.MessageTexts().last().startsWith(QStringLiteral("Zálohovanie bolo úspešne dokončené !")))
      << s.Messages().toStdString();

  TSYS_NastaveniaForm form;
  EXPECT_EQ(form.lblDatum->text(), DatumZalohy());
}

// The restore page refuses the session's own database and keeps the window open;
// without a chosen client there is no backup page.
TEST_F(SYS_NastaveniaFormTest, RestorePageRefusesAnExistingDatabase) {
  {
    TSYS_NastaveniaForm form;
    s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť zálohovanie údajov ?"), TAnswer::Yes);
    ASSERT_TRUE(form.Zalohovat()) << s.Messages().toStdString();
  }
  const QString sSubor = QDir(adresar.path()).filePath(QDir(adresar.path()).entryList(QDir::Files).value(0));
  s.prompter.aMessages.clear();
  TSYS_NastaveniaForm form;
  form.pZalozky->setCurrentWidget(form.tsObnova);
  form.edtSuborObnovy->setText(sSubor);
  form.edtDatabazaObnovy->setText(s.db.Name());
  s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť obnovu údajov ?"), TAnswer::Yes);
  form.show();
  form.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx_obnova.png")));
  EXPECT_FALSE(form.Obnovit());
  EXPECT_EQ(s.MessageTexts(),
            QStringList(QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\rDatabáza \"%1\" už existuje, "
                                       "zálohu je možné obnoviť len do novej databázy !")
                            .arg(s.db.Name())));
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(TSYS_Config(SYS_Global->IniPath()).Klienti().isEmpty());

  SYS_Global->sKlient.clear();
  TSYS_NastaveniaForm bezKlienta;
  EXPECT_EQ(bezKlienta.tsZaloha, nullptr);
  EXPECT_EQ(bezKlienta.pZalozky->count(), 2);
}

} // namespace
