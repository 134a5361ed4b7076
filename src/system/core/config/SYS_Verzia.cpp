#include "system/core/config/SYS_Verzia.h"

int ProgramVerzia() { return KOLMARX_VERSION; }
