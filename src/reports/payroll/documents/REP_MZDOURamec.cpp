/*
 * Lets the user choose between the current employee and the marked ones, offers place, date and
 * contacts for editing, and prints a three-page template for the chosen employees. The constructor
 * builds the dialog and declares the fields of tblParam, FInit gives them new defaults on each
 * opening, and FRun posts the edits, queries the names and passes everything to the report. The
 * two small classes at the end only hand their own TDokument to this frame. tblParam links the
 * steps, so a field has to be added there before a layout or FInit can use its name.
 */
#include "reports/payroll/documents/REP_MZDOURamec.h"

#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
const char* const aTexty[] = {"edtV", "edtVypracoval", "edtTelefon", "edtKontakt", "edtZodp"};
} // namespace

TREP_MZDOURamec::TREP_MZDOURamec(const TDokument& d) : d(d) {
  setObjectName(QLatin1String(d.sFormular));
  setWindowTitle(S(d.sNazov));
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pTlacit = new QGroupBox(S("  Tlačiť  "), PanelClient);
  auto* pVolby = new QVBoxLayout(pTlacit);
  rbtAktualny = new QRadioButton(S("aktuálny záznam"), pTlacit);
  rbtAktualny->setObjectName(S("rbtAktualny"));
  rbtVsetky = new QRadioButton(S("všetky označené záznamy"), pTlacit);
  rbtVsetky->setObjectName(S("rbtVsetky"));
  pVolby->addWidget(rbtAktualny);
  pVolby->addWidget(rbtVsetky);
  pKlient->addWidget(pTlacit);
  // The layouts below are given tblParam and refer to these fields by name, so the fields are
  // added first.
  tblParam.AddField(S("edtDna"), TFieldType::DateTime);
  for (const char* s : aTexty)
    tblParam.AddField(QLatin1String(s), TFieldType::String, 250);
  auto* pPolia = new QWidget(PanelClient);
  TItem vypracoval = Edit(S("edtVypracoval")), telefon = Edit(S("edtTelefon"));
  // The two rows are hidden rather than left out. Their fields exist for both documents, so FInit
  // and FRun can fill and read them without asking which document is open.
  if (!d.bVypracoval) {
    vypracoval.Skryty();
    telefon.Skryty();
  }
  TSYS_FormLayout(pPolia, tblParam)
      .Row("V (miesto):", Edit(S("edtV")))
      .Row("Dňa:", Date(S("edtDna")))
      .Row("Vypracoval:", vypracoval)
      .Row("Tel.:", telefon);
  pKlient->addWidget(pPolia);
  pKlient->addWidget(new QLabel(S("Zamestnávateľ:"), PanelClient));
  auto* pZamestnavatel = new QWidget(PanelClient);
  TSYS_FormLayout(pZamestnavatel, tblParam).Row("Kontakt:", Edit(S("edtKontakt"))).Row("Zodp. osoba:", Edit(S("edtZodp")));
  pKlient->addWidget(pZamestnavatel);
  pKlient->addStretch();
}

// A telephone made up of blanks counts as missing and gives way to the mobile. The last trim
// removes the three separating blanks when one side is empty: no e-mail and the telephone "123"
// give just "123".
QString TREP_MZDOURamec::Kontakt(const QString& sEmail, const QString& sTelefon, const QString& sMobil) {
  return (sEmail + S("   ") + (sTelefon.trimmed().isEmpty() ? sMobil : sTelefon)).trimmed();
}

// With nPocetSub at 0 or 1 the current record is preselected, from 2 upwards all the marked ones.
// The defaults are assigned after the base class has run, so they replace whatever these fields
// held by then.
bool TREP_MZDOURamec::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  (nPocetSub < 2 ? rbtAktualny : rbtVsetky)->setChecked(true);
  if (!tblParam.Editing())
    tblParam.Edit();
  const auto udaj = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)); };
  const QString sTelefon = udaj("TELEFON");
  tblParam.FieldByName(S("edtDna")).SetAsDate(TSYS_Hodiny::Dnes());
  tblParam.FieldByName(S("edtVypracoval")).SetAsString(SYS_Global->GetSpracovalMeno());
  tblParam.FieldByName(S("edtTelefon")).SetAsString(sTelefon);
  tblParam.FieldByName(S("edtV")).SetAsString(udaj("OBEC"));
  tblParam.FieldByName(S("edtKontakt")).SetAsString(Kontakt(udaj("EMAIL"), sTelefon, udaj("MOBIL")));
  tblParam.FieldByName(S("edtZodp")).SetAsString(S("Nie je určená."));
  return true;
}

