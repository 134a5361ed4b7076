#pragma once
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/FunkciaLog.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// The clerk opens folder nZlozka in the main window of t's client, whose overview
// must be a TPrehlad, and runs function nFunkcia (its menu caption sNazov) of the
// overview on the row it stands on; fDialog works in the function's dialog, of class
// TDialog, shown so that keys reach it, and closes it. The function log the framework
// shows at the end, then the messages after the overview opened, joined by " | ";
// empty when the folder does not open. For the test programs that compile
// money/HlavneOkno.cpp.
template <class TDialog, class TPrehlad = TSYS_PrehladGridForm>
QString SpustiFunkciuZMenu(TClientSession& t, int nZlozka, int nFunkcia, const QString& sNazov,
                           const std::function<void(TDialog&)>& fDialog) {
  THlavneOkno okno(t.db);
  TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
  EXPECT_NE(dynamic_cast<TPrehlad*>(p), nullptr) << t.Messages().toStdString();
  if (!p)
    return {};
  t.prompter.aMessages.clear();
  bool bDialog = false;
  OnModalWindow([&](QWidget* pOkno) {
    auto* d = qobject_cast<TDialog*>(pOkno);
    ASSERT_NE(d, nullptr);
    bDialog = true;
    ASSERT_TRUE(TKlavesnica::Zobraz(*d));
    fDialog(*d);
  });
  const QStringList aLog = ZachytenyLog([&] { p->mniFunkciaClick(nFunkcia, sNazov); });
  EXPECT_TRUE(bDialog);
  return (aLog + t.MessageTexts()).join(QStringLiteral(" | "));
}
