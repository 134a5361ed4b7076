#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QLabel;
class QVBoxLayout;
class QRadioButton;
class TSYS_DBComboBox;
namespace SYS_Layout {
struct TItem;
}

// The agreements on work done outside an employment relationship, printed for the
// current employee over the pictures of their forms (page 1 the agreement, page 2 the
// notice for the exemption, which the template prints or not). One frame: the
// agreements differ in the fields they offer (the rows of the frame's table that
// carry their mark), the employer's variables, the template and the pictures.
class TREP_MZDDohodaRamec : public TREP_ParamForm {
  Q_OBJECT
public:
  // The agreements, as marks of the rows they use.
  enum TDruh { Cinnost = 1, Vykon = 2, Brigada = 4 };
  struct TDohoda {
    TDruh nDruh;
    const char *sNazov, *sFormular; // caption; the dialog's name in the saved parameters
    const char* sPraca;             // the label of the agreed work
    const char *sSablona, *sObrazok1, *sObrazok2;
  };

  explicit TREP_MZDDohodaRamec(const TDohoda& d);
  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FSaveParams() override { return true; }
  bool FRun() override;

  // The editor, check box or radio button of a control name ("edtPraca1"); null when
  // this agreement has none.

  QLabel* lblZamestnanec = nullptr;
  TSYS_DBComboBox* cmbTypOdmeny = nullptr; // of the work-activity agreement

private:
  // The line "Dohoda sa uzatvára na" with its radio buttons and the end of the fixed
  // term doba beside "dobu určitú do".
  void DobaRow(QVBoxLayout* pKlient, const SYS_Layout::TItem& doba);

  const TDohoda d;
  std::unique_ptr<TSYS_DataSet> QData;
};

// "Dohoda o pracovnej činnosti".
class TREP_MZDDohodaForm : public TREP_MZDDohodaRamec {
  Q_OBJECT
public:
  TREP_MZDDohodaForm();
};

// "Dohoda o vykonaní práce".
class TREP_MZDDohodaVPForm : public TREP_MZDDohodaRamec {
  Q_OBJECT
public:
  TREP_MZDDohodaVPForm();
};

// "Dohoda o brigádnickej práci študentov".
class TREP_MZDDohodaBPForm : public TREP_MZDDohodaRamec {
  Q_OBJECT
public:
  TREP_MZDDohodaBPForm();
};
