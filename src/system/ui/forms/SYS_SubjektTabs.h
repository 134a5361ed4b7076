#pragma once

class TSYS_SubjektForm;

// The related-records tabs of a record form on its status bar: tab 0 is the form
// itself, every other tab lists the records of the class whose referring column
// holds the shown record. The open tab's list is the form's frmGrid.
class TSYS_SubjektTabs {
public:
  explicit TSYS_SubjektTabs(TSYS_SubjektForm& form) : F(form) {}

  // Tab 0 and every tab chosen for the folder, in the order they were read.
  void Build();
  // Opens the list of tab nIndex (none for tab 0) for the shown record.
  void Open(int nIndex);
  // Frees the list of the open related tab after giving its grid back.
  void FreeList();
  // The open related tab again, for the record shown now.
  void Reload();
  // The tab choice of the folder; the tabs are built again afterwards.
  void Choose();

private:
  TSYS_SubjektForm& F;
};
