/*
 * Lays out the stock card's header and movements and decides which editors are open. A new card or
 * movement opens its key values, a stored one locks them, and the handlers run on leaving a field
 * narrow this further or fill in dependent fields. The handlers only prepare values for the user:
 * the record checks them again on save and counts the closing state itself.
 */
#include "accounting/posting/UCT_JUKartyForm.h"

#include "accounting/posting/UCT_JUKartyZaznam.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The codes stored in druhpoh. The record compares them as text, "V" for an issue and "C" for a
// revaluation, so they must match there. The list is static because a reference to it is returned.
const TSYS_ComboColumn& DruhyPohybu() {
  static const TSYS_ComboColumn c{{{S("P"), S("Príjem")}, {S("V"), S("Výdaj")}, {S("C"), S("Precenenie")}}};
  return c;
}

} // namespace

TUCT_JUKartyForm::TUCT_JUKartyForm() : TSYS_DokladForm(nullptr, std::make_unique<TUCT_JUKartyZaznam>()) {
  setObjectName(S("UCT_JUKartyForm"));
  setWindowTitle(S("Skladové karty"));
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Číslo:", Edit(S("refer")).Dlzka(30).Do(DBRefer), "Dátum otvorenia karty:", Date(S("datum")).Do(DBDatum))
      .Row("Číslo skladovej položky:", Edit(S("skladpol")).Do(DBSkladpol))
      .Row("Názov:", Edit(S("nazov")).Dlzka(50).Do(DBNazov), "Merná jednotka:", Edit(S("mj")).Dlzka(10))
      .Row("  Stav k 1.1.  ")
      .Row("Cena za mer. jedn.:", Calc(S("cena_ps")), "Množstvo:", Calc(S("stav_ps")))
      .Row("  Stav konečný  ")
      .Row("Cena za mer. jedn.:", Calc(S("cena_ks")).ReadOnly(), "Množstvo:", Calc(S("stav_ks")).ReadOnly())
      .Row("Cena celkom:", Calc(S("cena_celkom")).ReadOnly());
  // Two digits, a dash and eight digits, with "_" shown for a place not typed yet. DBSkladpolExit
  // takes the dash out again.
  DBSkladpol->setInputMask(S("99-99999999;_"));
  // The editors are found by field name, so this has to follow the layout that creates them.
  DBCena_ps = EditorPola(Hlavicka, S("cena_ps"));
  DBStav_ps = EditorPola(Hlavicka, S("stav_ps"));
  TSYS_FieldLink::OnLeave(Hlavicka, S("datum"), this, [this] { DBDatumExit(); });
  TSYS_FieldLink::OnLeave(Hlavicka, S("skladpol"), this, [this] { DBSkladpolExit(); });
  // Price and quantity share one handler, which copies both whichever was left.
  for (const char* sPole : {"cena_ps", "stav_ps"})
    TSYS_FieldLink::OnLeave(Hlavicka, S(sPole), this, [this] { DBCena_psExit(); });

  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("R.:", Edit(S("riadok")).ReadOnly(), "Dátum:", Date(S("datpoh")))
      .Row("Popis pohybu:", Edit(S("text_r")).Dlzka(50).Do(DBText_r))
      .Row("Druh pohybu:", Combo(S("druhpoh"), DruhyPohybu()), "Jedn. cena:", Calc(S("jedcena")), "Množstvo:",
           Calc(S("kusy")), "Zostatok:", Calc(S("zostatok")).ReadOnly())
      .Row("Obchodný partner:", Lookup(S("partner_refer")), Lookup(S("partner_nazov")))
      .Row("Poznámka:", Memo(S("poznamka")));
  const struct {
    const char *sPole, *sNadpis;
    int nSirka;
  } aStlpce[] = {{"riadok", "R.", 30},       {"datpoh", "Dátum pohybu", 80}, {"text_r", "Popis pohybu", 180},
                 {"druhpoh", "DP", 30},      {"jedcena", "Jedn. cena", 90},  {"kusy", "Množstvo", 90},
                 {"zostatok", "Zostatok", 90}, {"partner_nazov", "Partner", 150}, {"poznamka", "Poznámka", 150}};
  for (const auto& c : aStlpce)
    RDevGrid->AddColumn(QString::fromLatin1(c.sPole), QString::fromUtf8(c.sNadpis), c.nSirka);
  DBDatpoh = EditorPola(Polozka, S("datpoh"));
  DBDruhpoh = EditorPola(Polozka, S("druhpoh"));
  DBJedcena = EditorPola(Polozka, S("jedcena"));
  DBKusy = EditorPola(Polozka, S("kusy"));
  TSYS_FieldLink::OnLeave(Polozka, S("druhpoh"), this, [this] { DBDruhpohExit(); });
  FormCreate();
}

