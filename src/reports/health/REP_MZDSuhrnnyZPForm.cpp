/*
 * Collects a year's health insurance figures of the employees of one insurer and either prints
 * them on the insurer's form or writes them as a text batch. Both ways begin with Kontext, which
 * empties tblRiadky and sets the insurer, and then FillRiadky, which loads the rows, lets the user
 * review them and counts the insured days. PrintVykaz then passes the rows to the template as
 * numbered variables, while btnExportClick gives them to the batch writer. The payroll and firm
 * datasets are opened for the output and closed after it.
 */
#include "reports/health/REP_MZDSuhrnnyZPForm.h"

#include "payroll/report_corrections/MZD_SuhrnnyUpravaForm.h"
#include "reports/health/REP_MZDSuhrnnyZPDavka.h"
#include "reports/health/REP_ZPExport.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/connection/SYS_Result.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

int Rok() { return SYS_Global->sRok.toInt(); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The amounts of a month, in the order the rows' fields follow the period and days.
constexpr const char* aSumyMesiaca[] = {"PRIJEM",   "VZ",       "SADZBA_POD", "SADZBA_ZAM",
                                        "PRED_POD", "PRED_ZAM", "PRED_SPOLU"};

// The template of an insurer's printed form and the number of its pages; page i
// prints over the picture images/rzzp_<code>_<i>.jpg.
struct TSablona {
  // Compared with the first two characters of the text chosen in cmbZostava.
  const char* sKod;
  const char* sSablona;
  int nStran;
};
constexpr TSablona aSablony[] = {
    {"24", "mzd_suhrnny_dovera", 2}, {"25", "mzd_suhrnny_vszp", 2}, {"27", "mzd_suhrnny_union", 4}};

// Gives nullptr for an insurer without a printed form; PrintVykaz turns that into an error
// message.
const TSablona* Sablona(const QString& sKod) {
  for (const TSablona& s : aSablony)
    if (sKod == QLatin1String(s.sKod))
      return &s;
  return nullptr;
}

// The two parameters shared by the queries of this form: Vypocty() and GetPocty() refer to both
// :rok and :zp.
TSYS_Params Parametre(int nZdr) {
  TSYS_Params p;
  p.Set(S("rok"), Rok());
  p.Set(S("zp"), nZdr);
  return p;
}

// Name of a numbered field, counted from 1: M("OD", 3) is "OD3".
QString M(const char* sPole, int m) { return QLatin1String(sPole) + QString::number(m); }

// The insured days of month m of year nRok that the period from dOd to dDo (open
// without it) covers.
int DniObdobia(const QDate& dOd, const QDate& dDo, int nRok, int m) {
  // The period is cut to the month at both ends. From 10 March to 20 May 2026, March runs from the
  // 10th to the 31st, April is whole and May ends on the 20th.
  const QDate dZac = qMax(dOd, QDate(nRok, m, 1));
  QDate dKon = GetKoniecMesiaca(m, QString::number(nRok));
  if (dDo.isValid() && dDo < dKon)
    dKon = dDo;
  // Both end days count, hence the 1 added: 10 to 31 March is 21 + 1 = 22 days. A period that lies
  // wholly outside the month ends before it starts here and gives 0.
  return dKon < dZac ? 0 : int(dZac.daysTo(dKon)) + 1;
}

} // namespace

