/*
 * Reports the employees whose insurance payer status changed in a month, either as a printed form
 * or as a text batch. Both ways share the table tblZmena and the same order: FillZmena loads it
 * from the database, Uprava lets the user edit it, and GroupZmena sorts, numbers and pages the
 * result. The insurer's code decides the template, the background picture and the rows a page.
 * QMzdy and QFirma are opened for one run and released at its end.
 */
#include "reports/health/REP_MZDHlasenieZmenaForm.h"

#include "payroll/report_corrections/MZD_ZmenaPlatUpravaForm.h"
#include "reports/health/REP_DavkaZP.h"
#include "reports/health/REP_MZDZmenaDavka.h"
#include "reports/health/REP_ZPExport.h"
#include "reports/payroll/REP_MZDParamForm.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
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

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

int Rok() { return SYS_Global->sRok.toInt(); }

// The form of an insurer code: its template, its picture and its rows a page. Code
// 24 prints the form of 23 from 2010, its own before.
struct TFormular {
  const char* sKod;
  int nDoRoku; // the last working year of the row; 0: every year
  const char *sSablona, *sObrazok;
  int nRiadkov;
};
// The order matters: Formular takes the first row that fits, so a row limited by year must stand
// before the unlimited row of the same code.
constexpr TFormular aFormulare[] = {
    {"21", 0, "mzd_zmena_platitela_szp", "zmena_21_szp.jpg", 7},
    {"22", 0, "mzd_zmena_platitela_sideria", "zmena_22_sideria.jpg", 15},
    {"23", 0, "mzd_zmena_platitela_dovera", "zmena_23_dovera.jpg", 15},
    {"24", 2009, "mzd_zmena_platitela_apollo", "zmena_24_apollo.jpg", 6},
    {"24", 0, "mzd_zmena_platitela_dovera", "zmena_23_dovera.jpg", 6},
    {"25", 0, "mzd_zmena_platitela_vszp", "zmena_25_vszp.jpg", 6},
    {"26", 0, "mzd_zmena_platitela_ezp", "zmena_26_ezp.jpg", 1},
    {"27", 0, "mzd_zmena_platitela_union", "zmena_27_union.jpg", 5}};

// For "24" the year 2009 finds the first of its rows and 2010 the second, which has another
// template but also 6 rows a page. Callers must expect null for a code not in the table.
const TFormular* Formular(const QString& sKod, int nRok) {
  for (const TFormular& f : aFormulare)
    if (sKod == QLatin1String(f.sKod) && (f.nDoRoku == 0 || nRok <= f.nDoRoku))
      return &f;
  return nullptr;
}

// One line of a contract or an absence gives a "Z" row on the day it starts and a
// "K" row on the day it ends, each when that day lies in the month. The payer
// category: "2D" for the agreements on work outside employment (kinds 004 and
// 005), "2" for other contracts; by the kind of absence "1C" for the parental
// allowance, "2N" for unpaid leave and unexcused absence, "2S" for a strike, "1O"
// for illness, accidents, care and maternity.
constexpr const char* sRiadky = R"(
WITH zam AS (
  SELECT u.cislo_subjektu, coalesce(nullif(btrim(u.rc_zp), ''), u.rodne_cislo) AS rc, u.titul, u.meno, u.priezvisko
  FROM ksz.mzd_zakladne_udaje u
  WHERE EXISTS (SELECT 1 FROM ksz.mzd_mzdove_udaje_hlavicka m
                JOIN ksz.mzd_zp zp ON zp.cislo_subjektu = m.zdr_poist
                JOIN ksz.subjekty s ON s.cislo_subjektu = zp.cislo_subjektu
                WHERE m.pracovnik = u.cislo_subjektu AND rtrim(s.refer) = :kod)),
