/*
 * Builds the entry form of a received invoice and keeps its editors in step with the record behind
 * it. The public constructor lays out the header, the sums and dates and then the lines, and ends
 * with PripojZavazku, which needs those editors; a derived form repeats the sequence with its own
 * rows. From then on the form reacts: BeforeCiselnik narrows a pick list, AfterCiselnik hands the
 * choice to the record through Faktura(), and the exit handlers pass on typed values. The line
 * editors are locked by FRezimPolozka on a change of mode and by PovolRiadok when an advance is
 * picked or cleared, both over the list in EditoryRiadku.
 */
#include "invoices/received/UCT_EZavForm.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

// The sections of the VAT control statement a received invoice falls into.
const TSYS_ComboColumn& KodyKV() {
  // Built on the first call and shared by the header's combo and the line's, so both offer the
  // same sections.
  static const TSYS_ComboColumn kody = TUCT_EZavForm::StlpecKodovKV({"XX", "B1", "B2", "C2"});
  return kody;
}

// Lookup editors are switched through EnableCiselnik and DisableCiselnik, other widgets by
// setEnabled. The list must hold no null: a null entry fails the cast and would be dereferenced in
// the else branch.
void Povol(const QList<QWidget*>& a, bool b) {
  for (QWidget* p : a)
    if (auto* pLookup = dynamic_cast<TSYS_ButtonEdit*>(p))
      b ? TSYS_BaseForm::EnableCiselnik(pLookup) : TSYS_BaseForm::DisableCiselnik(pLookup);
    else
      p->setEnabled(b);
}

} // namespace

const TSYS_ComboColumn& TUCT_EZavForm::KodyOdpoctu() {
  // The first text of each pair is the code itself, one character like the odsek edit it is
  // offered for; the second is the wording shown with it.
  static const TSYS_ComboColumn kody{
      {{QStringLiteral("1"), QStringLiteral("(1) - s možnosťou odpočítania dane podľa §49 ods. 2")},
       {QStringLiteral("2"), QStringLiteral("(2) - bez možnosti odpočítania dane podľa §49 ods. 3")},
       {QStringLiteral("3"), QStringLiteral("(3) - s povinnosťou použiť koeficient podľa §49 ods. 4")}}};
  return kody;
}

TSYS_ComboColumn TUCT_EZavForm::StlpecKodovKV(std::initializer_list<const char*> aKody) {
  TSYS_ComboColumn c;
  // The combo keeps the order of aKody. Only the code is given by the caller, its description
  // comes from PopisKodKV, so {"XX", "B1"} yields two described items.
  for (const char* s : aKody)
    c.aItems.append({QString::fromLatin1(s), PopisKodKV(QString::fromLatin1(s))});
  return c;
}

// Sets what both payable forms share and lays out nothing, because a derived form over its own
// record brings its own rows.
TUCT_EZavForm::TUCT_EZavForm(std::unique_ptr<TUCT_EZavZaznam> p) : TUCT_FakturaForm(std::move(p)) {
  bFakturaForm = true;
  sStrana = QStringLiteral("U");
}

