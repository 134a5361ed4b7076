/*
 * Checks that FNastavenieOkien empties the window layouts and the grid layouts together or not at
 * all. The fixture fills both tables before each test, and Counts shows their sizes before and
 * after the run. One test lets the deletion succeed, the other makes the database refuse part of
 * it.
 */
#include "accounting/ledger/UCT_NastavenieOkien.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/ui/functions/FNC_ParamForm.h"

#include <gtest/gtest.h>

namespace {

class UCT_NastavenieOkienTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The grid rows differ in class (5 and -2) and in the last flag, so a delete limited to one of
    // these would leave a count above zero.
    session.AsOwner(QStringLiteral(
        "INSERT INTO ksz.zlozky_konfig (cislo_zlozky, w_top, w_left, w_width, w_height) VALUES (5, 10, 10, 600, 400), "
        "(17, 0, 0, 900, 700);"
        "INSERT INTO ksz.prehlad_konfig (trieda, atribut, poradie, sirka, zobrazit) VALUES (5, 'refer', 1, 80, 'A'), "
        "(5, 'nazov', 2, 200, 'A'), (-2, 'text', 1, 150, 'N');"));
  }
  // Window rows first, then grid rows: the fixture's two and three give "2|3".
  QString Counts() {
    return session.owner
        .Value(QStringLiteral("SELECT (SELECT count(*) FROM ksz.zlozky_konfig) || '|' || "
                              "(SELECT count(*) FROM ksz.prehlad_konfig)"))
        .toString();
  }
  TClientSession session;
};

// Every saved window and grid layout goes, of every folder, class and line grid.
TEST_F(UCT_NastavenieOkienTest, DeletesEveryLayout) {
  ASSERT_EQ(Counts(), QStringLiteral("2|3"));
  EXPECT_TRUE(FNastavenieOkien());
  EXPECT_EQ(Counts(), QStringLiteral("0|0"));
  EXPECT_EQ(session.Messages(), QStringLiteral("Nastavenie okien bolo úspešne vykonané !"));

  // The warning dialog of the function comes by its registered name.
  std::unique_ptr<TFNC_ParamForm> pDialog = TFNC_ParamForm::Create(QStringLiteral("TFNC_NastavOknoForm"), 108);
  ASSERT_NE(pDialog, nullptr);
  EXPECT_EQ(pDialog->windowTitle(), QStringLiteral("Nastavenie okien"));
}

// When the second delete fails, the first is undone too and both failures are told.
TEST_F(UCT_NastavenieOkienTest, FailureLeavesEveryLayout) {
  // The trigger fires once per DELETE statement, before a row goes, and its exception makes that
  // statement fail. The window rows have no such trigger, so their unchanged count of 2 shows that
  // the failure covers them too.
  session.AsOwner(QStringLiteral(
      "CREATE FUNCTION ksz.test_nemazat() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "RAISE EXCEPTION 'rozloženie je chránené'; END $$;"
      "CREATE TRIGGER test_nemazat BEFORE DELETE ON ksz.prehlad_konfig FOR EACH STATEMENT "
      "EXECUTE FUNCTION ksz.test_nemazat();"));
  EXPECT_FALSE(FNastavenieOkien());
  EXPECT_EQ(Counts(), QStringLiteral("2|3"));
  // The size is asserted first because the indexes below need two messages: the database's own
  // text, then the function's closing one.
  ASSERT_EQ(session.prompter.aMessages.size(), 2) << session.Messages().toStdString();
  EXPECT_TRUE(session.prompter.aMessages[0].sText.contains(QStringLiteral("rozloženie je chránené")));
  EXPECT_EQ(session.prompter.aMessages[1].sText, QStringLiteral("Nastavenie okien nebolo úspešné !"));
  EXPECT_EQ(session.prompter.aMessages[1].kind, TMsgKind::Fail);
}

} // namespace
