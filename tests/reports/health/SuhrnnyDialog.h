#pragma once
#include "ZdravKlient.h"
#include "reports/health/REP_MZDSuhrnnyZPForm.h"
#include "support/FormularHost.h"

#include <QDate>
#include <QStringList>
#include <functional>

class TSYS_RiadkyForm;

// The annual summary's dialog on the client of TZdravKlient (working year 2026,
// closed) as the launcher makes it, with the report host of the test's program
// folder holding the templates and pictures of the summary and the clock at 20
// January 2027, the dialog's date.
struct TSuhrnnyDialog {
  TSuhrnnyDialog();
  ~TSuhrnnyDialog();

  // An employee sPriezvisko sMeno with the birth number sRc.
  TZdravKlient::TZamestnanec Zamestnanec(const QString& sPriezvisko, const QString& sMeno, const QString& sRc);
  // His contract line of kind sDruh from dOd to dDo (open without it).
  void Obdobie(const TZdravKlient::TZamestnanec& z, const QString& sDruh, const QDate& dOd, const QDate& dDo = {});
  // His payslip of month nMesiac at insurer nZp (0: 25) with a contract row of kind
  // "001": base 1000, advances 100 and 50, unless aStlpce says otherwise.
  void Mesiac(const TZdravKlient::TZamestnanec& z, int nMesiac, const TZdravKlient::TStlpce& aStlpce = {}, int nZp = 0);
  // The next review of the rows: fUprava does what the user does in the form, which
  // is then closed by Escape.
  void Uprava(std::function<void(TSYS_RiadkyForm&)> fUprava = {});
  // The print to the PDF sNazov of the test's program folder, after the review; its path.
  QString Pdf(const QString& sNazov);
  // The batch of the insurer 25 folder sSubor: its bytes, empty when none.
  QByteArray Subor(const QString& sSubor) const;
  QString Cesta(const QString& sSubor) const { return k.home.File(QStringLiteral("ZP/vzor/25/") + sSubor); }
  // The messages since the last call, each as "W: text" or "E: text".
  QStringList Spravy();
  // The insurer code sKod chosen in the dialog's combo.
  void Poistovna(const QString& sKod);

  TZdravKlient k;
  TFormularHost formulare{k.home};
  TREP_MZDSuhrnnyZPForm f;
  bool bInit = false;
  bool bUpravene = false; // the review was shown

private:
  qsizetype nPrecitane = 0;
  int nZmluv = 0;
};
