#pragma once
#include "support/ClientSession.h"
#include "support/TempHome.h"

#include <QDate>
#include <QHash>
#include <QString>

class TREP_ParamForm;
class TSYS_DataSet;

// A client firm whose working year is nRok, with journal lines, their source
// documents and the monthly account balances written straight into their tables,
// in a program folder of its own that holds the ledger reports' templates.
struct TLedgerKlient {
  explicit TLedgerKlient(int nRok);
  ~TLedgerKlient();

  // The account of that code, valid from 2000 (a delivered one made so too).
  int Ucet(const QString& sRefer);
  // A register row of folder nZlozka (2 bank statements, 230 internal documents) of
  // year nRokDokladu (0: the working year).
  int Doklad(int nZlozka, const QString& sRefer, const QString& sNazov, int nRokDokladu = 0);
  // Line nRiadok of bank statement nDoklad with its text.
  void BankovyRiadok(int nDoklad, int nRiadok, const QString& sText);
  struct TRiadok {
    int nDoklad;
    int nRiadok;
    QString sMd, sDal;
    const char* sSuma;
    QDate dDatum;
    bool bPrevzaty = true;
    int nRok = 0; // of the line's own register row; 0: the working year
    int nMdPartner = 0;
  };
  // A journal line; its record number.
  int Riadok(const TRiadok& r);
  // A balance row of the account in year nRokRiadku: its opening and the debit and
  // credit turnovers of months 1..12 ("" for none).
  void Zostatok(const QString& sUcet, int nRokRiadku, const char* sMdPoc, const char* sDalPoc,
                const QHash<int, std::pair<const char*, const char*>>& aObraty = {});
  // Runs the dialog's FRun into a PDF file of the program folder (the launcher's
  // "Tlač do PDF"); the file's path.
  QString Pdf(TREP_ParamForm& dialog, const QString& sSubor);

  TClientSession s;
  TTempHome home;
  int nRok;
  QHash<QString, int> aUcty;
};

// The rows of a dataset, the named columns of each joined by "|".
QStringList Riadky(TSYS_DataSet& q, const QStringList& aStlpce);
