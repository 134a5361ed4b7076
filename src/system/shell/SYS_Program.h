#pragma once

// The program from the login to the end of the session: the login window, the
// start-up, the main window and its event loop. The exit code.
int RunKolmar();

// The script library beside the program loads and has the program's version;
// otherwise the failure is reported and the program must end.
bool CheckSqlLibrary();
