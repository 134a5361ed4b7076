#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QMap>
#include <QStringList>

struct TREP_DPH_Priznanie;
class TSYS_XmlRiadky;

// The e-filing XML of the VAT return of the forms 2010 to 2020, line by line.
class TREP_DPH_PriznanieXml {
public:
  // The returns of 2016 and 2017 ("DPH-12", 98 lines): every value in a CDATA
  // section, the phones split into prefix and number.
  // The same document serves the returns of 2012 to 2015.
  static QStringList Riadky2016(const TREP_DPH_Priznanie& p);
  // The returns of 2010 and 2011, and the export before 2010 ("DPH-11", 98
  // lines): as the 2012 form, with four lines of the name, the lines r01 to r37
  // and the mark of § 79 (2) after r29, before the excess deduction r30.
  static QStringList Riadky2010(const TREP_DPH_Priznanie& p);
  // The document of those CDATA forms: nPrazdnych empty lines after the name's
  // two, the body of aPrvky with the mark after sPodmienky.
  static QStringList RiadkyCData(const TREP_DPH_Priznanie& p, int nPrazdnych, const QStringList& aPrvky,
                                 const QString& sPodmienky);
  // The returns of 2018 to 2020 ("DPHv18", "DPHv20", 91 lines, one document for
  // both): plain escaped values, the 69aa representative, the phones whole and
  // the e-mails.
  static QStringList Riadky2018(const TREP_DPH_Priznanie& p);
  // The header that the forms from 2018 share, up to its end tag.
  static void Hlavicka2018(TSYS_XmlRiadky& x, const TREP_DPH_Priznanie& p);

  // The line elements of a form's body in its order: "r01" to line nRiadkov, each
  // main line followed by its lettered sub-lines aPismena ("r01a"; none on the
  // forms before July 2025).
  static QStringList Prvky(int nRiadkov, const QMap<int, QString>& aPismena = {});
  // The edit of a line element: "r01" → "R01", "r12c" → "R9123".
  static QString Edit(const QString& sPrvok);
  // "telo": the elements aPrvky, each the amount of its edit in aRiadky, with
  // splneniePodmienok after the element sPodmienky.
  static void Telo(TSYS_XmlRiadky& x, const QStringList& aPrvky, const QString& sPodmienky,
                   const QMap<QString, Currency>& aRiadky, bool bPodmienky);
  // The whole document of a form from 2018: its header and the body of aPrvky with
  // the mark after r32 (after r31 on the forms of 2018 to 2020).
  static QStringList Dokument2018(const TREP_DPH_Priznanie& p, const QStringList& aPrvky,
                                  const QString& sPodmienky = QStringLiteral("r32"));

  // An amount with two decimals and a decimal point ("1234.50", "-12.30"); empty
  // for an amount that is zero in cents.
  static QString Suma(const Currency& c);
};
