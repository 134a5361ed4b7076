#pragma once
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/records/SYS_DokladZaznam.h"

#include <QString>
#include <QStringList>

// One VAT control statement (class 58; the computed ones in folder 60), wherever it
// is saved: a header with the kind, the month or the quarter, the year, the months
// covered and the working papers computed from; lines of the statutory sections A1
// to D2, each reporting a document (prv_doklad; in C1 and C2 the corrected one, with
// the corrective one in opr_doklad), the partner's VAT number, amounts and rate.
//
// The lines read each stored reference once more per section that shows it
// (prv_doklad_a1 ... prv_doklad_c2, opr_doklad_c1/_c2, kod_clo_a2/_c1,
// kod_druh_a2/_c1, each with its _refer), so that every page of the form has a
// lookup of its own; a line's check copies its section's aliases back into the
// stored columns, which alone are written. Code that fills lines sets the
// section's alias, as the user's lookup does.
class TUCT_KVDPHZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 58, nZlozka = 60;

  TUCT_KVDPHZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The sections in their order: "A1", "A2", "B1", "B2", "B3", "C1", "C2", "D1", "D2".
  static const QStringList& Sekcie();
  // The description shown above a section's page; empty for anything but a section.
  static QString PopisSekcie(const QString& sTyp);
  // The choices of the lines' coded columns, as the form's combos show them.
  static const TSYS_ComboColumn& TypyRiadku();   // "A1" shown "A.1." ...
  static const TSYS_ComboColumn& KodyOpravy();   // "1" "Zrušený riadok", "2" "Nový riadok"
  static const TSYS_ComboColumn& SubtypyB3();    // "1" "B3-1", "2" "B3-2"

protected:
  // Kind, period (a month or a quarter, not both) and year, in this order; then, in
  // a statement edited in a shown form, the day of the change.
  bool FKontrola() override;
  // A new line is no correction for an uncollectible receivable.
  bool FAfterResetPolozka() override;
  // Copies the aliases of the line's section into the stored columns; never refuses.
  bool FKontrolaPolozka() override;
};
