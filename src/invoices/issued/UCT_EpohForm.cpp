/*
 * Builds the edit form of an issued invoice and reacts to what the user picks or leaves in it. The
 * constructor binds the editors to two datasets, Hlavicka for the header and Polozka for the
 * lines, and stores some of them in members that the other methods lock and unlock. BeforeCiselnik
 * narrows a pick list, AfterCiselnik passes the chosen number to the record, and
 * AfterClearCiselnik takes an advance back. Calculations are left to TUCT_EpohZaznam, reached
 * through Faktura(), while FRezim and FRezimPolozka prepare record and editors for the mode.
 */
#include "invoices/issued/UCT_EpohForm.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>

using namespace SYS_Layout;

namespace {

// The sections of the VAT control statement an issued invoice falls into.
const TSYS_ComboColumn& KodyKV() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. The list offers C1 where that of the other receivables has D1.
  static const TSYS_ComboColumn kody = [] {
    TSYS_ComboColumn c;
    for (const char* s : {"XX", "A1", "A2", "C1", "D2"})
      c.aItems.append({QString::fromLatin1(s), PopisKodKV(QString::fromLatin1(s))});
    return c;
  }();
  return kody;
}

} // namespace

TUCT_EpohForm::TUCT_EpohForm() : TUCT_FakturaForm(std::make_unique<TUCT_EpohZaznam>()) {
  setObjectName(QStringLiteral("UCT_EpohForm"));
  setWindowTitle(QStringLiteral("Faktúry odberateľom"));
  bFakturaForm = true;
  sStrana = QStringLiteral("I");

  // Do() hands the new editor to a member, and the methods below use these members without a null
  // test. An editor removed from the layout therefore has to leave those methods too.
  TSYS_FormLayout hlavny(tsMain, Hlavicka, &ZaznamHlavicky);
  hlavny.Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Externé ID:", Edit("externe_id").ReadOnly(),
           "Stav dokladu:", Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly())
      .Row("Bankový účet 1:", Lookup("ucet_banky_refer").Do(DBUcet_banky_refer), "2:", Lookup("ucet_banky2_refer"),
           "3:", Lookup("ucet_banky3_refer"))
      .Row("Partner:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov),
           "IČ DPH:", Edit("p_icdph").ReadOnly())
      .Row("VS / ŠS:", Edit("parznak").Dlzka(10).Do(DBParznak), Edit("spec_sym").Dlzka(10), "KS:",
           Lookup("konst_sym_refer"), Check("opravny", QStringLiteral("opravný doklad")).Do(DBOpravny))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena_refer), "Dátum kurzu:", Date("datum_kurzu").Do(DBDatum_kurzu),
           "Kurz:", Calc("kurz").Do(DBKurz), "Počet:", Calc("pocet_meny").Do(DBPocet_meny));
  RozlozSumy(hlavny, true);
  RozlozDatumy(hlavny, true);
  hlavny.Row("Typ faktúry:", Lookup("skupina_faktury_refer"), Lookup("skupina_faktury_nazov"), "Upomienka:",
           Date("d_upomienky").ReadOnly(), "Penalizácia:", Date("d_penalizacie").ReadOnly())
      .Row("Dátum pre nápočet:", Date("datum_kv").Do(DBDatum_kv), "Poradové číslo fa.:",
           Edit("por_cislo_faktury").Dlzka(40), "Dodatočné KV:",
           Combo("dodatocne_kv", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV)))
      .Row("Kód KV:", Combo("kod_kv", KodyKV()), "Pôvodná faktúra:",
           Lookup("povodna_faktura_refer").Do(DBPovodna_faktura_refer), "číslo:", Edit("por_cislo_pov_faktury").Dlzka(40))
      .Row("Účet pohľadávok:", Lookup("ucet_faktury_refer").Do(DBUcet_faktury_refer), "IČ DPH vlastné:",
           Lookup("dic_refer"))
      .Row(Check("dph_po_platbe", QStringLiteral("DPH sa uplatňuje na základe prijatia platby")),
           Check("nevymahatelna_pohladavka", QStringLiteral("Nevymáhateľná pohľadávka (§25a zákona)")).Do(DBNevymahatelna));
  lblStavUhrady = PridajStavUhrady(hlavny.Layout(), DBNeuhr_suma_cm, tsMain);

  StrankyPohladavky("Doplnenie:");

  // The lines get a layout of their own over Polozka. Its kod_kv is a plain two-character edit,
  // while the header's field of the same name is a combo over KodyKV().
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      .Row("Kód DPH:", Lookup("sadzba_refer").Do(DBSadzba_refer), Lookup("sadzba_nazov"), "Záloha:",
           Lookup("zaloha_refer").Do(DBZaloha_refer))
      // Of each pair of unit-price and amount edits only the one of the invoice's currency shows.
      .Row("Množstvo:", Calc("mnozstvo").Do(DBMnozstvo), "MJ:", Edit("mj").Dlzka(10), "Jedn. cena:",
           Calc("jedn_cena").Do(DBJedn_cena), "Jedn. cena:", Calc("jedn_cena_cm").Do(DBJedn_cena_cm), "Suma riadku:",
           Calc("suma_r").Do(DBSuma_r), "Suma riadku:", Calc("suma_r_cm").Do(DBSuma_r_cm), "DPH:", Calc("dph").ReadOnly())
      .Row("Kontácia:", Lookup("kontacia_refer").Do(DBKontacia_refer), Lookup("kontacia_nazov"), "Účet:",
           Lookup("ucet_refer").Do(DBUcet_refer), "Útvar:", Lookup("utvar_refer").Do(DBUtvar_refer), "Okruh:",
           Lookup("okruh_refer").Do(DBOkruh_refer))
      .Row("Kód KV:", Edit("kod_kv").Dlzka(2).Do(DBKod_kv), "Colný sadzobník:", Lookup("kod_clo_refer"),
           "Druh tovaru:", Lookup("kod_druh_refer"));

  RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("R."), 40);
  RDevGrid->AddColumn(QStringLiteral("text_r"), QStringLiteral("Text riadku"), 220);
  RDevGrid->AddColumn(QStringLiteral("sadzba_refer"), QStringLiteral("Kód DPH"), 70);
  RDevGrid->AddColumn(QStringLiteral("mnozstvo"), QStringLiteral("Množstvo"), 80);
  RDevGrid->AddColumn(QStringLiteral("jedn_cena"), QStringLiteral("Jedn. cena"), 90);
  RDevGrid->AddColumn(QStringLiteral("suma_r"), QStringLiteral("Suma riadku"), 100);
  RDevGrid->AddColumn(QStringLiteral("suma_r_cm"), QStringLiteral("Suma riadku v mene"), 100);
  RDevGrid->AddColumn(QStringLiteral("dph"), QStringLiteral("DPH"), 90);
  RDevGrid->AddColumn(QStringLiteral("kontacia_refer"), QStringLiteral("Kontácia"), 80);

  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("opravny"), this, [this] { DBOpravnyClick(); });
  Pripoj();
}

