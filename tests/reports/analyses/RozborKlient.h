#pragma once
#include "reports/ledger/LedgerKlient.h"

#include <QHash>
#include <QString>
#include <optional>

// A client firm of the ledger reports whose balance rows carry the dimensions the
// analyses group by: cost centres, activities, machines, material groups, partners,
// pairing marks and documents, each a register row of its own code and name.
struct TRozborKlient : TLedgerKlient {
  explicit TRozborKlient(int nRok) : TLedgerKlient(nRok) {}
  using TLedgerKlient::Zostatok;

  // The register row of that code (made once, named sNazov, in folder nZlozka).
  int Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov = QString());
  // The account of that code with its settlement kind ("P", "Z" or "").
  int Saldokonto(const QString& sRefer, const char* sDruh);
  // A synthetic account, group or class of the chart ("311...") with its name.
  void Synteticky(const QString& sRefer, const QString& sNazov);

  struct TZostatok {
    QString sUcet = {};
    const char* sMdPoc = "0";
    const char* sDalPoc = "0";
    QHash<int, std::pair<const char*, const char*>> aObraty = {}; // month: debit, credit
    QString sUtvar = {}, sOkruh = {}, sStroj = {}, sSkpmat = {}, sPartner = {};
    std::optional<QString> sParznak = {}; // none: no mark (NULL); "": an empty mark
    QString sDoklad = {};
    int nRokRiadku = 0; // 0: the working year
  };
  // A balance row with its dimensions (an empty code: none).
  void Zostatok(const TZostatok& z);

  QHash<QString, int> aZaznamy;
};
