#pragma once
#include "support/ClientSession.h"
#include "support/TempHome.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A client database with a program folder of its own and the currencies the rate
// tests keep: USD, CZK typed in lower case ("czk") and HUF. JPY is not kept.
struct TMoneyClient {
  TMoneyClient();

  // Every message so far as "I:", "W:" or "F:" followed by its text, in order.
  QStringList Spravy() const;
  // The rates of the list as "CODE yyyy-mm-dd rate", by day and code.
  QString Kurzy() const;
  int PocetKurzov() const;
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  // A rate typed into the rate form; its record number, 0 when refused.
  int Kurz(int nMena, const QDate& dDen, const char* sKurz);
  // A file of the program folder with this content; its path.
  QString Subor(const QString& sNazov, const QByteArray& aObsah) const;

  TTempHome home;
  TClientSession t;
  int nUSD = 0, nCZK = 0, nHUF = 0;
};

// A reference-rate document as the central bank publishes it; each day is
// "yyyy-mm-dd" followed by its rates "CODE=rate".
QByteArray EcbXml(const QList<QStringList>& aDni);