TREP_MZDSuhrnnyZPForm::TREP_MZDSuhrnnyZPForm() {
  setObjectName(S("REP_MZDSuhrnnyZPForm"));
  setWindowTitle(S("Súhrnný výkaz do ZP za účely RZZP"));
  tblParam.AddField(S("DATUM"), TFieldType::DateTime);

  // The number in a field name has two meanings: in OD and DO it is the order of a contract
  // period, in OBD, DNI and the amounts it is the calendar month. OD3 therefore has nothing to do
  // with March.
  tblRiadky.AddField(S("PC"), TFieldType::Integer);
  tblRiadky.AddField(S("RC"), TFieldType::String, 10);
  for (int j = 1; j <= 12; ++j) {
    tblRiadky.AddField(M("OD", j), TFieldType::DateTime);
    tblRiadky.AddField(M("DO", j), TFieldType::DateTime);
  }
  for (const char* s : {"UHRN_PRIJMOV", "PRED_POD", "PRED_ZAM"})
    tblRiadky.AddField(S(s), TFieldType::Currency);
  for (int m = 1; m <= 12; ++m) {
    tblRiadky.AddField(M("OBD", m), TFieldType::Integer);
    tblRiadky.AddField(M("DNI", m), TFieldType::Integer);
    for (const char* s : aSumyMesiaca)
      tblRiadky.AddField(M(s, m), TFieldType::Currency);
  }
  tblRiadky.AddField(S("PRIEZVISKO"), TFieldType::String, 50);
  tblRiadky.AddField(S("MENO"), TFieldType::String, 50);

  auto* pKlient = new QHBoxLayout(PanelClient);
  auto* pLavy = new QGridLayout;
  cmbZostava = CreateComboBox(PanelClient, "cmbZostava", {});
  TREP_ZPExport::Riadok(pLavy, 0, "Poisťovňa:", cmbZostava);
  // DruhVykazu() reads the choice by its position, so the order of these entries matters.
  cmbTyp_Vykazu = CreateComboBox(PanelClient, "cmbTyp_Vykazu", {S("nový"), S("opravný")});
  TREP_ZPExport::Riadok(pLavy, 1, "Typ výkazu:", cmbTyp_Vykazu);
  auto* pDatum = new QWidget(PanelClient);
  TSYS_FormLayout(pDatum, tblParam)
      .Row("Dátum vyplnenia výkazu:", TREP_ZPExport::Datum("DATUM", "edtDatum", edtDatum));
  pLavy->addWidget(pDatum, 2, 0, 1, 2);
  edtVyplnil = CreateTextEdit(PanelClient, "edtVyplnil");
  TREP_ZPExport::Riadok(pLavy, 3, "Vyplnil:", edtVyplnil);
  pKlient->addLayout(pLavy, 1);

  pKlient->addLayout(TREP_ZPExport::Stlpec(
      PanelClient,
      S("Elektronický TXT\nformát výkazu,\nposielanie cez stránku\npríslušnej poisťovne\nalebo na disketách"),
      btnExport, Label1));

  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

bool TREP_MZDSuhrnnyZPForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The list is cleared first, so that a repeated FInit does not add the insurers twice.
  cmbZostava->clear();
  cmbZostava->addItems(TREP_DavkaZP::Poistovne());
  cmbZostava->setCurrentIndex(0);
  cmbTyp_Vykazu->setCurrentIndex(0);
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(S("DATUM")).SetAsDate(TSYS_Hodiny::Dnes());
  edtVyplnil->setText(SYS_Global->sUserLogin);
  cmbZostava->setFocus();
  return true;
}

QString TREP_MZDSuhrnnyZPForm::DruhVykazu() const {
  const int n = cmbTyp_Vykazu->currentIndex();
  return n == 0 ? S("N") : n == 1 ? S("O") : S("A");
}

// Opening WITH clause for the queries in FillRiadky, which continue with their own SELECT from v.
// It limits the payroll rows to the year, the insurer and the employees with an insured kind of
// contract, so the three queries work on the same set.
QString TREP_MZDSuhrnnyZPForm::Vypocty() {
  return S("WITH v AS (SELECT v.* FROM ksz.mzd_vypocet v JOIN ksz.subjekty sv ON sv.cislo_subjektu = v.cislo_subjektu "
           "WHERE sv.rok = :rok AND v.zdr_poist = :zp AND ") +
         Zamestnany() + S(") ");
}

