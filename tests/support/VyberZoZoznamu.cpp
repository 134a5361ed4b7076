#include "support/VyberZoZoznamu.h"

#include "support/Klavesnica.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTreeView>
#include <QTimer>

namespace {

// What the pick in progress looks for, and what went wrong in its windows (reported
// once they closed).
struct THladane {
  QString sKod;
  QStringList aZlozky;
  QString sChyba;
};
THladane* pHladane = nullptr;

// The folder choice open as a modal dialog: the arrows to a folder named in aZlozky,
// Enter takes it.
void VyberZlozku() {
  auto* pOkno = qobject_cast<TSYS_ZlozkyForm*>(QApplication::activeModalWidget());
  if (!pOkno || !pHladane)
    return;
  auto* pZoznam = pOkno->findChild<QListWidget*>(QStringLiteral("Grid"));
  const auto zlozka = [&] { return pZoznam->currentItem() ? pZoznam->currentItem()->text() : QString(); };
  pZoznam->setFocus(Qt::OtherFocusReason);
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
    for (int i = 0; i < pZoznam->count() && !pHladane->aZlozky.contains(zlozka()); ++i)
      QTest::keyClick(pZoznam, key);
  if (!pHladane->aZlozky.contains(zlozka()))
    pHladane->sChyba = QStringLiteral("no folder offered is one of \"%1\"").arg(pHladane->aZlozky.join(QLatin1String(", ")));
  QTest::keyClick(pZoznam, Qt::Key_Return);
}

// The look-up list open as a modal window: the arrows to the code's row, Enter.
void VyberVOkne() {
  auto* pOkno = qobject_cast<TSYS_HladajForm*>(QApplication::activeModalWidget());
  if (!pOkno || !pHladane)
    return;
  TSYS_Grid* pGrid = pOkno->GetFormGrid()->DevGrid;
  const TSYS_DataSet& ds = pOkno->GetFormGrid()->Hlavicka;
  const int nRefer = ds.FieldByName(QStringLiteral("refer")).Index();
  const auto kod = [&] {
    const int nRow = pGrid->CurrentDataSetRow();
    return nRow < 0 ? QString() : ds.RowText(nRow, nRefer);
  };
  QWidget* pKlavesy = &pGrid->View();
  // A long list holds a window of its rows: the keys walk on until the row stays
  // (the list's end), not over the rows held.
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
    for (QString sPred; kod() != pHladane->sKod && kod() != sPred;) {
      sPred = kod();
      QTest::keyClick(pKlavesy, key);
    }
  if (kod() != pHladane->sKod) {
    pHladane->sChyba = QStringLiteral("the look-up list has no code \"%1\"").arg(pHladane->sKod);
    pOkno->close();
    return;
  }
  QTest::keyClick(pKlavesy, Qt::Key_Return);
}

// The program's picker, its window walked by the keys once it runs.
int PickerSKlavesami(int nZlozka, const QString& sFilter, const TSYS_Params& params, bool bPredchadzajuce,
                     bool bVzdyUkaz, int nNaZazname) {
  QTimer::singleShot(0, qApp, [] { VyberVOkne(); });
  return SYS_HladajSubjekt(nZlozka, sFilter, params, bPredchadzajuce, bVzdyUkaz, nNaZazname);
}

} // namespace

QString VyberZoZoznamu(TSYS_ButtonEdit* p, const QString& sKod, const QStringList& aZlozky) {
  if (!p)
    return QStringLiteral("no editor to pick \"%1\" in").arg(sKod);
  p->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  THladane hladane{sKod, aZlozky, {}};
  pHladane = &hladane;
  const TSYS_PickSubjekt predtym = SYS_PickSubjekt();
  SYS_PickSubjekt() = PickerSKlavesami;
  QTimer::singleShot(0, qApp, [] { VyberZlozku(); });
  QTest::keyClick(p, Qt::Key_Return, Qt::ControlModifier);
  QApplication::processEvents();
  SYS_PickSubjekt() = predtym;
  pHladane = nullptr;
  if (!hladane.sChyba.isEmpty())
    return hladane.sChyba;
  // The form is active again once the list closed, as a window manager makes it;
  // the offscreen platform leaves no window active.
  if (!p->window()->isActiveWindow() && !TKlavesnica::Zobraz(*p->window()))
    return QStringLiteral("the form was not active again after the look-up list");
  if (QApplication::focusWidget() != p)
    p->setFocus(Qt::OtherFocusReason);
  if (p->text() != sKod)
    return QStringLiteral("\"%1\" picked from the list, the editor shows \"%2\"").arg(sKod, p->text());
  QTest::keyClick(p, Qt::Key_Tab);
  QApplication::processEvents();
  return {};
}
