/*
 * Types into a shown configuration card as a user would, presses its save button and compares the
 * database row of 2026 with the expected values. The fixture inserts that row; a test then loads
 * it with FRetrieve, shows the card, fills editors found by object name and saves. The result is
 * read back by SQL over the owner connection, so it proves what reached the table and not merely
 * what the card displays. Warnings gather in the session's prompter, which is emptied before each
 * card is created so that the checks see that card's messages only.
 */
#include "payroll/setup/MZD_KonfigPrikazForm.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using TOdchod = TKlavesnica::TOdchod;

class MZD_KonfigPrikazFormTest : public ::testing::Test {
protected:
  // The inserted row, the global working year and the year passed to FRetrieve and used in Stored
  // must all stay 2026. The error state is global too, so it is reset here before each test.
  void SetUp() override {
    session.AsOwner(QStringLiteral("INSERT INTO ksz.mzd_konfig_prikaz (rok, pobocka, ucet, dorucil) "
                                   "VALUES (2026, 'Nitra', '', 'Kuriér')"));
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Error->Reset();
  }
  // sStlpce is pasted into the SQL as a list of expressions. concat_ws skips NULLs together with
  // their separator, so a column that may be NULL needs coalesce to keep its position: six empty
  // columns then give "|||||".
  QString Stored(const QString& sStlpce) {
    return session.owner
        .Value(QStringLiteral("SELECT concat_ws('|', %1) FROM ksz.mzd_konfig_prikaz WHERE rok = 2026").arg(sStlpce))
        .toString();
  }
  // Finds an editor by its object name and type. EXPECT_NE records a failure without stopping,
  // because ASSERT_NE cannot be used in a function returning a value; the caller then receives
  // null.
  template <class T = TSYS_DBEdit>
  static T* Editor(QWidget& card, const QString& sPole) {
    T* p = card.findChild<T*>(sPole);
    EXPECT_NE(p, nullptr) << sPole.toStdString();
    return p;
  }
  // Saves through the real button; events still queued after the click are processed before the
  // caller looks at focus or messages.
  static void Uloz(TSYS_KonfigForm& card) {
    QTest::mouseClick(card.btnPost, Qt::LeftButton);
    QApplication::processEvents();
  }

  TClientSession session;
};

} // namespace

// What the user types into the payees' lines and what is then stored: every pair
// of account and IBAN is checked in its order, the first refusal focuses its editor
// and stores nothing (the pairs after it are not checked); an account with its bank
// and no IBAN stores the IBAN of the two, a typed IBAN stays as typed.
TEST_F(MZD_KonfigPrikazFormTest, PayeesAccountsAndIbans) {
  const QString sStlpce = QStringLiteral("coalesce(dan_ucet, ''), coalesce(dan_iban, ''), coalesce(soc_ucet, ''), "
                                         "coalesce(soc_iban, ''), coalesce(zsfo_ucet, ''), coalesce(zsfo_iban, '')");
  const struct {
    const char* sNazov;
    // Typed in the listed order. In the second case, bank 0900, prefix 19 padded to 000019 and
    // number 2000145399 follow the check digits 85, giving SK8509000000192000145399.
    QList<std::pair<const char*, const char*>> aPisane; // editor, text
    const char* sFokus;   // the refused editor; none: saved
    const char* sSprava;  // the beginning of the warning
    const char* sUlozene; // what the row holds afterwards
  } aPripady[] = {
      {"nothing typed", {}, nullptr, nullptr, "|||||"},
      {"the social insurer's account and bank",
       {{"soc_ucet", "19-2000145399"}, {"DBsoc_bank_refer", "0900"}},
       nullptr,
       nullptr,
       "||19-2000145399|SK8509000000192000145399||"},
      {"a payee's typed IBAN stays",
       {{"soc_ucet", "19-2000145399"}, {"DBsoc_bank_refer", "0900"}, {"soc_iban", "SK31 1200 0000 1987 4263 7541"}},
       nullptr,
       nullptr,
       "||19-2000145399|SK3112000000198742637541||"},
      {"a wrong tax IBAN, and a wrong social fund's account after it",
       {{"iban", "SK8509000000192000145399"}, {"dan_iban", "SK8509000000192000145398"}, {"zsfo_ucet", "124"}},
       "dan_iban",
       "Chybné IBAN číslo účtu: SK8509000000192000145398",
       "|||||"},
      {"a wrong social fund's account",
       {{"zsfo_ucet", "124"}},
       "zsfo_ucet",
       "Chybné číslo účtu: 124",
       "|||||"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    // Clears what an earlier case saved, soc_bank included, so that a bank left in the row cannot
    // complete an account in a later case. It must run before FRetrieve loads the row.
    session.owner.Exec(QStringLiteral("UPDATE ksz.mzd_konfig_prikaz SET iban = NULL, dan_ucet = NULL, dan_iban = NULL, "
                                      "soc_ucet = NULL, soc_bank = NULL, soc_iban = NULL, zsfo_ucet = NULL, "
                                      "zsfo_iban = NULL, miesto = NULL"));
    session.prompter.aMessages.clear();
    TMZD_KonfigPrikazForm card;
    ASSERT_TRUE(card.FRetrieve(2026)) << session.Messages().toStdString();
    ASSERT_TRUE(TKlavesnica::Zobraz(card));
    // Typed in every case as a witness of the save: "nothing typed" expects "|||||" whether or not
    // the row was written, and only miesto tells the two apart.
    TKlavesnica::Napis(Editor(card, QStringLiteral("miesto")), QStringLiteral("Nitra"), TOdchod::Enter);
    for (const auto& [sEditor, sText] : c.aPisane)
      TKlavesnica::Napis(Editor(card, QLatin1String(sEditor)), QString::fromLatin1(sText), TOdchod::Tab);
    Uloz(card);
    EXPECT_EQ(Stored(sStlpce), QLatin1String(c.sUlozene));
    if (!c.sFokus) {
      EXPECT_TRUE(session.prompter.aMessages.isEmpty()) << session.Messages().toStdString();
      EXPECT_EQ(Stored(QStringLiteral("miesto")), QStringLiteral("Nitra"));
      continue;
    }
    // Exactly one message is allowed. In the case with both a wrong dan_iban and the wrong
    // zsfo_ucet 124, a second warning would mean that checking went on after the first refusal.
    ASSERT_EQ(session.prompter.aMessages.size(), 1) << session.Messages().toStdString();
    EXPECT_TRUE(session.Messages().startsWith(QString::fromUtf8(c.sSprava))) << session.Messages().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Editor(card, QLatin1String(c.sFokus)));
    // The valid miesto must be missing as well, which shows that a refusal holds back the whole
    // row and not just the refused field.
    EXPECT_EQ(Stored(QStringLiteral("coalesce(miesto, '')")), QString());
  }
}

