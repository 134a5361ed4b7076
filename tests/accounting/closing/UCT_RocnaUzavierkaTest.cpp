#include "ClosingFixture.h"

#include "accounting/closing/UCT_RocnaUzavierka.h"
#include "accounting/ledger/UCT_PrevzatiePohybov.h"
#include "accounting/posting/UCT_Uctovanie.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "support/RokNotify.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// The main window, told of the new year: the client's year as committed.
const QString sUctovnyRok = QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'uctovny_rok'");

// Ledger rows in the order the fixture lists them.
QString Kniha(QStringList aRiadky) {
  std::sort(aRiadky.begin(), aRiadky.end());
  return aRiadky.join(QLatin1Char(' '));
}
QString Kniha2026Plus(const QStringList& aDocasne) {
  return Kniha(TClosingFixture::sKniha2026.split(QLatin1Char(' ')) + aDocasne);
}

const QString sTlac = QStringLiteral("Treba vytlačiť hlavnú knihu, prípadne aj súvahu a potom spustiť ďalší krok uzávierky.");

QStringList SpravyKroku(int n) {
  QStringList a{QStringLiteral("Zahájenie %1. kroku ročnej uzávierky roka 2026 ...").arg(n)};
  if (n == 6)
    a << QStringLiteral("Treba prepnúť do ďalšieho roka a vytlačiť hlavnú knihu, prípadne súvahu.");
  else if (n >= 2)
    a << sTlac;
  a << QStringLiteral("%1. krok ročnej uzávierky úspešne vykonaný !").arg(n);
  return a;
}

const QStringList aPo3{QStringLiteral("211702:-:-:0:0:0:990:0:990:1"), QStringLiteral("221702:-:-:0:0:0:5400:0:5400:1"),
                       QStringLiteral("311702:-:-:0:0:0:1200:0:1200:1"),
                       QStringLiteral("321702:-:-:0:0:250.1234:0:250.1234:0:1"),
                       QStringLiteral("411702:-:-:0:0:6000:0:6000:0:1")};
const QStringList aPo4{QStringLiteral("501710:-:-:0:0:0:400:0:400:1"),
                       QStringLiteral("518710:-:-:0:0:0:270.1234:0:270.1234:1"),
                       QStringLiteral("602710:-:-:0:0:2010:0:2010:0:1")};
// The opening of 2027: classes 0 to 4 and 7 with a balance, per partner and, on
// 311001, per invoice of a partner whose balance is not zero (the paid F2 too); the
// profit on 431000.
const QString sOtvorenie2027 = QStringLiteral(
    "211001:-:-:990:0:-:-:990:0:- 221001:-:-:5400:0:-:-:5400:0:- 311001:P1:F1:1200:0:-:-:1200:0:- "
    "311001:P1:F2:0:0:-:-:0:0:- 321001:P4:-:0:250.1234:-:-:0:250.1234:- 411001:-:-:0:6000:-:-:0:6000:- "
    "431000:-:-:0:1339.8766:0:0:0:1339.8766:- 751001:-:-:77:0:-:-:77:0:- 759001:-:-:0:77:-:-:0:77:-");

class UCT_RocnaUzavierka : public testing::Test, public TClosingFixture {
protected:
  bool Krok(int n) {
    Vynuluj();
    return TUCT_RocnaUzavierka::FRocnaUzavierka(n);
  }
  QString Prevzaty2027() {
    return s.owner.Value(QStringLiteral("SELECT string_agg(d.prevzaty, '') FROM ksz.dennik d JOIN ksz.subjekty z "
                                        "ON z.cislo_subjektu = d.cislo_subjektu WHERE z.rok = 2027"))
        .toString();
  }
  int Pid() { return s.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt(); }
};