TUCT_EZavForm::TUCT_EZavForm() : TUCT_EZavForm(std::make_unique<TUCT_EZavZaznam>()) {
  setObjectName(QStringLiteral("UCT_EZavForm"));
  setWindowTitle(QStringLiteral("Faktúry od dodávateľov"));

  // Do(...) puts the editor just made into the given member. A member no row fills stays null, and
  // an editor without Do, such as the header's kod_kv, has to be found by its field name.
  TSYS_FormLayout hlavny(tsMain, Hlavicka, &ZaznamHlavicky);
  // The long texts (names, the control-statement section) end their rows, so the
  // columns of the short editors stay narrow.
  hlavny.Row("Číslo dokl.:", Edit("refer").Dlzka(30).Do(DBRefer), "Stav dokladu:",
             Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly(), "Prevodný príkaz:",
             Date("d_prikazu").ReadOnly())
      .Row("Obch. part.:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov),
           "IČ DPH tuz.:", Edit("p_icdph").ReadOnly(), "IČ DPH zahr.:", Lookup("dic_refer"))
      .Row("IBAN partnera:", Edit("p_iban").Dlzka(40).Do(DBP_iban), "Banka:", Lookup("p_kod_b_refer"),
           Lookup("p_kod_b_nazov"))
      .Row("VS / ŠS:", Edit("parznak").Dlzka(10).Do(DBParznak), "", Edit("spec_sym").Dlzka(10), "KŠ:",
           Lookup("konst_sym_refer"), "", Check("opravny", QStringLiteral("opr. doklad")).Do(DBOpravny))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena_refer), "Dátum kurzu:", Date("datum_kurzu").Do(DBDatum_kurzu),
           "Kurz:", Calc("kurz").Do(DBKurz), "Počet:", Calc("pocet_meny").Do(DBPocet_meny));
  // These helpers add to the same layout, so their place between the two chains of rows is also
  // their place on the tab.
  RozlozSumy(hlavny, true);
  RozlozDatumy(hlavny, false);
  hlavny.Row("Spôsob úhrady:", Lookup("sposob_uhr_refer"), Lookup("sposob_uhr_nazov"), "Typ faktúry:",
           Lookup("skupina_faktury_refer"), Lookup("skupina_faktury_nazov"))
      .Row("Poradové číslo fa.:", Edit("por_cislo_faktury").Dlzka(40).Do(DBPor_cislo_faktury), "Dátum pre nápočet:",
           Date("datum_kv"), "Dodatočné KV:",
           Combo("dodatocne_kv", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DodatocneKV)))
      .Row("Pôvodná faktúra:", Lookup("povodna_faktura_refer").Do(DBPovodna_faktura_refer), "( poradové číslo ):",
           Edit("por_cislo_pov_faktury").Dlzka(40), "Účet záväzkov:",
           Lookup("ucet_faktury_refer").Do(DBUcet_faktury_refer))
      .Row("Kód KV:", Combo("kod_kv", KodyKV()))
      .Row(Check("dph_po_platbe", QStringLiteral("DPH sa uplatňuje na základe prijatia platby")),
           Check("nevymahatelna_pohladavka", QStringLiteral("Nevymáhateľná pohľadávka (§53b zákona)")).Do(DBNevymahatelna));
  // Has to follow RozlozSumy: the payment state is attached to the unpaid-sum editor, which the
  // rows written out here do not create.
  lblStavUhrady = PridajStavUhrady(hlavny.Layout(), DBNeuhr_suma_cm, tsMain);

  // Comes before PripojZavazku, which narrows DBKod_kv. Were that pointer still null, the cast
  // there would skip it silently and the line's combo would keep its full width.
  RozlozRiadky(KodyKV(), true);
  // These two handlers are connected here and not in PripojZavazku, so a derived form gets neither
  // the corrective-flag handling nor the B1 hint unless it connects them itself.
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("opravny"), this, [this] { DBOpravnyClick(); });
  TSYS_FieldLink::OnLeave(Polozka, QStringLiteral("kod_kv"), this, [this] { DBKod_kvPropertiesChange(); });
  PripojZavazku();
}

