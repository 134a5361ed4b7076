#include "app/SYS_VzoroveZaznamy.h"

#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "system/core/SYS_Global.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

// The sample firm's records are written by code, through the records of their
// classes: the writer builds no record form. The only widgets are those of the
// overviews whose posting run posts the sample's internal and VAT documents (the
// posting engine runs over an overview); a hidden form per record would add its
// window and editors to the count.
TEST(VzoroveZaznamy, BuildsNoRecordForm) {
  TClientSession session;
  // The first year of a new client, as kolmarx-setup creates it.
  session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy) "
      "VALUES (2026, 'N', 'A', '1', 'N', '2', 'N');"
      "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, uctovny_mesiac, majetok_mesiac, mzdy_mesiac, "
      "uctovny_odpis, danovy_odpis, podla_dodania) VALUES (2026, 'A', '001', '0', '1', '1', 'N', 'N', 'N');"
      "INSERT INTO ksz.firma (rok, firma_nazov, typ_organizacie) VALUES (2026, 'Vzorová firma s.r.o.', 'PO')"));
  SYS_Global->SetCurDate(QDate(2026, 3, 31)); // the working date the client's login sets
  int nPrehlady = 0;
  for (const char* sPrehlad : {"TUCT_InternePrehlad", "TUCT_VstDanPrehlad", "TUCT_VysDanPrehlad"}) {
    const TCreatedWidgets created;
    ASSERT_TRUE(TSYS_PrehladRegistry::Instance().Create(QString::fromLatin1(sPrehlad))) << sPrehlad;
    nPrehlady += created.Count();
  }
  ASSERT_GT(nPrehlady, 0);
  ASSERT_GT(TCreatedWidgets::RecordForm(11), 0) << "the count sees a record form's widgets";

  const TCreatedWidgets created;
  ASSERT_TRUE(TSYS_VzoroveZaznamy().Zapis()) << session.Messages().toStdString();
  EXPECT_EQ(created.Count(), nPrehlady);
  EXPECT_EQ(session.module.SQLConnect.Value(QStringLiteral("SELECT count(*) FROM ksz.dennik")).toInt(), 8)
      << "the internal and VAT documents are posted";
}
