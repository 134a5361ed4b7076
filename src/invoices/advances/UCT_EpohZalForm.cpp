/*
 * Lays out the record form of an issued advance invoice and passes what the user does in it on to
 * the record. The constructor creates the record and binds the editors to its header; editors
 * named in Do(...) are kept in members for later steps. A pick from a list goes through
 * BeforeCiselnik, which can refuse it or narrow the list, and then AfterCiselnik, which hands the
 * chosen number to the record. The exit handlers calculate nothing themselves: each calls one
 * method of the record.
 */
#include "invoices/advances/UCT_EpohZalForm.h"

#include "invoices/advances/UCT_EpohZalZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

using namespace SYS_Layout;

TUCT_EpohZalForm::TUCT_EpohZalForm() : TUCT_ZalFakturaForm(std::make_unique<TUCT_EpohZalZaznam>()) {
  setObjectName(QStringLiteral("UCT_EpohZalForm"));
  setWindowTitle(QStringLiteral("Odberateľské faktúry zálohové"));
  bFakturaForm = true;

  TSYS_FormLayout hlavny(tsMain, Hlavicka, &ZaznamHlavicky);
  hlavny.Row("Číslo dokl.:", Edit("refer").Dlzka(30).Do(DBRefer), Edit("externe_id").ReadOnly(), "Stav dokladu:",
             Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Bankové 1.:", Lookup("ucet_banky_refer").Do(DBUcet_banky_refer), Lookup("ucet_banky_nazov").ReadOnly())
      .Row("spojenie 2.:", Lookup("ucet_banky2_refer"), Lookup("ucet_banky2_nazov").ReadOnly())
      .Row("vlastné 3.:", Lookup("ucet_banky3_refer"), Lookup("ucet_banky3_nazov").ReadOnly())
      .Row("Obch. part.:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov),
           "IČ DPH part.:", Edit("p_icdph").ReadOnly())
      .Row("VS / ŠS:", Edit("parznak").Dlzka(10).Do(DBParznak), Edit("spec_sym").Dlzka(10), "KS:",
           Lookup("konst_sym_refer"))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena_refer), "Dátum kurzu:", Date("datum_kurzu").ReadOnly(), "Kurz:",
           Calc("kurz").ReadOnly(), "Počet meny:", Calc("pocet_meny").ReadOnly());
  // Must come before the payment state is added: this call fills DBNeuhr_suma_cm, which
  // PridajStavUhrady below receives.
  RozlozSumyZalohy(hlavny);
  RozlozDatumy(hlavny, true);
  hlavny.Row("Typ faktúry:", Lookup("skupina_faktury_refer"), Lookup("skupina_faktury_nazov"), "- upomienky:",
           Date("d_upomienky").ReadOnly(), "- penalizácie:", Date("d_penalizacie").ReadOnly())
      .Row("IČ DPH vlastné:", Lookup("dic_refer"));
  // The payment state stands beside the unpaid sums.
  lblStavUhrady = PridajStavUhrady(hlavny.Layout(), DBNeuhr_suma_cm, tsMain);

  StrankyPohladavky("Doplňujúce údaje:");

  RozlozRiadky();

  Pripoj();
}

// The cast needs no check because the constructor gives the base class a TUCT_EpohZalZaznam and
// nothing else.
TUCT_EpohZalZaznam& TUCT_EpohZalForm::Faktura() { return static_cast<TUCT_EpohZalZaznam&>(Zaznam()); }

bool TUCT_EpohZalForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  // All three own accounts get the same filter: a bank account in the main currency or in the
  // document's. Both are read at the time of the pick, so a changed document currency applies to
  // the next one.
  if (Je(sField, "ucet_banky") || Je(sField, "ucet_banky2") || Je(sField, "ucet_banky3"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.bankove_ucty b WHERE b.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND b.mena IN (:banka_hlavna, :banka_mena))"),
                      {{QStringLiteral("banka_hlavna"), SYS_Global->GetHlavnaMenaID()},
                       {QStringLiteral("banka_mena"), Hlavicka.FieldByName(QStringLiteral("mena")).AsInteger()}});
  return true;
}

void TUCT_EpohZalForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  // A number of 0 or less does nothing beyond the base class's work. VyberHlavicky is tried first,
  // and the two texts are looked at only when it returns false; text_za then passes true and
  // text_pred false.
  if (nCS > 0 && !VyberHlavicky(Faktura(), sField, nCS) && (Je(sField, "text_pred") || Je(sField, "text_za")))
    Faktura().VyberText(Je(sField, "text_za"), nCS);
}

void TUCT_EpohZalForm::DBParznakExit() { Faktura().PoVariabilnomSymbole(); }
void TUCT_EpohZalForm::DBD_evidencieExit() { Faktura().PoDatumeVyhotovenia(); }
void TUCT_EpohZalForm::DBD_vyhotoveniaExit() { Faktura().PoDatumePripadu(); }
// Unlike the issued invoice's, the amount follows also a zero quantity or price.
void TUCT_EpohZalForm::DBMnozstvoExit() { Faktura().SumaRiadku(true); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EpohZalForm);