// bCerpanie acts in two places, on the advance lookup in the VAT row and on the zaloha_refer
// column of the grid. When it is false DBZaloha_refer stays null, which FRezimPolozka tests before
// switching it.
void TUCT_EZavForm::RozlozRiadky(const TSYS_ComboColumn& kodyKV, bool bCerpanie) {
  TSYS_FormLayout l(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov);
  l.Row("Text riadku:", Edit("text_r").Dlzka(100).Do(DBText_r));
  const TItem sadzba = Lookup("sadzba_refer").Do(DBSadzba_refer), nazov = Lookup("sadzba_nazov"),
              odsek = Edit("odsek").Dlzka(1).Ponuka(KodyOdpoctu(), QStringLiteral("Ods"), PopupOds).Do(DBOdsek);
  if (bCerpanie)
    l.Row("DPH:", sadzba, nazov, "Ods.:", odsek, "Čerp. zálohy:", Lookup("zaloha_refer").Do(DBZaloha_refer));
  else
    l.Row("DPH:", sadzba, nazov, "Ods.:", odsek);
  // Of each pair of unit-price and amount edits only the one of the document's currency shows.
  l.Row("Množstvo:", Calc("mnozstvo").Do(DBMnozstvo), "MJ:", Edit("mj").Dlzka(10).Do(DBMj), "Jednotková cena:",
        Calc("jedn_cena").Do(DBJedn_cena), "Jednotková cena:", Calc("jedn_cena_cm").Do(DBJedn_cena_cm), "Suma riadku:",
        Calc("suma_r").Do(DBSuma_r), "Suma riadku:", Calc("suma_r_cm").Do(DBSuma_r_cm), "DPH:", Calc("dph").ReadOnly())
      .Row("Kontácia:", Lookup("kontacia_refer").Do(DBKontacia_refer), Lookup("kontacia_nazov"), "Účet:",
           Lookup("ucet_refer").Do(DBUcet_refer), "Útvar:", Lookup("utvar_refer").Do(DBUtvar_refer), "Okruh:",
           Lookup("okruh_refer").Do(DBOkruh_refer))
      .Row("Kód do kontrolného výkazu DPH:", Combo("kod_kv", kodyKV).Do(DBKod_kv));

  const struct {
    const char *sPole, *sNadpis;
    int nSirka;
  } aStlpce[] = {{"riadok", "R.", 40},         {"text_r", "Text riadku", 200}, {"zaloha_refer", "Čerp. zál.", 80},
                 {"sadzba_refer", "Kód", 50},  {"odsek", "Ods.", 35},         {"mj", "MJ", 40},
                 {"mnozstvo", "Množstvo", 80}, {"jedn_cena_cm", "Jedn. cena", 90}, {"suma_r_cm", "Suma riadku", 100},
                 {"dph_cm", "DPH", 80},        {"ucet_refer", "Účet", 70},    {"utvar_refer", "Útv.", 50},
                 {"okruh_refer", "Okr.", 50},  {"jedn_cena", "Jedn. cena TM", 90}, {"suma_r", "Suma riadku TM", 100},
                 {"dph", "DPH TM", 80},        {"kod_kv", "Kód KV", 50}};
  // Captions hold Slovak letters and are read as UTF-8, while the field names are plain ASCII.
  // Without bCerpanie 16 of the 17 columns are added, the advance being the one left out.
  for (const auto& c : aStlpce)
    if (bCerpanie || qstrcmp(c.sPole, "zaloha_refer") != 0)
      RDevGrid->AddColumn(QString::fromLatin1(c.sPole), QString::fromUtf8(c.sNadpis), c.nSirka);
}

// Called once the header and the lines are laid out. DBP_iban must exist by then, since it is used
// unchecked, whereas a missing kod_kv combo is merely passed over.
void TUCT_EZavForm::PripojZavazku() {
  // The mask has 34 places, eight groups of four and one of two, the greatest length of an IBAN.
  // The > turns letters into capitals and _ marks a place still empty.
  DBP_iban->setInputMask(QStringLiteral(">NNNN NNNN NNNN NNNN NNNN NNNN NNNN NNNN NN;_"));
  // The sections' long descriptions do not widen the form; the list shows them whole.
  for (QWidget* p : {EditorPola(Hlavicka, QStringLiteral("kod_kv")), static_cast<QWidget*>(DBKod_kv)})
    if (auto* pCombo = qobject_cast<QComboBox*>(p)) {
      // Under this policy Qt takes the width from the minimum contents length set next, 40
      // characters plus room for an icon, and no longer from the longest entry.
      pCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      pCombo->setMinimumContentsLength(40);
    }
  TSYS_FieldLink::OnLeave(Hlavicka, QStringLiteral("por_cislo_faktury"), this, [this] { DBPor_cislo_fakturyExit(); });
  TUCT_FakturaForm::Pripoj();
}

// The unchecked cast holds because both constructors accept only a TUCT_EZavZaznam or a class
// derived from it. For an other payable the result is its own record, so that record's overrides
// apply.
TUCT_EZavZaznam& TUCT_EZavForm::Faktura() { return static_cast<TUCT_EZavZaznam&>(Zaznam()); }

void TUCT_EZavForm::FormCreate() {
  TSYS_DokladUctForm::FormCreate();
  // The unpaid sums are typed only for the open invoices of a closed year.
  for (TSYS_DBCalcEdit* p : {DBNeuhr_suma, DBNeuhr_suma_cm})
    TSYS_FormLayout::Zobraz(p, bPocStavFaktury);
  // The first list names header fields, the second line fields; kod_kv stands in both because the
  // header and each line have their own.
  ZobrazPodlaRoka({"por_cislo_faktury", "povodna_faktura_refer", "por_cislo_pov_faktury", "kod_kv", "datum_kv",
                   "dodatocne_kv"},
                  {"kod_kv"});
}

