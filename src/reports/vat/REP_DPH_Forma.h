#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TREP_DPH_PriznanieVST;
class TSYS_DataSet;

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

  // The lines of the row table from the procedure's rows in q (the first row of a
  // line code counts; a code without a row leaves its edits as they are).
  void Napln(TREP_DPH_PriznanieVST& d, TSYS_DataSet& q) const;
  // A pass of the computation over the procedure's rows in q: the lines zeroed,
  // filled and totalled; the first pass (bPrvy) keeps the result lines, every pass
  // sets the difference line against them and totals again.
  void Priechod(TREP_DPH_PriznanieVST& d, TSYS_DataSet& q, bool bPrvy) const;

  // The 2016 form, also of the returns 2018 to 2020.
  static const TREP_DPH_Forma& Forma2016();
  // The forms of the returns before 2016, computed by months of the working year:
  // 2012 (2012 to 2015; the row table of 2016), 2010 (2010 and 2011, and the XML
  // before 2010) and 2007 (the print before 2010).
  static const TREP_DPH_Forma& Forma2012();
  static const TREP_DPH_Forma& Forma2010();
  static const TREP_DPH_Forma& Forma2007();
  // The rows of the supplies of lines 1 to 11, the base and the tax of each, alike
  // on the forms from 2016.
  static const QList<TREP_DPH_Mapovanie>& Dodania();
};
