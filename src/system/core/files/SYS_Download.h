#pragma once
#include <QByteArray>
#include <QString>

// Downloads the address into the file. False when the address cannot be opened,
// the answer is not HTTP status 200, the transfer fails or takes longer than
// nTimeoutMs, or its first line opens an HTML document in any letter case (an
// error page instead of the file); then no new file is left (an existing one
// stays as it was) and *psChyba, when given, holds why, in the client's own words
// where it has them. With bPriebeh the status-bar progress follows the bytes
// received and is reset at the end. Waits in a local event loop that excludes
// user input. Reports nothing through SYS_Error.
// The start of a response opens an HTML document: its first line that is not blank
// begins "<!DOCTYPE html" or "<html", in any letter case (a server's error or login
// page in place of the file asked for).
bool JeStrankaHtml(const QByteArray& aZaciatok);

bool DownloadFile(const QString& sAdresa, const QString& sSubor, int nTimeoutMs = 60000, QString* psChyba = nullptr,
                  bool bPriebeh = false);
