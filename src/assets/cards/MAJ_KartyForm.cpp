/*
 * Builds the asset card form and decides which editors are open at each moment. The constructor
 * lays out the editors, then ties leaving a field to a recalculation in the card's record. FRezim
 * sets the starting state for a mode, closing the dependent fields; the Nastav methods then open
 * them again as lookups and methods are chosen. The record computes the values and the form only
 * reflects them, so a handler calls the record first and adjusts the editors afterwards.
 */
#include "assets/cards/MAJ_KartyForm.h"

#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/depreciation/MAJ_NahrOdpisyForm.h"
#include "assets/period/MAJ_ObdobieMajetku.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The order matters: the layouts create the editors, the findChild calls and the label lookup need
// them to exist, and FormCreate and the leave handlers come last.
TMAJ_KartyForm::TMAJ_KartyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TMAJ_KartyZaznam>()) {
  setObjectName(QStringLiteral("MAJ_KartyForm"));
  setWindowTitle(QStringLiteral("Karty majetku"));
  // The cast gives null both for no layout and for one that is not a box; the page then gets a
  // vertical one.
  auto* pStrana = qobject_cast<QBoxLayout*>(tsMain->layout());
  if (!pStrana)
    pStrana = new QVBoxLayout(tsMain);
  lblObdobie = LabelObdobiaMajetku(tsMain);
  SetLabelObdobieMajetku(lblObdobie);
  pStrana->addWidget(lblObdobie);
  auto* pHore = new QWidget(tsMain);
  // Do stores the created editor in the given member, which is how the later methods reach it. An
  // editor without Do can still be found by its field name.
  TSYS_FormLayout(pHore, Hlavicka, &ZaznamHlavicky)
      .Row("Názov:", Edit("nazov").Do(DBNazov), "Výrobné číslo:", Edit("vyrcislo"))
      .Row("Inventárne číslo:", Edit("refer").Do(DBRefer), "Odbor:", Lookup("odbor_refer").Do(DBOdbor_refer),
           Lookup("odbor_nazov"))
      .Row("Kód prod.:", Lookup("kp_refer").Do(DBKp_refer), "Kód stavby:", Lookup("stavba_refer").Do(DBStavba_refer))
      .Row("Pohyb:", Lookup("poh_zar_refer").Do(DBPoh_zar_refer), "Dátum zaradenia:", Date("datum_zar").Do(DBDatum_zar),
           "Doklad:", Edit("doklad_zar"))
      .Row("Pohyb:", Lookup("poh_vyr_refer").Do(DBPoh_vyr_refer), "Dátum vyradenia:", Date("datum_vyr").Do(DBDatum_vyr),
           "Doklad:", Edit("doklad_vyr"))
      .Row("Útvar:", Lookup("utvar_refer").Do(DBUtvar_refer), "Okruh:", Lookup("okruh_refer").Do(DBOkruh_refer),
           "Stroj:", Edit("cislo_stroja").Do(DBCislo_stroja), "Počet kusov:", Calc("kusy"))
      .Row("Dátum zvýšenia:", Date("zv_datum").Do(DBZv_datum),
           Check("zv_cena", S("zvýšená vst. cena")).ReadOnly());
  pStrana->addWidget(pHore);
  auto* pOdpisy = new QWidget(tsMain);
  auto* pVedla = new QHBoxLayout(pOdpisy);
  gbDanove = new QGroupBox(S("  Daňové odpisy  "), pOdpisy);
  gbDanove->setObjectName(QStringLiteral("gbDanove"));
  TSYS_FormLayout(gbDanove, Hlavicka, &ZaznamHlavicky)
      .Row("Skupina:", Lookup("d_skupina_refer").Do(DBD_skupina_refer))
      .Row("Spôsob:", Combo("d_sposob"))
      .Row("Doba", Calc("d_zivotnost").Do(DBD_Zivotnost), Check("d_uplatnit", S("uplatniť odpis")))
      .Row("Rok:", Calc("d_rok").Do(DBD_rok))
      .Row("Vstupná cena:", Calc("d_vst_cena").Do(DBD_Vst_cena))
      .Row("Odpis:", Calc("d_odpis").Do(DBD_Odpis))
      .Row("Oprávky:", Calc("d_opravky").Do(DBD_Opravky));
  gbUctovne = new QGroupBox(S("  Účtovné odpisy  "), pOdpisy);
  gbUctovne->setObjectName(QStringLiteral("gbUctovne"));
  TSYS_FormLayout(gbUctovne, Hlavicka, &ZaznamHlavicky)
      .Row("Spôsob:", Combo("u_sposob"))
      .Row("Sadzba:", Calc("u_sadzba").Do(DBU_sadzba), "%", "Doba:", Calc("u_zivotnost").Do(DBU_zivotnost))
      .Row("Rok:", Calc("u_rok").Do(DBU_rok))
      .Row("Mesačný:", Calc("u_mesacny").Do(DBU_mesacny), "Od 1.1.:", Calc("u_od11").Do(DBU_od11))
      .Row("Vstupná cena:", Calc("u_vst_cena").Do(DBU_vst_cena))
      .Row("Oprávky:", Calc("u_opravky").Do(DBU_opravky))
      .Row("Zostatková cena:", Calc("u_zost_cena").Do(DBU_zost_cena));
  pVedla->addWidget(gbDanove);
  pVedla->addWidget(gbUctovne);
  pStrana->addWidget(pOdpisy);
  pStrana->addStretch();
  // The combos and check boxes are kept as plain widgets, found by field name. A name changed in
  // the layout must be changed here too, or findChild returns null.
  DBD_Sposob = findChild<QWidget*>(QStringLiteral("d_sposob"));
  DBU_sposob = findChild<QWidget*>(QStringLiteral("u_sposob"));
  DBD_Uplatnit = findChild<QWidget*>(QStringLiteral("d_uplatnit"));
  DBZv_cena = findChild<QWidget*>(QStringLiteral("zv_cena"));
  // The label is kept because its text switches between "Doba" and "Odp. %" with the tax method.
  lblDoba = TSYS_FormLayout::Stitok(DBD_Zivotnost);
  // The production code is typed and shown with its dots, stored without.
  DBKp_refer->SetMaska(QStringLiteral("00.00.00"));
  // During construction this call runs the FormCreate of this class, which refreshes lblObdobie,
  // so the label must exist by now.
  FormCreate();

  // k is a reference to the form's record, so the handlers that capture it still reach that record
  // after the constructor returns. The record must not be replaced while they are in use.
  TMAJ_KartyZaznam& k = Karta();
  const auto Pri = [this](const char* sPole, std::function<void()> f) {
    TSYS_FieldLink::OnLeave(Hlavicka, QString::fromLatin1(sPole), this, std::move(f));
  };
  // The methods open and close the fields they need only while a new card is
  // inserted; an existing card keeps its life and rate as saved.
  Pri("d_sposob", [this, &k] {
    // The record recalculates for new and existing cards alike; only the opening of fields depends
    // on Novy.
    k.ZmenaDanovehoSposobu();
    if (Novy())
      NastavDanovySposob();
  });
  Pri("d_vst_cena", [&k] { k.ZmenaDanovejVstupnejCeny(); });
  Pri("u_vst_cena", [&k] { k.ZmenaUctovnejCeny(); });
  Pri("u_opravky", [&k] { k.ZmenaUctovnejCeny(); });
  Pri("u_sposob", [this, &k] {
    k.ZmenaUctovnehoSposobu();
    if (Novy())
      NastavUctovnySposob();
  });
  Pri("u_zivotnost", [&k] { k.ZmenaUctovnejZivotnosti(); });
  Pri("u_sadzba", [&k] { k.ZmenaUctovnejSadzby(); });
  Pri("datum_zar", [&k] { k.ZmenaDatumuZaradenia(); });
  Pri("zv_datum", [&k] { k.ZmenaDatumuZvysenia(); });
}

