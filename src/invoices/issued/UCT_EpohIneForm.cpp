/*
 * Builds the edit form of an other receivable and passes the user's input to its record. It
 * follows the issued invoice's form closely: the constructor binds header editors to Hlavicka and
 * line editors to Polozka, the pick-list methods filter before a pick and hand the result to the
 * record after it, and the exit handlers call the record. There is no pick of an advance, a
 * corrected invoice or a bank account, so those branches are absent. The line number has an editor
 * here, which the other form does not lay out.
 */
#include "invoices/issued/UCT_EpohIneForm.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "invoices/issued/UCT_EpohIneZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

// The sections of the VAT control statement an other receivable falls into.
const TSYS_ComboColumn& KodyKV() {
  // One list serves the header's combo and the line's, so a section added here shows in both.
  static const TSYS_ComboColumn kody = [] {
    TSYS_ComboColumn c;
    for (const char* s : {"XX", "A1", "A2", "D1", "D2"})
      c.aItems.append({QString::fromLatin1(s), PopisKodKV(QString::fromLatin1(s))});
    return c;
  }();
  return kody;
}

} // namespace

TUCT_EpohIneForm::TUCT_EpohIneForm() : TUCT_FakturaForm(std::make_unique<TUCT_EpohIneZaznam>()) {
  setObjectName(QStringLiteral("UCT_EpohIneForm"));
  setWindowTitle(QStringLiteral("Iné pohľadávky"));
  bFakturaForm = true;
  sStrana = QStringLiteral("I");

  // These four editors are needed only inside the constructor, so they are locals filled by Do().
  // They are null until the row with them is laid, and the uses below must follow it.
  TSYS_DBCalcEdit *pFakt = nullptr, *pFaktCM = nullptr;
  TSYS_DBComboBox *pKodKV = nullptr, *pKodKVRiadku = nullptr;
  TSYS_FormLayout hlavny(tsMain, Hlavicka, &ZaznamHlavicky);
  hlavny.Row("Číslo dokl.:", Edit("refer").Dlzka(30).Do(DBRefer), "Stav dokladu:",
             Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Obch. part.:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov),
           "IČ DPH part.:", Edit("p_icdph").ReadOnly())
      .Row("VS / ŠS:", Edit("parznak").Dlzka(10).Do(DBParznak), Edit("spec_sym").Dlzka(10), "KS:",
           Lookup("konst_sym_refer"))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena_refer), "Dátum kurzu:", Date("datum_kurzu"), "Kurz:",
           Calc("kurz").ReadOnly(), "Počet meny:", Calc("pocet_meny").ReadOnly())
      .Row("Fakturovaná suma:", Calc("fakt_suma").ReadOnly().Do(pFakt), "Suma záloh:", Calc("zaloha_suma").ReadOnly(),
           "Suma:", Calc("suma").ReadOnly())
      .Row("Fakturovaná suma:", Calc("fakt_suma_cm").ReadOnly().Do(pFaktCM), "Suma záloh:",
           Calc("zaloha_suma_cm").ReadOnly(), "Suma:", Calc("suma_cm").ReadOnly())
      .Row("Neuhradené:", Calc("neuhr_suma").Do(DBNeuhr_suma2), "Neuhradené v mene:",
           Calc("neuhr_suma_cm").Do(DBNeuhr_suma_cm2));
  RozlozDatumy(hlavny, true);
  hlavny.Row("Typ faktúry:", Lookup("skupina_faktury_refer"), Lookup("skupina_faktury_nazov"), "- upomienky:",
           Date("d_upomienky").ReadOnly(), "- penalizácie:", Date("d_penalizacie").ReadOnly())
      .Row("Účet pohľadávok:", Lookup("ucet_faktury_refer").Do(DBUcet_faktury_refer));
  // Both rows carry the same caption text, so the labels are found through their editors: lblTM by
  // fakt_suma, lblCM by fakt_suma_cm.
  lblTM = TSYS_FormLayout::Stitok(pFakt);
  lblCM = TSYS_FormLayout::Stitok(pFaktCM);
  lblStavUhrady = PridajStavUhrady(hlavny.Layout(), DBNeuhr_suma_cm2, tsMain);
  lblKV = new QLabel(QStringLiteral("Kontrolný výkaz DPH"), tsMain);
  lblKV->setObjectName(QStringLiteral("lblKV"));
  // rowCount() is the first row below those in use: with rows 0 to 9 taken, the label goes to row
  // 10. The column span of -1 stretches it to the right edge. It is added before the next Row() so
  // that it stands above the block it heads.
  hlavny.Layout()->addWidget(lblKV, hlavny.Layout()->rowCount(), 0, 1, -1);
  hlavny.Row("Poradové číslo faktúry:", Edit("por_cislo_faktury").Dlzka(40), "Dátum pre nápočet:", Date("datum_kv"),
             "Dod. KV:", Combo("dodatocne_kv", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV)), "Kód KV:",
             Combo("kod_kv", KodyKV()).Do(pKodKV));

  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Č.r.:", Edit("riadok").Dlzka(6).Do(DBRiadok), "Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      .Row("DPH:", Lookup("sadzba_refer").Do(DBSadzba_refer), "MJ:", Edit("mj").Dlzka(10).Do(edtMj), "Množstvo:",
           Calc("mnozstvo").Do(DBMnozstvo), "Kód do kontrolného výkazu DPH:", Combo("kod_kv", KodyKV()).Do(pKodKVRiadku))
      // Of each pair of unit-price and amount edits only the one of the document's currency shows.
      .Row("Jednotková cena:", Calc("jedn_cena").Do(DBJedn_cena), "Jednotková cena:",
           Calc("jedn_cena_cm").Do(DBJedn_cena_cm), "Suma riadku:", Calc("suma_r").Do(DBSuma_r), "Suma riadku:",
           Calc("suma_r_cm").Do(DBSuma_r_cm), "DPH:", Calc("dph_cm").ReadOnly())
      .Row("Kontácia:", Lookup("kontacia_refer").Do(DBKontacia_refer), "Účet:", Lookup("ucet_refer").Do(DBUcet_refer),
           "Útvar:", Lookup("utvar_refer").Do(DBUtvar_refer), "Okruh:", Lookup("okruh_refer").Do(DBOkruh_refer));
  // The sections' long texts show whole in the open list, not in the width of the form.
  for (QComboBox* p : {static_cast<QComboBox*>(pKodKV), static_cast<QComboBox*>(pKodKVRiadku)}) {
    // With this policy the width asked for comes from 12 characters and not from the longest
    // section text, which would widen the form.
    p->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    p->setMinimumContentsLength(12);
  }

  // The plain captions are the document's currency, "TM" the main currency.
  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("text_r"), QStringLiteral("Text riadku"), 220);
  RDevGrid->AddColumn(QStringLiteral("sadzba_refer"), QStringLiteral("Kód"), 50);
  RDevGrid->AddColumn(QStringLiteral("mj"), QStringLiteral("MJ"), 40);
  RDevGrid->AddColumn(QStringLiteral("mnozstvo"), QStringLiteral("Množstvo"), 80);
  RDevGrid->AddColumn(QStringLiteral("jedn_cena_cm"), QStringLiteral("Jedn. cena"), 90);
  RDevGrid->AddColumn(QStringLiteral("suma_r_cm"), QStringLiteral("Suma riadku"), 100);
  RDevGrid->AddColumn(QStringLiteral("dph_cm"), QStringLiteral("DPH"), 80);
  RDevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 70);
  RDevGrid->AddColumn(QStringLiteral("utvar_refer"), QStringLiteral("Útv."), 50);
  RDevGrid->AddColumn(QStringLiteral("okruh_refer"), QStringLiteral("Okr."), 50);
  RDevGrid->AddColumn(QStringLiteral("jedn_cena"), QStringLiteral("Jedn. cena TM"), 90);
  RDevGrid->AddColumn(QStringLiteral("suma_r"), QStringLiteral("Suma riadku TM"), 100);
  RDevGrid->AddColumn(QStringLiteral("dph"), QStringLiteral("DPH TM"), 80);
  RDevGrid->AddColumn(QStringLiteral("kod_kv"), QStringLiteral("Kód KV"), 50);

  Pripoj();
}

