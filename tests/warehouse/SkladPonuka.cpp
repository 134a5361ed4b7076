/*
 * Works the editors of a window as a user does, finding them by object name. It types texts into
 * them, or opens an editor's pick list and collects the codes shown; the picker installed for that
 * is global and is put back afterwards.
 */
#include "warehouse/SkladPonuka.h"

#include "support/ModalWindow.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

QStringList PonukaEditora(QWidget& okno, const QString& sEditor) {
  const TSYS_PickSubjekt oldPicker = SYS_PickSubjekt();
  InstallSYS_HladajForm();
  QStringList aPonuka;
  // Has to be registered before the key press, because a modal window holds up the code that
  // opened it. Whatever window appears is closed, otherwise the test would hang.
  OnModalWindow([&aPonuka](QWidget* pModal) {
    if (auto* pHladaj = qobject_cast<TSYS_HladajForm*>(pModal)) {
      TSYS_DataSet& ds = pHladaj->GetFormGrid()->Hlavicka;
      for (ds.First(); !ds.Eof(); ds.Next())
        aPonuka << ds.FieldByName(QStringLiteral("refer")).AsString().trimmed();
    }
    pModal->close();
  });
  QWidget* pEditor = okno.findChild<QWidget*>(sEditor);
  EXPECT_NE(pEditor, nullptr) << sEditor.toStdString();
  // A missing editor has already failed the test; the list then stays empty.
  if (pEditor) {
    pEditor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pEditor, Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
  }
  SYS_PickSubjekt() = oldPicker;
  return aPonuka;
}

QWidget* EditorOkna(QWidget& okno, const char* sEditor) {
  QWidget* p = okno.findChild<QWidget*>(QString::fromUtf8(sEditor));
  EXPECT_NE(p, nullptr) << sEditor;
  return p;
}

void NapisDoOkna(QWidget& okno, const QList<std::pair<const char*, const char*>>& aPolia, TKlavesnica::TOdchod odchod) {
  for (const auto& [sEditor, sText] : aPolia)
    TKlavesnica::Napis(EditorOkna(okno, sEditor), QString::fromUtf8(sText), odchod);
}
