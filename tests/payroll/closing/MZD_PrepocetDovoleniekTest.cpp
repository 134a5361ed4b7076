#include "money/HlavneOkno.h"
#include "payroll/closing/FNC_MzdPrepDovForm.h"
#include "payroll/closing/MZD_DovolenkaPrehlad.h"
#include "payroll/closing/MZD_PrepocetDovoleniek.h"
#include "support/ClientSession.h"
#include "support/FunkciaLog.h"
#include "support/FunkciaZMenu.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyVypocet.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// April 2026 is the payroll month, January to March closed. "100" (contract 1 of
// kind "001", entitlement 20 and 5 carried over) took 2 days in January (and 5 days
// of a wage type that is no vacation), was paid 1 day out and cut half a day in
// February, took 3 days in March and has 4 days in the open April; his contract
// results exist for January and March only. "200" has an agreement (kind "003")
// and a vacation record of the year, which goes. "300" has a contract of kind "002"
// that ended in 2025 and a contract 2 of kind "001" without a wage-data line that
// took 2 days in February.
struct TDovolenky {
  TClientSession t;
  TMzdyZamestnanci m{t, 4};
  TMzdyVypocet v{t, m};
  TMzdyZamestnanci::TZamestnanec a = m.Zamestnanec(S("100")), b = m.Zamestnanec(S("200")), c = m.Zamestnanec(S("300"));
  int nStaraB = 0, nMinulyRok = 0;

