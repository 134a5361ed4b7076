#pragma once
#include "support/JUZavierkaFixture.h"
#include "support/TempHome.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QStringList>
#include <memory>

class TREP_ParamForm;
class TSYS_DataSet;

// The single-entry client of the closing's fixture (working year 2025) in a program
// folder of its own with the program's templates, its report host and filter
// window, and the source documents its books print from: the bank statement
// "BV0003" of folder 9504 (class 22) whose line 7 brings 100.00 on 15.04.2025, a
// receipt cash document "PPD001" of the desk "Hlavná pokladňa" (folder 9505, class
// 21) bringing 50.00 on 20.04.2025, an internal document "ID000001" (folder 54,
// class 52) of 25.05.2025 with an expense of 20.00 on kind V06, and a transit line of
// 30.00 without a kind on 28.05.2025.
class TJUKnihyKlient {
public:
  TJUKnihyKlient();
  ~TJUKnihyKlient();

  // The dialog the launcher creates under that name, prepared as it prepares it.
  std::unique_ptr<TREP_ParamForm> Dialog(const QString& sTrieda, int nTrieda = 51, int nZlozka = 53);
  // The dialog prints to PDF: the file's path.
  QString Pdf(TREP_ParamForm& dialog, const QString& sSubor);
  // A journal line of 2025 of source document nDoklad and its line nRiadok.
  int Riadok(const QDate& dDatum, int nDoklad, int nRiadok, int nDruh, const QString& sSumy);

  TJUZavierkaFixture f;
  TTempHome home;
  TSYS_FilterForm filter;
  TSYS_ReportForm host;
  int nVypis = 0, nPokladna = 0, nPrijmovy = 0, nInterny = 0;

private:
  TSYS_ReportForm* pOldHost;
  TSYS_FilterForm* pOldFilter;
};

// The rows of q as "column|column|...", amounts to the cent and dates as dd.mm.yyyy.
QStringList Riadky(TSYS_DataSet& q, const QStringList& aStlpce);
