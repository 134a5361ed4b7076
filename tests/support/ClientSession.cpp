#include "support/ClientSession.h"

#include "system/core/SYS_Global.h"

TClientSession::TClientSession() : pOldModule(SYS_ConnectionForm) {
  SYS_ConnectionForm = &module;
  db.Connect(module.SQLConnect);
  db.Connect(owner, QStringLiteral("ksz"));
  SYS_Global->sRok = QStringLiteral("2026");
  SYS_Error->Reset();
}

TClientSession::~TClientSession() { SYS_ConnectionForm = pOldModule; }

void TClientSession::AsOwner(const QString& sScript) { owner.ExecScript(sScript); }

QString TClientSession::Messages() const {
  QStringList a;
  for (const auto& m : prompter.aMessages)
    a.append(m.sText);
  return a.join(QStringLiteral(" | "));
}
