#include "support/AcroForm.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_PdfFormular.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using TPolia = QList<std::pair<QString, QString>>;

QString Zapis(const TTempHome& home, const QString& sMeno, const QByteArray& a) {
  QFile f(home.File(sMeno));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(a);
  return home.File(sMeno);
}

} // namespace

// A form filled as a viewer fills it from the FDF: each value into the field of its
// fully qualified name (a page's node and its field among them), Slovak letters as
// typed; a value without a field is left out, a field without a value stays empty,
// and the form itself is not changed.
TEST(SYS_PdfFormular, FillsEachFieldOfItsName) {
  TTempHome home;
  const QByteArray aFormular = AcroFormPdf({QStringLiteral("dic"), QStringLiteral("obch_meno"), QStringLiteral("prazdne"),
                                            QStringLiteral("1.Strana"), QStringLiteral("1.1HDT")});
  const QString sFormular = Zapis(home, QStringLiteral("formular.pdf"), aFormular);
  ASSERT_EQ(PolaPdf(sFormular).size(), 5) << "Poppler reads the test's form";
  const QString sVystup = home.File(QStringLiteral("vyplneny.pdf"));
  EXPECT_EQ(TSYS_PdfFormular::Vypln(sFormular,
                                    {{QStringLiteral("obch_meno"), QStringLiteral("Účtovníctvo Šaľa, s.r.o.")},
                                     {QStringLiteral("dic"), QStringLiteral("2120718347")},
                                     {QStringLiteral("1.1HDT"), QStringLiteral("1200")},
                                     {QStringLiteral("1.Strana"), QStringLiteral("1")},
                                     {QStringLiteral("2.Strana"), QStringLiteral("2")},
                                     {QStringLiteral("Strana"), QStringLiteral("3")}},
                                    sVystup),
            4);
  EXPECT_EQ(PolaPdf(sVystup), TPolia({{QStringLiteral("dic"), QStringLiteral("2120718347")},
                                      {QStringLiteral("obch_meno"), QStringLiteral("Účtovníctvo Šaľa, s.r.o.")},
                                      {QStringLiteral("prazdne"), QString()},
                                      {QStringLiteral("1.Strana"), QStringLiteral("1")},
                                      {QStringLiteral("1.1HDT"), QStringLiteral("1200")}}));
  QFile f(sFormular);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), aFormular);
}

// A file that is no PDF, and a folder where the filled form cannot be written: the
// failure names the file.
TEST(SYS_PdfFormular, SaysWhichFileFailed) {
  TTempHome home;
  const QString sZly = Zapis(home, QStringLiteral("zly.pdf"), "toto nie je PDF");
  const QString sFormular = Zapis(home, QStringLiteral("formular.pdf"), AcroFormPdf({QStringLiteral("dic")}));
  const struct {
    QString sFormular, sVystup, sChyba;
  } cases[] = {
      {sZly, home.File(QStringLiteral("a.pdf")), QStringLiteral("Formulár \"%1\" sa nedá otvoriť !").arg(sZly)},
      {sFormular, home.File(QStringLiteral("chyba/a.pdf")),
       QStringLiteral("Súbor \"%1\" sa nepodarilo zapísať !").arg(home.File(QStringLiteral("chyba/a.pdf")))},
  };
  for (const auto& c : cases) {
    try {
      TSYS_PdfFormular::Vypln(c.sFormular, {{QStringLiteral("dic"), QStringLiteral("1")}}, c.sVystup);
      ADD_FAILURE() << c.sVystup.toStdString();
    } catch (const EKolmar& e) {
      EXPECT_EQ(e.Text(), c.sChyba);
    }
  }
}
