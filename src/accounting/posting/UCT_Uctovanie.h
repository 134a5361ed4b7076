#pragma once
#include "system/data/records/SYS_Uctovanie.h"

#include <QDateTime>
#include <QString>
#include <functional>

class TSYS_DataSet;
class TUCT_UctovanieBeh;
class TUCT_UctRiadky;
struct TJUDennik;
struct TUCT_UctovnePravidlo;

// The posting engine: double-entry posting and reversal of a batch's documents into
// ksz.dennik, and their single-entry twins into ksz.ju_dennik, each document's
// journal lines given by the posting rule its class registered. Each document runs
// in a transaction of its own, so that one document's failure rolls back that
// document only; the run reports every document and its balance in the function
// log. It needs no overview: the batch says what to post. It installs itself as the
// program's engine.
class TUCT_Uctovanie : public TSYS_Uctovanie {
public:
  bool FUctuj(const TSYS_UctovanieDavka& davka) override;
  bool FStornuj(const TSYS_UctovanieDavka& davka) override;
  bool FUctujJU(const TSYS_UctovanieDavka& davka) override;
  bool FStornujJU(const TSYS_UctovanieDavka& davka) override;

  // The refusals of a closed year and of a running annual closing (bKrok), for a
  // posting or a reversal (bStorno).
  static void KontrolaRoka(bool bStorno, bool bKrok);
  // The same for the closing state sUzavrety, sKrok as read.
  static void KontrolaRoka(bool bStorno, bool bKrok, const QString& sUzavrety, const QString& sKrok);

  // The posting dialog of a single posting: shows the document's journal lines (the
  // work table tblUctRiadok) under the document's code sRefer for the user to
  // complete; false when the user cancels it or it fails. The posting's window part
  // registers it, so that the engine builds no window itself; a single posting
  // without it is cancelled.
  using TRozuctovanie = bool (*)(TSYS_DataSet& tblUctRiadok, const QString& sRefer);
  static bool RegisterRozuctovanie(TRozuctovanie fRozuctovanie);

private:
  static TRozuctovanie& Rozuctovanie();
  // What the documents of one run share besides TUCT_UctovanieBeh: the batch's class
  // and control flag and the posting-date column, chosen once for the run.
  struct TDavka {
    int nTrieda = 0;
    bool bKontrola = false;
    QString sUctovnyDatumField;
  };
  static TDavka Davka(const TSYS_UctovanieDavka& davka);
  // The frame of a run: the progress window, one transaction per document (fDoklad
  // raises to fail it, and returns the document's success message, told once its
  // transaction has committed, as a write that travels with the commit may still
  // fail it, reported after sChybaZapisu when there is one), the counter and the
  // closing balance; what the documents share lives in the run's TUCT_UctovanieBeh.
  using TDoklad = std::function<QString(TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer)>;
  // With bCommitSDalsim each document's commit travels with the next one's first
  // trip (TSYS_Connection::TCommitSDalsim), and its success is told once the answer
  // came, before the next document's messages.
  static void Beh(const TSYS_UctovanieDavka& davka, const QString& sCaption, const QString& sKoniec,
                  const QString& sBilancia, const QString& sChybaZapisu, const TDoklad& fDoklad,
                  bool bCommitSDalsim = false);
  static QString UctujDoklad(const TDavka& d, TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer);
  // The journal lines of document nCislo checked and added to riadky: by the posting
  // rule pPravidlo of the batch's class from the document's header h and lines p;
  // false after a reported failure, or silently when the class has no rule or its
  // rule gives nothing to post.
  static bool RiadkyDokladu(const TDavka& d, const TUCT_UctovnePravidlo* pPravidlo, TUCT_UctRiadky& riadky,
                            TSYS_DataSet& h, TSYS_DataSet& p, const QString& sRefer);
  static QString StornujDoklad(const TDavka& d, TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer);
  // The run's record of the single-entry journal saves the lines the document
  // class's single-entry rule gives.
  static QString UctujDokladJU(const TDavka& d, TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer);
  // The single-entry lines of the document read into h and p, checked by PridajJU;
  // false after a reported failure, or silently when the class has no single-entry
  // rule.
  static bool RiadkyDokladuJU(const TDavka& d, const TUCT_UctovnePravidlo* pPravidlo, TUCT_UctovanieBeh& beh,
                              TSYS_DataSet& h, TSYS_DataSet& p);
  // Checks one single-entry line and adds it to the run's lines of the document;
  // false after a reported refusal.
  static bool PridajJU(TUCT_UctovanieBeh& beh, const TJUDennik& riadok);
  // The single-entry lines the document's rule gave during a run, written through
  // the run's record with their register numbers reserved in one trip, the last ones
  // with the commit; false after a reported failure.
  static bool UlozJUDennik(TUCT_UctovanieBeh& beh);
  static QString StornujDokladJU(const TDavka& d, int nCislo, const QString& sRefer);
  // The journal side of a reversal: the reversal lines added to riadky; false after
  // a reported information.
  static bool FStornujDoklad(TUCT_UctRiadky& riadky, int nCislo, const QString& sRefer);
  static bool FStornujDokladJU(int nCislo, const QString& sRefer);
  // The document's posting date, refused outside the working year.
  static QDateTime DatumDokladu(int nTrieda, const QString& sPole, int nCislo, const QString& sRefer);
  static QDateTime DatumDokladu(const QDateTime& d, const QString& sRefer);
  static QString sZamokDokladu();
  static void Zamkni(int nCislo, bool bDennik);
  // KontrolaRoka(false, bKrok) and Zamkni for a posting by rule, in one trip with the
  // read of the document's header into h and of its lines into p, both prepared for
  // the document by the rule (TUCT_UctovanieBeh::PripravDoklad); the lock takes the
  // row of the journal's folder nZlozkaDennika after the document's, as the save of a
  // journal line would, and holds it for the journal's writes. False after a
  // reported failure of a read of the document. A refused year, a failed read of its
  // row and a failed lock raise.
  // With pDennik (a double-entry posting) the same trip reads the journal's next code
  // (TUCT_UctovanieBeh::kodDennika) and reserves nRezervovat register numbers for the
  // journal's lines.
  // The catalogue rows and tables of classes aTriedy (the document's, whose table
  // takes its state, and the journal's) that the session does not keep yet travel in
  // the same trip, so that a session's first posting asks them in no trips of their own.
  static bool ZamkniSHlavickou(const TUCT_UctovnePravidlo& pravidlo, int nCislo, int nZlozkaDennika, bool bKrok,
                               const QList<int>& aTriedy, TSYS_DataSet& h, TSYS_DataSet& p,
                               TUCT_UctovanieBeh* pDennik = nullptr, int nRezervovat = 0);
};
