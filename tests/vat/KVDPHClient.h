#pragma once
#include "support/ClientSession.h"
#include "system/core/numbers_dates/Currency.h"
#include "vat/UCT_NapocetKVDPH.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <utility>

// A monthly VAT payer in double entry whose working year is 2025 (or nRok) and
// open VAT period May; VAT codes with dated rates (K23 23 %, K19 19 %, K5 5 %, K10 10 %
// since 2023, K20 20 % until 2024 and 23 % after, KR 10 % until 2024 and 19 %
// after), partners with VAT numbers, and documents, VAT documents and working-paper
// lines written straight into their tables, as the modules that own them store them.
struct TKVDPHClient {
  explicit TKVDPHClient(int nRok = 2025);
  ~TKVDPHClient();
  TKVDPHClient(const TKVDPHClient&) = delete;
  TKVDPHClient& operator=(const TKVDPHClient&) = delete;

  using TPolia = QList<std::pair<QString, QVariant>>;

  // A register row of folder nZlozka with that code (of the working year when nRok
  // is 0); its record number.
  int Zaznam(int nZlozka, const QString& sRefer, int nRok = 0);
  // A row of table sTabulka (without "ksz.") with these columns.
  void Vloz(const QString& sTabulka, const TPolia& aPolia);
  int Kod(const QString& sRefer, const QList<std::tuple<QDate, QDate, int>>& aSadzby);
  int Partner(const QString& sRefer, const QString& sIcDph);

  // Working papers of the year's month or quarter nObdobie covering nOd..nDo, kind sDruh.
  int Podklady(bool bMesacne, int nObdobie, int nOd, int nDo, const QString& sDruh = QStringLiteral("R"),
               const QDate& dUhrad = QDate(2025, 5, 31));
  // A working-paper line of papers nPodklady claiming these parts of line
  // (nDoklad, nRiadok), dated dDatum.
  void Podklad(int nPodklady, int nDoklad, int nRiadok, const QDate& dDatum, const char* sZaklad, const char* sDph,
               const char* sOdpocet = "0");

  // A document: its register row in folder nZlozka and its header in sTabulka
  // (pohladavky, zavazky, preddavky, pokladnicne_doklady, danove_doklady), header
  // columns aHlavicka; its record number.
  int Doklad(const char* sTabulka, int nZlozka, const QString& sRefer, const TPolia& aHlavicka);
  // A line nRiadok of the document with these columns.
  void Riadok(const char* sTabulka, int nDoklad, int nRiadok, const TPolia& aPolia);

  // Runs the computation for these parameters; the statement's number (0: none).
  int Napocet(TUCT_NapocetKVDPH::TParametre p, bool* pOk = nullptr);
  static TUCT_NapocetKVDPH::TParametre Mesiac(int nMesiac, int nPodklady, const QString& sDruh = QStringLiteral("R"),
                                              int nRok = 2025);

  // The statement's lines in order, each as "typ[/sub] key=value ..." of the
  // columns that are set; references as their codes.
  QStringList Riadky(int nVykaz);
  QString Hlavicka(int nVykaz);
  QString Text(const QString& sSql, const TSYS_Params& params = {});
  int Pocet(const char* sTabulka);

private:
  // The session's kind of books, year, month and date as the client found them,
  // given back when it ends, so that no test depends on the tests run before it.
  bool bPovodnePU, bPovodneJU;
  QString sPovodnyRok, sPovodnyMesiac;
  QDate dPovodnyDen;

public:
  int nRok;
  TClientSession s;
  int nK23 = 0, nK19 = 0, nK5 = 0, nK10 = 0, nK20 = 0, nKR = 0;
  int nP1 = 0, nP2 = 0, nP3 = 0;
};

QVariant Suma(const char* s);
