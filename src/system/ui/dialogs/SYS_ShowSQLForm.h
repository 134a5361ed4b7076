#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// The record information of an overview row: the list's SQL, the record's register
// data (code, name, year, creation and last change with their users) and its
// folder and class.
class TSYS_ShowSQLForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_ShowSQLForm(QWidget* pParent = nullptr);
  // The folder's number and name and its class's number and name.
  void SetZlozka(int nZlozka);
  // The record's register fields, then SetZlozka with its folder.
  void SetCisloSubjektu(int nCislo);

  QTabWidget* PageControlMain;
  QPlainTextEdit* Memo;
  QLineEdit *edtID, *edtRefer, *edtNazov, *edtObdobie, *edtPrehlad, *edtNazovPrehladu, *edtZlozka,
      *edtNazovZlozky, *edtDatumVzniku, *edtVytvoril, *edtDatumZmeny, *edtZmenil;
};
