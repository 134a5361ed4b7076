#pragma once
#include <QList>
#include <QString>
#include <QSize>

#include <span>

// What one version of the VAT return's form gives its line dialog
// (TREP_DPH_PriznanieVST): the dialog's name and size, its rows in the two
// columns and how its total is computed. A line is named by its number: the edit
// "R" and two digits ("R01"), a lettered sub-line 9000 + 10 × its main line + the
// place of its letter ("R9011" is line 01a). A new version of the form is a new
// description; the dialog stays one.
struct TREP_DPH_PopisVST {
  // How an amount edit takes part: set by the writer only, typed by the user (and
  // also set by the writer), or computed by the total.
  enum class TDruh { Zakazany, Povoleny, Vypocitany };
  // The edits of a row: the base, the tax, or both.
  enum class TStlpce { Zaklad, Dan, Oba };
  // A row of the form: its text (an empty text goes on with the text above), the
  // text's x (4, or indented), its edits, their kind and whether the row is bold.
  // Its edits take the next line numbers, the base before the tax.
  struct TRiadok {
    const char* sText;
    int nText;
    TStlpce nStlpce;
    TDruh nDruh;
    bool bTucny;
  };
  // The total: the tax total line nDanCelkom the sum of the lines aDane; the
  // balance the sum of the lines aSaldo (a negative number subtracts its line) is
  // the own tax liability nVlastna when positive, else the excess deduction
  // nNadmerny; the set-off nOdpocet kept between 0 and the liability; the amount to
  // pay nUhrada the liability less the set-off.
  //
  // A form with the advance payment of § 78a has the liability adjusted by it,
  // nVlastnaUpravena: computed from the advance line nPreddavok (with the excess
  // deduction adjusted in nNadmernyUpraveny) while an advance is typed, or typed by
  // the user where the form has no advance line (nPreddavok 0). While it holds, the
  // amount to pay is the adjusted liability less the set-off; the set-off stays
  // capped by the liability before it. 0: no such line.
  struct TVypocet {
    int nDanCelkom;
    QList<int> aDane, aSaldo;
    int nVlastna, nNadmerny, nOdpocet, nUhrada;
    int nVlastnaUpravena = 0, nPreddavok = 0, nNadmernyUpraveny = 0;
  };

  const char* sMeno; // the dialog's object name
  QSize velkost;
  bool bTahoma; // font "Tahoma" 8 point; else the dialog's own 8 point
  TVypocet vypocet;
  // The rows in the geometry of the 2012 form, top to bottom (the bases at x 264,
  // the taxes at x 432, 20 pixels apart, 24 below the row of base line nMedzera),
  // with the bevel of height nCiara at the right; empty for a dialog that lays out
  // its own rows.
  std::span<const TRiadok> aRiadky{};
  int nMedzera = 0;
  int nCiara = 0;

  // The name of line n's edit and value: "R01", a sub-line "R9011".
  static QString Meno(int n);

  // The forms of 2007 (returns before 2010), of 2010 (2010 and 2011), of 2012
  // (2012 to 2020), of 2021 (2021 to June 2025) and from July 2025.
  static const TREP_DPH_PopisVST& Forma2007();
  static const TREP_DPH_PopisVST& Forma2010();
  static const TREP_DPH_PopisVST& Forma2012();
  static const TREP_DPH_PopisVST& Forma2021();
  static const TREP_DPH_PopisVST& Forma2025();
};
