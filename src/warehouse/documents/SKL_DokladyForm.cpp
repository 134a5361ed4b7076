/*
 * Shows and edits a stock document with its lines, and opens or locks the editors according to the
 * movement kind's type. The amounts are computed by the record, TSKL_DokladyZaznam; the form
 * decides when, on leaving a field, after a pick and before a line is saved. Choosing a material
 * can use a card read sent along with the look-up: CitaniaVolby prepares it and AfterCiselnik
 * consumes it. Before a shown document is saved, the invoiced price is compared with the stock
 * value.
 */
#include "warehouse/documents/SKL_DokladyForm.h"

#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/SKL_SkladRoutines.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>
#include <utility>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The record created here is the one Sklad() casts to, so the cast holds as long as this type is
// passed.
TSKL_DokladyForm::TSKL_DokladyForm() : TSYS_DokladForm(nullptr, std::make_unique<TSKL_DokladyZaznam>()) {
  setObjectName(QStringLiteral("SKL_DokladyForm"));
  setWindowTitle(S("Doklady skladu"));
  // Do() stores the editor in a member. The locking lists below work on those members, so an
  // editor that is to be locked by type needs one.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Sklad:", Lookup("sklad_refer").ReadOnly(), "Dátum:",
           Date("datum").Do(DBDatum))
      .Row("Druh pohybu:", Lookup("pohyb_refer").Do(DBPohyb_refer), Lookup("pohyb_nazov").Do(DBPohyb_nazov))
      .Row("Partner:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("Faktúra:", Edit("faktura").Dlzka(10).Do(DBFaktura), "Dodací list:", Edit("dod_list").Dlzka(20),
           "Prep. dokl.:", Edit("prep_dok").Dlzka(10))
      .Row("Fakturovaná cena:", Calc("fakt_cena").Do(DBFakt_cena), "Skladová cena:", Calc("skl_cena").ReadOnly(),
           "Stornovaný doklad:", Lookup("storno_doklad_refer").ReadOnly())
      .Row("Stav účtovný:", Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly(),
           "Stav skladový:",
           Combo("stavdokl", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavSkladDokladu)).ReadOnly(),
           "Faktúra FV:", Lookup("fakt_id_refer").ReadOnly());
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka)
      .Row("Skladová pol.:", Lookup("material_refer").Do(DBMaterial_refer), Lookup("material_nazov").Do(DBMaterial_nazov),
           "Na sklade:", Calc("na_sklade").ReadOnly())
      .Row("Množstvo:", Calc("mnozstvo").Do(DBMnozstvo), "MJ:", Lookup("mj_nazov").Do(DBMj_nazov), "Jedn. cena:",
           Calc("jedn_cena").Do(DBJedn_cena), "Cena:", Calc("cena").ReadOnly())
      .Row("Účet MD:", Lookup("md_ucet_refer").ReadOnly(), "Účet DAL:", Lookup("dal_ucet_refer").ReadOnly(), "Prir. %:",
           Calc("prir").ReadOnly(), "Prirážka:", Calc("prir_cena").ReadOnly())
      .Row("Prir. MD:", Lookup("prir_ucet_md_refer").ReadOnly(), "Prir. DAL:", Lookup("prir_ucet_dal_refer").ReadOnly())
      .Row("Útvar:", Lookup("utvar_refer"), "Okruh:", Lookup("okruh_refer"), "Stroj:", Lookup("stroj_refer"))
      .Row("Pred. cena:", Calc("pred_cena").Do(DBPred_cena), "Zľava %:", Calc("zlava").Do(DBZlava), "Po zľave:",
           Calc("po_zlave").Do(DBPo_zlave))
      .Row("Sadzba DPH:", Lookup("sadzba_dane_refer").Do(DBSadzba_dane_refer),
           Lookup("sadzba_dane_nazov").Do(DBSadzba_dane_nazov), "DPH:", Calc("suma_dph").Do(DBSuma_dph), "S DPH:",
           Calc("pred_cena_celk").Do(DBPred_cena_celk));
  for (const auto& [sPole, sNadpis, nSirka] :
       {std::tuple{"material_refer", "Skladová pol.", 100}, {"material_nazov", "Názov", 180}, {"mnozstvo", "Množstvo", 80},
        {"mj_nazov", "MJ", 40}, {"jedn_cena", "Jedn. cena", 80}, {"cena", "Cena", 80}, {"md_ucet_refer", "Účet MD", 70},
        {"dal_ucet_refer", "Účet DAL", 70}, {"utvar_refer", "Útv,", 50}, {"okruh_refer", "Okr.", 50},
        {"stroj_refer", "Stroj", 50}, {"pred_cena", "Pred. cena", 80}})
    RDevGrid->AddColumn(QString::fromLatin1(sPole), S(sNadpis), nSirka);
  // Leaving the quantity or the unit price recomputes the stock value; leaving one of the three
  // sale fields below recomputes the sale amounts.
  for (const char* s : {"mnozstvo", "jedn_cena"})
    TSYS_FieldLink::OnLeave(Polozka, QLatin1String(s), this, [this] { DBMnozstvoExit(); });
  for (const char* s : {"pred_cena", "zlava", "po_zlave"})
    TSYS_FieldLink::OnLeave(Polozka, QLatin1String(s), this, [this] { DBPred_cenaExit(); });
  // Comes last, when the editors and grid columns already exist.
  FormCreate();
}

