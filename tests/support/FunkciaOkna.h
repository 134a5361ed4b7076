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

// The clerk opens folder nZlozka in the main window of client t, whose overview must
// be a TPrehlad, and runs its function nFunkcia (caption sNazov); fOkno gets the
// function's dialog, a TOkno, shown so that keys reach it, and types in it until it
// closes. The function log the framework shows at the end, then the messages, joined
// by " | "; empty when the folder does not open. For the test programs that compile
// money/HlavneOkno.cpp.
template <class TPrehlad, class TOkno>
QString SpustiFunkciuOkna(TClientSession& t, int nZlozka, int nFunkcia, const QString& sNazov,
                          const std::function<void(TOkno&)>& fOkno) {
  THlavneOkno okno(t.db);
  TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
  EXPECT_NE(dynamic_cast<TPrehlad*>(p), nullptr) << t.Messages().toStdString();
  if (!p)
    return {};
  t.prompter.aMessages.clear();
  OnModalWindow([&](QWidget* pOkno) {
    auto* d = qobject_cast<TOkno*>(pOkno);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(TKlavesnica::Zobraz(*d));
    fOkno(*d);
  });
  const QStringList aLog = ZachytenyLog([&] { p->mniFunkciaClick(nFunkcia, sNazov); });
  return (aLog + t.MessageTexts()).join(QStringLiteral(" | "));
}
