/*
 * Builds the entry form of a cash document over the header and line data sets, and opens, closes
 * or fills its editors as the document's state, type and operation code change. The constructor
 * lays out the editors and connects the field handlers. A change of type runs through NastavMenu,
 * which swaps the operation codes, and then sets the control statement code. FRezimPolozka decides
 * from a line's operation code what can be typed. Handlers that write kod_kv themselves raise
 * bMeniKod first, so that one write does not set off another. The checks and the saving belong to
 * the record reached through Doklad().
 */
#include "money/cash/UCT_PokladnaForm.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_StavPenazi.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_PonukaKodov.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QComboBox>
#include <array>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

// Built on the first call and kept for later ones; an item reads as the code, a dash and its
// description. The codes of both document types stand in one list, so a code that does not fit the
// type can be picked, and DBKod_kvChange puts it right. The list must hold the codes that
// TUCT_PokladnaZaznam::KodKVTypu accepts.
const TSYS_ComboColumn& KodyKV() {
  static const TSYS_ComboColumn kody = [] {
    TSYS_ComboColumn c;
    for (const char* s : {"XX", "B3", "C2", "D1", "D2"})
      c.aItems << TSYS_ComboItem{QString::fromLatin1(s), QString::fromLatin1(s) + QStringLiteral(" - ") +
                                                            PopisKodKV(QString::fromLatin1(s))};
    return c;
  }();
  return kody;
}

} // namespace

