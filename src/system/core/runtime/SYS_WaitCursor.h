#pragma once
#include <QCursor>
#include <QGuiApplication>

// The busy cursor for the time of a piece of work (a statement, a program we wait
// for), where there is a screen; headless runs show nothing.
class TSYS_WaitCursor {
public:
  TSYS_WaitCursor() : bSet(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (bSet)
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~TSYS_WaitCursor() {
    if (bSet)
      QGuiApplication::restoreOverrideCursor();
  }
  TSYS_WaitCursor(const TSYS_WaitCursor&) = delete;
  TSYS_WaitCursor& operator=(const TSYS_WaitCursor&) = delete;

private:
  bool bSet;
};
