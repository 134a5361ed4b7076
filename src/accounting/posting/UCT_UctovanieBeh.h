#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/records/SYS_JUDennik.h"
#include "system/data/records/SYS_CislovanieZlozky.h"
#include "system/data/connection/SYS_Precitane.h"
#include "system/data/connection/SYS_Result.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TSYS_DataSet;
class TSYS_Zaznam;
class TUCT_UctRiadky;
struct TUCT_UctovnePravidlo;

// What the documents of one posting run share, so that a run of many documents reads
// the documents' codes and the chart of accounts and prepares the journal's record
// once rather than once per document or line: the codes, the accounts read so far and
// the records of the journals.
// The chart, the posting templates and the VAT codes do not change while the run
// posts (the templates and codes are kept as Precitane keeps rows, for the run);
// each document still has its own transaction and its own lines.
class TUCT_UctovanieBeh {
public:
  TUCT_UctovanieBeh();
  ~TUCT_UctovanieBeh();

  // The codes of the run's documents aCisla, read in one statement before the first
  // document's transaction; only the messages show them.
  void NacitajRefery(const QList<int>& aCisla);
  // The code of document nCislo: as read for the run, else (a document the run did
  // not name) as GetReferSubjektu reads it.
  QString Refer(int nCislo) const;


  struct TUcet {
    bool bExistuje = false; // a record of the chart of accounts
    int nOd = 0, nDo = 0;   // years of validity, 0 for none
    QString sAnalytika;     // the letters of the dimensions the account requires
    QString sText;          // "code - name"
  };
  // The account nUcet (0: none) as this run read it first. A record that does not
  // exist is reported each time it is asked for, and never kept.
  TUcet Ucet(int nUcet);
  // The accounts of aUcty the run has not read yet, read in one statement, so that a
  // document's lines on many accounts ask once; what it cannot read Ucet reads itself.
  void NacitajUcty(const QList<int>& aUcty);

  // The years of validity (0: none) of kind of income or expenditure nDruh (class
  // 49), read once for the run.
  std::pair<int, int> PlatnostDruhu(int nDruh);

  // The single-entry lines of the document being posted, checked and waiting to be
  // written together once its rule has given them all.
  QList<TJUDennik> aJURiadky;

  // The classes of the double-entry and the single-entry journal's lines.
  static constexpr int nTriedaDennika = 24, nTriedaJUDennika = 51;
  // The record of the double-entry journal and of the single-entry one, created at
  // the first call; each save starts it afresh (FReset).
  // Raise EKolmar when the class has no record (a later call tries again).
  TSYS_Zaznam& Dennik();
  TSYS_Zaznam& JUDennik();

private:
  // Reads accounts aCisla (record numbers) into aUcty; raises when the read fails.
  void CitajUcty(const QStringList& aCisla);
  QHash<int, TUcet> aUcty;
  QHash<int, QString> aRefery;
  QHash<int, std::pair<int, int>> aDruhy;
  static TSYS_Zaznam& Zaznam(std::unique_ptr<TSYS_Zaznam>& p, int nTrieda);

  std::unique_ptr<TSYS_Zaznam> pDennik, pJUDennik;
  TSYS_CitanieBehu citanie;

public:
  // The datasets of a document's header and lines by the posting rule pravidlo,
  // prepared (TUCT_UctovnePravidlo::Priprav) at the run's first document of the rule
  // and for every later one only given its number nCislo: their statements are the
  // same for each document, so a run of many builds them once.
  void PripravDoklad(const TUCT_UctovnePravidlo& pravidlo, int nCislo);
  TSYS_DataSet& Hlavicka();
  TSYS_DataSet& Polozky();
  // The journal lines of the document being posted: one work table for the run,
  // emptied for each document (its fields are the same for all).
  TUCT_UctRiadky& Riadky();

  // The code the journal's folder gives next, read in a document's first trip right
  // behind the folder's lock where the session knows the folder's mask already.
  std::optional<TSYS_CislovanieZlozky> cislovanieDennika; // the code was read
  TSYS_Result kodDennika;

private:
  std::unique_ptr<TSYS_DataSet> pHlavicka, pPolozky;
  const TUCT_UctovnePravidlo* pPripravene = nullptr;
  std::unique_ptr<TUCT_UctRiadky> pRiadky;

public:
  // ---- the messages of a run whose commits travel with the next document's trip
  // A document's start sStart: told at once, or, while the commit of the document
  // before waits for its answer, right after that answer is told.
  void Zahaj(const QString& sStart);
  // A document done (sHotovo, its success): told and counted in nUspesne at once, or
  // once its commit's answer came.
  void Hotovo(const QString& sHotovo, int& nUspesne);
  // The answer of a waiting commit (TSYS_Connection::TCommitSDalsim): the document's
  // success told and counted in nUspesne, or its failure after sChybaZapisu, as a
  // failed commit reports it; then the start of the document whose trip brought it.
  std::function<void(const std::optional<EDatabase>&)> OdpovedCommitu(const QString& sChybaZapisu, int& nUspesne);

private:
  QString sZahajenie;                // the start held back
  std::optional<QString> hotovoCaka; // the success of the document whose answer is awaited
};
