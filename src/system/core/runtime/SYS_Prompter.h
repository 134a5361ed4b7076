#pragma once
#include <QString>
#include <optional>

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
  // A Yes/No question shown as a warning: the step asked about needs a second
  // thought. Without a warning look it is an ordinary question.
  virtual TAnswer WarningQuestion(const QString& sText, TAnswer nDefault = TAnswer::Yes) {
    return Question(sText, false, nDefault);
  }
  // Which of two periods a document belongs to, each named by its caption: true for
  // the first, false for the second, also when the window is closed without a
  // choice and where no one can be asked.
  virtual bool FirstPeriod(const QString& sFirst, const QString& sSecond) {
    (void)sFirst, (void)sSecond;
    return false;
  }
  // The path of a file to write, proposed as sFileName; sFilter is "description|pattern"
  // and sExt the extension added to a name typed without one. Empty when cancelled,
  // which is also the answer where no one can be asked.
  virtual QString SaveFileName(const QString& sTitle, const QString& sFileName, const QString& sFilter,
                               const QString& sExt) {
    (void)sTitle, (void)sFileName, (void)sFilter, (void)sExt;
    return QString();
  }
  // The path of an existing file to read, starting at sFileName; sFilter as above.
  // Empty when cancelled or where no one can be asked.
  virtual QString OpenFileName(const QString& sTitle, const QString& sFileName, const QString& sFilter) {
    (void)sTitle, (void)sFileName, (void)sFilter;
    return QString();
  }
  // An existing folder, starting at sFolder. Empty when cancelled or where no one
  // can be asked.
  virtual QString FolderName(const QString& sTitle, const QString& sFolder) {
    (void)sTitle, (void)sFolder;
    return QString();
  }
  // A line of text typed into a box captioned sTitle under the prompt sPrompt,
  // proposed as sDefault; nullopt when cancelled, which is also the answer where no
  // one can be asked.
  virtual std::optional<QString> InputText(const QString& sTitle, const QString& sPrompt, const QString& sDefault) {
    (void)sTitle, (void)sPrompt, (void)sDefault;
    return std::nullopt;
  }
};

// The prompter in force; never null.
TSYS_Prompter& SYS_Prompter();
// Installs a prompter (not owned); nullptr restores the log-only default.
void SetSYS_Prompter(TSYS_Prompter* pPrompter);

// A text as a window shows it: each \r (alone or before \n) becomes a line break.
QString ShownText(const QString& sText);