// The seven steps one after the other: after each, both years' ledgers, the step
// counter and the messages; at the end 2027 opens with the closing balances of
// classes 0 to 4 and 7 and the profit, 2026 shows only its own balances, and the
// main window is told of 2027 once it is committed. No step builds a widget: the
// transfers and the opening save their accounts and ledger rows through records.
TEST_F(UCT_RocnaUzavierka, ClosesTheYearStepByStep) {
  TRokNotify notify(s.owner, sUctovnyRok);
  const TCreatedWidgets created;
  const QString s2027Pred = Kniha(2027);
  ASSERT_TRUE(Krok(1)) << s.Messages().toStdString();
  EXPECT_EQ(Spravy(), SpravyKroku(1));
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|2"));
  EXPECT_EQ(Kniha(2026), sKniha2026);
  EXPECT_EQ(Kniha(2027), s2027Pred);

  ASSERT_TRUE(Krok(2)) << s.Messages().toStdString();
  EXPECT_EQ(Spravy(), SpravyKroku(2));
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|3"));
  EXPECT_EQ(Kniha(2026), sKniha2026);
  EXPECT_EQ(Kniha(2027), QString());
  EXPECT_EQ(Prevzaty2027(), QStringLiteral("N"));

  ASSERT_TRUE(Krok(3)) << s.Messages().toStdString();
  EXPECT_EQ(Spravy(), SpravyKroku(3));
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|4"));
  EXPECT_EQ(Kniha(2026), Kniha2026Plus(aPo3 + QStringList{QStringLiteral("702000:-:-:0:0:7590:6250.1234:7590:6250.1234:1")}));
  EXPECT_EQ(DocasneUcty(), (QStringList{QStringLiteral("211702"), QStringLiteral("221702"), QStringLiteral("311702"),
                                        QStringLiteral("321702"), QStringLiteral("411702"), QStringLiteral("702000")}));

  ASSERT_TRUE(Krok(4)) << s.Messages().toStdString();
  EXPECT_EQ(Spravy(), SpravyKroku(4));
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|5"));
  EXPECT_EQ(Kniha(2026),
            Kniha2026Plus(aPo3 + aPo4 +
                          QStringList{QStringLiteral("702000:-:-:0:0:7590:6250.1234:7590:6250.1234:1"),
                                      QStringLiteral("710000:-:-:0:0:670.1234:2010:670.1234:2010:1")}));

  ASSERT_TRUE(Krok(5)) << s.Messages().toStdString();
  EXPECT_EQ(Spravy(), SpravyKroku(5));
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|6"));
  EXPECT_EQ(Kniha(2026), Kniha2026Plus(aPo3 + aPo4 +
                                       QStringList{QStringLiteral("702000:-:-:0:0:7590:7590:7590:7590:1"),
                                                   QStringLiteral("710000:-:-:0:0:2010:2010:2010:2010:1")}));
  EXPECT_EQ(Parameter(QStringLiteral("702_MD")), QStringLiteral("0"));
  EXPECT_EQ(Parameter(QStringLiteral("702_DAL")), QStringLiteral("1339,8766"));
  EXPECT_EQ(Kniha(2027), QString());

  ASSERT_TRUE(Krok(6)) << s.Messages().toStdString();
  EXPECT_EQ(Spravy(), SpravyKroku(6));
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|7"));
  EXPECT_EQ(Kniha(2026), sKniha2026);
  EXPECT_EQ(DocasneUcty(), QStringList());
  EXPECT_EQ(Kniha(2027), sOtvorenie2027);
  EXPECT_EQ(Parameter(QStringLiteral("702_MD")), QStringLiteral("<none>"));
  EXPECT_EQ(Parameter(QStringLiteral("702_DAL")), QStringLiteral("<none>"));
  EXPECT_TRUE(notify.aVidel.isEmpty());

  ASSERT_TRUE(Krok(7)) << s.Messages().toStdString();
  EXPECT_EQ(Spravy(), (QStringList{QStringLiteral("Zahájenie 7. kroku ročnej uzávierky roka 2026 ..."),
                                   QStringLiteral("Ročná uzávierka roka 2026 úspešne vykonaná !")}));
  EXPECT_EQ(Stav(2026), QStringLiteral("A|N|99"));
  EXPECT_EQ(Stav(2027), QStringLiteral("N|A|1"));
  EXPECT_EQ(Parameter(QStringLiteral("uctovny_rok")), QStringLiteral("2027"));
  EXPECT_EQ(notify.aVidel, QStringList{QStringLiteral("2027")});
  EXPECT_EQ(Kniha(2027), sOtvorenie2027);
  EXPECT_EQ(created.Count(), 0);

  // A closed year starts no further step.
  EXPECT_FALSE(Krok(7));
  EXPECT_EQ(Stav(2026), QStringLiteral("A|N|99"));
}

