#pragma once
#include <QString>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QWidget;

// The parts the warning dialogs of the asset year's functions share.

// A centred label per text on rows nRiadok, nRiadok + 1, ... of the grid, across
// its two columns, named by the given object names; the last label.
QLabel* RiadkyUpozornenia(QWidget* pParent, QGridLayout* pMriezka, int nRiadok,
                          std::initializer_list<std::pair<const char*, const char*>> aRiadky);

// The Yes/No question a shown dialog asks before its function runs; a dialog not
// shown (a function run by another) asks nothing.
bool PotvrdenieDialogu(const QWidget& dialog, const char* sOtazka);
