#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Result.h"

#include <QList>
#include <QString>
#include <optional>

// The code lists a record window looks up on a field exit (the catalogue of classes,
// folders and relations, the register's codes and names of a folder, VAT codes), as
// the session read them, kept across documents and answered without a trip.
//
// Each watched table has a stamp in ksz.verzie_zoznamov, and the register one per
// folder, moved by triggers in the writer's transaction. A record window's new or
// opened record (NovyZaznam) asks the stamps ahead, so that they travel with its
// first trip; the first look-up after it takes them and drops what was kept of a
// list whose stamp moved. A change saved by any session is thus seen at the next
// record, and a read is kept only when every table it names is watched: anything
// else, and everything inside a transaction, goes to the server as before.
class TSYS_ZoznamySedenia {
public:
  // A record window starts a new record or opens one: the stamps are asked ahead.
  static void NovyZaznam();
  // A document's line written by code begins, in no window: where the line before
  // asked the lists (its look-ups), the stamps are asked ahead as NovyZaznam asks
  // them (true), so that this line's look-ups answer from what is kept; a line that
  // asks none costs no read of the stamps.
  static bool NovyRiadok();
  // The stamps asked ahead, taken where they travelled with a trip made since (the
  // line's start reads its number anyway); else they are asked no more and the next
  // look-up reads them.
  static void Prevezmi();
  // The session wrote a watched list itself (a rate it was asked for, say): the
  // stamps are read again before the next look-up, which thus sees the write.
  static void Zapisane();
  // The rows of read r, from what is kept while the stamps of the lists it reads are
  // those checked; a read that names the register reads the folders aZlozky only.
  static TSYS_Result Citaj(const TSYS_Connection::TRead& r, const QList<int>& aZlozky = {});
  // What is kept of read r, as Citaj would answer it without a trip; nothing where it
  // would read. *pDrzatelne tells whether Citaj would keep r's answer (every list it
  // reads watched, no transaction), so that a read not kept is not sent for nothing.
  static std::optional<TSYS_Result> Drzane(const TSYS_Connection::TRead& r, const QList<int>& aZlozky,
                                           bool* pDrzatelne);
  // Read r asked ahead (it travels with the next statement sent) unless what is
  // kept answers it, so that a later Citaj of it costs no trip of its own.
  static void Vopred(const TSYS_Connection::TRead& r, const QList<int>& aZlozky = {});
  // The stamps asked ahead as NovyZaznam asks them, unless those checked are current
  // (no record began since, or the stamps it asked ahead came and are taken now): for
  // reads asked ahead with them (Prislo).
  static void OverenieVopred();
  // Reads of the lists asked ahead for the session, to travel with the next trip:
  // only while the stamps checked are current (else none is asked). What they answer
  // is kept by PrevezmiNaSedenie, and at the latest when the next record begins,
  // before its stamps are read, so that no answer is kept under stamps read after it.
  static void VopredNaSedenie(const QList<TSYS_Connection::TRead>& aReads);
  // VopredNaSedenie's answers that came with a trip since, kept; those that did not
  // come are asked no more.
  static void PrevezmiNaSedenie();
  // Read r's rows without a trip: from what is kept, or from the trip it travelled
  // with since it was asked ahead (kept then), while the stamps checked are current;
  // none otherwise.
  static std::optional<TSYS_Result> Prislo(const TSYS_Connection::TRead& r);
  // The code and name of register row nCislo (empty for none), kept as Citaj keeps.
  struct TSubjekt {
    QString sRefer, sNazov;
  };
  static TSubjekt Subjekt(int nCislo);
  // Subjekt's read of nCislo asked ahead, to travel with the next trip, unless what is
  // kept answers it.
  static void SubjektVopred(int nCislo);
  // Register row nCislo of folder nZlozka as a list or look-up read since the stamps
  // were checked showed it (a look-up window's chosen row, a code's single match):
  // what Subjekt then answers without a trip while the folder's stamp stays.
  static void Videny(int nCislo, int nZlozka, const TSubjekt& subjekt);

  // Whether a read of the lists failed while it lived (a right taken away, a column
  // renamed, the connection lost), and the server's text of the last: a record or a
  // line begun meanwhile is half-filled, the failure having been told and swallowed
  // by the routine that asked, and is not opened.
  class TStraz {
  public:
    TStraz();
    bool Zlyhalo() const;
    QString Text() const; // what could not be read, for the message
  private:
    quint64 nOd;
  };
};
