#pragma once
#include "support/ClientSession.h"

#include <QDate>
#include <QList>
#include <QStringList>

// A client with VAT working papers written straight into their tables: the
// delivered VAT codes, papers of any period and kind, and lines of either side
// with the flags the computation reads. Each line's document is a register row of
// the received or issued invoices named after the line.
struct TPodkladyDPHClient {
  TPodkladyDPHClient();

  // The working papers' tables come with their own script; without them the
  // computation has nothing to read.
  bool MaTabulky();

  // New papers of kind sDruh for a month (nStvrtrok 0) or a quarter (nMesiac 0).
  int Podklady(const char* sDruh, int nRok, int nMesiac, int nStvrtrok);

  struct TRiadok {
    const char* sStrana;
    const char* sKod;
    QDate dDatum;
    const char* sZaklad;
    const char* sDph;
    const char* sUprDph;
    const char* sOpravny = "N";
    const char* sCerpanie = "N";
    const char* sOdsek = "1";
    const char* sNevymahatelna = "N";
    // VAT on payment: the claimed part of the amounts ("0.5" for half), else null.
    const char* sPodiel = nullptr;
  };
  void Riadky(int nPodklady, const QList<TRiadok>& aRiadky);

  // The VAT period and payer kind of every year row.
  void Obdobie(const QString& sMesacny, const QString& sObdobie);

  // The rows of a statement whose :p is nPodklady, each as its columns joined by "|".
  QStringList Riadky(const QString& sSql, int nPodklady);

  TClientSession s;
  int nDoklad = 0;
};
