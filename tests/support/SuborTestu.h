#pragma once
#include <QByteArray>
#include <QString>

// A test's files: the bytes of a file (empty when it cannot be read) and a file
// written with the bytes given (a failure when it cannot be).
QByteArray CitajSubor(const QString& sCesta);
void ZapisSubor(const QString& sCesta, const QByteArray& a);
