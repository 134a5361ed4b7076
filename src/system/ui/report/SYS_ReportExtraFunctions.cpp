#include "system/ui/report/SYS_ReportExtraFunctions.h"

#include "system/core/SYS_DateRoutines.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_NumberRoutines.h"
#include "system/core/SYS_TextRoutines.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/report/SYS_ReportFunctions.h"
#include "system/report/SYS_ReportValue.h"
#include "system/ui/report/SYS_ReportDialog.h"
#include "system/ui/report/SYS_ReportForm.h"

namespace {
using TArgs = const QVariantList&;

// The largest whole number not above the value.
qint64 Floor(const QVariant& v) {
  const qint64 nRaw = ReportCurrency(ReportValue(v)).Raw();
  return nRaw / Currency::nScale - (nRaw % Currency::nScale < 0 ? 1 : 0);
}

// A whole-number argument: a number with decimals is rounded, halves away from zero.
int Whole(const QVariant& v) {
  const QVariant n = ReportValue(v);
  if (n.typeId() == QMetaType::LongLong)
    return int(n.toLongLong());
  return int(ReportCurrency(n).RoundHalfUp(0).Raw() / Currency::nScale);
}

// The language of the running dialog's print; empty without a dialog that has one.
QString Jazyk() {
  if (!SYS_ReportForm || !SYS_ReportForm->frmParam)
    return QString();
  return SYS_ReportForm->frmParam->Jazyk().left(2);
}

void Add(const char* sName, int nArgs, TSYS_ReportFunctions::TFunction f) {
  TSYS_ReportFunctions::Instance().Register(QString::fromLatin1(sName), nArgs, nArgs, std::move(f));
}
} // namespace

void RegisterExtraFunctions() {
  Add("Preklad", 1, [](TSYS_Report&, TArgs a) {
    const QString sJazyk = Jazyk();
    return QVariant(sJazyk.isEmpty() ? QString() : GetPreklad(ReportText(a[0]), sJazyk));
  });
  Add("SlovCis", 1, [](TSYS_Report&, TArgs a) { return QVariant(GetCisloSlovom(Whole(a[0]))); });
  Add("GetSadzbaDPH", 2, [](TSYS_Report&, TArgs a) {
    return QVariant(QString::number(TSYS_Global::GetSadzbaDPH(ReportText(a[0]), a[1].toDate())));
  });
  Add("G_DualKurz", 2,
      [](TSYS_Report&, TArgs a) { return QVariant(GetDualKurz(a[0].toDate(), ReportText(a[1]))); });
  Add("G_DualSuma", 3, [](TSYS_Report&, TArgs a) {
    return QVariant(GetDualSuma(a[0].toDate(), ReportCurrency(ReportValue(a[1])), ReportText(a[2])));
  });
  Add("MonthConvert", 1, [](TSYS_Report&, TArgs a) {
    return QVariant(GetNazovMesiaca(int(ReportCurrency(ReportValue(a[0])).Raw() / Currency::nScale)));
  });
  Add("Do710", 1, [](TSYS_Report&, TArgs a) {
    const QString s = ReportText(a[0]);
    const bool b710 = !s.isEmpty() && QStringLiteral("5689").contains(s.front());
    return QVariant(QString::fromLatin1(b710 ? "710" : "702"));
  });
  Add("Floor", 1, [](TSYS_Report&, TArgs a) { return QVariant(Floor(a[0])); });
  Add("StrZero", 2, [](TSYS_Report&, TArgs a) {
    return QVariant(PadLeft(ReportText(a[0]), Whole(a[1]), QStringLiteral("0")));
  });
}
