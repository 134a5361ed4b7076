#pragma once
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/ui/forms/SYS_KonfigForm.h"

class QTabWidget;
class TSYS_DBCheckBox;
class TSYS_DBRadioGroup;

// The card of the year parameters that have no screen of their own (a row of
// ksz.lokal_param): VAT period of received invoices, overdue intervals, invoice
// rounding, VAT coefficient, single-entry loan kinds, dual prices, text offering,
// foreign-currency statements and the default codes of the VAT control statement.
//
// Two columns pack several codes at fixed positions: zaokruhlenie_faktur the three
// rounding codes z1, z2, z3 (one character each), konfig_kod_kv the eight document
// codes (two characters each) and the display flag, separated by "|". The card reads
// them apart and packs them again before the save; an empty code is stored so that
// the positions hold (a blank rounding code, "XX" for a document code, "N" for the
// flag).
class TUCT_KonfIneForm : public TSYS_KonfigForm {
  Q_OBJECT
public:
  TUCT_KonfIneForm();

  // The year's row of local parameters the card reads and writes.
  static TSYS_ZaznamPopis Popis();

  void FormCreate() override;
  // The income kinds of loans come from folder 50, the expense kinds from folder 51.
  bool BeforeCiselnik(const QString& sField) override;
  // Packs the two composite columns; refuses a code of another length than its
  // position holds.
  bool FKontrola() override;
  bool FRezim(const QString& sMode) override;
  void DBZ1Click();

  // The document codes of the control statement in the order DruhyKodKV packs them;
  // the field of each is named after its kind (PoleKV).
  struct TKodKV {
    const char* sLabel;
    QList<const char*> aKody; // offered codes
  };
  static const QList<TKodKV>& KodyKV();
  static QString PoleKV(int i);
  // Packs the fields of the card's row; raises EKolmar with the refusal.
  QString ZaokruhlenieFaktur() const;
  QString KonfigKodKV() const;

  QTabWidget* pgcKonfig = nullptr;
  TSYS_DBCheckBox* DBZ1 = nullptr;
  TSYS_DBRadioGroup *DBZ2 = nullptr, *DBZ3 = nullptr;

private:
  void NastavZaokruhlenie();
  QString Kod(const QString& sField) const;
};
