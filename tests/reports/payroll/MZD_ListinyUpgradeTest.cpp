#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The payroll listings' reports as a database has them.
QString Zostavy(TSYS_Connection& c) {
  return KatalogDotazov(c, {"SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) FROM ksz.zostavy z "
                            "WHERE param_okno LIKE 'TREP\\_MZD%'"});
}

// A database of version sVerzia without the reports sBez (and what the script sPred
// takes from it) gets them back as a new database has them; fPo checks the rest.
void Prechod(const char* sBez, const char* sVerzia, const char* sTrieda, const QString& sPred = QString(),
             const std::function<void(TClientSession&)>& fPo = {}) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Zostavy(owner);
  ASSERT_TRUE(sNovy.contains(S(sTrieda))) << sNovy.toStdString();
  if (!sPred.isEmpty())
    owner.ExecScript(sPred);
  owner.ExecScript(S("DELETE FROM ksz.zostavy WHERE %1;"
                     "UPDATE ksz.global_param SET param_value = '%2' WHERE param_name = 'verzia_klienta'")
                       .arg(S(sBez), S(sVerzia)));
  ASSERT_NE(Zostavy(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Zostavy(owner), sNovy);
  if (fPo)
    fPo(t);
}

} // namespace

// A database of the version before the payroll listings gets their reports on the
// employees' and the wage data's overviews as a new database has them.
TEST(MZD_ListinyUpgrade, BringsThePayrollListingsOfANewDatabase) {
  Prechod("param_okno LIKE 'TREP\\_MZD%'", "2.64.58", "TREP_MZDVypPaskaForm");
}

// A database of the version before the listings of one statement and the employee
// card gets them, the listings it has untouched.
TEST(MZD_ListinyUpgrade, BringsTheListingsOfOneStatementAndTheCard) {
  Prechod("cislo_zostavy BETWEEN 90211 AND 90220 OR cislo_zostavy BETWEEN 92211 AND 92212", "2.64.69",
          "TREP_MZDPrekazkyForm");
}

// A database of the version before the employee certificates gets their reports and
// the crown sickness base of the computed pay that the certificate of 2009 sums.
TEST(MZD_ListinyUpgrade, BringsTheEmployeeCertificatesAndTheCrownSicknessBase) {
  const QString sStlpec = S("SELECT count(*) FROM information_schema.columns WHERE table_schema = 'ksz' "
                            "AND table_name = 'mzd_vypocet' AND column_name = 'skk_zakfond_nem'");
  Prechod("cislo_zostavy BETWEEN 90240 AND 90249", "2.65.05", "TREP_MZDPotNemocForm",
          S("ALTER TABLE ksz.mzd_vypocet DROP COLUMN skk_zakfond_nem;"),
          [&sStlpec](TClientSession& t) { EXPECT_EQ(t.owner.Value(sStlpec).toInt(), 1); });
}