// The layout calls fill the editor pointers through Do(), and the mode methods and handlers use
// those pointers without a null check. Therefore the panels come first, the field handlers after
// them and FormCreate last.
TUCT_PokladnaForm::TUCT_PokladnaForm() : TUCT_PenaznyForm(std::make_unique<TUCT_PokladnaZaznam>()) {
  setObjectName(QStringLiteral("UCT_PokladnaForm"));
  setWindowTitle(QStringLiteral("Pokladničné doklady"));

  // PanelHlavicky hands back in pRiadok the row that the left and the right panel are added to
  // below.
  QHBoxLayout* pRiadok = nullptr;
  QWidget* pLavy = PanelHlavicky(pRiadok);
  QWidget* pStav = nullptr;
  // The currency, the totals and the state are read only: the record takes the currency from the
  // cash desk and counts the totals from the lines.
  TSYS_FormLayout(pLavy, Hlavicka, &ZaznamHlavicky)
      .Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Dátum:", Date("datum").Do(DBDatum), "Typ dokladu:",
           Combo("typ", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypPoklDokladu)).Do(DBTyp))
      .Row("Text:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Partner:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("Názov:", Edit("p_nazov").Dlzka(255))
      .Row("IČO:", Edit("p_ico").Dlzka(10), "DIČ/IČ:", Edit("p_dic").Dlzka(14), "IČ DPH:", Edit("p_icdph").Dlzka(14))
      .Row("Mena:", Lookup("mena_refer").ReadOnly(), "Dátum kurzu:", Date("datum_kurzu").Do(DBDatum_kurzu))
      .Row("Kurz:", Calc("kurz").Do(DBKurz), "Počet meny:", Calc("pocet_meny").Do(DBPocet_meny))
      .Row("Suma dokladu:", Calc("suma_dokl").ReadOnly(), "Suma dokladu v CM:", Calc("suma_dokl_cm").ReadOnly())
      .Row("Stav dokladu:",
           Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly().Do(pStav));
  pStav->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  pRiadok->addWidget(pLavy, 1);

  auto* pPravy = new QVBoxLayout;
  pRiadok->addLayout(pPravy);
  pPravy->addWidget(PanelStavu(tsMain, QStringLiteral("pnlStavPokladne"), QStringLiteral("Stav pokladne"),
                               {"Počiatočný stav", "Výdavky (-)", "Príjmy (+)", "Konečný stav"}, aStav, lblMena));
  auto* pKV = new QGroupBox(QStringLiteral("Kontrolný výkaz DPH"), tsMain);
  pKV->setObjectName(QStringLiteral("pnlKV"));
  // Kept as a member because FormCreate shows or hides the whole block by it.
  pnlKV = pKV;
  TSYS_FormLayout(pKV, Hlavicka, &ZaznamHlavicky)
      .Row("Dátum pre nápočet:", Date("datum_kv"))
      .Row("Kód KV:", Combo("kod_kv", KodyKV()).Do(DBKod_kv))
      .Row("Dodatočné KV:", Combo("dodatocne_kv", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV)))
      .Row("Por. číslo dokl. :", Edit("por_cislo_dokladu").Dlzka(40))
      .Row("Pôvodný dokl.:", Edit("por_cislo_pov_dokladu").Dlzka(40));
  pPravy->addWidget(pKV);
  pPravy->addStretch();

  // The operation menu starts with the receipt codes, as a new document starts as a receipt;
  // NastavMenu later changes the codes inside the same menu, which it reaches through PopupOp.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Č.r.:", Edit("riadok").Dlzka(6).Do(DBRiadok), "Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r))
      .Row("Op.:", Edit("operacia").Dlzka(1).Ponuka(KodyPrijmov(), QStringLiteral("Op"), PopupOp).Do(DBOperacia),
           "Var. symbol:", Edit("parznak").Dlzka(10).Do(DBParznak), "Párový doklad:",
           Lookup("parovy_refer").Do(DBParovy_refer), "Doklad zálohy:", Lookup("zaloha_refer").Do(DBZaloha_refer))
      .Row("Kód DPH:", Lookup("sadzba_refer").Do(DBSadzba_refer), "Ods.:",
           Edit("odsek").Dlzka(1).Ponuka(KodyOdpoctu49(), QStringLiteral("Ods"), PopupOds).Do(DBOdsek),
           "Suma riadku:", Calc("suma_r").Do(DBSuma_r), "Suma riadku:", Calc("suma_r_cm").Do(DBSuma_r_cm))
      .Row("Kontácia:", Lookup("kontacia_refer").Do(DBKontacia_refer), "Účet:", Lookup("ucet_refer").Do(DBUcet_refer),
           "Útvar:", Lookup("utvar_refer").Do(DBUtvar_refer), "Okruh:", Lookup("okruh_refer").Do(DBOkruh_refer));

  StlpceRiadkov({{"riadok", "R.", 30},          {"text_r", "Text riadku", 180},  {"operacia", "O.", 25},
                 {"parznak", "Var. symbol", 80}, {"parovy_refer", "Párový", 80},  {"sadzba_refer", "Kód", 40},
                 {"odsek", "Ods.", 35},          {"suma_r", "Suma riadku", 90},   {"dph", "DPH", 80},
                 {"suma_r_cm", "Suma riadku v CM", 90}, {"dph_cm", "DPH v CM", 80},
                 {"kontacia_refer", "Kontácia", 60}, {"ucet_refer", "Účet", 60}, {"utvar_refer", "Útvar", 50},
                 {"okruh_refer", "Okruh", 50},   {"ucet_nazov", "Názov účtu", 0}});

  TSYS_FieldLink::OnChange(Polozka, QStringLiteral("operacia"), this, [this] { DBOperaciaChange(); });
  // The date is taken over on leaving the editor and not on each change, so that datum_kv gets the
  // finished date.
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("datum"), this, [this] { DBDatumExit(); });
  TSYS_FieldLink::OnChange(Hlavicka, QStringLiteral("typ"), this, [this] { DBTypChange(); });
  TSYS_FieldLink::OnChange(Hlavicka, QStringLiteral("kod_kv"), this, [this] { DBKod_kvChange(); });
  PripojSymbol();
  // Called from the constructor, a virtual method runs in this class's version, even if a form is
  // derived from this one. It needs pnlKV, which exists by now.
  FormCreate();
}

