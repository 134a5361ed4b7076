#pragma once
#include "reports/insurance/REP_RegListRiadky.h"
#include "reports/insurance/REP_RegListVerzia.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

class TSYS_DataSet;

// The employer part and the closing part of the registration list's file.
struct TREP_RLZecHlavicka {
  QString sIcz, sIco, sNazov, sTypOrganizacie, sRc;
  // The name of an employer who is a person (ksz.firma), for the older list.
  QString sFoPriezvisko, sFoMeno, sFoTitul;
  QString sVyplnil, sTel, sEmail;
  QDate dVyplnenia;
};

// What the file says of one employee, read once for all rows.
struct TREP_RLZecZamestnanec {
  QString sPriezvisko, sMeno, sRodneCislo, sUlica, sCislo, sObec, sPsc, sPovodne, sMiestoNar, sStat, sPohlavie,
      sTelefon, sEmail;
  // The older list: the birth number as entered, the title, the marital status code.
  QString sRodneCisloZakladne, sTitul, sRodStav;
  bool bCudzinec = false;
  QDate dNarodenia;
  // The house number split: the conscription number and the orientation number.
  QString Supisne() const;
  QString Orientacne() const;
};

// The bulk registration list of employees as the Social Insurance Agency's XML
// (root spRegListZec) in the version a TREP_RegListVerzia describes, line by line:
// one element per line, four blanks a level, every text escaped. A date the file
// must carry and the row has not set refuses the file before its first line, as
// does a number of rows outside the range the version's schema takes.
class TREP_RLZecXml {
public:
  // The employees of the rows' PRACOVNIK values, read by one statement.
  static QHash<int, TREP_RLZecZamestnanec> Zamestnanci(TSYS_DataSet& riadky);
  // sHost: the agency's namespace host ("http://..."), delivered with the database;
  // nOdhlaska: the deregistration section chosen in the dialog for every "OD" row.
  static QStringList Riadky(const TREP_RegListVerzia& v, const QString& sHost, const TREP_RLZecHlavicka& h, TSYS_DataSet& riadky,
                            const QHash<int, TREP_RLZecZamestnanec>& aZamestnanci,
                            TREP_RegListRiadky::TOdhlaska nOdhlaska);
  // "<db>_RLZEC_dd-mm-yyyy-hh-mm.xml" of time t.
  static QString Subor(const QDateTime& t);
  // A date as dd.mm.yyyy.
  static QString Datum(const QDate& d);
};
