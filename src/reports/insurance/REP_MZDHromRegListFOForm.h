#pragma once
#include "reports/health/REP_MZDVykazForm.h"
#include "reports/insurance/REP_RegListRiadky.h"
#include "reports/insurance/REP_RegListVerzia.h"
#include "system/data/datasets/SYS_DataSetObserver.h"

#include <QString>

class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TSYS_Grid;

// "Hromadný registračý list FO": the bulk registration list of employees for the
// Social Insurance Agency. The user adds, corrects and deletes rows of the list in
// memory (tblRLFO), or generates a change row of the payment method for every
// employee, and writes the list as the agency's XML of 2026. Nothing is printed and
// nothing is stored in the database.
class TREP_MZDHromRegListFOForm : public TREP_MZDVykazForm, private TSYS_DataSetObserver {
  Q_OBJECT
public:
  TREP_MZDHromRegListFOForm();
  ~TREP_MZDHromRegListFOForm() override;
  // The version of the agency's list the dialog builds and writes.
  const TREP_RegListVerzia& verzia;

  bool FInit(int npTrieda, int npZlozka) override;
  // Always refuses: the list is filed only as the electronic file.
  bool FRun() override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  // The chosen employee's contract fills the current row of its kind; a failure is
  // warned of and the row keeps what was filled.
  void AfterCiselnik(const QString& sField, int nCS) override;
  // Fills q with the contract statement of row kind sTyp and opens it.
  void LoadZmluva(const QString& sTyp, int nPracovnik, TSYS_DataSet& q);

  // Shows the page of the current row's kind.
  void NastavStranku();
  void btnZaradenieClick();
  void btnOpravaClick();
  void btnUlozClick();
  void btnZrusClick();
  void btnVymazClick();
  void btnExportClick();
  void mniSposobVyplatyClick();
  void Label2Click();
  // The file of the list in the dialog's version; its outcome reported.
  void Export();
  void ExportRLZEC2026() { Export(); }

  TSYS_DataSet tblRLFO{nullptr, QStringLiteral("tblRLFO")};
  QString sAktMesiac;
  QRadioButton *rbPPOdhl = nullptr, *rbNPOdhl = nullptr, *rbDOdhl = nullptr;
  QPushButton *btnZaradenie = nullptr, *btnOprava = nullptr, *btnUloz = nullptr, *btnZrus = nullptr,
              *btnVymaz = nullptr, *btnFunkcie = nullptr;
  QAction* mniSposobVyplaty = nullptr;
  QLabel *lblRezim = nullptr, *Label2 = nullptr;
  QWidget* pDetail = nullptr;
  QStackedWidget* pStranky = nullptr;
  TSYS_Grid* Grid = nullptr;
  // The date the save's checks take for today; the computer's date unless a test
  // sets its own.
  QDate dDnes;

protected:
  explicit TREP_MZDHromRegListFOForm(const TREP_RegListVerzia& v);

private:
  void StateChanged(TSYS_DataSet&) override;
  // The buttons after an action: browse (after a save or the bulk rows), entry, and
  // after a cancel or delete.
  void Tlacidla(bool bEditacia);
  QWidget* Editor(const QString& sPole) const;
  TREP_RegListRiadky::TOdhlaska Odhlaska() const;
};