// The margins are 5 mm whatever the catalogue row stores.
bool TREP_MZDOURamec::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5))
    return false;
  // Set after the call, which also receives nbFixOkraj, so that true stands whatever the call left
  // in it.
  nbFixOkraj = true;
  return true;
}

std::unique_ptr<TSYS_DataSet> TREP_MZDOURamec::Zamestnanci(const QList<int>& aSubjekty) {
  QStringList aCisla;
  for (const int n : aSubjekty)
    aCisla << QString::number(n);
  auto pData = CreateQuery();
  pData->SQL = QStringList{
      S("SELECT CASE WHEN coalesce(titul, '') <> '' THEN titul || ' ' ELSE '' END || trim(coalesce(meno, '')) || ' ' || "
        "trim(coalesce(priezvisko, '')) AS zamestnanec FROM ksz.mzd_zakladne_udaje "
        "WHERE cislo_subjektu = ANY (CAST(:cisla AS integer[])) ORDER BY priezvisko, meno, titul")};
  // The numbers travel as a single array literal: 3 and 8 become "{3,8}". An empty list becomes
  // "{}", which matches no row, and a number listed twice does not double its row, because ANY
  // only tests membership.
  pData->SetParam(S("cisla"), u'{' + aCisla.join(u',') + u'}');
  pData->Open();
  return pData;
}

bool TREP_MZDOURamec::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  if (tblParam.Editing())
    tblParam.Post();
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    // The report is given only a bare pointer to this data set, so the member owns it until
    // PrintReport has returned.
    QData = Zamestnanci(rbtVsetky->isChecked() ? aSubjekty : QList<int>{nSubjektAkt});
    SYS_ReportForm->LoadReport(QLatin1String(d.sSablona));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // All three pages have to be in the template; a missing one stops the print with an exception
    // before any data is attached. For i = 2 and the confirmation the picture is
    // images/mz_ou_potvrdenie_2.jpg under the program's path.
    for (int i = 1; i <= 3; ++i) {
      TSYS_ReportPage* pPage = report.FindPage(S("Page%1").arg(i));
      if (!pPage)
        throw EKolmar(S("Šablóna nemá stranu Page%1 !").arg(i));
      pPage->Background = SYS_Global->sExePath + S("images/%1_%2.jpg").arg(QLatin1String(d.sObrazky)).arg(i);
    }
    report.SetDataSet(S("Master Data"), QData.get());
    // The firm's name, address and ICO are read at print time, whereas the place, the contact and
    // the responsible person come from the dialog, where the user may have changed the defaults.
    const auto udaj = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)); };
    const auto text = [this](const char* s) { return tblParam.FieldByName(QLatin1String(s)).AsString(); };
    report.SetVariable(S("MIESTO"), text("edtV"));
    report.SetVariable(S("DNA"), tblParam.FieldByName(S("edtDna")).AsDate());
    report.SetVariable(S("VYPRACOVAL"), text("edtVypracoval"));
    report.SetVariable(S("TELEFON"), text("edtTelefon"));
    report.SetVariable(S("FIRMA"), udaj("FIRMA_NAZOV"));
    // The parts are joined by single blanks, and an empty part still leaves its blank.
    report.SetVariable(S("ADRESA"), QStringList{udaj("ULICA"), udaj("CISLO"), udaj("PSC"), udaj("OBEC")}.join(u' '));
    report.SetVariable(S("ICO"), udaj("ICO"));
    report.SetVariable(S("KONTAKT"), text("edtKontakt"));
    report.SetVariable(S("ZODP"), text("edtZodp"));
  });
  QData.reset();
  return true;
}

TREP_MZDOUPotvrdenieForm::TREP_MZDOUPotvrdenieForm()
    : TREP_MZDOURamec({"Potvrdenie o spracúvaní osobných údajov", "REP_MZDOUPotvrdenieForm", "mzd_ou_potvrdenie",
                       "mz_ou_potvrdenie", true}) {}

TREP_MZDOUOboznamenieForm::TREP_MZDOUOboznamenieForm()
    : TREP_MZDOURamec({"Oboznámenie k spracúvaniu osobných údajov", "REP_MZDOUOboznamenieForm",
                       "mzd_ou_oboznamenie", "mz_ou_oboznamenie", false}) {}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDOUPotvrdenieForm);
KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDOUOboznamenieForm);
