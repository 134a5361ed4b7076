#pragma once
#include "system/data/connection/SYS_Connection.h"

// The description of the throw-away server that scripts/test-server.sh writes
// (sDir/server.env: host, port, login, passwordfile, log), as login data for the
// database "postgres". False when there is no such description.
bool ReadServerEnv(const QString& sDir, TConnectInfo& info);
// The path of that server's log (its "log" line); empty when it names none.
QString ServerLogPath(const QString& sDir);
