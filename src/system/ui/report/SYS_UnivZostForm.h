#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;
class TSYS_DataSet;
class TSYS_Report;

// The universal list report: the calling report dialog offers columns (caption,
// query column, kind, width) with heading rows between their groups, and
// groupings; the user picks columns in order and at most one grouping, and
// CreateReport lays the report out in code on the caller's template: a heading and
// a data cell per column from left to right, per group a header, a record count
// and sums of the numeric columns, the query's sort order and the user filter,
// and a landscape page when the columns do not fit on a portrait one.
//
// The template has on its first page the bands "PageHeader", "GroupHeader",
// "MasterData" (over the dataset Univ) and "GroupFooter", and the title objects
// LINE1, LINE2, LINE3, LINE5 and MEMO6 (widened for landscape) and MEMO3, MEMO4
// and MEMO5 (moved right for landscape).
class TSYS_UnivZostForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_UnivZostForm(QWidget* pParent = nullptr);

  // An offered entry: kind "S" text, "N" number, "D" date, "L" yes/no; width in
  // report units. A heading row has a caption beginning with "-", no attribute,
  // no kind and width 0.
  struct TPonuka {
    int nPoradie = 0;
    QString sNazov, sAtribut, sTyp;
    int nDlzka = 0;
  };
  struct TStruktura {
    QString sNazov, sAtribut;
  };
  // A column x ending at or past this needs a landscape page (718 units are
  // printable on portrait A4; the last gap of 8 is counted).
  static constexpr int nSirkaNaVysku = 700;
  static constexpr int nRozsirenie = 308; // what a landscape page adds to the title objects

  void AddPolozka(int npPoradie, const QString& npNazov, const QString& npAtribut, const QString& npTyp,
                  int npDlzka);
  void AddStruktura(const QString& npNazov, const QString& npAtribut);
  // Fills the offer list and the grouping choice ("----------------": none).
  void Init();
  // Lays the chosen columns out on the report and appends the user filter and the
  // sort order to the query's text; the report reads the query as Univ.
  void CreateReport(TSYS_Report& frmRep, TSYS_DataSet& qSel) const;

  // What the controls run, public so that code drives the window as a user would.
  void btnFromClick();
  void btnToClick();
  void btnTlacClick();
  void btnFilterClick();

  QListWidget* ListBoxFrom = nullptr; // entries; the raw text (with its "-") in Qt::UserRole
  QListWidget* ListBoxTo = nullptr;
  QComboBox* cmbStruktura = nullptr;
  QPushButton *btnFrom = nullptr, *btnTo = nullptr, *btnTlac = nullptr, *btnFilter = nullptr,
              *btnSkonci = nullptr;

  std::vector<TPonuka> tblPonuka;
  std::vector<TStruktura> tblStruktura;

private:
  QString Entry(int nRow) const;
  void SetEntry(int nRow, const QString& sEntry);
  const TPonuka& Ponuka(const QString& sNazov) const;
};