TSKL_DokladyZaznam& TSKL_DokladyForm::Sklad() { return static_cast<TSKL_DokladyZaznam&>(Doklad()); }

void TSKL_DokladyForm::FormCreate() { TSYS_DokladForm::FormCreate(); }

bool TSKL_DokladyForm::RiadokUpravovany() const {
  // Active is tested first, so a closed line set is never asked for its state.
  return Polozka.Active() && (Polozka.State() == TDataSetState::Edit || Polozka.State() == TDataSetState::Insert);
}

// The editors opened for a movement of type "1"; the next list serves type "5".
QList<QWidget*> TSKL_DokladyForm::Nakup() const { return {DBFakt_cena, DBFaktura, DBPartner_refer, DBPartner_nazov}; }

QList<QWidget*> TSKL_DokladyForm::Predaj() const {
  return {DBFaktura,  DBPartner_refer, DBPartner_nazov, DBPred_cena,         DBSadzba_dane_refer,
          DBSadzba_dane_nazov, DBZlava};
}

void TSKL_DokladyForm::PovolPodlaTypu() {
  // All are locked first and then the type's own are opened, so changing from type "5" to "1"
  // locks the sale price again. The tax amount, the price after discount and the total with tax
  // are in neither list and stay locked for each type.
  PovolEditory({DBFakt_cena, DBFaktura, DBPartner_refer, DBPartner_nazov, DBPred_cena, DBSadzba_dane_refer,
                DBSadzba_dane_nazov, DBSuma_dph, DBPo_zlave, DBZlava, DBPred_cena_celk},
               false);
  const QString sTyp = Sklad().TypPohybu();
  if (sTyp == QLatin1String("1"))
    PovolEditory(Nakup(), true);
  else if (sTyp == QLatin1String("5"))
    PovolEditory(Predaj(), true);
}

// ---- picks

bool TSKL_DokladyForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladForm::BeforeCiselnik(sField))
    return false;
  // An okruh is offered only if it is listed under the line's utvar. For an issue, a material is
  // offered only if the document's store has a card of it in the working year with a quantity
  // above zero, so there is something to issue.
  if (sField == QLatin1String("okruh"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.utvary_polozka up WHERE up.cislo_subjektu = :skl_utvar "
                                     "AND up.okruh = subjekty.cislo_subjektu)"),
                      {{QStringLiteral("skl_utvar"), Polozka.FieldByName(QStringLiteral("utvar")).AsInteger()}});
  else if (sField == QLatin1String("material") && Sklad().Vydaj())
    AddFilterCiselnik(
        QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.skl_karty_hlavicka k JOIN ksz.subjekty ks ON ks.cislo_subjektu = "
                       "k.cislo_subjektu WHERE k.material = subjekty.cislo_subjektu AND k.sklad = :skl_sklad AND ks.rok = "
                       ":skl_rok AND coalesce(k.mnozstvo, 0) > 0)"),
        {{QStringLiteral("skl_sklad"), Hlavicka.FieldByName(QStringLiteral("sklad")).AsInteger()},
         {QStringLiteral("skl_rok"), SYS_Global->sRok.toInt()}});
  return true;
}

