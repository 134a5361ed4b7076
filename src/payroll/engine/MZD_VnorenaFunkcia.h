#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

class TSYS_PrehladGridForm;

// A payroll function run from inside another one (the closings run the averages and
// the sick-pay tariffs): created with its overview and dialog when the caller's
// handler starts, run with the dialog's parameters set in the caller's transaction
// and function log, freed when the caller ends. What the nested run reports is the
// caller's: its failure rolls the caller back.
class TMZD_VnorenaFunkcia {
public:
  using TParametre = QList<std::pair<QString, QVariant>>;

  // Function nFunkcia of class nTrieda in folder nZlozka; raises after the failure
  // was reported.
  TMZD_VnorenaFunkcia(int nTrieda, int nFunkcia, int nZlozka);
  ~TMZD_VnorenaFunkcia();
  TMZD_VnorenaFunkcia(const TMZD_VnorenaFunkcia&) = delete;
  TMZD_VnorenaFunkcia& operator=(const TMZD_VnorenaFunkcia&) = delete;

  // Sets the fields aParametre of the dialog's tblParams and runs the function;
  // raises sChyba (the caller's own text) when it reports a failure.
  void Spusti(const TParametre& aParametre, const QString& sChyba);

private:
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
};
