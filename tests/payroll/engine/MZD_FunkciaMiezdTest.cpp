#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "payroll/engine/MZD_VnorenaFunkcia.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "support/StavKlientaNotify.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const TMZD_FunkciaMiezd::TTexty texty{S("Začiatok ..."), S("Hotovo !"), S("Funkcia nebola úspešná !"), {}};

// A client in 2026 whose payroll month is nMesiac; sMzdy the payroll year state of
// 2026, sMzdyPred that of 2025 (nullptr: 2025 has no row).
struct TStav {
  explicit TStav(int nMesiac, const char* sMzdy = "N", const char* sMzdyPred = nullptr) {
    t.OtvorenyRokSModulom();
    t.owner.Exec(S("UPDATE ksz.uzavierky SET mzdy = :u WHERE rok = 2026"), {{S("u"), S(sMzdy)}});
    t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = :m WHERE rok = 2026"), {{S("m"), QString::number(nMesiac)}});
    if (sMzdyPred)
      t.owner.Exec(S("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2025, 'N', :u)"), {{S("u"), S(sMzdyPred)}});
  }
  // Runs function nFunkcia's frame with the dialog's month stamp and year; its work
  // writes the payroll month 7, so what is kept of it shows in the month.
  bool Spusti(int nFunkcia, int nAktMes, int nRok = 0) {
    bPracoval = false;
    return TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(nFunkcia), texty, {nAktMes, nRok}, [&] {
      bPracoval = true;
      SYS_ConnectionForm->SQLConnect.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '7' WHERE rok = 2026"));
    });
  }
  QString Mesiac() {
    return t.owner.Value(S("SELECT rtrim(mzdy_mesiac) FROM ksz.lokal_param WHERE rok = 2026")).toString();
  }
  TClientSession t;
  bool bPracoval = false;
};

} // namespace

// Each function refuses the states its checks name, with its own text followed by
// its failure text, before any of its work and with nothing kept; in the others it
// works and its work is committed.
TEST(MZD_FunkciaMiezd, EachFunctionRefusesItsStates) {
  struct TCase {
    int nFunkcia;
    int nMesiac;       // stored payroll month
    const char* sMzdy; // 2026's payroll year state
    const char* sPred; // 2025's (nullptr: no row)
    int nAktMes;       // the dialog's stamp
    const char* sChyba; // nullptr: runs
  } const aCases[] = {
      {75, 13, "N", nullptr, 13, "Posledný mesiac miezd je uzavretý, prepočet dovoleniek nie je povolený !"},
      {68, 13, "N", nullptr, 13, "Posledný mesiac miezd je uzavretý, uzávierka mesiaca nie je povolená !"},
      {73, 13, "N", nullptr, 0, "Posledný mesiac miezd je uzavretý, výpočet priemerov nie je povolený !"},
      {121, 13, "N", nullptr, 0, "Posledný mesiac miezd je uzavretý, generovanie zrážok nie je povolené !"},
      {72, 13, "N", nullptr, 13, nullptr},
      {69, 12, "N", nullptr, 0, "Ročnú uzávierku miezd je možné vykonať len po uzavretí mesiaca december !"},
      {69, 13, "N", "A", 0, nullptr},
      {68, 6, "N", "N", 6, "Predchádzajúci rok miezd nie je uzavretý, uzávierka mesiaca nie je povolená !"},
      {74, 6, "N", "N", 0, "Predchádzajúci rok miezd nie je uzavretý, výpočet taríf nie je povolený !"},
      {72, 6, "A", nullptr, 6, "Aktuálny rok miezd je uzavretý, zrušenie uzávierky mesiaca nie je povolené !"},
      {69, 13, "A", nullptr, 0, "Aktuálny rok miezd je uzavretý, ročná uzávierka nie je povolená !"},
      {73, 6, "A", nullptr, 0, "Aktuálny rok miezd je uzavretý, výpočet priemerov nie je povolený !"},
      {68, 6, "N", nullptr, 5, "Bola vykonaná uzávierka mesiaca, funkciu spustil pravdepodobne iný užívateľ !"},
      {75, 6, "N", nullptr, 7, "Bola vykonaná uzávierka mesiaca, funkciu spustil pravdepodobne iný užívateľ !"},
      {73, 6, "N", nullptr, 5, nullptr},
      {70, 13, "A", "N", 0, nullptr},
      {125, 13, "A", "N", 0, nullptr},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(testing::Message() << c.nFunkcia << " in month " << c.nMesiac << ", year " << c.sMzdy);
    TStav s(c.nMesiac, c.sMzdy, c.sPred);
    const bool bOk = s.Spusti(c.nFunkcia, c.nAktMes);
    const QStringList a = s.t.MessageTexts();
    EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
    if (c.sChyba) {
      EXPECT_FALSE(bOk);
      EXPECT_FALSE(s.bPracoval);
      EXPECT_EQ(a.mid(std::max<qsizetype>(a.size() - 2, 0)), QStringList({S(c.sChyba), texty.sNeuspech}));
      EXPECT_EQ(s.Mesiac(), QString::number(c.nMesiac));
    } else {
      EXPECT_TRUE(bOk) << a.join(S("\n")).toStdString();
      EXPECT_EQ(a.value(a.size() - 1), texty.sUspech);
      EXPECT_EQ(s.Mesiac(), S("7"));
    }
  }
}

