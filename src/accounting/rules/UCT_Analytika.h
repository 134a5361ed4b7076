#pragma once
#include <QString>
#include <QStringList>

// Which analytic dimensions a journal line on an account must name, by the account's
// p_ flags in the chart of accounts: a text of letters, always in the order
// U unit, O activity, P employee, S machine, T partner, Z pairing symbol,
// K material group.
//
// An analytic account asked for by code (the payroll's accounts per health insurer)
// is created on demand under its synthetic account, with that account's flags.

// The letters of account nUcet; '' for none, for no such account and after a
// reported failure.
QString GetPovinnaAnalytika(int nUcet);
// The same read with many accounts: the chart's flag columns in the order of their
// letters, and the letters of the flags aHodnoty of those columns that are "A".
QStringList StlpcePovinnejAnalytiky();
QString PismenaPovinnejAnalytiky(const QStringList& aHodnoty);

bool JePovinnyUtvar(const QString& sAnalytika);
bool JePovinnyOkruh(const QString& sAnalytika);
bool JePovinnyPracovnik(const QString& sAnalytika);
bool JePovinnyStroj(const QString& sAnalytika);
bool JePovinnyPartner(const QString& sAnalytika);
bool JePovinnyParZnak(const QString& sAnalytika);
bool JePovinnaSkupinaMat(const QString& sAnalytika);

// The record number of the chart's account sUcet, created with the name sNazov when
// the chart lacks it: the account takes the flags and validity years of its
// synthetic account (the first three characters and "...") and is not protected. It
// is created through the account's record with its checks, in one transaction
// that nests into the caller's. 0 after a reported failure: no synthetic account, a
// new number of other than six characters, a refused save.
int GetAnalytickyUcet(const QString& sUcet, const QString& sNazov);
