#pragma once
#include <QString>

class QKeyEvent;
class QWidget;
class TSYS_DataSet;

// The editor of form pForm bound to field sPole of ds, for a lookup the one of its
// code, or of its name where the form shows the name alone (a line's unit); null
// when the form lays out none.
QWidget* EditorPola(const QWidget* pForm, const TSYS_DataSet& ds, const QString& sPole);
// Brings forward every tab page that holds pEditor, so that it is shown and can take
// the focus.
void ZobrazStranuEditora(QWidget* pEditor);
// The key e is Enter in an editor of pForm, which the form takes as Tab: the editor
// has written its value on Enter already. Editors of several lines keep Enter for a
// new line and never pass it on; a button or a grid is no editor.
bool EnterVEditore(const QWidget* pForm, const QKeyEvent* e);
