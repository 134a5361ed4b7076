#pragma once
#include "system/ui/functions/SYS_Uctovanie.h"

#include <QString>
#include <functional>

class TSYS_DataSet;
class TUCT_UctovanieBeh;
struct TUCT_UctovnePravidlo;

// The posting engine of the overviews: double-entry posting and reversal of the
// marked documents into ksz.dennik, and their single-entry twins into
// ksz.ju_dennik. Each document runs in a transaction of its own, so that one
// document's failure rolls back that document only; the run reports every document
// and its balance in the function log. It installs itself as the program's engine.
class TUCT_Uctovanie : public TSYS_Uctovanie {
public:
  bool FUctuj(TSYS_PrehladGridForm& prehlad, bool bHromadne) override;
  bool FStornuj(TSYS_PrehladGridForm& prehlad) override;
  bool FUctujJU(TSYS_PrehladGridForm& prehlad, bool bHromadne) override;
  bool FStornujJU(TSYS_PrehladGridForm& prehlad) override;
  bool FPridajUctRiadok(TSYS_PrehladGridForm& prehlad, const TUctRiadok& riadok) override;
  bool AddJUDennik(TSYS_PrehladGridForm& prehlad, const TJUDennik& riadok) override;

  // The refusals of a closed year and of a running annual closing (bKrok), for a
  // posting or a reversal (bStorno).
  static void KontrolaRoka(bool bStorno, bool bKrok);
  // The same for the closing state sUzavrety, sKrok as read.
  static void KontrolaRoka(bool bStorno, bool bKrok, const QString& sUzavrety, const QString& sKrok);

private:
  // The frame of a run: the progress window, one transaction per document (fDoklad
  // raises to fail it, and returns the document's success message, told once its
  // transaction has committed, as a write that travels with the commit may still
  // fail it, reported after sChybaZapisu when there is one), the counter and the
  // closing balance; what the documents share lives in the run's TUCT_UctovanieBeh.
  using TDoklad = std::function<QString(TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer)>;
  static void Beh(TSYS_PrehladGridForm& prehlad, const QString& sCaption, const QString& sKoniec,
                  const QString& sBilancia, const QString& sChybaZapisu, const TDoklad& fDoklad);
  static QString UctujDoklad(TSYS_PrehladGridForm& prehlad, TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer,
                          bool bHromadne);
  // The journal lines of document nCislo handed to FPridajUctRiadok: by the posting
  // rule pPravidlo of the overview's class from the document's header h and lines p, else (none)
  // by the overview's own hook; false after a reported failure, or silently when the
  // rule gives nothing to post.
  static bool RiadkyDokladu(TSYS_PrehladGridForm& prehlad, const TUCT_UctovnePravidlo* pPravidlo, TSYS_DataSet& h,
                            TSYS_DataSet& p, int nCislo, const QString& sRefer);
  static QString StornujDoklad(TSYS_PrehladGridForm& prehlad, TUCT_UctovanieBeh& beh, int nCislo, const QString& sRefer);
  // The run's record of the single-entry journal saves the lines the document
  // class's hook hands to AddJUDennik.
  static QString UctujDokladJU(TSYS_PrehladGridForm& prehlad, TUCT_UctovanieBeh& beh, int nCislo,
                            const QString& sRefer);
  // The single-entry lines of document nCislo saved through AddJUDennik: by the
  // single-entry rule of the overview's class, else by the overview's own hook; false
  // after a reported failure.
  static bool RiadkyDokladuJU(TSYS_PrehladGridForm& prehlad, int nCislo, TSYS_DataSet* pH, TSYS_DataSet* pP);
  // The single-entry lines the document's rule or hook handed to AddJUDennik during a
  // run, written through the run's record with their register numbers reserved in
  // one trip, the last ones with the commit; false after a reported failure.
  static bool UlozJUDennik(TUCT_UctovanieBeh& beh);
  static QString StornujDokladJU(TSYS_PrehladGridForm& prehlad, int nCislo, const QString& sRefer);
  // The journal side of a reversal; false after a reported information.
  static bool FStornujDoklad(TSYS_PrehladGridForm& prehlad, int nCislo, const QString& sRefer);
  static bool FStornujDokladJU(int nCislo, const QString& sRefer);
  // The document's posting date, refused outside the working year.
  static QDateTime DatumDokladu(int nTrieda, const QString& sPole, int nCislo, const QString& sRefer);
  static QDateTime DatumDokladu(const QDateTime& d, const QString& sRefer);
  static QString sZamokDokladu();
  static void Zamkni(int nCislo, bool bDennik);
  // KontrolaRoka(false, bKrok) and Zamkni for a posting by rule, in one trip with the
  // read of the document's header into h and of its lines into p; the lock takes the
  // row of the journal's folder nZlozkaDennika after the document's, as the save of a
  // journal line would, and holds it for the journal's writes. False after a
  // reported failure of a read of the document. A refused year, a failed read of its
  // row and a failed lock raise.
  static bool ZamkniSHlavickou(const TUCT_UctovnePravidlo& pravidlo, int nCislo, int nZlozkaDennika, bool bKrok,
                               TSYS_DataSet& h, TSYS_DataSet& p);
};
