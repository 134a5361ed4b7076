#include "system/core/files/SYS_FdfSubor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using TPolia = QList<std::pair<QString, QString>>;
}

// The fields of an FDF file as the program writes them read back in file order:
// values through StrToFDF and as composed, the fields of a node under its name, the
// program's line, a value that holds parentheses and the "/T" of a value's text.
TEST(SYS_FdfSubor, PoliaReadsBackTheFieldsWritten) {
  TSYS_FdfSubor f;
  f.Pole(QStringLiteral("obch_meno"), QStringLiteral("Účtovníctvo (Šaľa) /T (x)"))
      .Pole(QStringLiteral("dic"), QStringLiteral("2120718347"), false)
      .Pole(QStringLiteral("prazdne"), QString())
      .Riadok(QStringLiteral("      << /T (1)/Kids ["))
      .Pole(QStringLiteral("      \t"), QStringLiteral("Strana"), QStringLiteral("1"), false)
      .Pole(QStringLiteral("      \t"), QStringLiteral("1KTO"), QStringLiteral("č"), true)
      .Riadok(QStringLiteral("      ]"))
      .Riadok(QStringLiteral("    >>"))
      .Tlac(QStringLiteral("        "));
  const QByteArray a = f.Obsah(QStringLiteral("C:\\PDF\\suhrnny2.pdf"), QStringLiteral("<ab><cd>"), TSYS_FdfSubor::RamecDPH());
  EXPECT_EQ(TSYS_FdfSubor::Polia(a),
            TPolia({{QStringLiteral("obch_meno"), QStringLiteral("Účtovníctvo (Šaľa) /T (x)")},
                    {QStringLiteral("dic"), QStringLiteral("2120718347")},
                    {QStringLiteral("prazdne"), QString()},
                    {QStringLiteral("1.Strana"), QStringLiteral("1")},
                    {QStringLiteral("1.1KTO"), QStringLiteral("č")},
                    {QStringLiteral("print"), QStringLiteral("Tlačivo vytlačené z KOLMAR.VEXO")}}));
  EXPECT_EQ(TSYS_FdfSubor::Polia(QByteArray("%FDF-1.2\r\n1 0 obj\r\n<< >>\r\n")), TPolia());
}

// The ID of a blank form as its FDF names it: the last trailer's (an updated form
// keeps its first trailer too), in lower case; without a file or an ID 32 zeros twice.
TEST(SYS_FdfSubor, IdFormularaReadsTheLastTrailer) {
  QTemporaryDir d;
  const auto subor = [&d](const char* sMeno, const QByteArray& a) {
    QFile f(d.filePath(QString::fromLatin1(sMeno)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(a);
    return f.fileName();
  };
  const QString sNuly = QStringLiteral("<%1><%1>").arg(QString(32, u'0'));
  EXPECT_EQ(TSYS_FdfSubor::IdFormulara(d.filePath(QStringLiteral("chyba.pdf"))), sNuly);
  EXPECT_EQ(TSYS_FdfSubor::IdFormulara(subor("bez.pdf", "%PDF-1.4\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n")), sNuly);
  const QString sSubor = subor(
      "s.pdf", "%PDF-1.4\ntrailer\n<< /Root 1 0 R /ID [<11111111111111111111111111111111><22222222222222222222222222222222>] >>\n"
               "%%EOF\nxref\ntrailer\n<< /Prev 9 /ID[ <25DA3DCD38F845C6D0F62F84EBB9C932>\n<5faf442e3ddad7bfb62ef7989d55054b> ]>>\n%%EOF\n");
  EXPECT_EQ(TSYS_FdfSubor::IdFormulara(sSubor),
            QStringLiteral("<25da3dcd38f845c6d0f62f84ebb9c932><5faf442e3ddad7bfb62ef7989d55054b>"));
}
