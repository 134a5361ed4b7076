#pragma once
#include <QDate>
#include <QString>

// The VAT rate in percent a document prints for rate type sTyp ("0" to "3") on
// dDatum: with a VAT identification record nDic above 0, that identification's own
// rate of type "1", "2" or "3" (0 for any other type), else the statutory rate of
// the type (TSYS_Global::GetSadzbaDPH).
int GetSadzbaDPH(const QString& sTyp, const QDate& dDatum, int nDic);
