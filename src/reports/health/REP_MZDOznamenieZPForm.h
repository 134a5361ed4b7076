#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <QList>
#include <memory>

class QLabel;
class TSYS_DBDateEdit;

// An employee's notice to the health insurer that the employer passes on: its
// official form printed for the current employee of the calling overview, with his
// personal data, the employer's name and address and the dates typed in the dialog.
// The notices differ only in what TOznamenie gives.
class TREP_MZDOznamenieZPForm : public TREP_ParamForm {
  Q_OBJECT
public:
  // A date field: its editor's name, its label and the report variable it fills.
  struct TDatum {
    const char *sMeno, *sPopis, *sPremenna;
  };
  struct TOznamenie {
    const char* sNazov;
    QList<TDatum> aDatumy; // in tab order
    const char *sSablona, *sObrazok; // reports/frx_<sSablona>.xml, images/<sObrazok>
  };

  explicit TREP_MZDOznamenieZPForm(const TOznamenie& o);
  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;

  // "Firma, Ulica Číslo, PSČ Obec" of the working year's firm.
  static QString Firma();
  // The date editor of variable sPremenna.
  TSYS_DBDateEdit* Datum(const char* sPremenna) const;

  QLabel* lblZamestnanec = nullptr;

private:
  const TOznamenie o;
  QList<TSYS_DBDateEdit*> aEditory;
  std::unique_ptr<TSYS_DataSet> QData;
};

// "Oznámenie o neuplatňovaní si dopočtu preddavku na ZP".
class TREP_MZDOznamenieMinOdvodZPForm : public TREP_MZDOznamenieZPForm {
  Q_OBJECT
public:
  TREP_MZDOznamenieMinOdvodZPForm();
};

// "Oznámenie zamestnanca na uplatnenie OP pre ZP".
class TREP_MZDOznamenieOPZPForm : public TREP_MZDOznamenieZPForm {
  Q_OBJECT
public:
  TREP_MZDOznamenieOPZPForm();
};