// The cast is unchecked and relies on the constructor having given the base a TMAJ_KartyZaznam.
TMAJ_KartyZaznam& TMAJ_KartyForm::Karta() { return static_cast<TMAJ_KartyZaznam&>(Zaznam()); }

// "I" is the mode in which a new card is being inserted.
bool TMAJ_KartyForm::Novy() const { return sMode == QLatin1String("I"); }

void TMAJ_KartyForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  SetLabelObdobieMajetku(lblObdobie);
}

// Works from general to particular: all editors are switched by the mode, then the dependent ones
// are closed whatever the mode is. Reversing the two steps would leave the dependent fields open
// while editing. The accounting group is hidden when IsJU holds.
bool TMAJ_KartyForm::FRezim(const QString& sRezim) {
  gbUctovne->setVisible(!SYS_Global->IsJU());
  // Active is tested first, so the method field is read only from an open record; until then the
  // label says "Doba".
  lblDoba->setText(Hlavicka.Active() && Hlavicka.FieldByName("d_sposob").AsString().trimmed() == QLatin1String("P")
                       ? S("Odp. %")
                       : S("Doba"));
  // Browsing shows every field disabled; otherwise what a new card starts with is
  // open, and the lookups and the inclusion kind open more.
  const bool bUpravy = sRezim != QLatin1String("B");
  // The cast picks out the data editors, leaving labels and group boxes untouched.
  for (QWidget* p : tsMain->findChildren<QWidget*>())
    if (dynamic_cast<TSYS_DataEditor*>(p))
      p->setEnabled(bUpravy);
  // NastavKlasifikaciu opens one of the first two once a department is known, and NastavZaradenie
  // opens the third for code "01".
  for (TSYS_ButtonEdit* p : {DBKp_refer, DBStavba_refer, DBPoh_vyr_refer})
    DisableCiselnik(p);
  // The null test below covers the members filled by findChild and the search for doklad_vyr in
  // this list.
  for (QWidget* p : std::initializer_list<QWidget*>{
           DBDatum_zar, DBDatum_vyr, DBZv_datum, DBZv_cena, DBD_Zivotnost, DBD_Uplatnit, DBD_rok, DBD_Odpis, DBD_Opravky,
           DBU_sadzba, DBU_zivotnost, DBU_rok, DBU_mesacny, DBU_od11, DBU_opravky, DBU_zost_cena,
           findChild<QWidget*>(QStringLiteral("doklad_vyr"))})
    if (p)
      p->setEnabled(false);
  if (bUpravy)
    DBNazov->setFocus();
  return true;
}

