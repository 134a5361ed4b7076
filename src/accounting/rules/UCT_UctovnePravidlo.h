#pragma once
#include "system/data/SYS_UctRiadok.h"

#include <QList>
#include <QString>

class TSYS_DataSet;
class TSYS_ZaznamPopis;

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
  TSYS_ZaznamPopis (*fPolozky)() = nullptr;  // the lines' description
  TRiadky fRiadky = nullptr;
  // What a refusal of the document says before its cause, "%1" standing for the
  // document's code; empty: the cause alone.
  QString sChyba;

  static bool Register(int nTrieda, TSYS_ZaznamPopis (*fHlavicka)(), TSYS_ZaznamPopis (*fPolozky)(), TRiadky fRiadky,
                       const QString& sChyba = {});
  // The rule of class nTrieda; null when the class has none.
  static const TUCT_UctovnePravidlo* Najdi(int nTrieda);

  // Loads document nCislo of class nTrieda and runs the rule over it; raises as the
  // rule does, and "Doklad sa nedá načítať !" after a reported failure to load it.
  QList<TUctRiadok> Riadky(int nTrieda, int nCislo) const;

  // The same in two steps, for a caller that checks the header before the lines are
  // read: Hlavicka loads the header of document nCislo into h (empty when the document
  // has no row) and raises when the read fails; Riadky then loads the lines of the
  // document h holds and runs the rule, and raises as the one-step Riadky does.
  void Hlavicka(int nCislo, TSYS_DataSet& h) const;
  QList<TUctRiadok> Riadky(int nTrieda, TSYS_DataSet& h) const;
  // What a failed read of document nCislo's header reports before its cause.
  static QString ChybaHlavicky(int nCislo);
};

// Registers the posting rule of class nTrieda (a number literal or a constant): the
// arguments of Register after the class.
#define KOLMAR_REGISTER_POSTING_RULE(nTrieda, ...)                                                            \
  static const bool bPravidlo_##nTrieda = TUCT_UctovnePravidlo::Register(nTrieda, __VA_ARGS__)
