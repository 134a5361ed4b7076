#pragma once
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <QList>
#include <QString>
#include <QStringList>

// One of the four lists of wage types (ksz.mzd_druh_mzdy): direct wages,
// compensations, system wage types and deductions, and what sets it apart from the
// others: its class, its range of codes, the rate kinds it offers, the columns its
// form writes and the values a new wage type starts with. Each list has one record
// form and one overview class, registered by these names.
struct TMZD_DruhMzdyZoznam {
  enum TDruh { Priame, Nahrady, Systemove, Zrazky };
  TDruh nDruh = Priame;
  int nTrieda = 0;
  QString sForm, sPrehlad, sNadpis;
  QString sTyp;                             // typ of the list's wage types
  int nOd = 0, nDo = 0;                     // the codes of an open list; 0: no range
  QString sRozsah;                          // the refusal of a code outside them
  const TSYS_ComboColumn* pSadzby = nullptr; // the rate kinds offered; null: not on the form
  QStringList aNie;                          // the flags a new wage type starts with "N"
  QString sOchrana = QStringLiteral("N");    // ochrana of a new wage type

  // The wage type as the list's record, form and overview read and write it.
  TSYS_ZaznamPopis Popis() const;

  static const QList<TMZD_DruhMzdyZoznam>& Vsetky();
  // The analytic accounts alone: a synthetic account's code is three digits and "...".
  static inline const QString sAnalyticke = QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')");
};
