/*
 * Sets up the financial statements dialog for a micro entity purely by data: its own controls and
 * its own TDruh go to the base class, which does all the computing, printing and exporting.
 */
#include "reports/statements/REP_UctZavMUJForm.h"

namespace {

const TREP_VykazForm::TOvladace& Ovladace() {
  static const TREP_VykazForm::TOvladace o{"cmbMesiac",     nullptr,        "cmbZav1", nullptr, {},   QString(),
                                           "edtZostaveny",  "edtSchvaleny", "chKBez",  true,    false, true,
                                           0,               "Zostavená dňa", "Schválená dňa"};
  return o;
}

} // namespace

const TREP_UctZavForm::TDruh& TREP_UctZavMUJForm::Mikro() {
  // The false goes with the null sZav2 above: without a size list there is nothing to fill "mala"
  // and "velka" from.
  static const TDruh d{nZlozkaZavierkyMUJ, "UZMUJv14", "uctovna_zavierka_muj", false, "ucMuj1Suvaha", "ucMuj2VykazZS",
                       45, 38, 0, 2};
  return d;
}

TREP_UctZavMUJForm::TREP_UctZavMUJForm() : TREP_UctZavForm(QStringLiteral("Účtovná závierka pre MÚJ"), Ovladace(), Mikro()) {}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_UctZavMUJForm);
