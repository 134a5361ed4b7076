/*
 * Supplies the prompter in force: the installed one, or a log-only fallback that answers questions
 * without waiting. The choice is made at each call, so installing another takes effect at once.
 */
#include "system/core/runtime/SYS_Prompter.h"

#include <QDebug>

namespace {

// Without a window: messages go to the log and questions take their default.
class TLogPrompter : public TSYS_Prompter {
public:
  void Message(TMsgKind kind, const QString& sText) override {
    const char* sKind = kind == TMsgKind::Fail ? "Chyba" : kind == TMsgKind::Warning ? "Upozornenie" : "Informácia";
    qInfo().noquote() << sKind << ":" << ShownText(sText);
  }
  TAnswer Question(const QString& sText, bool, TAnswer nDefault) override {
    qInfo().noquote() << "Otázka:" << ShownText(sText);
    return nDefault;
  }
};

// Static, so the reference handed out stays valid when no window layer exists.
TLogPrompter gLogPrompter;
TSYS_Prompter* gPrompter = nullptr;

} // namespace

TSYS_Prompter& SYS_Prompter() { return gPrompter ? *gPrompter : gLogPrompter; }

void SetSYS_Prompter(TSYS_Prompter* pPrompter) { gPrompter = pPrompter; }

QString ShownText(const QString& sText) {
  QString s = sText;
  // Pairs go first; otherwise the next step would turn "\r\n" into two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}
