#pragma once
#include "system/data/datasets/SYS_DataSetObserver.h"

#include <QString>
#include <functional>

class QObject;
class QWidget;
class TSYS_DataSet;
class TSYS_Field;

class TSYS_DataEditor;


// Keeps one editor and one field of a dataset in step both ways. The editor shows the
// field after every record change, field change and state change; a change by the user
// puts a browsing dataset into edit state (its BeforeEdit may veto), and the editor's
// value reaches the field when the editor is left, on Enter, or when the dataset's
// owner calls UpdateRecord before it posts. The editor is read-only when the dataset
// is closed, the field is missing, or the binding is set read-only.
// A dataset destroyed before its editors leaves them unbound and read-only.
//
// What a form does when the user has entered a field is subscribed to the field, never
// to a widget: OnLeave runs each time the user is done with an editor of the field, and
// always after the editor's value reached the field, so that it computes from what was
// typed whichever way the editor was left.
class TSYS_FieldLink final : public TSYS_DataSetObserver {
public:
  TSYS_FieldLink(TSYS_DataEditor& editor, QWidget* pWidget);
  ~TSYS_FieldLink() override;
  TSYS_FieldLink(const TSYS_FieldLink&) = delete;
  TSYS_FieldLink& operator=(const TSYS_FieldLink&) = delete;

  void SetField(TSYS_DataSet* pDataSet, const QString& sFieldName);
  TSYS_DataSet* DataSet() const { return pDataSet; }
  const QString& FieldName() const { return sFieldName; }
  TSYS_Field* Field() const; // nullptr when unbound, closed or missing

  bool ReadOnly() const { return bReadOnly; }
  void SetReadOnly(bool b);
  // The field exists on an open dataset and the binding is not read-only.
  bool CanModify() const;

  // The user starts changing the value: a browsing dataset goes into edit state.
  // False when the value may not change (read-only, or the edit was refused: a
  // failure is reported through SYS_Error, a silent abort is not); the editor then
  // shows the field's value again.
  bool BeginChange();
  // The editor holds a value the field does not have yet.
  bool IsModified() const { return bModified; }
  // Writes a modified editor's value to the field. A text that is no value of the
  // field raises EKolmar; the field keeps its value and the editor keeps the text,
  // still modified, for the user to correct.
  void UpdateData();
  // UpdateData at the editor's own initiative (left, Enter, a choice): a failure is
  // reported through SYS_Error instead of raised. False when it failed.
  bool Commit();
  // The user is done with the editor (left it, chose a value): Commit, then the
  // editor's own reaction (DataEditor::Left) and what the field runs when left
  // (OnLeave). A refused value runs neither: false.
  bool Leave();
  // Shows the field's value again; a modification is dropped.
  void Refresh();

  // Writes every modified editor bound to the dataset, in binding order; for the
  // dataset's owner before Post. Raises EKolmar as UpdateData does.
  static void UpdateRecord(TSYS_DataSet& dataSet);
  // UpdateRecord for a dialog's button: a failure is reported through SYS_Error
  // instead of raised. False when it failed.
  static bool CommitRecord(TSYS_DataSet& dataSet);
  // Leaves the data editor that is pWindow's focus child as the user leaves it, the
  // focus staying where it is: what a save does first. True without such an editor;
  // false when the editor refused its value (reported; the focus stays in it).
  static bool LeaveFocused(QWidget* pWindow);

  // f runs each time the user is done with an editor bound to field sField of
  // dataSet (letter case ignored): a text, amount, date or lookup editor left by
  // Tab, Enter in a form, a click elsewhere or the form's save; a check box clicked, a
  // combo box or a code menu chosen. It runs after the value reached the field, and
  // not after a value the field refused. It ends with pContext.
  static void OnLeave(const TSYS_DataSet& dataSet, const QString& sField, QObject* pContext, std::function<void()> f);
  // f runs after every change of field sField of dataSet, whoever made it: a user's
  // value once it reached the field (never while it is still being typed), code
  // setting the field. It ends with pContext or the dataset.
  static void OnChange(TSYS_DataSet& dataSet, const QString& sField, QObject* pContext, std::function<void()> f);

  void StateChanged(TSYS_DataSet&) override;
  void DataSetDestroyed(TSYS_DataSet&) override;
  void RecordChanged(TSYS_DataSet&) override;
  void FieldChanged(TSYS_DataSet&, TSYS_Field& field) override;
  void Reloaded(TSYS_DataSet&) override;

private:
  void ApplyState(const TSYS_Field* pField); // pField: Field()

  TSYS_DataEditor& editor;
  QWidget* pWidget;
  TSYS_DataSet* pDataSet = nullptr;
  QString sFieldName;
  bool bReadOnly = false;
  bool bModified = false;
  bool bBusy = false; // writing the field, entering edit state or reporting: no reload
  int nShownReadOnly = -1;
};

// A data-aware editor with its binding: it shows a field's value, writes its own
// value to the field and follows the binding's read-only state; SetField binds it.
class TSYS_DataEditor {
public:
  // pWidget: the editor as a widget (the object itself).
  explicit TSYS_DataEditor(QWidget* pWidget) : link(*this, pWidget) {}
  virtual ~TSYS_DataEditor() = default;
  TSYS_DataEditor(const TSYS_DataEditor&) = delete;
  TSYS_DataEditor& operator=(const TSYS_DataEditor&) = delete;
  void SetField(TSYS_DataSet* pDataSet, const QString& sFieldName) { link.SetField(pDataSet, sFieldName); }
  TSYS_FieldLink& Link() { return link; }

  // pField nullptr: nothing to show (no dataset, closed, or no such field).
  // bEditing: the editor has the focus and may change the value, so it shows the
  // text the user edits rather than the formatted one.
  virtual void ShowField(const TSYS_Field* pField, bool bEditing) = 0;
  // Writes the editor's value; raises EKolmar for a text that is no value of the field.
  virtual void StoreField(TSYS_Field& field) = 0;
  virtual void ApplyReadOnly(bool bReadOnly) = 0;
  // The user is done with the editor and its value reached the field; before the
  // field's OnLeave. Base: nothing.
  virtual void Left() {}

protected:
  TSYS_FieldLink link;
};
