#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TSYS_DataSet;
struct TREP_SocPoistFondy;

// One schema version of the monthly premium report's XML (root "mvpp") and what
// sets it apart from the others; everything else is written alike.
struct TREP_MvppVerzia {
  // The year in the schema's name: "2026" gives the namespace path "/xsd/mvpp2026"
  // and the schema file "MVPP-v2026.xsd".
  QString sRok;
  // The short-time work fund: the month's ended contracts kept by its employer's
  // premium, the block poistne/pfp, the attributes vzPfp and pfpZamtel and its
  // share of spoluPoistne.
  bool bKurzarbeit = true;
  // pocDni shows the days without the absences (else the calendar days).
  bool bDniBezPr = true;
  // The attributes pocetHodin (with the hours rule) and trener.
  bool bPocetHodin = true;
  bool bTrener = true;

  QString Nazov() const { return QStringLiteral("mvpp") + sRok; }
  // The version of the report month nMesiac of year nRok; nullptr for the years
  // before 2013, whose report is filled into a template instead.
  static const TREP_MvppVerzia* Pre(int nRok, int nMesiac);

  // The shape of the schemas before 2021. From 2014: the root's xmlns last, no
  // icpv, rozsahSP always and as it stands, the account block led by the bank's
  // name. 2013 besides: no pay day, icz in place of variabilnySymbol, the account
  // always there with the bank's name and code and the account number (no IBAN, no
  // warning), no fOsoba, and no other days nor excluded period of an employee.
  enum class TTvar { Od2021, Od2014, Rok2013 };
  TTvar nTvar = TTvar::Od2021;
};

// The employer part of the report as the dialog gives it.
struct TREP_MvppHlavicka {
  int nRok = 0, nMesiac = 0;
  bool bOpravny = false;
  QDate dDenVyplaty, dVyplnenie;
  QString sPriezvisko, sMeno, sTel, sMail, sZostavil;
  QString sIcz, sIco, sNazov, sIban;
  // The payroll configuration's bank (its name and code) and account number, read
  // only for the schemas before 2021.
  QString sBanka, sKodBanky, sUcet;
  // The employer's address and contacts the template of 2012 and before names: the
  // configuration's street, house number in two parts, fax and country, the firm's
  // postcode, municipality, telephone and e-mail.
  QString sUlica, sCislo1, sCislo2, sPsc, sObec, sFirmaTel, sFax, sEmail, sStat;
};

// The monthly premium report as the Social Insurance Agency's XML, line by line:
// one element per line, four blanks a level, every text escaped.
class TREP_MZDSocPoistXml {
public:
  // sHost: the agency's namespace host ("http://..."), delivered with the database.
  static QStringList Riadky(const TREP_MvppVerzia& v, const QString& sHost, const TREP_MvppHlavicka& h,
                            const TREP_SocPoistFondy& f, TSYS_DataSet& priloha);
  // The file's name: "<db>_MVPP_yyyymm_R.xml" ("O" for a corrective report).
  static QString Subor(const TREP_MvppHlavicka& h);

  // An amount with two decimals and a dot, halves away from zero.
  static QString Suma(const Currency& c);
  // A date as dd.mm.yyyy; empty for none.
  static QString Datum(const QDate& d);
};
