#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "reports/tax/MZD_VstupPrehladu.h"

#include <QDate>
#include <QList>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;
class TSYS_CurrencyEdit;

// What the review forms of the monthly tax statement share: "Prehľad o príjmoch
// zo závislej činnosti (mesačný)" with part I (rows 0 to 8, edtSuma00 to
// edtSuma08) and part II (rows A to F, edtSuma09 to edtSuma14) in a scroll box, the
// payment date of row 1 (edtDatum01, and edtDatum08 where the form has it), the
// request part on the right, where each form lays its own request block, and the
// OK button below. Every change of an amount keeps row 4 the sum of rows 1 to 3
// and the second total row the sum of row 4 and the rows between them. Esc closes
// the form; the writer reads it back however it was closed.
class TMZD_PrehladMesVstZaklad : public TMZD_VstupPrehladu {
  Q_OBJECT
public:
  // The difference of the form versions: the second total row (7 or 8), a date
  // edit beside row 8, and line 1a with the "§ 40 ods. 8" box beside row 8.
  struct TPopis {
    const char* sMeno;
    int nSucet2;
    bool bDatum08;
    bool bRiadok01a;
  };

  TMZD_PrehladMesVstZaklad(const TPopis& popis, QWidget* pParent);

  // The amount of row n (0 to 14), and its assignment.
  Currency Suma(int n) const;
  void NastavSumu(int n, const Currency& nSuma);
  // The date of the date edit beside row n (1 or 8): null when it holds no date.
  QDate Datum(int n) const;
  void NastavDatum(int n, const QDate& d);
  // Every date edit of the form, by its row.
  QList<int> RiadkyDatumov() const;
  // The controls of the request part that are closed outside the last month of a
  // quarter.
  virtual QList<QWidget*> Ziadost() const = 0;

  // The change of any amount: the two total rows.
  void edtSuma01Change();

  std::array<TSYS_CurrencyEdit*, 15> edtSuma{};
  QLineEdit* edtDatum01 = nullptr;
  QLineEdit* edtDatum08 = nullptr;
  // Line 1a and the box beside row 8, on the forms that have them.
  QComboBox* cmbMesiac01a = nullptr;
  QLineEdit* edtRok01a = nullptr;
  TSYS_CurrencyEdit* edtSuma01a = nullptr;
  QCheckBox* chkPostup08b = nullptr;

protected:
  // An amount edit named sMeno whose changes run the totals.
  TSYS_CurrencyEdit* Castka(QWidget* pRodic, const QString& sMeno);
  // The bold heading sNadpis of a request block and the grid of its rows, below
  // what the request part holds.
  QGridLayout* ZiadostBlok(const char* sNadpis);
  // One request row at row r of g: its box sChk with its text, "Suma:" and the
  // amount edit sEdt.
  void ZiadostRiadok(QGridLayout* g, int r, QCheckBox*& chk, const char* sChk, const char* sText,
                     TSYS_CurrencyEdit*& edt, const char* sEdt);
  // A request box of the forms from 2016 clicked: when none of aBoxy is ticked the
  // way of payment is unticked and the account edits aUcet emptied (the amounts
  // keep their values); otherwise the box's own amount edit gets nSuma.
  static void ZiadostKlik(const QList<QCheckBox*>& aBoxy, TSYS_CurrencyEdit* edt, const Currency& nSuma,
                          QCheckBox* chkPoukazka, QCheckBox* chkUcet, const QList<QLineEdit*>& aUcet);
  // The request part, where a form lays its block below the note.
  QWidget* pZiadost = nullptr;
  QVBoxLayout* pZiadostLayout = nullptr;

private:
  QLineEdit* NovyDatum(QWidget* pRodic, const char* sMeno);
  // The date edit beside row n; nullptr where the form has none.
  QLineEdit* DatumRiadku(int n) const;
  void Riadok1a(QWidget* pRodic, QGridLayout* g, int r);

  const TPopis& popis;
  bool bPocita = false;
};
