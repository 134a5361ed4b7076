/*
 * Drives the settings card TUCT_KonfIneForm and checks how its separate choices share two text
 * columns of ksz.lokal_param. zaokruhlenie_faktur has one character each for z1, z2 and z3;
 * konfig_kod_kv has eight two-character codes and a one-character flag, separated by '|'.
 * FRetrieve splits both texts into fields of Hlavicka, and FUpdate(true) joins them again or
 * refuses a part of the wrong length. Tests act on widgets or fields and read the columns back
 * through the owner's connection. The remaining checks cover the enabling of the rounding groups
 * and the loan tab, which depends on a global switch.
 */
#include "accounting/config/UCT_KonfIneForm.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_DBRadioGroup.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The card with the folder limit of its last pick prepared in sight.
class TKarta : public TUCT_KonfIneForm {
public:
  // BeforeCiselnik leaves the limit in sFilterZlozka; deriving from the card lets the test read
  // it. The reference is valid only as long as the card lives.
  const QString& FilterZlozka() const { return sFilterZlozka; }
};

// The order is that of the positions in konfig_kod_kv and of TCase::aKody, so one index means the
// same place in all three. Each name serves both as a field of Hlavicka and as the object name of
// its widget.
const QStringList aKodyKV{QStringLiteral("kod_bv"),      QStringLiteral("kod_pokl"),   QStringLiteral("kod_prijpred"),
                          QStringLiteral("kod_pospred"), QStringLiteral("kod_epoh"),   QStringLiteral("kod_epohine"),
                          QStringLiteral("kod_ezav"),    QStringLiteral("kod_ezavine"), QStringLiteral("kod_ano_nie")};

class UCT_KonfIneFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The packed columns are not set here; a test that needs content in them writes it with Store.
    session.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, koeficient) VALUES (2026, 1)"));
  }
  // SYS_Global outlives the fixture, and the loan test ends with the switch on. Without this
  // reset, later tests would run with single-entry books.
  void TearDown() override { SYS_Global->SetJU(false); }

  // NULL comes back as an empty text, so the two look alike here. The argument is pasted into the
  // SQL and may be an expression, such as the rtrim call below.
  QString Stored(const char* sColumn) {
    return session.owner
        .Value(QStringLiteral("SELECT %1::text FROM ksz.lokal_param WHERE rok = 2026").arg(QString::fromLatin1(sColumn)))
        .toString();
  }
  // The value is bound, so QVariant() writes NULL while an empty string writes an empty text; the
  // card reads these two differently.
  void Store(const char* sColumn, const QVariant& v) {
    session.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET %1 = :v WHERE rok = 2026").arg(QString::fromLatin1(sColumn)),
                       {{QStringLiteral("v"), v}});
  }
  static QString Fields(const TUCT_KonfIneForm& card, const QStringList& aFields) {
    QStringList a;
    for (const QString& s : aFields)
      a << card.Hlavicka.FieldByName(s).AsString();
    // An empty field keeps its comma, so its position stays visible: "1", a blank and "3" give "1,
    // ,3".
    return a.join(QLatin1Char(','));
  }
  static TSYS_DBComboBox* Combo(TUCT_KonfIneForm& card, const QString& sField) {
    return card.findChild<TSYS_DBComboBox*>(sField);
  }
  // Chooses sKod in the combo of sField as the user does.
  static void Choose(TUCT_KonfIneForm& card, const QString& sField, const QString& sKod) {
    TSYS_DBComboBox* p = Combo(card, sField);
    ASSERT_NE(p, nullptr) << sField.toStdString();
    // Searches by the code kept as item data, not by the text shown; a code not on offer gives -1.
    const int n = p->findData(sKod);
    ASSERT_GE(n, 0) << sKod.toStdString();
    p->setCurrentIndex(n);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so it is emitted by hand
    // to make the card react as to a real pick.
    emit p->activated(n);
  }

  TClientSession session;
};

