/*
 * Proposes an account for a parameter dialog: it looks up the lowest cislo_subjektu in a folder
 * and writes it to the dialog's record together with its code and name.
 */
#include "reports/money/REP_PenaznyUcet.h"

#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_RecordRoutines.h"

int NastavPenaznyUcet(TSYS_DataSet& tblParam, const QString& sTabulka, const QString& sZlozka, const QString& sPole,
                      int nZlozka) {
  const QVariant v = SYS_ConnectionForm->SQLConnect.Value(
      QStringLiteral("SELECT cislo_subjektu FROM %1 WHERE %2 = :z ORDER BY cislo_subjektu LIMIT 1").arg(sTabulka, sZlozka),
      {{QStringLiteral("z"), nZlozka}});
  const int nUcet = v.isValid() ? v.toInt() : 0;
  // Edit is called just from Browse, so a record already being edited or inserted keeps its state
  // and its unsaved values.
  if (tblParam.State() == TDataSetState::Browse)
    tblParam.Edit();
  tblParam.FieldByName(sPole).SetAsInteger(nUcet);
  tblParam.FieldByName(sPole + QStringLiteral("_REFER")).SetAsString(nUcet > 0 ? GetReferSubjektu(nUcet) : QString());
  tblParam.FieldByName(sPole + QStringLiteral("_NAZOV")).SetAsString(nUcet > 0 ? GetNazovSubjektu(nUcet) : QString());
  return nUcet;
}
