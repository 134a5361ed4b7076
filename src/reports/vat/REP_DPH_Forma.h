#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TREP_DPH_PriznanieVST;

// One row of a form's row table: the procedure's first row of line code nRiadok
// gives its column sStlpec to the edit sEdit, with the sign reversed when
// bOpacne; with sPripocitat the amount is also added to that edit.
struct TREP_DPH_Mapovanie {
  int nRiadok;
  const char* sStlpec;
  const char* sEdit;
  const char* sPripocitat = nullptr;
  bool bOpacne = false;
};

// What the run of a legal version of the VAT return computes with: its procedure,
// its line dialog, its row table in the order of reading, and the lines of the
// supplementary return's bookkeeping (own liability, excess deduction and the
// difference line that takes the change of their balance). A later form adds its
// own description; the run stays one.
struct TREP_DPH_Forma {
  QString sProcedura;
  std::function<std::unique_ptr<TREP_DPH_PriznanieVST>()> fDialog;
  QList<TREP_DPH_Mapovanie> aMapa;
  QString sVlastna, sNadmerny, sRozdiel;

  // The 2016 form, also of the returns 2018 to 2020.
  static const TREP_DPH_Forma& Forma2016();
  // The rows of the supplies of lines 1 to 11, the base and the tax of each, alike
  // on the forms from 2016.
  static const QList<TREP_DPH_Mapovanie>& Dodania();
};