bool TUCT_EZavForm::BeforeCiselnik(const QString& sField) {
  // The result says whether the pick list may open, not whether a filter was added: a refusal by
  // the base ends it here, and a field with no filter of its own still gets true.
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  // True from either helper means the field has been dealt with, so no further filter is put on
  // top.
  if (FiltrZalohy(sField) || FiltrPolozky(sField, QStringLiteral("N")))
    return true;
  if (Je(sField, "dic")) {
    // Keeps only subjects registered in evidencia_dic as type P for the header's partner. EXISTS
    // lists a subject once even if several rows match, and the partner is read when the list is
    // about to open, so a changed partner counts at once.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.evidencia_dic e WHERE e.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND e.typ = 'P' AND e.partner = :dic_partner)"),
                      {{QStringLiteral("dic_partner"), Hlavicka.FieldByName("partner").AsInteger()}});
  } else if (Je(sField, "sadzba")) {
    // The condition and its parameters both come from the record and belong together; a parameter
    // added to one must be added to the other.
    AddFilterCiselnik(Faktura().FilterKodovDPH(), Faktura().ParametreKodovDPH());
  }
  return true;
}

void TUCT_EZavForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  TUCT_EZavZaznam& f = Faktura();
  // A number of 0 or less means nothing was picked. VyberHlavicky answers true when the choice was
  // a header field it has handled, so what follows concerns the line only.
  if (nCS <= 0 || VyberHlavicky(f, sField, nCS))
    return;
  if (Je(sField, "sadzba")) {
    f.VyberSadzbu(nCS);
    // Runs after the rate is taken over and checks it against the date the record gives as its VAT
    // date, not simply against today.
    OverRokDPH(f.DatumDPH());
  } else if (Je(sField, "kontacia")) {
    f.VyberKontaciu(nCS);
  } else if (Je(sField, "zaloha")) {
    f.VyberZalohu(nCS);
    // Must precede the loop: it locks every editor of EditoryRiadku, the two amounts included, and
    // the loop then opens just those two again. In the opposite order they would end up locked.
    PovolRiadok(true);
    // A new line may draw less than the whole rest.
    for (QWidget* p : {static_cast<QWidget*>(DBSuma_r), static_cast<QWidget*>(DBSuma_r_cm)})
      p->setEnabled(true);
  }
}

void TUCT_EZavForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladUctForm::AfterClearCiselnik(sField);
  if (Je(sField, "partner")) {
    // The edit of this number is read-only, so the user could not remove the former partner's
    // number by hand.
    Hlavicka.FieldByName(QStringLiteral("p_icdph")).Clear();
  } else if (Je(sField, "zaloha")) {
    Faktura().ZrusZalohu();
    // DBText_r is not among the editors a drawing line locks, so it can take the focus before the
    // others are opened again.
    VSetFocus(DBText_r);
    PovolRiadok(false);
  }
}

// Where IsJU holds, the four posting lookups are locked after the general switch, because with
// bZaloha false that switch has just opened them.
void TUCT_EZavForm::PovolRiadok(bool bZaloha) {
  Povol(EditoryRiadku(), !bZaloha);
  if (SYS_Global->IsJU())
    Povol({DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer}, false);
}

// The line's text and its control-statement code are left out on purpose of the lock, so they stay
// editable on a drawing line. The advance lookup is absent too, as FRezimPolozka switches it
// separately.
QList<QWidget*> TUCT_EZavForm::EditoryRiadku() const {
  return {DBSadzba_refer, DBOdsek,  DBMj,     DBMnozstvo,       DBJedn_cena,  DBJedn_cena_cm,
          DBSuma_r,       DBSuma_r_cm, DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer};
}

QList<QWidget*> TUCT_EZavForm::EditoryHlavicky() const {
  QList<QWidget*> a{DBPartner_refer, DBPartner_nazov, DBParznak,        DBOpravny,
                    DBD_dodania,     DBD_vyhotovenia, DBD_evidencie, DBUcet_faktury_refer};
  a.removeAll(nullptr); // an other payable has no corrective flag
  return a;
}