// The cast holds because the constructor gives the base a TUCT_EpohZaznam; with another record
// type there it would be undefined behaviour.
TUCT_EpohZaznam& TUCT_EpohForm::Faktura() { return static_cast<TUCT_EpohZaznam&>(Zaznam()); }

void TUCT_EpohForm::FormCreate() {
  TSYS_DokladUctForm::FormCreate();
  TSYS_FormLayout::Zobraz(DBNeuhr_suma, true);
  for (TSYS_DBCalcEdit* p : {DBNeuhr_suma, DBNeuhr_suma_cm})
    p->setEnabled(bPocStavFaktury);
  // The first list names header fields and the second fields of the line, which is why kod_kv is
  // in both.
  ZobrazPodlaRoka({"kod_kv", "datum_kv", "dodatocne_kv", "povodna_faktura_refer", "por_cislo_pov_faktury"},
                  {"kod_kv", "kod_clo_refer", "kod_druh_refer"});
}

// The filters are tried in order: advances, dic, bank accounts, then those shared by receivables.
// The last get a delivery date for sadzba and a null QDate for the other fields. False comes back
// only when the base refuses the pick.
bool TUCT_EpohForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  // FiltrZalohy answers true for a field it has dealt with, and the other filters are then
  // skipped.
  if (FiltrZalohy(sField))
    return true;
  if (Je(sField, "dic")) {
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.evidencia_dic e WHERE e.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND e.typ = 'V')"));
  } else if (Je(sField, "ucet_banky") || Je(sField, "ucet_banky2") || Je(sField, "ucet_banky3")) {
    // Accounts in the main currency or the invoice's currency count: with ids 1 and 5, an account
    // in 1 or 5 passes and one in 7 does not. When the invoice is in the main currency both
    // parameters are equal and one currency is left.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.bankove_ucty b WHERE b.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND b.mena IN (:banka_hlavna, :banka_mena))"),
                      {{QStringLiteral("banka_hlavna"), SYS_Global->GetHlavnaMenaID()},
                       {QStringLiteral("banka_mena"), Hlavicka.FieldByName("mena").AsInteger()}});
  } else {
    // A corrective invoice offers the VAT codes of the invoice it corrects.
    FiltrPolozkyPohladavky(sField, Je(sField, "sadzba") ? GetDatumDodania(Hlavicka.FieldByName("d_dodania").AsDate(),
                                                                          Hlavicka.FieldByName("povodna_faktura").AsInteger())
                                                         : QDate());
  }
  return true;
}