// Asks for the earlier years only when a new card is saved with checking from a visible form and
// its inclusion year lies before the working year. A card included in 2021 and saved in 2024 calls
// Enter with 2021 and 2024; one included in 2024 goes straight to the save. Refusing the window
// returns false and nothing is saved.
bool TMAJ_KartyForm::FUpdate(bool bKontrola, const QString& sRokZaznamu) {
  // The earlier years are typed before the save's transaction begins: no lock waits
  // for the user.
  std::unique_ptr<TMAJ_NahrOdpisyForm> pPredchadzajuce;
  const int nRok = SYS_Global->sRok.toInt();
  const TSYS_Field& zaradenie = Hlavicka.FieldByName("datum_zar");
  if (Novy() && bKontrola && isVisible() && !zaradenie.IsNull() && zaradenie.AsDate().year() < nRok) {
    pPredchadzajuce = std::make_unique<TMAJ_NahrOdpisyForm>(this);
    if (!pPredchadzajuce->Enter(zaradenie.AsDate().year(), nRok, 0, Hlavicka.FieldByName("d_vst_cena").AsCurrency()))
      return false;
    // The record gets a pointer into the window's own table, so the window has to live until the
    // base FUpdate has finished.
    Karta().pPredchadzajuce = &pPredchadzajuce->tblOdpisy;
  }
  const bool bUlozena = TSYS_SubjektForm::FUpdate(bKontrola, sRokZaznamu);
  // The pointer is taken back before the window is destroyed on return; otherwise the record would
  // keep an address of a table that is gone.
  Karta().pPredchadzajuce = nullptr;
  return bUlozena;
}

// Narrows what a lookup offers, once the base has agreed to open it. Inclusion offers movements of
// type "01" and disposal those of type "08"; the okruh lookup follows the utvar already on the
// card. Values travel as named parameters, not inside the SQL text.
bool TMAJ_KartyForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_SubjektForm::BeforeCiselnik(sField))
    return false;
  const int nRok = SYS_Global->sRok.toInt();
  // Only codes with a sixth character other than a dot pass: "262011" does, while "2620" yields an
  // empty string and is left out. A missing start year counts as 1990 and a missing end as 2050,
  // so a code valid from 2008 with no end is offered in 2024.
  if (sField == QLatin1String("kp"))
    AddFilterCiselnik(QStringLiteral(" AND substr(subjekty.refer, 6, 1) NOT IN ('.', '') AND EXISTS (SELECT 1 FROM "
                                     "ksz.maj_kp k WHERE k.cislo_subjektu = subjekty.cislo_subjektu AND "
                                     "coalesce(k.platnost_od, 1990) <= :kp_rok AND coalesce(k.platnost_do, 2050) >= :kp_rok)"),
                      {{QStringLiteral("kp_rok"), nRok}});
  else if (sField == QLatin1String("poh_zar") || sField == QLatin1String("poh_vyr"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.maj_pohyby p WHERE p.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND p.typ = :pohyb_typ)"),
                      {{QStringLiteral("pohyb_typ"), sField == QLatin1String("poh_zar") ? S("01") : S("08")}});
  else if (sField == QLatin1String("okruh"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT u.cislo_subjektu FROM ksz.utvary_polozka u WHERE "
                                     "u.cislo_subjektu = :okruh_utvar AND u.okruh = subjekty.cislo_subjektu)"),
                      {{QStringLiteral("okruh_utvar"), Hlavicka.FieldByName("utvar").AsInteger()}});
  return true;
}

