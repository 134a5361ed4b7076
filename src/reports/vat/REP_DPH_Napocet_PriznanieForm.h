#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TREP_DPH_PriznanieVST;
struct TREP_DPH_Forma;
struct TREP_DPH_Priznanie;

// "Priznanie DPH (od 1.1.2016)": the VAT return of the marked working-papers record
// (class 61). "Export ..." writes the return of the legal version of the working
// year and the record's period as e-filing XML; in 2016 and 2017 the launcher's
// print to PDF fills the official form through two FDF files.
class TREP_DPH_Napocet_PriznanieForm : public TREP_ParamForm {
  Q_OBJECT
public:
  static constexpr int nTriedaPodkladov = 61;

  TREP_DPH_Napocet_PriznanieForm();
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  // The print to PDF exists for the working years before 2018.
  bool FCreateFDF() override;
  void btnExportClick();

  // The e-filing form code of the return of working year nRok and the record's
  // month or quarter: "DPH-12", "DPHv18", "DPHv20", "DPHv21" or "DPHv25".
  static QString Formular(int nRok, int nMesiac, int nStvrtrok);

  // The writers of the legal versions: with bExport the XML handed to e-filing,
  // without it the FDF print (only the 2016 form has one; the others then stop
  // after the line dialog).
  void CreatePriznanie2016(bool bExport);
  // The return's lines on the page of our own, where its official forms are not at hand.
  static TSYS_FormularStrana Strana(const TREP_DPH_Priznanie& p);
  void CreatePriznanie2018(bool bExport);
  void CreatePriznanie2020(bool bExport);
  void CreatePriznanie2021(bool bExport);
  void CreatePriznanie2025(bool bExport);

  // The run of a form: the record's kind and period, one pass of the computation
  // (two for a supplementary return), the line dialog shown; what the files take
  // when the dialog was confirmed, nothing when it was closed otherwise.
  std::optional<TREP_DPH_Priznanie> Vypocet(const TREP_DPH_Forma& forma);
  // A pass of the form's computation (TREP_DPH_Forma::Priechod) over the record nPodklady.
  static void Priechod(TREP_DPH_PriznanieVST& d, const TREP_DPH_Forma& forma, int nPodklady, bool bPrvy);

  QLabel* lblTitle = nullptr;
  QLineEdit *edtDPH_Urad = nullptr, *edtDPH_Osoba = nullptr, *edtTelefon = nullptr, *edtEMail = nullptr;
  QCheckBox *chkDPH_Narok = nullptr, *chkBez = nullptr;
  QComboBox* chkDPH_Platitel = nullptr;
  QDateEdit *edtDPH_Zost = nullptr, *edtDPH_Dod = nullptr;
  QPushButton* btnExport = nullptr;

  int nObdobieMesiac = 0;
  int nObdobieStvrtrok = 0;

private:
  // The XML lines written under "XML/" and handed to e-filing as sKod.
  void Export(const TREP_DPH_Priznanie& p, const QStringList& aRiadky, const QString& sKod);
  // The writer of the 2018 and 2020 forms, which differ only in the form code.
  void CreatePriznanie2018Az2020(bool bExport, const QString& sKod);
  // Without a marked record nothing is computed: told, and false.
  bool OznacenyZaznam();
};
