/*
 * Sends key events through Qt Test to widgets of a shown window and lets the pending events run
 * before it goes on. Nothing is kept between calls: what they share is the application's focus and
 * active window, so the window has to be shown and active before keys are typed.
 */
#include "support/Klavesnica.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

bool TKlavesnica::Zobraz(QWidget& okno) {
  okno.show();
  okno.activateWindow();
  return QTest::qWaitForWindowActive(&okno);
}

void TKlavesnica::Prepis(QWidget* p, const QString& sText) {
  p->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // Select all makes the first typed character replace the old text. An empty sText has no such
  // character, hence the Delete below.
  QTest::keyClick(p, Qt::Key_A, Qt::ControlModifier);
  if (sText.isEmpty())
    QTest::keyClick(p, Qt::Key_Delete);
  else
    for (const QChar c : sText) {
      // QTest knows the keys of ASCII alone; a Slovak letter comes as the text of a key.
      if (c.unicode() < 0x80)
        QTest::keyClick(p, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, p, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void TKlavesnica::Napis(QWidget* p, const QString& sText, TOdchod odchod) {
  Prepis(p, sText);
  QTest::keyClick(p, odchod == TOdchod::Tab ? Qt::Key_Tab : Qt::Key_Return);
  QApplication::processEvents();
}

bool TKlavesnica::Tabom(QWidget* p) {
  // Keys reach the active window alone.
  if (!p->window()->isActiveWindow() && !Zobraz(*p->window()))
    return false;
  // A window's tab order has fewer stops than this (the calendar's year of days too).
  for (int i = 0; i < 1000; ++i) {
    QWidget* pFokus = QApplication::focusWidget();
    // A compound editor may hand its focus to an inner widget, or be that inner widget itself, so
    // a focus proxy in either direction counts as having arrived.
    if (pFokus && (pFokus == p || pFokus->focusProxy() == p || p->focusProxy() == pFokus))
      return true;
    QTest::keyClick(pFokus ? pFokus : p->window(), Qt::Key_Tab);
    QApplication::processEvents();
  }
  return false;
}

void TKlavesnica::Skratka(QWidget* p, int nKey, int nModifiers) {
  // The key goes to the native window, not to p; windowHandle() is null until that window has been
  // created, so show it first.
  QTest::keyClick(p->window()->windowHandle(), Qt::Key(nKey), Qt::KeyboardModifiers(nModifiers));
  QApplication::processEvents();
}

QString TKlavesnica::RovnakoTabAjEnter(const std::function<void(TOdchod odchod, QString& sVysledok)>& fDoklad) {
  QStringList aVysledky;
  for (const TOdchod odchod : Odchody()) {
    SCOPED_TRACE(Nazov(odchod));
    QString sVysledok;
    fDoklad(odchod, sVysledok);
    aVysledky << sVysledok;
  }
  // Odchody() gives two ways, so first and last cover both. EXPECT lets the function go on and
  // return the first result even when they differ.
  EXPECT_EQ(aVysledky.first(), aVysledky.last()) << "Tab and Enter give different documents";
  return aVysledky.first();
}

bool TKlavesnica::Vyber(QComboBox* p, const QString& sText, TOdchod odchod) {
  p->setFocus(Qt::TabFocusReason);
  // Home makes the walk start at the first entry whatever was chosen before; of equal texts the
  // upper one is picked. The count bounds the loop, so a missing text ends in false, with the
  // focus still in the combo box.
  QTest::keyClick(p, Qt::Key_Home);
  for (int i = 0; i < p->count() && p->currentText() != sText; ++i)
    QTest::keyClick(p, Qt::Key_Down);
  if (p->currentText() != sText)
    return false;
  QTest::keyClick(p, odchod == TOdchod::Tab ? Qt::Key_Tab : Qt::Key_Return);
  QApplication::processEvents();
  return true;
}
