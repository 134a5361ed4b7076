#pragma once
#include "support/Klavesnica.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// What the pick list of a lookup editor offers, opened as the user opens it
// (Ctrl+Enter in the editor): the codes of its rows, in their order.
QStringList PonukaEditora(QWidget& okno, const QString& sEditor);

// The editor sEditor among the children of okno; the test fails when there is none.
QWidget* EditorOkna(QWidget& okno, const char* sEditor);
// What the user types into the editors of okno, editor by editor, each left by odchod.
void NapisDoOkna(QWidget& okno, const QList<std::pair<const char*, const char*>>& aPolia, TKlavesnica::TOdchod odchod);
