#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// A ZIP archive as another program makes it: the members by name (whatever the name
// holds) and content, deflated, written to sArchiv. A failure fails the test.
void ZapisTestZip(const QString& sArchiv, const QList<std::pair<QString, QByteArray>>& aCleny);
