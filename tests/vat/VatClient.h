#pragma once
#include "support/ClientSession.h"
#include "support/FunctionLog.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDate>
#include <QStringList>
#include <memory>

class TSYS_DokladForm;

// A monthly VAT payer in 2026 (2025 its first year) whose open VAT period is June,
// with a deduction coefficient of 0.5; an input and an output VAT code of 20 %
// booked on account 343020, a posting template on 518001, a cash desk on 211001
// and a partner. VAT documents are made headless through their record forms, and
// posted through their overviews with the function log watched.
struct TVatClient {
  static constexpr int nTriedaVst = 39, nZlozkaVst = 40, nTriedaVys = 40, nZlozkaVys = 41;

  TVatClient();

  struct TRiadok {
    const char* sSuma = "100";
    int nSadzba = -1; // -1: the code of the document's side, 0: none
    QString sOdsek = QStringLiteral("1");
    int nKontacia = -1; // -1: the fixture's template, 0: none
  };
  // A new input (bVstup) or output VAT document dated dDatum with these lines,
  // saved headless; its record number, 0 when refused. The form stays open on it.
  int Doklad(bool bVstup, const QDate& dDatum, const QList<TRiadok>& aRiadky, int nSuvDoklad = 0);
  // The same document started in the form with its header typed, not saved; false when refused.
  bool NovyDoklad(bool bVstup, const QDate& dDatum, int nSuvDoklad = 0);
  TSYS_DokladForm& Form();

  // Runs the bulk posting of the document nDoklad through its overview; the log's rows.
  QStringList Uctuj(bool bVstup, int nDoklad);
  // "md|dal|suma" per journal line of the document, accounts as their codes.
  QStringList Dennik(int nDoklad);
  // A query's text (bound :d = nDoklad).
  QString Text(const QString& sSql, int nDoklad = 0);
  void Obdobie(const char* sMesacny, const char* sOtvorene);

  // A record of folder nZlozka with that code, straight into the register.
  int Zaznam(int nZlozka, const QString& sRefer, int nRok = 2026);
  int Ucet(const QString& sRefer);
  int KodDPH(const QString& sRefer, const char* sStrana, int nUcet);
  // A cash expense document of the cash desk, in a catalogue of the test's own.
  int PokladnicnyDoklad();

  TClientSession s;
  TFunctionLog log{[this] { return int(s.prompter.aMessages.size()); }};
  int nUcetDPH = 0, nUcetNaklady = 0, nUcetPokladne = 0;
  int nKodVst = 0, nKodVys = 0, nKontacia = 0, nPokladna = 0, nPartner = 0;
  std::unique_ptr<TSYS_SubjektForm> pForm;
};
