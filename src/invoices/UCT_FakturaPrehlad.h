#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class TSYS_ZaznamPopis;

// What the overviews of the invoices, advance invoices and other documents of both
// sides share: a row shows how far the document is paid (red when nothing is paid,
// green when it is partly or over-paid, plain when it is settled), and their lists
// are built of the same runs of columns, told apart by captions, widths and which
// of them show.
class TUCT_FakturaPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  // The row style of list row nRow.
  TGridRowStyle StylRiadku(int nRow) const;
  // The style of a document of total nSuma (in its currency) with nNeuhradene unpaid;
  // a null unpaid amount is none.
  static TGridRowStyle StylUhrady(const QVariant& vNeuhradene, const QVariant& vSuma);
  // The same of row nRow of a list of invoices or advance invoices (h).
  static TGridRowStyle StylRiadkuUhrady(const TSYS_DataSet& h, int nRow);
  // The list of an invoice's header p over table sTabulka, with what the list reads
  // beside it: the VAT of the invoice's VAT records that draw no advance (read once per
  // invoice for the VAT and the base), the partner's short name and whether it has a
  // company, tax and VAT number, and the flags aPriznaky the header has shown as "Ano"
  // or "Nie".
  static TSYS_ZaznamPopis PopisZoznamu(TSYS_ZaznamPopis p, const QString& sTabulka,
                                       const QStringList& aPriznaky = {QStringLiteral("opravny"),
                                                                       QStringLiteral("dph_po_platbe"),
                                                                       QStringLiteral("nevymahatelna_pohladavka")});

protected:
  TUCT_FakturaPrehlad();

  // How the first columns of a list differ by class: the document, its partner and
  // symbols, its dates, its book text and its sums in both currencies.
  struct TZaciatok {
    // A receivable shows the event date and the issue date, a payable the issue date.
    bool bPohladavka = true;
    const char* sText = "Text do knihy"; // the book text's caption
    // The advance and total sums show (else they are hidden).
    bool bVsetkySumy = true;
    int nSirkaKS = 60, nSirkaVyhotovenia = 80, nSirkaSplatnosti = 80;
    int nSirkaSumy = 100;
  };
  static TSYS_ZaznamPopis& Zaciatok(TSYS_ZaznamPopis& p, const TZaciatok& z);
  // The list of an advance invoice's header p over table sTabulka: its first columns,
  // the payment method, the corrective flag as "Ano" or "Nie", the invoice group and
  // the partner's short name.
  static TSYS_ZaznamPopis PopisZalohy(TSYS_ZaznamPopis p, const QString& sTabulka, bool bPohladavka);
  // The control-statement columns; with bPovodna the corrected invoice and its number.
  static TSYS_ZaznamPopis& StlpceKV(TSYS_ZaznamPopis& p, bool bPovodna);
  // An invoice's hidden partner-number flags, the VAT-on-payment flag, with
  // bExterneId the external ID, and the hidden VAT and base in both currencies
  // (PopisZoznamu reads them).
  static TSYS_ZaznamPopis& StlpceDPH(TSYS_ZaznamPopis& p, bool bExterneId);
  // A payable's hidden specific symbol, recording date and transfer-order date.
  static TSYS_ZaznamPopis& StlpceZavazku(TSYS_ZaznamPopis& p);
};