// Step 2 refuses with its one message while a journal line of the year is not taken
// over, leaving 2027 as it was; once the line is taken over it goes through.
TEST_F(UCT_RocnaUzavierka, JournalClosingRefusesUntakenLine) {
  ASSERT_TRUE(Krok(1));
  s.AsOwner(QStringLiteral("UPDATE ksz.dennik SET prevzaty = 'N' WHERE prv_riadok = 5 AND cislo_subjektu IN "
                           "(SELECT cislo_subjektu FROM ksz.subjekty WHERE rok = 2026)"));
  const QString s2027 = Kniha(2027);
  EXPECT_FALSE(Krok(2));
  EXPECT_EQ(Spravy(), (QStringList{QStringLiteral("Zahájenie 2. kroku ročnej uzávierky roka 2026 ..."),
                                   QStringLiteral("Denník obsahuje neprevzaté pohyby, ročná uzávierka bola prerušená !")}));
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|2"));
  EXPECT_EQ(Kniha(2027), s2027);
  EXPECT_EQ(Prevzaty2027(), QStringLiteral("A"));

  s.AsOwner(QStringLiteral("UPDATE ksz.dennik SET prevzaty = 'A'"));
  EXPECT_TRUE(Krok(2)) << s.Messages().toStdString();
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|3"));
}

// Step 7 refuses opening balances of 2027 that do not agree, with both totals, and
// leaves the step at 7; after the correction it goes through.
TEST_F(UCT_RocnaUzavierka, AllowingPostingRefusesUnbalancedOpening) {
  for (int n = 1; n <= 6; ++n)
    ASSERT_TRUE(Krok(n)) << n << s.Messages().toStdString();
  const QString sPosun = QStringLiteral(
      "UPDATE ksz.msuc SET md_poc = md_poc + %1, md = md + %1 WHERE cislo_subjektu IN (SELECT m.cislo_subjektu "
      "FROM ksz.msuc m JOIN ksz.subjekty z ON z.cislo_subjektu = m.cislo_subjektu JOIN ksz.subjekty u ON "
      "u.cislo_subjektu = m.ucet WHERE z.rok = 2027 AND u.refer = '211001')");
  s.AsOwner(sPosun.arg(QStringLiteral("1000.01")));
  TRokNotify notify(s.owner, sUctovnyRok);
  EXPECT_FALSE(Krok(7));
  EXPECT_EQ(Spravy(), (QStringList{QStringLiteral("Zahájenie 7. kroku ročnej uzávierky roka 2026 ..."),
                                   QStringLiteral("Počiatočný stav nasledujúceho roka: \r\rMD k 1.1.  : 8 667,01\r"
                                                  "DAL k 1.1. : 7 667,00\r\rHlavná kniha nie je vyvážená, nie je "
                                                  "možné vykonať tento krok !"),
                                   QStringLiteral("Ročná uzávierka roka 2026 nebola úspešná !")}));
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|7"));
  EXPECT_EQ(Parameter(QStringLiteral("uctovny_rok")), QStringLiteral("2026"));
  EXPECT_TRUE(notify.aVidel.isEmpty());

  s.AsOwner(sPosun.arg(QStringLiteral("-1000.01")));
  EXPECT_TRUE(Krok(7)) << s.Messages().toStdString();
  EXPECT_EQ(Stav(2026), QStringLiteral("A|N|99"));
  EXPECT_EQ(notify.aVidel, QStringList{QStringLiteral("2027")});
}

