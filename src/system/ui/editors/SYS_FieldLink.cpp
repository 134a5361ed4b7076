#include "system/ui/editors/SYS_FieldLink.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/session/SYS_ParametreSedenia.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

// Every binding, in the order they were made: UpdateRecord writes in that order.
std::vector<TSYS_FieldLink*>& Links() {
  static std::vector<TSYS_FieldLink*> aLinks;
  return aLinks;
}

bool Alive(TSYS_FieldLink* p) { return std::find(Links().begin(), Links().end(), p) != Links().end(); }

bool SamePole(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// What runs when the user is done with an editor of a field, in the order subscribed.
struct TOdchod {
  const TSYS_DataSet* pDataSet;
  QString sField;
  QPointer<QObject> pContext;
  std::function<void()> f;
};

std::vector<TOdchod>& Odchody() {
  static std::vector<TOdchod> a;
  return a;
}

// Runs what field sField of pDataSet runs when left; a subscriber whose context is
// gone is forgotten.
void RunOdchody(const TSYS_DataSet* pDataSet, const QString& sField) {
  std::erase_if(Odchody(), [](const TOdchod& o) { return !o.pContext; });
  std::vector<TOdchod> aRun;
  for (const TOdchod& o : Odchody())
    if (o.pDataSet == pDataSet && SamePole(o.sField, sField))
      aRun.push_back(o);
  for (const TOdchod& o : aRun)
    if (o.pContext) // an earlier one may have closed the form
      o.f();
}

// Follows the changes of one field of a dataset for a subscriber; a child of the
// subscriber's context, so it ends with it.
class TZmenaPola final : public QObject, public TSYS_DataSetObserver {
public:
  TZmenaPola(TSYS_DataSet& ds, QString sPole, QObject* pContext, std::function<void()> f)
      : QObject(pContext), pDataSet(&ds), sPole(std::move(sPole)), f(std::move(f)) {
    pDataSet->AddObserver(this);
  }
  ~TZmenaPola() override {
    if (pDataSet)
      pDataSet->RemoveObserver(this);
  }
  void FieldChanged(TSYS_DataSet&, TSYS_Field& field) override {
    if (SamePole(field.FieldName(), sPole))
      f();
  }
  void DataSetDestroyed(TSYS_DataSet&) override { pDataSet = nullptr; }

private:
  TSYS_DataSet* pDataSet;
  QString sPole;
  std::function<void()> f;
};

// Sets a flag for a scope and restores its old value.
struct TBusy {
  bool& b;
  bool bOld;
  explicit TBusy(bool& bFlag) : b(bFlag), bOld(bFlag) { b = true; }
  ~TBusy() { b = bOld; }
};

} // namespace

TSYS_FieldLink::TSYS_FieldLink(TSYS_DataEditor& editor, QWidget* pWidget) : editor(editor), pWidget(pWidget) {
  Links().push_back(this);
}

TSYS_FieldLink::~TSYS_FieldLink() {
  std::erase(Links(), this);
  if (pDataSet)
    pDataSet->RemoveObserver(this);
}

void TSYS_FieldLink::SetField(TSYS_DataSet* pNewDataSet, const QString& sNewFieldName) {
  if (pDataSet != pNewDataSet) {
    if (pDataSet)
      pDataSet->RemoveObserver(this);
    pDataSet = pNewDataSet;
    if (pDataSet)
      pDataSet->AddObserver(this);
  }
  sFieldName = sNewFieldName;
  Refresh();
}

TSYS_Field* TSYS_FieldLink::Field() const {
  if (!pDataSet || !pDataSet->Active() || sFieldName.isEmpty())
    return nullptr;
  return pDataSet->FindField(sFieldName);
}

void TSYS_FieldLink::SetReadOnly(bool b) {
  bReadOnly = b;
  ApplyState(Field());
}

bool TSYS_FieldLink::CanModify() const { return !bReadOnly && Field(); }

void TSYS_FieldLink::ApplyState(const TSYS_Field* pField) {
  const int n = !bReadOnly && pField ? 0 : 1;
  if (n != nShownReadOnly) {
    nShownReadOnly = n;
    editor.ApplyReadOnly(n != 0);
  }
}