// A condition to be placed in a query that has the payroll row as v and its subject as sv. EXISTS
// is used rather than a join because an employee with two matching contracts would otherwise have
// his payroll rows, and so his sums, doubled. The list sDruhyPoistenia is inserted as SQL text
// right after IN, so it has to bring its own parentheses.
QString TREP_MZDSuhrnnyZPForm::Zamestnany() {
  return S("EXISTS (SELECT 1 FROM ksz.mzd_uvazok u JOIN ksz.subjekty su ON su.cislo_subjektu = u.cislo_subjektu "
           "JOIN ksz.subjekty k ON k.cislo_subjektu = u.druh_ppv "
           "WHERE su.rok = sv.rok AND u.pracovnik = v.pracovnik AND rtrim(k.refer) IN %1)")
      .arg(QLatin1String(sDruhyPoistenia));
}

// Has to run before GetPocty and FillRiadky: both use nZdr, and FillRiadky appends to the dataset
// created here.
void TREP_MZDSuhrnnyZPForm::Kontext() {
  tblRiadky.CreateDataSet();
  zp = TREP_DavkaZP::Poistovna(cmbZostava->currentText());
  nZdr = zp.nCislo;
}

// The counts are of December payroll rows. The flag p marks a row with a positive assessment base
// and a positive contribution of employee and employer together. The query does not start from
// Vypocty(), since that keeps one insurer and the last count needs the rows of all of them.
TREP_MZDSuhrnnyZPForm::TPocty TREP_MZDSuhrnnyZPForm::GetPocty() const {
  // One pass over December's rows of every insurer: the insurer's rows among them.
  const TSYS_Result r = Work().Exec(
      S("SELECT count(*) FILTER (WHERE v.zdr_poist = :zp), count(*) FILTER (WHERE v.zdr_poist = :zp AND p), "
        "count(*) FILTER (WHERE v.zdr_poist = :zp AND p AND coalesce(v.invalidita, 0) <> 0), count(*) FROM (SELECT v.*, "
        "coalesce(v.zakfond_zdr, 0) > 0 AND coalesce(v.fond_zdr, 0) + coalesce(v.fond_zdr_pod, 0) > 0 AS p "
        "FROM ksz.mzd_vypocet v JOIN ksz.subjekty sv ON sv.cislo_subjektu = v.cislo_subjektu "
        "WHERE sv.rok = :rok AND v.mesiac = 12 AND coalesce(v.zdr_poist, 0) <> 0 AND ") +
          Zamestnany() + S(") v"),
      Parametre(nZdr));
  return {int(r.AsInteger(0, 0)), int(r.AsInteger(0, 1)), int(r.AsInteger(0, 2)), int(r.AsInteger(0, 3))};
}

