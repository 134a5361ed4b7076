#pragma once
#include <QDate>
#include <QString>
#include <memory>

class TSYS_DataSet;

// The open items of one side (receivables or payables) as they stood at a date: the
// documents issued in a period (advance invoices aside) and the opposite side's
// advances, each with its unpaid amount at the date. Payments dated after the cut-off
// are added back to what is unpaid and advance drawings recorded after it count as not
// drawn; without a cut-off every payment and drawing counts.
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

  explicit TUCT_OtvorenePolozky(const TStrana& s) : strana(s) {}

  // The first date of the side's documents (sDatumOd over all years); invalid when none.
  QDate PrvyDatum() const;
  // The documents issued from dOd to dDo and, with bZalohy, the advances, one row each
  // (doklad, parznak, doklad_refer, doklad_nazov, partner_refer, partner_nazov,
  // partner_nazov2, fakt_suma, fakt_suma_cm, neuhr_suma, neuhr_suma_cm, d_vyhotovenia,
  // d_splatnosti, d_dodania, uhr_suma_11, uhr_suma_11_cm, preddavok, mena_refer,
  // skupina_faktury_refer, max_omesk, po_splatnosti, subskuppart_refer), as of dDo with
  // the cut-off dUhrada (invalid: none). sPodmienka narrows the rows by their columns
  // (" AND ...", may name :datum_do), sPoradie orders them. Raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Doklady(const QDate& dOd, const QDate& dDo, const QDate& dUhrada, bool bZalohy,
                                        const QString& sPodmienka, const QString& sPoradie) const;
  // The payments up to the cut-off and the advances drawn of the rows' documents, by
  // document (column doklad) and payment date. Raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Uhrady(TSYS_DataSet& doklady, const QDate& dUhrada) const;

  const TStrana& strana;
};
