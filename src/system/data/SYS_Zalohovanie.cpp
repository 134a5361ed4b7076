#include "system/data/SYS_Zalohovanie.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Format.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"

bool TSYS_Zalohovanie::Zalohuj() {
  if (!Vytvor())
    return false;
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Záznam o zálohovaní údajov sa nepodarilo uložiť !"), [] {
    SYS_Global->SetGlobalVar(SYS_Global->sgDatumZalohy, DatumText(QDateTime::currentDateTime()));
  });
}

QString TSYS_Zalohovanie::DatumText(const QDateTime& dValue) {
  return FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), dValue);
}

QDateTime TSYS_Zalohovanie::DatumHodnota(const QString& sText) {
  const QString s = sText.trimmed();
  for (const char* sFormat : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy"}) {
    const QDateTime d = QDateTime::fromString(s, QString::fromLatin1(sFormat));
    if (d.isValid())
      return d;
  }
  return QDateTime();
}