// What the user chooses on the card is packed at the fixed positions, read apart
// again by the next card and packed to the same text by its save.
TEST_F(UCT_KonfIneFormTest, PackedCodesRoundTrip) {
  // Button indexes count from 0 and the stored digits from 1, behind a first digit for the switch.
  // Switch on with buttons 1 and 1 gives "122"; switch off with 2 and 2 gives "033".
  struct TCase {
    const char* sName;
    bool bZaokr;
    int nNa, nSmer; // radio buttons, -1 none
    QStringList aKody; // the eight codes, then the flag
    QString sZaokruhlenie, sKodKV;
  } aCases[] = {
      {"rounding to euros upwards", true, 1, 1,
       {"XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX", "A"}, QStringLiteral("122"),
       QStringLiteral("XX|XX|XX|XX|XX|XX|XX|XX|A")},
      {"rounding off keeps the choices", false, 2, 2,
       {"B3", "D2", "D2", "B2", "C1", "A2", "C2", "B3", "N"}, QStringLiteral("033"),
       QStringLiteral("B3|D2|D2|B2|C1|A2|C2|B3|N")},
      {"tens of cents, mathematically", true, 0, 0,
       {"XX", "D1", "A1", "XX", "D2", "D1", "B1", "B2", "A"}, QStringLiteral("111"),
       QStringLiteral("XX|D1|A1|XX|D2|D1|B1|B2|A")},
      {"five cents, as cash is paid, mathematically", true, 3, 0,
       {"XX", "XX", "XX", "XX", "XX", "XX", "XX", "XX", "A"}, QStringLiteral("141"),
       QStringLiteral("XX|XX|XX|XX|XX|XX|XX|XX|A")},
  };
  // The cases share one row, so each card starts from what the previous case stored: the third
  // finds the switch off after "033". That is why the switch and the flag are tested before they
  // are clicked.
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    session.prompter.aMessages.clear();
    {
      // The inner block destroys this card before the next is made, so the second can know the
      // choices only from the database.
      TUCT_KonfIneForm card;
      ASSERT_TRUE(card.FRetrieve(2026));
      card.Hlavicka.Edit();
      // The groups take a choice only while the switch is on.
      if (!card.DBZ1->isChecked())
        card.DBZ1->click();
      card.DBZ2->Buttons()[c.nNa]->click();
      card.DBZ3->Buttons()[c.nSmer]->click();
      // Switched off last, once both groups have taken their choices.
      if (!c.bZaokr)
        card.DBZ1->click();
      for (int i = 0; i < 8; ++i)
        Choose(card, aKodyKV[i], c.aKody[i]);
      auto* pAnoNie = card.findChild<TSYS_DBCheckBox*>(QStringLiteral("kod_ano_nie"));
      if (pAnoNie->isChecked() != (c.aKody[8] == QLatin1String("A")))
        pAnoNie->click();
      ASSERT_TRUE(card.FUpdate(true)) << session.Messages().toStdString();
    }
    EXPECT_EQ(Stored("zaokruhlenie_faktur"), c.sZaokruhlenie);
    EXPECT_EQ(Stored("konfig_kod_kv"), c.sKodKV);
    // Eight codes of two characters, eight separators and one flag: 16 + 8 + 1 = 25.
    EXPECT_EQ(Stored("konfig_kod_kv").size(), 25);

    TUCT_KonfIneForm again;
    ASSERT_TRUE(again.FRetrieve(2026));
    EXPECT_EQ(Fields(again, aKodyKV), c.aKody.join(QLatin1Char(',')));
    EXPECT_EQ(again.DBZ1->isChecked(), c.bZaokr);
    // The index is expected with the switch off too: "033" shows button 2 in both groups although
    // they are disabled.
    EXPECT_EQ(again.DBZ2->ItemIndex(), c.nNa);
    EXPECT_EQ(again.DBZ3->ItemIndex(), c.nSmer);
    EXPECT_EQ(again.DBZ2->isEnabled(), c.bZaokr);
    EXPECT_EQ(again.DBZ3->isEnabled(), c.bZaokr);
    // A save that changes another value packs the same text again.
    again.Hlavicka.Edit();
    again.Hlavicka.FieldByName(QStringLiteral("polehote1")).SetAsString(QStringLiteral("30"));
    ASSERT_TRUE(again.FUpdate(true)) << session.Messages().toStdString();
    EXPECT_EQ(Stored("zaokruhlenie_faktur"), c.sZaokruhlenie);
    EXPECT_EQ(Stored("konfig_kod_kv"), c.sKodKV);
  }
}

