/*
 * Asks each editor whether it is locked and joins the answers in list order.
 */
#include "ZamkyEditorov.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QStringList>

bool Zamknuty(QWidget* p) {
  if (auto* pLookup = qobject_cast<TSYS_ButtonEdit*>(p))
    return !TSYS_BaseForm::IsCiselnikEnabled(pLookup);
  if (!p->isEnabled())
    return true;
  // The reference cast throws std::bad_cast when p is no TSYS_DataEditor.
  return dynamic_cast<TSYS_DataEditor&>(*p).Link().ReadOnly();
}

QString Zamky(const QList<QWidget*>& a) {
  QStringList s;
  for (QWidget* p : a)
    s << (Zamknuty(p) ? QStringLiteral("1") : QStringLiteral("0"));
  return s.join(QLatin1Char(' '));
}
