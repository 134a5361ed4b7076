#pragma once
#include "invoices/UCT_OtvorenePolozky.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QDate>
#include <memory>

class QCheckBox;
class QComboBox;
class TSYS_Report;

// The state of the firm's open items at a date, one design for payables and for
// receivables: the own documents issued in a period (not advance invoices) and the
// advances of the opposite side, with their unpaid amount at the "do" date (payments
// after it added back and drawings recorded after it counted as not drawn when
// "zohľadniť aj pri dátume úhrady" is ticked), their payments up to that date with the
// delay after the due date and the advances drawn on each document; for the
// selections after the due date the unpaid amounts by the days after the due date
// in the bands of the year parameters polehote1 to polehote5, per currency.
class TREP_StavFakturForm : public TREP_ParamForm {
  Q_OBJECT
public:
  // What sets the two dialogs apart: their texts and template, and the side's tables.
  struct TStrana {
    const char* sTitul;  // the caption
    const char* sPrefix; // of the controls' names: "Zav", "Poh"
    const char* sKniha;  // the text of sort item 4
    const char* sSablona;
    const TUCT_OtvorenePolozky::TStrana* pPolozky;
  };
  explicit TREP_StavFakturForm(const TStrana& strana);

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FBeforeOK() override;
  bool FRun() override;
  void VFocus() override;

  // The documents and advances of the choices (the master rows); raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Data() const;
  // The payments up to the cut-off and the drawn advances of the master rows'
  // documents, by document (column doklad) and payment date; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Detail(TSYS_DataSet& master) const;
  // Adds the master rows' unpaid amounts to the bands of the year parameters, made per
  // currency met; a failure is reported and leaves the band table empty.
  void NapocetPoLehote(TSYS_DataSet& master);

  QDate Od() const;
  QDate Do() const;
  // The cut-off of payments and drawings: the "do" date when payments are judged by
  // their date, else none.
  QDate Uzavierka() const;

  const TStrana& strana;
  const TUCT_OtvorenePolozky polozky;
  QComboBox *cmbZostava = nullptr, *cmbUsp = nullptr;
  QWidget *edtOd = nullptr, *edtDo = nullptr;
  QCheckBox *chkUhrada = nullptr, *chkZalohy = nullptr;
  // The bands: MENA, SUMATM, SUMACM, MESK_OD, MESK_DO.
  TSYS_DataSet tblPoLehote{nullptr, QStringLiteral("tblPoLehote")};

private:
  void Premenne(TSYS_Report& report) const;
};
