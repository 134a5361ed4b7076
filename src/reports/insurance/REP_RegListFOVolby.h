#pragma once
#include "reports/insurance/REP_MZDSocPoistSablona.h"

#include <QString>
#include <QStringList>

class TSYS_DataSet;

// The choices of the single registration list ("Registračý list FO") at the moment
// of a print or an export: the index of the item chosen in each choice list (-1 for
// none) and who filled the form in. From them come the codes the paper form and
// the agency's file carry, the file's template and its placeholder table.
struct TREP_RegListFOVolby {
  enum TTyp { Prihlaska, Odhlaska, Zrusenie, Prerusenie, Zmena };
  int nTyp = Prihlaska, nPPV = -1, nDochodok = -1, nPomer = -1, nTypPrerusenia = -1, nDovod = -1, nTypZmeny = -1;
  QString sVyplnil;

  // The items of the choice lists, in their order.
  static const QStringList& Typy();
  static const QStringList& PPV();
  static const QStringList& Dochodky();
  static const QStringList& Pomery();
  static const QStringList& TypyPrerusenia();
  static const QStringList& Dovody();
  static const QStringList& TypyZmeny();

  // "PA", "OD", "ZP", "PE" or "ZM".
  QString KodTypu() const;
  // "PP" for a regular income, "D" for an agreement, "NP" otherwise.
  QString KodPrijmu() const;
  // The first character of the chosen item; empty when none is chosen.
  QString Dochodok() const;
  QString Pomer() const;
  // "1" .. "10"; empty when no reason is chosen.
  QString Dovod() const;
  // The chosen sub-type's number from 1; 0 when none is chosen.
  int CisloPrerusenia() const { return nTypPrerusenia + 1; }
  int CisloZmeny() const { return nTypZmeny + 1; }

  // The file name of the kind's template of form version sVerzia
  // ("fo_prihlaska_0111.sbl").
  QString Sablona(const QString& sVerzia) const;
  // The kind's placeholder table over the parameter row p. An always written date
  // that is not set refuses the file when its line is reached.
  TREP_MZDSocPoistSablona::TKroky Kroky(TSYS_DataSet& p) const;
};
