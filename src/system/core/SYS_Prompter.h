#pragma once
#include <QString>

// Every message box and question of the system goes through the prompter, so that
// forms run headless and tests answer questions by script. The window layer
// installs the message-box prompter; without one, messages go to the log.
enum class TMsgKind { Info, Warning, Fail };
enum class TAnswer { Ok, Yes, No, Cancel };

class TSYS_Prompter {
public:
  virtual ~TSYS_Prompter() = default;
  virtual void Message(TMsgKind kind, const QString& sText) = 0;
  // A Yes/No question (with Cancel when bCancel); sText keeps its \r.
  virtual TAnswer Question(const QString& sText, bool bCancel = false,
                           TAnswer nDefault = TAnswer::Yes) = 0;
};

// The prompter in force; never null.
TSYS_Prompter& SYS_Prompter();
// Installs a prompter (not owned); nullptr restores the log-only default.
void SetSYS_Prompter(TSYS_Prompter* pPrompter);

// A text as a window shows it: each \r (alone or before \n) becomes a line break.
QString ShownText(const QString& sText);
