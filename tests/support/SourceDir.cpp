#include "support/SourceDir.h"

QString SourceDir() { return QStringLiteral(KOLMARX_SOURCE_DIR); }

QString ProgramDir() { return QStringLiteral(KOLMARX_PROGRAM_DIR "/"); }
