#include "accounting/closing/UCT_RocnaUzavierkaJU.h"

#include "support/JUZavierkaFixture.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/RokNotify.h"
#include "support/SecondSession.h"
#include "support/Klavesnica.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QCheckBox>
#include <atomic>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString sUctovnyRok = QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'uctovny_rok'");
const QString sNeuspesna = QStringLiteral("Ročná uzávierka roka 2025 nebola úspešná !");
// The opening state of 2026 after the closing of the fixture's 2025.
const QString sPocStav2026 = QStringLiteral("900.50|7499.51|1000.00|0.00|8333.30|15.00|-|300.00|0.00|17448.31");

} // namespace

// The fixture's client with the closing and what it is checked by.
class TUzavierkaJU : public TJUZavierkaFixture {
public:
  bool Uzavierka(bool bVymazat = false) {
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    SYS_Error->ResetRun();
    return TUCT_RocnaUzavierkaJU::FRocnaUzavierkaJU(0, bVymazat);
  }
  // The cards of 2026 as "skladpol:datum:stav_ps:cena_ps:stav_ks:cena_ks" by item number.
  QString Karty2026() {
    return s.owner
        .Value(QStringLiteral("SELECT coalesce(string_agg(concat_ws(':', h.skladpol, h.datum, round(h.stav_ps, 2), "
                              "h.cena_ps, round(h.stav_ks, 2), h.cena_ks), ' ' ORDER BY h.skladpol), '') "
                              "FROM ksz.ju_karty_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) WHERE s.rok = 2026"))
        .toString();
  }
  QString Stav2025() {
    return s.owner.Value(QStringLiteral("SELECT concat_ws('|', uzavrety, faktury, krok) FROM ksz.uzavierky WHERE rok = 2025"))
        .toString();
  }
  QString UctovnyRok() { return s.owner.Value(sUctovnyRok).toString(); }
  // A goods card of 2025 with its opening and no movement.
  int KartaTovaru(const char* sPolozka, const char* sStav, int nRok = 2025) {
    const int n = Zaznam(55, nRok, QString::fromLatin1(sPolozka), QStringLiteral("Tovar"));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_karty_hlavicka (cislo_subjektu, skladpol, mj, datum, cena_ps, stav_ps, "
                                "cena_ks, stav_ks) VALUES (:k, :p, 'ks', :d, 2, :s, 2, :s)"),
                 {{QStringLiteral("k"), n},
                  {QStringLiteral("p"), QString::fromLatin1(sPolozka)},
                  {QStringLiteral("d"), QDate(nRok, 1, 1)},
                  {QStringLiteral("s"), QVariant::fromValue(Currency(QString::fromLatin1(sStav)))}});
    return n;
  }
  TJednoducheUctovnictvo ju;
};

class UCT_RocnaUzavierkaJU : public testing::Test, public TUzavierkaJU {};

// The year's items into the opening state of 2026, each to the cent, the goods card
// carried with its closing state as its opening, 2026 the client's year and 2025
// closed; the main window is told of the new year once, after the commit. A second
// run finds the step moved on and changes nothing.
TEST_F(UCT_RocnaUzavierkaJU, ClosesTheYearIntoTheNext) {
  TRokNotify notify(s.owner, sUctovnyRok);
  ASSERT_TRUE(Uzavierka()) << s.Messages().toStdString();
  EXPECT_EQ(s.MessageTexts(), (QStringList{QStringLiteral("Zahájenie ročnej uzávierky roka 2025 ..."),
                                           QStringLiteral("Ročná uzávierka roka 2025 úspešne vykonaná !")}));
  EXPECT_EQ(PocStav(2026), sPocStav2026);
  EXPECT_EQ(Karty2026(), QStringLiteral("9100000001:2026-01-01:10.00:1.5000:10.00:1.5000"));
  EXPECT_EQ(UctovnyRok(), QStringLiteral("2026"));
  EXPECT_EQ(Stav2025(), QStringLiteral("A|N|99"));
  EXPECT_EQ(notify.aVidel, QStringList{QStringLiteral("2026")});

  EXPECT_FALSE(Uzavierka());
  EXPECT_EQ(s.MessageTexts(),
            (QStringList{QStringLiteral("Zahájenie ročnej uzávierky roka 2025 ..."),
                         QStringLiteral("Uzávierka už bola vykonaná, funkciu spustil pravdepodobne iný užívateľ !"),
                         sNeuspesna}));
  EXPECT_EQ(PocStav(2026), sPocStav2026);
  EXPECT_EQ(Karty2026(), QStringLiteral("9100000001:2026-01-01:10.00:1.5000:10.00:1.5000"));
  EXPECT_EQ(notify.aVidel, QStringList{QStringLiteral("2026")});
}

