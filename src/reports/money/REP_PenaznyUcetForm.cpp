/*
 * Carries the steps shared by dialogs over one money account, driven by the TUcet the derived
 * class passes in. FInit sets the period, picks the folder's first account into tblParam and
 * announces it through the virtual AfterCiselnik, so the dialog's labels follow as they do after a
 * manual choice. FBeforeOK then stops a run without an account, and PociatocnyStav gives the
 * report its starting balances.
 */
#include "reports/money/REP_PenaznyUcetForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QDateEdit>

// For sPole "UCET_BANKY" this makes UCET_BANKY, UCET_BANKY_REFER and UCET_BANKY_NAZOV. They exist
// before the derived constructor's body binds its edits to them.
TREP_PenaznyUcetForm::TREP_PenaznyUcetForm(const TUcet& ucet) : ucet(ucet) {
  const QString sPole = QLatin1String(ucet.sPole);
  tblParam.AddField(sPole, TFieldType::Integer);
  tblParam.AddField(sPole + QStringLiteral("_REFER"), TFieldType::String, 30);
  tblParam.AddField(sPole + QStringLiteral("_NAZOV"), TFieldType::String, ucet.nDlzkaNazvu);
}

bool TREP_PenaznyUcetForm::JeUcet(const QString& sField) const {
  // Case must not matter: FInit passes the name in lower case, while TUcet holds it in upper case.
  return sField.compare(QLatin1String(ucet.sPole), Qt::CaseInsensitive) == 0;
}

bool TREP_PenaznyUcetForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The derived constructor must have set both date pointers by now; they are used without a
  // check.
  pObdobieOd->setDate(QDate(SYS_Global->sRok.toInt(), 1, 1));
  pObdobieDo->setDate(SYS_Global->GetCurDate());
  try {
    AfterCiselnik(QString::fromLatin1(ucet.sPole).toLower(), NastavUcet(npZlozka));
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QString::fromUtf8(ucet.sChybaUctu), ExceptionText(std::current_exception())));
    return false;
  }
}

int TREP_PenaznyUcetForm::NastavUcet(int nZlozka) {
  // The table and column are the program's own names.
  const QVariant v = SYS_ConnectionForm->SQLConnect.Value(
      QStringLiteral("SELECT cislo_subjektu FROM %1 WHERE %2 = :z ORDER BY cislo_subjektu LIMIT 1")
          .arg(QLatin1String(ucet.sTabulka), QLatin1String(ucet.sZlozka)),
      {{QStringLiteral("z"), nZlozka}});
  // A folder without accounts gives an invalid value, which becomes 0; FBeforeOK later treats 0 as
  // no account.
  const int nUcet = v.isValid() ? v.toInt() : 0;
  if (tblParam.State() == TDataSetState::Browse)
    tblParam.Edit();
  const QString sPole = QLatin1String(ucet.sPole);
  tblParam.FieldByName(sPole).SetAsInteger(nUcet);
  tblParam.FieldByName(sPole + QStringLiteral("_REFER")).SetAsString(nUcet > 0 ? GetReferSubjektu(nUcet) : QString());
  tblParam.FieldByName(sPole + QStringLiteral("_NAZOV")).SetAsString(nUcet > 0 ? GetNazovSubjektu(nUcet) : QString());
  return nUcet;
}

int TREP_PenaznyUcetForm::FGetCisloVztahu(const QString& sField, bool) { return JeUcet(sField) ? ucet.nVztah : -1; }

bool TREP_PenaznyUcetForm::FBeforeOK() {
  if (!TREP_ParamForm::FBeforeOK())
    return false;
  if (tblParam.FieldByName(QLatin1String(ucet.sPole)).AsInteger() != 0)
    return true;
  SYS_Error->SetFail(QString::fromUtf8(ucet.sPovinny));
  VSetFocus(pUcetRefer);
  return false;
}

void TREP_PenaznyUcetForm::VFocus() {
  TREP_ParamForm::VFocus();
  VSetFocus(pUcetRefer);
}

void TREP_PenaznyUcetForm::PociatocnyStav(TSYS_Report& report, TSYS_DataSet& data) {
  data.First();
  const auto stav = [&data](const char* sStlpec) {
    return QVariant::fromValue(data.IsEmpty() ? Currency() : data.FieldByName(QLatin1String(sStlpec)).AsCurrency());
  };
  report.SetVariable(QStringLiteral("POC_TM"), stav("poc_stav_tm"));
  report.SetVariable(QStringLiteral("POC_CM"), stav("poc_stav_cm"));
  report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena());
}
