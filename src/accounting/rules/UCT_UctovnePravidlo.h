#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>
#include <QString>

class TSYS_DataSet;
class TSYS_ZaznamPopis;
struct TJUDennik;

// The posting rule of a document class: what the posting engine needs to turn one
// document of the class into its journal lines without a window. The document is
// loaded as its record form reads it (the class's header and line descriptions),
// and the rule makes the journal lines from it; the engine checks and writes them.
// A class registers its rule once, with KOLMAR_REGISTER_POSTING_RULE in a source
// file of the module, keyed by its class number.
struct TUCT_UctovnePravidlo {
  // The journal lines of the loaded document (its number is the header's
  // cislo_subjektu); raises EKolmar with the refusal, or EAbort to refuse the
  // document with the engine's own message. It may move through the lines.
  using TRiadky = QList<TUctRiadok> (*)(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);

  TSYS_ZaznamPopis (*fHlavicka)() = nullptr; // the header's description
  // The lines' description; null for a class whose documents have no lines (the
  // rule then gets an empty line set).
  TSYS_ZaznamPopis (*fPolozky)() = nullptr;
  // Null for a class the single-entry books alone post.
  TRiadky fRiadky = nullptr;
  // What a refusal of the document says before its cause, "%1" standing for the
  // document's code; empty: the cause alone.
  QString sChyba;
  // The single-entry rule: the lines of the single-entry journal of the loaded
  // document, in the order they are written; raises EKolmar with the refusal. Null
  // for a class the single-entry books do not post (its documents are refused).
  using TRiadkyJU = QList<TJUDennik> (*)(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
  TRiadkyJU fRiadkyJU = nullptr;
  // The reads the rule asks of every document whatever it holds (the year's shared
  // accounts): the engine sends them with the document's lock and its header and
  // lines, in their trip, and the rule takes their answers where it asks them. Null:
  // none.
  using TVopred = QList<TSYS_Connection::TRead> (*)();
  TVopred fVopred = nullptr;

  static bool Register(int nTrieda, TSYS_ZaznamPopis (*fHlavicka)(), TSYS_ZaznamPopis (*fPolozky)(), TRiadky fRiadky,
                       const QString& sChyba = {});
  // Adds the single-entry rule to the rule of class nTrieda registered before it.
  static bool RegisterJU(int nTrieda, TRiadkyJU fRiadkyJU);
  // Adds the reads asked ahead to the rule of class nTrieda registered before it.
  static bool RegisterVopred(int nTrieda, TVopred fVopred);
  // The rule of class nTrieda; null when the class has none.
  static const TUCT_UctovnePravidlo* Najdi(int nTrieda);

  // The header column a document class is posted and reversed by, as the working
  // year's podla_dodania value (any letter case) chooses it. A class registers it
  // with KOLMAR_REGISTER_POSTING_DATE, also one without a posting rule.
  using TUctovnyDatum = QString (*)(const QString& sPodlaDodania);
  static bool RegisterUctovnyDatum(int nTrieda, TUctovnyDatum fUctovnyDatum);
  // The column of class nTrieda for the working year: "DATUM" for a class that
  // registered none, which asks nothing of the year.
  static QString UctovnyDatum(int nTrieda);

  // Loads document nCislo of class nTrieda and runs the rule over it; raises as the
  // rule does, and "Doklad sa nedá načítať !" after a reported failure to load it.
  QList<TUctRiadok> Riadky(int nTrieda, int nCislo) const;

  // The same in two steps, for a caller that checks the header before the lines are
  // read: Hlavicka loads the header of document nCislo into h (empty when the document
  // has no row) and raises when the read fails; Riadky then loads the lines of the
  // document h holds and runs the rule, and raises as the one-step Riadky does.
  void Hlavicka(int nCislo, TSYS_DataSet& h) const;
  QList<TUctRiadok> Riadky(int nTrieda, TSYS_DataSet& h) const;
  // The statements of Hlavicka and Riadky for document nCislo set up in h and p, not
  // run: a caller reads both in one trip with its locks and opens them from there
  // (TSYS_DataSet::OpenRows); Riadky(nTrieda, h, p) then runs the rule over them.
  void Priprav(int nCislo, TSYS_DataSet& h, TSYS_DataSet& p) const;
  // The rule over the document of header h and lines p as Priprav read them; raises
  // as the one-step Riadky does. The single-entry rule alike.
  QList<TUctRiadok> Riadky(int nTrieda, TSYS_DataSet& h, TSYS_DataSet& p) const;
  QList<TJUDennik> RiadkyJU(int nTrieda, TSYS_DataSet& h, TSYS_DataSet& p) const;
  // What a failed read of document nCislo's header reports before its cause.
  static QString ChybaHlavicky(int nCislo);
  // The single-entry lines of document nCislo of class nTrieda by fRiadkyJU; raises as
  // Riadky does.
  QList<TJUDennik> RiadkyJU(int nTrieda, int nCislo) const;

private:
  // The header h and lines p of document nCislo; raises as Riadky does.
  void NacitajDoklad(int nTrieda, int nCislo, TSYS_DataSet& h, TSYS_DataSet& p) const;
};

// Registers the posting rule of class nTrieda (a number literal or a constant): the
// arguments of Register after the class.
#define KOLMAR_REGISTER_POSTING_RULE(nTrieda, ...)                                                            \
  static const bool bPravidlo_##nTrieda = TUCT_UctovnePravidlo::Register(nTrieda, __VA_ARGS__)
// Registers the posting-date column of class nTrieda: a TUctovnyDatum.
#define KOLMAR_REGISTER_POSTING_DATE(nTrieda, fUctovnyDatum)                                                   \
  static const bool bUctovnyDatum_##nTrieda = TUCT_UctovnePravidlo::RegisterUctovnyDatum(nTrieda, fUctovnyDatum)
// Registers the reads asked ahead of class nTrieda's rule (a TVopred), in the source
// file that registered its posting rule, after it.
#define KOLMAR_REGISTER_POSTING_READS(nTrieda, fVopred)                                                        \
  static const bool bVopred_##nTrieda = TUCT_UctovnePravidlo::RegisterVopred(nTrieda, fVopred)
// Registers the single-entry rule of class nTrieda, in the source file that
// registered its posting rule, after it.
#define KOLMAR_REGISTER_SINGLE_ENTRY_RULE(nTrieda, fRiadkyJU)                                                  \
  static const bool bPravidloJU_##nTrieda = TUCT_UctovnePravidlo::RegisterJU(nTrieda, fRiadkyJU)
