#pragma once
#include "system/core/Currency.h"

#include <QDialog>
#include <QList>

#include <span>

class QCheckBox;
class QLabel;
class QPushButton;
class TSYS_CurrencyEdit;

// What the line dialogs of the VAT return's forms share: one amount edit per
// amount of the form, named "R" and the line's code ("R01", a sub-line "R9011"),
// with its label "r. 01" beside it and the line's text at the left; the mark of
// § 79 (2) (chkPodm) and the OK button. Every change of an amount runs the form's
// total (Prepocet). Only "&Ok" accepts; Esc and the close box reject, and the
// writers then write nothing. A descendant lays out its rows with Riadok and
// finishes with Dokonci, then places chkPodm and btnOk.
class TREP_DPH_PriznanieVST : public QDialog {
  Q_OBJECT
public:
  // How an amount edit takes part: set by the writer only, typed by the user (and
  // also set by the writer), or computed by the total.
  enum class TDruh { Zakazany, Povoleny, Vypocitany };
  // A row of a form in the two columns: its text (an empty text goes on with the
  // text above), the text's x (4, or indented), the base and tax edits (either may
  // be missing), their kind and whether the row is bold.
  struct TRiadokFormy {
    const char* sText;
    int nText;
    const char* sZaklad;
    const char* sDan;
    TDruh nDruh;
    bool bTucny;
  };

  explicit TREP_DPH_PriznanieVST(QWidget* pParent = nullptr);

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

  // The form's total: recomputes the total, result and payment lines.
  virtual void Prepocet() = 0;
  // The own tax liability and the excess deduction of a supplementary return's
  // first pass, kept by the writer; the dialog never reads them.
  virtual Currency& StaraVlastna() = 0;
  virtual Currency& StaryNadmerny() = 0;

  QCheckBox* chkPodm = nullptr;
  QPushButton* btnOk = nullptr;

protected:
  // One row at height y: the text at x nText (bold when bTucny), the base edit
  // sZaklad in the column at x nZaklad and the tax edit sDan at x nDan (either may
  // be empty), each with its line label to the left.
  struct TStlpce {
    int nZaklad, nDan;
  };
  void Riadok(const TStlpce& stlpce, int y, const QString& sText, int nText, const char* sZaklad, const char* sDan,
              TDruh nDruh, bool bTucny = false);
  // The rows of the forms laid out as the 2012 form: top to bottom from y 4, the
  // bases at x 264 and the taxes at x 432, 20 pixels apart, 24 below the row whose
  // base edit is sMedzera (the form's wider gap; none when nullptr).
  void Riadky2012(std::span<const TRiadokFormy> aRiadky, const char* sMedzera);
  // One amount edit at x, y with its line label nOdstupStitku to the left ("r. 01",
  // a sub-line "r. 01a").
  TSYS_CurrencyEdit* Castka(const char* sMeno, int x, int y, TDruh nDruh, bool bTucny);
  // The result lines of a balance: the own tax liability when it is positive, else
  // the excess deduction; the set-off kept between 0 and the liability; the amount
  // to pay, the liability less the set-off.
  struct TVysledok {
    const char *sVlastna, *sNadmerny, *sOdpocet, *sUhrada;
  };
  void Vysledok(const Currency& nSaldo, const TVysledok& r);
  // Makes the OK button and the mark (placed by the descendant afterwards); the
  // edits' tab order in line order, then the button and the mark; every change of
  // an amount runs Prepocet.
  void Dokonci();
  // After Dokonci, the right side of the dialogs in the 2012 geometry: the vertical
  // bevel of height nCiara that parts the amounts from the mark of three lines
  // beside the results and the OK button at the bottom.
  void PravaStrana2012(int nCiara);
  void btnOkClick();

  // Where the rows are laid (the dialog, or the box that scrolls them), how far the
  // line labels stand left of their edits, and whether the labels of bold lines are
  // bold too.
  QWidget* pPlocha = this;
  int nOdstupStitku = 28;
  bool bTucneStitky = false;

private:

  QList<TSYS_CurrencyEdit*> aEdity;
};