// What the closing values besides the fixture: reserves typed on the opening card of
// 2026 lower the difference and stay; a card without depreciation rows counts with
// its entry price, one retired in 2025 not, one retired in 2026 does; a foreign
// receivable paid after the year counts what was open of its own value; transit
// items and loans follow their opening and the journal.
TEST(UCT_RocnaUzavierkaJUPolozky, ItemsOfTheClosing) {
  const struct {
    const char* sPripad;
    std::function<void(TUzavierkaJU&)> fPriprav;
    const char* sPocStav;
  } aPripady[] = {
      {"reserves typed",
       [](TUzavierkaJU& t) { t.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_pocstav SET opasiv_ps = 100 WHERE rok = 2026")); },
       "900.50|7499.51|1000.00|0.00|8333.30|15.00|100.00|300.00|0.00|17348.31"},
      {"asset cards",
       [](TUzavierkaJU& t) {
         t.Karta(2025, QStringLiteral("2000"), {}, {});
         t.Karta(2025, QStringLiteral("700"), QDate(2025, 12, 31), {});
         t.Karta(2024, QStringLiteral("50"), QDate(2026, 1, 1), QStringLiteral("2026=50"));
         t.Karta(2026, QStringLiteral("900"), {}, {});
       },
       "900.50|7499.51|1000.00|0.00|10383.30|15.00|-|300.00|0.00|19498.31"},
      {"foreign receivable",
       [](TUzavierkaJU& t) {
         t.Uhrada(t.Faktura(true, QStringLiteral("F"), QDate(2025, 12, 1), QStringLiteral("500"), QStringLiteral("0")),
                  QDate(2026, 1, 5), QStringLiteral("520"), QStringLiteral("20"));
         t.Faktura(true, QStringLiteral("Z"), QDate(2025, 12, 1), QStringLiteral("90"), QStringLiteral("90"));
       },
       "900.50|7499.51|1500.00|0.00|8333.30|15.00|-|300.00|0.00|17948.31"},
      {"transit and loans",
       [](TUzavierkaJU& t) {
         t.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_pocstav SET prieb_ps = 10, uver_ps = 1000 WHERE rok = 2025"));
         t.Riadok(2025, QDate(2025, 8, 1), 0, QStringLiteral("ppri=40.005,vpri=5,uver=250"));
       },
       "900.50|7499.51|1000.00|45.01|8333.30|15.00|-|300.00|1250.00|16243.32"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sPripad);
    TUzavierkaJU t;
    p.fPriprav(t);
    ASSERT_TRUE(t.Uzavierka()) << t.s.Messages().toStdString();
    EXPECT_EQ(t.PocStav(2026), QString::fromLatin1(p.sPocStav));
  }
}

// The cards carried: a card of quantity 0 with an opening of 0 unless the window
// asks to leave such cards out; an item number that has a card in 2026 already
// gives that card its opening (its own movements counted again) and no second card.
TEST(UCT_RocnaUzavierkaJUPolozky, StockCardsCarried) {
  for (const bool bVymazat : {false, true}) {
    SCOPED_TRACE(bVymazat);
    TUzavierkaJU t;
    t.KartaTovaru("5000000002", "0");
    const int nDalsi = t.KartaTovaru("9100000001", "3", 2026);
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_karty_polozka (cislo_subjektu, riadok, datpoh, text_r, druhpoh, "
                                  "jedcena, kusy, zostatok) VALUES (:k, 1, '2026-02-01', 'Výdaj', 'V', 2, 4, -1)"),
                   {{QStringLiteral("k"), nDalsi}});
    ASSERT_TRUE(t.Uzavierka(bVymazat)) << t.s.Messages().toStdString();
    const QString sTovar = QStringLiteral("9100000001:2026-01-01:10.00:1.5000:6.00:1.5000");
    EXPECT_EQ(t.Karty2026(),
              bVymazat ? sTovar : QStringLiteral("5000000002:2026-01-01:0.00:2.0000:0.00:2.0000 ") + sTovar);
  }
}

