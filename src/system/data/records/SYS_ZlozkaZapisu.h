#pragma once
#include "system/data/records/SYS_CislovanieZlozky.h"
#include "system/data/connection/SYS_Connection.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// What the register's write of a record needs of its folder (unique codes, codes per
// year, the class and the numbering mask), read from the folder's row under the row
// lock that makes saves into one folder follow each other.
//
// The save of a stored record locks its register row first; the folder's row can be
// read and locked in the same statement, after the register row, as Citanie builds
// it. Held for the transaction (Drz; every folder it locked), the register's write
// takes it from here (Drzana) instead of asking the server again: nobody else can
// change a row this transaction holds locked, and a statement of its own naming the
// folders, or the transaction's end, makes it read anew.
struct TSYS_ZlozkaZapisu {
  int nZlozka = 0;
  bool bJednoznacna = false;   // codes are unique within the folder
  bool bPodlaObdobia = false;  // ... within the folder and year
  int nTrieda = 0;
  QString sMaska;

  // The register row nCs's version and year (columns 0 and 1), both rows locked in
  // this order, and the folder :zlozka's columns from column 2 on (none when the
  // folder is missing). Parameters :cs and :zlozka.
  static QString Citanie();
  // The same columns for a new record: the folder :zlozka's row alone, locked, its
  // version and year 0.
  static QString CitanieZlozky();
  // Of the first row of Citanie's result; none when the folder was not found.
  static std::optional<TSYS_ZlozkaZapisu> Z(const TSYS_Result& r);
  // The folder's row, its lock held by c's running transaction.
  static void Drz(TSYS_Connection& c, const TSYS_ZlozkaZapisu& z);
  // The row held for folder nZlozka in c's running transaction, if any.
  static std::optional<TSYS_ZlozkaZapisu> Drzana(TSYS_Connection& c, int nZlozka);
  // The row last held for folder nZlozka in c's session, in any transaction: what
  // the folder probably holds, for statements sent along with its lock, until the
  // locked row confirms it.
  static std::optional<TSYS_ZlozkaZapisu> Posledna(const TSYS_Connection& c, int nZlozka);

  // ---- the register row a stored record's save locked in its first trip
  // Its year, as Citanie read it under the row's lock, held for c's running
  // transaction while no statement of its own writes the register: the register's
  // write takes it from here instead of reading the row again.
  static void DrzRokZaznamu(TSYS_Connection& c, int nCs, int nRok);
  // The year held for register row nCs in c's running transaction, if any.
  static std::optional<int> RokZaznamu(TSYS_Connection& c, int nCs);

  // ---- the folder of records a save numbers later, locked in the save's first trip
  // The reads that lock folder nZlozka and read its next code of year sRok, by the
  // mask the folder had when c's session held it last (while none is known, with the
  // mask itself: TSYS_CislovanieZlozky::CitanieBezMasky); none while c's transaction
  // holds the folder. A save sends them in its
  // first trip, behind its own reads, for the records it numbers there afterwards (a
  // line's VAT record), in the order their own saves would lock them.
  static QList<TSYS_Connection::TRead> CitaniaCislovania(TSYS_Connection& c, int nZlozka, const QString& sRok);
  // After that trip, which kept their answers (TSYS_Connection::KeepAnswer): the
  // folder's row and its next code held for c's transaction, so that those records'
  // saves ask the server neither; the code only while the mask guessed is the folder's.
  static void DrzCislovanie(TSYS_Connection& c, const QList<TSYS_Connection::TRead>& aCitania, int nZlozka,
                            const QString& sRok);

  // ---- the next code read behind the folder's lock by the mask guessed
  // The numbering of folder nZlozka in year sRok by the mask c's session held it with
  // last (Posledna), for the next code read right behind the folder's lock in its
  // trip; none while no mask is known or the mask numbers nothing.
  static std::optional<TSYS_CislovanieZlozky> CislovanieOdhadom(const TSYS_Connection& c, int nZlozka,
                                                                const QString& sRok);
  // The folder's row z, as its lock read it, numbers as cislovanie guessed: the code
  // read by the guess holds.
  static bool Potvrdene(const TSYS_CislovanieZlozky& cislovanie, const std::optional<TSYS_ZlozkaZapisu>& z);

  // ---- the next code read behind the folder's lock, by the mask guessed or with it
  // The read of folder nZlozka's next code of year sRok sent right behind its lock:
  // by the mask guessed (CislovanieOdhadom), or with the mask itself while the session
  // knows none (TSYS_CislovanieZlozky::CitanieBezMasky); none where the mask guessed
  // numbers nothing.
  static std::optional<TSYS_Connection::TRead> CitanieKodu(const TSYS_Connection& c, int nZlozka, const QString& sRok);
  // After the trip, z being the folder's row its lock read and odhad the guess taken
  // before the lock (CislovanieOdhadom): the code CitanieKodu's read citanie gave
  // (fOdpoved, asked only where it is taken) held for c's transaction, where the row
  // confirms what it was read by.
  static void DrzKod(TSYS_Connection& c, const TSYS_Connection::TRead& citanie,
                     const std::function<TSYS_Result()>& fOdpoved, const std::optional<TSYS_CislovanieZlozky>& odhad,
                     const std::optional<TSYS_ZlozkaZapisu>& z, const QString& sRok);
};
