#include "money/HlavneOkno.h"
#include "payroll/employees/FNC_MzdImportIcpvForm.h"
#include "payroll/employees/MZD_PracZarPrehlad.h"
#include "support/ClientSession.h"
#include "support/FunctionLog.h"
#include "support/KatalogKlienta.h"
#include "support/UpgradujDvakrat.h"
#include "support/ModalWindow.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/data/navigation/SYS_ListSql.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The catalogue rows of the contracts overview, its menu node and function 146.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(c, {"SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 924",
                            "SELECT string_agg(m.nazov || ':' || s.typ, ' ') FROM ksz.strom s JOIN ksz.modul m "
                            "ON m.cislo_modulu = s.modul WHERE s.zlozka = 924",
                            "SELECT row_to_json(f)::text FROM ksz.funkcie f WHERE cislo_funkcie = 146"});
}

} // namespace

// The clerk opens the contracts records of the working year's employees (one
// removed before it is not listed), starts the IČPV import, types the file's name
// and presses Enter: of two contract lines that match one line of the file only the
// first gets the number, and the function log is shown after the end.
TEST(MZD_PracZarPrehlad, TheImportRunsFromTheOverviewAsTheClerkTypesIt) {
  TClientSession t;
  TMzdyZamestnanci m(t, 3);
  const auto c = m.Zamestnanec(S("C"), S("7001015555"));
  const int nPrvy = m.Zmluva(c, 1, S("001"), QDate(2022, 2, 1));
  m.Zmluva(c, 2, S("001"), QDate(2022, 2, 1));
  const auto d = m.Zamestnanec(S("D"));
  t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rok_vymaz = 2025 WHERE cislo_subjektu = :p"), {{S("p"), d.nPracovnik}});
  TTempHome subory;
  const QString sSubor = subory.File(S("icpv.csv"));
  {
    QFile f(sSubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("rc;meno;od;do;icpv\n7001015555;C;01.02.2022;;100000000005\n");
  }
  // The window opens the working year of the firm.
  t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  THlavneOkno okno(t.db);
  TSYS_PrehladGridForm* p = okno.Otvor(924);
  ASSERT_NE(p, nullptr) << t.Messages().toStdString();
  EXPECT_NE(dynamic_cast<TMZD_PracZarPrehlad*>(p), nullptr);
  EXPECT_EQ(CheckListSqlRules(p->Hlavicka.SQL), QStringList());
  EXPECT_EQ(p->Hlavicka.RecordCount(), 1);
  EXPECT_FALSE(p->mniNovy->isEnabled());
  EXPECT_FALSE(p->mniVymaz->isEnabled());
  TFunctionLog log([&] { return int(t.prompter.aMessages.size()); });
  bool bDialog = false;
  OnModalWindow([&](QWidget* pOkno) {
    auto* pDialog = qobject_cast<TFNC_MzdImportIcpvForm*>(pOkno);
    ASSERT_NE(pDialog, nullptr);
    bDialog = true;
    EXPECT_EQ(pDialog->windowTitle(), S("Import IČPV z CSV súboru"));
    EXPECT_EQ(pDialog->btnCancel->text(), S("Skonči"));
    QTest::keyClicks(pDialog->edtSubor, S("\"") + sSubor + S("\""));
    QTest::keyClick(pDialog->edtSubor, Qt::Key_Return);
  });
  p->mniFunkciaClick(TMZD_PracZarPrehlad::nFunkciaImportIcpv, S("Import IČPV z CSV súboru"));
  EXPECT_TRUE(bDialog);
  EXPECT_EQ(t.owner.Value(S("SELECT string_agg(cislo_objektu || ':' || coalesce(icpv, '-'), ' ' ORDER BY cislo_objektu) "
                            "FROM ksz.mzd_zmluvy_polozka"))
                .toString(),
            S("%1:100000000005 %2:-").arg(nPrvy).arg(nPrvy + 1));
  EXPECT_EQ(t.Messages(), S("Funkcia bola úspešne dokončená !"));
  ASSERT_EQ(log.aLogs.size(), 1);
  EXPECT_EQ(log.aLogs[0],
            QStringList({S("Informácia|Zahájenie importu zoznamu IČPV ..."),
                         S("Informácia|IČPV pre rodné číslo \"7001015555\" a dátum začiatku PPV \"01.02.2022\" bol "
                           "aktualizovaný na hodnotu \"100000000005\"."),
                         S("Informácia|Import IČPV zo súboru \"%1\" bol úspešne vykonaný !").arg(sSubor)}));
}

// A database of 2.64.28 gets the contracts overview in the payroll's menu and the
// import's dialog as a new one has them; upgraded again it changes nothing.
TEST(MZD_PracZarPrehlad, UpgradeBringsTheOverviewAndTheDialog) {
  TClientSession t;
  TMzdyZamestnanci m(t, 3);
  const QString sNovy = Katalog(t.owner);
  ASSERT_TRUE(sNovy.contains(S("TFNC_MzdImportIcpvForm")) && sNovy.contains(S("TMZD_PracZarPrehlad")) &&
              sNovy.contains(S("Mzdy:2")))
      << sNovy.toStdString();
  t.owner.ExecScript(S("UPDATE ksz.triedy SET trieda_prehlad = NULL WHERE cislo_triedy = 924;"
                       "DELETE FROM ksz.strom WHERE zlozka = 924;"
                       "UPDATE ksz.funkcie SET param_okno = NULL WHERE cislo_funkcie = 146;"
                       "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                       "UPDATE ksz.global_param SET param_value = '2.64.28' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Katalog(t.owner), sNovy);
  UpgradujDvakrat(t, S("2.64.28"), 924, [&t] { return Katalog(t.owner); }, sNovy);
}