void TUCT_EpohForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  TUCT_EpohZaznam& f = Faktura();
  // The number is tested first, so VyberHlavicky sees only a positive one; when it answers true,
  // the pick was the header's and is finished.
  if (nCS <= 0 || VyberHlavicky(f, sField, nCS))
    return;
  if (Je(sField, "text_pred") || Je(sField, "text_za")) {
    f.VyberText(Je(sField, "text_za"), nCS);
  } else if (Je(sField, "sadzba")) {
    OverRokDPH(f.DatumDPH());
  } else if (Je(sField, "kontacia")) {
    f.VyberKontaciu(nCS);
  } else if (Je(sField, "zaloha")) {
    f.VyberZalohu(nCS);
    // The posting and the VAT code now come with the advance, so their pick lists stay closed
    // until the advance is cleared or the line's mode is set again.
    for (TSYS_ButtonEdit* p : {DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer, DBSadzba_refer})
      DisableCiselnik(p);
  }
}

void TUCT_EpohForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladUctForm::AfterClearCiselnik(sField);
  if (!Je(sField, "zaloha"))
    return;
  Faktura().ZrusZalohu();
  VSetFocus(DBText_r);
  EnableCiselnik(DBSadzba_refer);
  // The VAT code opens again in either case, the four posting fields only when IsPU() holds.
  if (SYS_Global->IsPU())
    for (TSYS_ButtonEdit* p : {DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer})
      EnableCiselnik(p);
}

QList<QWidget*> TUCT_EpohForm::EditoryHlavicky() const {
  return {DBPartner_refer, DBPartner_nazov, DBParznak, DBOpravny, DBD_dodania, DBD_vyhotovenia, DBD_evidencie,
          DBUcet_faktury_refer};
}

// A saved invoice reads its VAT date anew.
bool TUCT_EpohForm::FRezim(const QString& sRezim) {
  // Done before the base switches the mode, so code that runs in the switch does not meet the old
  // date. A new invoice, mode "I", keeps what it has.
  if (sRezim != QLatin1String("I"))
    Faktura().ZabudniDatumDPH();
  return TUCT_FakturaForm::FRezim(sRezim);
}

bool TUCT_EpohForm::FRezimPolozka(const QString& sRezim) {
  const bool bNovy = sRezim == QLatin1String("I");
  bNovy ? EnableCiselnik(DBZaloha_refer) : DisableCiselnik(DBZaloha_refer);
  // The last argument is true for an existing line with an advance: zaloha 42 in a mode other than
  // "I" gives true, while zaloha 0 or a new line gives false.
  PovolPolozku(sRezim, {DBSadzba_refer, DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer},
               {DBMnozstvo, DBJedn_cena, DBJedn_cena_cm, DBSuma_r, DBSuma_r_cm},
               !bNovy && Polozka.FieldByName(QStringLiteral("zaloha")).AsInteger() > 0);
  return true;
}

void TUCT_EpohForm::DBParznakExit() { Faktura().PoVariabilnomSymbole(); }
void TUCT_EpohForm::DBD_dodaniaExit() { Faktura().PoDatumeDodania(); }
// Editor and method names do not match one to one: leaving evidencie runs PoDatumeVyhotovenia, and
// leaving vyhotovenia runs PoDatumePripadu. TUCT_EpohIneForm pairs them the same way.
void TUCT_EpohForm::DBD_evidencieExit() { Faktura().PoDatumeVyhotovenia(); }
void TUCT_EpohForm::DBD_vyhotoveniaExit() { Faktura().PoDatumePripadu(); }
void TUCT_EpohForm::DBMnozstvoExit() { Faktura().SumaRiadku(); }

void TUCT_EpohForm::DBOpravnyClick() {
  const bool bOpravny = DBOpravny->isChecked();
  // The uncollectable flag goes with a corrective invoice, so unticking opravny sets it back to
  // "N". Outside an edit nothing is written and only the check box is enabled or disabled.
  if (!bOpravny && Hlavicka.Editing())
    Hlavicka.FieldByName(QStringLiteral("nevymahatelna_pohladavka")).SetAsString(QStringLiteral("N"));
  DBNevymahatelna->setEnabled(bOpravny);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EpohForm);
