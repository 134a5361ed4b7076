#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/navigation/SYS_Navigation.h"

#include <gtest/gtest.h>


namespace {

// The groups as "group: folder, folder; group: …".
QString Groups(const QList<TSYS_NavNode>& aDni) {
  QStringList a;
  for (const TSYS_NavNode& den : aDni) {
    QStringList aZlozky;
    for (const TSYS_NavNode& z : den.aChildren)
      aZlozky.append(z.sText);
    a.append(den.sText + QStringLiteral(": ") + aZlozky.join(QStringLiteral(", ")));
  }
  return a.join(QStringLiteral("; "));
}

} // namespace

// A folder falls into the group of its calendar day: yesterday at 23:59 is "Včera",
// 2 to 8 days back "Týždeň", 9 to 40 "Mesiac", 41 and more "Staršie"; newest first.
TEST(SYS_Navigation, RecentItemsFallIntoDayGroups) {
  TClientSession t;
  struct TCase {
    const char* sDatum; // when the folder was opened
    const char* sSkupina;
  };
  // "Today" is 14.03.2026.
  const TCase aCases[] = {
      {"2026-03-14 00:00:00", "Dnes"},    {"2026-03-13 23:59:00", "Včera"},   {"2026-03-13 00:00:00", "Včera"},
      {"2026-03-12 23:59:59", "Týždeň"},  {"2026-03-06 00:00:00", "Týždeň"},  {"2026-03-05 23:59:59", "Mesiac"},
      {"2026-02-02 08:00:00", "Mesiac"},  {"2026-02-01 23:59:59", "Staršie"}, {"2024-12-31 10:00:00", "Staršie"},
      {"2026-03-15 00:00:00", ""},
  };
  // The test's folders replace the delivered folders of those numbers and their records.
  QString sSeed = QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka BETWEEN 1 AND %1;"
                                 "DELETE FROM ksz.zlozky WHERE cislo_zlozky BETWEEN 1 AND %1;")
                      .arg(std::size(aCases));
  for (int i = 0; i < int(std::size(aCases)); ++i)
    sSeed += QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (%1, 'Z%1');"
                            "INSERT INTO ksz.nedavne (cislo_zlozky, datum) VALUES (%1, '%2');")
                 .arg(i + 1)
                 .arg(QLatin1String(aCases[i].sDatum));
  t.AsOwner(sSeed);

  TSYS_Navigation nav;
  nav.dDnes = QDate(2026, 3, 14);
  const QList<TSYS_NavNode> aDni = nav.Nedavne();
  EXPECT_EQ(Groups(aDni), QStringLiteral("Dnes: Z1; Včera: Z2, Z3; Týždeň: Z4, Z5; Mesiac: Z6, Z7; Staršie: Z8, Z9"));
  for (const TSYS_NavNode& den : aDni) {
    EXPECT_EQ(den.nData, 0);
    EXPECT_EQ(den.nImage, nImgDen);
    for (const TSYS_NavNode& z : den.aChildren)
      EXPECT_EQ(z.nImage, nImgZlozka);
  }
  // The rule alone, for each case, agrees with where the query put the folder.
  for (const TCase& c : aCases)
    EXPECT_EQ(TSYS_Navigation::SkupinaNedavnych(QDateTime::fromString(QLatin1String(c.sDatum), Qt::ISODate).date(),
                                                QDate(2026, 3, 14)),
              QString::fromUtf8(c.sSkupina))
        << c.sDatum;
}

// Opening notes the folder with the server's time, once per folder: a second opening
// moves it to the top of "Dnes" (on the server's date when no "today" is set).
TEST(SYS_Navigation, OpeningIsNotedOncePerFolder) {
  TClientSession t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (9801, 'Pokladňa'), (9802, 'Banka');"
                           "INSERT INTO ksz.nedavne VALUES (9802, localtimestamp - interval '50 days')"));
  EXPECT_TRUE(TSYS_Navigation::ZapisNedavne(9801));
  EXPECT_TRUE(TSYS_Navigation::ZapisNedavne(9802));
  EXPECT_TRUE(TSYS_Navigation::ZapisNedavne(9802));
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.nedavne")).toInt(), 2);
  EXPECT_EQ(Groups(TSYS_Navigation().Nedavne()), QStringLiteral("Dnes: Banka, Pokladňa"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}
