/*
 * Drives real record forms against an open main window to check that its menu tree follows what is
 * saved and deleted. One helper saves a record through a form and returns its number, the other
 * looks a text up in the tree. The numbers of two saved activities feed the lines of a unit, whose
 * own number then goes to the overview's delete.
 */
#include "support/OverviewWindow.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

bool VStrome(const TOverviewWindow& w, const QString& sText) {
  return !w.form->pNavigation->dxMainTree->findItems(sText, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
}

// A record of class nTrieda saved through its shown form, one save per line value.
int Uloz(int nTrieda, int nZlozka, const QString& sRefer, const QString& sNazov, const QList<int>& aOkruhy = {},
         const QString& sObrazok = {}) {
  std::unique_ptr<TSYS_SubjektForm> p;
  EXPECT_TRUE(CreateTriedaForm(nTrieda, p));
  EXPECT_TRUE(p->FReset(nZlozka));
  p->show();
  p->Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(sRefer);
  p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(sNazov);
  if (nTrieda == 3)
    p->Hlavicka.FieldByName(QStringLiteral("sklad")).SetAsString(QStringLiteral("A"));
  // Without line values the header is saved here; otherwise the first save happens in the loop,
  // together with the first line.
  bool bOk = aOkruhy.isEmpty() ? p->FUpdate(true) : true;
  for (int nOkruh : aOkruhy) {
    // The cast is unchecked, so pass line values only for a class whose form is a TSYS_DokladForm,
    // such as 3.
    auto& f = static_cast<TSYS_DokladForm&>(*p);
    EXPECT_TRUE(f.FResetPolozka());
    f.FillLookup(&f.Polozka, QStringLiteral("okruh"), nOkruh);
    // After a refused save the && skips the remaining ones, and the result is 0 even if earlier
    // lines went through.
    bOk = bOk && f.FUpdate(true);
  }
  if (!sObrazok.isEmpty()) {
    p->resize(800, 500);
    EXPECT_TRUE(p->grab().save(sObrazok));
  }
  p->hide();
  return bOk ? p->nCislo_subjektu : 0;
}

} // namespace

// A warehouse unit saved in a shown form puts its folder into the main window's
// menu tree once the save is committed; its deletion from the overview takes it
// away again.
TEST(CIS_UtvaryOkno, MenuTreeFollowsTheWarehouseFolder) {
  TOverviewWindow w(0);
  const int nOkruh = Uloz(4, 4, QStringLiteral("100"), QStringLiteral("Predaj"));
  ASSERT_GT(nOkruh, 0) << w.prompter.aMessages.size();
  EXPECT_FALSE(VStrome(w, QStringLiteral("Sklad (01)")));
  const int nDalsi = Uloz(4, 4, QStringLiteral("200"), QStringLiteral("Výroba"));
  // Name "Sklad" and code "01" give the tree text "Sklad (01)"; two activities mean two saves of
  // the same unit.
  const int nUtvar = Uloz(3, 3, QStringLiteral("01"), QStringLiteral("Sklad"), {nOkruh, nDalsi},
                          QStringLiteral("/tmp/h17-utvar-form.png"));
  ASSERT_GT(nUtvar, 0);
  EXPECT_TRUE(VStrome(w, QStringLiteral("Sklad (01)")));

  w.Open(3);
  ASSERT_EQ(w.Windows().size(), 1);
  w.Windows().first()->resize(900, 300);
  EXPECT_TRUE(w.Windows().first()->grab().save(QStringLiteral("/tmp/h17-utvary.png")));
  TSYS_PrehladGridForm* pPrehlad = w.Window()->GetFormGrid();
  ASSERT_TRUE(pPrehlad->bVizualny);
  ASSERT_TRUE(pPrehlad->FDelete(nUtvar));
  EXPECT_FALSE(VStrome(w, QStringLiteral("Sklad (01)")));
}
