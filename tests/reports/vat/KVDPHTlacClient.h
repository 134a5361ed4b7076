#pragma once
#include "support/ClientSession.h"
#include "support/TempHome.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <utility>

class TSYS_DataSet;

// A client in working year 2026 with control statements, documents and working
// papers written straight into their tables, as the modules that own them store
// them, and a program folder holding the control statements' report templates.
struct TKVDPHTlacClient {
  TKVDPHTlacClient();

  using TPolia = QList<std::pair<QString, QVariant>>;

  // A register row of folder nZlozka; its record number.
  int Zaznam(int nZlozka, const QString& sRefer, int nRok = 2026, const QString& sNazov = QString());
  // A row of table sTabulka (without "ksz.") with these columns.
  void Vloz(const QString& sTabulka, const TPolia& aPolia);
  // A control statement of folder 60 with these header columns.
  int Vykaz(const QString& sRefer, const TPolia& aHlavicka);
  // The report templates of the source tree copied into the program folder.
  void Sablony();

  // The rows of a dataset, each as its columns' texts joined by "|", in order.
  static QStringList Riadky(TSYS_DataSet& ds);

  TClientSession s;
  TTempHome home;
};

// An exact amount for a numeric column.
QVariant Suma(const char* s);
