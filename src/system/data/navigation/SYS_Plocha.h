#pragma once
#include <QList>
#include <QPoint>
#include <QString>

// One shortcut of the client dashboard: a folder (nZlozka above 0) or a function
// (its number negated), its place on the dashboard and the name it shows.
struct TSYS_Odkaz {
  int nZlozka = 0;
  QPoint pos;
  QString sNazov;
  bool bFunkcia = false;
};

// The dashboard's shortcuts in ksz.plocha, shared by all users of the client
// database: at most one row per folder or function. The reader raises EKolmar; the
// writers report their own failure through SYS_Error and return false, and in a
// read-only session refuse with a warning before anything is written.
class TSYS_Plocha {
public:
  // The rows in the order the server gives them, with the function's or folder's name.
  static QList<TSYS_Odkaz> Odkazy();
  // A second shortcut of the same folder or function is refused with a message.
  static bool Pridaj(int nZlozka, const QPoint& pos);
  static bool Presun(int nZlozka, const QPoint& pos);
  static bool Vymaz(int nZlozka);
  static bool VymazVsetky();
  // Replaces all rows by aOdkazy in one transaction.
  static bool UlozVsetky(const QList<TSYS_Odkaz>& aOdkazy);
  static bool SmieMenit();
};
