#include "system/ui/editors/SYS_IbanEdit.h"

#include "system/ui/editors/SYS_DBEditors.h"

namespace {
// The mark on the widget, so that a form needs no more than one call.
const char* const sIbanEdit = "kolmarIbanEdit";
} // namespace

void NastavIbanEdit(TSYS_DBEdit* pEdit) {
  pEdit->setProperty(sIbanEdit, true);
  pEdit->Link().Refresh();
}

bool JeIbanEdit(const QObject* pEditor) { return pEditor->property(sIbanEdit).toBool(); }