riadky AS (
  SELECT z.cislo_subjektu AS pracovnik, 1 AS prechod, p.cislo_subjektu AS hlavicka, p.riadok, p.cislo_objektu,
         v.poradie, v.platnost, v.datum,
         CASE WHEN rtrim(d.refer) IN ('004', '005') THEN '2D' ELSE '2' END AS kod
  FROM zam z
  JOIN ksz.mzd_zmluvy_hlavicka h ON h.pracovnik = z.cislo_subjektu
  JOIN ksz.mzd_zmluvy_polozka p ON p.cislo_subjektu = h.cislo_subjektu
  LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = p.druh_ppv
  CROSS JOIN LATERAL (VALUES (1, 'Z', p.zac_ppv), (2, 'K', p.ukon_ppv)) v(poradie, platnost, datum)
  WHERE v.datum >= :od AND v.datum < :do
  UNION ALL
  SELECT z.cislo_subjektu, 2, p.cislo_subjektu, p.riadok, p.cislo_objektu, v.poradie, v.platnost, v.datum,
         CASE p.typ WHEN 6 THEN '1C' WHEN 7 THEN '2N' WHEN 8 THEN '2N' WHEN 9 THEN '2S' ELSE '1O' END
  FROM zam z
  JOIN ksz.mzd_dnp_hlavicka h ON h.pracovnik = z.cislo_subjektu AND h.mesiac = :mesiac
  JOIN ksz.subjekty r ON r.cislo_subjektu = h.cislo_subjektu AND r.rok = :rok
  JOIN ksz.mzd_dnp_polozka p ON p.cislo_subjektu = h.cislo_subjektu
  CROSS JOIN LATERAL (VALUES (1, 'Z', p.datum_od, p.zaciatok), (2, 'K', p.datum_do, p.uzavrete)) v(poradie, platnost, datum, priznak)
  WHERE v.priznak = 'A')
SELECT z.rc, z.titul, z.meno, z.priezvisko, r.kod, r.platnost, r.datum
FROM riadky r JOIN zam z ON z.cislo_subjektu = r.pracovnik
ORDER BY z.rc COLLATE "C" NULLS FIRST, r.datum NULLS FIRST, r.prechod, r.pracovnik, r.hlavicka, r.riadok, r.cislo_objektu,
         r.poradie)";

// The fields of the row table in the order of the statement's columns.
constexpr std::pair<const char*, int> aTexty[] = {{"RC", 10}, {"TITUL", 12}, {"MENO", 24}, {"PRIEZVISKO", 36},
                                                  {"KOD", 2},  {"PLATNOST", 1}};

// A row of the table as its fields' values, for sorting it again.
struct TRiadok {
  // The values of the whole row in field order; sRc and dDatum are copies of two of them, kept as
  // sort keys.
  QVariantList aHodnoty;
  QString sRc;
  QDate dDatum;
};

} // namespace

