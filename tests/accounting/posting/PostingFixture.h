#pragma once
#include "support/ClientSession.h"
#include "support/FunctionLog.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDate>
#include <QStringList>
#include <memory>

// A session with a few analytic accounts, units and activities, internal documents
// made through their form, and the internal-document overview that runs the
// posting functions with the function log's window watched.
struct TPostingFixture {
  static constexpr int nZlozka = 230;
  static constexpr int nUctuj = 2301, nHromadne = 2302, nStornuj = 2303;

  TClientSession session;
  TFunctionLog log{[this] { return int(session.prompter.aMessages.size()); }};
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;

  TPostingFixture();
  ~TPostingFixture();

  // An analytic account with the dimension flags named (p_utvar ...), valid from
  // nOd to nDo (0: open).
  int Ucet(const QString& sRefer, const QStringList& aFlags = {}, int nOd = 2026, int nDo = 0);
  // An analytic account that requires every dimension.
  int UcetSoVsetkymi(const QString& sRefer);
  // A record of folder nZlozka (a unit in 3, an activity in 4, or any dimension).
  int Zaznam(int nZlozka, const QString& sRefer);

  struct TLine {
    TLine(Currency suma, int md, int dal, int mdUtvar = 0, int mdPartner = 0, int dalUtvar = 0, int dalPartner = 0,
          QString parznak = {})
        : nSuma(suma), nMDUcet(md), nDALUcet(dal), nMDUtvar(mdUtvar), nMDPartner(mdPartner), nDALUtvar(dalUtvar),
          nDALPartner(dalPartner), sMDParznak(std::move(parznak)) {}
    Currency nSuma;
    int nMDUcet = 0, nDALUcet = 0;
    int nMDUtvar = 0, nMDPartner = 0, nDALUtvar = 0, nDALPartner = 0;
    QString sMDParznak;
  };
  // An internal document saved through its form; its record number (0 when refused).
  int Doklad(const QString& sRefer, const QDate& dDatum, const QList<TLine>& aRiadky);

  // Runs function nFunkcia over the documents named (the run's question answered
  // Yes, others as the test expects them); the function's closing message.
  // sNazov: the function's name, when not one of the internal documents'.
  QString Spusti(int nFunkcia, const QStringList& aRefers, const QString& sNazov = {});
  // "md_ucet|dal_ucet|suma|prv_riadok|typ_riadku|mesiac" of each journal line of the
  // document, in the order of their codes; ucet as the account's code.
  QStringList Dennik(int nDoklad);
  QString Stav(int nDoklad);
  QStringList Log() const; // the rows of the last log shown
};
