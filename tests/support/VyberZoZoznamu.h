#pragma once
#include <QString>
#include <QStringList>

class TSYS_ButtonEdit;

// A code picked from a look-up editor's list by keys, as a bookkeeper picks one:
// Ctrl+Enter in the editor opens the list (the program's own window), the arrows move
// from the row it opened on to the code's row, down and then up, Enter takes it, and
// Tab leaves the editor. Where the editor's relation offers several folders, the
// arrows first move to one of aZlozky (folder names) and Enter takes it. A list of
// one record fills the editor with no window, as in the program.
//
// Empty when the editor shows the code afterwards; else what went wrong.
QString VyberZoZoznamu(TSYS_ButtonEdit* p, const QString& sKod, const QStringList& aZlozky = {});
