/*
 * Shows an employee's contracts and keeps the editors of the current line consistent while it is
 * edited. The constructor binds fields to editors and connects changes to the handlers;
 * FRezimPolozka sets which editors are open for a mode, and AfterCiselnik resets what depends on
 * the kind of contract. The handlers then enforce which switches exclude or imply each other. They
 * share the line in Polozka and the kind's code from KodDruhu, and leave the line alone unless it
 * is being edited.
 */
#include "payroll/employees/MZD_PracZarForm.h"

#include "payroll/employees/MZD_PracZarZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

bool JeDohoda(const QString& sKod) { return IsDohoda(sKod); }

} // namespace

TMZD_PracZarForm::TMZD_PracZarForm() : TSYS_DokladForm(nullptr, std::make_unique<TMZD_PracZarZaznam>()) {
  setObjectName(QStringLiteral("MZD_PracZarForm"));
  setWindowTitle(S("Pracovné zaradenie"));
  const TSYS_ZaznamPopis& popis = Zaznam().Popis;
  // Every header editor is read-only; the work on this form is done in the contract lines.
  TSYS_FormLayout(tsMain, Hlavicka, &popis)
      .Row("Osobné číslo:", Edit("pracovnik_refer").ReadOnly(), "Zamestnanec:", Edit("pracovnik_nazov").ReadOnly())
      .Row("Počet neukončených zmlúv:", Edit("neukoncene").ReadOnly(), "Číslo hlavnej zmluvy:",
           Edit("hlavna").ReadOnly(), "( dátum narodenia:", Date("datum_narodenia").ReadOnly(), ")");
  // Do stores the created editor in a member, which the methods below use to open, close or focus
  // it. The layout therefore has to be built before any of them runs. Editors without Do are not
  // switched by this class.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Číslo zmluvy:", Edit("zmluva").Do(DBZmluva), "Útvar:", Lookup("utvar_refer").Do(DBUtvar),
           Lookup("utvar_nazov"))
      .Row("Začiatok PPV:", Date("zac_ppv").Do(DBZac_ppv), "Druh PPV:", Lookup("druh_ppv_refer").Do(DBDruh_ppv),
           Lookup("druh_ppv_nazov").Do(DBDruh_ppv_nazov))
      .Row("Typ zam.pom.:", Combo("typ_zampom").Prazdna(), "", Check("kurzarbeit", S("Kurzarbeit")).Do(DBKurzarbeit),
           "", Check("np", S("nepravidelný príjem")).Do(DBNP))
      .Row("Úväzok:", Calc("uvazok").Do(DBUvazok), "hod/týžden", Check("bez_uvazku", S("bez úväzku")).Do(DBBez_uvazku))
      .Row("Doba určitá do:", Date("doba_do"), "Ukončenie PPV od:", Date("ukon_ppv").Do(DBUkon_ppv), "Dôvod:",
           Lookup("dovod_refer"), Lookup("dovod_nazov"))
      .Row("Profesia:", Lookup("profesia_refer"), Lookup("profesia_nazov"))
      .Row("IČPV:", Edit("icpv").Dlzka(12), "Miesto:", Edit("miesto_vykonu_prace").Dlzka(6), "( číselný kód pre RLFO )")
      .Row("", Check("uplatnit", S("Uplatniť odpočítateľnú položku")), "",
           Check("vynimka_dp", S("Uplatniť OOP pre dohody")).Do(DBVynimka_DP))
      .Row("", Check("sezonna_praca", S("Sezónna práca pre DoPČ")).Do(DBSezonna_praca), "",
           Check("trener", S("Tréner")).Do(DBTrener))
      .Row("", Combo("dlho_nezam").Do(DBDlho_nezam))
      .Row("", Check("vpp_rucne", S("ručné nahrávanie VZ a odvodov do VPP pre SP")).Do(DBVpp_rucne))
      .Row("", Check("uplatnit_zp", S("Uplatniť odpočítateľnú položku pre zdravotné poistenie")).Do(DBUplatnit_zp))
      .Row("", Check("neuplatnit_min_odvod_zp", S("Neuplatniť minimálny odvod zamestnaca pre zdravotné poistenie"))
                   .Do(DBNeuplatnit_min_odvod_zp))
      // The long caption in two lines, so that the line's editors fit the form.
      .Row("", Check("zam_neplati_gp", S("Zamestnanec, ktorý je štatutárnym orgánom alebo členom štatutárneho orgánu "
                                         "zamestnávateľa\na má najmenej 50% účasť na majetku zamestnávateľa "
                                         "(neplatí GP)")));
  struct TStlpec {
    const char *sPole, *sNadpis;
    int nSirka;
  };
  // Field, heading and width of each grid column, in the order in which they are added.
  static const TStlpec aStlpce[] = {
      {"zmluva", "Zmluva", 50},          {"hlavna", "H.", 30},          {"utvar_refer", "Útv.", 50},
      {"zac_ppv", "Zač. PPV", 75},       {"druh_ppv_refer", "Druh PPV", 60}, {"typ_zampom", "Typ pom.", 60},
      {"kurzarbeit", "Kurz.", 40},       {"uplatnit", "Upl.", 40},      {"sezonna_praca", "Sez.", 40},
      {"trener", "Tr.", 40},             {"vynimka_dp", "OOP", 40},     {"dlho_nezam", "DN", 40},
      {"zam_neplati_gp", "GP nep.", 50}, {"uplatnit_zp", "Upl. ZP", 50}, {"uvazok", "Úväzok", 60},
      {"bez_uvazku", "Bez", 40},         {"icpv", "IČPV", 90},          {"profesia_refer", "Profesia", 70},
      {"doba_do", "Doba urč. do", 75},   {"ukon_ppv", "Ukon. PPV", 75}, {"dovod_refer", "Dôvod", 50},
      {"miesto_vykonu_prace", "Miesto výkonu práce", 110},
  };
  for (const TStlpec& s : aStlpce)
    RDevGrid->AddColumn(S(s.sPole), S(s.sNadpis), s.nSirka);

  // A switch acts when its value changes; the hours when they are left.
  const auto priZmene = [this](const char* sPole, void (TMZD_PracZarForm::*f)()) {
    // The inner lambda copies the member pointer, because the parameter f no longer exists when
    // the field changes later.
    TSYS_FieldLink::OnChange(Polozka, S(sPole), this, [this, f] { (this->*f)(); });
  };
  priZmene("bez_uvazku", &TMZD_PracZarForm::DBBez_uvazkuClick);
  priZmene("np", &TMZD_PracZarForm::DBNPClick);
  priZmene("vynimka_dp", &TMZD_PracZarForm::DBVynimka_DPClick);
  priZmene("sezonna_praca", &TMZD_PracZarForm::DBSezonna_pracaClick);
  priZmene("trener", &TMZD_PracZarForm::DBTrenerClick);
  priZmene("dlho_nezam", &TMZD_PracZarForm::DBDlho_nezamPropertiesChange);
  priZmene("uplatnit", &TMZD_PracZarForm::DBUplatnitClick);
  // Waiting until the field is left lets the whole number be compared: typing 37.5 passes through
  // 3 and 37, which are not meant.
  TSYS_FieldLink::OnLeave(Polozka, S("uvazok"), this, [this] { DBUvazokExit(); });
  FormCreate();
  resize(1100, 760);
}

