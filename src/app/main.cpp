/*
 * Starts the window application: main creates the QApplication, loads the translations, registers
 * the prompter and the form installers, then hands control to RunKolmar and returns its result as
 * the exit code.
 */
#include "system/core/runtime/SYS_Global.h"
#include "system/core/config/SYS_StartUp.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/shell/SYS_NastaveniaForm.h"
#include "system/shell/SYS_Program.h"
#include "system/shell/SYS_Unit.h"
#include "system/ui/dialogs/SYS_MessageBoxPrompter.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/dialogs/SYS_UpgradeForm.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kolmarx"));
  LoadSlovakTranslations(app);
  TSYS_MessageBoxPrompter prompter;
  SetSYS_Prompter(&prompter);
  InstallSYS_UpgradeForm();
  InstallSYS_HladajForm();
  InstallSYS_NastaveniaForm();
  InstallSYS_SubjektForm();
  InstallSYS_ZostavyForm();
  InitUnit();
  SYS_Global->sExePath = ProgramFolder();
  const int nRc = RunKolmar();
  FreeUnit();
  // The prompter is a local of main, so the global pointer to it is cleared before it goes out of
  // scope.
  SetSYS_Prompter(nullptr);
  return nRc;
}
