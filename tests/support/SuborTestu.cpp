#include "support/SuborTestu.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

QByteArray CitajSubor(const QString& sCesta) {
  QFile f(sCesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ZapisSubor(const QString& sCesta, const QByteArray& a) {
  QFile f(sCesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sCesta.toStdString();
  ASSERT_EQ(f.write(a), a.size());
}

bool SuborNamiestoPriecinka(const QString& sCesta, const QByteArray& a) {
  QDir(sCesta).removeRecursively();
  QFile f(sCesta);
  return f.open(QIODevice::WriteOnly) && f.write(a) == a.size();
}
