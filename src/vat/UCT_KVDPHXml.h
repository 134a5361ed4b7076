#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The e-filing XML of one VAT control statement (class 58): the schema version of
// the statement's period, the file's lines and, before any of them is written, the
// checks that keep out of the file whatever that version's schema refuses, so that
// the tax authority never receives a file it turns down.
class TUCT_KVDPHXml {
public:
  // The writer of working years from 2021 (versions 2021, 2023 and 2025) and the one
  // of earlier working years (2014, 2016 and 2017), which never writes ONP.
  enum class TPisar { Od2021, Pred2021 };

  struct TVerzia {
    int nVerzia = 0; // in the namespace: kv_dph_<nVerzia>.xsd
    QString sKoren;  // the root element
    QString sKod;    // the e-filing form code
  };
  // The version of a statement of year nRok whose first month is nMesiacOd.
  static TVerzia Verzia(TPisar pisar, int nRok, int nMesiacOd);

  struct THlavicka {
    QString sDruh; // "R", "O" or "D"
    int nRok = 0;
    int nMesiac = 0;   // a monthly statement's month
    int nStvrtrok = 0; // a quarterly statement's quarter; 0 for a monthly one
    int nMesiacOd = 0;
  };
  // The firm's row of the working year.
  struct TFirma {
    QString sIcDph, sNazov, sObec, sPsc, sUlica, sCislo, sTelefon, sEmail;
  };
  // One statement line as the file reads it; amounts as stored (NULL as 0).
  struct TRiadok {
    int nRiadok = 0;
    QString sTyp, sSubtyp, sIcDph, sFaktura, sOprFaktura;
    QDate dDatum;
    Currency nZaklad, nZakladZnizena, nRozdielZaklad, nDan, nDanZnizena, nRozdielDan, nOdpDan, nRozdielOdpDan,
        nCelkom, nSadzba, nMnozstvo, nMnozstvoRozdiel;
    QString sKodOpravy, sMj;
    QString sKodClo, sKodDruh; // the codes (refer) of the customs-tariff and goods-kind records
    bool bNevymahatelna = false;
  };

  // The element of a line: "A1" ... "D2", in B.3 "B3", "B31" or "B32" by the
  // subtype; empty for a line of no section.
  static QString Prvok(const TRiadok& r);
  // The file's lines in the version of the statement's period, the elements in the
  // order the schema's sequence wants (B31 before B32). Raises EKolmar "Riadok č. n:
  // údaj X nemá povolený tvar pre KV DPH !" at the first value the version's schema
  // refuses (n the line's number, 0 for the firm and the period; X the element or
  // attribute).
  static QStringList Riadky(TPisar pisar, const THlavicka& h, const TFirma& f, const QList<TRiadok>& aRiadky);
  // The period and kind in the file's name: "2025M07_R", "2025Q3_D".
  static QString Obdobie(const THlavicka& h);

  // What the file is made of, read in the caller's transaction: the firm of year
  // nRok (empty values without a row), the lines of statement nVykaz.
  static TFirma NacitajFirmu(int nRok);
  static QList<TRiadok> NacitajRiadky(int nVykaz);

  // Function 126 for the first statement of aSubjekty (0 entries are group rows): reads
  // it, writes its file into the XML folder under a temporary name renamed at the end
  // and hands the file to the e-filing client in mode nMode. Reports every failure
  // through SYS_Error; after a refusal nothing is written and an older file stays.
  static void Export(TPisar pisar, const QList<int>& aSubjekty, int nMode);
};
