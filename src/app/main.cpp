#include "system/core/SYS_Global.h"
#include "system/core/SYS_StartUp.h"
#include "system/shell/SYS_Unit.h"
#include "system/ui/SYS_MessageBoxPrompter.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  LoadSlovakTranslations(app);
  TSYS_MessageBoxPrompter prompter;
  SetSYS_Prompter(&prompter);
  InitUnit();
  SYS_Global->sExePath = ProgramFolder();
  SYS_Global->sUserLogin = ReadLastLogin();
  const bool bStarted = InitKolmar();
  if (bStarted) {
    QApplication::setApplicationName(QStringLiteral("KOLMAR.VEXO"));
    QTextStream(stdout) << SYS_Global->sCaption << ": " << SYS_Global->GetServer() << Qt::endl;
  }
  FreeUnit();
  SetSYS_Prompter(nullptr);
  return bStarted ? 0 : 1;
}