void TMZD_PracZarForm::FormCreate() {
  // The base sets up the form first, so that nothing it enables there can undo the switching off
  // below.
  TSYS_DokladForm::FormCreate();
  // The records come with the employees: none is made or copied here.
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
  btnNew->setEnabled(false);
  btnNewCopy->setEnabled(false);
}

// The cast is not checked at run time; it holds because the constructor gives the base a
// TMZD_PracZarZaznam. Another record class there would break every method that uses it.
TMZD_PracZarZaznam& TMZD_PracZarForm::Zmluvy() { return static_cast<TMZD_PracZarZaznam&>(Doklad()); }

// The guard of the handlers: without it, a change that comes from merely showing a line could
// write into that line.
bool TMZD_PracZarForm::Upravuje() const { return Polozka.Editing(); }

// Only "A" is on, so an empty field counts as off, just like "N". Where an empty value must be
// treated differently, the code compares with "N" itself.
bool TMZD_PracZarForm::Zapnuty(const char* sPole) const {
  return Polozka.FieldByName(S(sPole)).AsString() == QLatin1String("A");
}

// A null pointer clears the field, which is not the same as storing "N" or an empty text.
void TMZD_PracZarForm::Nastav(const char* sPole, const char* sHodnota) {
  TSYS_Field& f = Polozka.FieldByName(S(sPole));
  if (sHodnota)
    f.SetAsString(S(sHodnota));
  else
    f.Clear();
}

