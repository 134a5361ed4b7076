#pragma once
#include <QByteArray>
#include <QString>

// A test's files: the bytes of a file (empty when it cannot be read) and a file
// written with the bytes given (a failure when it cannot be).
QByteArray CitajSubor(const QString& sCesta);
void ZapisSubor(const QString& sCesta, const QByteArray& a);
// A file of the bytes a where folder sCesta stood (the folder removed first), so that
// what writes into the folder fails; false when the file cannot be written.
bool SuborNamiestoPriecinka(const QString& sCesta, const QByteArray& a = {});
