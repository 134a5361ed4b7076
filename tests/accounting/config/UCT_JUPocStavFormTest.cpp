#include "accounting/config/UCT_JUPocStavForm.h"

#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TPocStav {
  TPocStav() {
    SYS_Global->sRok = QStringLiteral("2026");
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_pocstav (rok, uplatnit_odp, odp) VALUES (2026, 'A', 12.5)"));
  }
  QString Ulozene() {
    return s.owner
        .Value(QStringLiteral("SELECT concat_ws('|', peniaz_ps::numeric(19,2), zavaz_ps::numeric(19,2), "
                              "opasiv_ps::numeric(19,2), maj_ps::numeric(19,2), uplatnit_odp, odp::numeric(19,2)) "
                              "FROM ksz.ju_pocstav WHERE rok = 2026"))
        .toString();
  }
  TClientSession s;
};

} // namespace

// Items typed as a user types them, left by Tab or by Enter: the difference of assets
// and liabilities follows each item left, reserves lowering it, and is saved with
// them; the tax return's inputs stay. Before the year's first posting nothing is
// asked (the prompter fails a question it does not expect).
TEST(UCT_JUPocStavForm, DifferenceFollowsTheItemsLeft) {
  const QString sStav = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TPocStav t;
    TUCT_JUPocStavForm f;
    ASSERT_TRUE(f.FRetrieve(2026)) << t.s.Messages().toStdString();
    f.resize(700, 600);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    const auto editor = [&f](const char* s) { return f.findChild<QWidget*>(QString::fromLatin1(s)); };
    TKlavesnica::Napis(editor("peniaz_ps"), QStringLiteral("100"), odchod);
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("maj_ps")).AsCurrency(), Currency(100));
    TKlavesnica::Napis(editor("zavaz_ps"), QStringLiteral("50"), odchod);
    TKlavesnica::Napis(editor("opasiv_ps"), QStringLiteral("10"), odchod);
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("maj_ps")).AsCurrency(), Currency(40));
    f.btnPostClick();
    // No bank or cash book of the year opens with money: the cash is warned about.
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Počiatočný stav pokladní (100,00) sa nerovná sume počiatočných stavov "
                                             "pokladničných dokladov v účtovnom denníku (0,00) !"));
    sVysledok = t.Ulozene();
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-pocstav.png"))));
    }
  });
  EXPECT_EQ(sStav, QStringLiteral("100.00|50.00|10.00|40.00|A|12.50"));
}

// The bank accounts' opening is compared with the books' to the cent: a tenth of a
// cent is no difference, a cent is warned about and the row stays saved.
TEST(UCT_JUPocStavForm, BankOpeningAgainstTheBooksToTheCent) {
  const struct {
    const char *sBanka, *sUlozene, *sSprava;
  } aCases[] = {{"0.004", "0.0040", ""},
                {"0.01", "0.0100",
                 "Počiatočný stav bankových účtov (0,01) sa nerovná sume počiatočných stavov bankových výpisov v "
                 "účtovnom denníku (0,00) !"}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sBanka);
    TPocStav t;
    TUCT_JUPocStavForm f;
    ASSERT_TRUE(f.FRetrieve(2026)) << t.s.Messages().toStdString();
    f.Hlavicka.Edit();
    f.Hlavicka.FieldByName(QStringLiteral("banka_ps")).SetAsCurrency(Currency(QString::fromLatin1(c.sBanka)));
    ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava));
    EXPECT_EQ(t.s.owner.Value(QStringLiteral("SELECT banka_ps::text FROM ksz.ju_pocstav WHERE rok = 2026")).toString(),
              QString::fromLatin1(c.sUlozene));
  }
}

// Once the year's money journal has a line, a change is asked about; No keeps the
// card as it was.
TEST(UCT_JUPocStavForm, AChangeAfterTheFirstPostingIsAskedAbout) {
  TPocStav t;
  const int n = t.s.owner
                    .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (53, 2026, '0000000001') "
                                          "RETURNING cislo_subjektu"))
                    .toInt();
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_dennik (cislo_subjektu, datum, prv_doklad, prv_riadok) "
                                "VALUES (:c, '2026-02-01', 1, 1)"),
                 {{QStringLiteral("c"), n}});
  TUCT_JUPocStavForm f;
  ASSERT_TRUE(f.FRetrieve(2026)) << t.s.Messages().toStdString();
  f.resize(700, 600);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  t.s.prompter.Expect(QStringLiteral("Chcete napriek tomu pokračovať ?"), TAnswer::No);
  QWidget* p = f.findChild<QWidget*>(QStringLiteral("peniaz_ps"));
  ASSERT_NE(p, nullptr);
  p->setFocus(Qt::TabFocusReason);
  QTest::keyClick(p, Qt::Key_1);
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Zmena počiatočného stavu nie je povolená !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("peniaz_ps")).AsCurrency(), Currency());
  EXPECT_EQ(t.Ulozene(), QStringLiteral("A|12.50")) << "no item stored";
}