void TUCT_JUKartyForm::VFocusPolozka() { VSetFocus(DBText_r); }

bool TUCT_JUKartyForm::FRezim(const QString& sRezim) {
  // All four editors are opened or locked together first; DBDatumExit comes after, since it may
  // lock the opening price and quantity again.
  PovolEditory({DBSkladpol, DBDatum, DBCena_ps, DBStav_ps}, sRezim == QLatin1String("I"));
  if (sRezim == QLatin1String("I"))
    DBDatumExit();
  return true;
}

void TUCT_JUKartyForm::DBDatumExit() {
  const TSYS_Field& datum = Hlavicka.FieldByName(S("datum"));
  // With the working year 2024, a card dated 1 January 2024 or earlier may have an opening state,
  // and one dated 2 January may not. An empty date counts as the first case, so the fields stay
  // open until a date is given.
  const bool bPociatocny =
      datum.IsNull() || datum.AsDate() <= QDate(SYS_Global->sRok.toInt(), 1, 1);
  if (sMode == QLatin1String("I"))
    PovolEditory({DBCena_ps, DBStav_ps}, bPociatocny);
  if (bPociatocny || !Hlavicka.Editing())
    return;
  // The closing state is cleared with the opening one, otherwise values copied by DBCena_psExit
  // before the date was changed would remain.
  for (const char* s : {"cena_ps", "stav_ps", "cena_ks", "stav_ks"})
    Hlavicka.FieldByName(S(s)).SetAsCurrency(Currency());
}

bool TUCT_JUKartyForm::FRezimPolozka(const QString& sRezim) {
  const bool bNovy = sRezim == QLatin1String("I");
  // Opening all four for a new movement also undoes the lock that DBDruhpohExit put on the unit
  // price for an earlier issue.
  PovolEditory({DBDatpoh, DBDruhpoh, DBJedcena, DBKusy}, bNovy);
  if (bNovy)
    VSetFocus(DBDatpoh);
  return true;
}

void TUCT_JUKartyForm::DBCena_psExit() {
  if (sMode != QLatin1String("I") || !Hlavicka.Editing())
    return;
  // A new card has no movements yet, so it closes as it opens. The total value is not set here;
  // the record's FKontrola works it out.
  Hlavicka.FieldByName(S("cena_ks")).SetAsCurrency(Hlavicka.FieldByName(S("cena_ps")).AsCurrency());
  Hlavicka.FieldByName(S("stav_ks")).SetAsCurrency(Hlavicka.FieldByName(S("stav_ps")).AsCurrency());
}

void TUCT_JUKartyForm::DBSkladpolExit() {
  if (!Hlavicka.Editing())
    return;
  TSYS_Field& polozka = Hlavicka.FieldByName(S("skladpol"));
  const QString sDesat = TUCT_JUKartyZaznam::CisloPolozky(polozka.AsString());
  // The field is written only when the number really changes, for example "52-00000017" to
  // "5200000017".
  if (polozka.AsString() != sDesat)
    polozka.SetAsString(sDesat);
}

void TUCT_JUKartyForm::DBDruhpohExit() {
  if (!Polozka.Editing())
    return;
  // The card's current price is filled in for every kind. For a receipt or a revaluation it is
  // only a suggestion and can be typed over.
  Polozka.FieldByName(S("jedcena")).SetAsCurrency(Hlavicka.FieldByName(S("cena_ks")).AsCurrency());
  const bool bVydaj = Polozka.FieldByName(S("druhpoh")).AsString().trimmed() == QLatin1String("V");
  PovolEditory({DBJedcena}, !bVydaj);
  // Left by Tab or Enter, the form moves on after this: the quantity takes the focus then.
  if (bVydaj)
    QMetaObject::invokeMethod(this, [this] { VSetFocus(DBKusy); }, Qt::QueuedConnection);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_JUKartyForm);
