/*
 * Lets the user choose insurer, kind, month and dates, and turns the choice into a printed main
 * page, a printed attachment or a text batch. FRun leads to PrintVykaz or PrintPriloha, the export
 * button to btnExportClick, and all three fill the same temporary work table through Priloha
 * before reading it. They also open the year's configuration and firm rows, which are released
 * together with the table once the output is done. The dates live in tblParam, which has to be in
 * edit mode before a change and is posted by FBeforeOK before the dates are checked.
 */
#include "reports/health/REP_MZDZdravPoistForm.h"

#include "payroll/setup/MZD_DenVyplaty.h"
#include "reports/health/REP_DavkaZP.h"
#include "reports/health/REP_MZDZdravPoistDavka.h"
#include "reports/health/REP_MZDZdravPoistUdaje.h"
#include "reports/health/REP_ZPExport.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_Result.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportObject.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

int Rok() { return SYS_Global->sRok.toInt(); }

// The main page's template and picture of an insurer code from a period on
// (yyyymm), the first of the code's rows that the period reaches, and the forms
// of its two dates ("d" the day alone; none: not set).
struct TSablona {
  // Code compared with the first two characters of the combo's text. When sVystavenia is null
  // neither date is set, so sVyplaty counts only beside a non-null sVystavenia.
  const char* sKod;
  int nOd;
  const char *sSablona, *sObrazok, *sVystavenia, *sVyplaty;
};
// Within a code the rows run from the newest period to the oldest, because the first match wins:
// code 24 in 201604 passes over 201805 and takes 201501. A row with period 0 placed higher would
// hide the rows of its code below it.
constexpr TSablona aSablony[] = {
    {"24", 201805, "mzd_mesacny_vykaz_dovera_0518", "23_dovera_0518.jpg", "dd.MM.yyyy", "d"},
    {"24", 201501, "mzd_mesacny_vykaz_dovera_0115", "23_dovera_0115.jpg", "dd.MM.yyyy", "d"},
    {"24", 0, "mzd_mesacny_vykaz_dovera", "23_dovera.jpg", "dd.MM.yyyy", "dd.MM.yyyy"},
    {"25", 201805, "mzd_mesacny_vykaz_vszp_0518", "25_vszp_0518.jpg", "ddMMyyyy", "d"},
    {"25", 201501, "mzd_mesacny_vykaz_vszp_0115", "25_vszp_0115.jpg", "ddMMyyyy", "d"},
    {"25", 0, "mzd_mesacny_vykaz_vszp", "25_vszp.jpg", "dd.MM.yyyy", "dd.MM.yyyy"},
    {"27", 201805, "mzd_mesacny_vykaz_union_0518", "27_union_0518.jpg", "dd.MM.yyyy", "d"},
    {"27", 201501, "mzd_mesacny_vykaz_union_0115", "27_union_0115.jpg", "dd.MM.yyyy", "d"},
    {"27", 0, "mzd_mesacny_vykaz_union", "27_union.jpg", "ddMMyyyy", "ddMMyyyy"},
    {"26", 0, "mzd_mesacny_vykaz_ezp", "26_ezp.jpg", nullptr, nullptr},
    {"22", 0, "mzd_mesacny_vykaz_sideria", "22_sideria.jpg", nullptr, nullptr},
    {"21", 0, "mzd_mesacny_vykaz_szp", "21_szp.jpg", nullptr, nullptr},
    {"99", 0, "mzd_mesacny_vykaz_apollo", "24_apollo.jpg", nullptr, nullptr}};

// Null means that the code has no row at all, since each listed code ends with a row from period
// 0. PrintVykaz then loads no template but still sets the report's variables.
const TSablona* Sablona(const QString& sKod, int nObdobie) {
  for (const TSablona& s : aSablony)
    if (sKod == QLatin1String(s.sKod) && nObdobie >= s.nOd)
      return &s;
  return nullptr;
}

// For 5 March 2024 the form "d" gives "5" and "ddMMyyyy" gives "05032024".
QString DatumVo(const char* sForma, const QDate& d) {
  return qstrcmp(sForma, "d") == 0 ? QString::number(d.day()) : d.toString(QLatin1String(sForma));
}

