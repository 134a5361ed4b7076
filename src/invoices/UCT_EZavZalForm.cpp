/*
 * Lays out the form of a supplier's advance invoice and passes its events to the record, which
 * does the calculating. The constructor hands the record to the base, builds the header and line
 * panels, fills the line grid, sets up the IBAN and finally calls Pripoj. Layout rows store their
 * editors in members through Do, so whatever uses an editor has to come after its row. Picking a
 * partner or a currency runs the base handling first and then the record's own step.
 */
#include "invoices/UCT_EZavZalForm.h"

#include "invoices/UCT_EZavZalZaznam.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Global.h"
#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

// Ignores case but compares the whole name: "PARTNER" matches "partner", "partner_refer" does not.
bool Je(const QString& sField, const char* sNazov) { return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0; }

} // namespace

// The record is created here and owned by the base, which is what makes the cast in Faktura valid.
TUCT_EZavZalForm::TUCT_EZavZalForm() : TUCT_ZalFakturaForm(std::make_unique<TUCT_EZavZalZaznam>()) {
  setObjectName(QStringLiteral("UCT_EZavZalForm"));
  setWindowTitle(QStringLiteral("Dodávateľské faktúry zálohové"));
  bFakturaForm = true;

  // These two are not members, as they serve only to find the labels of their edits once the rows
  // are laid out.
  TSYS_DBCalcEdit *pFakt = nullptr, *pFaktCM = nullptr;
  TSYS_FormLayout hlavny(tsMain, Hlavicka, &ZaznamHlavicky);
  // The layout is a named variable because its Layout() is needed again for the payment state; the
  // line panel below needs none and uses a temporary.
  hlavny.Row("Číslo dokl.:", Edit("refer").Dlzka(30).Do(DBRefer), "Stav dokladu:",
             Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Obch. part.:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("IBAN partnera:", Edit("p_iban").Do(DBP_iban))
      .Row("Banka:", Lookup("p_kod_b_refer"), Lookup("p_kod_b_nazov").ReadOnly())
      .Row("IČ DPH tuz.:", Edit("p_icdph").ReadOnly())
      .Row("VS / ŠS:", Edit("parznak").Dlzka(10).Do(DBParznak), Edit("spec_sym").Dlzka(10), "KS:",
           Lookup("konst_sym_refer"))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena_refer), "Dátum kurzu:", Date("datum_kurzu").ReadOnly(), "Kurz:",
           Calc("kurz").ReadOnly(), "Počet meny:", Calc("pocet_meny").ReadOnly())
      .Row("Fakturovaná suma:", Calc("fakt_suma").ReadOnly().Do(pFakt), "Fakturovaná suma:",
           Calc("fakt_suma_cm").ReadOnly().Do(pFaktCM))
      .Row("Suma záloh:", Calc("zaloha_suma").ReadOnly(), "Suma záloh:", Calc("zaloha_suma_cm").ReadOnly())
      .Row("Suma:", Calc("suma").ReadOnly(), "Suma:", Calc("suma_cm").ReadOnly())
      .Row("Neuhradené:", Calc("neuhr_suma").Do(DBNeuhr_suma), "Neuhradené:", Calc("neuhr_suma_cm").Do(DBNeuhr_suma_cm))
      .Row("Dátum dodania:", Date("d_dodania").Do(DBD_dodania), "- vyhotovenia:",
           Date("d_vyhotovenia").Do(DBD_vyhotovenia), "- evidencie:", Date("d_evidencie").Do(DBD_evidencie),
           "- splatnosti:", Date("d_splatnosti"))
      .Row("Text do knihy:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Typ faktúry:", Lookup("skupina_faktury_refer"), Lookup("skupina_faktury_nazov"), "Prevodný príkaz:",
           Date("d_prikazu").ReadOnly());
  // The labels of the first sums name the two currencies; the payment state stands beside the unpaid sums.
  lblTM = TSYS_FormLayout::Stitok(pFakt);
  lblCM = TSYS_FormLayout::Stitok(pFaktCM);
  // Takes DBNeuhr_suma_cm, which is null until the rows above have run.
  lblStavUhrady = PridajStavUhrady(hlavny.Layout(), DBNeuhr_suma_cm, tsMain);

  // Bound to Polozka and ZaznamRiadkov, so these edits change the current line and not the header.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Č.r.:", Edit("riadok").Dlzka(6).Do(DBRiadok), "Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      // Of each pair of unit-price and amount edits only the one of the document's currency shows.
      .Row("MJ:", Edit("mj").Dlzka(10).Do(edtMj), "Množstvo:", Calc("mnozstvo").Do(DBMnozstvo), "Jednotková cena:",
           Calc("jedn_cena").Do(DBJedn_cena), "Jednotková cena:", Calc("jedn_cena_cm").Do(DBJedn_cena_cm),
           "Suma riadku:", Calc("suma_r").Do(DBSuma_r), "Suma riadku:", Calc("suma_r_cm").Do(DBSuma_r_cm));

  // Unlike the panel, the grid is given the price and amount columns of both currencies.
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("text_r"), QStringLiteral("Text riadku"), 260);
  RDevGrid->AddColumn(QStringLiteral("mj"), QStringLiteral("MJ"), 50);
  RDevGrid->AddColumn(QStringLiteral("mnozstvo"), QStringLiteral("Množstvo"), 80);
  RDevGrid->AddColumn(QStringLiteral("jedn_cena"), QStringLiteral("Jedn. cena"), 90);
  RDevGrid->AddColumn(QStringLiteral("suma_r"), QStringLiteral("Suma riadku"), 100);
  RDevGrid->AddColumn(QStringLiteral("jedn_cena_cm"), QStringLiteral("Jedn. cena TM"), 90);
  RDevGrid->AddColumn(QStringLiteral("suma_r_cm"), QStringLiteral("Suma riadku TM"), 100);

  // The IBAN is typed and shown in groups of four and stored without the blanks.
  NastavIbanEdit(DBP_iban);
  // The field is looked up by name in the opened dataset, so the formatter is set after each
  // opening. Assigning AfterOpen replaces a handler set earlier.
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    // Changes only the text shown: a stored IBAN of 24 characters appears as six groups, 29
    // characters with the blanks.
    ds.FieldByName(QStringLiteral("p_iban")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return IbanVSkupinach(v.toString());
    };
  };
  // Comes last because it works with the editor members, which the two layouts have just filled.
  Pripoj();
}

