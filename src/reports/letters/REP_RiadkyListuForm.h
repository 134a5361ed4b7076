#pragma once
#include "system/ui/forms/SYS_RiadkyForm.h"

#include <QList>

// The row editor of a letter's lines: the lines are corrected or deleted, never
// added. Its columns are data: which are shown, which are edited, and which must
// not stay empty, with the warning that keeps the line in edit, in the order they
// are checked.
class TREP_RiadkyListuForm : public TSYS_RiadkyForm {
  Q_OBJECT
public:
  struct TStlpec {
    const char* sPole;
    const char* sPopis;     // label and grid title
    bool bUprava = false;   // edited; otherwise shown only
    const char* sPrazdny = nullptr; // the warning when left empty; nullptr: may be empty
  };
  struct TPopis {
    const char* sNazov;  // caption
    const char* sHladaj; // the search field at the start
    QList<TStlpec> aStlpce;
  };

  TREP_RiadkyListuForm(const TPopis& popis, TSYS_DataSet& riadky, QWidget* pParent = nullptr);
  ~TREP_RiadkyListuForm() override;

  // The editor of field sPole; nullptr for none.
  QWidget* Editor(const QString& sPole) const;

protected:
  bool NavigatorBeforeAction(TNavAction nAction) override;
  void NavigatorClick(TNavAction nAction) override;

private:
  void Skontroluj(TSYS_DataSet& riadky);

  TPopis popis;
  TSYS_DataSet& riadky;
  QList<QWidget*> aEditory; // of popis.aStlpce, in its order
};
