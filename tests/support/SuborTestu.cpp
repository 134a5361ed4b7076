#include "support/SuborTestu.h"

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
