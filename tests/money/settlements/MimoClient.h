#pragma once
#include "invoices/EpohClient.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class TUCT_VyrovnanieZaznam;

// The issued invoices' client (first year 2026, working date 15 June 2026) with what
// settlements outside bank and cash need: the US dollar beside the euro, the year's
// shared accounts of receivables (311001), payables (321001), advances (324001,
// 314001), other receivables and payables (378001, 379001), the internal settlement
// account (395001) and the exchange gains and losses (663001, 563001) with their unit
// KURZ and activity FIN, the receivables, payables and advances keeping partner and
// symbol, the exchange accounts unit and activity. Invoices are written straight
// into their tables, as their forms would leave them.
struct TMimoClient : TEpohClient {
  TMimoClient();

  // An open invoice: a receivable (class 31, folder 30; bPohladavka) or a payable
  // (class 32, folder 31) of the partner, of type sTyp, in currency nMena, its unpaid
  // amounts in its currency and in euro, booked at rate sKurz; register year nRok.
  struct TFaktura {
    bool bPohladavka = true;
    const char* sSumaCM = "100";
    const char* sSuma = "100";
    const char* sParznak = "VS1";
    int nMena = 0;            // 0: the euro
    const char* sKurz = "1";
    const char* sTyp = "F";
    int nRok = 2026;
    int nUcet = 0;            // its own receivable or payable account, 0 for none
  };
  int Faktura(const TFaktura& f);
  // The rate sKurz of currency nMena on dDatum in the rate list.
  void Kurz(int nMena, const QDate& dDatum, const char* sKurz);
  // "neuhr_suma|neuhr_suma_cm" of invoice nFaktura, two decimals.
  QString Neuhradene(int nFaktura);
  // "suma|suma_cm|kurz_roz|datum_uhrady" of the payment records of document nDoklad, by line.
  QStringList Uhrady(int nDoklad);
  // "line|debit account/unit/activity/partner/symbol|credit ...|amount" of document
  // nDoklad's journal lines, sorted.
  QStringList Dennik(int nDoklad);
  // The posting run of overview sPrehlad (class nTrieda, folder nZlozka) over document
  // nDoklad; its log, "type|message" a row.
  QString Zauctuj(const QString& sPrehlad, int nTrieda, int nZlozka, int nDoklad);
  // A header column of document nDoklad of header table sTabulka.
  QString Hlavicka(const char* sTabulka, const char* sStlpec, int nDoklad);

  // A new document of record z's class in folder nZlozka dated dDatum, not saved.
  bool Novy(TUCT_VyrovnanieZaznam& z, int nZlozka, const QDate& dDatum = QDate(2026, 6, 15));
  // A new line of the document held by z paired with invoice nFaktura (its unpaid
  // amount proposed), completed by fRiadok, saved; false when refused.
  bool Riadok(TUCT_VyrovnanieZaznam& z, int nFaktura, const std::function<void(TSYS_DataSet&)>& fRiadok = {});

  int nUSD = 0, nUtvarKurz = 0, nOkruhKurz = 0;
  int nOdb = 0, nDod = 0, nPripred = 0, nPospred = 0, nVnuzuc = 0, nZisky = 0, nStraty = 0;
};
