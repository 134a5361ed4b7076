#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

#include <QDate>

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;

class TUCT_PosPredZaznam;

// The record form of the supplier's tax document for an advance the firm paid,
// which shows its record TUCT_PosPredZaznam: the advance's pick fills the header
// and fixes the currency and the rate; of each pair of unit-price and amount
// editors only those of the document's currency show, and the line's amount is
// never typed.
class TUCT_PosPredForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_PosPredForm();

  TUCT_PosPredZaznam& Doklad();

  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FAfterReset() override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;
  bool FCanEdit(bool bPolozka) override;
  bool FBeforeResetPolozka() override;
  void VFocus() override;
  void VFocusPolozka() override;

  // The captions and the amount and unit-price edits shown for currency code sMena.
  void NastavPopisyMeny(const QString& sMena);
  // The record's VAT date of the line (invalid: not yet determined).
  const QDate& DatumDPH();

  TSYS_ButtonEdit *DBZaloha_refer = nullptr, *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr,
                  *DBMena_refer = nullptr, *DBSadzba_refer = nullptr;
  TSYS_DBEdit *DBSpec_sym = nullptr, *DBText_r = nullptr;
  TSYS_DBDateEdit *DBD_dodania = nullptr, *DBD_vyhotovenia = nullptr, *DBD_evidencie = nullptr,
                  *DBDatum_kurzu = nullptr;
  TSYS_DBCalcEdit *DBKurz = nullptr, *DBPocet_meny = nullptr, *DBSuma_r = nullptr, *DBSuma_r_cm = nullptr,
                  *DBJedn_cena = nullptr, *DBJedn_cena_cm = nullptr;
  QLabel *lblTM = nullptr, *lblCM = nullptr;

private:
  // The picked advance fixed the currency and the rate.
  void ZalohaVybrana();
};