// The base call comes first, then the record derives its values from the new choice, and only then
// are editors opened, because the Nastav methods ask the record for its state.
void TMAJ_KartyForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_SubjektForm::AfterCiselnik(sField, nCS);
  TMAJ_KartyZaznam& k = Karta();
  if (sField == QLatin1String("odbor")) {
    k.ZmenaOdboru();
    NastavKlasifikaciu();
  } else if (sField == QLatin1String("kp") || sField == QLatin1String("stavba")) {
    k.ZmenaKodu(sField == QLatin1String("kp") ? "kp" : "stavba");
  } else if (sField == QLatin1String("poh_zar")) {
    k.ZmenaPohybuZaradenia();
    NastavZaradenie();
  } else if (sField == QLatin1String("d_skupina")) {
    k.ZmenaSkupiny();
  }
}

// Without a department nothing says which classification applies, so both code lookups are closed.
void TMAJ_KartyForm::AfterClearCiselnik(const QString& sField) {
  TSYS_SubjektForm::AfterClearCiselnik(sField);
  if (sField == QLatin1String("odbor")) {
    Karta().ZmenaOdboru();
    DisableCiselnik(DBKp_refer);
    DisableCiselnik(DBStavba_refer);
  }
}

// Link "P" opens the production code and "S" the building code; any other value closes both and
// moves on to the inclusion kind. Focus is set last because Qt gives no focus to a disabled
// widget.
void TMAJ_KartyForm::NastavKlasifikaciu() {
  const QString s = Karta().PrepojenieOdboru();
  s == QLatin1String("P") ? EnableCiselnik(DBKp_refer) : DisableCiselnik(DBKp_refer);
  s == QLatin1String("S") ? EnableCiselnik(DBStavba_refer) : DisableCiselnik(DBStavba_refer);
  (s == QLatin1String("P") ? static_cast<QWidget*>(DBKp_refer)
   : s == QLatin1String("S") ? static_cast<QWidget*>(DBStavba_refer)
                             : static_cast<QWidget*>(DBPoh_zar_refer))
      ->setFocus();
}

// Also closes what an earlier choice opened: going from "01" to "18" disables the disposal and
// history fields but leaves both accumulated depreciation fields open.
void TMAJ_KartyForm::NastavZaradenie() {
  const QString sKod = Karta().KodPohybuZaradenia();
  const bool bHistoria = sKod == QLatin1String("01");
  for (QWidget* p : std::initializer_list<QWidget*>{DBDatum_vyr, DBZv_datum, DBD_Uplatnit, DBD_rok, DBD_Odpis,
                                                    DBU_mesacny, DBU_od11, DBU_zost_cena,
                                                    findChild<QWidget*>(QStringLiteral("doklad_vyr"))})
    if (p)
      p->setEnabled(bHistoria);
  bHistoria ? EnableCiselnik(DBPoh_vyr_refer) : DisableCiselnik(DBPoh_vyr_refer);
  // FRezim closed the inclusion date, so it is opened here for any kind, and before the focus
  // below.
  DBDatum_zar->setEnabled(true);
  DBD_Opravky->setEnabled(bHistoria || sKod == QLatin1String("18"));
  DBU_opravky->setEnabled(bHistoria || sKod == QLatin1String("18"));
  if (bHistoria)
    DBDatum_zar->setFocus();
}

// Only the first letter of the method counts. "R" and "Z" open the group lookup, "O" and "P" open
// the period, and any other letter leaves both closed.
void TMAJ_KartyForm::NastavDanovySposob() {
  const QString s = Hlavicka.FieldByName("d_sposob").AsString().trimmed().left(1);
  const bool bSkupinou = s == QLatin1String("R") || s == QLatin1String("Z");
  bSkupinou ? EnableCiselnik(DBD_skupina_refer) : DisableCiselnik(DBD_skupina_refer);
  DBD_Zivotnost->setEnabled(s == QLatin1String("O") || s == QLatin1String("P"));
  lblDoba->setText(s == QLatin1String("P") ? S("Odp. %") : S("Doba"));
}

// Rate and life open together for method "S" alone; each has its own recalculation when left.
void TMAJ_KartyForm::NastavUctovnySposob() {
  const bool bSadzbou = Hlavicka.FieldByName("u_sposob").AsString().trimmed() == QLatin1String("S");
  DBU_sadzba->setEnabled(bSadzbou);
  DBU_zivotnost->setEnabled(bSadzbou);
}

void TMAJ_KartyForm::VFocus() { DBNazov->setFocus(); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMAJ_KartyForm);
