#pragma once
#include <QList>
#include <QString>

class TSYS_Connection;

// The warehouse of the stock benchmarks: the store "S1" with its document folder
// 70701, the group "07" on stock account 112001, the unit "ks", a purchase kind "01"
// with its rule to 321001, 5 000 materials of the group, the year 2026 open for
// stock and 2027 open in the system.
extern const QString sSkladZaklad;
// nDokladov receipts of kind nPohyb dated 1 March 2026 with nRiadkov lines of 3 at
// 2.50 each, on the materials in turn, written set-based after the documents already
// there; their record numbers in order.
QList<int> SkladoveDoklady(TSYS_Connection& owner, int nPohyb, int nMj, int nMD, int nDAL, int nDokladov, int nRiadkov);
