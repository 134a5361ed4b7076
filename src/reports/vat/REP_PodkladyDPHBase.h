#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <functional>

class QCheckBox;
class QRadioButton;
class TSYS_ButtonEdit;

// What the two working-papers reports share: the side, the choice of the domestic
// VAT codes or of one code (picked among the codes of the chosen side through
// relation 93), the foreign-currency switch, the coefficient switch and the two
// tables the template prints, filled from the rows of a working-papers function
// with the rows of the other codes left out. The descendants lay the controls out
// and say which function runs with which parameters.
class TREP_PodkladyDPHBase : public TREP_ParamForm {
  Q_OBJECT
public:
  static constexpr int nVztahKoduDPH = 93;

  // bFormatovat: the line codes become printed labels ("12c"); otherwise they stay
  // numbers, and the flags of the papers' lines are not copied.
  explicit TREP_PodkladyDPHBase(bool bFormatovat);
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool BeforeCiselnik(const QString& sField) override;

  // The printed label of a return line code: a sub-line 9000 + 10 × line + letter
  // as "12c", a plain line of one digit with a leading zero.
  static QString FormatRiadok(int nRiadok);
  // Whether a row of VAT code sKod is printed: with bZahr only the chosen code
  // and its corrective twin ("OPR" appended), exactly; otherwise every code that
  // does not begin with a capital letter A to Z (the domestic ones).
  static bool Ponechat(const QString& sKod, bool bZahr, const QString& sVybrany);

  void rbtKodDPHTuzClick();
  void rbtKodDPHZahrClick();

  QRadioButton *rbtVstup = nullptr, *rbtVystup = nullptr;
  QCheckBox* chkLenKoef = nullptr;
  QRadioButton *rbtKodDPHTuz = nullptr, *rbtKodDPHZahr = nullptr;
  TSYS_ButtonEdit* DBKod_dph_refer = nullptr;
  QCheckBox* chkTlacitCM = nullptr;
  TSYS_DataSet tblDPH{nullptr, QStringLiteral("tblDPH")};
  TSYS_DataSet tblSumar{nullptr, QStringLiteral("tblSumar")};

  // Fills tblDPH and tblSumar from the rows of the statement sVolanie, whose
  // parameters fParametre sets for the detail (0) and the summary rows (1).
  void NacitajRiadky(const QString& sVolanie, const std::function<void(TSYS_DataSet&, int)>& fParametre);

protected:
  QString Strana() const;
  QString StranaText() const;
  // The side pair and the code choice laid out on pParent.
  QWidget* StranaPanel(QWidget* pParent);
  QWidget* KodPanel(QWidget* pParent);
  // The template's datasets and the variables both reports set alike.
  void Premenne(TSYS_Report& report);

private:
  bool bFormatovat;
};