// Picking the employer's own bank account (its code typed into the lookup) takes its
// bank, branch, account number, IBAN and deliverer over what was typed by hand.
TEST_F(MZD_KonfigPrikazFormTest, PickedOwnAccountFillsThePayer) {
  // The account record refers to its bank by cislo_subjektu, not by the code 0900, so the number
  // is looked up first.
  const int nBanka =
      session.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 10 AND refer = '0900'"))
          .toInt();
  const int nUcet = session.NovyZaznam(20, 14,
                                       {{QStringLiteral("refer"), QStringLiteral("07")},
                                        {QStringLiteral("nazov"), QStringLiteral("Mzdový účet")},
                                        {QStringLiteral("datum"), QDate(2026, 1, 1)},
                                        {QStringLiteral("cislo_uctu"), QStringLiteral("19-2000145399")},
                                        {QStringLiteral("kod_banky"), nBanka},
                                        {QStringLiteral("sidlo_pobocky"), QStringLiteral("Bratislava")},
                                        {QStringLiteral("iban"), QStringLiteral("SK8509000000192000145399")},
                                        {QStringLiteral("dorucitel"), QStringLiteral("Pošta")}});
  ASSERT_GT(nUcet, 0) << session.Messages().toStdString();
  session.prompter.aMessages.clear();
  TMZD_KonfigPrikazForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  ASSERT_TRUE(TKlavesnica::Zobraz(card));
  // Typed before the pick, so finding Bratislava stored later proves that the pick replaced it.
  // The deliverer Kuriér from SetUp is likewise replaced by Pošta.
  TKlavesnica::Napis(Editor(card, QStringLiteral("pobocka")), QStringLiteral("Ručne"), TOdchod::Tab);
  TKlavesnica::Napis(Editor(card, QStringLiteral("DBucet_banky_refer")), QStringLiteral("07"), TOdchod::Tab);
  Uloz(card);
  EXPECT_TRUE(session.prompter.aMessages.isEmpty()) << session.Messages().toStdString();
  // Subtracting the expected record numbers turns both references into 0 when they match, so the
  // expected text needs no generated numbers.
  EXPECT_EQ(Stored(QStringLiteral("ucet_banky - %1, banka - %2, pobocka, ucet, iban, dorucil").arg(nUcet).arg(nBanka)),
            QStringLiteral("0|0|Bratislava|19-2000145399|SK8509000000192000145399|Pošta"));
  EXPECT_EQ(Editor(card, QStringLiteral("DBbanka_refer"))->text(), QStringLiteral("0900"));
  // The editor shows the IBAN in groups of four, while the column above holds it without spaces.
  EXPECT_EQ(Editor(card, QStringLiteral("iban"))->text(), QStringLiteral("SK85 0900 0000 1920 0014 5399"));

  // The temporary directory is deleted with its contents when the test ends, so the picture is
  // kept only if KOLMARX_SHOTS names another directory.
  QTemporaryDir dir;
  const QString sDir = qEnvironmentVariable("KOLMARX_SHOTS", dir.path());
  EXPECT_TRUE(card.grab().save(QDir(sDir).filePath(QStringLiteral("konfig_prikaz.png"))));
}