// A year whose packed columns are empty reads XX for the bank statements and empty
// codes otherwise; its first save stores every position filled.
TEST_F(UCT_KonfIneFormTest, EmptyColumnsReadAndStoreWithTheirPositions) {
  // NULL reads as XX in kod_bv, an empty text as nothing, yet both are stored alike. "B3|XX" is
  // too short: the six missing codes read empty and are saved as XX, the missing flag as N. In "1
  // 3" the blank holds the second place, so the 3 stays third.
  struct TCase {
    QVariant vZaokr, vKodKV;
    QString sFields;       // z1..z3, then the nine KV fields
    QString sZaokr, sKodKV; // stored by the next save
  } aCases[] = {
      {QVariant(), QVariant(), QStringLiteral(",,|XX,,,,,,,,"), QStringLiteral("0"),
       QStringLiteral("XX|XX|XX|XX|XX|XX|XX|XX|N")},
      {QStringLiteral(""), QStringLiteral(""), QStringLiteral(",,|,,,,,,,,"), QStringLiteral("0"),
       QStringLiteral("XX|XX|XX|XX|XX|XX|XX|XX|N")},
      {QStringLiteral("1 3"), QStringLiteral("B3|XX"), QStringLiteral("1, ,3|B3,XX,,,,,,,"), QStringLiteral("1 3"),
       QStringLiteral("B3|XX|XX|XX|XX|XX|XX|XX|N")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sFields.toStdString());
    Store("zaokruhlenie_faktur", c.vZaokr);
    Store("konfig_kod_kv", c.vKodKV);
    TUCT_KonfIneForm card;
    ASSERT_TRUE(card.FRetrieve(2026));
    EXPECT_EQ(Fields(card, {QStringLiteral("z1"), QStringLiteral("z2"), QStringLiteral("z3")}) + QLatin1Char('|') +
                  Fields(card, aKodyKV),
              c.sFields);
    card.Hlavicka.Edit();
    card.Hlavicka.FieldByName(QStringLiteral("ponuka_text_rok")).SetAsInteger(2);
    ASSERT_TRUE(card.FUpdate(true)) << session.Messages().toStdString();
    // rtrim takes away blanks behind the last digit, so empty z2 and z3 leave "0"; the blank
    // inside "1 3" remains.
    EXPECT_EQ(Stored("rtrim(zaokruhlenie_faktur)"), c.sZaokr);
    EXPECT_EQ(Stored("konfig_kod_kv"), c.sKodKV);
  }
}

// A code that does not fit its position is refused and nothing is written.
TEST_F(UCT_KonfIneFormTest, CodeOfWrongLengthIsRefused) {
  // Both columns start with complete texts, so a partly written save would show.
  Store("zaokruhlenie_faktur", QStringLiteral("122"));
  Store("konfig_kod_kv", QStringLiteral("XX|XX|XX|XX|XX|XX|XX|XX|A"));
  // Fixed positions depend on exact lengths. With "A" in kod_epoh, the fifth code, the text would
  // have 24 characters and everything behind it would move one place to the left.
  struct TCase {
    const char *sField, *sValue;
    QString sMessage;
  } aCases[] = {
      {"kod_epoh", "A", QStringLiteral("Kód dokladu pre KV DPH \"A\" (Faktúry vydané) musí mať dva znaky !")},
      {"kod_bv", "B3X", QStringLiteral("Kód dokladu pre KV DPH \"B3X\" (Bankové výpisy) musí mať dva znaky !")},
      {"kod_ano_nie", "AN", QStringLiteral("Príznak zobrazovania údajov pre KV DPH \"AN\" musí mať jeden znak !")},
      {"z2", "12", QStringLiteral("Kód zaokrúhlenia faktúr \"12\" musí mať jeden znak !")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sField);
    session.prompter.aMessages.clear();
    TUCT_KonfIneForm card;
    ASSERT_TRUE(card.FRetrieve(2026));
    card.Hlavicka.Edit();
    // A valid change made beside the wrong code: it must not be stored either, which shows that
    // the refusal stops the whole save.
    card.Hlavicka.FieldByName(QStringLiteral("fd_od")).SetAsInteger(5);
    // Set on the field itself, since Choose accepts just the codes that the combo offers.
    card.Hlavicka.FieldByName(QString::fromLatin1(c.sField)).SetAsString(QString::fromLatin1(c.sValue));
    EXPECT_FALSE(card.FUpdate(true));
    EXPECT_EQ(session.Messages(), c.sMessage);
    EXPECT_EQ(Stored("zaokruhlenie_faktur"), QStringLiteral("122"));
    EXPECT_EQ(Stored("konfig_kod_kv"), QStringLiteral("XX|XX|XX|XX|XX|XX|XX|XX|A"));
    EXPECT_EQ(Stored("fd_od"), QString());
    EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Edit);
  }
}

