#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class TSYS_Connection;

// The bulk posting function of overview sPrehlad (class nTrieda, folder nZlozka) over
// aDoklady, as the menu runs it (single-entry books take their own posting), or the
// posting function named sFunkcia ("Stornovanie" the reversal); its function log, a
// row "type|message" a line.
QString ZauctujDoklady(const QString& sPrehlad, int nTrieda, int nZlozka, const QList<int>& aDoklady,
                       const QString& sFunkcia = QStringLiteral("Hromadné rozúčtovanie"));

// "line|debit account/partner/symbol/unit/activity|credit ...|amount|date" of the
// journal lines of document nDoklad read through c, sorted, empty dimensions at the
// end left out.
QStringList DennikDokladu(TSYS_Connection& c, int nDoklad);
