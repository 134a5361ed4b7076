#include "system/core/files/SYS_FdfSubor.h"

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
