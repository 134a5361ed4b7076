#include "system/ui/editors/SYS_IbanEdit.h"

#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_DBEditors.h"

namespace {
// The mark on the widget, so that a form needs no more than one call.
const char* const sIbanEdit = "kolmarIbanEdit";
} // namespace

void NastavIbanEdit(TSYS_DBEdit* pEdit) {
  pEdit->setProperty(sIbanEdit, true);
  pEdit->Link().Refresh();
}

// Asked at every show of every edit's field: the mark is looked for among the
// widget's own few dynamic properties, not through its class's long list of declared
// ones, which QObject::property searches by name first.
bool JeIbanEdit(const QObject* pEditor) {
  return pEditor->dynamicPropertyNames().contains(sIbanEdit) && pEditor->property(sIbanEdit).toBool();
}

void IbanyVSkupinach(TSYS_DataSet& ds, const QStringList& aPolia) {
  ds.AfterOpen = [aPolia, fPred = ds.AfterOpen](TSYS_DataSet& d) {
    for (const QString& sPole : aPolia)
      d.FieldByName(sPole).OnGetText = [](const TSYS_Field&, const QVariant& v) { return IbanVSkupinach(v.toString()); };
    if (fPred)
      fPred(d);
  };
}
