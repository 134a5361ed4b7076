#include "vat/UCT_SadzbaDPH.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

int GetSadzbaDPH(const QString& sTyp, const QDate& dDatum, int nDic) {
  if (nDic <= 0)
    return TSYS_Global::GetSadzbaDPH(sTyp, dDatum);
  // The database function is the rule the invoice print's SQL applies as well.
  return SYS_ConnectionForm->SQLConnect
      .Value(QStringLiteral("SELECT round(ksz.f_get_dic_sadzba(:typ, :dic, 0))::integer"),
             {{QStringLiteral("typ"), sTyp}, {QStringLiteral("dic"), nDic}})
      .toInt();
}