// The unit group follows the switch and the direction group the unit group, at
// once while the row is edited.
TEST_F(UCT_KonfIneFormTest, RoundingGroupsFollowTheSwitch) {
  // Switch off, with button 2 of the unit group and button 0 of the direction group remembered.
  Store("zaokruhlenie_faktur", QStringLiteral("031"));
  TUCT_KonfIneForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  EXPECT_FALSE(card.DBZ2->isEnabled());
  EXPECT_FALSE(card.DBZ3->isEnabled());
  card.DBZ1->click();
  EXPECT_TRUE(card.DBZ2->isEnabled());
  EXPECT_TRUE(card.DBZ3->isEnabled());
  card.DBZ1->click();
  EXPECT_FALSE(card.DBZ2->isEnabled());
  EXPECT_FALSE(card.DBZ3->isEnabled());
  ASSERT_TRUE(card.FUpdate(true));
  // Two clicks bring the switch back to 0, and the digits of both groups must survive being
  // enabled and disabled.
  EXPECT_EQ(Stored("zaokruhlenie_faktur"), QStringLiteral("031"));
}

// The loan tab is there only for single-entry books; its picks offer the income
// kinds (folder 50) and the expense kinds (folder 51).
TEST_F(UCT_KonfIneFormTest, LoanTabAndItsFolders) {
  // Searches by label because a hidden tab still counts and keeps its text; its visibility has to
  // be asked for separately.
  auto visible = [](TUCT_KonfIneForm& card) {
    for (int i = 0; i < card.pgcKonfig->count(); ++i)
      if (card.pgcKonfig->tabText(i) == QStringLiteral("Úver"))
        return card.pgcKonfig->isTabVisible(i);
    // Without this failure a missing tab would pass for a hidden one in the round where false is
    // expected.
    ADD_FAILURE() << "no loan tab";
    return false;
  };
  for (bool bJU : {false, true}) {
    // Set before the card is built: visibility is checked right after construction, with no row
    // loaded.
    SYS_Global->SetJU(bJU);
    TKarta card;
    EXPECT_EQ(visible(card), bJU);
  }
  // The switch is still on from the loop's last round.
  TKarta card;
  ASSERT_TRUE(card.BeforeCiselnik(QStringLiteral("uver_prijem")));
  EXPECT_EQ(card.FilterZlozka(), QStringLiteral("(50)"));
  // The second pick must replace the limit left by the first, not add to it.
  ASSERT_TRUE(card.BeforeCiselnik(QStringLiteral("uver_vydavok")));
  EXPECT_EQ(card.FilterZlozka(), QStringLiteral("(51)"));
}

// Pictures two tabs of the card and checks that the widgets show the stored texts.
TEST_F(UCT_KonfIneFormTest, Screenshot) {
  Store("zaokruhlenie_faktur", QStringLiteral("122"));
  Store("konfig_kod_kv", QStringLiteral("B3|D2|A1|B2|A1|XX|B2|B1|A"));
  QTemporaryDir dir;
  // Without the variable the pictures go to a temporary folder that is removed when the test ends.
  const QString sDir = qEnvironmentVariable("KOLMARX_SHOTS", dir.path());
  TUCT_KonfIneForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  card.show();
  const struct {
    const char *sTab, *sFile;
  } aShots[] = {{"Zaokrúhlenie faktúr", "konf_ine_zaokruhlenie.png"}, {"KV DPH", "konf_ine_kv_dph.png"}};
  for (const auto& shot : aShots) {
    // Tabs are found by label, so their order may change; if none matches, the check of the
    // current tab's text fails.
    for (int i = 0; i < card.pgcKonfig->count(); ++i)
      if (card.pgcKonfig->tabText(i) == QString::fromUtf8(shot.sTab))
        card.pgcKonfig->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_EQ(card.pgcKonfig->tabText(card.pgcKonfig->currentIndex()), QString::fromUtf8(shot.sTab));
    EXPECT_TRUE(card.grab().save(QDir(sDir).filePath(QString::fromLatin1(shot.sFile))));
  }
  // The second digit of "122" is 2, which is button index 1; the second code of the stored text,
  // D2, belongs to kod_pokl.
  EXPECT_EQ(card.DBZ2->ItemIndex(), 1);
  EXPECT_EQ(Combo(card, QStringLiteral("kod_pokl"))->currentData().toString(), QStringLiteral("D2"));
}

} // namespace
