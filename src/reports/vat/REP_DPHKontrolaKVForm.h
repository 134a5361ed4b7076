#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;
class TSYS_DBComboBox;

// "Podklady pre KV DPH": every VAT-relevant document and document line of one VAT
// period with the control statement section it is filed under ("XX" for none), so
// that the bookkeeper sees what the statement will report and what it will miss.
// Up to 2015 the period is chosen in the dialog and the amounts are those of the
// VAT records; from 2016 period and amounts come from the marked control statement
// and the working papers it was computed from.
class TREP_DPHKontrolaKVForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_DPHKontrolaKVForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // What one run lists.
  struct TVyber {
    int nRok = 0, nOd = 0, nDo = 0; // the period: year and months from..to
    bool bOd2016 = false;           // amounts from working papers nPodklady
    int nPodklady = 0;
    int nFilter1 = 3;               // 1 coded, 2 uncoded, 3 all
    QString sFilter2 = QStringLiteral("00"); // one section, "00" all
    bool bDodatocne = false;        // only documents of a supplementary statement
  };
  // The rows of the template's "Master Data" for v, ordered by source and number.
  static std::unique_ptr<TSYS_DataSet> Data(const TVyber& v);

  // The choice of the dialog: the period of its combos (up to 2015) or of the
  // marked statement (from 2016), the filters and chkDod.
  TVyber Vyber() const;
  QString Obdobie() const;
  QString Filter() const;

  void rbtDPH_MesiacClick();
  void rbtDPH_StvrtrokClick();

  static constexpr int nTriedaKV = 58;

  QLabel* lblTitle = nullptr;
  QWidget* grpTlacit = nullptr;
  QRadioButton *rbtDPH_Mesiac = nullptr, *rbtDPH_Stvrtrok = nullptr;
  QComboBox *cmbDPH_Mesiac = nullptr, *cmbDPH_Stvrtrok = nullptr;
  TSYS_DBComboBox *DBFilter1 = nullptr, *DBFilter2 = nullptr;
  QCheckBox* chkDod = nullptr;

private:
  // The statement of Data: the sources up to 2015 or from 2016.
  static QString Sql(bool bOd2016);
  bool RunDo2015();
  bool RunOd2016();
  bool Tlac();
};
