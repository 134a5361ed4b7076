#include "support/SourceDir.h"

QString SourceDir() { return QStringLiteral(KOLMARX_SOURCE_DIR); }
