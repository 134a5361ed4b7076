#pragma once
#include "support/ClientSession.h"

#include <QHash>
#include <QList>
#include <QString>

// A client firm whose working year is nRok, with statement layouts and monthly
// account balances written straight into their tables.
struct TVykazKlient {
  explicit TVykazKlient(int nRok);

  struct TLinka {
    QString sUcet;     // an account's code (made when missing) or a mask "021...", "01...."
    int nSucRiad = 0;  // sum rows: the row added, negative subtracted
    bool bKorekcia = false;
    bool bPodlaStrany = false;
  };
  // A layout row of folder nZlozka in the working year with its lines.
  void Riadok(int nZlozka, const char* sTyp, const QString& sRiadok, const char* sSuctovy, bool bAktivum,
              const QList<TLinka>& aLinky = {});
  // A balance row of the account in year nRok: its opening and the turnover of one month.
  void Zostatok(const QString& sUcet, int nRok, const char* sMdPoc, const char* sDalPoc, int nMesiac = 0,
                const char* sMd = "0", const char* sDal = "0");
  // The account of that code, valid from 2000 (a delivered one made so too).
  int Ucet(const QString& sRefer);
  // The firm's data of the working year.
  void Firma(const QList<std::pair<QString, QString>>& aPolia);

  TClientSession s;
  int nRok;
  QHash<QString, int> aUcty;
};
