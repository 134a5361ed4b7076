/*
 * Turns each change of the edit's text into a partial-key search on a dataset it observes, and
 * colours the grid titles to show the search field. The observer link lets either side go first: a
 * destroyed dataset clears the pointer, and the edit's destructor removes the edit from a dataset
 * still alive.
 */
#include "system/ui/overview/WLookupEdit.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_Grid.h"

TWLookupEdit::TWLookupEdit(QWidget* pParent) : QLineEdit(pParent) {
  // Text set by the program searches as typed text does.
  connect(this, &QLineEdit::textChanged, this, &TWLookupEdit::Search);
}

TWLookupEdit::~TWLookupEdit() { SetDataSource(nullptr); }

void TWLookupEdit::SetDataSource(TSYS_DataSet* pDataSet) {
  if (pDataSource)
    pDataSource->RemoveObserver(this);
  pDataSource = pDataSet;
  if (pDataSource)
    pDataSource->AddObserver(this);
}

void TWLookupEdit::SetDataField(const QString& sField) {
  sDataField = sField;
  ColourTitles();
}

void TWLookupEdit::SetGrid(TSYS_Grid* pNewGrid) { pGrid = pNewGrid; }

// Runs only from SetDataField, so the grid has to be set before the field for its titles to be
// coloured.
void TWLookupEdit::ColourTitles() {
  if (!pGrid)
    return;
  TSYS_GridModel& model = pGrid->Model();
  for (int c = 0; c < model.ColumnCount(); ++c)
    model.SetTitleColor(c, model.Column(c).sField == sDataField ? clSearchTitle : clTitle);
}

void TWLookupEdit::Search(const QString& sText) {
  if (!pGrid || sDataField.isEmpty() || !pDataSource || !pDataSource->Active() ||
      pDataSource->State() != TDataSetState::Browse)
    return;
  QString sValue = sText;
  if (!sFilterChar.isEmpty())
    sValue.remove(sFilterChar);
  // One record change reaches the grid, at the found row or the first.
  pDataSource->DisableControls();
  // EAbort ends the search without a message, any other exception is reported; both ways pass one
  // EnableControls, which keeps it paired with DisableControls.
  try {
    pDataSource->First();
    pDataSource->Locate(sDataField, sValue, loCaseInsensitive | loPartialKey);
  } catch (const EAbort&) {
  } catch (...) {
    pDataSource->EnableControls();
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return;
  }
  pDataSource->EnableControls();
}
