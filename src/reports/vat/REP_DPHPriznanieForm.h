#pragma once
#include "reports/vat/REP_DPH_PriznanieFdf.h"
#include "system/ui/report/REP_ParamForm.h"

#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TSYS_DBComboBox;
struct TREP_DPH_Forma;
struct TREP_DPH_Priznanie;

// "Priznanie DPH (do 31.12.2015)": the VAT return of a month or a quarter (or some
// months of it) of a working year up to 2015, computed from the working papers of
// its periods. The form of the working year reviews the lines in its line dialog;
// "Export ..." writes the e-filing XML ("DPH-12" from 2012, "DPH-11" before) and
// the launcher's print to PDF fills the year's official forms of the return and
// of its confirmation of filing.
class TREP_DPHPriznanieForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_DPHPriznanieForm();
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  bool FCreateFDF() override { return true; }
  void btnExportClick();
  void rbtDPH_MesiacClick();
  void rbtDPH_StvrtrokClick();

  // The writers by the form of the working year: 2012 (2012 to 2015), 2010 (2010
  // and 2011, and the export of every earlier year) and 2007 (the print before
  // 2010); with bExport the XML handed to e-filing, without it the print.
  void CreatePriznanie2012(bool bExport);
  void CreatePriznanie2010(bool bExport);
  void CreatePriznanie2007();

  // The first and the last month of the chosen period: the month, or the months
  // of the quarter that MESIACE names (1 all three, 2 the first two, 3 the last
  // two, 4 the first, 5 the last; below 2 as 1, above 4 as 5).
  std::pair<int, int> Mesiace() const;
  // The computation of the form: the months, one pass ("N"), or two for a
  // supplementary return ("N" then "A") whose difference line takes the change;
  // the line dialog shown. What the files take when it was confirmed with "&Ok",
  // nothing when it was closed otherwise.
  std::optional<TREP_DPH_Priznanie> Vypocet(const TREP_DPH_Forma& forma);

  // "12" (2012 and later), "11" (2011) or "10" (2010 and earlier): the form of
  // the working year, set by FInit.
  QString sTypVykazu;

  QRadioButton *rbtDPH_Mesiac = nullptr, *rbtDPH_Stvrtrok = nullptr;
  QComboBox *cmbDPH_Mesiac = nullptr, *cmbDPH_Stvrtrok = nullptr, *cmbDPH_Druh = nullptr;
  TSYS_DBComboBox* DBMesiace = nullptr;
  QLineEdit *edtDPH_Urad = nullptr, *edtDPH_Osoba = nullptr, *edtTelefon = nullptr;
  QCheckBox *chkDPH_Narok = nullptr, *chkBez = nullptr;
  QComboBox* chkDPH_Platitel = nullptr;
  QDateEdit *edtDPH_Zost = nullptr, *edtDPH_Dod = nullptr;
  QPushButton* btnExport = nullptr;

private:
  // The run of a writer: the computation of forma, then the XML of fXml handed
  // to e-filing as sKod (bExport) or the print over the official forms of t.
  using TXml = QStringList (*)(const TREP_DPH_Priznanie&);
  void Vytvor(const TREP_DPH_Forma& forma, bool bExport, const QString& sKod, TXml fXml,
              const TREP_DPH_PriznanieFdf::TTlacivo& t);
};