// The cast is not checked. It holds because the constructor gives the base form a
// TUCT_PokladnaZaznam.
TUCT_PokladnaZaznam& TUCT_PokladnaForm::Doklad() { return static_cast<TUCT_PokladnaZaznam&>(Zaznam()); }

void TUCT_PokladnaForm::FormCreate() {
  TUCT_PenaznyForm::FormCreate();
  // Hiding the block does not empty its fields: DBTypChange and DBDatumExit write kod_kv and
  // datum_kv whether it is shown or not.
  TSYS_FormLayout::Zobraz(pnlKV, TUCT_PokladnaZaznam::PouzivaKV());
}

// Brings in line what depends on the document's currency and type: the two currency captions of
// the balance panel, the line amounts and the operation codes. It is called when the type changes
// and in mode "B".
void TUCT_PokladnaForm::NastavMenu() {
  const QString sHlavna = SYS_Global->GetHlavnaMena();
  lblMena[0]->setText(sHlavna);
  lblMena[1]->setText(Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString().trimmed());
  NastavSumyRiadku();
  // If PopupOp is null or another kind of menu, the cast gives null and the codes stay as they
  // are.
  if (auto* p = dynamic_cast<TSYS_PonukaKodov*>(PopupOp))
    p->NastavKody(Doklad().Prijmovy() ? KodyPrijmov() : KodyVydavkov());
}

void TUCT_PokladnaForm::ObnovStavy() {
  // The balance is asked by the folder, not by the document, so it belongs to the whole desk.
  ZobrazStav(aStav, GetStavPokladne(nCislo_zlozky), true);
}

// ---- header

bool TUCT_PokladnaForm::FCanEdit(bool bPolozka) {
  // A document in another state than R can be edited in full. In state R, a posted document, the
  // lines are refused, with the reason left in sCanEditMessage, while the header is let through
  // with a notice when the form is visible; FRezim then keeps its date and partner closed.
  if (Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R"))
    return true;
  if (bPolozka) {
    sCanEditMessage = QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! Pred opravou "
                                     "doklad najskôr stornujte !");
    return false;
  }
  if (bVizualny)
    SYS_Error->SetInfo(QStringLiteral("Doklad už bol účtovaný a dá sa len čiastočne opravovať ! Pred celkovou "
                                      "opravou doklad najskôr stornujte !"));
  return true;
}

bool TUCT_PokladnaForm::FRezim(const QString& sRezim) {
  if (sRezim == QLatin1String("I")) {
    PovolEditory({DBRefer, DBDatum, DBPartner_refer, DBPartner_nazov, DBTyp}, true);
  } else if (sRezim == QLatin1String("B")) {
    // The type decides which operation codes a line may have, and FKontrolaPolozka checks each
    // line against it. Another type chosen later would leave the stored lines with codes of the
    // wrong set.
    DBTyp->setEnabled(false);
    // The date and the partner are open until the document is posted or its VAT is closed. The
    // rate date also needs a foreign currency, because in the main currency the rate is fixed at 1
    // for 1 unit.
    const bool bOtvoreny = Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R") &&
                           !JePoUzavierkeDPH(nCislo_subjektu);
    PovolEditory({DBDatum, DBPartner_refer, DBPartner_nazov}, bOtvoreny);
    DBDatum_kurzu->setEnabled(bOtvoreny && Doklad().Cudzia());
    NastavMenu();
  }
  return true;
}

// Gives the document a control statement code that fits its new type: with the default D2 a
// receipt gets D2 and an expenditure B3. A default of XX leaves the code untouched. Nothing is
// written in browse, so merely showing a document does not change it.
void TUCT_PokladnaForm::DBTypChange() {
  if (Hlavicka.State() == TDataSetState::Browse || bMeniKod)
    return;
  NastavMenu();
  const QString sPredvoleny = GetKodKV(QStringLiteral("POKL"));
  if (sPredvoleny == QLatin1String("XX"))
    return;
  // Writing kod_kv calls DBKod_kvChange, which returns at once while the flag is up.
  bMeniKod = true;
  Hlavicka.FieldByName(QStringLiteral("kod_kv"))
      .SetAsString(Doklad().Prijmovy() ? sPredvoleny : QStringLiteral("B3"));
  bMeniKod = false;
}

