#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// What the pick list of a lookup editor offers, opened as the user opens it
// (Ctrl+Enter in the editor): the codes of its rows, in their order.
QStringList PonukaEditora(QWidget& okno, const QString& sEditor);