TUCT_EpohIneZaznam& TUCT_EpohIneForm::Doklad() { return static_cast<TUCT_EpohIneZaznam&>(Zaznam()); }

void TUCT_EpohIneForm::FormCreate() {
  // The call names TSYS_DokladUctForm, so an override in TUCT_FakturaForm, which stands between,
  // would not run.
  TSYS_DokladUctForm::FormCreate();
  // The unpaid sums are typed only for the open documents of a closed year.
  for (TSYS_DBCalcEdit* p : {DBNeuhr_suma2, DBNeuhr_suma_cm2})
    p->setEnabled(bPocStavFaktury);
  // The heading goes with its fields: it is visible just when ZobrazPodlaRoka answers true, so no
  // caption is left over an empty block.
  lblKV->setVisible(ZobrazPodlaRoka({"por_cislo_faktury", "kod_kv", "datum_kv", "dodatocne_kv"}, {"kod_kv"}));
}

bool TUCT_EpohIneForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  // The delivery date goes in for any field, where the issued invoice's form passes a date just
  // for the VAT code and takes the corrected invoice into account.
  FiltrPolozkyPohladavky(sField, Hlavicka.FieldByName(QStringLiteral("d_dodania")).AsDate());
  return true;
}

void TUCT_EpohIneForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  TUCT_EpohIneZaznam& d = Doklad();
  // Header picks end here, as does a pick without a positive number; what follows concerns the
  // line's VAT code and posting rule.
  if (nCS <= 0 || VyberHlavicky(d, sField, nCS))
    return;
  if (Je(sField, "sadzba")) {
    OverRokDPH(d.DatumDPH());
  } else if (Je(sField, "kontacia")) {
    d.VyberKontaciu(nCS);
  }
}

