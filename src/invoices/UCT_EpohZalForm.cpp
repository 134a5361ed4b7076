/*
 * Builds the form of an issued advance invoice and passes the user's actions on to its record. The
 * constructor creates the record, lays out the header, the further pages and the lines, and
 * connects them with Pripoj at the end. After that the form mostly forwards: a choice from a
 * pick-list or the leaving of an editor calls a method of TUCT_EpohZalZaznam, which holds the
 * rules. The form itself keeps the filter of bank accounts and the captions that follow the
 * currency.
 */
#include "invoices/UCT_EpohZalForm.h"

#include "invoices/UCT_EpohZalZaznam.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>

using namespace SYS_Layout;

namespace {

// Ignores case, so a field named "PARTNER" and one named "partner" are treated alike. The literals
// compared must stay plain ASCII because they are read as Latin-1.
bool Je(const QString& sField, const char* sNazov) { return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0; }

} // namespace

// The record is handed over to the base as a unique_ptr, which owns it from then on; the form
// reaches it through Faktura.
TUCT_EpohZalForm::TUCT_EpohZalForm() : TUCT_ZalFakturaForm(std::make_unique<TUCT_EpohZalZaznam>()) {
  setObjectName(QStringLiteral("UCT_EpohZalForm"));
  setWindowTitle(QStringLiteral("Odberateľské faktúry zálohové"));
  bFakturaForm = true;

  // Needed only inside the constructor: Do fills them while the row is built, and the two labels
  // are looked up from them afterwards.
  TSYS_DBCalcEdit *pFakt = nullptr, *pFaktCM = nullptr;
  TSYS_FormLayout hlavny(tsMain, Hlavicka, &ZaznamHlavicky);
  // Do stores the finished editor in the given pointer, which is how the later code reaches it; an
  // editor without Do is reachable only through its field. The captions of the dates do not match
  // the field names: "- prípadu:" edits d_vyhotovenia and "- vyhotovenia:" edits d_evidencie.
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
           Calc("kurz").ReadOnly(), "Počet meny:", Calc("pocet_meny").ReadOnly())
      .Row("Fakturovaná suma:", Calc("fakt_suma").ReadOnly().Do(pFakt), "Fakturovaná suma:",
           Calc("fakt_suma_cm").ReadOnly().Do(pFaktCM))
      .Row("Suma záloh:", Calc("zaloha_suma").ReadOnly(), "Suma záloh:", Calc("zaloha_suma_cm").ReadOnly())
      .Row("Suma:", Calc("suma").ReadOnly(), "Suma:", Calc("suma_cm").ReadOnly())
      .Row("Neuhradené:", Calc("neuhr_suma").Do(DBNeuhr_suma), "Neuhradené:", Calc("neuhr_suma_cm").Do(DBNeuhr_suma_cm))
      .Row("Dátum dodania:", Date("d_dodania").Do(DBD_dodania), "- prípadu:", Date("d_vyhotovenia").Do(DBD_vyhotovenia),
           "- vyhotovenia:", Date("d_evidencie").Do(DBD_evidencie), "- splatnosti:", Date("d_splatnosti"))
      .Row("Text do knihy:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Typ faktúry:", Lookup("skupina_faktury_refer"), Lookup("skupina_faktury_nazov"), "- upomienky:",
           Date("d_upomienky").ReadOnly(), "- penalizácie:", Date("d_penalizacie").ReadOnly())
      .Row("IČ DPH vlastné:", Lookup("dic_refer"));
  // The labels of the first sums name the two currencies; the payment state stands beside the unpaid sums.
  lblTM = TSYS_FormLayout::Stitok(pFakt);
  lblCM = TSYS_FormLayout::Stitok(pFaktCM);
  // Must follow the rows above, because the state is placed beside an editor that already has to
  // stand in the grid.
  lblStavUhrady = PridajStavUhrady(hlavny.Layout(), DBNeuhr_suma_cm, tsMain);

  StrankyPohladavky("Doplňujúce údaje:");

  // A line of an advance has text, unit, quantity, price and amount only; there are no editors for
  // a VAT code or for posting.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Č.r.:", Edit("riadok").Dlzka(6).Do(DBRiadok), "Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      // Of each pair of unit-price and amount edits only the one of the document's currency shows.
      .Row("MJ:", Edit("mj").Dlzka(10).Do(edtMj), "Množstvo:", Calc("mnozstvo").Do(DBMnozstvo), "Jednotková cena:",
           Calc("jedn_cena").Do(DBJedn_cena), "Jednotková cena:", Calc("jedn_cena_cm").Do(DBJedn_cena_cm),
           "Suma riadku:", Calc("suma_r").Do(DBSuma_r), "Suma riadku:", Calc("suma_r_cm").Do(DBSuma_r_cm));

  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("text_r"), QStringLiteral("Text riadku"), 260);
  RDevGrid->AddColumn(QStringLiteral("mj"), QStringLiteral("MJ"), 50);
  RDevGrid->AddColumn(QStringLiteral("mnozstvo"), QStringLiteral("Množstvo"), 80);
  RDevGrid->AddColumn(QStringLiteral("jedn_cena"), QStringLiteral("Jedn. cena"), 90);
  RDevGrid->AddColumn(QStringLiteral("suma_r"), QStringLiteral("Suma riadku"), 100);
  RDevGrid->AddColumn(QStringLiteral("jedn_cena_cm"), QStringLiteral("Jedn. cena TM"), 90);
  RDevGrid->AddColumn(QStringLiteral("suma_r_cm"), QStringLiteral("Suma riadku TM"), 100);

  // Stays last, when the editors stored by Do and the columns of both layouts exist.
  Pripoj();
}

