/*
 * Prints the working papers of a VAT return for working years from 2016, for one marked record.
 * FInit checks the year and reads the record's period, which later decides the version of the
 * database procedure. FRun refuses to go on without a record, then loads the rows through
 * NacitajRiadky and fills the report's title and period.
 */
#include "reports/vat/REP_DPH_Napocet_PodkladyForm.h"

#include "reports/vat/REP_VolbyDPH.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TREP_DPH_Napocet_PodkladyForm::TREP_DPH_Napocet_PodkladyForm() : TREP_PodkladyDPHBase(true) {
  setObjectName(QStringLiteral("REP_DPH_Napocet_PodkladyForm"));
  setWindowTitle(QStringLiteral("Podklady pre DPH (od 1.1.2016)"));
  QVBoxLayout *pKlient = nullptr, *pBox = nullptr;
  QGroupBox* pTlacit = REP_VolbyDPH::TitulATlacit(PanelClient, pKlient, lblTitle, pBox);
  pBox->addWidget(StranaPanel(pTlacit));
  pBox->addWidget(chkLenKoef);
  pBox->addWidget(KodPanel(pTlacit));
  pBox->addWidget(chkTlacitCM);
  pKlient->addStretch();
}

// The newest version is tested first and each test covers its start onwards. The middle of 2025
// splits a year: month 7 or quarter 3 takes the version of July 2025, while month 6 or quarter 2
// falls through to that of 2021.
QString TREP_DPH_Napocet_PodkladyForm::Procedura(int nRok, int nMesiac, int nStvrtrok) {
  if (nRok >= 2026 || (nRok == 2025 && (nMesiac >= 7 || nStvrtrok >= 3)))
    return QStringLiteral("ksz.up_napocet_dph_podklady_20250701");
  if (nRok >= 2021)
    return QStringLiteral("ksz.up_napocet_dph_podklady_20210101");
  return QStringLiteral("ksz.up_napocet_dph_podklady_20160101");
}

bool TREP_DPH_Napocet_PodkladyForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_PodkladyDPHBase::FInit(npTrieda, npZlozka))
    return false;
  // A year that is no number becomes 0 and is refused here as well.
  if (SYS_Global->sRok.toInt() < 2016) {
    SYS_Error->SetFail(QStringLiteral("Do 31.12.2015 používajte prosím zostavu \"Evidencia DPH\" -> "
                                      "\"Podklady pre DPH (do 31.12.2015)\" !"));
    return false;
  }
  DisableCiselnik(DBKod_dph_refer);
  // Still succeeds, so the form opens and shows the message in its title; FRun is what stops the
  // print. The period fields are not read in this case.
  if (nSubjektAkt < 1) {
    lblTitle->setText(QStringLiteral("Nie je označený záznam podkladov pre DPH !"));
    return true;
  }
  lblTitle->setText(GetNazovSubjektu(nSubjektAkt));
  // NacitajRiadky chooses the procedure by these two, so they have to be set before a run.
  nObdobieStvrtrok = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, QStringLiteral("obdobie_stvrtrok")));
  nObdobieMesiac = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, QStringLiteral("obdobie_mesiac")));
  return true;
}

void TREP_DPH_Napocet_PodkladyForm::VFocus() {
  TREP_PodkladyDPHBase::VFocus();
  VSetFocus(rbtVstup);
}

// The base gets the query text and a function that binds its parameters. The base supplies nSumar,
// the other values come from this form's controls and the marked record.
void TREP_DPH_Napocet_PodkladyForm::NacitajRiadky() {
  // The name comes from the fixed table of Procedura, never from outside input.
  TREP_PodkladyDPHBase::NacitajRiadky(
      QStringLiteral("SELECT * FROM ") + Procedura(SYS_Global->sRok.toInt(), nObdobieMesiac, nObdobieStvrtrok) +
          QStringLiteral("(:cislo_subjektu, :strana, :sumar, :len_koef)"),
      [this](TSYS_DataSet& q, int nSumar) {
        q.SetParam(QStringLiteral("cislo_subjektu"), nSubjektAkt);
        q.SetParam(QStringLiteral("strana"), Strana());
        q.SetParam(QStringLiteral("sumar"), nSumar);
        q.SetParam(QStringLiteral("len_koef"), chkLenKoef->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
      });
}

// Only "D" and "O" add a word to the title; any other code, an empty one included, gives the plain
// wording.
QString TREP_DPH_Napocet_PodkladyForm::Titul(const QString& sDruh) const {
  return QStringLiteral("Podklady pre ") +
         (sDruh == QLatin1String("D")   ? QStringLiteral("dodatočné ")
          : sDruh == QLatin1String("O") ? QStringLiteral("opravné ")
                                        : QString()) +
         QStringLiteral("priznanie ") + StranaText() + QStringLiteral(" - rok ") + SYS_Global->sRok;
}

// A month of 1 or more wins and the quarter is then ignored. Month 0 with quarter 2 gives "( 2.
// štvrťrok )".
QString TREP_DPH_Napocet_PodkladyForm::Obdobie(int nMesiac, int nStvrtrok) const {
  const QString s = nMesiac >= 1 ? QStringLiteral("( mesiac: ") + GetNazovMesiaca(nMesiac) + QStringLiteral(" )")
                                 : QStringLiteral("( ") + QString::number(nStvrtrok) + QStringLiteral(". štvrťrok )");
  return chkLenKoef->isChecked() ? s + QStringLiteral(" - len doklady prepočítané koeficientom") : s;
}

bool TREP_DPH_Napocet_PodkladyForm::FRun() {
  if (!TREP_PodkladyDPHBase::FRun())
    return false;
  // Without a marked record nothing is computed or printed.
  if (nSubjektAkt < 1) {
    SYS_Error->SetFail(QStringLiteral("Nie je označený záznam podkladov pre DPH !"));
    return false;
  }
  // A named object lasts until FRun returns, so it spans the whole print; an unnamed one would end
  // on this line.
  const TSYS_WaitCursor kurzor;
  PrintReport([&] {
    NacitajRiadky();
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(QStringLiteral("dph_podklady_2016"));
    // The kind and the period for the headings are read from the marked record at the time of
    // printing.
    const QString sDruh = GetTriedaVarS(nTriedaPodkladov, nSubjektAkt, QStringLiteral("druh_vykazu"));
    const int nMesiac = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, QStringLiteral("obdobie_mesiac")));
    const int nStvrtrok = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, QStringLiteral("obdobie_stvrtrok")));
    Premenne(report);
    report.SetVariable(QStringLiteral("TITUL"), Titul(sDruh));
    report.SetVariable(QStringLiteral("OBDOBIE"), Obdobie(nMesiac, nStvrtrok));
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DPH_Napocet_PodkladyForm);
