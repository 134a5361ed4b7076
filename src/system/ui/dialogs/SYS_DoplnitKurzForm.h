#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QDate>
#include <functional>

class QLabel;
class QPushButton;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;

// The dialog in which the user supplies a missing exchange rate: typed, or taken
// from the ECB rates of the last 90 days that the import function of the rate list
// brings in. The caller sets the date, the currency's code and the rate 0, shows it
// modally and, on OK, reads the rate; OK closes only for a rate other than 0. Every
// refusal is reported and leaves the dialog open for a typed rate.
class TSYS_DoplnitKurzForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  // The rate list's class and folder, and its ECB import function.
  static constexpr int nTriedaKurzov = 15;
  static constexpr int nZlozkaKurzov = 16;
  static constexpr int nFunkciaImport = 116;
  static inline const QString sAdresaECB = QStringLiteral("www.ecb.europa.eu");

  explicit TSYS_DoplnitKurzForm(QWidget* pParent = nullptr);

  void SetDatum(const QDate& d);
  QDate Datum() const;
  void SetMena(const QString& sMena);
  void SetKurz(const Currency& nKurz);
  Currency Kurz() const;

  void btnOKClick();
  void btnDownloadClick();

  // Today's date, replaceable by tests.
  std::function<QDate()> Dnes = [] { return QDate::currentDate(); };

  TSYS_DataSet tblParam{nullptr, QStringLiteral("tblParam")};
  TSYS_DBDateEdit* edtDatum = nullptr;
  QLabel* lblMena = nullptr;
  TSYS_DBCalcEdit* edtKurz = nullptr;
  QPushButton* btnDownload = nullptr;
  QPushButton* btnOK = nullptr;

private:
  // Why the ECB does not give a rate for the date; empty when it may.
  QString NepripustnyDatum(const QDate& d) const;
  // Runs the import of the last 90 days silently and reads the rate of the date.
  Currency StiahniKurz(const QDate& d);
};
