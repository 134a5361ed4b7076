#pragma once

class TSYS_DataSet;
class TSYS_Field;

// Someone who shows a dataset (a grid model, an editor binding). Rows are 0-based
// positions in the dataset's order. Nothing arrives while the dataset's controls are
// disabled; EnableControls then sends what is needed to catch up.
class TSYS_DataSetObserver {
public:
  virtual ~TSYS_DataSetObserver() = default;
  virtual void StateChanged(TSYS_DataSet&) {}
  // The current record is another one or its values changed as a whole (scroll,
  // post, cancel, open).
  virtual void RecordChanged(TSYS_DataSet&) {}
  // One field of the current record was set.
  virtual void FieldChanged(TSYS_DataSet&, TSYS_Field&) {}
  virtual void RowsInserted(TSYS_DataSet&, int /*nRow*/, int /*nCount*/) {}
  virtual void RowsRemoved(TSYS_DataSet&, int /*nRow*/, int /*nCount*/) {}
  // Every row may differ (open, close, refresh, cancelled updates).
  virtual void Reloaded(TSYS_DataSet&) {}
  // The dataset is being destroyed: forget it, and don't call it back.
  virtual void DataSetDestroyed(TSYS_DataSet&) {}
};
