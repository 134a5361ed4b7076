#pragma once
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Runs fHandle on the modal window that the code under test opens next, once its
// event loop runs; fHandle must close it. Without a modal window the test fails.
inline void OnModalWindow(std::function<void(QWidget*)> fHandle) {
  QTimer::singleShot(0, qApp, [fHandle] {
    QWidget* pModal = QApplication::activeModalWidget();
    if (!pModal) {
      ADD_FAILURE() << "no modal window";
      return;
    }
    fHandle(pModal);
  });
}
