#pragma once
#include "support/JUZavierkaFixture.h"
#include "support/TempHome.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QList>
#include <QString>
#include <memory>

class TREP_JUDanPrijmuForm;
class TSYS_CurrencyEdit;

// The single-entry client of the closing's fixture (working year 2025, 2026 opened)
// in a program folder of its own with the return's template and an XML folder, with
// four kinds of §6: income "P6", expenses "V6", social insurance "SP" and health
// insurance "ZP".
class TDanPrijmuKlient {
public:
  TDanPrijmuKlient();
  ~TDanPrijmuKlient();

  // The year's §6 journal: income, other expenses and the two insurances, one line each
  // on 15 March of year nRok.
  void Dennik(int nRok, const QString& sPrijmy, const QString& sVydavky, const QString& sSP = QStringLiteral("0"),
              const QString& sZP = QStringLiteral("0"));
  // The dialog of working year nRok (its working date its last day), opened as the
  // launcher opens it; FInit's answer in bInit.
  std::unique_ptr<TREP_JUDanPrijmuForm> Dialog(int nRok, bool* bInit = nullptr);
  // Year nRok kept as 2025 is: the firm's data of 2025 copied to it and the return's
  // entries of the year with the taxpayer's part claimed.
  void Rok(int nRok);
  // Confirms every row of the dialog with Enter, the values given by edit name typed
  // into it before (headless: the handler the key reaches).
  static void Potvrd(TREP_JUDanPrijmuForm& d, const QList<std::pair<TSYS_CurrencyEdit*, const char*>>& aHodnoty = {});
  // The row of the return's entries of year nRok as "odp|odp2|danbon|preddavky|zalohy|uplatnit_odp".
  QString Ulozene(int nRok);

  TJUZavierkaFixture f;
  TTempHome home;
  TSYS_ReportForm host;
  int nP6 = 0, nV6 = 0, nSP = 0, nZP = 0;

private:
  TSYS_ReportForm* pOldHost;
  QString sOldRok;
  QDate dOldCurDate;
};
