#include "money/HlavneOkno.h"
#include "payroll/employees/MZD_MzdoveUdajeForm.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/ModalWindow.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What the wage data are in the catalogue: their class, the payroll's menu and the
// form's lookups.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {
             "SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 922",
             "SELECT string_agg(m.nazov || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) "
             "FROM ksz.strom s JOIN ksz.modul m ON m.cislo_modulu = s.modul WHERE s.modul = 5",
             "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',') "
             "FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
             "FROM ksz.vztahy v WHERE v.trieda = 922",
         });
}

// A database as 2.64.33 left it: the wage data's class without its windows and line
// table, not in the menu, without lookups.
void PredoslaVerzia(TSYS_Connection& owner) {
  owner.ExecScript(S(
      "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL, tabulka_polozka = NULL WHERE cislo_triedy = 922;"
      "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka = 922;"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 92201 AND 92205;"
      "DELETE FROM ksz.vztahy WHERE cislo_vztahu BETWEEN 92201 AND 92205;"
      "UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
}

} // namespace

// Opening a database of 2.64.33 brings the wage data as a new database has them, and
// the clerk opens their list from the payroll's menu; run again, the upgrade
// changes nothing.
TEST(MZD_MzdoveUdajeUpgrade, BringsTheWageDataOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("Mzdy:2:922"))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(S("TMZD_MzdoveUdajeForm"))) << sNovy.toStdString();
  TMzdyZamestnanci m(t, 6);
  // Wage data as the earlier version made them, one without a pay point of its own.
  const auto z = m.Zamestnanec(S("NOVAK"));
  const auto iny = m.Zamestnanec(S("HORVAT"));
  const int nMiesto = m.Register(919, 2026, S("002"));
  owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET sposob_vypl = NULL, "
               "vypl_miesto = CASE WHEN cislo_subjektu = :m THEN CAST(:v AS integer) END"),
             {{S("v"), nMiesto}, {S("m"), iny.nMzdoveUdaje}});
  const auto udaje = [&] {
    return owner
        .Value(S("SELECT string_agg(concat(p.refer, '/', rtrim(s.refer), '/', rtrim(v.refer)), ' ' ORDER BY p.refer) "
                 "FROM ksz.mzd_mzdove_udaje_hlavicka h JOIN ksz.subjekty p ON p.cislo_subjektu = h.pracovnik "
                 "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.sposob_vypl "
                 "LEFT JOIN ksz.subjekty v ON v.cislo_subjektu = h.vypl_miesto"))
        .toString();
  };
  ASSERT_EQ(udaje(), S("HORVAT//002 NOVAK//"));
  PredoslaVerzia(owner);
  ASSERT_NE(Katalog(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Katalog(owner), sNovy);
    EXPECT_EQ(udaje(), S("HORVAT/001/002 NOVAK/001/001"));
    TSYS_PrehladGridForm* p = okno.Otvor(922);
    ASSERT_NE(p, nullptr) << t.Messages().toStdString();
    EXPECT_EQ(p->nTriedaG, 922);
    ASSERT_EQ(p->Hlavicka.RecordCount(), 2);
    p->Hlavicka.Last();
    EXPECT_EQ(p->Hlavicka.FieldByName(S("cislo_subjektu")).AsInteger(), z.nMzdoveUdaje);
    EXPECT_EQ(p->Hlavicka.FieldByName(S("pracovnik_refer")).AsString(), S("NOVAK"));
    // "Oprav" opens the current employee's wage data in their form.
    bool bFormular = false;
    OnModalWindow([&](QWidget* pModal) {
      auto* f = qobject_cast<TMZD_MzdoveUdajeForm*>(pModal);
      ASSERT_NE(f, nullptr);
      bFormular = true;
      EXPECT_EQ(f->nCislo_subjektu, z.nMzdoveUdaje);
      EXPECT_EQ(f->Polozka.RecordCount(), 0);
      f->reject();
    });
    p->mniOprav->trigger();
    EXPECT_TRUE(bFormular) << t.Messages().toStdString();
    QMdiSubWindow* pOkno = okno.form->mdiArea->activeSubWindow();
    ASSERT_NE(pOkno, nullptr);
    pOkno->resize(1000, 300);
    EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S("kolmarx-mzdove-udaje-zoznam.png"))));
  }
  owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
  t.prompter.aMessages.clear();
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}