// The checks under the locks, each with its message and the summary, the state and
// the ledgers untouched; the VAT check passes an empty period, 013 and 500.
TEST_F(UCT_RocnaUzavierka, ChecksUnderTheLocks) {
  struct TCase {
    const char* sName;
    const char* sSql; // the state, changed before the run
    int nKrok;        // the step the window showed
    const char* sSprava; // empty: the step goes through
  } aCases[] = {
      {"step done by another user", "", 2, "Krok už bol vykonaný, funkciu spustil pravdepodobne iný užívateľ !"},
      {"next year not opened", "DELETE FROM ksz.uzavierky WHERE rok = 2027", 1,
       "Pred vykonaním ročnej uzávierky treba otvoriť nový rok !"},
      {"VAT period open", "UPDATE ksz.lokal_param SET danove_obdobie = '012' WHERE rok = 2026", 1,
       "Pred ročnou uzávierkou treba uzavrieť posledné daňové obdobie aktuálneho roka !"},
      {"previous year closing unfinished", "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) "
                                           "VALUES (2025, 'A', 'A', '99')",
       1, "Ročná uzávierka predchádzajúceho roka nie je dokončená !"},
      {"previous year open", "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2025, 'N', 'N', '7')", 1,
       "Ročná uzávierka predchádzajúceho roka nie je dokončená !"},
      {"no VAT periods", "UPDATE ksz.lokal_param SET danove_obdobie = NULL WHERE rok = 2026", 1, ""},
      {"VAT year closed as 500", "UPDATE ksz.lokal_param SET danove_obdobie = '500' WHERE rok = 2026", 1, ""},
      {"previous year closed", "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2025, 'A', 'N', '99')",
       1, ""},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    s.AsOwner(QStringLiteral("BEGIN; DELETE FROM ksz.uzavierky WHERE rok IN (2025, 2027); "
                             "UPDATE ksz.uzavierky SET krok = '1' WHERE rok = 2026; "
                             "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2027, 'N', 'A', '1'); "
                             "UPDATE ksz.lokal_param SET danove_obdobie = '013' WHERE rok = 2026; COMMIT"));
    if (*c.sSql)
      s.AsOwner(QString::fromLatin1(c.sSql));
    const bool bOk = Krok(c.nKrok);
    const QStringList aSpravy = Spravy();
    if (!*c.sSprava) {
      EXPECT_TRUE(bOk) << aSpravy.join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(Stav(2026), QStringLiteral("N|A|2"));
      continue;
    }
    EXPECT_FALSE(bOk);
    EXPECT_EQ(aSpravy, (QStringList{QStringLiteral("Zahájenie %1. kroku ročnej uzávierky roka 2026 ...").arg(c.nKrok),
                                    QString::fromUtf8(c.sSprava),
                                    QStringLiteral("Ročná uzávierka roka 2026 nebola úspešná !")}));
    EXPECT_EQ(Stav(2026), QStringLiteral("N|A|1"));
    EXPECT_EQ(Kniha(2026), sKniha2026);
  }
}

// Two users start step 3: the second waits for the first one's commit and then
// finds the step done; the transfers are booked once.
TEST_F(UCT_RocnaUzavierka, SecondUserFindsTheStepDone) {
  for (int n = 1; n <= 2; ++n)
    ASSERT_TRUE(Krok(n));
  Vynuluj();
  ASSERT_TRUE(SYS_ConnectionForm->FBeginTransaction());
  ASSERT_TRUE(TUCT_RocnaUzavierka::FRocnaUzavierka(3)) << s.Messages().toStdString();
  std::atomic<bool> bOk{true};
  TSecondSession druhy(s.db, [&] { bOk = TUCT_RocnaUzavierka::FRocnaUzavierka(3); });
  EXPECT_TRUE(druhy.WaitsForLock(s.owner)) << "the second run did not wait for the first one";
  ASSERT_TRUE(SYS_ConnectionForm->FEndTransaction());
  druhy.Join();
  EXPECT_FALSE(bOk);
  const QString sSpravy = s.Messages();
  EXPECT_TRUE(sSpravy.contains(QStringLiteral("Krok už bol vykonaný, funkciu spustil pravdepodobne iný užívateľ ! | "
                                              "Ročná uzávierka roka 2026 nebola úspešná !")))
      << sSpravy.toStdString();
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|4"));
  EXPECT_EQ(Kniha(2026), Kniha2026Plus(aPo3 + QStringList{QStringLiteral("702000:-:-:0:0:7590:6250.1234:7590:6250.1234:1")}));
}