// The columns of the first two work-table rows, as the main page names them.
constexpr const char* aRiadok[][2] = {
    {"PORCIS", "porcis"},         {"RC", "rc"},
    {"DNI", "dni"},               {"PRIJEM", "prijem"},
    {"VYM_ZAKLAD", "vym_zaklad"}, {"PRIJEM_PRE_ODP", "prijem_pre_odp"},
    {"PRIJEM_OSTATNE", "prijem_ostatne"}, {"ODPOC_ZP", "odp_zp"},
    {"SADZBA_POD", "sadzba_pod"}, {"SADZBA_ZAM", "sadzba_zam"},
    {"PRED_POD", "pred_pod"},     {"PRED_ZAM", "pred_zam"},
    {"PRED_ZAM_BEZ_DOPOCTU", "pred_zam_bez_dopoctu"}, {"OSLOBODENE", "oslobodene"}};

} // namespace

TREP_MZDZdravPoistForm::TREP_MZDZdravPoistForm() {
  setObjectName(S("REP_MZDZdravPoistForm"));
  setWindowTitle(S("Mesačný výkaz preddavkov do ZP"));
  // Both date fields must exist before the editors further down are built over tblParam under
  // these names.
  tblParam.AddField(S("DATUM_VYKAZU"), TFieldType::DateTime);
  tblParam.AddField(S("DATUM_VYPLATY"), TFieldType::DateTime);

  auto* pKlient = new QHBoxLayout(PanelClient);
  auto* pLavy = new QGridLayout;
  cmbZostava = CreateComboBox(PanelClient, "cmbZostava", {});
  TREP_ZPExport::Riadok(pLavy, 0, "Zostava:", cmbZostava);
  // The order of these items is tied to the letters "NOA" in DruhVykazu, and btnExportClick relies
  // on the first being the new report.
  cmbTyp_Vykazu = CreateComboBox(PanelClient, "cmbTyp_Vykazu", {S("nový"), S("opravný"), S("aditívny")});
  TREP_ZPExport::Riadok(pLavy, 1, "Typ výkazu:", cmbTyp_Vykazu);
  // FRun tells the two printouts apart by index: 1 is the attachment, anything else the main page.
  cmbTyp = CreateComboBox(PanelClient, "cmbTyp", {S("Hlavnú stranu"), S("Prílohu")});
  TREP_ZPExport::Riadok(pLavy, 2, "Tlačiť:", cmbTyp);
  edtVyplnil = CreateTextEdit(PanelClient, "edtVyplnil");
  TREP_ZPExport::Riadok(pLavy, 3, "Vyplnil:", edtVyplnil);
  auto* pVykaz = new QWidget(PanelClient);
  TSYS_FormLayout(pVykaz, tblParam)
      .Row("Dátum vystavenia výkazu:", TREP_ZPExport::Datum("DATUM_VYKAZU", "edtDatumVykazu", edtDatumVykazu));
  pLavy->addWidget(pVykaz, 4, 0, 1, 2);
  cmbDo = CreateComboBox(PanelClient, "cmbDo", {});
  FillMesiace(cmbDo);
  TREP_ZPExport::Riadok(pLavy, 5, "Obdobie:", cmbDo);
  auto* pVyplata = new QWidget(PanelClient);
  TSYS_FormLayout(pVyplata, tblParam).Row("Dátum výplaty:", TREP_ZPExport::Datum("DATUM_VYPLATY", "edtDatumVyplaty", edtDatumVyplaty));
  pLavy->addWidget(pVyplata, 6, 0, 1, 2);
  pKlient->addLayout(pLavy, 1);

  pKlient->addLayout(TREP_ZPExport::Stlpec(
      PanelClient, S("Elektronický textový\nformát výkazu, posielanie\ncez stránku poisťovne\nalebo na disketách"),
      btnExport, Label1));

  // The signal activated comes only from a choice by the user, so the setCurrentIndex calls in
  // FInit and in cmbDoChange itself do not start the handler again.
  connect(cmbDo, &QComboBox::activated, this, [this] { cmbDoChange(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

// A value that is no number becomes 0; FInit and cmbDoChange therefore bound the month before they
// use it as an index.
int TREP_MZDZdravPoistForm::MzdyMesiac() { return SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).toInt(); }

// Relies on the list starting with January at index 0.
int TREP_MZDZdravPoistForm::Mesiac() const { return cmbDo->currentIndex() + 1; }

QDate TREP_MZDZdravPoistForm::DenDalsiehoMesiaca(int nRok, int nMesiac, const QString& sDen) {
  return TMZD_DenVyplaty::NasledujuciAleboPosledny(sDen, nRok, nMesiac);
}

bool TREP_MZDZdravPoistForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // Both days are needed to propose the dates, so the form refuses to open without them and leaves
  // its controls unfilled.
  const QString sDenVyp = GetMzdyVarS(S("DENVYP")).trimmed(), sDenVys = GetMzdyVarS(S("DENVYS")).trimmed();
  if (sDenVyp.isEmpty()) {
    SYS_Error->SetFail(S("Nie je vyplnený deň výplaty v konfigurácií miezd !"));
    return false;
  }
  if (sDenVys.isEmpty()) {
    SYS_Error->SetFail(S("Nie je vyplnený deň vystavenia výkazov v konfigurácií miezd !"));
    return false;
  }
  // An unset payroll month, read as 0, opens the form on January.
  const int nMesiac = qBound(1, MzdyMesiac(), 12);
  if (!tblParam.Editing())
    tblParam.Edit();
  // The issue date is never proposed later than today: for March and day 10 it is 10 April, but on
  // 2 April the form offers 2 April. The payment date below has no such limit, as wages may still
  // be due.
  tblParam.FieldByName(S("DATUM_VYKAZU"))
      .SetAsDate(qMin(DenDalsiehoMesiaca(Rok(), nMesiac, sDenVys), TSYS_Hodiny::Dnes()));
  tblParam.FieldByName(S("DATUM_VYPLATY")).SetAsDate(DenDalsiehoMesiaca(Rok(), nMesiac, sDenVyp));
  cmbZostava->clear();
  cmbZostava->addItems(TREP_DavkaZP::Poistovne());
  cmbZostava->setCurrentIndex(0);
  cmbTyp_Vykazu->setCurrentIndex(0);
  cmbTyp->setCurrentIndex(0);
  cmbDo->setCurrentIndex(nMesiac - 1);
  edtVyplnil->setText(SYS_Global->sUserLogin);
  cmbZostava->setFocus();
  return true;
}

// Only the payment date follows the month; the issue date stays as it was proposed or typed.
void TREP_MZDZdravPoistForm::cmbDoChange() {
  const int nMzdy = MzdyMesiac();
  // With payroll month 5, choosing August (index 7) goes back to index 4, May. The bound keeps a
  // payroll month of 0 from giving index -1, which would clear the selection.
  if (cmbDo->currentIndex() > nMzdy - 1)
    cmbDo->setCurrentIndex(qBound(0, nMzdy - 1, 11));
  // FBeforeOK may have posted the record after an earlier export, so edit mode is entered again
  // before the field is set.
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(S("DATUM_VYPLATY")).SetAsDate(DenDalsiehoMesiaca(Rok(), Mesiac(), GetMzdyVarS(S("DENVYP"))));
}

QDate TREP_MZDZdravPoistForm::Datum(const char* sPole) const { return tblParam.FieldByName(S(sPole)).AsDate(); }

// Posting comes first, so that the checks and the later calls of Datum read the stored record. A
// missing date sets the failure text and returns false.
bool TREP_MZDZdravPoistForm::FBeforeOK() {
  if (tblParam.Editing())
    tblParam.Post();
  if (!Datum("DATUM_VYKAZU").isValid()) {
    SYS_Error->SetFail(S("Dátum vystavenia výkazu je povinný údaj !"));
    return false;
  }
  if (!Datum("DATUM_VYPLATY").isValid()) {
    SYS_Error->SetFail(S("Dátum výplaty je povinný údaj !"));
    return false;
  }
  return true;
}

// The bound turns index -1, no selection, into "N" and keeps the lookup inside the three letters.
QString TREP_MZDZdravPoistForm::DruhVykazu() const {
  return QString(QLatin1String("NOA").at(qBound(0, cmbTyp_Vykazu->currentIndex(), 2)));
}

// CreateTemp drops a table left from an earlier run, so every call starts with an empty one. The
// rows then stay until DropTemp, and the result is the number of attachment pages, blank filler
// rows included.
int TREP_MZDZdravPoistForm::Priloha(const TREP_ZPPoistovna& zp) {
  TREP_MZDZdravPoistUdaje::CreateTemp();
  return TREP_MZDZdravPoistUdaje(Rok(), Mesiac(), zp.nCislo).FillTempPriloha();
}

// Everything that can throw while the batch is built or written sits in the try block, so that the
// release of the datasets and the table at the end also runs after a failure.
void TREP_MZDZdravPoistForm::btnExportClick() {
  if (!FBeforeOK())
    return;
  const TSYS_WaitCursor kurzor;
  try {
    TREP_MZDZdravPoistDavka::TVykaz v;
    v.zp = TREP_DavkaZP::Poistovna(cmbZostava->currentText());
    // The additive kind has no letter of its own in the batch and is written as "O".
    v.sDruh = cmbTyp_Vykazu->currentIndex() == 0 ? S("N") : S("O");
    v.nRok = Rok();
    v.nMesiac = Mesiac();
    v.dVystavenie = Datum("DATUM_VYKAZU");
    v.dVyplata = Datum("DATUM_VYPLATY");
    // The totals come straight from the payroll rows and do not depend on the work table.
    const TREP_ZdravSumy s = TREP_MZDZdravPoistUdaje(v.nRok, v.nMesiac, v.zp.nCislo).GetSumyVykazu();
    // Has to run before Zamestnanci, which reads the table made here. The page count is of no use
    // to the batch.
    Priloha(v.zp);
    // Davka receives references to both datasets, so they must be open before the pointers are
    // dereferenced.
    OtvorMzdyFirmu();
    TREP_MZDZdravPoistDavka::Davka(v, s, *QMzdy, *QFirma, TREP_MZDZdravPoistDavka::Zamestnanci())
        .Zapis(v.zp.Identifikator().left(2), TREP_MZDZdravPoistDavka::Subor(v));
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  // Reached with or without an exception; resetting pointers that were never filled is harmless,
  // and DropTemp swallows its own errors.
  ZatvorMzdyFirmu();
  TREP_MZDZdravPoistUdaje::DropTemp();
}

bool TREP_MZDZdravPoistForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Releasing waits until the chosen print method has returned, because the report holds plain
  // pointers to the datasets that this form owns.
  cmbTyp->currentIndex() == 1 ? PrintPriloha() : PrintVykaz();
  QPriloha.reset();
  ZatvorMzdyFirmu();
  TREP_MZDZdravPoistUdaje::DropTemp();
  return true;
}

// Fills the main page from three sources: the totals, the configuration and firm rows, and the
// first two rows of the work table. The template depends on the insurer's code and the period.
void TREP_MZDZdravPoistForm::PrintVykaz() {
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    const TREP_ZPPoistovna zp = TREP_DavkaZP::Poistovna(cmbZostava->currentText());
    const QString sKod = cmbZostava->currentText().left(2);
    const TREP_ZdravSumy s = TREP_MZDZdravPoistUdaje(Rok(), Mesiac(), zp.nCislo).GetSumyVykazu();
    // Fills the work table for the two employee lines below and gives the page count passed on as
    // PRILOHA.
    const int nStran = Priloha(zp);
    OtvorMzdyFirmu();
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // Cleared before the lookup, since a code without a template loads nothing in its place.
    report.Clear();
    // The period is built as yyyymm: April 2018 is 201804 and still takes the template from
    // 201501, May 2018 is 201805 and takes the next one.
    const TSablona* pSablona = Sablona(sKod, Rok() * 100 + Mesiac());
    if (pSablona) {
      SYS_ReportForm->LoadReport(QLatin1String(pSablona->sSablona));
      // Calling front() on an empty page list would be undefined, so a template without pages ends
      // the print with a message.
      if (report.Pages().empty())
        throw EKolmar(S("Šablóna výkazu nemá žiadnu stranu !"));
      report.Pages().front()->Background = SYS_Global->sExePath + S("images/") + QLatin1String(pSablona->sObrazok);
      // Code 99 has an extra picture chosen by the first two characters of the branch. If the
      // template has no such object or the file does not exist, the report stays as loaded.
      if (sKod == S("99")) {
        const QString sPobocka = SYS_Global->sExePath + S("images/24_apollo_") + zp.sPobocka.left(2) + S(".jpg");
        if (TSYS_ReportObject* p = report.FindObject(S("ApolloPicture")); p && QFileInfo::exists(sPobocka))
          p->Picture = sPobocka;
      }
      // Codes 26, 22, 21 and 99 have no date forms, so neither variable is set for them.
      if (pSablona->sVystavenia) {
        report.SetVariable(S("DATUM_VYSTAVENIA"), DatumVo(pSablona->sVystavenia, Datum("DATUM_VYKAZU")));
        report.SetVariable(S("DATUM_VYPLATY"), DatumVo(pSablona->sVyplaty, Datum("DATUM_VYPLATY")));
      }
    }
    // The report gets plain pointers; ownership stays with the form until ZatvorMzdyFirmu.
    report.SetDataSet(S("frxDBFirma"), QFirma.get());
    report.SetDataSet(S("frxDBMzdy"), QMzdy.get());
    const QString sMesiac = S("%1").arg(Mesiac(), 2, 10, QLatin1Char('0'));
    const auto text = [&report](const char* sMeno, const QString& sHodnota) { report.SetVariable(S(sMeno), sHodnota); };
    text("KOD", zp.Identifikator());
    text("PLATITEL", zp.sPlatitel);
    text("DRUH_VYKAZU", DruhVykazu());
    // First and last day of the month as ddMMyyyy: February 2024 gives 01022024 and 29022024.
    text("DENOD", S("01") + sMesiac + QString::number(Rok()));
    text("DENDO", GetKoniecMesiaca(Mesiac(), QString::number(Rok())).toString(S("ddMMyyyy")));
    text("MESIAC", sMesiac);
    text("ROK", QString::number(Rok()));
    TREP_DavkaZP::BankaPremenne(report, *QMzdy, -1);
    text("VYPLNIL", edtVyplnil->text());
    report.SetVariable(S("PRILOHA"), nStran);
    // The names ending in _I count the disabled employees, who are also part of the figures
    // without the suffix. Unlike the batch, the page gets both unsubtracted.
    const std::pair<const char*, int> aPocty[] = {{"ZDR_PRI", s.nPri}, {"ZDR_PRI_I", s.nPriI}, {"ZDR_POC", s.nPoc},
                                                  {"ZDR_POC_I", s.nPocI}, {"ZDR_DNI", s.nDni}, {"ZDR_DNI_I", s.nDniI},
                                                  {"ZDR_VSETCI", s.nVsetci}};
    for (const auto& [sMeno, n] : aPocty)
      report.SetVariable(S(sMeno), n);
    // Same split as the counts; fromValue hands the amounts over as Currency, not as text.
    const std::pair<const char*, Currency> aSumy[] = {{"ZDR_HRU", s.cHru}, {"ZDR_HRU_I", s.cHruI}, {"ZDR_ZAK", s.cZak},
                                                      {"ZDR_ZAK_I", s.cZakI}, {"ZDR_P", s.cP}, {"ZDR_P_I", s.cPI},
                                                      {"ZDR_Z", s.cZ}, {"ZDR_Z_I", s.cZI}};
    for (const auto& [sMeno, c] : aSumy)
      report.SetVariable(S(sMeno), QVariant::fromValue(c));
    // The first two rows of the work table, blank rows included, on the main page.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        S("SELECT * FROM %1 ORDER BY porcis LIMIT 2").arg(QLatin1String(TREP_MZDZdravPoistUdaje::sTabulka)));
    // Sets a variable for each column of both lines, such as P1_RC or P2_DNI, even when the row
    // does not exist, so that no name used by the template is left without a value from this run.
    for (int nRiadok = 0; nRiadok < 2; ++nRiadok)
      for (const auto& [sMeno, sStlpec] : aRiadok) {
        const QString sVar = S("P%1_").arg(nRiadok + 1) + QLatin1String(sMeno);
        // The column is found by name, so the order of columns in the table does not matter here.
        const int nStlpec = r.Column(QLatin1String(sStlpec));
        // The birth number is the one text column of aRiadok; read as an amount it would lose its
        // leading zeros.
        const bool bText = qstrcmp(sStlpec, "rc") == 0;
        // The row count is tested first, so IsNull is not asked about a row beyond the result. A
        // filler row keeps its number from porcis, while its other columns are null and become 0
        // or empty text.
        if (nRiadok >= r.RowCount() || r.IsNull(nRiadok, nStlpec))
          report.SetVariable(sVar, bText ? QVariant(QString()) : QVariant(0));
        else if (bText)
          report.SetVariable(sVar, r.AsString(nRiadok, nStlpec));
        else
          report.SetVariable(sVar, QVariant::fromValue(r.AsCurrency(nRiadok, nStlpec)));
      }
    SpolocnePremenne(report);
  });
}

