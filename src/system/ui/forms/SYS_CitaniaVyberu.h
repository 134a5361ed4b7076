#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QWidget;

// Reads a pick from a look-up list makes before the list's own, named here so that a
// record window can ask them ahead as it opens: the session's first pick then costs
// what a later one does.

// The reads the look-up window of folder nZlozka, of class nTrieda, makes as it opens
// (its place, the class's setting, menus, buttons and layout); given by the window
// that makes them, none where no such window is installed.
using TSYS_CitaniaOknaVyberu = std::function<QList<TSYS_Connection::TRead>(int nZlozka, int nTrieda)>;
TSYS_CitaniaOknaVyberu& SYS_CitaniaOknaVyberu();

// The relation of class nTrieda's attribute sAtribut (FindCisloVztahu's read).
TSYS_Connection::TRead CitanieCislaVztahu(int nTrieda, const QString& sAtribut);
// The folders of relation nVztah.
TSYS_Connection::TRead CitanieZloziekVztahu(int nVztah);
// Whether folder nZlozka's class lists its register by year.
TSYS_Connection::TRead CitaniePodlaObdobiaZlozky(int nZlozka);
// The look-ups of window w's editors: each one's field prefix, and whether it is a
// line's (its dataset is the lines').
QList<std::pair<QString, bool>> VyberyOkna(const QWidget& w);
