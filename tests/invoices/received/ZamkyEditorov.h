#pragma once
#include <QList>
#include <QString>

class QWidget;

// The editor p cannot be changed: a disabled lookup, a disabled editor or one bound
// read-only.
bool Zamknuty(QWidget* p);
// The editors a, each as 1 (locked) or 0, separated by blanks.
QString Zamky(const QList<QWidget*>& a);