// The functions run for another year from the year closing take the year of their
// checks from their dialog: the tariffs of January 2027 run while 2026 is closed,
// and are refused for 2026 itself.
TEST(MZD_FunkciaMiezd, TheDialogsYearIsTheYearOfTheChecks) {
  TStav s(13, "A", "A");
  s.t.owner.ExecScript(S("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2027, 'N', 'N');"
                         "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2027, '1')"));
  EXPECT_TRUE(s.Spusti(74, 0, 2027)) << s.t.Messages().toStdString();
  EXPECT_FALSE(s.Spusti(74, 0));
  EXPECT_EQ(s.t.MessageTexts().value(s.t.MessageTexts().size() - 2),
            S("Aktuálny rok miezd je uzavretý, výpočet taríf nie je povolený !"));
}

// A function run inside another that fails takes all of the outer one's work with
// it: the nested one's reason and failure, the caller's own error and failure are
// told, the transaction rolls back, and the dashboard is told of the outer run all
// the same (the nested one tells it nothing).
TEST(MZD_FunkciaMiezd, AFailedNestedFunctionLeavesNothingOfTheOuterOne) {
  TStav s(6);
  const TStavKlientaNotify notify;
  bool bVnorena = true;
  const bool bOk = TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(68), texty, {6, 0}, [&] {
    SYS_ConnectionForm->SQLConnect.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '7' WHERE rok = 2026"));
    bVnorena = TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(75), {S("Vnorená ..."), S("Vnorená hotová !"), S("Vnorená zlyhala !"), {}},
                                         {5, 0}, [] {});
    if (!bVnorena)
      throw EKolmar(S("Chyba vnorenej funkcie !"));
  });
  EXPECT_FALSE(bOk);
  EXPECT_FALSE(bVnorena);
  const QStringList a = s.t.MessageTexts();
  EXPECT_EQ(a.mid(std::max<qsizetype>(a.size() - 4, 0)),
            QStringList({S("Bola vykonaná uzávierka mesiaca, funkciu spustil pravdepodobne iný užívateľ !"),
                         S("Vnorená zlyhala !"), S("Chyba vnorenej funkcie !"), texty.sNeuspech}));
  EXPECT_EQ(s.Mesiac(), S("6"));
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
  EXPECT_EQ(notify.nStavKlienta, 1);
}

