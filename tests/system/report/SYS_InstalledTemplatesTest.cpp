#include "support/SourceDir.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_Report.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QByteArray Obsah(const QString& sSubor) {
  QFile f(sSubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files of a source folder that the build installs into the program folder.
QStringList Subory(const char* sPriecinok, const char* sMaska) {
  return QDir(SourceDir() + QLatin1Char('/') + QLatin1String(sPriecinok))
      .entryList({QLatin1String(sMaska)}, QDir::Files, QDir::Name);
}

} // namespace

// The program folder holds every report template of the checkout, as its source
// has it, and each opens in the report engine with its pages; so does every picture
// of an official form's page that reports print over.
TEST(InstalledProgramFolder, OpensEveryTemplateAndPicture) {
  const QStringList aSablony = Subory("reports", "frx_*.xml");
  ASSERT_GT(aSablony.size(), 20);
  for (const QString& sSablona : aSablony) {
    const QString sNainstalovana = ProgramDir() + QStringLiteral("reports/") + sSablona;
    ASSERT_TRUE(QFile::exists(sNainstalovana)) << sSablona.toStdString();
    EXPECT_EQ(Obsah(sNainstalovana), Obsah(SourceDir() + QStringLiteral("/reports/") + sSablona)) << sSablona.toStdString();
    TSYS_Report report;
    try {
      report.LoadFromFile(sNainstalovana);
      EXPECT_FALSE(report.Pages().empty()) << sSablona.toStdString();
    } catch (const EKolmar& e) {
      ADD_FAILURE() << sSablona.toStdString() << ": " << e.Text().toStdString();
    }
  }
  const QStringList aObrazky = Subory("images", "*.jpg");
  ASSERT_FALSE(aObrazky.isEmpty());
  for (const QString& sObrazok : aObrazky)
    EXPECT_FALSE(QImage(ProgramDir() + QStringLiteral("images/") + sObrazok).isNull()) << sObrazok.toStdString();
}
