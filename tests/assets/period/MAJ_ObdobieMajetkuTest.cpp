#include "assets/period/MAJ_ObdobieMajetku.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"

#include <QLabel>
#include <gtest/gtest.h>

// The label reads the working year's switches: after the December closing of an open
// asset year it shows the year, for a closed asset year its own text.
TEST(MAJ_ObdobieMajetku, LabelFollowsTheYearsSwitches) {
  const std::pair<const char*, const char*> aPripady[] = {{"N", "Aktuálne obdobie: rok 2026"},
                                                          {"A", "Aktuálne obdobie majetku je uzavreté."}};
  for (const auto& [sMajetok, sText] : aPripady) {
    TClientSession t;
    t.OtvorenyRokSModulom();
    t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET majetok_mesiac = '13' WHERE rok = 2026;"
                             "UPDATE ksz.uzavierky SET majetok = '%1' WHERE rok = 2026")
                  .arg(QLatin1String(sMajetok)));
    QLabel l;
    SetLabelObdobieMajetku(&l);
    EXPECT_EQ(l.text(), QString::fromUtf8(sText));
    EXPECT_TRUE(t.Messages().isEmpty()) << t.Messages().toStdString();
  }
}