void TSKL_DokladyForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  if (sField == QLatin1String("pohyb")) {
    // An invoiced price entered under the previous kind is dropped, as the new kind may lock its
    // editor and the user could no longer correct it.
    Hlavicka.FieldByName(QStringLiteral("fakt_cena")).SetAsCurrency(Currency());
    PovolPodlaTypu();
    return;
  }
  // The picks below change the line, so they are ignored while no line is being edited or
  // inserted.
  if (!RiadokUpravovany())
    return;
  if (sField == QLatin1String("material") && nCS > 0) {
    // The card's answer where it came with the look-up of this choice; taken once.
    const std::optional<TSYS_Result> volba =
        volbaMaterialu ? SYS_ConnectionForm->SQLConnect.Odpoved(*std::exchange(volbaMaterialu, std::nullopt))
                       : std::nullopt;
    // With no prepared answer the record gets a null pointer. If it refuses the material, the
    // focus goes back to the material and the unit's editor is left as it was.
    if (!Sklad().VyberMaterialu(nCS, volba ? &*volba : nullptr)) {
      VSetFocus(DBMaterial_refer);
      return;
    }
    // Read after the choice: with the flag set the unit cannot be picked by hand.
    Sklad().bMjKarty ? DisableCiselnik(DBMj_nazov) : EnableCiselnik(DBMj_nazov);
  } else if (sField == QLatin1String("sadzba_dane")) {
    // The tax amounts depend on the rate, so they are recomputed at once, without waiting for a
    // price field to be left.
    Sklad().VypocetPredaja();
  }
}

QList<TSYS_Connection::TRead> TSKL_DokladyForm::CitaniaVolby(const QString& sField,
                                                             const TSYS_Connection::TRead& kandidati) {
  // Dropped first, even when nothing new is prepared; otherwise the read of an earlier look-up
  // could answer a later choice.
  volbaMaterialu.reset();
  // The same conditions as in AfterCiselnik, so no read is sent that would not be used there.
  if (sField != QLatin1String("material") || !RiadokUpravovany())
    return {};
  // The record may have no read to offer; the list is then empty and AfterCiselnik passes a null
  // pointer.
  volbaMaterialu = Sklad().VolbaMaterialu(kandidati);
  return volbaMaterialu ? QList<TSYS_Connection::TRead>{*volbaMaterialu} : QList<TSYS_Connection::TRead>{};
}

// ---- modes

bool TSKL_DokladyForm::FRezim(const QString& sRezim) {
  if (sRezim == QLatin1String("I")) {
    // A new document opens everything until its kind is chosen; the kind of a
    // document with lines stays.
    const bool bRiadky = Polozka.Active() && (Polozka.RecordCount() > 0 || Polozka.Editing());
    // A line still being entered counts as well as a saved one, so the kind cannot change under
    // it.
    PovolEditory({DBPohyb_refer, DBPohyb_nazov}, !bRiadky);
    // On an issue the unit price is not entered by hand.
    PovolEditory({DBJedn_cena}, !Sklad().Vydaj());
    // Without a kind there is no type to go by, so the editors of both types are opened together.
    if (Hlavicka.FieldByName(QStringLiteral("pohyb")).AsInteger() > 0)
      PovolPodlaTypu();
    else
      PovolEditory(Nakup() + Predaj(), true);
    return true;
  }
  // Modes other than "I" and "B" leave the editors as they are.
  if (sRezim != QLatin1String("B"))
    return true;
  PovolEditory({DBPohyb_refer, DBPohyb_nazov}, false);
  PovolEditory({DBJedn_cena}, !Sklad().Vydaj());
  PovolPodlaTypu();
  // Type "9" is the revaluation, whose line changes the value and moves no quantity.
  PovolEditory({DBMnozstvo}, Sklad().TypPohybu() != QLatin1String("9"));
  return true;
}

