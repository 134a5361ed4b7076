/*
 * Guards a monthly input through the record's hooks: edits, new lines and line deletions ask
 * Uzavrety, which the derived class answers, and are refused with a message for a closed month.
 * Saves and line deletions then mark the employee's pay through SetMzVyp.
 */
#include "payroll/inputs/MZD_MesacnyVstup.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// Keeps the pointer and not a copy of the text, so sVstup must outlive the record, as a string
// literal does.
TMZD_MesacnyVstup::TMZD_MesacnyVstup(const char* sVstup, bool bVymazanieAkoOprava)
    : sVstup(sVstup), bVymazanieAkoOprava(bVymazanieAkoOprava) {}

QString TMZD_MesacnyVstup::ZakazOpravy() { return S("Záznam je v uzavretom období, oprava nie je povolená !"); }

bool TMZD_MesacnyVstup::OdmietniVymazanie() {
  SYS_Error->SetFail(S("Záznam je v uzavretom období, vymazanie nie je povolené !"));
  return false;
}

bool TMZD_MesacnyVstup::FCanEdit(bool) {
  if (!Uzavrety())
    return true;
  // The reason is left in sCanEditMessage and no error is set here; TMZD_NpZaznam overrides this
  // and sets the error itself.
  sCanEditMessage = ZakazOpravy();
  return false;
}

bool TMZD_MesacnyVstup::FBeforeUpdate() {
  SetMzVyp(Pracovnik(), false);
  return true;
}

bool TMZD_MesacnyVstup::NovyRiadokPovoleny() {
  if (!Uzavrety())
    return true;
  SYS_Error->SetFail(S("Mesiac ") + GetNazovMesiaca(int(Pole("mesiac").AsInteger())) + S(" je uzavretý, nahrávanie ") +
                     S(sVstup) + S(" nie je povolené !"));
  return false;
}

bool TMZD_MesacnyVstup::OdmietniNepocitanuZmluvu() const {
  SYS_Error->SetFail(S("Zmluva je uzavretá, nahrávanie ") + S(sVstup) + S(" nie je povolené (počítať mzdu = nie) !"));
  return false;
}

bool TMZD_MesacnyVstup::FBeforeDeletePolozka() {
  if (!Uzavrety())
    return true;
  if (!bVymazanieAkoOprava)
    return OdmietniVymazanie();
  SYS_Error->SetFail(ZakazOpravy());
  return false;
}

// Hands on the result of SetMzVyp, which FBeforeUpdate ignores.
bool TMZD_MesacnyVstup::FAfterDeletePolozka() { return SetMzVyp(Pracovnik(), false); }
