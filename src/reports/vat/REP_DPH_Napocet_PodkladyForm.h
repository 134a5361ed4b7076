#pragma once
#include "system/ui/report/REP_ParamForm.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class TSYS_ButtonEdit;

// "Podklady pre DPH (od 1.1.2016)": the VAT working papers of the marked
// working-papers record (class 61) for one side, each VAT record with the return
// line it feeds, and a summary by VAT code. The rows come from the database's
// working-papers function of the record's form; the dialog keeps the rows of the
// chosen VAT codes, labels the line codes and prints them as they come.
class TREP_DPH_Napocet_PodkladyForm : public TREP_ParamForm {
  Q_OBJECT
public:
  static constexpr int nTriedaPodkladov = 61;
  static constexpr int nVztahKoduDPH = 93;

  TREP_DPH_Napocet_PodkladyForm();
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool BeforeCiselnik(const QString& sField) override;
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void VFocus() override;

  // The printed label of a return line code: a sub-line 9000 + 10 × line + letter
  // as "12c", a plain line of one digit with a leading zero.
  static QString FormatRiadok(int nRiadok);
  // The working-papers function of the working year and the record's period.
  static QString Procedura(int nRok, int nMesiac, int nStvrtrok);
  // Whether a row of VAT code sKod is printed: with bZahr only the chosen code
  // and its corrective twin ("OPR" appended), exactly; otherwise every code that
  // does not begin with a capital letter A to Z (the domestic ones).
  static bool Ponechat(const QString& sKod, bool bZahr, const QString& sVybrany);

  void rbtKodDPHTuzClick();
  void rbtKodDPHZahrClick();

  QLabel* lblTitle = nullptr;
  QRadioButton *rbtVstup = nullptr, *rbtVystup = nullptr;
  QCheckBox* chkLenKoef = nullptr;
  QRadioButton *rbtKodDPHTuz = nullptr, *rbtKodDPHZahr = nullptr;
  TSYS_ButtonEdit* DBKod_dph_refer = nullptr;
  QCheckBox* chkTlacitCM = nullptr;

  int nObdobieMesiac = 0;
  int nObdobieStvrtrok = 0;
  TSYS_DataSet tblDPH{nullptr, QStringLiteral("tblDPH")};
  TSYS_DataSet tblSumar{nullptr, QStringLiteral("tblSumar")};

  // Fills tblDPH and tblSumar from the function's rows (what FRun prints).
  void NacitajRiadky();
  QString Titul(const QString& sDruh) const;
  QString Obdobie(int nMesiac, int nStvrtrok) const;

private:
  QString Strana() const;
};
