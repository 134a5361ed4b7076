#pragma once
#include <QString>

// The program folder: $KOLMARX_HOME when set, else the folder of the executable;
// with a trailing "/".
QString ProgramFolder();

// The login window's start: [System] LastLogin, written as "uzivatel" when missing.
QString ReadLastLogin();

// Prepares the session after the login: program folder and version, working date,
// the left-over update folder, the registry, the values of kolmarx.ini and the
// work folders FDF, XML and BAT. False when the program must end.
bool InitKolmar();