// Prints the whole work table, blank filler rows included, with one template for all insurers and
// periods. The totals of the month are not needed here.
void TREP_MZDZdravPoistForm::PrintPriloha() {
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    const TREP_ZPPoistovna zp = TREP_DavkaZP::Poistovna(cmbZostava->currentText());
    const int nStran = Priloha(zp);
    OtvorMzdyFirmu();
    // Kept in a member because the report goes on using the dataset after this lambda has ended;
    // FRun resets it after the print.
    QPriloha = CreateQuery();
    // Ordering by porcis also keeps the rows of one page together, since groupcis grows with it,
    // and puts the filler rows last.
    QPriloha->SQL = QStringList{S("SELECT porcis, groupcis, rc, refer, nazov, dni, invalidita, prijem, vym_zaklad, "
                                  "prijem_pre_odp, prijem_ostatne, odp_zp, sadzba_pod, sadzba_zam, pred_pod, pred_zam, "
                                  "oslobodene FROM %1 ORDER BY porcis")
                                    .arg(QLatin1String(TREP_MZDZdravPoistUdaje::sTabulka))};
    // The work table must be filled by now, as the query reads it on opening.
    QPriloha->Open();
    SYS_ReportForm->LoadReport(S("mzd_mesacny_vykaz_zppriloha"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    report.SetDataSet(S("frxDBFirma"), QFirma.get());
    report.SetDataSet(S("frxDBMzdy"), QMzdy.get());
    report.SetDataSet(S("frxDBPriloha"), QPriloha.get());
    report.SetVariable(S("VYPLNIL"), edtVyplnil->text());
    report.SetVariable(S("PRILOHA"), nStran);
    // Here MESIAC is yyyymm, such as 202403, whereas the main page gets the two digits of the
    // month under the same name.
    report.SetVariable(S("MESIAC"), S("%1%2").arg(Rok()).arg(Mesiac(), 2, 10, QLatin1Char('0')));
    report.SetVariable(S("DRUH_VYKAZU"), DruhVykazu());
    report.SetVariable(S("DNA"), Datum("DATUM_VYKAZU").toString(S("dd.MM.yyyy")));
    SpolocnePremenne(report);
    // The attachment's rows are laid out for the printer's 9 mm top and 10 mm left
    // margins, whatever the launcher proposed.
    SYS_ReportForm->pParam.pHore = 9;
    SYS_ReportForm->pParam.pVlavo = 10;
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDZdravPoistForm);
