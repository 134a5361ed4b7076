#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <QHash>

class QCheckBox;
class QSpinBox;

// "Výplatné pásky": one pay slip per employee of a payroll month, n rows of two
// columns each (tblHlavicka, dataset "Paska"): the worked time, the income lines,
// the computed pay's lines, the deductions, and at fixed positions at its end the
// employer's contributions (every one, 0,00 included), the total labour cost, the
// payment and the dual note.
// The month's computation is read for all chosen employees at once, in five
// statements, whatever their number.
class TREP_MZDVypPaskaForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  TREP_MZDVypPaskaForm();

  // The pattern's margins, then a top margin of 5 mm and a left one of 10 mm.
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;

  // Fills tblHlavicka with the slips of the chosen month; the dual-display shift
  // (POSUN) and note (PREPOCET) of the month in the two out parameters.
  void Napln(int& nPosun, QString& sPrepocet);
  // One line of a slip at position nPozicia (advanced, unless the line is left out):
  // a line whose values are all 0 is left out unless bVzdy, which also prints its
  // amount when it is 0 (SUMA_VZDY); positions 1..n are the left column's rows,
  // n+1..2n the right column's.
  void AddRiadok(int& nPozicia, const QString& sCislo, const QString& sText, const Currency& nDni,
                 const Currency& nHod, const Currency& nSuma, bool bBold, bool bVzdy, int nDesat);

  // The slip table's fields, in their order: the contract the template reads.
  static const QStringList& Polia();

  QSpinBox* edtRiadky = nullptr;
  QCheckBox *chkPodnik = nullptr, *chkVsetky = nullptr;
  TSYS_DataSet tblHlavicka{nullptr, QStringLiteral("tblHlavicka")};

private:
  int Riadky() const;
  QHash<QString, int> aPrvyRiadok; // the slip's first row by the personal number
};
