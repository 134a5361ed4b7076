#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TSYS_DataSet;
struct TREP_SocPoistFondy;
struct TREP_MvppHlavicka;

// One schema version of the agency's premium reports' XML, the monthly report's
// (root "mvpp") or the report of irregular incomes' (root "vpp"), and what sets it
// apart from the others; everything else is written alike.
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

  // The report whose schema it is: the monthly report of the contract-months, or
  // the report of the irregular incomes apportioned to the months they belong to
  // (a number and period of payment in place of the month and pay day, a row per
  // apportioned month with its period and the days after the employment ended).
  enum class TKoren { Mvpp, Vpp };

  // The name of the version's namespace row and path ("mvpp2026", "vpp2026").
  QString Nazov() const { return Koren() + sRok; }
  QString Koren() const { return nKoren == TKoren::Vpp ? QStringLiteral("vpp") : QStringLiteral("mvpp"); }
  // The report's name in the namespace rows and the file names ("MVPP", "VPP").
  QString Vykaz() const { return Koren().toUpper(); }
  // The version of the report month nMesiac of year nRok; nullptr for the years
  // before 2013, whose report is filled into a template instead.
  static const TREP_MvppVerzia* Pre(int nRok, int nMesiac);
  // The version of the irregular incomes' report of the period of payment nMesiac
  // of year nRok; nullptr for the periods before 2013, which no schema covers.
  static const TREP_MvppVerzia* PreVpp(int nRok, int nMesiac);

  // The shape of the schemas before 2021. From 2014: the root's xmlns last, no
  // icpv, rozsahSP always and as it stands, the account block led by the bank's
  // name. 2013 besides: no pay day, icz in place of variabilnySymbol, the account
  // always there with the bank's name and code and the account number (no IBAN, no
  // warning), no fOsoba, and no other days nor excluded period of an employee.
  enum class TTvar { Od2021, Od2014, Rok2013 };
  TTvar nTvar = TTvar::Od2021;
  TKoren nKoren = TKoren::Mvpp;
  // With bPocetHodin, the first year of the months apportioned to whose rows carry
  // pocetHodin (0: every row).
  int nHodinyOd = 0;

  // Whether the employer's account block is written: in 2013 always; from 2014 for
  // an IBAN that is not the empty text (blanks count as filled, as the schemas
  // before 2021 took them); from 2021 for one that is not blank.
  bool Ucet(const TREP_MvppHlavicka& h) const;
};

// The employer part of the report as the dialog gives it.
struct TREP_MvppHlavicka {
  // The report month (for the irregular incomes the period of payment).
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

// The premium reports as the Social Insurance Agency's XML, line by line:
// one element per line, four blanks a level, every text escaped.
class TREP_MZDSocPoistXml {
public:
  // sHost: the agency's namespace host ("http://..."), delivered with the database.
  static QStringList Riadky(const TREP_MvppVerzia& v, const QString& sHost, const TREP_MvppHlavicka& h,
                            const TREP_SocPoistFondy& f, TSYS_DataSet& priloha);
  // The file's name: "<db>_MVPP_yyyymm_R.xml" ("O" for a corrective report; sVykaz
  // "VPP" for the irregular incomes' report).
  static QString Subor(const TREP_MvppHlavicka& h, const QString& sVykaz = QStringLiteral("MVPP"));

  // An amount with two decimals and a dot, halves away from zero.
  static QString Suma(const Currency& c);
  // A date as dd.mm.yyyy; empty for none.
  static QString Datum(const QDate& d);
};
