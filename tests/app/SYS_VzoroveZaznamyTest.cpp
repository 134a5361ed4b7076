#include "app/SYS_VzoroveZaznamy.h"

#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

// The sample firm's records are written by code, through the records of their
// classes, and its internal and VAT documents posted by the posting engine without
// an overview: the writer builds no widget. A hidden form per record, or an overview
// for the posting run, would add its window and editors to the count.
TEST(VzoroveZaznamy, BuildsNoWidget) {
  TClientSession session;
  // The first year of a new client, as kolmarx-setup creates it.
  session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy) "
      "VALUES (2026, 'N', 'A', '1', 'N', '2', 'N');"
      "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, uctovny_mesiac, majetok_mesiac, mzdy_mesiac, "
      "uctovny_odpis, danovy_odpis, podla_dodania) VALUES (2026, 'A', '001', '0', '1', '1', 'N', 'N', 'N');"
      "INSERT INTO ksz.firma (rok, firma_nazov, typ_organizacie) VALUES (2026, 'Vzorová firma s.r.o.', 'PO')"));
  SYS_Global->SetCurDate(QDate(2026, 3, 31)); // the working date the client's login sets
  ASSERT_GT(TCreatedWidgets::RecordForm(11), 0) << "the count sees a record form's widgets";
  {
    const TCreatedWidgets created;
    ASSERT_TRUE(TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_InternePrehlad")));
    ASSERT_GT(created.Count(), 0) << "the count sees an overview's widgets";
  }

  const TCreatedWidgets created;
  ASSERT_TRUE(TSYS_VzoroveZaznamy().Zapis()) << session.Messages().toStdString();
  EXPECT_EQ(created.Count(), 0);
  EXPECT_EQ(session.module.SQLConnect.Value(QStringLiteral("SELECT count(*) FROM ksz.dennik")).toInt(), 8)
      << "the internal and VAT documents are posted";
}
