#include "money/advances/UCT_PreddavokForm.h"

#include "money/advances/UCT_PreddavokZaznam.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

// Case is ignored, so "ZALOHA" and "zaloha" take the same branch.
bool Je(const QString& sField, const char* sNazov) { return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0; }

} // namespace

TUCT_PreddavokForm::TUCT_PreddavokForm(int nTrieda, const QString& sTitulok, const QString& sPartner)
    : TSYS_DokladUctForm(nullptr, std::make_unique<TUCT_PreddavokZaznam>(nTrieda)) {
  // The window's layout is kept under the name of the class's form.
  setObjectName(nTrieda == TUCT_PreddavokZaznam::nTriedaPrijatej ? QStringLiteral("UCT_PrijPredForm")
                                                                 : QStringLiteral("UCT_PosPredForm"));
  setWindowTitle(sTitulok);

  TSYS_DBCalcEdit* pSuma = nullptr;
  TSYS_DBCalcEdit* pSumaCM = nullptr;
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Stav:",
           Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Text do knihy:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Doklad zálohy:", Lookup("zaloha_refer").Do(DBZaloha_refer), "Zálohová faktúra:",
           Edit("zal_faktura_refer").ReadOnly())
      .Row(sPartner, Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("IČ DPH:", Edit("p_icdph").ReadOnly(), "Evidencia DIČ:", Lookup("dic_refer"), "Konštantný symbol:",
           Lookup("konst_sym_refer"))
      .Row("Variabilný symbol:", Edit("parznak").ReadOnly(), "Por. číslo faktúry:",
           Edit("por_cislo_faktury").Dlzka(40), "Špecifický symbol:", Edit("spec_sym").Dlzka(20).Do(DBSpec_sym))
      .Row("Dátum dodania:", Date("d_dodania").Do(DBD_dodania), "Dátum vyhotovenia:",
           Date("d_vyhotovenia").Do(DBD_vyhotovenia), "Dátum evidencie:", Date("d_evidencie").Do(DBD_evidencie))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena_refer), "Dátum kurzu:", Date("datum_kurzu").Do(DBDatum_kurzu),
           "Kurz:", Calc("kurz").Do(DBKurz), "Počet:", Calc("pocet_meny").Do(DBPocet_meny))
      .Row("Suma:", Calc("suma").ReadOnly().Do(pSuma), "Základ DPH:", Calc("zaklad").ReadOnly(), "DPH:",
           Calc("dph").ReadOnly())
      .Row("Suma:", Calc("suma_cm").ReadOnly().Do(pSumaCM), "Základ DPH v mene:", Calc("zaklad_cm").ReadOnly(),
           "DPH v mene:", Calc("dph_cm").ReadOnly())
      .Row("Kód KV DPH:", Edit("kod_kv").Dlzka(2), "Dátum KV DPH:", Date("datum_kv"), "Dodatočné KV DPH:",
           Combo("dodatocne_kv", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV)))
      .Row("Pôvodná faktúra:", Lookup("povodna_faktura_refer"), "Por. číslo pôv. faktúry:",
           Edit("por_cislo_pov_faktury").Dlzka(40));
  // Both totals are laid out under the same caption. Their labels are kept so that
  // NastavPopisyMeny can replace it with currency codes.
  lblTM = TSYS_FormLayout::Stitok(pSuma);
  lblCM = TSYS_FormLayout::Stitok(pSumaCM);
  // This second layout is bound to the line dataset. A name such as dph occurs in both layouts,
  // and the dataset given here decides which value is shown.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      .Row("Kód DPH:", Lookup("sadzba_refer").Do(DBSadzba_refer), Lookup("sadzba_nazov"))
      // Of each pair of unit-price and amount edits only the one of the document's currency shows.
      .Row("Množstvo:", Calc("mnozstvo"), "MJ:", Edit("merna_jednotka").Dlzka(10), "Jedn. cena:",
           Calc("jedn_cena").Do(DBJedn_cena), "Jedn. cena:", Calc("jedn_cena_cm").Do(DBJedn_cena_cm),
           "Suma riadku:", Calc("suma_r").Do(DBSuma_r), "Suma riadku:", Calc("suma_r_cm").Do(DBSuma_r_cm), "DPH:",
           Calc("dph").ReadOnly());

  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("text_r"), QStringLiteral("Text riadku"), 220);
  RDevGrid->AddColumn(QStringLiteral("sadzba_refer"), QStringLiteral("Kód DPH"), 70);
  RDevGrid->AddColumn(QStringLiteral("suma_r"), QStringLiteral("Suma riadku"), 100);
  RDevGrid->AddColumn(QStringLiteral("suma_r_cm"), QStringLiteral("Suma riadku v mene"), 100);
  RDevGrid->AddColumn(QStringLiteral("dph"), QStringLiteral("DPH"), 90);
  FormCreate();
  // Runs after both layouts because it uses the two labels and the four price and amount editors,
  // which are null until then. The form starts in the main currency.
  NastavPopisyMeny(SYS_Global->GetHlavnaMena());
}

