/*
 * Checks that the class names stored as text in the client's catalogue tables can be found in the
 * program's registries. The sample module and its reports are installed first, then a table of
 * kinds pairs one query with one registry lookup, and a single loop runs them all. A new kind of
 * stored class name needs only another row in that table.
 */
#include "support/ClientSession.h"
#include "support/SampleModule.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/report/REP_ParamForm.h"
#include "system/ui/forms/SYS_KonfigForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <functional>
#include <gtest/gtest.h>

// Every class name the delivered catalogue (and the sample module on top of it)
// stores resolves in the registry of its kind; an empty name is not looked up.
TEST(SYS_Catalogue, EveryStoredClassNameIsRegistered) {
  TClientSession t;
  SampleModule::Install(t.owner);
  SampleModule::InstallZostavy(t.owner);
  struct TKind {
    const char* sWhat;
    const char* sSelect; // (row key, class name) of every row with a name
    std::function<bool(const QString&)> fRegistered;
  };
  // IS DISTINCT FROM keeps the rows whose typ_triedy is NULL, which a plain <> 'K' would drop, so
  // a class falls under either the record forms or the year cards.
  const TKind aKinds[] = {
      {"overview", "SELECT cislo_triedy, trieda_prehlad FROM ksz.triedy",
       [](const QString& s) { return TSYS_PrehladRegistry::Instance().Contains(s); }},
      {"record form", "SELECT cislo_triedy, trieda_form FROM ksz.triedy WHERE typ_triedy IS DISTINCT FROM 'K'",
       [](const QString& s) { return TSYS_SubjektRegistry::Instance().Contains(s); }},
      {"year card", "SELECT cislo_triedy, trieda_form FROM ksz.triedy WHERE typ_triedy = 'K'",
       [](const QString& s) { return TSYS_KonfigRegistry::Instance().Contains(s); }},
      {"function dialog", "SELECT cislo_funkcie, param_okno FROM ksz.funkcie",
       [](const QString& s) { return TFNC_ParamRegistry::Instance().Contains(s); }},
      {"report dialog", "SELECT cislo_zostavy, param_okno FROM ksz.zostavy",
       [](const QString& s) { return TREP_ParamRegistry::Instance().Contains(s); }},
  };
  int nChecked = 0;
  for (const TKind& k : aKinds) {
    const TSYS_Result r = t.module.SQLConnect.Exec(QString::fromUtf8(k.sSelect));
    for (int i = 0; i < r.RowCount(); ++i) {
      const QString sName = r.AsString(i, 1).trimmed();
      if (sName.isEmpty())
        continue;
      ++nChecked;
      EXPECT_TRUE(k.fRegistered(sName)) << k.sWhat << " " << r.AsString(i, 0).toStdString() << ": "
                                        << sName.toStdString();
    }
  }
  // Without this lower bound the test would pass on an empty catalogue, because the loop would
  // then check nothing.
  EXPECT_GE(nChecked, 5) << "the sample module's overview, record form, function dialog and report dialogs";
}
