#pragma once
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <QList>
#include <QString>
#include <QVariant>

// One of the payroll's small code lists whose delivered rows are protected
// (ochrana "A"): what sets it apart from the others of the family. Each list has
// one record form and one overview class; they are registered by these names, so
// that the catalogue opens every list alike.
struct TMZD_ChranenyZoznam {
  int nTrieda = 0;
  QString sForm, sPrehlad, sTabulka;
  QString sNadpis;                              // the record form's caption
  QString sKod = QStringLiteral("Kód:");        // the label of the code
  // The list's own column besides ochrana (empty: none): its label, the message
  // when it is empty (empty: it may stay empty), its length, the value of a new
  // row and its choices; bAkoKod: enabled exactly when the code is.
  QString sStlpec, sPopis, sPovinny;
  QString sNapoveda; // a hint beside its editor
  int nDlzka = 0;
  QVariant vPredvolena;
  const TSYS_ComboColumn* pVolby = nullptr;
  bool bAkoKod = false;

  // The record as its form, its record and its overview read it.
  TSYS_ZaznamPopis Popis() const;

  // Every list of the family.
  static const QList<TMZD_ChranenyZoznam>& Vsetky();
};
