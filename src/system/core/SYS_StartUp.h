#pragma once
#include <QString>

// The program folder: $KOLMARX_HOME when set, else the folder of the executable;
// with a trailing "/".
QString ProgramFolder();

// The login the login window proposes: the workstation user's own last login (their
// per-user settings); before their first login, [System] LastLogin of kolmarx.ini,
// which the local server sets to the login it made, written as "uzivatel" when missing.
QString ReadLastLogin();

// Prepares the session after the login: program folder and version, working date,
// the left-over update folder, the registry (with the login, for the user's next
// start), the values of kolmarx.ini and the work folders FDF, XML and BAT. False
// when the program must end.
bool InitKolmar();
