/*
 * Drives saving of partners along two routes against a test client database: field values handed
 * straight to the record, and a shown form whose header fields are set and then saved. Both tests
 * walk a table of cases in order and share one client across the cases, so the prompter's messages
 * are cleared before each save. After the loop a row count shows that the refusals left nothing
 * behind.
 */
#include "PartnerClient.h"
#include "codelists/partners/CIS_ObparForm.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <gtest/gtest.h>

// A partner written by code goes through the partner's record, without a widget: it
// gets the new partner's defaults and meets the form's checks in their order and
// words; a refusal writes nothing.
TEST(CIS_ObparZaznam, WrittenByCodeWithTheFormsChecks) {
  const auto pole = [](const char* s, const char* v) { return std::pair{QString::fromLatin1(s), QVariant(QString::fromUtf8(v))}; };
  const struct {
    const char* sPopis;
    QList<std::pair<QString, QVariant>> aPolia;
    const char* sSprava; // null: saved
  } aPripady[] = {
      {"a partner", {pole("nazov", "Alfa"), pole("sknazov", "Alfa"), pole("iban", "sk3112000000198742637541")}, nullptr},
      {"no code", {pole("refer", " "), pole("nazov", "Beta"), pole("sknazov", "Beta")},
       "Poradové číslo partnera je povinný údaj !"},
      {"no short name", {pole("nazov", "Beta"), pole("sknazov", " ")}, "Skrátený názov partnera je povinný údaj !"},
      {"an account without its bank", {pole("nazov", "Beta"), pole("sknazov", "Beta"), pole("ucet", "19-2000145399")},
       "Kód banky je povinný údaj !"},
  };
  TPartnerClient c;
  // Control for the zero expected below: a counter that saw no widgets at all would also report 0.
  ASSERT_GT(TCreatedWidgets::RecordForm(11), 0) << "the count sees a record form's widgets";
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sPopis);
    c.t.prompter.aMessages.clear();
    // Starts at -1 so that a call which never sets the count fails the comparison with 0.
    int nWidgety = -1;
    const int n = TClientSession::UlozZaznam(11, 11, k.aPolia, nWidgety);
    EXPECT_EQ(nWidgety, 0);
    if (k.sSprava) {
      // A refusal returns 0 and leaves exactly one message, so the first failed check ends the
      // checking.
      EXPECT_EQ(n, 0);
      EXPECT_EQ(c.Spravy(), QStringList{QString::fromUtf8(k.sSprava)});
      continue;
    }
    ASSERT_GT(n, 0) << c.t.Messages().toStdString();
    // Only names and the IBAN were given, so the other four values are defaults. The IBAN went in
    // as "sk31..." and is stored in capitals.
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT concat_ws('|', penurok, dni_splatnosti, iban, icdph_platne, ucet_platny) "
                                     "FROM ksz.obchodni_partneri WHERE cislo_subjektu = :c"),
                      {{QStringLiteral("c"), n}})
                  .toString(),
              QStringLiteral("0.0500|14|SK3112000000198742637541|N|N"));
  }
  // Counts the parent table too: of the four cases only the first may leave a row there.
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 11")).toInt(), 1);
}

// Shown in its form, a partner the record refuses keeps the user in the form with
// the focus on the editor of the field to correct.
TEST(CIS_ObparZaznam, ARefusalFocusesTheFieldsEditor) {
  TPartnerClient c;
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(11, p));
  auto* pForm = dynamic_cast<TCIS_ObparForm*>(p.get());
  ASSERT_NE(pForm, nullptr);
  pForm->show();
  ASSERT_TRUE(pForm->FReset(11));
  // Each step mends what the one before it refused.
  const struct {
    // The order of the rows matters, since values persist between steps. The blank short name
    // hides the missing bank, bank 0 hides the account, and account 19-2000145390, one digit off
    // the first, hides the IBAN. Emptying the account finally exposes SK00.
    const char *sPole, *sHodnota;
    int nBanka;
    QWidget* pEditor;
  } aKroky[] = {
      {"sknazov", " ", 0, pForm->DBSknazov},
      {"sknazov", "Alfa", 0, pForm->DBKodBanky},
      {"ucet", "19-2000145390", 1, pForm->DBUcet},
      {"ucet", "", 1, pForm->DBIban},
  };
  pForm->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Alfa"));
  pForm->Hlavicka.FieldByName(QStringLiteral("ucet")).SetAsString(QStringLiteral("19-2000145399"));
  pForm->Hlavicka.FieldByName(QStringLiteral("iban")).SetAsString(QStringLiteral("SK0012000000198742637541"));
  for (const auto& k : aKroky) {
    SCOPED_TRACE(k.sPole);
    pForm->Hlavicka.FieldByName(QString::fromLatin1(k.sPole)).SetAsString(QString::fromLatin1(k.sHodnota));
    pForm->Hlavicka.FieldByName(QStringLiteral("kod_banky")).SetAsInteger(k.nBanka);
    c.t.prompter.aMessages.clear();
    EXPECT_FALSE(pForm->FUpdate(true));
    EXPECT_FALSE(c.Spravy().isEmpty());
    // Asks the form rather than the application, so the answer doesn't depend on the window being
    // active.
    QWidget* pFokus = pForm->focusWidget();
    ASSERT_NE(pFokus, nullptr);
    // An editor may be a compound widget whose inner child holds the focus, so a descendant counts
    // as well.
    EXPECT_TRUE(pFokus == k.pEditor || k.pEditor->isAncestorOf(pFokus)) << pFokus->objectName().toStdString();
  }
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.obchodni_partneri")).toInt(), 0);
}