// Replaces a picked code that does not belong to the document's type: C2 on a receipt becomes D2,
// D1 on an expenditure becomes B3. A fitting code is left alone, even if the field pads it with
// blanks.
void TUCT_PokladnaForm::DBKod_kvChange() {
  if (Hlavicka.State() == TDataSetState::Browse || bMeniKod)
    return;
  TSYS_Field& kod = Hlavicka.FieldByName(QStringLiteral("kod_kv"));
  const QString sKod = TUCT_PokladnaZaznam::KodKVTypu(kod.AsString(), Doklad().Prijmovy());
  if (sKod == kod.AsString().trimmed())
    return;
  // The write below calls this same handler again; the flag ends that second call.
  bMeniKod = true;
  kod.SetAsString(sKod);
  bMeniKod = false;
}

// Copies the document's date over datum_kv whatever stood there, so a different date for the
// statement has to be entered after the document's date.
void TUCT_PokladnaForm::DBDatumExit() {
  if (Hlavicka.State() != TDataSetState::Browse)
    Hlavicka.FieldByName(QStringLiteral("datum_kv")).SetAsDate(Hlavicka.FieldByName(QStringLiteral("datum")).AsDate());
}

void TUCT_PokladnaForm::AfterCiselnik(const QString& sField, int nCS) {
  TUCT_PenaznyForm::AfterCiselnik(sField, nCS);
  if (nCS <= 0)
    return;
  // The partner's name and numbers are copied into the header's own fields, where they can be
  // changed for this voucher without touching the partner. With nCS of 0 or less the method has
  // returned already and the earlier copies stay.
  if (Je(sField, "partner")) {
    // A failed read leaves the printed data as they were.
    try {
      const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
          QStringLiteral("SELECT sknazov, ico, dic, icdph FROM ksz.obchodni_partneri WHERE cislo_subjektu = :p"),
          {{QStringLiteral("p"), nCS}});
      if (r.RowCount() > 0)
        for (int i = 0; i < 4; ++i)
          Hlavicka.FieldByName(std::array{"p_nazov", "p_ico", "p_dic", "p_icdph"}[i])
              .SetAsString(r.AsString(0, i));
    } catch (...) {
    }
  } else if (Je(sField, "sadzba")) {
    // A receipt has no deduction code. An expenditure with a VAT code must have 1, 2 or 3 to pass
    // FKontrolaPolozka, so an empty one becomes 1, while a 2 already typed stays.
    if (Doklad().Prijmovy())
      Polozka.FieldByName("odsek").Clear();
    else if (Polozka.FieldByName("odsek").AsString().trimmed().isEmpty())
      Polozka.FieldByName("odsek").SetAsString(QStringLiteral("1"));
  }
}


bool TUCT_PokladnaForm::FAcceptPolozka(TSYS_DataSet& QP) {
  // A copy takes the direct and transit lines, never the rounding line.
  const QString sOp = QP.FieldByName(QStringLiteral("operacia")).AsString().trimmed();
  // The rounding line has the code + like an ordinary direct line, so its text tells it apart. The
  // copy gets a rounding line of its own from ZaokruhliDoklad when it needs one.
  const bool bZaokruhlenie = sOp == QLatin1String("+") &&
                             QP.FieldByName(QStringLiteral("text_r")).AsString() == TUCT_PokladnaZaznam::sZaokruhlenie;
  // Lines with other codes pay a document or draw an advance, and those links are not copied, so
  // the lines are left out as a whole.
  return !bZaokruhlenie && (sOp == QLatin1String("+") || sOp == QLatin1String("P") || sOp == QLatin1String("-") ||
                            sOp == QLatin1String("V"));
}