// A saved invoice reads its VAT date anew; only a received invoice (an other payable
// has no such flag) may be marked as an unrecoverable claim.
bool TUCT_EZavForm::FRezim(const QString& sRezim) {
  if (sRezim != QLatin1String("I"))
    Faktura().ZabudniDatumDPH();
  return TUCT_FakturaForm::FRezim(sRezim);
}

bool TUCT_EZavForm::FRezimPolozka(const QString& sRezim) {
  // Only a received invoice's new line may draw an advance.
  if (sRezim == QLatin1String("I")) {
    // Opens everything first, since the line shown before may have been a drawing one and left its
    // editors locked.
    Povol(EditoryRiadku(), true);
    if (DBZaloha_refer)
      EnableCiselnik(DBZaloha_refer);
  } else {
    // An existing line is judged by its stored advance: 0 opens the editors, a number above 0
    // locks them, amounts included, as the exception in AfterCiselnik serves only an advance just
    // picked. A text in lblUzavrete then locks the rate, deduction code and amounts on an ordinary
    // line too.
    const bool bCerpanie = Polozka.FieldByName(QStringLiteral("zaloha")).AsInteger() > 0;
    Povol(EditoryRiadku(), !bCerpanie);
    if (DBZaloha_refer)
      DisableCiselnik(DBZaloha_refer);
    // The period labels are read once the form is shown.
    if (bVizualny && !lblUzavrete->text().isEmpty())
      Povol({DBSadzba_refer, DBOdsek, DBSuma_r, DBSuma_r_cm}, false);
  }
  // Stays last, so that neither branch above can leave the posting lookups open where IsJU holds.
  if (SYS_Global->IsJU())
    Povol({DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer}, false);
  return true;
}

void TUCT_EZavForm::DBParznakExit() { Faktura().PoVariabilnomSymbole(); }
void TUCT_EZavForm::DBPor_cislo_fakturyExit() { Faktura().PoPoradovomCisle(); }
void TUCT_EZavForm::DBD_dodaniaExit() { Faktura().PoDatumeDodania(); }
// Drops the VAT date the record remembers, so the next DatumDPH() works from the receipt date just
// entered.
void TUCT_EZavForm::DBD_evidencieExit() { Faktura().ZabudniDatumDPH(); }
void TUCT_EZavForm::DBD_vyhotoveniaExit() { Faktura().PoDatumeVyhotovenia(); }
void TUCT_EZavForm::DBMnozstvoExit() {
  // The amount follows only where its edit may be changed (not on a drawing line).
  QWidget* pSuma = Faktura().Cudzia() ? static_cast<QWidget*>(DBSuma_r_cm) : static_cast<QWidget*>(DBSuma_r);
  // This also covers an ordinary line whose amounts FRezimPolozka locked because of lblUzavrete:
  // its quantity can still be changed, say from 2 to 3, but the amount stays as it was.
  if (pSuma->isEnabled())
    Faktura().SumaRiadku(true);
}

void TUCT_EZavForm::DBOpravnyClick() {
  // Leaving the box while the header is only being viewed must not write into it.
  if (!Hlavicka.Editing())
    return;
  const bool bOpravny = DBOpravny->isChecked();
  if (!bOpravny)
    Hlavicka.FieldByName(QStringLiteral("nevymahatelna_pohladavka")).SetAsString(QStringLiteral("N"));
  // The unrecoverable-claim flag is open only on a corrective document. It is set to N before its
  // box is disabled, otherwise a set flag would stay stored where the user can no longer reach it.
  DBNevymahatelna->setEnabled(bOpravny);
}

void TUCT_EZavForm::DBKod_kvPropertiesChange() {
  if (!bVizualny || !Polozka.Editing())
    return;
  // Only a B1 line under a header with another code is reported: line B1 with header XX warns,
  // line B2 with header XX does not. Neither code is changed.
  if (Polozka.FieldByName(QStringLiteral("kod_kv")).AsString() == QLatin1String("B1") &&
      Hlavicka.FieldByName(QStringLiteral("kod_kv")).AsString() != QLatin1String("B1"))
    SYS_Error->SetWarning(QStringLiteral("Hlavička faktúry obsahuje iný kód KV ako \"B1\", pre správny nápočet KV DPH "
                                         "nastavte kód \"B1\" aj na hlavičke faktúry !"));
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_EZavForm);
