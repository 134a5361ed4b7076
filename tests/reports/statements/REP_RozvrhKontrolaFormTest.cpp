/*
 * Checks the list of accounts that moved and the statement rows that take them, first as a dataset
 * and then as a printed PDF. Both tests put balances in through a TVykazDialog fixture for 2025.
 * The first flattens the dataset of Ucty() with Riadky and compares it whole; the second takes the
 * dialog through FormCreate, FInit and FRun.
 */
#include "reports/statements/REP_RiadkyVykazu.h"
#include "reports/statements/REP_RozvrhKontrolaForm.h"
#include "reports/statements/VykazDialog.h"
#include "support/SourceDir.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Joins the five fields of each record with bars, so an account that no row takes still shows its
// empty places, as in 518001||||. The dataset's order is kept, so the comparison checks that too.
QStringList Riadky(TSYS_DataSet& q) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next())
    a << QStringList{q.FieldByName(QStringLiteral("refer")).AsString(),
                     q.FieldByName(QStringLiteral("riadok_zavierka_pu")).AsString(),
                     q.FieldByName(QStringLiteral("typ_zavierka_pu")).AsString(),
                     q.FieldByName(QStringLiteral("riadok_zavierka_muj")).AsString(),
                     q.FieldByName(QStringLiteral("typ_zavierka_muj")).AsString()}
             .join(u'|');
  return a;
}

} // namespace

// Every account that moved, with the rows that take it (by itself, its synthetic
// account or its group); the others are not listed.
TEST(REP_RozvrhKontrolaForm, AccountsAndTheirRows) {
  TVykazDialog t(2025);
  t.k.Zostatok("021001", 2025, "10", "0", 1, "1", "0");
  t.k.Zostatok("022001", 2025, "0", "0", 1, "5", "0");
  t.k.Zostatok("501001", 2025, "0", "0", 2, "7", "0");
  t.k.Zostatok("311001", 2025, "0", "0", 3, "0", "0"); // no movement
  t.k.Zostatok("021...", 2025, "0", "0", 3, "1", "0"); // a synthetic account is never listed
  // Validity from 2026 starts after the statement year, so 501001 is missing from the expected
  // list although it moved by 7 in February.
  t.k.s.AsOwner(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET platnost_od = 2026 WHERE cislo_subjektu = %1")
                    .arg(t.k.Ucet(QStringLiteral("501001"))));
  t.k.Zostatok("518001", 2025, "0", "0", 4, "3", "0");
  t.k.Riadok(nZlozkaZavierkyPU, "SUV", "3", "N", true, {{"021..."}});
  // The group mask also covers 021001, yet only row 3 is expected there: the synthetic line goes
  // before the group line, and 022001 is left with row 4.
  t.k.Riadok(nZlozkaZavierkyPU, "SUV", "4", "N", true, {{"02...."}});
  t.k.Riadok(nZlozkaZavierkyMUJ, "SUV", "7", "N", true, {{"021001"}});
  const std::unique_ptr<TSYS_DataSet> q = TREP_RozvrhKontrolaForm::Ucty();
  EXPECT_EQ(Riadky(*q), QStringList({QStringLiteral("021001|3|SUV|7|SUV"), QStringLiteral("022001|4|SUV||"),
                                     QStringLiteral("518001||||")}));
}

// The check list printed through its template to PDF.
TEST(REP_RozvrhKontrolaForm, PrintsThroughItsTemplate) {
  TVykazDialog t(2025);
  t.k.Zostatok("021001", 2025, "10", "0");
  QDir().mkpath(t.home.File(QStringLiteral("reports")));
  ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/frx_rozvrh_kontrola.xml"),
                          t.home.File(QStringLiteral("reports/frx_rozvrh_kontrola.xml"))));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  TREP_RozvrhKontrolaForm dialog;
  dialog.FormCreate();
  ASSERT_TRUE(dialog.FInit(59, 61));
  t.k.s.prompter.aSaveFiles << t.home.File(QStringLiteral("kontrola.pdf"));
  dialog.bCreatePDF = true;
  dialog.FRun();
  SYS_ReportForm = nullptr;
  EXPECT_EQ(t.k.s.Messages(), QString());
  EXPECT_TRUE(QFileInfo(t.home.File(QStringLiteral("kontrola.pdf"))).size() > 0);
  EXPECT_EQ(host.frxReport.Variable(QStringLiteral("ROK")).toString(), QStringLiteral("2025"));
}
