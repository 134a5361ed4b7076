#pragma once
#include <QString>

// Which analytic dimensions a journal line on an account must name, by the account's
// p_ flags in the chart of accounts: a text of letters, always in the order
// U unit, O activity, P employee, S machine, T partner, Z pairing symbol,
// K material group.

// The letters of account nUcet; '' for none, for no such account and after a
// reported failure.
QString GetPovinnaAnalytika(int nUcet);

bool JePovinnyUtvar(const QString& sAnalytika);
bool JePovinnyOkruh(const QString& sAnalytika);
bool JePovinnyPracovnik(const QString& sAnalytika);
bool JePovinnyStroj(const QString& sAnalytika);
bool JePovinnyPartner(const QString& sAnalytika);
bool JePovinnyParZnak(const QString& sAnalytika);
bool JePovinnaSkupinaMat(const QString& sAnalytika);
