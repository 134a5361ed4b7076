/*
 * Drives the monthly premium report from dialog to output. The chosen month, the working year and
 * the parameter record feed each run, and TREP_MZDSocPoistUdaje reads the rows and totals for it.
 * An export passes FBeforeOK, picks the schema version or the older template, and goes through
 * ZapisMVPP. The prints go through Tlac. Each run sets sTypVykazu before anything builds a file
 * name from it, and QPriloha holds the attachment rows while they are written or printed.
 */
#include "reports/insurance/REP_MZDSocPoistForm.h"

#include "payroll/setup/MZD_DenVyplaty.h"
#include "reports/insurance/REP_MZDSocPoistSablona.h"
#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QFrame>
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

// "ddmmyyyy", as the form's boxes take a date.
QString DatumBezBodiek(const QDate& d) { return TREP_MZDSocPoistXml::Datum(d).remove(u'.'); }

} // namespace

// Poradie copies the editor pointers when it is called, so it comes after the pay day row, whose
// callback sets DBDen_vyplaty, and after Stlpce.
TREP_MZDSocPoistForm::TREP_MZDSocPoistForm() {
  setObjectName(QStringLiteral("REP_MZDSocPoistForm"));
  setWindowTitle(S("Mesačný výkaz poistného a príspevkov do SP"));
  PanelClient->resize(558, 337);
  tblParam.AddField(QStringLiteral("DEN_VYPLATY"), TFieldType::DateTime);

  auto* pDen = new QWidget(PanelClient);
  TSYS_FormLayout(pDen, tblParam).Row("Den výplaty:", [this] {
    TItem item = MakeItem(TKind::Date, QStringLiteral("DEN_VYPLATY"));
    item.fDo = [this](QWidget* p) {
      DBDen_vyplaty = static_cast<TSYS_DBDateEdit*>(p);
      p->setObjectName(QStringLiteral("DBDen_vyplaty"));
    };
    return item;
  }());
  PanelClient->setLayout(Stlpce(pDen));
  Poradie({cmbZostava, cmbTyp_Vykazu, DBVyplnenie, edtVyplnil, cmbDo, DBDen_vyplaty, DBFO_Priezvisko, DBFO_Meno, DBFO_Tel,
           DBFO_Mail, btnExport});

  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

// Predvolby sets the month first, because NastavDenVyplaty derives the pay day from Mesiac().
bool TREP_MZDSocPoistForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  Predvolby(S("MVPP_PORTAL"));
  NastavDenVyplaty();
  cmbZostava->setFocus();
  return true;
}

QDate TREP_MZDSocPoistForm::DenVyplaty(int nRok, int nMesiac, const QString& sDenVyp) {
  return TMZD_DenVyplaty::NasledujuciAleboPosledny(sDenVyp, nRok, nMesiac);
}

// Overwrites a pay day typed by hand whenever the month changes. The record stays in edit mode
// until FBeforeOK posts it.
void TREP_MZDSocPoistForm::NastavDenVyplaty() {
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(S("DEN_VYPLATY"))
      .SetAsDateTime(QDateTime(DenVyplaty(Rok(), Mesiac(), GetMzdyVarS(S("DENVYP"))), QTime()));
}

void TREP_MZDSocPoistForm::MesiacZmeneny() { NastavDenVyplaty(); }

// Posting comes first so that the checks read the stored record. The pay day is tested before the
// person, and only the first failure is reported.
bool TREP_MZDSocPoistForm::FBeforeOK() {
  if (tblParam.Editing())
    tblParam.Post();
  if (tblParam.FieldByName(S("DEN_VYPLATY")).AsString().trimmed().isEmpty()) {
    SYS_Error->SetFail(S("Deň výplaty je povinný údaj !"));
    return false;
  }
  return OsobaVyplnena();
}

void TREP_MZDSocPoistForm::btnExportClick() {
  if (!FBeforeOK())
    return;
  // A month without a schema version yields null and takes the template route.
  if (const TREP_MvppVerzia* v = TREP_MvppVerzia::Pre(Rok(), Mesiac()))
    ExportMVPP(*v);
  else
    ExportMVPP2012();
}

TREP_MvppHlavicka TREP_MZDSocPoistForm::HlavickaMesiaca() const {
  TREP_MvppHlavicka h = Hlavicka(Rok(), Mesiac());
  h.dDenVyplaty = tblParam.FieldByName(S("DEN_VYPLATY")).AsDate();
  return h;
}

