/*
 * Converts and formats the values that report expressions work with. ReportValue brings a raw
 * value into the agreed kinds, and the other functions then choose by kind, so an int that has not
 * passed through it is not recognised as a number. Most numeric conversions meet in
 * ReportCurrency.
 */
#include "system/report/SYS_ReportValue.h"

#include "system/core/text/SYS_Format.h"

#include <cmath>

namespace {
bool IsCurrency(const QVariant& v) { return v.metaType() == QMetaType::fromType<Currency>(); }
} // namespace

QVariant ReportValue(const QVariant& v) {
  switch (v.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::Short:
  case QMetaType::Long:
  case QMetaType::UShort:
  case QMetaType::ULongLong: return QVariant(v.toLongLong());
  case QMetaType::Float: return QVariant(v.toDouble());
  // qint64 passes unchanged. Other null variants become the invalid QVariant that stands for NULL,
  // but a Currency is returned as it is.
  default: return v.isNull() && !IsCurrency(v) ? QVariant() : v;
  }
}

bool IsReportNumber(const QVariant& v) {
  return IsCurrency(v) || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double;
}

QString ReportText(const QVariant& v) {
  if (IsCurrency(v))
    return CurrToStr(v.value<Currency>());
  switch (v.typeId()) {
  case QMetaType::LongLong: return QString::number(v.toLongLong());
  case QMetaType::Double: return FormatFloat(QStringLiteral("0.##########"), v.toDouble());
  case QMetaType::QDate: return DateToStr(v.toDate());
  case QMetaType::QDateTime: return DateTimeToStr(v.toDateTime());
  case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  default: return v.toString();
  }
}

QString ReportFormat(const QVariant& v, const QString& sFormat) {
  if (sFormat.isEmpty())
    return ReportText(v);
  // An integer takes the Currency path, so one kind of pattern serves both.
  if (IsCurrency(v) || v.typeId() == QMetaType::LongLong)
    return FormatCurr(sFormat, ReportCurrency(v));
  if (v.typeId() == QMetaType::Double)
    return FormatFloat(sFormat, v.toDouble());
  if (v.typeId() == QMetaType::QDate)
    return FormatDateTime(sFormat, v.toDate());
  if (v.typeId() == QMetaType::QDateTime)
    return FormatDateTime(sFormat, v.toDateTime());
  return ReportText(v);
}

Currency ReportCurrency(const QVariant& v) {
  if (IsCurrency(v))
    return v.value<Currency>();
  switch (v.typeId()) {
  case QMetaType::LongLong: return Currency(v.toLongLong());
  // Scaled first and then rounded to the nearest raw unit, halves away from zero; a plain cast
  // would cut the fraction off.
  case QMetaType::Double: return Currency::FromRaw(qint64(std::llround(v.toDouble() * Currency::nScale)));
  case QMetaType::Bool: return Currency(v.toBool() ? 1 : 0);
  case QMetaType::QString: return StrToCurrDef(v.toString(), Currency());
  default: return Currency();
  }
}

double ReportFloat(const QVariant& v) {
  // Only a double keeps its full precision; other kinds take the precision of Currency.
  return v.typeId() == QMetaType::Double ? v.toDouble() : ReportCurrency(v).ToDouble();
}

bool ReportBool(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool)
    return v.toBool();
  if (v.typeId() == QMetaType::QString)
    return v.toString().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
  // Numbers are true unless zero. NULL and dates become zero in ReportCurrency and so are false,
  // as is a double too small to survive the rounding there.
  return ReportCurrency(v) != Currency();
}