bool TSYS_FieldLink::BeginChange() {
  if (bModified)
    return true;
  if (!CanModify()) {
    Refresh();
    return false;
  }
  if (pDataSet->State() == TDataSetState::Browse) {
    // Entering edit state shows the record again; the editor keeps what the user typed.
    TBusy busy(bBusy);
    try {
      pDataSet->Edit();
    } catch (const EAbort&) {
      bBusy = false;
      Refresh();
      return false;
    } catch (...) {
      SYS_Error->SetFail(ExceptionText(std::current_exception()));
      bBusy = false;
      Refresh();
      return false;
    }
  }
  bModified = true;
  return true;
}

void TSYS_FieldLink::UpdateData() {
  if (!bModified)
    return;
  TSYS_Field* pField = Field();
  if (!pField || pDataSet->State() == TDataSetState::Browse) {
    // The record was posted or cancelled under the editor: nothing to write to.
    Refresh();
    return;
  }
  {
    // A refused text stays in the editor, modified, for the user to correct.
    TBusy busy(bBusy);
    editor.StoreField(*pField);
  }
  Refresh();
}

bool TSYS_FieldLink::Commit() {
  if (!bModified || bBusy)
    return true;
  try {
    UpdateData();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    // A message box takes the focus from the editor: that focus-out must not
    // write again.
    TBusy busy(bBusy);
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

bool TSYS_FieldLink::Leave() {
  if (bBusy)
    return true; // writing or reporting: the user is not leaving
  // What the field's handlers and look-up read of the stored parameters comes from
  // what the session keeps, checked once for the record shown.
  const TSYS_ParametreSedenia::TPoleZaznamu parametre;
  if (!Commit())
    return false;
  const TSYS_DataSet* pDs = pDataSet;
  const QString sField = sFieldName;
  const QPointer<QWidget> pZivy(pWidget);
  editor.Left();
  if (pZivy && pDs)
    RunOdchody(pDs, sField);
  return true;
}

bool TSYS_FieldLink::LeaveFocused(QWidget* pWindow) {
  for (QWidget* p = pWindow ? pWindow->focusWidget() : nullptr; p && p != pWindow; p = p->parentWidget())
    if (auto* pEditor = dynamic_cast<TSYS_DataEditor*>(p))
      return pEditor->Link().Leave();
  return true;
}

void TSYS_FieldLink::OnLeave(const TSYS_DataSet& dataSet, const QString& sField, QObject* pContext,
                             std::function<void()> f) {
  Odchody().push_back({&dataSet, sField, pContext, std::move(f)});
}

void TSYS_FieldLink::OnChange(TSYS_DataSet& dataSet, const QString& sField, QObject* pContext,
                              std::function<void()> f) {
  new TZmenaPola(dataSet, sField, pContext, std::move(f));
}

// Every state change of a dataset refreshes each of its editors: the field is looked
// up once for all that a refresh needs of it.
void TSYS_FieldLink::Refresh() {
  bModified = false;
  const TSYS_Field* pField = Field();
  ApplyState(pField);
  editor.ShowField(pField, pField && !bReadOnly && pWidget && pWidget->hasFocus());
}

void TSYS_FieldLink::UpdateRecord(TSYS_DataSet& dataSet) {
  const std::vector<TSYS_FieldLink*> aLinks = Links();
  for (TSYS_FieldLink* p : aLinks)
    if (Alive(p) && p->pDataSet == &dataSet)
      p->UpdateData();
}

bool TSYS_FieldLink::CommitRecord(TSYS_DataSet& dataSet) {
  try {
    UpdateRecord(dataSet);
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

void TSYS_FieldLink::DataSetDestroyed(TSYS_DataSet&) {
  pDataSet = nullptr;
  Refresh();
}

void TSYS_FieldLink::StateChanged(TSYS_DataSet&) {
  if (!bBusy)
    Refresh();
}

void TSYS_FieldLink::RecordChanged(TSYS_DataSet&) {
  if (!bBusy)
    Refresh();
}

void TSYS_FieldLink::FieldChanged(TSYS_DataSet&, TSYS_Field& field) {
  if (!bBusy && field.FieldName().compare(sFieldName, Qt::CaseInsensitive) == 0)
    Refresh();
}

// An open dataset tells its record's change right after its rows (the record shown
// anew), which refreshes the editor: once is enough. A closed one tells nothing more.
void TSYS_FieldLink::Reloaded(TSYS_DataSet& dataSet) {
  if (!bBusy && !dataSet.Active())
    Refresh();
}
