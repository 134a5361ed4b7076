#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DataEditor;
class TSYS_DBCalcEdit;
class TSYS_DBCheckBox;
class TSYS_DBComboBox;
class TSYS_DBDateEdit;

// The record form of the VAT codes (class 27): the code's side, text, parent code
// and predefined reverse-charge flags, and its dated lines with the percentage, the
// VAT account and the report lines. System codes are delivered with the database:
// their lines can be neither added nor deleted, and of a line only the account
// stays open.
class TCIS_KodyDPHForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TCIS_KodyDPHForm();

  // The VAT code's header, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  bool FAfterReset() override;
  bool FAfterResetPolozka() override;
  bool FBeforeResetPolozka() override;
  bool FBeforeDeletePolozka() override;
  bool BeforeCiselnik(const QString& sField) override;
  bool FKontrola() override;
  bool FKontrolaPolozka() override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;
  void VFocusPolozka() override;

  // The shown code is a delivered one.
  bool JeSystemovy() const;

private:
  // Another code of the shown side carries flag sFlag "A".
  bool ExistujeIny(const QString& sFlag) const;
  // Enables or disables a bound editor.
  static void Povol(TSYS_DataEditor* pEditor, bool bPovolit);

  TSYS_DBEdit* DBPopis = nullptr;
  TSYS_DBComboBox* DBStrana = nullptr;
  TSYS_DBCheckBox *DBPreddef = nullptr, *DBPreddefTuz = nullptr;
  TSYS_ButtonEdit* DBNadrSadzba = nullptr;
  TSYS_DBDateEdit *DBPlatnostOd = nullptr, *DBPlatnostDo = nullptr;
  TSYS_DBCalcEdit *DBSadzba = nullptr, *DBVykaz = nullptr, *DBVykazOpr = nullptr;
  TSYS_DBEdit* DBPopisPolozky = nullptr;
  TSYS_ButtonEdit* DBUcet = nullptr;
};
