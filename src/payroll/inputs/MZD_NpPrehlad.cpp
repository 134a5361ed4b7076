/*
 * Lists the headers of irregular incomes with employee, month and contract, and narrows them to
 * the payroll month while chkAkt is ticked.
 */
#include "payroll/inputs/MZD_NpPrehlad.h"

#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/ui/overview/SYS_FilterPolicko.h"
#include "system/core/runtime/SYS_Global.h"

#include <QCheckBox>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMZD_NpPrehlad::TMZD_NpPrehlad() : TMZD_MesacnyPrehlad(14) {
  Vytvor(TSYS_ZaznamPopis::Hlavicka(S("ksz.mzd_np_hlavicka"))
             .Odkaz(S("pracovnik"))
             .Stlpce({S("zmluva"), S("mesiac")})
             .Zoznam(S("pracovnik_refer"), S("Číslo"), 80)
             .Zoznam(S("pracovnik_nazov"), S("Názov"), 260)
             .Zoznam(S("mesiac"), S("Mesiac"), 80)
             .Zoznam(S("zmluva"), S("Zmluva"), 80));
  chkAkt = FilterPolicko(*this, S("zobraziť len aktuálny mesiac"), S("chkAkt"), 320, 12);
}

QString TMZD_NpPrehlad::FGetFilter() {
  if (!chkAkt->isChecked())
    return {};
  // The text starts with AND because it extends an existing condition. Payroll month 3 gives
  // "mesiac = 3"; a stored value that is not a number becomes 0.
  return S(" AND (ksz.mzd_np_hlavicka.mesiac = %1)")
      .arg(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt());
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_NpPrehlad);
