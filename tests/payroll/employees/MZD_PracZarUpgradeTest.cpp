#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The contracts' class in the catalogue and the lookups of its lines.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {"SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 924",
          "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',') "
          "FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
          "FROM ksz.vztahy v WHERE v.trieda = 924"});
}

} // namespace

// Opening a database of 2.64.33, whose contracts had an overview and no form, brings
// the form and its lookups as a new database has them; run again, the upgrade
// changes nothing.
TEST(MZD_PracZarUpgrade, BringsTheContractsFormOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("TMZD_PracZarForm"))) << sNovy.toStdString();
  const QString sPredosla = S("UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'");
  owner.ExecScript(S("UPDATE ksz.triedy SET trieda_form = NULL, tabulka_polozka = NULL WHERE cislo_triedy = 924;"
                     "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 92401 AND 92404;"
                     "DELETE FROM ksz.vztahy WHERE cislo_vztahu BETWEEN 92401 AND 92404;") +
                   sPredosla);
  ASSERT_NE(Katalog(owner), sNovy);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "upgraded" : "upgraded again");
    t.prompter.aMessages.clear();
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(Katalog(owner), sNovy);
    owner.ExecScript(sPredosla);
  }
}
