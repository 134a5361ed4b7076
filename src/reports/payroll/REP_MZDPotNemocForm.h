#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QDate>
#include <QList>
#include <array>
#include <utility>

class QComboBox;
class QLineEdit;
class TSYS_ButtonEdit;
class TSYS_CurrencyEdit;
class TSYS_DBDateEdit;

// "Potvrdenie na nemocenskú dávku": the employer's certificate that goes with an
// employee's claim for sickness benefit, printed over the picture of the official
// form. Choosing the employee fills his dates of employment, his last working day
// and the twelve monthly sickness-insurance bases of the decisive period; every
// field stays editable and what the dialog shows is what prints.
class TREP_MZDPotNemocForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDPotNemocForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FBeforeOK() override;
  bool FRun() override;
  // Any of the twelve amounts changed: the total follows.
  void edtS01Change();

  // The decisive period of an employee whose main contract began on dZac (invalid:
  // none) in working year nRok with payroll month nMesiac (13 after the December
  // closing): the two-digit year the months belong to and the sickness-insurance
  // base of each month that has computed pay, by month.
  struct TObdobie {
    QString sRok;
    QList<std::pair<int, Currency>> aMesiace;
  };
  static TObdobie RozhodujuceObdobie(int nPracovnik, const QDate& dZac, int nRok, int nMesiac);
  // An amount as the form prints it: no grouping, the decimal comma, at most two
  // decimals without trailing zeros, no zero before the comma; zero is empty.
  static QString Suma(const Currency& nSuma);

  QComboBox *cmbSR = nullptr, *cmbSP = nullptr;
  TSYS_ButtonEdit *DBPracovnik_refer = nullptr, *DBPracovnik_nazov = nullptr;
  TSYS_DBDateEdit *edtN_Od = nullptr, *edtN_Do = nullptr, *edtN_Posledny = nullptr, *edtN_POd1 = nullptr,
                  *edtN_PDo1 = nullptr, *edtN_POd2 = nullptr, *edtN_PDo2 = nullptr, *edtN_Dna = nullptr;
  QLineEdit *edtN_PDovod1 = nullptr, *edtN_PDovod2 = nullptr, *edtN_Obdobie5 = nullptr, *edtN_VymZakl = nullptr,
            *edtN_Kontakt = nullptr;
  std::array<QLineEdit*, 12> edtM{};
  std::array<TSYS_CurrencyEdit*, 12> edtS{};
  TSYS_CurrencyEdit* edtSpolu = nullptr;

private:
  void NacitajPracovnika(int nPracovnik);
  QDate Datum(const char* sPole) const;
  void NastavDatum(const char* sPole, const QDate& d);
};
