/*
 * Lets the user pick an employee and one of his contracts, gathers the data of the certificate and
 * hands it to the report. The choice of an employee ends in AfterCiselnik, which fills the
 * contract list; FInit calls it too for a preselected one. FBeforeOK checks the employee and FRun
 * prints. Inside the print, Napln reads the firm, then the employee with the contract, and last
 * the absences, whose window depends on the contract's end found just before. The datasets are
 * members of the form, so the report can work with plain pointers to them.
 */
#include "reports/payroll/REP_MZDZapListForm.h"

#include "payroll/pension_records/MZD_ZmluvaText.h"
#include "reports/payroll/REP_MZDParamForm.h"
#include "reports/payroll/REP_MZDPotvrdenie.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_Format.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const QString sPracovnik = QStringLiteral("pracovnik");

// The employee with the chosen contract; E, the end of the contract or today for an
// open one, goes out as ukon_ppv, with the length from the start to E in whole
// years and the days left over, both ends counted.
const char* const sPracovnikSql =
    "SELECT z.priezvisko, z.meno, z.titul, s.nazov, z.povodne, z.miesto_nar, z.datum_nar, z.rodne_cislo, z.ulica, "
    "z.cislo, z.obec, z.psc, zp.zac_ppv, k.e AS ukon_ppv, zp.zmluva, d.nazov AS dovod_ukoncenia, r.poc_rokov, "
    "k.e - CAST(zp.zac_ppv + make_interval(years => r.poc_rokov) AS date) + 1 AS pocet_dni "
    "FROM ksz.mzd_zakladne_udaje z "
    "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = z.cislo_subjektu "
    "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.zmluva = :zmluva "
    "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
    "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.dovod "
    "CROSS JOIN LATERAL (SELECT CAST(coalesce(zp.ukon_ppv, localtimestamp) AS date) AS e) k "
    "CROSS JOIN LATERAL (SELECT CAST(extract(year FROM k.e) - extract(year FROM zp.zac_ppv) AS integer) AS n) y "
    "CROSS JOIN LATERAL (SELECT CASE WHEN CAST(zp.zac_ppv + make_interval(years => y.n) AS date) <= k.e "
    "THEN y.n ELSE y.n - 1 END AS poc_rokov) r "
    "WHERE z.cislo_subjektu = :pracovnik";

} // namespace

// PridajPracovnika comes before the layout, because the lookups refer to fields of tblParam by
// name. The columns of tblPN are only defined here; its rows come from Absencie at each print.
TREP_MZDZapListForm::TREP_MZDZapListForm() {
  setObjectName(S("REP_MZDZapListForm"));
  setWindowTitle(S("Zápočtový list"));
  REP_MZDPotvrdenie::PridajPracovnika(tblParam);
  tblPN.AddField(S("DATUM_OD"), TFieldType::DateTime);
  tblPN.AddField(S("DATUM_DO"), TFieldType::DateTime);
  tblPN.AddField(S("DNI"), TFieldType::Integer);
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pHore = new QWidget(PanelClient);
  TSYS_FormLayout layout(pHore, tblParam);
  layout.Row("Pracovník:", Lookup(S("PRACOVNIK_REFER")).Do(DBPracovnik_refer),
             Lookup(S("PRACOVNIK_NAZOV")).Do(DBPracovnik_nazov));
  pKlient->addWidget(pHore);
  auto* g = new QGridLayout;
  cmbZmluva = CreateComboBox(PanelClient, "cmbZmluva", {});
  cmbZmluva->setMinimumWidth(420);
  edtV = CreateTextEdit(PanelClient, "edtV");
  edtDna = CreateDateEdit(PanelClient, "edtDna");
  chkOdchodne = CreateCheckBox(PanelClient, "chkOdchodne", S("odchodné bolo poskytnuté"));
  g->addWidget(new QLabel(S("Zmluva:"), PanelClient), 0, 0);
  g->addWidget(cmbZmluva, 0, 1, 1, 3);
  g->addWidget(new QLabel(S("V"), PanelClient), 1, 0);
  g->addWidget(edtV, 1, 1);
  g->addWidget(new QLabel(S("dňa"), PanelClient), 1, 2);
  g->addWidget(edtDna, 1, 3);
  g->addWidget(chkOdchodne, 2, 1, 1, 3);
  pKlient->addLayout(g);
  pKlient->addStretch();
  setTabOrder(DBPracovnik_nazov, cmbZmluva);
}

