#pragma once
#include "system/ui/report/REP_ParamForm.h"

class QComboBox;
class TSYS_ButtonEdit;

// What the warehouse's period reports share: the lookups of the store (stores only),
// the material group and the movement kind (0: no limit), the month lists of the
// working year, and the rows of the year's card movements with their cards,
// documents and document lines, limited by the chosen store, group and kind.
class TREP_SklObdobieForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_SklObdobieForm();
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool BeforeCiselnik(const QString& sField) override;

  // A month list named sMeno, the working date's month chosen.
  QComboBox* Mesiace(const char* sMeno, QWidget* pRodic);
  static int Mesiac(const QComboBox* p) { return p->currentIndex() + 1; }

protected:
  // The joins of a card movement p: its card hl with the register row subjekty, the
  // store, kind, document, material and unit codes, the material's master mat and the
  // document line dokpol with its department, activity and machine.
  static const char* const sPohybyKariet;
  // The limits of the chosen store, group and kind (bPohyb) as " AND ..." with their
  // values bound in q.
  QString Obmedzenia(TSYS_DataSet& q, bool bPohyb) const;
  int Cislo(const char* sPole) const;
};