TREP_MZDHlasenieZmenaForm::TREP_MZDHlasenieZmenaForm() {
  setObjectName(S("REP_MZDHlasenieZmenaForm"));
  setWindowTitle(S("Hlásenie o zmene platiteľa ZP"));
  tblParam.AddField(S("DATUM"), TFieldType::DateTime);
  tblZmena.AddField(S("PORCIS"), TFieldType::Integer);
  // Names and lengths come from aTexty, which FillZmena also uses to cut the values, so a length
  // is changed in one place.
  for (const auto& [sPole, nDlzka] : aTexty)
    tblZmena.AddField(QLatin1String(sPole), TFieldType::String, nDlzka);
  tblZmena.AddField(S("DATUM"), TFieldType::DateTime).DisplayFormat = S("dd.MM.yyyy");
  tblZmena.AddField(S("SKUPINA"), TFieldType::Integer);

  auto* pKlient = new QHBoxLayout(PanelClient);
  auto* pLavy = new QGridLayout;
  cmbZostava = CreateComboBox(PanelClient, "cmbZostava", {});
  TREP_ZPExport::Riadok(pLavy, 0, "Zostava:", cmbZostava);
  cmbTyp = CreateComboBox(PanelClient, "cmbTyp", {S("nový"), S("opravný")});
  TREP_ZPExport::Riadok(pLavy, 1, "Typ výkazu:", cmbTyp);
  edtVyplnil = CreateTextEdit(PanelClient, "edtVyplnil");
  TREP_ZPExport::Riadok(pLavy, 2, "Vyplnil:", edtVyplnil);
  auto* pDatum = new QWidget(PanelClient);
  TSYS_FormLayout(pDatum, tblParam).Row("Dátum:", TREP_ZPExport::Datum("DATUM", "edtDatum", edtDatum));
  pLavy->addWidget(pDatum, 3, 0, 1, 2);
  cmbDo = CreateComboBox(PanelClient, "cmbDo", {});
  FillMesiace(cmbDo);
  TREP_ZPExport::Riadok(pLavy, 4, "Obdobie:", cmbDo);
  pKlient->addLayout(pLavy, 1);

  QLabel* pPoznamka = nullptr;
  pKlient->addLayout(TREP_ZPExport::Stlpec(
      PanelClient, S("Elektronický TXT\nformát výkazu,\nposielanie cez stránku\npríslušnej poisťovne\nalebo na disketách"),
      btnExport, pPoznamka));

  connect(cmbDo, &QComboBox::activated, this, [this] { cmbDoChange(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

// The forms are laid out on their pictures: 5 mm, whatever the catalogue stores.
bool TREP_MZDHlasenieZmenaForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  // The base class is asked first and its refusal stands; only the values it gives are replaced.
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npHore = Currency(5);
  npVlavo = Currency(5);
  nbFixOkraj = true;
  return true;
}

bool TREP_MZDHlasenieZmenaForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  const int nMzdy = TREP_MZDParamForm::MzdyMesiac();
  cmbZostava->clear();
  cmbZostava->addItems(TREP_DavkaZP::Poistovne());
  cmbZostava->setCurrentIndex(0);
  cmbTyp->setCurrentIndex(0);
  edtVyplnil->setText(SYS_Global->GetSpracovalMeno());
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(S("DATUM")).SetAsDate(TSYS_Hodiny::Dnes());
  // The list counts from 0: month 5 gives index 4, 13 gives 11, and 0 is raised to 1 and gives
  // index 0.
  cmbDo->setCurrentIndex(nMzdy == 13 ? 11 : qBound(1, nMzdy, 12) - 1);
  cmbZostava->setFocus();
  return true;
}

// Needs a selected item: without one the index is -1 and the result 0, which is no month.
int TREP_MZDHlasenieZmenaForm::Mesiac() const { return cmbDo->currentIndex() + 1; }

// A pending edit is posted first, so that the date read is the one last entered in the table.
QDate TREP_MZDHlasenieZmenaForm::Datum() {
  if (tblParam.Editing())
    tblParam.Post();
  return tblParam.FieldByName(S("DATUM")).AsDate();
}

// The fallback of 1 for an unknown code also keeps GroupZmena from dividing by zero.
int TREP_MZDHlasenieZmenaForm::RiadkovNaStranu(const QString& sKod) {
  const TFormular* p = Formular(sKod, Rok());
  return p ? p->nRiadkov : 1;
}

// For these three codes month 3 is "03"; for the others it is the month's name.
QString TREP_MZDHlasenieZmenaForm::MesiacFormulara(const QString& sKod, int nMesiac) {
  if (sKod == S("24") || sKod == S("25") || sKod == S("26"))
    return S("%1").arg(nMesiac, 2, 10, QLatin1Char('0'));
  return GetNazovMesiaca(nMesiac);
}

// Replaces whatever the table held, earlier edits included. Contract days are taken from the first
// of the month up to, but not including, the first of the next; for December addMonths moves on to
// January of the following year. Absences are not tested by date: their header's month and year
// select them, and the flags zaciatok and uzavrete equal to "A" decide whether the start and the
// end give a row. So a contract from 31 January to 2 February gives its "Z" row in January and its
// "K" row in February.
void TREP_MZDHlasenieZmenaForm::FillZmena(const QString& sKod) {
  tblZmena.Close();
  tblZmena.CreateDataSet();
  const QDate dOd(Rok(), Mesiac(), 1);
  TSYS_Params p;
  p.Set(S("kod"), sKod);
  p.Set(S("rok"), Rok());
  p.Set(S("mesiac"), Mesiac());
  p.Set(S("od"), dOd);
  p.Set(S("do"), dOd.addMonths(1));
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(QLatin1String(sRiadky), p);
  tblZmena.DisableControls();
  for (int i = 0; i < r.RowCount(); ++i) {
    tblZmena.Append();
    int nStlpec = 0;
    // Columns are read by position, so aTexty must keep the order of the statement's first six
    // columns. After the loop nStlpec is 6, the column of the date.
    for (const auto& [sPole, nDlzka] : aTexty)
      tblZmena.FieldByName(sPole).SetAsString(r.AsString(i, nStlpec++).left(nDlzka));
    tblZmena.FieldByName("DATUM").SetAsDate(r.AsDate(i, nStlpec));
    // Only a placeholder: the page number, like PORCIS, is settled in GroupZmena after editing.
    tblZmena.FieldByName("SKUPINA").SetAsInteger(0);
    tblZmena.Post();
  }
  tblZmena.First();
  tblZmena.EnableControls();
}

// Runs after Uprava, because added, deleted or changed rows upset the order and the numbering. The
// rows are copied out, sorted and written back into an emptied table. With 15 rows a page the 15th
// row (n = 14) falls on page 1 and the 16th (n = 15) on page 2. Returns the number of pages, 0 for
// an empty table.
int TREP_MZDHlasenieZmenaForm::GroupZmena(const QString& sKod) {
  if (tblZmena.Editing())
    tblZmena.Post();
  std::vector<TRiadok> aRiadky;
  aRiadky.reserve(tblZmena.RecordCount());
  for (tblZmena.First(); !tblZmena.Eof(); tblZmena.Next()) {
    TRiadok r;
    // Every field is taken, even PORCIS and SKUPINA, so that the positions agree when the values
    // are written back; those two are then overwritten.
    for (int i = 0; i < tblZmena.FieldCount(); ++i)
      r.aHodnoty << tblZmena.Field(i).Value();
    r.sRc = tblZmena.FieldByName("RC").AsString();
    r.dDatum = tblZmena.FieldByName("DATUM").AsDate();
    aRiadky.push_back(std::move(r));
  }
  // A row without a date stands before the dated ones of its RC.
  std::stable_sort(aRiadky.begin(), aRiadky.end(), [](const TRiadok& a, const TRiadok& b) {
    if (a.sRc != b.sRc)
      return a.sRc < b.sRc;
    // Two rows without a date compare as equal, which the sort needs for a consistent order.
    return a.dDatum.isValid() && b.dDatum.isValid() ? a.dDatum < b.dDatum : !a.dDatum.isValid() && b.dDatum.isValid();
  });
  const int nNaStranu = RiadkovNaStranu(sKod);
  tblZmena.DisableControls();
  // From here until the loop below ends, aRiadky holds the only copy of the rows.
  tblZmena.Close();
  tblZmena.CreateDataSet();
  int nStrana = 0;
  for (int n = 0; n < int(aRiadky.size()); ++n) {
    tblZmena.Append();
    for (int i = 0; i < tblZmena.FieldCount(); ++i)
      tblZmena.Field(i).SetValue(aRiadky[n].aHodnoty[i]);
    nStrana = n / nNaStranu + 1;
    tblZmena.FieldByName("PORCIS").SetAsInteger(n + 1);
    tblZmena.FieldByName("SKUPINA").SetAsInteger(nStrana);
    tblZmena.Post();
  }
  tblZmena.First();
  tblZmena.EnableControls();
  return nStrana;
}

// An error in the editing window is recorded and not passed on, so the caller continues with the
// rows as they then stand.
void TREP_MZDHlasenieZmenaForm::Uprava() {
  try {
    TMZD_ZmenaPlatUpravaForm f(tblZmena, QApplication::activeWindow());
    f.Zobraz();
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri úprave riadkov, chybové hlásenie: ") + ExceptionText(std::current_exception()));
  }
  // A row left half edited is dropped here; otherwise GroupZmena would post it.
  if (tblZmena.Editing())
    tblZmena.Cancel();
}

bool TREP_MZDHlasenieZmenaForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  Tlac();
  // The report was given plain pointers to these two sets, so they are released only after Tlac
  // returns.
  QMzdy.reset();
  QFirma.reset();
  return true;
}

void TREP_MZDHlasenieZmenaForm::Tlac() {
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    const TREP_ZPPoistovna zp = TREP_DavkaZP::Poistovna(cmbZostava->currentText());
    // When no insurer row is found, the code is still taken from the item's text, so a form can be
    // chosen although the insurer's own variables stay empty.
    const QString sKod = zp.nCislo ? zp.sRefer.trimmed() : cmbZostava->currentText().left(2);
    FillZmena(sKod);
    Uprava();
    const int nStran = GroupZmena(sKod);
    QMzdy = OtvorRokTabulky("mzd_konfig_modul", Rok());
    QFirma = OtvorRokTabulky("firma", Rok());
    TSYS_Report& report = SYS_ReportForm->frxReport;
    report.Clear();
    // With a code that has no form no template is loaded, and the report stays as Clear left it.
    if (const TFormular* p = Formular(sKod, Rok())) {
      SYS_ReportForm->LoadReport(QLatin1String(p->sSablona));
      if (report.Pages().empty())
        throw EKolmar(S("Šablóna hlásenia nemá žiadnu stranu !"));
      report.Pages().front()->Background = SYS_Global->sExePath + S("images/") + QLatin1String(p->sObrazok);
      // A branch "01" looks for images/24_apollo_01.jpg. The picture is set only if the template
      // has the object ApolloPicture and the file exists.
      const QString sPobocka = SYS_Global->sExePath + S("images/24_apollo_") + zp.sPobocka.left(2) + S(".jpg");
      // The branch's picture shows where the installation has it.
      if (TSYS_ReportObject* o = report.FindObject(S("ApolloPicture")); o && QFileInfo::exists(sPobocka)) {
        o->Picture = sPobocka;
        o->Visible = true;
      }
    }
    report.SetDataSet(S("frxDBZmena"), &tblZmena);
    report.SetDataSet(S("frxDBFirma"), QFirma.get());
    report.SetDataSet(S("frxDBMzdy"), QMzdy.get());
    const auto text = [&report](const char* sMeno, const QString& sHodnota) { report.SetVariable(S(sMeno), sHodnota); };
    report.SetVariable(S("STRANA_CELKOM"), nStran);
    text("MESIAC", MesiacFormulara(sKod, Mesiac()));
    text("ROK", QString::number(Rok()));
    text("KOD", zp.Identifikator());
    text("PLATITEL", zp.sPlatitel);
    // The -1 prints an account without "-" at its full length.
    TREP_DavkaZP::BankaPremenne(report, *QMzdy, -1);
    text("IBAN", QMzdy->IsEmpty() ? QString() : QMzdy->FieldByName("iban").AsString());
    text("VYPLNIL", edtVyplnil->text());
    // Day, month and year run together: 5 March 2010 is "05032010". An invalid date prints as
    // empty text.
    text("DATUM", Datum().toString(S("ddMMyyyy")));
    text("NOVE", cmbTyp->currentIndex() == 0 ? S("X") : QString());
    text("OPRAVNE", cmbTyp->currentIndex() == 1 ? S("X") : QString());
    SpolocnePremenne(report);
  });
}