bool TSKL_DokladyForm::FBeforeResetPolozka() {
  // Starting a line fixes the kind, since the line's accounts and open editors depend on it. The
  // unit price and quantity are set again because the kind may have been chosen after the mode was
  // entered.
  PovolEditory({DBPohyb_refer, DBPohyb_nazov}, false);
  PovolEditory({DBJedn_cena}, !Sklad().Vydaj());
  PovolEditory({DBMnozstvo}, Sklad().TypPohybu() != QLatin1String("9"));
  return true;
}

bool TSKL_DokladyForm::FRezimPolozka(const QString& sRezim) {
  // An existing line keeps its unit. On a new line the unit is open until the chosen material
  // decides in AfterCiselnik.
  if (sRezim == QLatin1String("B"))
    DisableCiselnik(DBMj_nazov);
  else if (sRezim == QLatin1String("I"))
    EnableCiselnik(DBMj_nazov);
  return true;
}

void TSKL_DokladyForm::VFocus() { VSetFocus(DBDatum); }

void TSKL_DokladyForm::VFocusPolozka() { VSetFocus(DBMaterial_refer); }

// ---- the line's amounts

void TSKL_DokladyForm::DBMnozstvoExit() {
  // A hidden form is being filled by code, whose amounts must not be recomputed over.
  if (isVisible() && RiadokUpravovany())
    Sklad().VypocetHodnoty();
}

void TSKL_DokladyForm::DBPred_cenaExit() {
  if (RiadokUpravovany())
    Sklad().VypocetPredaja();
}

bool TSKL_DokladyForm::FKontrolaPolozka() {
  // A line can be saved while the cursor is still in the quantity or price, before the field's
  // leave handler has run, so the value is brought up to date here. The check itself refuses
  // nothing.
  DBMnozstvoExit();
  return true;
}

// ---- the save

bool TSKL_DokladyForm::KontrolaFakturovanejCeny() {
  // Checked only where the user can enter the invoiced price and the warehouse setting is "N";
  // otherwise the document passes without a question.
  if (!DBFakt_cena->isEnabled() || DBFakt_cena->isReadOnly() || GetSkladVarS(QStringLiteral("cenove_rucne")) != QLatin1String("N"))
    return true;
  const Currency nFakt = Hlavicka.FieldByName(QStringLiteral("fakt_cena")).AsCurrency();
  const Currency nSkl = Hlavicka.FieldByName(QStringLiteral("skl_cena")).AsCurrency();
  // Equal prices need no question, and a stock value of zero would be a division by zero below.
  if (nFakt == nSkl || nSkl == Currency())
    return true;
  const Currency nMax = GetSkladVarN(QStringLiteral("max_rozdiel"));
  // Measured against the stock value with its sign: a negative purchase (goods
  // returned) gives a negative share, which no limit reaches.
  const Currency nRozdiel =
      Currency::MultiplyDivide((nFakt - nSkl).Abs(), Currency(100), nSkl, 4, Currency::TRound::HalfUp);
  // The limit itself already asks: 110.00 invoiced against 100.00 in stock is 10.0000 %, which
  // with a limit of 10 brings the question, while 109.99 passes.
  if (nRozdiel < nMax)
    return true;
  // No is the preselected answer, so saving takes a deliberate Yes.
  return SYS_Prompter().WarningQuestion(S("Rozdiel fakturovanej a skladovej ceny je väčší ako ") + CurrToStrDot(nMax, 2) +
                                        S(" % !") + QStringLiteral("\r\r") + S("Skutočne chcete uložiť doklad ?"),
                                        TAnswer::No) == TAnswer::Yes;
}

// Code saving a document is never asked: only the shown form puts the question.
bool TSKL_DokladyForm::FBeforeUpdate() { return !isVisible() || KontrolaFakturovanejCeny(); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSKL_DokladyForm);
