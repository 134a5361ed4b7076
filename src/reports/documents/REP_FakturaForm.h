#pragma once
#include "reports/documents/REP_DokladForm.h"

#include <QDate>

// "Faktúry odoslané": the current or the marked issued invoices as one report, from
// the template of the VAT period of the first of them (the lean one on request),
// with the VAT summary by rate class, the advances drawn, the language of the fixed
// texts, the PAY by square code and, on request, a signed PDF. Invoices of VAT dates
// in different years are not printed together: their rates may differ.
class TREP_FakturaForm : public TREP_DokladForm {
  Q_OBJECT
public:
  static constexpr int nTriedaFaktur = 31;

  TREP_FakturaForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  // "faktura_" + the current invoice's partner code + "_" + its pairing mark.
  QString FGetExportFileName() override;

  // The VAT date of invoice nFaktura: the delivery date of the invoice it corrects,
  // else its own; invalid for no invoice.
  static QDate DatumDPH(int nFaktura);
  // The template's period suffix for VAT date d.
  static QString Obdobie(const QDate& d);
  // The template's name: frx_ + this + ".xml" in the program's reports folder.
  QString Sablona() const;

  // The datasets of the run, built by FRun: the invoices, their lines without
  // advances, their advance drawings.
  std::unique_ptr<TSYS_DataSet> Hlavicky(), Riadky(), Zalohy();

  QCheckBox *chkUsporna = nullptr, *chkQRKod = nullptr;

  // The statements of the invoice headers and of their lines without advances
  // chosen by sVyber, shared by the prints of issued invoices: the VAT codes'
  // percentages taken on sDatum (an SQL expression over the header h and its VAT
  // date vd.datum), the summary's rates those of the VAT identification sDic (an
  // SQL expression) or, empty, the rates bound as :r1 to :r4.
  static QString SqlHlavicky(const QString& sDatum, const QString& sDic, const QString& sVyber);
  static QString SqlRiadkov(const QString& sDatum, const QString& sVyber);
  // The datasets of a print over those statements for dialog f: the headers with
  // the rates of dSadzby bound, the firm, the lines.
  static TData Data(const TREP_DokladForm& f, const QString& sDatum, const QString& sDic, const QDate& dSadzby);

private:
  // The invoice whose VAT date decides the period and the rates.
  int Referencna() const;
  // The conditions shared by the lines' queries: h the invoice header, vd.datum its
  // VAT date.
  static QString Spojenie();
};