// A seasonal agreement is excluded because DBSezonna_pracaClick sets its exemption and locks it.
// The const_cast is needed as Zmluvy() is not const; only the code of the kind is read.
bool TMZD_PracZarForm::OopPreDohody() const {
  const QString sKod = const_cast<TMZD_PracZarForm*>(this)->Zmluvy().KodDruhu();
  return JeDohoda(sKod) && !Zapnuty("sezonna_praca");
}

// The health insurance relief is open only when the contract is no agreement and dlho_nezam is
// exactly "N"; an empty value keeps it closed.
void TMZD_PracZarForm::PovolUplatnitZp() {
  PovolEditory({DBUplatnit_zp},
               !JeDohoda(Zmluvy().KodDruhu()) && Polozka.FieldByName(S("dlho_nezam")).AsString() == QLatin1String("N"));
}

// The record decides what is available and the form only applies it, so a rule about a mode
// belongs in Dostupnost. The base runs first, and the settings below then have the last word.
bool TMZD_PracZarForm::FRezimPolozka(const QString& sRezim) {
  TSYS_DokladForm::FRezimPolozka(sRezim);
  const TMZD_PracZarZaznam::TDostupnost d = Zmluvy().Dostupnost(sRezim);
  PovolEditory({DBZmluva}, d.bZmluva);
  PovolEditory({DBZac_ppv}, d.bZaciatok);
  PovolEditory({DBDruh_ppv, DBDruh_ppv_nazov}, d.bDruh);
  PovolEditory({DBNP}, d.bNp);
  PovolEditory({DBUkon_ppv}, d.bKoniec);
  PovolEditory({DBUvazok}, d.bUvazok);
  PovolEditory({DBSezonna_praca}, d.bSezonna);
  PovolEditory({DBTrener}, d.bTrener);
  PovolEditory({DBVynimka_DP}, d.bOop);
  PovolEditory({DBDlho_nezam}, d.bDlhoNezam);
  PovolEditory({DBVpp_rucne}, d.bVppRucne);
  PovolEditory({DBUplatnit_zp}, d.bUplatnitZp);
  PovolEditory({DBNeuplatnit_min_odvod_zp}, d.bMinOdvodZp);
  // Closed in every mode: the box only shows its value, and AfterCiselnik resets it.
  PovolEditory({DBKurzarbeit}, false);
  // Focus is moved only on a visible form, and only in mode "I", where the contract number is the
  // first thing to fill in.
  if (sRezim == QLatin1String("I") && isVisible())
    VSetFocus(DBZmluva);
  return true;
}

// Applies the rules of a newly chosen kind of contract: it opens or closes the dependent editors
// and resets values that suited the previous kind.
void TMZD_PracZarForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  // The call comes for other code lists too; only the kind of contract matters here, compared
  // without regard to case.
  if (sField.compare(QLatin1String("druh_ppv"), Qt::CaseInsensitive) != 0 || !Upravuje())
    return;
  const QString sKod = Zmluvy().KodDruhu();
  PovolEditory({DBSezonna_praca}, sKod == QLatin1String("004"));
  PovolEditory({DBTrener}, true);
  PovolEditory({DBVynimka_DP}, JeDohoda(sKod));
  // These switches go back to "N" even if the new kind would allow them, so that the clerk decides
  // on them again.
  for (const char* s : {"vynimka_dp", "sezonna_praca", "trener", "kurzarbeit", "neuplatnit_min_odvod_zp"})
    Nastav(s, "N");
  const bool bNp = Zapnuty("np");
  // An empty np differs from "N" here: for kind "001" it keeps dlho_nezam closed, while bNp is
  // false and typ_zampom still becomes "2".
  const bool bDlhoNezam = sKod == QLatin1String("001") && Polozka.FieldByName(S("np")).AsString() == QLatin1String("N");
  PovolEditory({DBDlho_nezam}, bDlhoNezam);
  // Must come before the next test, which reads dlho_nezam. For a kind that is neither "001" nor
  // an agreement, the "N" written here is what opens uplatnit_zp.
  if (!bDlhoNezam)
    Nastav("dlho_nezam", "N");
  const bool bUplatnitZp =
      !JeDohoda(sKod) && Polozka.FieldByName(S("dlho_nezam")).AsString() == QLatin1String("N");
  PovolEditory({DBUplatnit_zp}, bUplatnitZp);
  if (!bUplatnitZp)
    Nastav("uplatnit_zp", "N");
  Nastav("typ_zampom", sKod == QLatin1String("001") && !bNp ? "2" : nullptr);
}

