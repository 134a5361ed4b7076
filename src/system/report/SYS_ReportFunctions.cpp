/*
 * Keeps the table of callable functions and fills it with the built-in ones. Binding looks a
 * function up once and checks the argument count against its entry, so the functions index their
 * arguments without testing how many came.
 */
#include "system/report/SYS_ReportFunctions.h"

#include "system/core/text/SYS_Format.h"
#include "system/report/SYS_ReportValue.h"

TSYS_ReportFunctions& TSYS_ReportFunctions::Instance() {
  static TSYS_ReportFunctions functions;
  return functions;
}

TSYS_ReportFunctions::TSYS_ReportFunctions() {
  // Other kinds are rounded as amounts first, so the division by the scale drops no fraction:
  // 12.50 becomes 13.
  Register(QStringLiteral("IntToStr"), 1, 1, [](TSYS_Report&, const QVariantList& a) {
    const QVariant v = ReportValue(a[0]);
    const qint64 n = v.typeId() == QMetaType::LongLong
                         ? v.toLongLong()
                         : ReportCurrency(v).Round(0, Currency::TRound::HalfUp).Raw() / Currency::nScale;
    return QVariant(QString::number(n));
  });
  // Expressions give the pattern first and the value second; ReportFormat takes them the other way
  // round.
  Register(QStringLiteral("FormatFloat"), 2, 2, [](TSYS_Report&, const QVariantList& a) {
    return QVariant(ReportFormat(ReportValue(a[1]), a[0].toString()));
  });
  Register(QStringLiteral("FormatDateTime"), 2, 2, [](TSYS_Report&, const QVariantList& a) {
    return QVariant(ReportFormat(ReportValue(a[1]), a[0].toString()));
  });
  Register(QStringLiteral("DateToStr"), 1, 1,
           [](TSYS_Report&, const QVariantList& a) { return QVariant(DateToStr(a[0].toDate())); });
}

void TSYS_ReportFunctions::Register(const QString& sName, int nMinArgs, int nMaxArgs, TFunction fFunction) {
  // Registering a known name, in any letter case, replaces its entry.
  aFunctions.insert(sName.toUpper(), TEntry{nMinArgs, nMaxArgs, std::move(fFunction)});
}

const TSYS_ReportFunctions::TEntry* TSYS_ReportFunctions::Find(const QString& sName) const {
  const auto it = aFunctions.constFind(sName.toUpper());
  return it == aFunctions.constEnd() ? nullptr : &*it;
}
