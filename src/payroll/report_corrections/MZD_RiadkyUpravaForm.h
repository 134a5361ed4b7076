#pragma once
#include "system/ui/forms/SYS_RiadkyForm.h"

#include <QList>
#include <utility>

// The correction of the rows a statutory payroll report built in a table of its own
// before it prints or exports them: the report's table shown in the grid with the
// descendant's editors above it; nothing is read or written in the database. The
// editors differ in what TPopis gives.
class TMZD_RiadkyUpravaForm : public TSYS_RiadkyForm {
  Q_OBJECT
public:
  struct TPopis {
    const char* sNazov;
    QList<std::pair<const char*, const char*>> aStlpce; // grid columns: field, title
    bool bLenUprava = false;        // Insert and Delete refused: the rows can only be edited
    bool bTitulHlada = false;       // a column title's click chooses the search field
    const char* sHladaj = nullptr;  // the search edit's field; none: no search edit
    bool bPohybUlozZrus = false;    // the navigator only moves, saves and cancels
  };

  // Shown modally over the report's table; what was posted stays in it.
  void Zobraz() { exec(); }

protected:
  // The editor of the report's table t: the descendant puts its editors over t on
  // MainPanel.
  TMZD_RiadkyUpravaForm(const TPopis& p, TSYS_DataSet& t, QWidget* pParent);
  bool NavigatorBeforeAction(TNavAction nAction) override;

  const TPopis popis;
};