// The cast is unchecked and relies on the constructor, which creates a TUCT_PreddavokZaznam.
TUCT_PreddavokZaznam& TUCT_PreddavokForm::Doklad() { return static_cast<TUCT_PreddavokZaznam&>(Zaznam()); }

const QDate& TUCT_PreddavokForm::DatumDPH() { return Doklad().DatumDPH(); }

// The first caption is the main currency whatever sMena is. With EUR as the main currency and a
// document in CZK the captions read "EUR:" and "CZK:"; for a document in EUR both read "EUR:".
void TUCT_PreddavokForm::NastavPopisyMeny(const QString& sMena) {
  const QString sHlavna = SYS_Global->GetHlavnaMena();
  lblTM->setText(sHlavna + QLatin1Char(':'));
  lblCM->setText(sMena + QLatin1Char(':'));
  NastavStlpceMeny(sMena, DBJedn_cena, DBJedn_cena_cm, DBSuma_r, DBSuma_r_cm);
}

// The advance's pick offers the advances of earlier years too.
bool TUCT_PreddavokForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  if (Je(sField, "zaloha"))
    SetPredchadzajuce();
  return true;
}

// Reacts to a pick once the base form has handled it. A number of 0 or less changes nothing here.
void TUCT_PreddavokForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  if (Je(sField, "zaloha") && nCS > 0) {
    // The editors are locked only when the record took the advance over; otherwise the pick stays
    // open for another choice.
    if (Doklad().NacitajZalohu(nCS))
      ZalohaVybrana();
  } else if (Je(sField, "sadzba") && nCS > 0) {
    // The VAT date is determined first because the check reads it from the record. On refusal the
    // number, code and name are cleared together, so that no text stays behind without its VAT
    // code.
    Doklad().UrciDatumDPH();
    // A year whose last VAT period is closed takes no new VAT: the code goes again.
    if (!KontrolaRokaDPH(Doklad().DatumDPH(), false))
      for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov"})
        Polozka.FieldByName(s).Clear();
  } else if (Je(sField, "povodna_faktura") && nCS > 0) {
    // The picked document's class is looked up first, because the variable is read by class and
    // number together.
    Hlavicka.FieldByName(QStringLiteral("por_cislo_pov_faktury"))
        .SetAsString(GetTriedaVarS(GetTriedaSubjektu(nCS), nCS, QStringLiteral("por_cislo_faktury")));
  } else if (Je(sField, "mena") && nCS > 0) {
    NastavPopisyMeny(GetReferSubjektu(nCS));
    // The main currency gets the rate 1 for 1 unit, so 100 stays 100, dated by the issue date.
    // Another currency clears all three fields, so that the rate of the one picked before cannot
    // stay with it.
    if (nCS == SYS_Global->GetHlavnaMenaID()) {
      Hlavicka.FieldByName("datum_kurzu").SetAsDate(Hlavicka.FieldByName("d_vyhotovenia").AsDate());
      Hlavicka.FieldByName("kurz").SetAsCurrency(Currency(1));
      Hlavicka.FieldByName("pocet_meny").SetAsCurrency(Currency(1));
    } else {
      for (const char* s : {"datum_kurzu", "kurz", "pocet_meny"})
        Hlavicka.FieldByName(s).Clear();
    }
  }
}