// A nested function that succeeds is committed with its caller, and a later run is
// judged by its own reports, not by an earlier failure of the session.
TEST(MZD_FunkciaMiezd, ASucceedingNestedFunctionIsCommittedWithItsCaller) {
  TStav s(6);
  EXPECT_FALSE(s.Spusti(68, 5));
  bool bVnorena = false;
  const bool bOk = TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(68), texty, {6, 0}, [&] {
    bVnorena = TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(74), texty, {0, 0}, [] {
      SYS_ConnectionForm->SQLConnect.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '7' WHERE rok = 2026"));
    });
  });
  EXPECT_TRUE(bOk) << s.t.Messages().toStdString();
  EXPECT_TRUE(bVnorena);
  EXPECT_EQ(s.Mesiac(), S("7"));
}

// Two users' payroll functions run one after another: the second waits for the
// first one's lock, and when the first has moved the month meanwhile the second one
// stops at its month stamp without doing any of its work.
TEST(MZD_FunkciaMiezd, ASecondUsersFunctionWaitsAndThenSeesTheMonthMoved) {
  TStav s(6);
  SYS_ConnectionForm->FBeginTransaction();
  EXPECT_TRUE(s.Spusti(68, 6)) << s.t.Messages().toStdString();
  std::atomic<bool> bOk{true}, bPracoval{false};
  {
    TSecondSession druhy(s.t.db, [&] {
      bOk = TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(75), texty, {6, 0}, [&] { bPracoval = true; });
    });
    EXPECT_TRUE(druhy.WaitsForLock(s.t.owner));
    SYS_ConnectionForm->FEndTransaction();
  }
  EXPECT_FALSE(bOk);
  EXPECT_FALSE(bPracoval);
  EXPECT_EQ(s.Mesiac(), S("7"));
}

// A function run from inside another through the function runner, its dialog's
// parameters set: one that fails, or cannot be created, takes all of the caller's
// work with it after its own reason and the caller's text; one that runs reports
// into the caller's log and is committed with it.
TEST(MZD_FunkciaMiezd, ANestedFunctionRunsThroughTheFunctionRunner) {
  struct TCase {
    const char* sNazov;
    int nTrieda, nFunkcia;
    TMZD_VnorenaFunkcia::TParametre aParametre;
    const char* sDovod; // nullptr: runs
    const char* sKoniec; // the last texts
  } const aCases[] = {
      {"raises", 9001, 9005, {}, "Súbor kredity.csv sa nenašiel !", "Chyba pri prepočte priemerov ! | "},
      {"no dialog", 922, 9229, {}, "Objekt parametrov pre funkciu č. 9229 nie je implementovaný !", ""},
      {"runs", 9001, 9002, {{S("SUMA"), 30}}, nullptr, nullptr},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TStav s(6);
    // A function of the wage data whose dialog the program does not have.
    s.t.owner.Exec(S("INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, prehlad, formular) "
                     "VALUES (9229, 922, 'Bez dialógu', 'A', 'N') ON CONFLICT DO NOTHING"));
    const TStavKlientaNotify notify;
    const bool bOk = TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(68), texty, {6, 0}, [&] {
      TMZD_VnorenaFunkcia f(c.nTrieda, c.nFunkcia, c.nTrieda);
      SYS_ConnectionForm->SQLConnect.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '7' WHERE rok = 2026"));
      f.Spusti(c.aParametre, S("Chyba pri prepočte priemerov !"));
    });
    const QString sSpravy = s.t.MessageTexts().join(S(" | "));
    EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
    EXPECT_EQ(notify.nStavKlienta, 1);
    if (c.sDovod) {
      EXPECT_FALSE(bOk);
      EXPECT_TRUE(sSpravy.contains(S(c.sDovod))) << sSpravy.toStdString();
      EXPECT_EQ(s.Mesiac(), S("6"));
    } else {
      EXPECT_TRUE(bOk) << sSpravy.toStdString();
      EXPECT_TRUE(sSpravy.contains(S("Nie je označený žiadny partner, kredit sa nezmenil !"))) << sSpravy.toStdString();
      EXPECT_EQ(s.Mesiac(), S("7"));
    }
    if (c.sKoniec) {
      EXPECT_TRUE(sSpravy.endsWith(S(c.sKoniec) + texty.sNeuspech)) << sSpravy.toStdString();
    }
  }
}
