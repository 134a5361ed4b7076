#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class TSYS_ButtonEdit;

// "Samozdanenie": the dialog of the self-assessment of VAT for one source document
// (functions 30 of the received invoices, 124 of the cash expense documents, 136 of
// the tax documents of provided advances). It checks that the source qualifies,
// proposes the VAT date, the base in both currencies, the input and the output VAT
// code and their VAT, shows the VAT documents made for the source before, and lets
// the user tick per side whether to create the missing document ("vytvoriť,") or to
// delete the existing one ("zrušiť"); only one of the two is open on each side. It
// writes nothing: the function's handler reads tblParams (VST_VYTVORIT,
// VYS_VYTVORIT, VST_ZRUSIT, VYS_ZRUSIT, DOKL_VST, DOKL_VYS, DATUM, SUMA, SADZBA_VST,
// SADZBA_VYS).
class TFNC_SamozdanenieForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  static constexpr int nVztahSadzby = 82;

  TFNC_SamozdanenieForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  // Input codes without "012", output codes without "116", valid on the dialog's date.
  bool BeforeCiselnik(const QString& sField) override;
  // A picked code proposes its side's VAT of the base.
  void AfterCiselnik(const QString& sField, int nCS) override;
  // A ticked "vytvoriť," proposes its side's VAT, an unticked one clears it.
  void DBVst_vytvoritClick();
  void DBVys_vytvoritClick();

  QCheckBox *DBVst_vytvorit = nullptr, *DBVst_zrusit = nullptr, *DBVys_vytvorit = nullptr, *DBVys_zrusit = nullptr;
  TSYS_ButtonEdit *DBDokl_vst_refer = nullptr, *DBDokl_vys_refer = nullptr, *DBSadzba_vst_refer = nullptr,
                  *DBSadzba_vys_refer = nullptr;
  // The VAT identification that chooses the predefined codes ("SK": a domestic supplier).
  QString sICDPH = QStringLiteral("SK");

private:
  void Over(int nZdroj);
  void Navrhni(int nZdroj);
  // The VAT of the base at code nSadzba into SUMA_DPH_<sStrana>.
  void NavrhniDPH(const char* sStrana, int nSadzba);
  // The existing document of side bVstup (input: operation "-" or type "U").
  void Existujuci(int nZdroj, bool bVstup);
  void Zaskrtni(const char* sPole, QCheckBox* p, bool b);
};
