#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "reports/tax/MZD_VstupPrehladu.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <functional>

class QLineEdit;
class TSYS_CurrencyEdit;

// What the input dialogs of the quarterly statement of withheld tax advances share:
// "Prehľad o zrazených preddavkoch" with twelve month columns "Január" to
// "December", of which the report shows the months of its quarter; the amount of
// row RR of month MM in the edit "edtSuma" + MM + RR, its date (on the date rows)
// in "edtDatum" + MM + RR, and the OK button. Every change of an amount keeps that
// month's total rows.
class TMZD_PrehladVstZaklad : public TMZD_VstupPrehladu {
  Q_OBJECT
public:
  // A section heading above the row nOd.
  struct TSekcia {
    int nOd;
    const char* sNazov;
  };
  // The difference of the dialogs: the rows (the numbered ones first, then the
  // lettered), the date rows and among them the one dated in the month itself, the
  // totals and the sections.
  struct TPopis {
    const char* sMeno;
    int nRiadkov, nCiselnych;
    QList<int> aDatumy;
    int nDatumTohoMesiaca;
    QList<TSucet> aSucty;
    QList<TSekcia> aSekcie;
    // The row's label also to the right of December.
    bool bStitokVpravo = false;
  };

  TMZD_PrehladVstZaklad(const TPopis& popis, QWidget* pParent);

  // Before showing: only the months of quarter nStvrtrok are shown, each amount
  // the value fHodnota gives its month and row, and each date row the pay day sDen
  // of the month itself (the row so described) or of the month after, the 28th
  // where that month lacks the day; January of the year after for December, where a
  // pay day that is no day of January is refused (EKolmar).
  void Napln(int nStvrtrok, int nRok, const QString& sDen, const std::function<Currency(int, int)>& fHodnota);

  Currency Suma(int nMesiac, int nRiadok) const;
  void NastavSumu(int nMesiac, int nRiadok, const Currency& n);
  // The date of a date row; null when the edit holds no date.
  QDate Datum(int nMesiac, int nRiadok) const;
  // Whether month nMesiac's column is shown.
  bool Zobrazeny(int nMesiac) const;

  // A change of an amount of month nMesiac: that month's totals.
  void edtSuma0101Change(int nMesiac);

  // Before showing the annual statement's recapitulation: the months up to
  // nMesiac shown (all of them from 12 on), each amount the value fHodnota gives
  // its month and row; the months after it hidden and left empty.
  void NaplnDoMesiaca(int nMesiac, const std::function<Currency(int, int)>& fHodnota);

private:
  const TPopis& popis;
  QHash<int, TSYS_CurrencyEdit*> aSumy;  // by month * 100 + row
  QHash<int, QLineEdit*> aDatumy;        // by month * 100 + row
  QList<QList<QWidget*>> aStlpce;        // the widgets of each month's column
};
