#pragma once
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// Helpers of the line dialogs' tests: amounts as text, typing into a line as the
// user does, and the dialog shown as the writers show it.
namespace riadkovy {

inline Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// The amounts given as "name=amount" pairs are set as the writer sets them.
inline void Nastav(TREP_DPH_PriznanieVST& d, std::initializer_list<std::pair<const char*, const char*>> a) {
  for (const auto& [sMeno, sSuma] : a)
    d.Nastav(QLatin1String(sMeno), C(sSuma));
}

// The text typed into the line's edit, key by key, over what it held.
inline void Napis(TREP_DPH_PriznanieVST& d, const char* sMeno, const char* sText) {
  TSYS_CurrencyEdit* p = d.Edit(QLatin1String(sMeno));
  ASSERT_TRUE(p) << sMeno;
  ASSERT_TRUE(p->isEnabled()) << sMeno;
  p->setFocus();
  p->selectAll();
  QTest::keyClick(p, Qt::Key_Delete);
  QTest::keyClicks(p, QString::fromLatin1(sText));
}

// Every "name=amount" pair holds.
inline void Over(const TREP_DPH_PriznanieVST& d, std::initializer_list<std::pair<const char*, const char*>> a,
                 const char* sPripad) {
  for (const auto& [sMeno, sSuma] : a)
    EXPECT_EQ(d.Hodnota(QLatin1String(sMeno)), C(sSuma)) << sPripad << ": " << sMeno;
}

// The names of the controls the focus visits from where it starts when the dialog
// opens, pressing Tab nKrokov - 1 times.
inline QStringList Tabulator(TREP_DPH_PriznanieVST& d, int nKrokov) {
  d.show();
  QApplication::setActiveWindow(&d);
  QApplication::processEvents();
  QStringList a;
  QWidget* p = d.focusWidget();
  for (int i = 0; i < nKrokov && p; ++i) {
    a << p->objectName();
    QTest::keyClick(p, Qt::Key_Tab);
    p = d.focusWidget();
  }
  d.hide();
  return a;
}

// The dialog shown modally as a writer shows it; fKlavesy acts on it once it is up.
// Its modal result.
template <class F>
int Zobraz(TREP_DPH_PriznanieVST& d, F fKlavesy) {
  QMetaObject::invokeMethod(
      &d,
      [&d, fKlavesy] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        fKlavesy(d);
        if (d.isVisible()) {
          ADD_FAILURE() << "the dialog stayed open";
          d.done(-1);
        }
      },
      Qt::QueuedConnection);
  return d.exec();
}

} // namespace riadkovy