// Loads at most nLimit employees, opens the review and then counts the days. Three queries are
// read in full first and joined in memory by the employee's number, which avoids a query for each
// employee.
void TREP_MZDSuhrnnyZPForm::FillRiadky(int nLimit) {
  const TSYS_Params p = Parametre(nZdr);
  const TSYS_Result rZam = Work().Exec(
      Vypocty() + S("SELECT z.priezvisko, z.meno, z.rodne_cislo, v.pracovnik, coalesce(sum(v.zakfond_zdr_u), 0), "
                    "coalesce(sum(v.fond_zdr_pod), 0), coalesce(sum(v.fond_zdr), 0) "
                    "FROM v LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = v.pracovnik "
                    "GROUP BY z.priezvisko, z.meno, z.rodne_cislo, v.pracovnik "
                    "ORDER BY z.priezvisko NULLS FIRST, z.meno NULLS FIRST, z.rodne_cislo NULLS FIRST, v.pracovnik"),
      p);
  // The first twelve contract lines of an insured kind of each employee, by start.
  const TSYS_Result rObd = Work().Exec(
      Vypocty() +
          S("SELECT pracovnik, zac_ppv, ukon_ppv FROM (SELECT h.pracovnik, l.zac_ppv, l.ukon_ppv, "
            "row_number() OVER (PARTITION BY h.pracovnik ORDER BY l.zac_ppv NULLS FIRST, l.cislo_objektu) n "
            "FROM ksz.mzd_zmluvy_hlavicka h JOIN ksz.mzd_zmluvy_polozka l ON l.cislo_subjektu = h.cislo_subjektu "
            "JOIN ksz.subjekty k ON k.cislo_subjektu = l.druh_ppv WHERE rtrim(k.refer) IN %1 "
            "AND h.pracovnik IN (SELECT pracovnik FROM v)) o WHERE n <= 12 ORDER BY pracovnik, n")
              .arg(QLatin1String(sDruhyPoistenia)),
      p);
  // Each employee's first payroll row of every month with the year's rates.
  const TSYS_Result rMes = Work().Exec(
      Vypocty() + S("SELECT DISTINCT ON (v.pracovnik, v.mesiac) v.pracovnik, v.mesiac, v.zakfond_zdr_u, v.zakfond_zdr, "
                    "CASE WHEN coalesce(v.invalidita, 0) = 0 THEN k.zdrav_zl1 ELSE k.zdrav_zl2 END, "
                    "CASE WHEN coalesce(v.invalidita, 0) = 0 THEN k.zdrav_zc1 ELSE k.zdrav_zc2 END, "
                    "v.fond_zdr_pod, v.fond_zdr FROM v LEFT JOIN ksz.mzd_konfig_modul k ON k.rok = :rok "
                    "WHERE v.mesiac BETWEEN 1 AND 12 ORDER BY v.pracovnik, v.mesiac, v.cislo_subjektu"),
      p);
  // Both hold row numbers of the results, keyed by employee. A QMultiHash returns the values of a
  // key with the latest insertion first, so the periods are inserted from the last to the first.
  // The months need no such care, as each is stored under its own number.
  QMultiHash<qint64, int> aObdobia, aMesiace;
  for (int i = rObd.RowCount() - 1; i >= 0; --i)
    aObdobia.insert(rObd.AsInteger(i, 0), i);
  for (int i = 0; i < rMes.RowCount(); ++i)
    aMesiace.insert(rMes.AsInteger(i, 0), i);
  const int nRok = Rok();
  const QDate dZaciatok(nRok, 1, 1), dKoniec(nRok, 12, 31);
  tblRiadky.DisableControls();
  for (int i = 0; i < rZam.RowCount(); ++i) {
    // With a limit of 10 the rows 0 to 9 are taken, and an eleventh employee brings the warning
    // and ends the loop.
    if (i >= nLimit) {
      SYS_Error->SetWarning(
          S("Počet zamestnancov vo výkaze je väčší ako %1, výkaz treba odovzdať elektronicky !").arg(nLimit));
      break;
    }
    const qint64 nPracovnik = rZam.AsInteger(i, 3);
    tblRiadky.Append();
    tblRiadky.FieldByName(S("PC")).SetAsInteger(i + 1);
    tblRiadky.FieldByName(S("RC")).SetAsString(rZam.AsString(i, 2));
    tblRiadky.FieldByName(S("PRIEZVISKO")).SetAsString(rZam.AsString(i, 0));
    tblRiadky.FieldByName(S("MENO")).SetAsString(rZam.AsString(i, 1));
    int j = 0;
    // aObdobia gives an employee's lines last inserted first: in their order.
    for (auto it = aObdobia.constFind(nPracovnik); it != aObdobia.cend() && it.key() == nPracovnik; ++it) {
      const int r = it.value();
      // Stays within 12 because the query keeps only the lines with n <= 12; there is no field
      // OD13.
      ++j;
      const QDate dZac = rObd.AsDate(r, 1), dKon = rObd.AsDate(r, 2);
      // The period is cut to the working year, and a missing date counts as open: in 2026 a
      // contract from 1 September 2024 without an end becomes 1 January to 31 December 2026.
      tblRiadky.FieldByName(M("OD", j)).SetAsDate(dZac.isValid() && dZac > dZaciatok ? dZac : dZaciatok);
      tblRiadky.FieldByName(M("DO", j)).SetAsDate(dKon.isValid() && dKon < dKoniec ? dKon : dKoniec);
    }
    // The year's totals are sums over all the employee's payroll rows in v, whereas the months
    // below take one row each.
    tblRiadky.FieldByName(S("UHRN_PRIJMOV")).SetAsCurrency(rZam.AsCurrency(i, 4));
    tblRiadky.FieldByName(S("PRED_POD")).SetAsCurrency(rZam.AsCurrency(i, 5));
    tblRiadky.FieldByName(S("PRED_ZAM")).SetAsCurrency(rZam.AsCurrency(i, 6));
    for (auto it = aMesiace.constFind(nPracovnik); it != aMesiace.cend() && it.key() == nPracovnik; ++it) {
      const int r = it.value();
      const int m = int(rMes.AsInteger(r, 1));
      tblRiadky.FieldByName(M("OBD", m)).SetAsInteger(nRok * 100 + m);
      // Columns 2 to 7 of rMes have to follow the order of aSumyMesiaca. The loop stops before its
      // seventh name, PRED_SPOLU, which is not in the query.
      for (int k = 0; k < 6; ++k)
        tblRiadky.FieldByName(M(aSumyMesiaca[k], m)).SetAsCurrency(rMes.AsCurrency(r, 2 + k));
      // Columns 6 and 7 are the employer's and the employee's contribution, the same ones stored
      // as PRED_POD and PRED_ZAM.
      tblRiadky.FieldByName(M("PRED_SPOLU", m)).SetAsCurrency(rMes.AsCurrency(r, 6) + rMes.AsCurrency(r, 7));
    }
    tblRiadky.Post();
  }
  tblRiadky.First();
  tblRiadky.EnableControls();
  // A failure of the review is reported and the run goes on with the rows as they stand.
  try {
    TMZD_SuhrnnyUpravaForm f(tblRiadky, this);
    f.Zobraz();
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri úprave riadkov, chybové hlásenie: ") + ExceptionText(std::current_exception()));
  }
  // The review may leave a row in edit; it is posted before PocitajDni moves through the dataset.
  if (tblRiadky.Editing())
    tblRiadky.Post();
  // The days are counted after the review so that they follow from the dates the user left there.
  PocitajDni();
}

