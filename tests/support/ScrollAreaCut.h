#pragma once
#include <QStringList>

class QScrollArea;

// The shown widgets of the scroll area's contents that its viewport does not show
// whole (object name, else class name), in the order of the contents' children.
QStringList CutWidgets(const QScrollArea& area);
