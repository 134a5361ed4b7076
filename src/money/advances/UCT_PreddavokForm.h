#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

#include <QDate>

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;

class TUCT_PreddavokZaznam;

// The record form of a tax document of an advance, received or provided by its
// class, which shows its record TUCT_PreddavokZaznam: the advance's pick fills the
// header and fixes the currency and the rate; of each pair of unit-price and amount
// editors only those of the document's currency show, and the line's amount is
// never typed.
class TUCT_PreddavokForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  // nTrieda: 28 received advances, 29 provided ones; sTitulok the window's caption,
  // sPartner the caption of the partner.
  TUCT_PreddavokForm(int nTrieda, const QString& sTitulok, const QString& sPartner);

  TUCT_PreddavokZaznam& Doklad();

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
