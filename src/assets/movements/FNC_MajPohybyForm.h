#pragma once
#include "assets/movements/MAJ_PohybKarty.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Result.h"
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TSYS_ButtonEdit;
class TSYS_CurrencyEdit;

// "Vytvorenie pohybov" (function 66 of the card list): one movement of the first
// marked card. The kind chosen shows the page of its type, filled from the card; the
// dependent amounts follow what the user types; OK checks the date, the expense kind
// of a sale and the percent of method "P", and asks about the card's machine before
// the run begins, so that no question waits under the run's locks. The dialog writes
// nothing; Vstup() is what the run carries out.
class TFNC_MajPohybyForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MajPohybyForm();
  bool FInit(const QList<int>& aSubjekty) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FBeforeOK() override;

  // The active page's name ("Empty" while no kind is chosen).
  QString Strana() const;
  TMAJ_VstupPohybu Vstup() const;

  // The page handlers, as the user leaves or changes their editors.
  void chkZauctZostClick();
  void edtDZmenaExit(bool bZDanovej);
  void edtNDVstExit();
  void edtPomerPropertiesChange();
  void edt72N_OdpisExit();
  void rbt72Click(bool bZmena);
  void edt72_SadzbaExit();
  void edt72_DobaExit();
  // The months of the year up to the asset month recomputed at the rate typed.
  void PrepocetOdpisu();

  int nSubjekt = 0, nMesZar = 1;
  Currency nDOpr, nUOpr, nOSadzba, nODoba;
  QString sDSposob;
  bool bVyraditStroj = false;

  TSYS_ButtonEdit *DBMaj_pohyb_refer = nullptr, *DBMaj_pohyb_nazov = nullptr;
  QWidget* DBDatum = nullptr;
  QStackedWidget* Notebook = nullptr;
  // "Neuctovna"
  QLineEdit *edtNazov = nullptr, *edtVyrCislo = nullptr;
  QSpinBox *edtPocet = nullptr, *edtOdpP = nullptr;
  QCheckBox* chkUplatnit = nullptr;
  QLabel* lblOdpP = nullptr;
  // "NeuctPre"
  TSYS_ButtonEdit *DBUtvar_refer = nullptr, *DBOkruh_refer = nullptr, *DBKp_refer = nullptr, *DBKs_refer = nullptr,
                  *DBOdp_refer = nullptr;
  QLabel *lblUtvar = nullptr, *lblOkruh = nullptr, *lblKP = nullptr, *lblKS = nullptr, *lblOdpSkupina = nullptr;
  // "NeuctRoz"
  QLineEdit* edtKarta = nullptr;
  TSYS_CurrencyEdit *edtVstCelkom = nullptr, *edtVstNova = nullptr, *edtVstStara = nullptr;
  TSYS_CurrencyEdit* edtPomer = nullptr; // per cent, two decimals
  // "ZmenaOc"
  TSYS_CurrencyEdit *edtSDVst = nullptr, *edtSUVst = nullptr, *edtDZmena = nullptr, *edtUZmena = nullptr,
                    *edtNDVst = nullptr, *edtNUVst = nullptr, *edtSDZost = nullptr, *edtSUZost = nullptr,
                    *edtNDZost = nullptr, *edtNUZost = nullptr;
  QComboBox* cmbPlus = nullptr;
  QSpinBox *edtSRok = nullptr, *edtNRok = nullptr;
  QLabel* lblRok = nullptr;
  QLineEdit* edtTypZmenaOcAleboTZ = nullptr;
  // "Vyradenie"
  QLabel* lblCislo = nullptr;
  QLineEdit* edtDoklad = nullptr;
  QWidget* PanelJU = nullptr;
  QCheckBox* chkZauctZost = nullptr;
  TSYS_ButtonEdit *DBDruh_pv_refer = nullptr, *DBDruh_pv_nazov = nullptr;
  TSYS_CurrencyEdit* edtZostCena = nullptr;
  // "OpravaOdp"
  QRadioButton *rbt72_Rucna = nullptr, *rbt72_Zmena = nullptr;
  TSYS_CurrencyEdit *edt72_Sadzba = nullptr, *edt72O_Vst = nullptr, *edt72N_Vst = nullptr, *edt72O_Opr = nullptr,
                    *edt72N_Opr = nullptr, *edt72O_Zost = nullptr, *edt72N_Zost = nullptr, *edt72O_Odpis = nullptr,
                    *edt72N_Odpis = nullptr, *edt72_Rozdiel = nullptr, *edt72O_Od11 = nullptr, *edt72N_Od11 = nullptr;
  QSpinBox* edt72_Doba = nullptr;

private:
  void Zobraz(const char* sStrana, QWidget* pFokus = nullptr);
  void NaplnZmenuCeny(const QString& sTyp, const TSYS_Result& r);
  void NaplnVyradenie(const QString& sPredaj, const TSYS_Result& r);
  void NaplnOpravu(const TSYS_Result& r);
  void NaplnPrevod(const TSYS_Result& r);
  void NaplnUdaje(const TSYS_Result& r);
  QString sTyp;
};