// The cast is unchecked and holds because the constructor gives the base exactly this type of
// record; a change of the type there must be made here too.
TUCT_EpohZalZaznam& TUCT_EpohZalForm::Faktura() { return static_cast<TUCT_EpohZalZaznam&>(Zaznam()); }

// A refusal by the base ends the choice before a filter is added.
bool TUCT_EpohZalForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  // Offers accounts kept in the main currency or in the document's currency. For a document in the
  // main currency both parameters are equal and the list narrows to that one currency. The
  // condition refers to subjekty, so it fits only a pick-list query that reads that table under
  // this name.
  if (Je(sField, "ucet_banky") || Je(sField, "ucet_banky2") || Je(sField, "ucet_banky3"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.bankove_ucty b WHERE b.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND b.mena IN (:banka_hlavna, :banka_mena))"),
                      {{QStringLiteral("banka_hlavna"), SYS_Global->GetHlavnaMenaID()},
                       {QStringLiteral("banka_mena"), Hlavicka.FieldByName(QStringLiteral("mena")).AsInteger()}});
  return true;
}

void TUCT_EpohZalForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  // Without a chosen row there is nothing to take over, and the record keeps its values.
  if (nCS <= 0)
    return;
  TUCT_EpohZalZaznam& f = Faktura();
  if (Je(sField, "partner")) {
    f.VyberPartnera(nCS);
  } else if (Je(sField, "mena")) {
    // The record works with the currency's ID while the captions need its code, hence the lookup.
    // The captions and the visible price and amount editors change together with the record's
    // currency.
    NastavPopisyMeny(GetReferSubjektu(nCS));
    f.VyberMenu(nCS);
  } else if (Je(sField, "text_pred") || Je(sField, "text_za")) {
    // One record method serves both texts; the flag is true for the text after the lines and false
    // for the one before them.
    f.VyberText(Je(sField, "text_za"), nCS);
  }
}

void TUCT_EpohZalForm::DBParznakExit() { Faktura().PoVariabilnomSymbole(); }
// The handlers follow the captions, not the field names: leaving d_evidencie, shown as the issue
// date, calls PoDatumeVyhotovenia, and leaving d_vyhotovenia, shown as the date of the event,
// calls PoDatumePripadu. Swapping them to match the names would apply each rule to the wrong date.
void TUCT_EpohZalForm::DBD_evidencieExit() { Faktura().PoDatumeVyhotovenia(); }
void TUCT_EpohZalForm::DBD_vyhotoveniaExit() { Faktura().PoDatumePripadu(); }
// Unlike the issued invoice's, the amount follows also a zero quantity or price.
void TUCT_EpohZalForm::DBMnozstvoExit() { Faktura().SumaRiadku(true); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EpohZalForm);