// Each refusal stops with its message before anything is written: the year 2026 not
// opened, the last VAT period of a monthly payer not closed, the previous year not
// closed, the year closed meanwhile by another user.
TEST(UCT_RocnaUzavierkaJUPolozky, RefusesAndWritesNothing) {
  const struct {
    const char *sPriprava, *sSprava;
  } aPripady[] = {
      {"DELETE FROM ksz.uzavierky WHERE rok = 2026", "Pred vykonaním ročnej uzávierky treba otvoriť nový rok !"},
      {"UPDATE ksz.lokal_param SET danove_obdobie = '012' WHERE rok = 2025",
       "Pred ročnou uzávierkou treba uzavrieť posledné daňové obdobie aktuálneho roka !"},
      {"UPDATE ksz.uzavierky SET uzavrety = 'N' WHERE rok = 2024", "Ročná uzávierka predchádzajúceho roka nie je dokončená !"},
      {"UPDATE ksz.uzavierky SET faktury = 'A' WHERE rok = 2024", "Ročná uzávierka predchádzajúceho roka nie je dokončená !"},
      {"UPDATE ksz.uzavierky SET krok = '5' WHERE rok = 2025",
       "Uzávierka už bola vykonaná, funkciu spustil pravdepodobne iný užívateľ !"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sPriprava);
    TUzavierkaJU t;
    t.s.owner.Exec(QString::fromLatin1(p.sPriprava));
    const QString sStav = t.Stav2025();
    EXPECT_FALSE(t.Uzavierka());
    EXPECT_EQ(t.s.MessageTexts(), (QStringList{QStringLiteral("Zahájenie ročnej uzávierky roka 2025 ..."),
                                               QString::fromUtf8(p.sSprava), sNeuspesna}));
    EXPECT_EQ(t.PocStav(2026), QStringLiteral("-|-|-|-|-|-|-|-|-|-"));
    EXPECT_EQ(t.Karty2026(), QString());
    EXPECT_EQ(t.UctovnyRok(), QStringLiteral("2025"));
    EXPECT_EQ(t.Stav2025(), sStav);
  }
}

// Function 83 as the journal's overview runs it after OK of its window: the user
// ticks the removal of empty cards with the space bar; the function log is shown
// after success too, and the card of quantity 0 stays in 2025.
TEST(UCT_RocnaUzavierkaJUPolozky, RunFromTheJournalsOverview) {
  TUzavierkaJU t;
  t.KartaTovaru("5000000002", "0");
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  ASSERT_TRUE(CreateFunkcia(51, TUCT_RocnaUzavierkaJU::nFunkcia, prehlad, 53)) << t.s.Messages().toStdString();
  EXPECT_EQ(prehlad->metaObject()->className(), QByteArray("TUCT_JUDennikPrehlad"));
  TFNC_ParamForm& okno = *prehlad->frmParam;
  ASSERT_TRUE(okno.FInit({})) << t.s.Messages().toStdString();
  ASSERT_TRUE(TKlavesnica::Zobraz(okno));
  auto* pKarty = okno.findChild<QCheckBox*>(QStringLiteral("VYMAZAT_KARTY"));
  ASSERT_NE(pKarty, nullptr);
  pKarty->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pKarty, Qt::Key_Space);
  EXPECT_TRUE(pKarty->isChecked());
  EXPECT_TRUE(okno.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-uzavierka.png"))));
  t.s.prompter.aMessages.clear();
  EXPECT_TRUE(prehlad->FOstatne()) << t.s.Messages().toStdString();
  EXPECT_TRUE(okno.bShowNoError);
  EXPECT_EQ(t.Karty2026(), QStringLiteral("9100000001:2026-01-01:10.00:1.5000:10.00:1.5000"));
  EXPECT_EQ(t.Stav2025(), QStringLiteral("A|N|99"));
  FreeFunkcia(prehlad);
}

// Two users close the year: the second waits for the first one's commit, then finds
// the year closed and writes nothing; the cards are carried once.
TEST_F(UCT_RocnaUzavierkaJU, SecondUserFindsTheYearClosed) {
  s.prompter.aMessages.clear();
  ASSERT_TRUE(SYS_ConnectionForm->FBeginTransaction());
  ASSERT_TRUE(TUCT_RocnaUzavierkaJU::FRocnaUzavierkaJU(0, false)) << s.Messages().toStdString();
  std::atomic<bool> bOk{true};
  TSecondSession druhy(s.db, [&] { bOk = TUCT_RocnaUzavierkaJU::FRocnaUzavierkaJU(0, false); });
  EXPECT_TRUE(druhy.WaitsForLock(s.owner)) << "the second closing did not wait for the first one";
  ASSERT_TRUE(SYS_ConnectionForm->FEndTransaction());
  druhy.Join();
  EXPECT_FALSE(bOk);
  EXPECT_TRUE(s.Messages().contains(QStringLiteral("Uzávierka už bola vykonaná, funkciu spustil pravdepodobne iný "
                                                   "užívateľ ! | ") + sNeuspesna))
      << s.Messages().toStdString();
  EXPECT_EQ(PocStav(2026), sPocStav2026);
  EXPECT_EQ(Karty2026(), QStringLiteral("9100000001:2026-01-01:10.00:1.5000:10.00:1.5000"));
}