// With a current subject (nSubjektAkt above 0) the form opens with that employee already chosen.
bool TREP_MZDZapListForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (nSubjektAkt > 0) {
    if (!tblParam.Editing())
      tblParam.Edit();
    tblParam.FieldByName(S("PRACOVNIK")).SetAsInteger(nSubjektAkt);
    tblParam.FieldByName(S("PRACOVNIK_REFER")).SetAsString(GetReferSubjektu(nSubjektAkt));
    tblParam.FieldByName(S("PRACOVNIK_NAZOV")).SetAsString(GetNazovSubjektu(nSubjektAkt));
    // The fields were set from code, so the contract list is loaded by this explicit call.
    AfterCiselnik(sPracovnik, nSubjektAkt);
  }
  // Town and date are only proposals: FRun prints whatever the two editors hold at that time.
  edtV->setText(SYS_Global->GetUdajFirmy(S("OBEC")));
  edtDna->setDate(TSYS_Hodiny::Dnes());
  return true;
}

bool TREP_MZDZapListForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5);
}

// The name is compared without regard to case; other fields keep the relation the base class gives
// them.
int TREP_MZDZapListForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  if (sField.compare(sPracovnik, Qt::CaseInsensitive) == 0)
    return 25;
  return TREP_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

// The list is emptied before the new texts are read, so contracts of the employee chosen before do
// not stay under the new one. A number below 1 means no employee and leaves the list empty. An
// exception while reading is reported through SYS_Error and not passed on.
void TREP_MZDZapListForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_ParamForm::AfterCiselnik(sField, nCS);
  if (sField.compare(sPracovnik, Qt::CaseInsensitive) != 0)
    return;
  cmbZmluva->clear();
  if (nCS < 1)
    return;
  try {
    cmbZmluva->addItems(MZD_ZmluvaText::Texty(nCS));
    cmbZmluva->setCurrentIndex(cmbZmluva->count() > 0 ? 0 : -1);
  } catch (const std::exception& e) {
    SYS_Error->SetFail(S("Chyba: ") + QString::fromUtf8(e.what()));
  }
}

// The contract is not looked at here; Napln raises when the chosen one has no start.
bool TREP_MZDZapListForm::FBeforeOK() {
  if (!TREP_ParamForm::FBeforeOK())
    return false;
  return REP_MZDPotvrdenie::JePracovnik(tblParam);
}