  TDovolenky() {
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    m.Zmluva(a, 1, S("001"), QDate(2024, 1, 1));
    m.MzdoveUdaje(a, 1, S("A"));
    v.MzdoveUdaje(a, 1, {{S("narok"), CurrVar(C("20"))}, {S("vlanajsia"), CurrVar(C("5"))}, {S("zostatok"), CurrVar(C("99"))}});
    m.Zmluva(b, 1, S("003"), QDate(2024, 1, 1));
    m.MzdoveUdaje(b, 1, S("A"));
    m.Zmluva(c, 1, S("002"), QDate(2024, 1, 1), QDate(2025, 12, 31));
    m.MzdoveUdaje(c, 1, S("N"));
    m.Zmluva(c, 2, S("001"), QDate(2026, 2, 1));
    const auto Dni = [&](const TMzdyZamestnanci::TZamestnanec& z, int nZmluva, int nMesiac, const char* sKod, const char* sDni) {
      v.Prijem(z, nZmluva, nMesiac, v.DruhMzdy(S(sKod)), C("100"), C(sDni));
    };
    Dni(a, 1, 1, "261", "2");
    Dni(a, 1, 1, "101", "5");
    Dni(a, 1, 2, "263", "1");
    Dni(a, 1, 2, "265", "0.5");
    Dni(a, 1, 3, "262", "3");
    Dni(a, 1, 4, "261", "4");
    Dni(b, 1, 2, "261", "1");
    Dni(c, 2, 2, "264", "2");
    for (int n : {1, 3})
      m.Vysledok(a, 2026, n, 1, S("001"), C("40"), Currency(), Currency(), C("160"));
    nStaraB = Dovolenka(b, 2026);
    nMinulyRok = Dovolenka(a, 2025);
    t.prompter.aMessages.clear();
  }
  int Dovolenka(const TMzdyZamestnanci::TZamestnanec& z, int nRok) {
    const int n = m.Register(910, nRok, S("D") + QString::number(z.nPracovnik));
    t.owner.Exec(S("INSERT INTO ksz.mzd_dovolenka (cislo_subjektu, pracovnik, zmluva, narok, cerpanie) VALUES (:n, :p, 1, 7, 1)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}});
    return n;
  }
  QString Hodnota(const QString& sSql) { return t.owner.Value(sSql).toString(); }
  // The year's vacation records: employee's code, contract, entitlement, carried
  // over, months 1 to 12, taken, paid out, cut.
  QString Zaznamy() {
    return Hodnota(S("SELECT string_agg(concat_ws(':', p.refer, d.zmluva, trim_scale(d.narok), trim_scale(d.vlanajsia), "
                     "concat_ws(',', trim_scale(d.m1), trim_scale(d.m2), trim_scale(d.m3), trim_scale(d.m4), trim_scale(d.m5), "
                     "trim_scale(d.m6), trim_scale(d.m7), trim_scale(d.m8), trim_scale(d.m9), trim_scale(d.m10), "
                     "trim_scale(d.m11), trim_scale(d.m12)), trim_scale(d.cerpanie), trim_scale(d.preplatena), "
                     "trim_scale(d.kratenie)), ' ' ORDER BY p.refer, d.zmluva) FROM ksz.mzd_dovolenka d "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu AND s.rok = 2026 AND s.zlozka = 910 "
                     "JOIN ksz.subjekty p ON p.cislo_subjektu = d.pracovnik"));
  }
  // The contract results: month, taken, paid out, cut, balance; the wage-data lines:
  // employee, contract, taken, paid out, cut, balance.
  QString Vysledky() {
    return Hodnota(S("SELECT string_agg(concat_ws(':', mesiac, trim_scale(d_dov), trim_scale(p_dov), trim_scale(k_dov), "
                     "trim_scale(z_dov)), ' ' ORDER BY mesiac) FROM ksz.mzd_uvazok"));
  }
  QString MzdoveUdaje() {
    return Hodnota(S("SELECT string_agg(concat_ws(':', s.refer, l.zmluva, trim_scale(l.cerpanie), trim_scale(l.preplatena), "
                     "trim_scale(l.kratenie), trim_scale(l.zostatok)), ' ' ORDER BY s.refer) FROM ksz.mzd_mzdove_udaje_polozka l "
                     "JOIN ksz.mzd_mzdove_udaje_hlavicka h ON h.cislo_subjektu = l.cislo_subjektu "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = h.pracovnik"));
  }
  QString Stav() { return QStringList{Zaznamy(), Vysledky(), MzdoveUdaje()}.join(S(" | ")); }
  // The clerk opens the vacation records from the payroll's menu and runs the
  // recalculation, confirming its dialog by Enter on OK; the log and the messages.
  QString Spusti() {
    return SpustiFunkciuZMenu<TFNC_MzdPrepDovForm, TMZD_DovolenkaPrehlad>(
        t, 910, TMZD_DovolenkaPrehlad::nFunkciaPrepocet, S("Prepočet dovoleniek"), [](TFNC_MzdPrepDovForm& d) {
          EXPECT_EQ(d.windowTitle(), S("Prepočet dovoleniek"));
          EXPECT_EQ(d.tblParams.FieldByName(S("ROK")).AsInteger(), 2026);
          EXPECT_EQ(d.nAktMes, 4);
          EXPECT_EQ(d.lblTarget->text(), S("za rok 2026."));
          EXPECT_EQ(d.btnCancel->text(), S("Skonči"));
          EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-prepocet-dovoleniek.png"))));
          ASSERT_TRUE(TKlavesnica::Tabom(d.btnOK));
          QTest::keyClick(d.btnOK, Qt::Key_Return);
        });
  }
};

const char* const sPrepocitane =
    "100:1:20:5:2,0,3,0,0,0,0,0,0,0,0,0:5:1:0.5 300:0:0:0,0,0,0,0,0,0,0,0,0,0,0:0:0:0 | "
    "1:2:0:0:23 3:3:0:0:18.5 | 100:1:5:1:0.5:18.5 200:1 300:1";

} // namespace

// The clerk rebuilds the year from the vacation records' overview: "100" gets his
// record with the closed months' days by their kinds (April, still open, and a wage
// type that is no vacation not counted), his contract results of January and March
// the month's days and the balance after it, his wage-data line the totals and the
// balance; the agreement's record is gone, the ended contract gets none, the
// contract without a wage-data line gets one with no contract number and nothing
// counted, for its days are kept by the wage-data line's number.
// Another year's record stays. A second run gives the same.
TEST(MZD_PrepocetDovoleniek, RebuildsTheYearFromTheClosedMonthsIncomes) {
  TDovolenky d;
  const QString sKoniec = d.Spusti();
  EXPECT_TRUE(sKoniec.endsWith(S("Funkcia bola úspešne dokončená !"))) << sKoniec.toStdString();
  EXPECT_EQ(d.Stav(), S(sPrepocitane));
  EXPECT_EQ(d.Hodnota(S("SELECT count(*) FROM ksz.mzd_dovolenka WHERE zmluva IS NULL AND pracovnik = %1").arg(d.c.nPracovnik)),
            S("1"));
  EXPECT_EQ(d.Hodnota(S("SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(d.nStaraB)), S("0"));
  EXPECT_EQ(d.Hodnota(S("SELECT trim_scale(narok)::text FROM ksz.mzd_dovolenka WHERE cislo_subjektu = %1").arg(d.nMinulyRok)), S("7"));
  const QString sCisla = d.Hodnota(S("SELECT string_agg(cislo_subjektu::text, ',' ORDER BY cislo_subjektu) FROM ksz.mzd_dovolenka"));

  SYS_Error->Reset();
  d.t.prompter.aMessages.clear();
  EXPECT_TRUE(TMZD_PrepocetDovoleniek::Spusti(2026, 4)) << d.t.Messages().toStdString();
  EXPECT_EQ(d.Stav(), S(sPrepocitane));
  EXPECT_NE(d.Hodnota(S("SELECT string_agg(cislo_subjektu::text, ',' ORDER BY cislo_subjektu) FROM ksz.mzd_dovolenka")), sCisla);
}

// With nothing closed yet every contract gets its record with no days and its
// balance of entitlement and carry-over; nothing of the open month counts.
TEST(MZD_PrepocetDovoleniek, WithJanuaryOpenNothingIsTaken) {
  TDovolenky d;
  d.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '1' WHERE rok = 2026"));
  EXPECT_TRUE(TMZD_PrepocetDovoleniek::Spusti(2026, 1)) << d.t.Messages().toStdString();
  EXPECT_EQ(d.Stav(), S("100:1:20:5:0,0,0,0,0,0,0,0,0,0,0,0:0:0:0 300:0:0:0,0,0,0,0,0,0,0,0,0,0,0:0:0:0 | "
                        "1 3 | 100:1:0:0:0:25 200:1 300:1"));
}

// A month closed by another user since the dialog opened, a closed payroll year and
// the last month closed refuse the run with their reasons, and nothing changes.
TEST(MZD_PrepocetDovoleniek, RefusedStatesChangeNothing) {
  struct TPripad {
    const char* sMesiac;
    int nAktMes;
    const char* sMzdy;
    const char* sText;
  };
  const TPripad aPripady[] = {
      {"4", 3, "N", "Bola vykonaná uzávierka mesiaca, funkciu spustil pravdepodobne iný užívateľ !"},
      {"4", 4, "A", "Aktuálny rok miezd je uzavretý, prepočet dovoleniek nie je povolený !"},
      {"13", 13, "N", "Posledný mesiac miezd je uzavretý, prepočet dovoleniek nie je povolený !"},
  };
  TDovolenky d;
  const QString sPred = d.Stav();
  for (const TPripad& p : aPripady) {
    d.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = :m WHERE rok = 2026"), {{S("m"), S(p.sMesiac)}});
    d.t.owner.Exec(S("UPDATE ksz.uzavierky SET mzdy = :m WHERE rok = 2026"), {{S("m"), S(p.sMzdy)}});
    SYS_Error->Reset();
    d.t.prompter.aMessages.clear();
    EXPECT_FALSE(TMZD_PrepocetDovoleniek::Spusti(2026, p.nAktMes)) << p.sText;
    EXPECT_TRUE(d.t.MessageTexts().join(S(" | ")).contains(S("%1 | Prepočet dovoleniek nebol úspešný !").arg(S(p.sText))))
        << d.t.Messages().toStdString();
    EXPECT_EQ(d.Stav(), sPred) << p.sText;
  }
}
