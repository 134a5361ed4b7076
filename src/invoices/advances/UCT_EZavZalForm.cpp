/*
 * Lays out the form of a received advance invoice and passes its events on to the record. The
 * constructor creates the record, builds the header rows, the lines and the IBAN handling, and
 * calls Pripoj last. Later the editors' exit handlers and the register lookups do no calculation
 * here; they call the record reached through Faktura().
 */
#include "invoices/advances/UCT_EZavZalForm.h"

#include "invoices/advances/UCT_EZavZalZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

#include <QGridLayout>
#include <QLabel>

using namespace SYS_Layout;

TUCT_EZavZalForm::TUCT_EZavZalForm() : TUCT_ZalFakturaForm(std::make_unique<TUCT_EZavZalZaznam>()) {
  setObjectName(QStringLiteral("UCT_EZavZalForm"));
  setWindowTitle(QStringLiteral("Dodávateľské faktúry zálohové"));
  bFakturaForm = true;

  TSYS_FormLayout hlavny(tsMain, Hlavicka, &ZaznamHlavicky);
  // Do() hands an editor to a member so that other methods can reach it: DBPartner_refer,
  // DBPartner_nazov and DBParznak are among those the base FRezim passes to PovolHlavicku.
  hlavny.Row("Číslo dokl.:", Edit("refer").Dlzka(30).Do(DBRefer), "Stav dokladu:",
             Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Obch. part.:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("IBAN partnera:", Edit("p_iban").Do(DBP_iban))
      .Row("Banka:", Lookup("p_kod_b_refer"), Lookup("p_kod_b_nazov").ReadOnly())
      .Row("IČ DPH tuz.:", Edit("p_icdph").ReadOnly())
      .Row("VS / ŠS:", Edit("parznak").Dlzka(10).Do(DBParznak), Edit("spec_sym").Dlzka(10), "KS:",
           Lookup("konst_sym_refer"))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena_refer), "Dátum kurzu:", Date("datum_kurzu").ReadOnly(), "Kurz:",
           Calc("kurz").ReadOnly(), "Počet meny:", Calc("pocet_meny").ReadOnly());
  // The sums come before the payment state, which is placed by DBNeuhr_suma_cm; that pointer
  // starts as null in the base class.
  RozlozSumyZalohy(hlavny);
  RozlozDatumy(hlavny, false);
  hlavny.Row("Typ faktúry:", Lookup("skupina_faktury_refer"), Lookup("skupina_faktury_nazov"), "Prevodný príkaz:",
           Date("d_prikazu").ReadOnly());
  // The payment state stands beside the unpaid sums.
  lblStavUhrady = PridajStavUhrady(hlavny.Layout(), DBNeuhr_suma_cm, tsMain);

  RozlozRiadky();

  // The IBAN is typed and shown in groups of four and stored without the blanks.
  NastavIbanEdit(DBP_iban);
  // The grouping is attached when the header opens and merely returns the text to display; the
  // field's value is not changed by it.
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    ds.FieldByName(QStringLiteral("p_iban")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return IbanVSkupinach(v.toString());
    };
  };
  Pripoj();
}

// The cast holds because the constructor gives the base class a TUCT_EZavZalZaznam; a different
// record there would make it invalid.
TUCT_EZavZalZaznam& TUCT_EZavZalForm::Faktura() { return static_cast<TUCT_EZavZalZaznam&>(Zaznam()); }

void TUCT_EZavZalForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  // The record takes over the chosen entry's data for a positive key; with zero or less the base
  // handling is all that happens.
  if (nCS > 0)
    VyberHlavicky(Faktura(), sField, nCS);
}

// The partner's VAT number is the partner's: without a partner there is none.
void TUCT_EZavZalForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladUctForm::AfterClearCiselnik(sField);
  if (Je(sField, "partner"))
    Hlavicka.FieldByName(QStringLiteral("p_icdph")).Clear();
}

void TUCT_EZavZalForm::DBParznakExit() { Faktura().PoVariabilnomSymbole(); }
void TUCT_EZavZalForm::DBD_vyhotoveniaExit() { Faktura().PoDatumeVyhotovenia(); }
// The amount follows also a zero quantity or price.
void TUCT_EZavZalForm::DBMnozstvoExit() { Faktura().SumaRiadku(true); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EZavZalForm);
