#pragma once
#include "reports/vat/REP_DPH_PopisVST.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QList>

class QCheckBox;
class QLabel;
class QPushButton;
class TSYS_CurrencyEdit;

// The line dialog of the VAT return's forms, one class for every version of the
// form, driven by the version's description (TREP_DPH_PopisVST): one amount edit
// per amount of the form, named "R" and the line's code ("R01", a sub-line
// "R9011"), with its label "r. 01" beside it and the line's text at the left; the
// mark of § 79 (2) (chkPodm) and the OK button. Every change of an amount runs the
// form's total (Prepocet). Only "&Ok" accepts; Esc and the close box reject, and
// the writers then write nothing. A description with rows is laid out in the
// geometry of the 2012 form; a version with a layout of its own lays out its rows
// with Castka and finishes with Dokonci, then places chkPodm and btnOk. On a screen
// lower than the dialog, the base form shortens the box that scrolls the lines and
// lifts the OK button with the dialog's bottom.
class TREP_DPH_PriznanieVST : public TSYS_BaseForm {
  Q_OBJECT
public:
  using TDruh = TREP_DPH_PopisVST::TDruh;

  explicit TREP_DPH_PriznanieVST(const TREP_DPH_PopisVST& popis, QWidget* pParent = nullptr);

  // The amount edit named sMeno; nullptr when the form has no such line.
  TSYS_CurrencyEdit* Edit(const QString& sMeno) const;
  // The amount of the line sMeno as shown, and its assignment; EKolmar for a name
  // the form lacks (a writer's table naming a line of another form).
  Currency Hodnota(const QString& sMeno) const;
  void Nastav(const QString& sMeno, const Currency& nHodnota);
  // Every amount edit of the form to zero.
  void Nuluj();
  // The names of every amount edit, in line order.
  QStringList Mena() const;

  // The form's total as its description says: recomputes the total, result and
  // payment lines.
  void Prepocet();
  // The own tax liability and the excess deduction of a supplementary return's
  // first pass, kept by the writer; the dialog never reads them.
  Currency& StaraVlastna() { return nStaraVlastna; }
  Currency& StaryNadmerny() { return nStaryNadmerny; }

  QCheckBox* chkPodm = nullptr;
  QPushButton* btnOk = nullptr;

protected:
  // One amount edit at x, y with its line label nOdstupStitku to the left ("r. 01",
  // a sub-line "r. 01a").
  TSYS_CurrencyEdit* Castka(const QString& sMeno, int x, int y, TDruh nDruh, bool bTucny);
  // Makes the OK button and the mark (placed by the descendant afterwards); the
  // edits' tab order in line order, then the button and the mark; every change of
  // an amount runs Prepocet.
  void Dokonci();
  void btnOkClick();

  // Where the rows are laid (the dialog, or the box that scrolls them), how far the
  // line labels stand left of their edits, and whether the labels of bold lines are
  // bold too.
  QWidget* pPlocha = this;
  int nOdstupStitku = 28;
  bool bTucneStitky = false;

private:
  // The description's rows in the 2012 geometry, each edit named by the next line
  // number.
  void Riadky();
  // One row at height y: its text at its x (bold when the row is), its edits
  // sZaklad at x 264 and sDan at x 432 (either may be empty), each with its line
  // label to the left.
  void Riadok(const TREP_DPH_PopisVST::TRiadok& r, int y, const QString& sZaklad, const QString& sDan);
  // After Dokonci, the right side of the dialogs in the 2012 geometry: the vertical
  // bevel that parts the amounts from the mark of three lines beside the results
  // and the OK button at the bottom.
  void PravaStrana2012();
  // The amount of line n, and its assignment.
  Currency Suma(int n) const;
  void NastavSumu(int n, const Currency& nHodnota);
  // The liability adjusted by an advance payment, where the form has one.
  void Preddavok();

  const TREP_DPH_PopisVST& popis;
  Currency nStaraVlastna, nStaryNadmerny;
  QList<TSYS_CurrencyEdit*> aEdity;
  bool bPocita = false;
};
