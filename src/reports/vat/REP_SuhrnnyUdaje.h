#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TSYS_DataSet;

// One group of the EC sales list: a partner's VAT number and a kind code with the
// sum of its rows in whole euros.
struct TREP_SuhrnnaSkupina {
  QString sICDPH, sKod;
  Currency nZaklad;
};

// What the EC sales list's files take from the dialog, the firm and the rows.
struct TREP_SuhrnnyVykaz {
  int nRok = 0;
  int nMesiac = 0;   // 1..12 for a month's list, else 0
  int nStvrtrok = 0; // 1..4 for a quarter's list, else 0
  int nDruh = 0;     // 0 regular ("riadne"), 1 corrective, 2 supplementary
  QString sOsoba;    // who files it
  QDate dZostavena;
  // The working year's firm: DIC, danovy_urad, firma_nazov, firma_nazov2, ulica,
  // cislo, psc, obec, telefon, email, mobil.
  QString sDic, sDanovyUrad, sNazov, sNazov2, sUlica, sCislo, sPsc, sObec, sTelefon, sEmail, sMobil;
  Currency nCelkom;
  QList<TREP_SuhrnnaSkupina> aSkupiny;

  // The number of pages of nNaStranu groups each (0 with no group).
  int Strany(int nNaStranu) const { return int((aSkupiny.size() + nNaStranu - 1) / nNaStranu); }
  // The period's kind letter and number in the files' names: "2024Q2", "2024M04".
  QString Obdobie() const;
};

// The rows of the EC sales list of a period of the working year: the rows whose
// source document (an issued invoice or other receivable by its supply date, a tax
// document of a received advance by its supply date, a cash document by its date)
// lies in the months nOd to nDo of year nRok. Amounts are rounded to whole euros
// row by row, halves away from zero, unless bZDPH: then from the VAT records of the
// source documents, rounded after summing (the list before 2010).
class TREP_SuhrnnyUdaje {
public:
  TREP_SuhrnnyUdaje(int nRok, int nOd, int nDo, bool bZDPH = false);

  // The total; 0 when the unrounded amounts sum to 0.
  Currency Celkom() const;
  // The groups by partner VAT number and kind, ordered by both, those whose
  // unrounded amounts sum to 0 left out (the print's "Master Data").
  std::unique_ptr<TSYS_DataSet> Skupiny() const;
  // Every row with its document's code, name and date, ordered by the code (the
  // print's "Detail").
  std::unique_ptr<TSYS_DataSet> Detail() const;
  // The working year's firm row.
  std::unique_ptr<TSYS_DataSet> Firma() const;

  // The groups of an open Skupiny dataset.
  static QList<TREP_SuhrnnaSkupina> Skupiny(TSYS_DataSet& ds);
  // The firm's values of an open Firma dataset into v.
  static void Firma(TSYS_DataSet& ds, TREP_SuhrnnyVykaz& v);

private:
  std::unique_ptr<TSYS_DataSet> Otvor(const QString& sSql) const;
  // FROM and WHERE of the period's rows, sSpojenie joined before the condition.
  QString Vyber(const QString& sSpojenie = {}) const;

  int nRok, nOd, nDo;
  bool bZDPH;
};
