/*
 * Writes the given members one after another into a new archive through QuaZip.
 */
#include "support/TestZip.h"

#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

void ZapisTestZip(const QString& sArchiv, const QList<std::pair<QString, QByteArray>>& aCleny) {
  QuaZip zip(sArchiv);
  EXPECT_TRUE(zip.open(QuaZip::mdCreate)) << sArchiv.toStdString();
  for (const auto& [sMeno, aObsah] : aCleny) {
    QuaZipFile f(&zip);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(sMeno))) << sMeno.toStdString();
    f.write(aObsah);
    f.close();
  }
  // Closing writes the archive's central directory, so the error code is read only afterwards.
  zip.close();
  EXPECT_EQ(zip.getZipError(), 0);
}
