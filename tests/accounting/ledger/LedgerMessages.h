#pragma once
#include "support/ScriptedPrompter.h"

#include <QStringList>

// The texts of the messages of one kind that the ledger's functions reported, in order.
inline QStringList Spravy(const TScriptedPrompter& prompter, TMsgKind nKind) {
  QStringList a;
  for (const auto& m : prompter.aMessages)
    if (m.kind == nKind)
      a << m.sText;
  return a;
}
