#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class TBenchSession;
class TSYS_Connection;

// What the posting benchmarks measure of a bulk posting run of an overview: its
// time, the round trips and statements the working session's connection counts, the
// journal lines it wrote and the time of set-based SQL writing the same rows.
struct TBenchPosting {
  double nMs = 0, nMnozinovo = 0;
  qint64 nTrips = 0, nPrikazy = 0, nBezSavepointov = 0, nRiadkov = 0;

  // The documents of header table sHlavicka still in state "Z", by key.
  static QList<int> Zapisane(TSYS_Connection& owner, const QString& sHlavicka);
  // Documents aDoklady of class nTrieda posted in one bulk run of the posting engine,
  // as a batch job runs it, without an overview; all of them must end in state "R"
  // of sHlavicka (EKolmar names the first failure otherwise). With pStopa the
  // statements are traced into it.
  static TBenchPosting Uctuj(TBenchSession& s, int nTrieda, const QList<int>& aDoklady, const QString& sHlavicka,
                             QStringList* pStopa = nullptr);
  // The two lines of figures of a run over nDokladov documents (sCo: "invoices").
  void Vypis(const char* sNazov, int nDokladov, const char* sCo) const;
};

// The folder window of folder nZlozka, which lists nPocet documents, against opening
// its list statement in a bare dataset: a warming run, then the median of three of
// each, printed under sNazov.
void MeranieZlozky(int nZlozka, int nPocet, const QString& sNazov);
