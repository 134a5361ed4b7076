#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What the employee register is in the catalogue: the payroll's classes, the
// payroll's menu and the employee's lookups.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {
             "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
             "WHERE cislo_triedy BETWEEN 902 AND 934",
             "SELECT string_agg(m.nazov || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) "
             "FROM ksz.strom s JOIN ksz.modul m ON m.cislo_modulu = s.modul WHERE s.modul = 5",
             "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',') "
             "FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
             "FROM ksz.vztahy v WHERE v.trieda = 902",
         });
}

// A database as 2.64.28 left it: the employees' class without its windows, no
// employees in the menu, no lookups of theirs.
void PredoslaVerzia(TSYS_Connection& owner) {
  owner.ExecScript(S(
      "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL WHERE cislo_triedy = 902;"
      "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka = 902;"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (90201, 90202);"
      "DELETE FROM ksz.vztahy WHERE cislo_vztahu IN (90201, 90202);"
      "UPDATE ksz.global_param SET param_value = '2.64.28' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
      "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
      "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '1')"));
}

} // namespace

// Opening a database of 2.64.28 brings the employee register as a new database has
// it, and the clerk opens it from the payroll's menu; run again, the upgrade changes
// nothing.
TEST(MZD_ZamestnanciUpgrade, BringsTheEmployeeRegisterOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("Mzdy:2:902"))) << sNovy.toStdString();
  PredoslaVerzia(owner);
  ASSERT_NE(Katalog(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Katalog(owner), sNovy);
    TSYS_PrehladGridForm* p = okno.Otvor(902);
    ASSERT_NE(p, nullptr) << t.Messages().toStdString();
    EXPECT_EQ(p->nTriedaG, 902);
    // Opening the folder made the year's payroll calendar.
    EXPECT_EQ(owner.Value(S("SELECT count(*) FROM ksz.mzd_kalendar k JOIN ksz.subjekty s USING (cislo_subjektu) "
                            "WHERE s.rok = 2026")).toInt(),
              12);
    QMdiSubWindow* pOkno = okno.form->mdiArea->activeSubWindow();
    ASSERT_NE(pOkno, nullptr);
    pOkno->resize(1250, 400);
    EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S("kolmarx-zamestnanci.png"))));
  }
  owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.28' WHERE param_name = 'verzia_klienta'"));
  t.prompter.aMessages.clear();
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}
