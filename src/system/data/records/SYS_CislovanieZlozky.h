#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QString>
#include <optional>

// The numbering of a folder's codes by its mask ("FA####", the year's placeholders
// expanded): the statement that reads the highest number part of the folder's codes
// (in the year, for a folder numbered per year) and the code after it.
//
// A save reads that statement right behind the folder's lock, in the lock's trip:
// the server runs it once the lock is granted, so it sees the code the save before it
// committed. Held for the transaction (Drz), the register's write takes the code from
// here (Drzane) as long as the session wrote no register row since.
class TSYS_CislovanieZlozky {
public:
  TSYS_CislovanieZlozky(int nZlozka, const QString& sMaskaZlozky, bool bPodlaObdobia, const QString& sRok);

  // The folder has a mask, so its codes have a number part to count on.
  bool Cisluje() const { return !sMaska.isEmpty(); }
  // The highest code's statement (the last code of the folder's numbering index).
  TSYS_Connection::TRead Citanie() const;
  // The code after what Citanie read; none when its highest code is not numeric, so
  // that the numbering must walk on to the first that is.
  std::optional<QString> Dalsi(const TSYS_Result& r) const;
  // The code after the highest, read on c: Citanie and, when that is not numeric, the
  // walk on. '' when the highest number part is no whole number.
  QString Cislo(TSYS_Connection& c) const;
  // The same after top, what Citanie read, walking on on c where that is not numeric.
  QString Cislo(TSYS_Connection& c, const TSYS_Result& top) const;

  // The code after r, what Citanie read right behind the folder's lock in c's
  // running transaction.
  void Drz(TSYS_Connection& c, const TSYS_Result& r) const;
  // The code held for this folder, mask and year in c's running transaction, while
  // the session has written no register row since it was read.
  std::optional<QString> Drzane(TSYS_Connection& c) const;

private:
  QString Podmienky() const;
  TSYS_Params Parametre() const;
  QString Prvy() const;
  QString Po(const QString& sCislo) const;

  int nZlozka = 0;
  bool bPodlaObdobia = false;
  QString sRok, sMaska, sPrefix;
  int nPrefix = -1, nWidth = 0;

public:
  // The code the numbering gives after sCislo, a code of the mask: for records numbered
  // together under the folder's lock, the first by Cislo, each further one after the
  // one before. '' when sCislo has no number part.
  QString Nasledujuce(const QString& sCislo) const { return Cisluje() ? Po(sCislo.mid(nPrefix > 0 ? nPrefix : 0)) : QString(); }

  // ---- a held code through the register's writes into other folders
  // After the register's own write of session nSession (its state nStavPred before,
  // nStavPo after) of a row of folder nZlozka, or its deletion of rows of folders
  // aZlozky: the codes held for other folders stay theirs next (the write changed
  // no code of those folders), the rest is forgotten. So the next code a save read
  // for a record's VAT record in its first trip outlives the save's write of the
  // record's own register row.
  static void PoZapiseRegistra(quint64 nSession, quint64 nStavPred, quint64 nStavPo, int nZlozka,
                               const QList<int>& aZlozky = {});

  // ---- the code read behind the lock of a folder whose mask the session knows not yet
  // The read sent right behind the lock of folder nZlozka where the session has no
  // guess of its mask (its first lock of the folder): the folder's mask, whether its
  // class numbers per year, and the folder's highest code (of year sRok where it
  // numbers per year), so that its next code needs no trip of its own.
  static TSYS_Connection::TRead CitanieBezMasky(int nZlozka, const QString& sRok);
  static bool JeCitanieBezMasky(const TSYS_Connection::TRead& r);
  // After that trip, r being what it read and sMaska, bPodlaObdobia the folder's row
  // as its lock read it: the code after the highest held for c's transaction as Drz
  // holds it, where r read that mask and flag and its highest code is one the mask's
  // numbering counts on. Else nothing is held, and the register's write reads the
  // code by the mask as before.
  static void DrzBezMasky(TSYS_Connection& c, const TSYS_Result& r, int nZlozka, const QString& sMaska,
                          bool bPodlaObdobia, const QString& sRok);

  // Both number folder nZlozka alike, their Citanie the same statement.
  bool Rovnake(const TSYS_CislovanieZlozky& o) const {
    return nZlozka == o.nZlozka && bPodlaObdobia == o.bPodlaObdobia && sRok == o.sRok && sMaska == o.sMaska;
  }
  const QString& Rok() const { return sRok; }

private:
  // The number part of code sRefer as Citanie's substr gives it, where sRefer is in
  // Citanie's range of the mask's prefix; none else.
  std::optional<QString> CastCisla(const QString& sRefer) const;
  // The code after the highest number part sNajvyssi (none: the folder has no code).
  std::optional<QString> DalsiPo(const std::optional<QString>& sNajvyssi) const;
  // Drz of the code after sNajvyssi.
  void DrzPo(TSYS_Connection& c, const std::optional<QString>& sNajvyssi) const;
};
