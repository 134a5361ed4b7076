#include "reports/vat/REP_DPH_PriznanieVST_2012.h"
#include "reports/vat/REP_DPH_PriznanieVST_2021.h"
#include "reports/vat/REP_DPH_PriznanieVST_2025.h"
#include "support/ClientSession.h"
#include "support/ModalWindow.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/forms/SYS_KonfigForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/report/REP_ParamForm.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/ui/report/SYS_ZostavyForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

QString Obdlznik(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A button of the scrolled part (a lookup's, a page's own) comes into view with its
// part; the window's own buttons never scroll.
bool Posuvne(const QWidget* p, const QWidget& okno) {
  for (const QWidget* r = p->parentWidget(); r && r != &okno; r = r->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(r))
      return true;
  return false;
}

// What of the shown window lies off its screen's free area: its frame, or one of its
// own buttons that the screen or the window does not show whole.
QStringList Mimo(QWidget& okno) {
  QStringList a;
  const QRect plocha = okno.screen()->availableGeometry();
  if (!plocha.contains(okno.frameGeometry()))
    a << QStringLiteral("frame ") + Obdlznik(okno.frameGeometry());
  for (QAbstractButton* p : okno.findChildren<QAbstractButton*>()) {
    if (!p->isVisibleTo(&okno) || p->window() != &okno || Posuvne(p, okno))
      continue;
    const QRect r(p->mapToGlobal(QPoint(0, 0)), p->size());
    if (!plocha.contains(r) || p->visibleRegion().boundingRect().size() != p->size())
      a << QStringLiteral("button ") + (p->objectName().isEmpty() ? p->text() : p->objectName()) + QLatin1Char(' ') +
               Obdlznik(r);
  }
  return a;
}

// The session of a clerk in an open year of a new client, with a report host.
struct TObrazovkaClient {
  TObrazovkaClient() {
    SYS_Global->sUctMes = QStringLiteral("0");
    t.OtvorenyRokSModulom();
    SYS_ReportForm = &host;
  }
  ~TObrazovkaClient() { SYS_ReportForm = nullptr; }
  TClientSession t;
  TSYS_ReportForm host;
};

} // namespace

