/*
 * Prints the annual tax settlements carried out in the working year, each over a picture of the
 * form that belongs to that year. The constructor adds employer fields to the inherited dialog,
 * FInit prefills them from the company data, and FRun hands whatever the user left there to the
 * report as variables. Sablona maps the working year to a template and a picture, and the query
 * result is kept in QMain. The report holds just a raw pointer to that dataset, so QMain has to
 * stay open until PrintReport returns.
 */
#include "reports/certificates/REP_MZDRocZucForm.h"

#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const TREP_MZDParamForm::TPopis popisRocZuc{"TREP_MZDRocZucForm", "Ročné zúčtovnie preddavkov na daň",
                                            TREP_MZDParamForm::TObdobie::Ziadne, false, false, true, true, false, true};

} // namespace

TREP_MZDRocZucForm::TREP_MZDRocZucForm() : TREP_MZDParamForm(popisRocZuc) {
  const auto riadok = [&](const QString& sText, QWidget* p) {
    // The row number is taken once, before either widget is added, because adding the label would
    // raise rowCount and push the editor one row lower. New rows thus follow whatever pVlastne
    // already holds, in the order of the calls below.
    const int n = pVlastne->rowCount();
    auto* l = new QLabel(sText, PanelClient);
    l->setBuddy(p);
    pVlastne->addWidget(l, n, 0);
    pVlastne->addWidget(p, n, 1);
  };
  riadok(S("DIČ:"), edtDIC = CreateTextEdit(PanelClient, "edtDIC"));
  riadok(S("Telefón:"), edtTel = CreateTextEdit(PanelClient, "edtTel"));
  riadok(S("Zamestnávateľ:"), edtMeno = CreateTextEdit(PanelClient, "edtMeno"));
  riadok(S("Vykonal:"), edtVypracoval = CreateTextEdit(PanelClient, "edtVypracoval"));
  riadok(S("Dňa:"), edtDna = CreateDateEdit(PanelClient, "edtDna"));
}

// The tests run from the newest year down, so their order matters. Year 2024 gives
// mzd_roczucdane_2023 with rzd23.jpg, while 2026 and every later year stay on the 2025 pair until
// a new branch is added.
TREP_MZDRocZucForm::TSablona TREP_MZDRocZucForm::Sablona(int nRok) {
  if (nRok >= 2026)
    return {S("mzd_roczucdane_2025"), S("rzd25.jpg")};
  if (nRok >= 2014)
    return {S("mzd_roczucdane_%1").arg(nRok - 1), S("rzd%1.jpg").arg(QString::number(nRok - 1).right(2))};
  if (nRok == 2013)
    return {S("mzd_roczucdane_2011"), S("rzd11.jpg")};
  return {S("mzd_roczucdane"), S("rzd09.jpg")};
}

bool TREP_MZDRocZucForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_MZDParamForm::FInit(npTrieda, npZlozka))
    return false;
  // Each part is trimmed so that just the separators written below stand between the parts; a part
  // that is empty still leaves its separator in the text.
  const auto firma = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)).trimmed(); };
  edtDIC->setText(firma("DIC"));
  edtTel->setText(firma("TELEFON"));
  edtMeno->setText(firma("FIRMA_NAZOV") + S(", ") + firma("ULICA") + u' ' + firma("CISLO") + u' ' + firma("PSC") +
                   u' ' + firma("OBEC"));
  edtVypracoval->setText(SYS_Global->GetSpracovalMeno());
  edtDna->setDate(TSYS_Hodiny::Dnes());
  return true;
}

bool TREP_MZDRocZucForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 1);
}

bool TREP_MZDRocZucForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  // An edit still open in tblParam is posted first, so the parameter record is complete before the
  // rows are collected.
  if (tblParam.Editing())
    tblParam.Post();
  // Text that is not a number becomes 0, which Sablona answers with its oldest template.
  const int nRok = SYS_Global->sRok.trimmed().toInt();
  const TSablona sablona = Sablona(nRok);
  const TSYS_WaitCursor kurzor;
  PrintReport([&] {
    const QString sSablona = SYS_Global->sExePath + S("reports/frx_") + sablona.sSablona + S(".xml");
    const QString sObrazok = SYS_Global->sExePath + S("images/") + sablona.sObrazok;
    for (const QString& s : {sSablona, sObrazok})
      if (!QFileInfo(s).isFile())
        throw EKolmar(S("Súbor \"%1\" neexistuje !").arg(s));
    // One row per settlement: the unit of the main contract line with the lowest
    // contract number, the pay place of the wage-data header.
    const TPodmienky podm = Podmienky({S("r.pracovnik"), S("hl.utvar"), S("mh.vypl_miesto"), S("r.cislo_subjektu")});
    // The copy keeps the values bound by the selection and adds the year. The expressions given to
    // Podmienky use the aliases r, hl and mh, so they must change together with the query.
    TSYS_Params params = podm.params;
    params.Set(S("rok"), nRok);
    // Each lateral subquery returns at most one row and is joined with ON true, so a settlement
    // without a wage header or main contract stays in the print, and one with several is not
    // repeated. The selection's SQL is appended straight after the WHERE conditions and must bring
    // its own AND. The closing r.cislo_subjektu keeps the order fixed when name and reference are
    // equal.
    QMain = Otvor(S("SELECT r.*, p.refer, p.nazov, trim(coalesce(z.ulica, '') || ' ' || coalesce(z.cislo, '')) AS ulica, "
                    "z.obec, z.psc, z.rodne_cislo, mh.vypl_miesto, hl.utvar FROM ksz.mzd_rocne_zuctovanie r "
                    "JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
                    "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = r.pracovnik "
                    "LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = r.pracovnik "
                    "LEFT JOIN LATERAL (SELECT m.vypl_miesto FROM ksz.mzd_mzdove_udaje_hlavicka m WHERE m.pracovnik = "
                    "r.pracovnik ORDER BY m.cislo_subjektu LIMIT 1) mh ON true "
                    "LEFT JOIN LATERAL (SELECT zp.utvar FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp "
                    "ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' WHERE zh.pracovnik = r.pracovnik "
                    "ORDER BY zp.zmluva, zp.riadok LIMIT 1) hl ON true "
                    "WHERE s.rok = :rok AND r.datum_vykonania IS NOT NULL") +
                      podm.sSql + S(" ORDER BY ") +
                      (rbtPAS_Priez->isChecked() ? S("p.nazov, p.refer") : S("p.refer, p.nazov")) +
                      S(", r.cislo_subjektu"),
                  params);
    SYS_ReportForm->LoadReport(sablona.sSablona);
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // Checked because front() on an empty list of pages is undefined behaviour.
    if (report.Pages().empty())
      throw EKolmar(S("Šablóna zúčtovania nemá žiadnu stranu !"));
    report.Pages().front()->Background = sObrazok;
    report.SetDataSet(S("Main"), QMain.get());
    report.SetVariable(S("DIC"), edtDIC->text());
    report.SetVariable(S("TEL"), edtTel->text());
    report.SetVariable(S("MENO"), edtMeno->text());
    report.SetVariable(S("VYKONAL"), edtVypracoval->text());
    report.SetVariable(S("DNA"), edtDna->date());
    // The settlement concerns the year before the working one: in 2026 the sheet shows 2025.
    report.SetVariable(S("ROK"), nRok - 1);
    SpolocnePremenne(report);
  });
  QMain.reset();
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDRocZucForm);