// A take-over of the following year started while step 4 runs waits for the step,
// then finds the closing under way and takes nothing: the dialog's check alone,
// made before, could not see the step.
TEST_F(UCT_RocnaUzavierka, TakeOverOfTheNextYearWaitsForStep4AndIsRefused) {
  for (int n = 1; n <= 3; ++n)
    ASSERT_TRUE(Krok(n));
  Vynuluj();
  ASSERT_TRUE(SYS_ConnectionForm->FBeginTransaction());
  ASSERT_TRUE(TUCT_RocnaUzavierka::FRocnaUzavierka(4)) << s.Messages().toStdString();
  const QString sRok = SYS_Global->sRok;
  std::atomic<bool> bOk{true};
  {
    TSecondSession druhy(s.db, [&] {
      SYS_Global->sRok = QStringLiteral("2027");
      bOk = TUCT_PrevzatiePohybov::Prevezmi({});
    });
    EXPECT_TRUE(druhy.WaitsForLock(s.owner)) << "the take-over did not wait for the step";
    ASSERT_TRUE(SYS_ConnectionForm->FEndTransaction());
    druhy.Join();
  }
  SYS_Global->sRok = sRok;
  EXPECT_FALSE(bOk);
  const QString sSpravy = s.Messages();
  EXPECT_TRUE(sSpravy.contains(QStringLiteral("Prebieha ročná uzávierka predchádzajúceho roka 2026, prevzatie účtovných "
                                              "pohybov nie je povolené ! | Prevzatie účtovných pohybov nebolo úspešné !")))
      << sSpravy.toStdString();
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|5"));
}

// While step 3 runs, a document save and a posting in 2026 wait for it and are then
// refused by the closing under way. (The client's first year is 2025 here: saves in
// the year of the opening state are not refused by a closing.)
TEST_F(UCT_RocnaUzavierka, PostingWaitsForStep3AndIsRefused) {
  s.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok) VALUES (2025)"));
  for (int n = 1; n <= 2; ++n)
    ASSERT_TRUE(Krok(n));
  ASSERT_TRUE(SYS_ConnectionForm->FBeginTransaction());
  ASSERT_TRUE(TUCT_RocnaUzavierka::FRocnaUzavierka(3)) << s.Messages().toStdString();
  QString sUlozenie, sUctovanie;
  TSecondSession druhy(s.db, [&] {
    sUlozenie = SYS_ConnectionForm->FKontrolaUzavierky(2026, 21);
    try {
      TUCT_Uctovanie::KontrolaRoka(false, true);
    } catch (const EKolmar& e) {
      sUctovanie = e.Text();
    }
  });
  EXPECT_TRUE(druhy.WaitsForLock(s.owner)) << "the save did not wait for the closing step";
  ASSERT_TRUE(SYS_ConnectionForm->FEndTransaction());
  druhy.Join();
  EXPECT_EQ(sUlozenie, QStringLiteral("Počas ročnej uzávierky 2026 nie je povolené aktualizovať doklady !"));
  EXPECT_EQ(sUctovanie, QStringLiteral("Počas ročnej uzávierky 2026 nie je povolené zaúčtovať doklady !"));
}

// The program dies in the middle of step 6, its connection gone before the commit:
// nothing of the step stays, and the step can be run again.
TEST_F(UCT_RocnaUzavierka, KilledInTheMiddleOfAStepLeavesNothing) {
  for (int n = 1; n <= 5; ++n)
    ASSERT_TRUE(Krok(n));
  const QString s2026 = Kniha(2026);
  ASSERT_TRUE(SYS_ConnectionForm->FBeginTransaction());
  ASSERT_TRUE(TUCT_RocnaUzavierka::FRocnaUzavierka(6)) << s.Messages().toStdString();
  ASSERT_EQ(s.module.SQLConnect.Value(QStringLiteral("SELECT count(*) FROM ksz.uctovny_rozvrh WHERE vymazat = 1")).toInt(),
            0);
  // The login itself (no role taken) may end its own sessions.
  TSYS_Connection vrah(QStringLiteral("vrah"));
  vrah.Connect(s.db.Info());
  ASSERT_TRUE(vrah.Value(QStringLiteral("SELECT pg_terminate_backend(:pid)"), {{QStringLiteral("pid"), Pid()}}).toBool());
  bool bKoniec = true;
  try {
    bKoniec = SYS_ConnectionForm->FEndTransaction();
  } catch (const EKolmar&) {
    bKoniec = false;
  }
  EXPECT_FALSE(bKoniec) << "a commit on the ended session";
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|6"));
  EXPECT_EQ(Kniha(2026), s2026);
  EXPECT_EQ(Kniha(2027), QString());
  EXPECT_EQ(Parameter(QStringLiteral("702_DAL")), QStringLiteral("1339,8766"));

  s.db.Connect(s.module.SQLConnect);
  EXPECT_TRUE(Krok(6)) << s.Messages().toStdString();
  EXPECT_EQ(Kniha(2027), sOtvorenie2027);
}

} // namespace
