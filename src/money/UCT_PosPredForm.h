#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

#include <QDate>

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;

// The record form of the supplier's tax document for an advance the firm paid
// (class 29, ksz.preddavky_hlavicka with typ "U"): the advance, picked once on a
// new document, gives partner, pairing symbol, supply date, currency, rate and the
// gross amount; the one line carries that amount with an input VAT code. Saving
// the line writes its input VAT record (the amount taken as gross) on the VAT date
// and links the document to the advance, which then is offered to no other tax
// document. The line can be neither deleted alone nor changed in amount; deleting
// the whole document (its overview) undoes it.
class TUCT_PosPredForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_PosPredForm();

  // The tax document's header, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FAfterReset() override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;
  bool FCanEdit(bool bPolozka) override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FBeforeDeletePolozka() override;
  bool FAfterDeletePolozka() override;
  void VFocus() override;
  void VFocusPolozka() override;

  // The header's base and VAT: the sums of the document's VAT records.
  bool PrepocetSumy();
  // The captions and the amount and unit-price edits shown for currency code sMena.
  void NastavPopisyMeny(const QString& sMena);
  // The VAT date of the line, determined once per document edit (invalid: not yet).
  const QDate& DatumDPH() const { return dDatumDPH; }

  TSYS_ButtonEdit *DBZaloha_refer = nullptr, *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr,
                  *DBMena_refer = nullptr, *DBSadzba_refer = nullptr;
  TSYS_DBEdit *DBSpec_sym = nullptr, *DBText_r = nullptr;
  TSYS_DBDateEdit *DBD_dodania = nullptr, *DBD_vyhotovenia = nullptr, *DBD_evidencie = nullptr,
                  *DBDatum_kurzu = nullptr;
  TSYS_DBCalcEdit *DBKurz = nullptr, *DBPocet_meny = nullptr, *DBSuma_r = nullptr, *DBSuma_r_cm = nullptr,
                  *DBJedn_cena = nullptr, *DBJedn_cena_cm = nullptr;
  QLabel *lblTM = nullptr, *lblCM = nullptr;

private:
  QDate dDatumDPH;
  bool JeHlavnaMena() const;
  // The VAT date, when not determined yet: by the supply and control-statement
  // dates, else by the recording and supply dates.
  void UrciDatumDPH();
  // Header and rate fields from advance nZaloha.
  void NacitajZalohu(int nZaloha);
  // The advance may still take this document: of the provided kind, undrawn and
  // without another tax document; read locked for the save.
  bool ZalohaVolna(int nZaloha);
};
