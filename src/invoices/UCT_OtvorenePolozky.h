#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class TSYS_DataSet;

// The open items of one side (receivables or payables) as they stood at a date: the
// side's documents, advance invoices aside, and the opposite side's advances, each
// with its unpaid amount at the date. Payments after the cut-off are added back to
// what is unpaid and advance drawings recorded after it count as not drawn. The ageing
// of the items, the payment reminders and the balance confirmations all read them
// here; what sets them apart (which documents, which dates, which columns) is a TVyber.
class TUCT_OtvorenePolozky {
public:
  // The tables and columns of a side.
  struct TStrana {
    const char* sHlavicka;         // the own documents' headers and lines
    const char* sPolozka;
    const char* sDruhaHlavicka;    // the opposite side's, where the advances are drawn
    const char* sDruhaPolozka;
    const char* sTypZalohy;        // the advances of the side
    const char* sDatumVyhotovenia; // the header's column given as d_vyhotovenia
    const char* sDatumOd;          // the header's column whose first value opens the period
  };
  static const TStrana Pohladavky, Zavazky;

  // Whether the payments and drawings of the cut-off day itself were made by then: a
  // reminder issued on a day does not know that day's payments, a balance at the end
  // of a day and the ageing at a date know them.
  enum class TDen { Neuhradeny, Uhradeny };

  // The choice of items; the dates are SQL texts (a cast parameter).
  struct TVyber {
    QString sDatum;             // the state's date, which po_splatnosti counts to
    QString sUzavierka;         // the cut-off of payments and drawings
    TDen nDen = TDen::Uhradeny;
    QString sOd;                // issued on or after it; empty: however early
    bool bDoDatumu = true;      // issued by sDatum; false: however late
    bool bLenFaktury = false;   // the invoices only, not the other documents of the side
    bool bZalohy = false;       // with the advances
    QStringList aStlpce;        // further header columns wanted (empty for the advances)
  };

  explicit TUCT_OtvorenePolozky(const TStrana& s) : strana(s) {}

  // The first date of the side's documents (sDatumOd over all years); invalid when none.
  QDate PrvyDatum() const;
  // The statement of the items of v, one row each: doklad, parznak, doklad_refer,
  // doklad_nazov, partner_refer, partner_nazov, partner_nazov2, fakt_suma, fakt_suma_cm,
  // neuhr_suma, neuhr_suma_cm (unpaid as of the cut-off, in euro and in the document's
  // currency), d_vyhotovenia, d_splatnosti, d_dodania, uhr_suma_11, uhr_suma_11_cm,
  // preddavok (1: an advance), mena_refer, skupina_faktury_refer, max_omesk (the
  // longest delay of the payments up to the cut-off), po_splatnosti, subskuppart_refer,
  // partner and the columns of v.aStlpce.
  QString Sql(const TVyber& v) const;
  // The documents issued from dOd to dDo and, with bZalohy, the advances as of dDo with
  // the cut-off dUhrada (invalid: none), the columns of Sql. sPodmienka narrows the
  // rows by their columns (" AND ...", may name :datum_do), sPoradie orders them.
  // Raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Doklady(const QDate& dOd, const QDate& dDo, const QDate& dUhrada, bool bZalohy,
                                        const QString& sPodmienka, const QString& sPoradie) const;
  // The payments up to the cut-off and the advances drawn of the rows' documents, by
  // document (column doklad) and payment date. Raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Uhrady(TSYS_DataSet& doklady, const QDate& dUhrada) const;

  const TStrana& strana;
};
