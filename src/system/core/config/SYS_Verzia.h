#pragma once

// The program's version, of the form 26405 for 2.64.05. Only its source file is
// compiled with the number, so raising it for a new upgrade script recompiles
// that file alone instead of everything that includes the global object.
int ProgramVerzia();