// ---- lines

// A started line fixes the document's type.
bool TUCT_PokladnaForm::FBeforeResetPolozka() {
  DBTyp->setEnabled(false);
  return TUCT_PenaznyForm::FBeforeResetPolozka();
}

void TUCT_PokladnaForm::VFocusPolozka() { VSetFocus(DBText_r); }

// Sets the line's editors for the mode. In mode "B" they are first opened broadly and then closed
// by the operation code; a later call overrides an earlier one, so the order of the calls matters.
bool TUCT_PokladnaForm::FRezimPolozka(const QString& sRezim) {
  const QList<QWidget*> aUctovanie{DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer};
  const QList<QWidget*> aDPH{DBSadzba_refer, DBOdsek};
  const QList<QWidget*> aSumy{DBSuma_r, DBSuma_r_cm};
  const bool bJU = SYS_Global->IsJU();
  const bool bVydavkovy = !Doklad().Prijmovy();
  if (sRezim == QLatin1String("B")) {
    if (bVizualny)
      ObnovStavy();
    // The line number and the operation code of a stored line stay closed, because its advance
    // record is written with both of them.
    PovolEditory({DBRiadok, DBOperacia, DBParovy_refer, DBZaloha_refer}, false);
    PovolEditory({DBParznak, DBSuma_r, DBSuma_r_cm}, true);
    PovolEditory(aDPH, true);
    PovolEditory(aUctovanie, true);
    const QString sOp = Polozka.FieldByName(QStringLiteral("operacia")).AsString().trimmed();
    if (sOp == QLatin1String("+") || sOp == QLatin1String("-")) {
      EnableCiselnik(DBParovy_refer);
    } else if (JeOperaciaUhrady(sOp)) {
      // A paying line leaves its amounts open but not its booking or its VAT.
      PovolEditory(aUctovanie + aDPH, false);
      EnableCiselnik(DBParovy_refer);
    } else if (sOp == QLatin1String("S") || sOp == QLatin1String("T")) {
      // An S or T line takes its amount from its advance, so the amounts are closed too. The
      // partner editors belong to the header, so this reaches beyond the line; FRezim sets them
      // again.
      PovolEditory({DBParznak, DBPartner_refer, DBPartner_nazov}, false);
      PovolEditory(aUctovanie + aDPH + aSumy, false);
    } else {
      PovolEditory(aUctovanie + aDPH, false);
    }
    // The label may not exist, hence the null check. The test follows the choice by code, so the
    // amounts end up closed even where the code has left them open.
    if (lblUzavrete && !lblUzavrete->text().isEmpty())
      PovolEditory(aDPH + aSumy, false);
    DBOdsek->setEnabled(bVydavkovy);
    UctovanieJU(sOp);
  } else if (sRezim == QLatin1String("I")) {
    PovolEditory({DBRiadok, DBOperacia, DBParznak, DBSadzba_refer, DBSuma_r, DBSuma_r_cm}, true);
    DBOdsek->setEnabled(bVydavkovy);
    PovolEditory(aUctovanie, true);
    // A new line has no operation code yet, so there is nothing to pay or to draw from.
    PovolEditory({DBParovy_refer, DBZaloha_refer}, false);
    // In single-entry books the line is booked by its kind of income or expense in ucet_refer,
    // which FKontrolaPolozka demands, and not by a posting template.
    if (bJU)
      DisableCiselnik(DBKontacia_refer);
  }
  return true;
}

void TUCT_PokladnaForm::ZmenaOperacie(const QString&, bool bPriama) {
  // Cleared even if the new operation is a direct one; AfterCiselnik puts 1 back when a VAT code
  // is picked on an expenditure.
  Polozka.FieldByName("odsek").Clear();
  DBOdsek->setEnabled(bPriama && !Doklad().Prijmovy());
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_PokladnaForm);
