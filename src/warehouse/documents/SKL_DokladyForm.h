#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

#include <QList>
#include <optional>

class TSKL_DokladyZaznam;

// The record form of a stock document ("Doklady skladu", class 707;
// TSKL_DokladyZaznam says what a document is), opened in the document folder of one
// store. A chosen material fills the line from the store's card; leaving the
// quantity or the unit price computes the line's value, leaving the sale price, the
// discount or the price after discount the sale block. Which editors are open
// follows the movement kind's type; the kind cannot change once the document has
// lines. A purchase whose invoiced price is off the stock value by the
// configuration's limit or more is saved only when the user confirms it. A material
// typed reads its card and accounts with its look-up's trip, one picked from the list
// with the list's window that shows it.
class TSKL_DokladyForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TSKL_DokladyForm();

  TSKL_DokladyZaznam& Sklad();

  void FormCreate() override;
  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  QList<TSYS_Connection::TRead> CitaniaVolby(const QString& sField, const TSYS_Connection::TRead& kandidati) override;
  bool FRezim(const QString& sRezim) override;
  bool FBeforeUpdate() override;
  bool FBeforeResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FRezimPolozka(const QString& sRezim) override;
  void VFocus() override;
  void VFocusPolozka() override;

  // Leaving the quantity or the unit price: the line's value.
  void DBMnozstvoExit();
  // Leaving the sale price, the discount or the price after discount: the sale block.
  void DBPred_cenaExit();
  // The invoiced price against the stock value, as the user confirms it; false when
  // the save should not go on.
  bool KontrolaFakturovanejCeny();

  TSYS_DBEdit *DBDatum = nullptr, *DBFakt_cena = nullptr, *DBFaktura = nullptr;
  TSYS_ButtonEdit *DBPohyb_refer = nullptr, *DBPohyb_nazov = nullptr, *DBPartner_refer = nullptr,
                  *DBPartner_nazov = nullptr;
  TSYS_ButtonEdit *DBMaterial_refer = nullptr, *DBMaterial_nazov = nullptr, *DBMj_nazov = nullptr,
                  *DBSadzba_dane_refer = nullptr, *DBSadzba_dane_nazov = nullptr;
  TSYS_DBEdit *DBMnozstvo = nullptr, *DBJedn_cena = nullptr, *DBPred_cena = nullptr, *DBZlava = nullptr,
              *DBPo_zlave = nullptr, *DBSuma_dph = nullptr, *DBPred_cena_celk = nullptr;

private:
  // The material's choice read that travels with the look-up now running, or with the
  // last window its list read (CitaniaVolby).
  std::optional<TSYS_Connection::TRead> volbaMaterialu;
  bool RiadokUpravovany() const;
  // The editors of a purchase and of a sale as the kind's type opens them.
  void PovolPodlaTypu();
  QList<QWidget*> Nakup() const;
  QList<QWidget*> Predaj() const;
};
