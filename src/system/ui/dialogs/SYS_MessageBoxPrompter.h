#pragma once
#include "system/core/runtime/SYS_Prompter.h"

class QApplication;

// The prompter of the running program: modal message boxes over the active window.
class TSYS_MessageBoxPrompter : public TSYS_Prompter {
public:
  void Message(TMsgKind kind, const QString& sText) override;
  TAnswer Question(const QString& sText, bool bCancel = false, TAnswer nDefault = TAnswer::Yes) override;
  TAnswer WarningQuestion(const QString& sText, TAnswer nDefault = TAnswer::Yes) override;
  // The period dialog TSYS_UpresnitForm.
  bool FirstPeriod(const QString& sFirst, const QString& sSecond) override;
  // A save-file dialog that asks before overwriting.
  QString SaveFileName(const QString& sTitle, const QString& sFileName, const QString& sFilter,
                       const QString& sExt) override;
  QString OpenFileName(const QString& sTitle, const QString& sFileName, const QString& sFilter) override;
  // A folder dialog showing folders only.
  QString FolderName(const QString& sTitle, const QString& sFolder) override;
  std::optional<QString> InputText(const QString& sTitle, const QString& sPrompt, const QString& sDefault) override;
};

// Installs Qt's own Slovak texts (standard buttons, dialogs); false when the
// translation is not installed.
bool LoadSlovakTranslations(QApplication& app);
