#include "money/HlavneOkno.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"
#include "vat/KVDPHClient.h"

#include <gtest/gtest.h>

// A database of a version before a VAT report's row lacks it; opening the database
// gives it back as a new database has it, so that the launcher of the folder offers
// the report: the control statements' print and check list, and the VAT return of
// the working papers, whose row came after their other reports.
TEST(ZostavyDPHUpgrade, BringsTheReportsRowsToAnOlderDatabase) {
  const struct {
    const char* sNazov;
    const char* sVerzia; // of the database before
    const char* sZostavy; // the condition on ksz.zostavy of the rows it lacks
    const char* sOkno;    // a dialog among them
  } aPripady[] = {
      {"control statement", "2.64.14", "cislo_triedy = 58", "TREP_DPHKontrolaKVForm"},
      {"VAT return", "2.64.19", "cislo_zostavy = 6103", "TREP_DPH_Napocet_PriznanieForm"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TKVDPHClient t;
    TSYS_Connection& owner = t.s.owner;
    const QString sPodmienka = QString::fromLatin1(p.sZostavy);
    const QString sDotaz = QStringLiteral("SELECT coalesce(string_agg(row_to_json(z)::text, E'\\n' ORDER BY "
                                          "cislo_zostavy), '') FROM ksz.zostavy z WHERE ") +
                           sPodmienka;
    const QString sNovy = owner.Value(sDotaz).toString();
    ASSERT_TRUE(sNovy.contains(QLatin1String(p.sOkno)));
    owner.ExecScript(QStringLiteral("DELETE FROM ksz.zostavy WHERE %1;"
                                    "UPDATE ksz.global_param SET param_value = '%2' WHERE param_name = 'verzia_klienta';"
                                    "UPDATE ksz.global_param SET param_value = '2025' WHERE param_name = 'uctovny_rok'")
                         .arg(sPodmienka, QLatin1String(p.sVerzia)));
    ASSERT_EQ(owner.Value(sDotaz).toString(), QString());

    THlavneOkno okno(t.s.db);
    ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(owner.Value(sDotaz).toString(), sNovy);
  }
}