void TUCT_EpohIneForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladUctForm::AfterClearCiselnik(sField);
  // p_icdph is read-only in the form, so the user could not empty it by hand and it would keep the
  // number of the removed partner. Outside an edit the header is not written.
  if (Je(sField, "partner") && Hlavicka.Editing())
    Hlavicka.FieldByName(QStringLiteral("p_icdph")).Clear();
}

// The same editors as on the issued invoice except DBOpravny, which is not laid out here.
QList<QWidget*> TUCT_EpohIneForm::EditoryHlavicky() const {
  return {DBPartner_refer, DBPartner_nazov, DBParznak, DBD_dodania, DBD_vyhotovenia, DBD_evidencie, DBUcet_faktury_refer};
}

bool TUCT_EpohIneForm::FRezimPolozka(const QString& sRezim) {
  // The line number can be typed for a new line only.
  DBRiadok->setEnabled(sRezim == QLatin1String("I"));
  // The closing false stands where the issued invoice's form tests the line for an advance.
  PovolPolozku(sRezim, {DBSadzba_refer, DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer},
               {edtMj, DBMnozstvo, DBJedn_cena, DBJedn_cena_cm, DBSuma_r, DBSuma_r_cm}, false);
  return true;
}

void TUCT_EpohIneForm::DBParznakExit() { Doklad().PoVariabilnomSymbole(); }
void TUCT_EpohIneForm::DBD_dodaniaExit() { Doklad().PoDatumeDodania(); }
// The dates pair with the record's methods as on the issued invoice: evidencie with
// PoDatumeVyhotovenia, vyhotovenia with PoDatumePripadu.
void TUCT_EpohIneForm::DBD_evidencieExit() { Doklad().PoDatumeVyhotovenia(); }
void TUCT_EpohIneForm::DBD_vyhotoveniaExit() { Doklad().PoDatumePripadu(); }
// The amount follows quantity and price (also when one is zero) unless its edit is locked.
void TUCT_EpohIneForm::DBMnozstvoExit() {
  // Cudzia() picks the amount edit of the document's currency, the one of the pair that shows; the
  // hidden one would say nothing about the lock the user sees. While that edit is disabled the
  // amount stays as it is.
  if ((Doklad().Cudzia() ? DBSuma_r_cm : DBSuma_r)->isEnabled())
    Doklad().SumaRiadku(true);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EpohIneForm);
