/*
 * Checks that opening the main window on an older client database restores the health reports'
 * rows in ksz.zostavy. Each case reads the rows of a new database as the expected text, deletes
 * them and sets the stored version back. The window is then opened twice, and the rows have to
 * equal that text both times.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Zostavy(TSYS_Connection& c, int nOd, int nDo) {
  // Joins whole rows as JSON in the order of their numbers, so one text comparison covers every
  // column and also shows a missing or additional row.
  const QByteArray a = QStringLiteral("SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) "
                                      "FROM ksz.zostavy z WHERE cislo_zostavy BETWEEN %1 AND %2")
                           .arg(nOd)
                           .arg(nDo)
                           .toUtf8();
  return KatalogDotazov(c, {a.constData()});
}

} // namespace

// Opening a database of 2.64.65 brings the health insurers' monthly report and the
// employee's notices into the employees' report list, one of 2.64.74 the annual
// summary, one of 2.64.75 the change-of-payer report, as a new database has them; run
// again, it changes nothing.
TEST(ZdravUpgrade, BringsTheHealthInsurersReports) {
  const struct {
    int nOd, nDo;
    const char* sVerzia;
    QStringList aTriedy;
  } aPripady[] = {{90291, 90293, "2.64.65",
                   {S("TREP_MZDZdravPoistForm"), S("TREP_MZDOznamenieMinOdvodZPForm"), S("TREP_MZDOznamenieOPZPForm")}},
                  {90294, 90294, "2.64.74", {S("TREP_MZDSuhrnnyZPForm")}},
                  {90295, 90295, "2.64.75", {S("TREP_MZDHlasenieZmenaForm")}}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sVerzia);
    // A session for each case keeps the deletions and version changes of one case out of the next.
    TClientSession t;
    TSYS_Connection& owner = t.owner;
    const QString sNovy = Zostavy(owner, p.nOd, p.nDo);
    for (const QString& s : p.aTriedy)
      ASSERT_TRUE(sNovy.contains(s)) << sNovy.toStdString();
    const QString sStara =
        S("UPDATE ksz.global_param SET param_value = '%1' WHERE param_name = 'verzia_klienta'").arg(S(p.sVerzia));
    owner.ExecScript(S("DELETE FROM ksz.zostavy WHERE cislo_zostavy BETWEEN %1 AND %2;").arg(p.nOd).arg(p.nDo) +
                     sStara);
    // Proves that the deletion took effect; without it the later equality could hold even if the
    // upgrade did nothing.
    ASSERT_NE(Zostavy(owner, p.nOd, p.nDo), sNovy);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      // The messages are compared as a whole, so those of the previous pass have to go first.
      t.prompter.aMessages.clear();
      {
        THlavneOkno okno(t.db);
        EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
      }
      EXPECT_EQ(Zostavy(owner, p.nOd, p.nDo), sNovy);
      // Sets the version back but leaves the restored rows, so the second pass upgrades a database
      // that already has them.
      owner.ExecScript(sStara);
    }
  }
}
