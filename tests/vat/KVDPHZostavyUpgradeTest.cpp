#include "money/HlavneOkno.h"
#include "support/TestVerzia.h"
#include "system/core/SYS_Global.h"
#include "vat/KVDPHClient.h"

#include <gtest/gtest.h>

// A database of the version before the control statements' reports lacks their
// report rows; opening it gives them back as a new database has them, so that the
// launcher of the statements' folder offers the print and the check list.
TEST(KVDPHZostavyUpgrade, BringsTheStatementsReportsToAnOlderDatabase) {
  TKVDPHClient t;
  TSYS_Connection& owner = t.s.owner;
  const QString sDotaz = QStringLiteral(
      "SELECT coalesce(string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy), '') FROM ksz.zostavy z "
      "WHERE cislo_triedy = 58");
  const QString sNovy = owner.Value(sDotaz).toString();
  ASSERT_TRUE(sNovy.contains(QStringLiteral("TREP_DPHDetailKVForm")));
  ASSERT_TRUE(sNovy.contains(QStringLiteral("TREP_DPHKontrolaKVForm")));
  owner.ExecScript(QStringLiteral(
      "DELETE FROM ksz.zostavy WHERE cislo_triedy = 58;"
      "UPDATE ksz.global_param SET param_value = '2.64.14' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2025' WHERE param_name = 'uctovny_rok'"));
  ASSERT_EQ(owner.Value(sDotaz).toString(), QString());

  THlavneOkno okno(t.s.db);
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  EXPECT_EQ(owner.Value(sDotaz).toString(), sNovy);
}