// Takes the same path through the table as the print, but ends in a file. Any exception, including
// those of Zapis, is caught and reported as a failure, so nothing leaves the click handler.
void TREP_MZDHlasenieZmenaForm::btnExportClick() {
  const TSYS_WaitCursor kurzor;
  try {
    TREP_MZDZmenaDavka::TVykaz v;
    v.zp = TREP_DavkaZP::Poistovna(cmbZostava->currentText());
    v.sDruh = cmbTyp->currentIndex() == 0 ? S("N") : S("O");
    v.nRok = Rok();
    v.nMesiac = Mesiac();
    v.dDatum = Datum();
    v.sSpracoval = SYS_Global->GetSpracovalMeno();
    // Checked before the rows are loaded, so the user does not edit them only to be refused
    // afterwards.
    if (!v.dDatum.isValid())
      throw EKolmar(S("Dátum je povinný údaj !"));
    QMzdy = OtvorRokTabulky("mzd_konfig_modul", Rok());
    QFirma = OtvorRokTabulky("firma", Rok());
    const QString sKod = cmbZostava->currentText().left(2);
    FillZmena(sKod);
    Uprava();
    // The page count is not needed here; the call is made for the sorting and the numbering.
    GroupZmena(sKod);
    // The folder is named by the first two characters of the identifier: "2500" gives "25". If the
    // insurer was not found the identifier is empty, and Zapis refuses it with an exception.
    TREP_MZDZmenaDavka::Davka(v, *QMzdy, *QFirma, tblZmena)
        .Zapis(v.zp.Identifikator().left(2),
               TREP_MZDZmenaDavka::Subor(QFirma->IsEmpty() ? QString() : QFirma->FieldByName(S("ico")).AsString(),
                                         v.dDatum));
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  // Reached after a failure as well, since the handler above does not rethrow.
  QMzdy.reset();
  QFirma.reset();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDHlasenieZmenaForm);