// Overwrites DNI1 to DNI12 of each row with the sum over its periods. Periods of 1 to 10 March and
// 20 to 31 March give DNI3 = 10 + 12 = 22. A pair without a start is skipped, and a missing end
// counts to the end of the month.
void TREP_MZDSuhrnnyZPForm::PocitajDni() {
  const int nRok = Rok();
  tblRiadky.DisableControls();
  for (tblRiadky.First(); !tblRiadky.Eof(); tblRiadky.Next()) {
    tblRiadky.Edit();
    for (int m = 1; m <= 12; ++m) {
      int nDni = 0;
      for (int j = 1; j <= 12; ++j) {
        const TSYS_Field& od = tblRiadky.FieldByName(M("OD", j));
        if (!od.IsNull())
          nDni += DniObdobia(od.AsDate(), tblRiadky.FieldByName(M("DO", j)).AsDate(), nRok, m);
      }
      tblRiadky.FieldByName(M("DNI", m)).SetAsInteger(nDni);
    }
    tblRiadky.Post();
  }
  tblRiadky.First();
  tblRiadky.EnableControls();
}

bool TREP_MZDSuhrnnyZPForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  PrintVykaz();
  return true;
}

void TREP_MZDSuhrnnyZPForm::PrintVykaz() {
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    Kontext();
    const TPocty pocty = GetPocty();
    FillRiadky(nNaTlaci);
    // Blank rows fill the form up to nNaTlaci, so the loop below sets the variables of each
    // printed position, including those without an employee.
    while (tblRiadky.RecordCount() < nNaTlaci) {
      tblRiadky.Append();
      tblRiadky.Post();
    }
    OtvorMzdyFirmu();
    const QString sKod = cmbZostava->currentText().left(2);
    const TSablona* pSablona = Sablona(sKod);
    if (!pSablona)
      throw EKolmar(S("Pre túto ZP zostava nie je podporovaná !"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    report.Clear();
    SYS_ReportForm->LoadReport(QLatin1String(pSablona->sSablona));
    // Checked before the loop, which indexes the pages up to nStran - 1.
    if (int(report.Pages().size()) < pSablona->nStran)
      throw EKolmar(S("Šablóna výkazu nemá %1 strany !").arg(pSablona->nStran));
    // Page numbers in the picture names start at 1: the second page for insurer 25 uses
    // images/rzzp_25_2.jpg.
    for (int i = 0; i < pSablona->nStran; ++i)
      report.Pages()[i]->Background = SYS_Global->sExePath + S("images/rzzp_%1_%2.jpg").arg(sKod).arg(i + 1);
    report.SetDataSet(S("frxDBRiadky"), &tblRiadky);
    report.SetDataSet(S("frxDBFirma"), QFirma.get());
    report.SetDataSet(S("frxDBMzdy"), QMzdy.get());
    report.SetVariable(S("KOD"), zp.Identifikator());
    report.SetVariable(S("PLATITEL"), zp.sPlatitel);
    report.SetVariable(S("DRUH_VYKAZU"), DruhVykazu());
    report.SetVariable(S("ROK"), QString::number(Rok()));
    report.SetVariable(S("DATUM"), tblParam.FieldByName(S("DATUM")).AsDate());
    report.SetVariable(S("VYPLNIL"), edtVyplnil->text());
    report.SetVariable(S("ZDR_PRI"), pocty.nPri);
    report.SetVariable(S("ZDR_POC"), pocty.nPoc);
    report.SetVariable(S("ZDR_POC_I"), pocty.nPocI);
    report.SetVariable(S("ZDR_VSETCI"), pocty.nVsetci);
    int n = 0;
    // The form has a fixed place for each employee and month, so the values go in as variables
    // named by row and month: RC3 for the third row, VZ3_11 for its November base. The underscore
    // keeps row 1, month 11 apart from row 11, month 1.
    for (tblRiadky.First(); !tblRiadky.Eof(); tblRiadky.Next()) {
      ++n;
      report.SetVariable(S("RC%1").arg(n), tblRiadky.FieldByName(S("RC")).AsString());
      for (int m = 1; m <= 12; ++m) {
        const QString sKde = S("%1_%2").arg(n).arg(m);
        for (const char* s : {"OBD", "DNI"})
          report.SetVariable(QLatin1String(s) + sKde, tblRiadky.FieldByName(M(s, m)).AsInteger());
        for (const char* s : aSumyMesiaca)
          report.SetVariable(QLatin1String(s) + sKde, QVariant::fromValue(tblRiadky.FieldByName(M(s, m)).AsCurrency()));
      }
    }
    tblRiadky.First();
    SpolocnePremenne(report);
  });
  // The report was given pointers to these datasets, so they are closed only once PrintReport has
  // returned.
  ZatvorMzdyFirmu();
  tblRiadky.Close();
}

void TREP_MZDSuhrnnyZPForm::btnExportClick() {
  // This path does not go through FRun, so it posts the typed date itself before reading DATUM.
  if (tblParam.Editing())
    tblParam.Post();
  const TSYS_WaitCursor kurzor;
  try {
    Kontext();
    // The high limit stands in for no limit, as the batch is not bound to the rows of a printed
    // form.
    FillRiadky(999999);
    OtvorMzdyFirmu();
    const TREP_MZDSuhrnnyZPDavka::TVykaz v{DruhVykazu(), Rok(), tblParam.FieldByName(S("DATUM")).AsDate(), zp};
    TREP_MZDSuhrnnyZPDavka::Davka(v, tblRiadky, *QMzdy, *QFirma)
        .Zapis(zp.Identifikator().left(2), TREP_MZDSuhrnnyZPDavka::Subor(v));
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  // Placed after the catch, so the datasets are closed after a failed export as well.
  ZatvorMzdyFirmu();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDSuhrnnyZPForm);