// On the screen of a small notebook (1366 by 768, the free area of the offscreen
// platform's screen), every window of the catalogue opens with its frame and its
// own buttons on the screen: the record form of every class on a new record of one
// of its folders, every configuration card, every function's dialog, every report's
// launcher with its dialog, and the line dialogs of the VAT return, which the
// return's writers open. Pictures of the windows that were too large before go to
// the temporary folder.
TEST(SYS_Obrazovka, EveryWindowOfTheCatalogueFitsTheScreen) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768))
      << "run by ctest, which gives the offscreen platform the small screen";
  TObrazovkaClient c;
  TClientSession& t = c.t;
  QStringList aMimo;
  int nOkien = 0;
  const auto skus = [&](const QString& sMeno, QWidget& okno) {
    okno.show();
    QApplication::processEvents();
    ++nOkien;
    const QStringList a = Mimo(okno);
    if (!a.isEmpty())
      aMimo << sMeno + QStringLiteral(": ") + a.join(QStringLiteral(", "));
    if (sMeno == QLatin1String("TUCT_EpohForm") || sMeno == QLatin1String("TUCT_BankaForm") ||
        sMeno == QLatin1String("REP_DPH_PriznanieVST_2025"))
      okno.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-obrazovka-%1.png").arg(sMeno)));
    okno.hide();
  };

  const TSYS_Result triedy = t.owner.Exec(
      QStringLiteral("SELECT t.cislo_triedy, t.trieda_form, min(z.cislo_zlozky) FROM ksz.triedy t "
                     "JOIN ksz.zlozky z ON z.trieda = t.cislo_triedy WHERE coalesce(t.trieda_form, '') <> '' "
                     "GROUP BY 1, 2 ORDER BY 1"));
  ASSERT_GT(triedy.RowCount(), 50);
  // A document form opens on a new document with the focus in a field of its record
  // that may be typed into, or, where its header has none, in its line grid, where
  // typing starts a line (the forms of documents that need more than a folder do not
  // start one here).
  QStringList aBezFokusu;
  for (int i = 0; i < triedy.RowCount(); ++i) {
    // The per-year cards are opened below, as the main window opens them.
    if (TSYS_KonfigRegistry::Instance().Contains(triedy.AsString(i, 1)))
      continue;
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(int(triedy.AsInteger(i, 0)), p)) << triedy.AsString(i, 1).toStdString() << t.Messages().toStdString();
    const bool bNovy = p->FReset(int(triedy.AsInteger(i, 2)));
    p->show();
    auto* pEditor = dynamic_cast<TSYS_DataEditor*>(p->focusWidget());
    auto* pDoklad = dynamic_cast<TSYS_DokladForm*>(p.get());
    const bool bVRiadkoch = pDoklad && p->focusWidget() == &pDoklad->RDevGrid->View() && pDoklad->RDevGrid->isEnabled();
    if (bNovy && pDoklad && !bVRiadkoch &&
        (!pEditor || !pEditor->Link().CanModify() || !p->focusWidget()->isEnabled()))
      aBezFokusu << triedy.AsString(i, 1) + QLatin1Char(' ') +
                        (p->focusWidget() ? p->focusWidget()->objectName() : QStringLiteral("-"));
    skus(triedy.AsString(i, 1), *p);
  }
  EXPECT_TRUE(aBezFokusu.isEmpty()) << aBezFokusu.join(QLatin1Char('\n')).toStdString();
  for (const QString& s : TSYS_KonfigRegistry::Instance().Names())
    skus(s, *TSYS_KonfigRegistry::Instance().Create(s));
  for (const QString& s : TFNC_ParamRegistry::Instance().Names())
    skus(s, *TFNC_ParamForm::Create(s, 0));

  // A report whose dialog refuses to open in a client without data (payroll months,
  // depreciation) is left out; most open.
  const TSYS_Result zostavy = t.owner.Exec(
      QStringLiteral("SELECT z.cislo_zostavy, z.param_okno, z.cislo_triedy, (SELECT min(f.cislo_zlozky) FROM ksz.zlozky f "
                     "WHERE f.trieda = z.cislo_triedy) FROM ksz.zostavy z WHERE coalesce(z.param_okno, '') <> '' ORDER BY 1"));
  int nOtvorenych = 0;
  for (int i = 0; i < zostavy.RowCount(); ++i) {
    TSYS_ZostavyForm launcher;
    QTimer::singleShot(0, qApp, [&] {
      if (auto* p = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++nOtvorenych;
        skus(zostavy.AsString(i, 1), *p);
        p->reject();
      }
    });
    launcher.Enter(int(zostavy.AsInteger(i, 2)), int(zostavy.AsInteger(i, 3)), int(zostavy.AsInteger(i, 0)), 0, {}, 0);
    QApplication::processEvents();
  }
  EXPECT_GT(nOtvorenych, zostavy.RowCount() * 2 / 3) << t.Messages().toStdString();

  TREP_DPH_PriznanieVST_2025 d2025;
  TREP_DPH_PriznanieVST_2021 d2021;
  TREP_DPH_PriznanieVST_2012 d2012;
  for (QWidget* p : QList<QWidget*>{&d2025, &d2021, &d2012})
    skus(p->objectName(), *p);
  EXPECT_GT(nOkien, 200);
  EXPECT_TRUE(aMimo.isEmpty()) << aMimo.join(QLatin1Char('\n')).toStdString();
}

// The VAT return's line dialog of 2025, taller than the screen, keeps every line
// within reach: its lines scroll in a box that ends above the OK button, and the
// last line scrolls into view.
TEST(SYS_Obrazovka, TheVatReturnLinesScrollAboveTheirButton) {
  TObrazovkaClient c;
  TREP_DPH_PriznanieVST_2025 d;
  d.show();
  QApplication::processEvents();
  auto* pBox = d.findChild<QAbstractScrollArea*>(QStringLiteral("MainScrollBox"));
  ASSERT_TRUE(pBox);
  EXPECT_LT(pBox->geometry().bottom(), d.btnOk->geometry().top());
  EXPECT_LE(d.btnOk->geometry().bottom(), d.height());
  TSYS_CurrencyEdit* pPosledny = d.Edit(QStringLiteral("R37"));
  ASSERT_TRUE(pPosledny);
  pPosledny->setFocus();
  static_cast<QScrollArea*>(pBox)->ensureWidgetVisible(pPosledny);
  QApplication::processEvents();
  const QRect r(pPosledny->mapTo(pBox->viewport(), QPoint(0, 0)), pPosledny->size());
  EXPECT_TRUE(pBox->viewport()->rect().contains(r)) << Obdlznik(r).toStdString();
}
