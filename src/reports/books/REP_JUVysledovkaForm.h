#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QLabel;

// "Výsledovka a súvaha" of single-entry books for a period: every income and every
// expense kind with its total, the income and expenses split by whether they affect
// the tax base, and the balance items at the period's end with the year's opening
// state; the income and expense part may be narrowed to a unit and an activity.
class TREP_JUVysledovkaForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_JUVysledovkaForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  // The end date changed: the captions of the three amounts at it, the stock and the
  // fixed assets valued at it; the fixed assets may be typed only when they are 0.
  void DBDoChange();

  // "ku dňu: …" for a period from 1 January of the end date's year, else "za obdobie: … - …".
  QString Obdobie() const;
  // The kinds of folder nZlozka valid in the working year with their totals of the
  // period, both lists padded with empty rows to the same length; raises EKolmar.
  void Druhy();
  // The variables of the print; raises EKolmar.
  QList<std::pair<QString, QVariant>> Premenne() const;

  QLabel *lblNeprevzate = nullptr, *lblStavIM = nullptr, *lblStavZasob = nullptr, *lblStavOstatne = nullptr;
  QWidget* DBMajetok = nullptr;
  std::unique_ptr<TSYS_DataSet> pPrijmy, pVydavky;

private:
  QDate Od() const;
  QDate Do() const;
  int Pole(const char* sPole) const;
  // The condition of the unit and the activity chosen on the journal line d.
  QString Utvar() const;
};
