#include "money/orders/FNC_ExportPrikazovForm.h"
#include "money/orders/FNC_ExportPrikazovSEPAForm.h"
#include "PrikazyClient.h"
#include "money/orders/SLU_CestaExportu.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

template <class T>
std::unique_ptr<T> Dialog(const char* sNazov, int nFunkcia) {
  return std::unique_ptr<T>(dynamic_cast<T*>(TFNC_ParamForm::Create(QString::fromLatin1(sNazov), nFunkcia).release()));
}

std::unique_ptr<TFNC_ExportPrikazovForm> Dialog57() {
  return Dialog<TFNC_ExportPrikazovForm>("TFNC_ExportPrikazovForm", 57);
}
std::unique_ptr<TFNC_ExportPrikazovSEPAForm> Dialog128() {
  return Dialog<TFNC_ExportPrikazovSEPAForm>("TFNC_ExportPrikazovSEPAForm", 128);
}

QPushButton* Vyber(QWidget& w) { return w.findChild<QPushButton*>(QStringLiteral("btnCesta")); }

} // namespace

// The functions' catalogue rows name the two dialogs, which come with their captions.
TEST(FNC_ExportPrikazovForm, CatalogueNamesTheDialogs) {
  TPrikazyClient c;
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT string_agg(param_okno, ',' ORDER BY cislo_funkcie) FROM ksz.funkcie "
                                   "WHERE cislo_funkcie IN (57, 128)"))
                .toString(),
            QStringLiteral("TFNC_ExportPrikazovForm,TFNC_ExportPrikazovSEPAForm"));
  const auto p57 = Dialog57();
  ASSERT_TRUE(p57);
  EXPECT_EQ(p57->windowTitle(), QStringLiteral("Export príkazov"));
  EXPECT_EQ(p57->btnCancel->text(), QStringLiteral("Skonči"));
  EXPECT_EQ(p57->chkABO->text(), QStringLiteral("ABO formát pre SLSP (0900) alebo UniCredit (1111) "));
  const auto p128 = Dialog128();
  ASSERT_TRUE(p128);
  EXPECT_EQ(p128->windowTitle(), QStringLiteral("Export príkazov do SEPA CCT (XML)"));
  EXPECT_EQ(p128->btnCancel->text(), QStringLiteral("Skonči"));
  EXPECT_EQ(p128->rbtReferencia->text(), QStringLiteral("referencia platiteľa (len VS)"));
  EXPECT_EQ(p128->rbtKombinacia->text(), QStringLiteral("kombinácia VS + SS + KS"));
}

// Both dialogs propose the folder the first marked order's own bank account
// remembers, else the payroll configuration's of the working year, else the user's
// home; the ABO switch starts off and can be switched only for the banks 0900 and
// 1111; the SEPA dialog starts on the combined identification.
TEST(FNC_ExportPrikazovForm, ProposedFolderAndSwitchByOrder) {
  TPrikazyClient c;
  const QString sUcet = c.Adresar(QStringLiteral("účet")), sMzdy = c.Adresar(QStringLiteral("mzdy"));
  const int nUcetSCestou = c.Ucet(sUcet), nUcetBezCesty = c.Ucet(QString());
  c.KonfigMiezd(2025, c.Adresar(QStringLiteral("minulý rok")));
  const struct {
    const char* sPripad;
    int nZlozka, nUcet;
    const char* sBanka;
    bool bKonfig;
    QString sCesta;
    bool bABO;
  } aPripady[] = {
      {"account", 49, nUcetSCestou, "0900", true, sUcet, true},
      {"account without folder", 49, nUcetBezCesty, "1111", true, sMzdy, true},
      {"payroll order", 935, 0, "1100", true, sMzdy, false},
      {"nothing remembered", 49, 0, "3100", false, QDir::homePath(), false},
      {"account before payroll", 935, nUcetSCestou, "0200", true, sUcet, false},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sPripad);
    c.t.owner.Exec(QStringLiteral("DELETE FROM ksz.mzd_konfig_prikaz WHERE rok = 2026"));
    if (p.bKonfig)
      c.KonfigMiezd(2026, sMzdy);
    const int nPrikaz = c.Prikaz(p.nZlozka, p.nUcet, p.sBanka);
    auto p57 = Dialog57();
    p57->chkABO->setChecked(true);
    // A group row marked before the order counts for nothing.
    ASSERT_TRUE(p57->FInit({0, nPrikaz, c.Prikaz(49, 0, "5200")})) << c.Spravy().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p57->edtCesta->text(), p.sCesta);
    EXPECT_FALSE(p57->chkABO->isChecked());
    EXPECT_EQ(p57->chkABO->isEnabled(), p.bABO);
    auto p128 = Dialog128();
    ASSERT_TRUE(p128->FInit({nPrikaz}));
    EXPECT_EQ(p128->edtCesta->text(), p.sCesta);
    EXPECT_TRUE(p128->rbtKombinacia->isChecked());
    EXPECT_FALSE(p128->rbtReferencia->isChecked());
  }
  EXPECT_EQ(c.Spravy(), QStringList());
}