// The advance fixed the currency and the rate.
void TUCT_PreddavokForm::ZalohaVybrana() {
  // Reads the currency from the header, so it may run only after NacitajZalohu has succeeded.
  NastavPopisyMeny(Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString());
  DisableCiselnik(DBMena_refer);
  DisableCiselnik(DBZaloha_refer);
  for (QWidget* p : {static_cast<QWidget*>(DBDatum_kurzu), static_cast<QWidget*>(DBKurz),
                     static_cast<QWidget*>(DBPocet_meny)})
    p->setEnabled(false);
  // The advance's own editor has just been disabled, so the focus goes to one that still takes
  // input.
  VSetFocus(DBSpec_sym);
}

bool TUCT_PreddavokForm::FAfterReset() {
  // Only the currency and the rate are reopened here; the advance's pick waits for FRezim in mode
  // I.
  EnableCiselnik(DBMena_refer);
  // The pick of the previous document's advance fixed its rate.
  for (QWidget* p : {static_cast<QWidget*>(DBDatum_kurzu), static_cast<QWidget*>(DBKurz),
                     static_cast<QWidget*>(DBPocet_meny)})
    p->setEnabled(true);
  NastavPopisyMeny(SYS_Global->GetHlavnaMena());
  return true;
}

// Partner, supply date, currency and advance come from the advance, chosen once on a
// new document; the issue and recording dates stay as they are once the document's
// VAT record lies in a closed VAT period or it is posted.
bool TUCT_PreddavokForm::FRezim(const QString& sRezim) {
  const bool bNovy = sRezim == QLatin1String("I");
  if (sRezim == QLatin1String("B"))
    NastavPopisyMeny(Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString());
  // The partner and the supply date are locked in every mode, a new document included.
  for (TSYS_ButtonEdit* p : {DBPartner_refer, DBPartner_nazov})
    DisableCiselnik(p);
  DBD_dodania->setEnabled(false);
  bool bDatumy = true;
  if (bNovy) {
    EnableCiselnik(DBZaloha_refer);
  } else {
    for (TSYS_ButtonEdit* p : {DBMena_refer, DBZaloha_refer})
      DisableCiselnik(p);
    DBDatum_kurzu->setEnabled(false);
    // A form used from code asks the database nothing for its editors (its first
    // show runs the mode again).
    bDatumy = Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R") &&
              (!bVizualny || !JePoUzavierkeDPH(Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger()));
  }
  // For a new document bDatumy stays true. Otherwise state R alone locks both dates, and the
  // closed VAT period is looked up only when the state is not R and bVizualny is set.
  DBD_vyhotovenia->setEnabled(bDatumy);
  DBD_evidencie->setEnabled(bDatumy);
  return true;
}

// The VAT code can be picked only while a line is being inserted; an existing line keeps its code.
// The amounts are locked in every mode.
bool TUCT_PreddavokForm::FRezimPolozka(const QString& sRezim) {
  DBSuma_r->setEnabled(false);
  DBSuma_r_cm->setEnabled(false);
  sRezim == QLatin1String("I") ? EnableCiselnik(DBSadzba_refer) : DisableCiselnik(DBSadzba_refer);
  return true;
}

bool TUCT_PreddavokForm::FCanEdit(bool bPolozka) {
  return StrazRozuctovaneho(bPolozka);
}

// The line fixed the currency and the advance.
bool TUCT_PreddavokForm::FBeforeResetPolozka() {
  // Locks the currency, the advance and the rate's date before a line is started. FAfterReset
  // lifts the locks on the currency and the date.
  DisableCiselnik(DBMena_refer);
  DisableCiselnik(DBZaloha_refer);
  DBDatum_kurzu->setEnabled(false);
  return true;
}

void TUCT_PreddavokForm::VFocus() { VSetFocus(DBRefer); }
void TUCT_PreddavokForm::VFocusPolozka() { VSetFocus(DBText_r); }
