#include "invoices/exchange/FNC_ExpImpFakturaForm.h"

#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The clock stands at 3 February 2026 while a test runs.
struct TPevnyDen {
  TPevnyDen() { TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2026, 2, 3), QTime(23, 59)); }); }
  ~TPevnyDen() { TSYS_Hodiny::Nastav({}); }
};

std::unique_ptr<TFNC_ExpImpFakturaForm> Dialog(int nFunkcia) {
  auto p = std::unique_ptr<TFNC_ExpImpFakturaForm>(
      dynamic_cast<TFNC_ExpImpFakturaForm*>(TFNC_ParamForm::Create(QStringLiteral("TFNC_ExpImpFakturaForm"), nFunkcia).release()));
  return p;
}

} // namespace

// By the function: the captions, the count of the marked records (group rows not
// counted) and the default file in the home folder, named with the day as month,
// day and four-digit year; another function keeps the general captions.
TEST(FNC_ExpImpFakturaForm, CaptionsCountAndDefaultFileByFunction) {
  const TPevnyDen den;
  const struct {
    int nFunkcia;
    QList<int> aOznacene;
    const char *sNadpis, *sExport, *sImport, *sSubor;
  } aPripady[] = {
      {137, {11, 0, 12, 13}, "Export / import zálohových faktúr", "export označených zálohových faktúr do súboru XML (počet: 3)",
       "import zálohových faktúr zo súboru XML", "export_kolmar_zalfak_02032026.xml"},
      {139, {}, "Export / import odberateľských faktúr", "export označených odberateľských faktúr do súboru XML (počet: 0)",
       "import odberateľských faktúr zo súboru XML", "export_kolmar_odbfak_02032026.xml"},
      {138, {5}, "Export / import daňových dokladov", "export označených daňových dokladov do súboru XML (počet: 1)",
       "import daňových dokladov zo súboru XML", "export_kolmar_dandokl_02032026.xml"},
      {140, {5}, "Export / import dokladov", "export označených dokladov do súboru XML (počet: 1)",
       "import dokladov zo súboru XML", "export_kolmar_doklad.xml"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.nFunkcia);
    auto p = Dialog(c.nFunkcia);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->FInit(c.aOznacene));
    EXPECT_EQ(p->windowTitle(), QString::fromUtf8(c.sNadpis));
    EXPECT_EQ(p->rbtExp->text(), QString::fromUtf8(c.sExport));
    EXPECT_EQ(p->rbtImp->text(), QString::fromUtf8(c.sImport));
    EXPECT_TRUE(p->rbtExp->isChecked());
    EXPECT_EQ(p->edtSubor->text(), QDir::home().filePath(QString::fromLatin1(c.sSubor)));
    EXPECT_EQ(p->btnCancel->text(), QStringLiteral("Skonči"));
  }
}

// The import defaults show only for the import of issued invoices in double-entry
// books: the dialog grows by 55 pixels once, however often the import is chosen,
// and shrinks back with the export.
TEST(FNC_ExpImpFakturaForm, ImportDefaultsOnlyForIssuedInvoicesInDoubleEntry) {
  const struct {
    int nFunkcia;
    bool bPU, bZobrazene;
  } aPripady[] = {{139, true, true}, {137, true, false}, {138, true, false}, {139, false, false}};
  const bool bPU = SYS_Global->IsPU();
  for (const auto& c : aPripady) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.nFunkcia).arg(c.bPU).toStdString());
    SYS_Global->SetPU(c.bPU);
    auto p = Dialog(c.nFunkcia);
    const int nPred = p->height();
    ASSERT_TRUE(p->FInit({1}));
    EXPECT_EQ(p->height(), nPred - TFNC_ExpImpFakturaForm::nPosun);
    // Shown, as the function shows it after FInit.
    p->show();
    QApplication::processEvents();
    const int nBez = p->height();
    EXPECT_FALSE(p->DBUcet_refer->isVisibleTo(p.get()));
    EXPECT_FALSE(p->lblPopis->isVisibleTo(p.get()));
    for (int i = 0; i < 2; ++i) {
      p->rbtImp->setChecked(true);
      p->rbtImpClick();
    }
    EXPECT_EQ(p->DBUcet_refer->isVisibleTo(p.get()), c.bZobrazene);
    EXPECT_EQ(p->DBOkruh_refer->isVisibleTo(p.get()), c.bZobrazene);
    EXPECT_EQ(p->height(), nBez + (c.bZobrazene ? TFNC_ExpImpFakturaForm::nPosun : 0));
    QApplication::processEvents();
    if (c.bZobrazene) {
      EXPECT_TRUE(p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-vymena-dokladov.png"))));
    }
    p->rbtExp->setChecked(true);
    p->rbtExpClick();
    p->rbtExpClick();
    QApplication::processEvents();
    EXPECT_FALSE(p->DBUcet_refer->isVisibleTo(p.get()));
    EXPECT_EQ(p->height(), nBez);
  }
  SYS_Global->SetPU(bPU);
}