// The cast is unchecked and relies on the constructor having passed a TUCT_EZavZalZaznam.
TUCT_EZavZalZaznam& TUCT_EZavZalForm::Faktura() { return static_cast<TUCT_EZavZalZaznam&>(Zaznam()); }

void TUCT_EZavZalForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  // Zero or a negative number means no record was picked, so only the base handling above applies.
  if (nCS <= 0)
    return;
  TUCT_EZavZalZaznam& f = Faktura();
  if (Je(sField, "partner")) {
    // The record gets the partner's number and takes over what depends on the partner.
    f.VyberPartnera(nCS);
  } else if (Je(sField, "mena")) {
    // The captions need the currency's code, so it is fetched from the picked number, while the
    // record takes the number itself.
    NastavPopisyMeny(GetReferSubjektu(nCS));
    f.VyberMenu(nCS);
  }
}

// The partner's VAT number is the partner's: without a partner there is none.
void TUCT_EZavZalForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladUctForm::AfterClearCiselnik(sField);
  // The user couldn't remove the number by hand, as its edit is read-only, and the old partner's
  // number would stay on the invoice. Clearing any other lookup leaves it alone.
  if (Je(sField, "partner"))
    Hlavicka.FieldByName(QStringLiteral("p_icdph")).Clear();
}

// The exit handlers hold no rules of their own; the record reads the value just entered and
// adjusts what follows from it.
void TUCT_EZavZalForm::DBParznakExit() { Faktura().PoVariabilnomSymbole(); }
void TUCT_EZavZalForm::DBD_vyhotoveniaExit() { Faktura().PoDatumeVyhotovenia(); }
// The amount follows also a zero quantity or price.
void TUCT_EZavZalForm::DBMnozstvoExit() { Faktura().SumaRiadku(true); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EZavZalForm);