// OK accepts only a folder that exists: another keeps the dialog open with its
// message; an accepted one stands with the switch or the identification in the
// parameters. The ellipsis button picks a folder, a cancelled pick keeps the text.
TEST(FNC_ExportPrikazovForm, FolderMustExistAndIsPicked) {
  TPrikazyClient c;
  const QString sCesta = c.Adresar(QStringLiteral("export"));
  const QString sVybrany = c.Adresar(QStringLiteral("vybraný"));
  const int nPrikaz = c.Prikaz(49, 0, "0900");
  auto p57 = Dialog57();
  auto p128 = Dialog128();
  ASSERT_TRUE(p57->FInit({nPrikaz}));
  ASSERT_TRUE(p128->FInit({nPrikaz}));
  for (TFNC_CestaExportuForm* p : std::initializer_list<TFNC_CestaExportuForm*>{p57.get(), p128.get()}) {
    SCOPED_TRACE(p->objectName().toStdString());
    c.t.prompter.aMessages.clear();
    p->show();
    for (const QString& s : {QDir(sCesta).filePath(QStringLiteral("nie je")), QString(), QStringLiteral("   ")}) {
      p->edtCesta->setText(s);
      p->btnOK->click();
      EXPECT_TRUE(p->isVisible()) << s.toStdString();
    }
    EXPECT_EQ(c.Spravy(), QStringList(3, QStringLiteral("F:Neplatná cesta pre export !")));

    c.t.prompter.aFolders = {QString(), sVybrany};
    Vyber(*p)->click();
    EXPECT_EQ(p->edtCesta->text(), QStringLiteral("   "));
    p->edtCesta->setText(sCesta);
    Vyber(*p)->click();
    EXPECT_EQ(p->edtCesta->text(), sVybrany);
    EXPECT_EQ(c.t.prompter.aFolderQuestions.constLast(), QStringLiteral("Výber adresára|") + sCesta);

    p->edtCesta->setText(sCesta + QStringLiteral(" "));
    if (p == p57.get())
      p57->chkABO->setChecked(true);
    else
      p128->rbtReferencia->setChecked(true);
    p->btnOK->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->result(), QDialog::Accepted);
    EXPECT_EQ(p->tblParams.FieldByName(QStringLiteral("CESTA")).AsString(), sCesta);
  }
  EXPECT_EQ(p57->tblParams.FieldByName(QStringLiteral("ABO")).AsString(), QStringLiteral("A"));
  EXPECT_EQ(p128->tblParams.FieldByName(QStringLiteral("OZNACENIE")).AsInteger(), 1);
}

// The switch of a bank without the ABO choice stays off in the parameters, and the
// SEPA dialog's default is the combined identification.
TEST(FNC_ExportPrikazovForm, DefaultsReachTheParameters) {
  TPrikazyClient c;
  const QString sCesta = c.Adresar(QStringLiteral("export"));
  const int nPrikaz = c.Prikaz(49, c.Ucet(sCesta), "1100");
  auto p57 = Dialog57();
  auto p128 = Dialog128();
  ASSERT_TRUE(p57->FInit({nPrikaz}));
  ASSERT_TRUE(p128->FInit({nPrikaz}));
  p57->chkABO->setChecked(true); // as a disabled box can be set by code only
  p57->btnOK->click();
  p128->btnOK->click();
  EXPECT_EQ(p57->tblParams.FieldByName(QStringLiteral("ABO")).AsString(), QStringLiteral("N"));
  EXPECT_EQ(p128->tblParams.FieldByName(QStringLiteral("OZNACENIE")).AsInteger(), 2);
  EXPECT_EQ(p57->tblParams.FieldByName(QStringLiteral("CESTA")).AsString(), sCesta);
}

