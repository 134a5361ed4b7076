/*
 * Lays out the editing form of one sheet over its record object and has the header filled when an
 * employee is picked. The constructor hands the base class a new TMZD_ELDPZaznam and binds two
 * layouts by column name, one to the header in Hlavicka and one to the yearly line in Polozka. A
 * pick in the employee lookup arrives in AfterCiselnik, which asks the record to copy the
 * employer, person and contract data into the header. What a sheet must contain is checked by the
 * record, not here.
 */
#include "payroll/pension_records/MZD_ELDPForm.h"

#include "payroll/pension_records/MZD_ELDPZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QScrollArea>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMZD_ELDPForm::TMZD_ELDPForm() : TSYS_DokladForm(nullptr, std::make_unique<TMZD_ELDPZaznam>()) {
  setObjectName(S("MZD_ELDPForm"));
  setWindowTitle(S("Evidenčný list dôchodkového poistenia"));
  // The names here must match the columns described in TMZD_ELDPZaznam::PopisTriedy. The check box
  // stores A or N, and the export compares with that A. The creation and change stamps are
  // read-only because the record sets them itself.
  TSYS_FormLayout(tsMain, Hlavicka, &Zaznam().Popis)
      .Row("Číslo:", Edit(S("refer")).Dlzka(30).Do(DBRefer), "", Check(S("opravny"), S("Opravný ELDP")).Hodnoty(S("A"), S("N")))
      .Row("Zamestnanec:", Lookup(S("pracovnik_refer")), Lookup(S("pracovnik_nazov")))
      .Row("Zmluva:", Edit(S("zmluva")), "Dátum odoslania:", Date(S("datum_odoslania")))
      .Row("Dátum vytvorenia:", Edit(S("datum_vytvorenia")).ReadOnly(), "Dátum zmeny:",
           Edit(S("datum_zmeny")).ReadOnly())
      .Row("Zamestnávateľ")
      .Row("IČZ:", Edit(S("zam_icz")), "IČO:", Edit(S("zam_ico")))
      .Row("Názov:", Edit(S("zam_nazov")))
      .Row("Ulica:", Edit(S("zam_ulica")), "Súpisné číslo:", Edit(S("zam_sup_cislo")), "Orientačné číslo:",
           Edit(S("zam_or_cislo")))
      .Row("Obec:", Edit(S("zam_obec")), "PSČ:", Edit(S("zam_psc")))
      .Row("Poistenec")
      .Row("Rodné číslo:", Edit(S("zec_rc")), "Dátum narodenia:", Date(S("zec_datum_nar")))
      .Row("Priezvisko:", Edit(S("zec_priezvisko")), "Meno:", Edit(S("zec_meno")))
      .Row("Rodné priezvisko:", Edit(S("zec_povodne")), "Miesto narodenia:", Edit(S("zec_miesto_nar")))
      .Row("Ulica:", Edit(S("zec_ulica")), "Súpisné číslo:", Edit(S("zec_sup_cislo")), "Orientačné číslo:",
           Edit(S("zec_or_cislo")))
      .Row("Obec:", Edit(S("zec_obec")), "PSČ:", Edit(S("zec_psc")), "Štát:", Edit(S("zec_stat")))
      .Row("Vznik PV:", Date(S("zec_zac_ppv")), "Zánik PV:", Date(S("zec_ukon_ppv")), "Dôchodkový vek:",
           Date(S("zec_datum_dv")))
      .Row("Kontaktná osoba")
      .Row("Priezvisko:", Edit(S("kontakt_priezvisko")), "Meno:", Edit(S("kontakt_meno")))
      .Row("E-mail:", Edit(S("kontakt_email")), "Telefón:", Edit(S("kontakt_telefon")));
  // The line editors follow TMZD_ELDPZaznam::PopisRiadkov in the same way; of these columns only
  // the year is demanded by the line check.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Riadok:", Edit(S("riadok")), "Rok:", Edit(S("rok")).Do(DBRok), "Znak:", Combo(S("znak")))
      .Row("Obdobie od:", Date(S("obdobie_od")), "Obdobie do:", Date(S("obdobie_do")))
      .Row("VZ:", Calc(S("vz")), "VZ vylúčených dôb:", Calc(S("vz_vyluc")), "Vylúčené dni:", Calc(S("dni_vyluc")));
  FormCreate();
}

// The static cast holds because the constructor gives the base class a TMZD_ELDPZaznam; another
// record type there would make it invalid.
TMZD_ELDPZaznam& TMZD_ELDPForm::Eldp() { return static_cast<TMZD_ELDPZaznam&>(Zaznam()); }

void TMZD_ELDPForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  // Only a picked employee refills the header; other lookups end with the base class.
  if (sField.compare(S("pracovnik"), Qt::CaseInsensitive) != 0)
    return;
  // A database error ends here as a reported failure and does not leave the handler. The query in
  // VyplnZamestnanca runs before its first field is written, so when it fails the filling has
  // changed nothing.
  try {
    Eldp().VyplnZamestnanca(nCS);
  } catch (...) {
    SYS_Error->SetFail(S("Chyba: ") + ExceptionText(std::current_exception()));
  }
}

void TMZD_ELDPForm::VFocus() { VSetFocus(DBRefer); }

void TMZD_ELDPForm::VFocusPolozka() { VSetFocus(DBRok); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_ELDPForm);
