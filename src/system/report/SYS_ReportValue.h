#pragma once
#include "system/data/connection/SYS_Params.h" // the Currency metatype

#include <QVariant>

// Values of report expressions are QVariants of these kinds: QString, qint64,
// Currency, double, bool, QDate, QDateTime, and an invalid QVariant for NULL.

// The value in the kinds above: smaller integers become qint64.
QVariant ReportValue(const QVariant& v);
bool IsReportNumber(const QVariant& v);
// The program's text of a value: "1234,5", "31.01.2026"; '' for NULL.
QString ReportText(const QVariant& v);
// The text by a display pattern (FormatCurr, FormatFloat or FormatDateTime); the
// plain text without a pattern or for a value the pattern does not apply to.
QString ReportFormat(const QVariant& v, const QString& sFormat);
// Numbers exactly as Currency; NULL and texts that are no number as 0.
Currency ReportCurrency(const QVariant& v);
double ReportFloat(const QVariant& v);
bool ReportBool(const QVariant& v);