// An order that cannot be read is reported as the function's start failing and the
// dialog is not shown; a payroll configuration that cannot be read only leaves the
// proposal at the home folder.
TEST(FNC_ExportPrikazovForm, FailuresWhileTheDialogStarts) {
  TPrikazyClient c;
  const int nPrikaz = c.Prikaz(935, 0, "0900");
  c.t.owner.Exec(QStringLiteral("ALTER TABLE ksz.mzd_konfig_prikaz RENAME TO mzd_konfig_prikaz_x"));
  auto p57 = Dialog57();
  ASSERT_TRUE(p57->FInit({nPrikaz}));
  EXPECT_EQ(p57->edtCesta->text(), QDir::homePath());
  EXPECT_TRUE(p57->chkABO->isEnabled());
  EXPECT_EQ(c.Spravy(), QStringList());

  c.t.owner.Exec(QStringLiteral("ALTER TABLE ksz.prikazy_hlavicka RENAME TO prikazy_hlavicka_x"));
  for (TFNC_CestaExportuForm* p : std::initializer_list<TFNC_CestaExportuForm*>{Dialog57().release(), Dialog128().release()}) {
    const std::unique_ptr<TFNC_CestaExportuForm> pDialog(p);
    c.t.prompter.aMessages.clear();
    EXPECT_FALSE(p->FInit({nPrikaz}));
    ASSERT_EQ(c.Spravy().size(), 1);
    EXPECT_TRUE(c.Spravy()[0].startsWith(QStringLiteral("F:Chyba pri inicializácií funkcie !\r\rChybové hlásenie:\r")))
        << c.Spravy()[0].toStdString();
  }
}

// After an export the folder is remembered on the order's own bank account, else,
// for an order of the payroll's folder, in the payroll configuration of the working
// year only; an order with neither remembers nothing. A folder the account cannot
// hold is reported.
TEST(FNC_ExportPrikazovForm, ExportFolderIsRemembered) {
  TPrikazyClient c;
  const int nUcet = c.Ucet(QStringLiteral("/stara"));
  c.KonfigMiezd(2025, QStringLiteral("/minuly"));
  c.KonfigMiezd(2026, QStringLiteral("/mzdy"));
  const auto stav = [&] {
    return c.Owner(QStringLiteral("SELECT (SELECT cesta FROM ksz.bankove_ucty WHERE cislo_subjektu = :u) || '|' || "
                                  "(SELECT string_agg(rok || '=' || cesta, ',' ORDER BY rok) FROM ksz.mzd_konfig_prikaz)"),
                   {{QStringLiteral("u"), nUcet}})
        .toString();
  };
  const struct {
    const char* sPripad;
    int nZlozka;
    bool bUcet;
    const char* sStav;
  } aPripady[] = {
      {"own account", 935, true, "/export/účet|2025=/minuly,2026=/mzdy"},
      {"payroll order", 935, false, "/export/účet|2025=/minuly,2026=/export/mzdy"},
      {"neither", 49, false, "/export/účet|2025=/minuly,2026=/export/mzdy"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sPripad);
    const int nPrikaz = c.Prikaz(p.nZlozka, p.bUcet ? nUcet : 0, "0200");
    const QString sCesta = QString::fromUtf8(p.bUcet ? "/export/účet" : p.nZlozka == 935 ? "/export/mzdy" : "/inde");
    EXPECT_TRUE(TSLU_CestaExportu::Zapamataj(nPrikaz, p.nZlozka, sCesta));
    EXPECT_EQ(stav(), QString::fromUtf8(p.sStav));
  }
  EXPECT_EQ(c.Spravy(), QStringList());

  EXPECT_FALSE(TSLU_CestaExportu::Zapamataj(c.Prikaz(49, nUcet, "0200"), 49, QStringLiteral("/") + QString(150, u'a')));
  ASSERT_FALSE(c.Spravy().isEmpty());
  EXPECT_EQ(c.Spravy().constLast(), QStringLiteral("F:Chyba pri doplnení cesty exportu na bankový účet !"));
  EXPECT_TRUE(stav().startsWith(QStringLiteral("/export/účet|")));
}

// How the two dialogs look, shown with the folder of the order's account.
TEST(FNC_ExportPrikazovForm, Screenshots) {
  TPrikazyClient c;
  const int nPrikaz = c.Prikaz(49, c.Ucet(c.Adresar(QStringLiteral("export"))), "0900");
  auto p57 = Dialog57();
  auto p128 = Dialog128();
  for (TFNC_CestaExportuForm* p : std::initializer_list<TFNC_CestaExportuForm*>{p57.get(), p128.get()}) {
    ASSERT_TRUE(p->FInit({nPrikaz}));
    p->show();
    QApplication::processEvents();
    EXPECT_TRUE(p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-%1.png").arg(p->objectName()))));
  }
}
