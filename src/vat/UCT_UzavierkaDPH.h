#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// The VAT period closing of the working year (function 46) and its cancel (function
// 109), each in one transaction of its own.
//
// The closing takes the year rows under update locks before anything else, so that
// running document saves finish first and later ones wait for it; it refuses a
// period that moved since its dialog opened. It opens the next period (in the next
// year after the last one), optionally switching the payer kind, and carries into
// it, set-based, the VAT of received invoices on the deferred-deduction codes not
// yet paid up to their VAT and of invoices under VAT on payment not fully paid by
// the cut-off date; after a switch it recodes what lies in the new period or later.
// Every value it changes is logged with the value before, so that the cancel puts
// back exactly what is still as the closing left it.
//
// Success is reported and the main window told of the new period only after the
// commit; a failure reports its cause, then the function's failure text.
class TUCT_UzavierkaDPH {
public:
  // The period a closing opens: its number (4, 204, 1 ...) and whether it lies in
  // the next year.
  struct TNoveObdobie {
    int nCislo = 0;
    bool bZmenaRoka = false;
  };
  // After old period number nStare of a monthly (bMesacny) or quarterly payer, with
  // or without a switch of the payer kind.
  static TNoveObdobie NoveObdobie(bool bMesacny, bool bZmena, int nStare);
  // The payment cut-off of closing period code sStare in year nRok: the end of the
  // month closed, for a quarterly payer the end of the quarter closed.
  static QDate DatumUhrad(bool bMesacny, const QString& sStare, int nRok);

  // Function 46 on the period nDanObd its dialog showed; bZmena switches the payer
  // kind. True when it committed.
  static bool Uzavri(int nDanObd, bool bZmena);
  // Function 109 on the period nDanObd its dialog showed. True when it committed.
  static bool Zrus(int nDanObd);
};
