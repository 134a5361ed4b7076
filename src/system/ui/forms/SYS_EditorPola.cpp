/*
 * Finds the editor for a data set's field, raises the tab pages around it and recognises a plain
 * Enter pressed inside an editor.
 */
#include "system/ui/forms/SYS_EditorPola.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FieldLink.h"

#include <QKeyEvent>
#include <QTabWidget>

QWidget* EditorPola(const QWidget* pForm, const TSYS_DataSet& ds, const QString& sPole) {
  const QList<QWidget*> aWidgets = pForm->findChildren<QWidget*>();
  // The names form the outer loop, so their order decides: for sPole "x" an editor of x anywhere
  // in the form wins over one of x_refer, and that over x_nazov.
  for (const QString& sViazane : {sPole, sPole + QStringLiteral("_refer"), sPole + QStringLiteral("_nazov")})
    for (QWidget* p : aWidgets) {
      auto* pEditor = dynamic_cast<TSYS_DataEditor*>(p);
      if (pEditor && pEditor->Link().DataSet() == &ds &&
          pEditor->Link().FieldName().compare(sViazane, Qt::CaseInsensitive) == 0)
        return p;
    }
  return nullptr;
}

void ZobrazStranuEditora(QWidget* pEditor) {
  for (QWidget* p = pEditor; p && p->parentWidget(); p = p->parentWidget())
    // A page of a tab widget is a child of its stack, the stack of the tab widget.
    if (auto* pTabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()); pTabs && pTabs->indexOf(p) >= 0)
      pTabs->setCurrentWidget(p);
}

bool EnterVEditore(const QWidget* pForm, const QKeyEvent* e) {
  const bool bEnter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // The numeric pad's Enter carries KeypadModifier, so that one is masked out; Shift+Enter or
  // Ctrl+Enter is not taken.
  if (!bEnter || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  for (const QWidget* p = pForm->focusWidget(); p && p != pForm; p = p->parentWidget())
    if (dynamic_cast<const TSYS_DataEditor*>(p))
      return true;
  return false;
}
