#pragma once
#include "reports/insurance/REP_MZDSPForm.h"

#include <QDate>
#include <functional>
#include <memory>

class TSYS_DBDateEdit;
struct TREP_SocPoistFondy;
struct TREP_MvppHlavicka;
struct TREP_MvppVerzia;
class TREP_MZDSocPoistUdaje;

// "Mesačný výkaz poistného a príspevkov do SP": the employer's monthly report of
// social insurance premiums of one month of the working year, printed over the
// pictures of the agency's form pages (the summary page or the attachment sheets)
// or written as the agency's XML of the schema version of the month.
class TREP_MZDSocPoistForm : public TREP_MZDSPForm {
  Q_OBJECT
public:
  TREP_MZDSocPoistForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FBeforeOK() override;

  // After the checks, the XML of the version of the report month.
  void btnExportClick();
  // The XML file of version v; its outcome reported.
  void ExportMVPP(const TREP_MvppVerzia& v);
  void PrintVykaz() override;
  void PrintPrilohy() override;

  // The pay day of month nMesiac of year nRok: day sDenVyp of the month after it,
  // or that month's last day when sDenVyp is no day of it.
  static QDate DenVyplaty(int nRok, int nMesiac, const QString& sDenVyp);

  TSYS_DBDateEdit* DBDen_vyplaty = nullptr;

private:
  // The pay day follows the month.
  void MesiacZmeneny() override;
  void NastavDenVyplaty();
  // The header of the report month with its pay day.
  TREP_MvppHlavicka HlavickaMesiaca() const;
  // "MMYYYY" of the report month.
  QString Obdobie() const;

  // The report of a working year up to 2012: the template of the month's form
  // version filled and written as the agency's file.
  void ExportMVPP2012();
  // The run of every writer: the month's rows (the ended contracts kept by the
  // short-time work premium too with bKurzarbeit), the configuration and firm rows
  // and the header, the file of fObsah's bytes written and named; a failure
  // reported with its text and no file written.
  void ZapisMVPP(bool bKurzarbeit, const std::function<QByteArray(const TREP_SocPoistFondy&, TREP_MvppHlavicka&)>& fObsah);
};