void TREP_MZDSocPoistForm::ExportMVPP(const TREP_MvppVerzia& v) {
  // Banka fills the header before Dokument turns it into bytes. The Od2021 layout is written
  // without that look-up.
  ZapisMVPP(v.bKurzarbeit, [this, &v](const TREP_SocPoistFondy& f, TREP_MvppHlavicka& h) {
    if (v.nTvar != TREP_MvppVerzia::TTvar::Od2021)
      Banka(v, h);
    return Dokument(v, h, f);
  });
}

void TREP_MZDSocPoistForm::ZapisMVPP(
    bool bKurzarbeit, const std::function<QByteArray(const TREP_SocPoistFondy&, TREP_MvppHlavicka&)>& fObsah) {
  // The header outlives the callbacks because two of them share it: the content step fills it and
  // the naming step reads it. Zapis must therefore ask for the content before the file name.
  TREP_MvppHlavicka h;
  Zapis(
      [&] {
        const TREP_MZDSocPoistUdaje u(Rok(), Mesiac(), bKurzarbeit);
        // ExportMVPP2012 builds its template path from this code inside fObsah, so it is set while
        // the data are read.
        sTypVykazu = TREP_MZDSocPoistUdaje::GetKodVykazu(u.nRok, u.nMesiac);
        TREP_SocPoistFondy f = u.LoadFondy();
        QPriloha = u.OpenPriloha();
        return f;
      },
      [&](const TREP_SocPoistFondy& f) {
        h = HlavickaMesiaca();
        return fObsah(f, h);
      },
      [&] { return TREP_MZDSocPoistXml::Subor(h); });
}

void TREP_MZDSocPoistForm::PrintVykaz() {
  const TREP_MZDSocPoistUdaje u(Rok(), Mesiac(), true);
  // Tlac names the template and the picture by sTypVykazu, so the code must be set before the
  // call.
  sTypVykazu = TREP_MZDSocPoistUdaje::GetKodVykazu(u.nRok, u.nMesiac);
  Tlac("mzd_vyksoc_", "socvyk_", Obdobie(), [this, &u](TSYS_Report& report) {
    const TREP_SocPoistFondy f = u.LoadFondy();
    Fondy(report, f, true);
    report.SetVariable(S("DEN_VYPLATY"), DatumBezBodiek(tblParam.FieldByName(S("DEN_VYPLATY")).AsDate()));
    report.SetVariable(S("PRILOHA"), f.Strany(Rok()));
  });
}

void TREP_MZDSocPoistForm::PrintPrilohy() {
  const TREP_MZDSocPoistUdaje u(Rok(), Mesiac(), true);
  sTypVykazu = TREP_MZDSocPoistUdaje::GetKodVykazu(u.nRok, u.nMesiac);
  Tlac("mzd_vyksocp_", "socpri_", Obdobie(), [this, &u](TSYS_Report& report) {
    // The rows are kept in the member, not in a local, because the report is given a bare pointer
    // and still reads them after this callback has returned.
    QPriloha = u.OpenPriloha();
    report.SetDataSet(S("frxDBPriloha_0808"), QPriloha.get());
  });
}

QString TREP_MZDSocPoistForm::Obdobie() const {
  // March 2023 gives "032023".
  return QStringLiteral("%1%2").arg(Mesiac(), 2, 10, QLatin1Char('0')).arg(Rok());
}

void TREP_MZDSocPoistForm::ExportMVPP2012() {
  // The short-time work premium is left out here, so it alone does not keep an ended contract in
  // the report. The template follows the form code: 2011 and 2012 read images/socpoist_0111.sbl,
  // earlier years socpoist_0808.sbl.
  ZapisMVPP(false, [this](const TREP_SocPoistFondy& f, TREP_MvppHlavicka& h) {
    // The template names the account as the schema of 2013 does: bank, code, number.
    Banka(*TREP_MvppVerzia::Pre(2013, 1), h);
    Adresa(h);
    return TREP_MZDSocPoistSablona::Subor(TREP_MZDSocPoistSablona::Vypln(
        TREP_MZDSocPoistSablona::Citaj(SYS_Global->sExePath + S("images/socpoist_") + sTypVykazu + S(".sbl")),
        TREP_MvppVerzia::TKoren::Mvpp, h, f, *QPriloha));
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDSocPoistForm);