// For a contract ending in May 2024 the query takes the headers of all months of 2024 and those of
// June to December 2023. The order by start date matters, because the loop compares a period only
// with the last row written.
void TREP_MZDZapListForm::Absencie(int nPracovnik, const QDate& dKoniec) {
  // The window is the sick-leave headers' months, from the month after the end
  // month of the year before up to the end of the end's year.
  const auto q = TREP_MZDParamForm::Otvor(
      S("SELECT dp.datum_od, dp.datum_do, dp.datum_do - dp.datum_od + 1 AS dni FROM ksz.mzd_dnp_polozka dp "
        "JOIN ksz.mzd_dnp_hlavicka dh ON dh.cislo_subjektu = dp.cislo_subjektu "
        "JOIN ksz.subjekty s ON s.cislo_subjektu = dh.cislo_subjektu "
        "WHERE dh.pracovnik = :pracovnik AND (s.rok = :rok OR (s.rok = :rok - 1 AND dh.mesiac > :mesiac)) "
        "AND dp.typ IN (1, 3, 4) ORDER BY dp.datum_od, dp.datum_do"),
      {{S("pracovnik"), nPracovnik}, {S("rok"), dKoniec.year()}, {S("mesiac"), dKoniec.month()}});
  tblPN.CreateDataSet();
  for (q->First(); !q->Eof(); q->Next()) {
    const QDate dOd = q->FieldByName(S("datum_od")).AsDate(), dDo = q->FieldByName(S("datum_do")).AsDate();
    const int nDni = q->FieldByName(S("dni")).AsInteger();
    // A period that begins the day after the last one ends continues it.
    if (!tblPN.IsEmpty() && tblPN.FieldByName(S("DATUM_DO")).AsDate().addDays(1) == dOd) {
      // The last row written is still the current one, so it can be extended in place. A period of
      // 3 to 10 February (8 days) followed by one of 11 to 15 February (5 days) becomes 3 to 15
      // February with 13 days. A gap or an overlap starts a new row.
      tblPN.Edit();
      tblPN.FieldByName(S("DATUM_DO")).SetAsDate(dDo);
      tblPN.FieldByName(S("DNI")).SetAsInteger(tblPN.FieldByName(S("DNI")).AsInteger() + nDni);
    } else {
      tblPN.Append();
      tblPN.FieldByName(S("DATUM_OD")).SetAsDate(dOd);
      tblPN.FieldByName(S("DATUM_DO")).SetAsDate(dDo);
      tblPN.FieldByName(S("DNI")).SetAsInteger(nDni);
    }
    tblPN.Post();
  }
  tblPN.First();
}

void TREP_MZDZapListForm::Napln() {
  const int nPracovnik = tblParam.FieldByName(S("PRACOVNIK")).AsInteger();
  const int nZmluva = MZD_ZmluvaText::Cislo(cmbZmluva->currentText());
  qFirma = TREP_MZDParamForm::Otvor(S("SELECT * FROM ksz.firma WHERE rok = :rok"), {{S("rok"), SYS_Global->sRok.toInt()}});
  // For a contract from 1 March 2015 to 10 May 2020 the query gives 5 whole years, which reach 1
  // March 2020, and 71 days from there, the last day counted.
  qPracovnik = TREP_MZDParamForm::Otvor(S(sPracovnikSql), {{S("pracovnik"), nPracovnik}, {S("zmluva"), nZmluva}});
  // The contract is joined from the left, so a number that matches no contract still gives the
  // employee's row, with zac_ppv empty. Both cases, no row and no start, have to stop before the
  // dates are used.
  if (qPracovnik->Eof() || qPracovnik->FieldByName(S("zac_ppv")).IsNull())
    throw EKolmar(S("Zmluva %1 pracovníka nemá začiatok !").arg(nZmluva));
  Absencie(nPracovnik, qPracovnik->FieldByName(S("ukon_ppv")).AsDate());
}

bool TREP_MZDZapListForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // A pending edit is posted first, so that Napln reads the employee from the stored record.
  if (tblParam.Editing())
    tblParam.Post();
  return PrintReport([this] {
    Napln();
    SYS_ReportForm->LoadReport(S("mzd_zaplist"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // The backgrounds are set on pages 0 and 1 of the template, so LoadReport has to come first.
    REP_MZDPotvrdenie::Pozadie(report, 0, S("zap_list_1.jpg"));
    REP_MZDPotvrdenie::Pozadie(report, 1, S("zap_list_2.jpg"));
    // The report gets plain pointers while the form keeps ownership. The next Napln replaces
    // qFirma and qPracovnik, so pointers from an earlier print end there.
    report.SetDataSet(S("frxDBFirma"), qFirma.get());
    report.SetDataSet(S("frxDBPracovnik"), qPracovnik.get());
    report.SetDataSet(S("frxDBPN"), &tblPN);
    report.SetVariable(S("V"), edtV->text());
    report.SetVariable(S("DNA"), DateToStr(edtDna->date()));
    report.SetVariable(S("ODCHODNE"), chkOdchodne->isChecked() ? 1 : 0);
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDZapListForm);
