/*
 * Compares each visible direct child of a scroll area with the viewport at the current scroll
 * position.
 */
#include "support/ScrollAreaCut.h"

#include <QScrollArea>

QStringList CutWidgets(const QScrollArea& area) {
  QStringList a;
  const QWidget* pViewport = area.viewport();
  for (const QWidget* p : area.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (p->isHidden())
      continue;
    // In viewport coordinates: a widget at y 90, 20 high, is cut by a viewport 100 high.
    const QRect r(p->mapTo(pViewport, QPoint(0, 0)), p->size());
    if (!pViewport->rect().contains(r))
      a << (p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
  }
  return a;
}
