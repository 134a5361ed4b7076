#pragma once
#include <QString>

// The program folder: $KOLMARX_HOME when set, else the folder of the executable;
// with a trailing "/".
QString ProgramFolder();

// The login the login window proposes: [System] LastLogin of kolmarx.ini, the login
// used last, which the local server sets to the login it made before anyone logged in;
// written as "uzivatel" when missing.
QString ReadLastLogin();

// Prepares the session after the login: program folder and version, working date,
// the left-over update folder, the registry (with the login, for the user's next
// start), the values of kolmarx.ini and the work folders FDF, XML and BAT. False
// when the program must end.
bool InitKolmar();
