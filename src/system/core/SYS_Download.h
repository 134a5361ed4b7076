#pragma once
#include <QString>

// Downloads the address into the file. False when the address cannot be opened,
// the answer is not HTTP status 200, the transfer fails or takes longer than
// nTimeoutMs, or its first line contains "HTML" (an error page); then no new file
// is left (an existing one stays as it was). Waits in a local event loop that
// excludes user input. Reports nothing.
bool DownloadFile(const QString& sAdresa, const QString& sSubor, int nTimeoutMs = 60000);
