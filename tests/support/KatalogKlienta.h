#pragma once
#include <QString>
#include <QList>
#include <QStringList>

#include <initializer_list>

class TSYS_Connection;

// What an upgrade test compares between a new client database and an upgraded one.

// The tables' columns with their types, their constraints and their indexes as text;
// aIndexyNavyse names further tables whose indexes the upgrade makes.
QString KatalogTabuliek(TSYS_Connection& c, const QStringList& aTabulky, const QStringList& aIndexyNavyse = {});

// The first value of each statement, one after another.
QString KatalogDotazov(TSYS_Connection& c, std::initializer_list<const char*> aDotazy);

// A folder's class and the relations it is the target of, as "class:relations"
// ("-:" for a folder without either).
QString KatalogZlozky(TSYS_Connection& c, int nZlozka);

// The rows of classes aTriedy, the menu tree of module nModul and the functions of
// classes aTriedyFunkcii, as the payroll's upgrade tests compare them.
QString KatalogTried(TSYS_Connection& c, const QList<int>& aTriedy);
QString KatalogMenu(TSYS_Connection& c, int nModul);
QString KatalogFunkcii(TSYS_Connection& c, const QList<int>& aTriedy);
