#pragma once
#include "system/ui/report/REP_ParamForm.h"
#include "system/ui/report/SYS_ObalkaDialog.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Adresa na obálky": the addresses of partners, or of the partners of issued
// invoices, on envelopes of three sizes with the firm's return address, and the
// postal submission sheet of the same addressees. One marked record or none: one
// address, typed or taken from a chosen partner; more: one envelope per marked
// record, the address read only.
class TREP_ObalkaForm : public TREP_ParamForm, public TSYS_ObalkaDialog {
  Q_OBJECT
public:
  static constexpr int nVztahPartnera = 86;

  TREP_ObalkaForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  void AfterCiselnik(const QString& sField, int nCS) override;

  TObalka Obalka() const override;
  QFont Pismo() const override;
  const TSYS_DataSet& Adresy() const override;

  // The return address as printed: the firm's postal address, else its seat.
  void chkSpatnaClick();
  // Writes the submission sheet of the day into the program folder's XML folder;
  // the file's path, empty after a failure.
  QString btnExportClick();
  void Label8Click();

  // Two or more records were marked: one envelope each.
  bool Zoznam() const { return bZoznam; }

  std::unique_ptr<TSYS_DataSet> QData;
  QWidget *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr;
  QLabel *lblVsetko = nullptr, *lblMeno = nullptr, *lblAdresa = nullptr, *lblObec = nullptr, *lblStat = nullptr;
  QCheckBox *chkSpatna = nullptr, *chkPrvaTrieda = nullptr;
  QLineEdit* edOslovenie = nullptr;
  QRadioButton *rbC6 = nullptr, *rbDL = nullptr, *rbC5 = nullptr;
  QWidget *edMeno1 = nullptr, *edMeno2 = nullptr, *edUlica = nullptr, *edPSC = nullptr, *edObec = nullptr,
          *edStat = nullptr;
  QPushButton* btnExport = nullptr;
  QLabel *Label7 = nullptr, *Label8 = nullptr;

private:
  void JednaAdresa();
  void ZoznamAdries();
  TSYS_DataSet& Data() const;
  bool bZoznam = false;
};
