/*
 * Gives the program's version number, taken from the macro KOLMARX_VERSION.
 */
#include "system/core/SYS_Verzia.h"

int ProgramVerzia() { return KOLMARX_VERSION; }
