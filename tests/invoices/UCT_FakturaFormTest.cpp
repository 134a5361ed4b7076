/*
 * Types a quantity and a unit price into three invoice forms and reads the amount from the line's
 * dataset. One table of cases supplies the folder, the kind of client and a factory for each form,
 * so the same steps run through the common base class.
 */
#include "invoices/UCT_FakturaForm.h"

#include "invoices/EZavClient.h"
#include "invoices/EpohClient.h"
#include "invoices/advances/UCT_EZavZalForm.h"
#include "invoices/issued/UCT_EpohIneForm.h"
#include "invoices/advances/UCT_EpohZalForm.h"
#include "support/Klavesnica.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The advance invoices and the other receivables compute a line's
// amount from the quantity and unit price typed into it, whichever way their
// editors are left: the handlers of every invoice form hear the field, not the key.
TEST(UCT_FakturaForm, LineAmountOfTheOtherInvoiceFormsWithTabOrWithEnter) {
  const struct {
    const char* sFormular;
    bool bZavazok;
    int nZlozka;
    std::function<std::unique_ptr<TUCT_FakturaForm>()> fNovy;
  } aFormulare[] = {
      {"advance invoice issued", false, 34, [] { return std::make_unique<TUCT_EpohZalForm>(); }},
      {"other receivable", false, 36, [] { return std::make_unique<TUCT_EpohIneForm>(); }},
      {"advance invoice received", true, 35, [] { return std::make_unique<TUCT_EZavZalForm>(); }},
  };
  for (const auto& c : aFormulare) {
    SCOPED_TRACE(c.sFormular);
    // The amount goes out through sVysledok because the ASSERT macros inside the lambda require it
    // to return void.
    const QString sSuma = TKlavesnica::RovnakoTabAjEnter([&](TKlavesnica::TOdchod odchod, QString& sVysledok) {
      std::unique_ptr<TEpohClient> pPohladavky;
      std::unique_ptr<TEZavClient> pZavazky;
      // Only the client the form needs is created. Its owner is declared outside the expression
      // and before the form, so the session behind s outlives the form.
      TClientSession& s = c.bZavazok ? (pZavazky = std::make_unique<TEZavClient>())->s
                                     : (pPohladavky = std::make_unique<TEpohClient>())->s;
      std::unique_ptr<TUCT_FakturaForm> f = c.fNovy();
      ASSERT_TRUE(f->DBMnozstvo && f->DBJedn_cena);
      ASSERT_TRUE(f->FReset(c.nZlozka)) << s.Messages().toStdString();
      ASSERT_TRUE(TKlavesnica::Zobraz(*f));
      TKlavesnica::Skratka(f.get(), Qt::Key_N, Qt::ControlModifier);
      // The editors are typed into only once the shortcut has really started a new line.
      ASSERT_EQ(f->Polozka.State(), TDataSetState::Insert) << s.Messages().toStdString();
      TKlavesnica::Napis(f->DBMnozstvo, QStringLiteral("3"), odchod);
      TKlavesnica::Napis(f->DBJedn_cena, QStringLiteral("0,3333"), odchod);
      sVysledok = f->Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency().ToNumeric();
      f->FCancel(false);
    });
    // 3 × 0.3333 is 0.9999, so the expected 1.00 also proves rounding to cents.
    EXPECT_EQ(sSuma, Currency(1).ToNumeric());
  }
}
