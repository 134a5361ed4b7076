#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "reports/tax/MZD_VstupPrehladu.h"

#include <QList>
#include <QMap>

class QLabel;
class TSYS_CurrencyEdit;

// What the one-column review forms of the annual tax statement share: "Hlásenie o
// vyúčtovaní dane" with the statement's rows in sections, the amount of row index
// RR in the edit "edtSuma01" + RR ("Riadok 0." upward, the recapitulation's rows
// "Riadok A." upward), the first section's heading lblTitle with the working year,
// and the OK button. Every change of an amount keeps the form's totals; the forms
// check nothing, any value goes back to the report however the form is closed.
class TMZD_HlasenieVstZaklad : public TMZD_VstupPrehladu {
  Q_OBJECT
public:
  // A section: its heading over the rows nOd to nDo, laid in nStlpcov columns.
  struct TSekcia {
    int nOd, nDo;
    const char* sNazov;
    int nStlpcov;
  };
  // The difference of the form versions: the sections, the index of the first
  // lettered row, the totals (in their order), the row of the amount to pay back
  // ("(- )", the one after it "(+)") of the difference of the two rows before it
  // (0: none), and whether row 1 has the row "1a." (index 99) beside it.
  struct TPopis {
    const char* sMeno;
    QList<TSekcia> aSekcie;
    int nPismena;
    QList<TSucet> aSucty;
    int nRozdiel;
    bool bRiadok1a;
  };
  static constexpr int nRiadok1a = 99;

  TMZD_HlasenieVstZaklad(const TPopis& popis, QWidget* pParent);

  // The row indexes of the form's edits, in the form's order.
  QList<int> Riadky() const { return aSumy.keys(); }
  Currency Suma(int nRiadok) const;
  // Setting an amount runs the totals, as typing it does.
  void NastavSumu(int nRiadok, const Currency& n);
  TSYS_CurrencyEdit* Edit(int nRiadok) const { return aSumy.value(nRiadok); }

  // A change of any amount: the totals, then the difference rows.
  void edtSuma0101Change();

  QLabel* lblTitle = nullptr;

private:
  TSYS_CurrencyEdit* Castka(QWidget* pRodic, int nRiadok);

  const TPopis& popis;
  QMap<int, TSYS_CurrencyEdit*> aSumy;
};