// The hours go to 0 both on ticking and on clearing, so after clearing the clerk enters them anew.
void TMZD_PracZarForm::DBBez_uvazkuClick() {
  if (!Upravuje())
    return;
  PovolEditory({DBUvazok}, !Zapnuty("bez_uvazku"));
  Polozka.FieldByName(S("uvazok")).SetAsCurrency(Currency());
}

// Irregular income excludes the long-term unemployed relief and empties typ_zampom, but opens
// vpp_rucne. Switching it off closes vpp_rucne again; typ_zampom is not filled back.
void TMZD_PracZarForm::DBNPClick() {
  if (!Upravuje())
    return;
  if (Zapnuty("np")) {
    Nastav("dlho_nezam", "N");
    Nastav("typ_zampom", nullptr);
    PovolEditory({DBDlho_nezam}, false);
    PovolEditory({DBVpp_rucne}, true);
  } else {
    // The same rule as in AfterCiselnik: the choice is open only for kind "001".
    PovolEditory({DBDlho_nezam}, Zmluvy().KodDruhu() == QLatin1String("001"));
    Nastav("vpp_rucne", "N");
    PovolEditory({DBVpp_rucne}, false);
  }
}

// Acts only when the exemption is switched on; switching it off leaves neuplatnit_min_odvod_zp as
// it is.
void TMZD_PracZarForm::DBVynimka_DPClick() {
  if (!Upravuje() || !Zapnuty("vynimka_dp"))
    return;
  Nastav("neuplatnit_min_odvod_zp", "A");
  Nastav("trener", "N");
}

// Seasonal work implies the exemption, so it is set and locked, and it excludes the trainer.
// Switching it off unlocks the exemption for an agreement but keeps its value.
void TMZD_PracZarForm::DBSezonna_pracaClick() {
  if (!Upravuje())
    return;
  if (Zapnuty("sezonna_praca")) {
    Nastav("vynimka_dp", "A");
    Nastav("trener", "N");
    PovolEditory({DBVynimka_DP}, false);
  } else {
    PovolEditory({DBVynimka_DP}, JeDohoda(Zmluvy().KodDruhu()));
  }
}

void TMZD_PracZarForm::DBTrenerClick() {
  if (!Upravuje())
    return;
  if (Zapnuty("trener")) {
    Nastav("sezonna_praca", "N");
    Nastav("vynimka_dp", "N");
  }
  // Evaluated after sezonna_praca was cleared, so under an agreement the exemption can be chosen
  // although the trainer is on; choosing it switches the trainer off.
  PovolEditory({DBVynimka_DP}, OopPreDohody());
}

// While the relief applies, uplatnit_zp is set to "N" and closed. Choosing "N" only opens the box
// again where the kind allows it, without restoring a former tick.
void TMZD_PracZarForm::DBDlho_nezamPropertiesChange() {
  if (!Upravuje())
    return;
  // No item chosen counts as the first, the relief.
  if (Polozka.FieldByName(S("dlho_nezam")).AsString() != QLatin1String("N")) {
    Nastav("uplatnit_zp", "N");
    PovolEditory({DBUplatnit_zp}, false);
  } else {
    PovolUplatnitZp();
  }
}

void TMZD_PracZarForm::DBUvazokExit() {
  if (!Upravuje() || Zmluvy().KodDruhu() != QLatin1String("001"))
    return;
  TSYS_Field& f = Polozka.FieldByName(S("uvazok"));
  // Hours equal to the regular week from TYZ_UVAZOK are stored as 0. With a regular 40, an entered
  // 40 becomes 0 and 37.5 stays. The last test avoids writing 0 over 0.
  if (f.AsCurrency().RoundHalfUp(4) == GetMzdyVarN(S("TYZ_UVAZOK")).RoundHalfUp(4) && f.AsCurrency() != Currency())
    f.SetAsCurrency(Currency());
}

void TMZD_PracZarForm::DBUplatnitClick() {
  if (!isVisible() || !Upravuje())
    return;
  const QDate dNarodenie = Hlavicka.FieldByName(S("datum_narodenia")).AsDate();
  // Compares calendar years, not birthdays: a difference of 62 warns from January on, 61 does not.
  // It is a warning only and leaves the switch unchanged.
  if (dNarodenie.isValid() && SYS_Global->GetCurDate().year() - dNarodenie.year() > 61)
    SYS_Error->SetWarning(S("Zamestnanec má pravdepodobne nárok na dôchodok (vek >= 62) ..."));
}

// Starts at the department; the contract number gets the focus only in mode "I" of FRezimPolozka.
void TMZD_PracZarForm::VFocusPolozka() { VSetFocus(DBUtvar); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_PracZarForm);
