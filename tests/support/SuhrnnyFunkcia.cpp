#include "support/SuhrnnyFunkcia.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "vat/FNC_SuhrnnyVykazForm.h"

QString SpustiSuhrnnyVykaz(TSYS_PrehladGridForm& p, int nFunkcia, int nDoklad, const char* sTovar) {
  auto pDialog = std::make_unique<TFNC_SuhrnnyVykazForm>();
  pDialog->FormCreate();
  if (!pDialog->FInit({nDoklad}))
    return QStringLiteral("FInit refused");
  pDialog->tblParams.FieldByName(QStringLiteral("TOVAR")).SetAsCurrency(Currency(QString::fromLatin1(sTovar)));
  p.nFunkcia = nFunkcia;
  p.aSubjekty = {nDoklad};
  p.nPocetSub = 1;
  p.frmParam = std::move(pDialog);
  SYS_Error->ResetRun();
  SYS_AuditLog->StartAudit();
  p.FOstatne();
  SYS_AuditLog->StopAudit();
  QStringList a;
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    a << r.sSprava;
  return a.join(u'\n');
}

QStringList RiadkySuhrnneho(TSYS_Connection& c, int nDoklad) {
  const QString s = c.Value(QStringLiteral("SELECT coalesce(string_agg(concat_ws('|', coalesce(trojstranny, ''), "
                                           "suma::numeric(19,2)), ';' ORDER BY coalesce(trojstranny, '') = '2'), '') "
                                           "FROM ksz.suhrnny_vykaz WHERE prv_doklad = :d"),
                               {{QStringLiteral("d"), nDoklad}})
                        .toString();
  return s.isEmpty() ? QStringList() : s.split(u';');
}
