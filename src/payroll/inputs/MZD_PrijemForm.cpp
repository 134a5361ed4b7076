/*
 * Binds a header and a line editor to an income record and passes the user's actions on to it.
 * Leaving a field or choosing from a lookup calls the record's methods, which work out rate, hours
 * and amount, so no arithmetic is done here. What the form decides itself is whether the unit and
 * activity lookups are open: a chosen machine supplies both and locks them, and clearing it opens
 * them again.
 */
#include "payroll/inputs/MZD_PrijemForm.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
bool Je(const QString& sField, const char* sNazov) { return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0; }
} // namespace

TMZD_PrijemForm::TMZD_PrijemForm(const TMZD_PrijemZaznam::TDruh& druh, const char* sNazov, const QString& sTitulok)
    : TSYS_DokladForm(nullptr, std::make_unique<TMZD_PrijemZaznam>(druh)) {
  setObjectName(S(sNazov));
  setWindowTitle(sTitulok);
  TSYS_FormLayout(tsMain, Hlavicka, &ZaznamHlavicky)
      .Row("Osobné číslo:", Edit(S("pracovnik_refer")).ReadOnly(), "Zamestnanec:",
               Edit(S("pracovnik_nazov")).ReadOnly())
      .Row("Mesiac:", Combo(S("mesiac")).ReadOnly(), "Číslo zmluvy:", Edit(S("zmluva")).ReadOnly());

  TSYS_FormLayout riadok(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov);
  // Without a date row DBDatum stays null, and VFocusPolozka relies on that.
  if (druh.bMzdy)
    riadok.Row("Dátum:", Date(S("datum")).Do(DBDatum));
  riadok.Row("DM:", Lookup(S("dm_refer")).Do(DBDm_refer), Lookup(S("dm_nazov")))
      .Row("Dni:", Calc(S("dni")).Do(DBDni), "Sadzba:", Calc(S("sadzba")).Do(DBSadzba), "Hodiny:",
           Calc(S("hodiny")).Do(DBHodiny))
      .Row("Množstvo:", Calc(S("mnozstvo")).Do(DBMnozstvo), "Suma:", Calc(S("suma")).Do(DBSuma), "Stroj:",
           Lookup(S("stroj_refer")).Do(DBStroj_refer))
      .Row("Útvar:", Lookup(S("utvar_refer")).Do(DBUtvar_refer), Lookup(S("utvar_nazov")).Do(DBUtvar_nazov),
           "Okruh:", Lookup(S("okruh_refer")).Do(DBOkruh_refer), Lookup(S("okruh_nazov")).Do(DBOkruh_nazov));
  if (druh.bMzdy)
    TSYS_FieldLink::OnLeave(Polozka, S("datum"), this, [this] { Prijem().DatumOpusteny(); });
  TSYS_FieldLink::OnLeave(Polozka, S("dni"), this, [this] { DBDniExit(); });
  TSYS_FieldLink::OnLeave(Polozka, S("hodiny"), this, [this] { DBHodinyExit(); });
  TSYS_FieldLink::OnLeave(Polozka, S("mnozstvo"), this, [this] { DBMnozstvoExit(); });
}

void TMZD_PrijemForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
  for (const char* s : {"dni", "hodiny", "suma"})
    RDevGrid->SetSummary(RDevGrid->FindColumn(S(s)), TSumTyp::Sum);
  RDevGrid->SetFooterVisible(true);
}

bool TMZD_PrijemForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladForm::BeforeCiselnik(sField))
    return false;
  if (Je(sField, "dm")) {
    TSYS_Params params;
    const QString sFilter = Prijem().FilterDruhuMzdy(params);
    AddFilterCiselnik(sFilter, params);
  }
  return true;
}

void TMZD_PrijemForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladForm::AfterCiselnik(sField, nCS);
  // The calls below write to the line, so they must not run unless it is being edited.
  if (!Polozka.Editing())
    return;
  // A machine result below 1 takes the clearing path. When VyberStroj fails, the lookups stay as
  // they were.
  if (Je(sField, "dm") && nCS > 0)
    Prijem().VyberDruhMzdy(nCS);
  else if (Je(sField, "stroj") && nCS < 1)
    AfterClearCiselnik(sField);
  else if (Je(sField, "stroj") && Prijem().VyberStroj(nCS))
    PovolStrediska(false);
}

void TMZD_PrijemForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladForm::AfterClearCiselnik(sField);
  if (!Je(sField, "stroj") || !Polozka.Editing())
    return;
  // Machine 0 sets the unit and activity to 0, so nothing of the removed machine remains on the
  // line.
  Prijem().VyberStroj(0);
  PovolStrediska(true);
}

void TMZD_PrijemForm::PovolStrediska(bool bPovolit) {
  for (TSYS_ButtonEdit* p : {DBUtvar_refer, DBUtvar_nazov, DBOkruh_refer, DBOkruh_nazov})
    bPovolit ? EnableCiselnik(p) : DisableCiselnik(p);
}

bool TMZD_PrijemForm::FRezimPolozka(const QString& sRezim) {
  if (!TSYS_DokladForm::FRezimPolozka(sRezim))
    return false;
  // The machine is read last, so an inactive or empty line set never reaches the field. A value of
  // -1, which the record writes where an account needs a machine and none is given, counts as no
  // machine.
  PovolStrediska(sRezim == QLatin1String("I") || !Polozka.Active() || Polozka.IsEmpty() ||
                 Polozka.FieldByName(S("stroj")).AsInteger() < 1);
  return true;
}

// The line now current may have a machine where the deleted one had none, so the lock is worked
// out again.
bool TMZD_PrijemForm::FAfterDeletePolozka() { return FRezimPolozka(QStringLiteral("B")); }

void TMZD_PrijemForm::VFocusPolozka() { VSetFocus(DBDatum ? static_cast<QWidget*>(DBDatum) : DBDm_refer); }
