#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

// Attached documents (class 55, ksz.dokumenty) and their links to records
// (ksz.dokumenty_pripojene): opening a document and the record form's list of them.

// Hands a file to the program the desktop associates with it; true when it was
// handed over. The default is QDesktopServices::openUrl; tests put an observer here.
using TSYS_DocumentOpener = std::function<bool(const QUrl& url)>;
TSYS_DocumentOpener& SYS_DocumentOpener();

// "Súbor "<path>" neexistuje !"
QString SuborNeexistujeText(const QString& sCesta);

// The file at sCesta may be attached, stored or opened: it is a regular file (a link
// counts by its target). Raises EKolmar "Súbor "<path>" neexistuje !" for a missing
// file and "Súbor "<path>" nie je obyčajný súbor !" for a folder, a pipe or a device.
// Only the file's status is read, so a pipe never blocks.
void KontrolaObycajnehoSuboru(const QString& sCesta);

// Opens an attached document. With bVDatabaze the content aSubor is written to a new
// file of the temporary folder (the name of sCesta with "_" and 32 hexadecimal digits
// before its extension, readable and writable by the user only) and that file is
// opened; otherwise the file at sCesta is opened. Programs and scripts (by name, by
// content, or a file with an execute bit) are refused before anything is written.
// Raises EKolmar.
void OtvorPrilohu(const QString& sCesta, bool bVDatabaze, const QByteArray& aSubor);

// Opens document nDokument as it is stored; nothing for a number below 1. Raises EKolmar.
void OtvorDokument(int nDokument);

// What the record form's attachments menu shows for record nCS: the menu captions
// and the linked documents that exist, ordered by description. A record not saved
// yet (nCS below 1) has none. Raises EKolmar when the list cannot be read.
struct TPripojeneDokumenty {
  struct TDokument {
    int nCislo = 0;
    QString sPopis;
  };
  QList<TDokument> aDokumenty;
  QString PrilohyCaption() const;   // "&Prílohy" or "&Prílohy (n)"
  QString PripojeneCaption() const; // "Pripojené dokumenty (n)", also with n 0
};
TPripojeneDokumenty NacitajPripojeneDokumenty(int nCS);
