#pragma once
#include <functional>

// The backup offered to the user before a year closing: the settings window on its
// backup page ("Záloha databázy"), modally; a backup made there writes the global
// parameter datum_zalohy. The shell installs it (InstallSYS_NastaveniaForm); until
// then nothing is offered and the backup date stays as it was.
using TSYS_PonukaZalohy = std::function<void()>;
TSYS_PonukaZalohy& SYS_PonukaZalohy();
