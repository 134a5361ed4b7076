/*
 * Exports and prints a contribution report for a payroll month, filed under the month of payment.
 * Each action builds a fresh TREP_MZDNpUdaje, which loads the totals and opens the attachment
 * rows. Both exports pass Zapis three steps, loading, building and naming, that share the header
 * h. The two prints give Tlac a callback that puts the data into the report.
 */
#include "reports/insurance/REP_MZDNpForm.h"

#include "reports/insurance/REP_MZDNpUdaje.h"
#include "reports/insurance/REP_MZDSocPoistSablona.h"
#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The working year is kept as text; one that is not a number converts to 0.
int Rok() { return SYS_Global->sRok.toInt(); }

} // namespace

TREP_MZDNpForm::TREP_MZDNpForm() {
  setObjectName(QStringLiteral("REP_MZDNpForm"));
  setWindowTitle(S("Výkaz poistného a príspevkov do SP"));
  PanelClient->resize(558, 420);

  auto* pStlpec = new QVBoxLayout(PanelClient);
  Label5 = new QLabel(S("Upozornenie: do hlavičky výkazu sa uvádza obdobie, v ktorom dochádza k zúčtovaniu = "
                        "vyplateniu.\n\nPríklad:\na.) za obdobie december 2012 budú príjmy zúčtované a vyplatené v "
                        "januári 2013,\n      tj. na výkaze sa uvádza obdobie 012013, číslo výkazu bude 01992013\nb.) "
                        "za obdobie január 2013 budú príjmy zúčtované a vyplatené vo februári 2013,\n      tj. na "
                        "výkaze sa uvádza obdobie 022013, číslo výkazu bude 02992013"),
                      PanelClient);
  Label5->setObjectName(S("Label5"));
  QFont font = Label5->font();
  font.setBold(true);
  Label5->setFont(font);
  pStlpec->addWidget(Label5);
  pStlpec->addWidget(Ciara(PanelClient, QFrame::HLine));

  pStlpec->addLayout(Stlpce(), 1);
  Poradie({cmbZostava, cmbTyp_Vykazu, DBVyplnenie, edtVyplnil, cmbDo, btnExport, DBFO_Priezvisko, DBFO_Meno, DBFO_Tel,
           DBFO_Mail});

  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

bool TREP_MZDNpForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  Predvolby(S("VPP_PORTAL"));
  cmbZostava->setFocus();
  return true;
}

// The check of the person runs only when the base class has accepted the form. The export calls
// this method as well, so it is held to the same checks.
bool TREP_MZDNpForm::FBeforeOK() { return TREP_ParamForm::FBeforeOK() && OsobaVyplnena(); }

// Made anew on each call, so it reflects the month chosen at that moment.
TREP_MZDNpUdaje TREP_MZDNpForm::Udaje() const { return TREP_MZDNpUdaje(Rok(), Mesiac()); }

void TREP_MZDNpForm::btnExportClick() {
  if (!FBeforeOK())
    return;
  const TREP_MZDNpUdaje u = Udaje();
  // The lookup uses the month of payment, not the chosen one. December 2012 is paid in January
  // 2013 and gets the XML of that month's version; November 2012 is paid in December 2012, finds
  // no version and goes to the template.
  if (const TREP_MvppVerzia* v = TREP_MvppVerzia::PreVpp(u.RokVyplaty(), u.MesiacVyplaty()))
    ExportVPP(*v);
  else
    ExportVPP2012();
}

void TREP_MZDNpForm::ExportVPP2012() {
  const TREP_MZDNpUdaje u = Udaje();
  // Declared outside the steps because the second one fills it and the third one names the file
  // from it, so building has to come before naming.
  TREP_MvppHlavicka h;
  Zapis(
      [&] {
        // The form code follows the payroll month, while the header below carries the month of
        // payment. The code also selects the template file, so it must be set before the building
        // step.
        sTypVykazu = TREP_MZDNpUdaje::GetKodVykazu(u.nRok, u.nMesiac);
        TREP_SocPoistFondy f = u.LoadFondy();
        // Kept in a member, so the rows are still open when the next step reads them.
        QPriloha = u.OpenPriloha();
        return f;
      },
      [&](const TREP_SocPoistFondy& f) {
        h = Hlavicka(u.RokVyplaty(), u.MesiacVyplaty());
        // The template names the account as the schema of 2013 does: bank, code, number.
        Banka(*TREP_MvppVerzia::PreVpp(2013, 1), h);
        Adresa(h);
        return TREP_MZDSocPoistSablona::Subor(TREP_MZDSocPoistSablona::Vypln(
            TREP_MZDSocPoistSablona::Citaj(SYS_Global->sExePath + S("images/vp_") + sTypVykazu + S(".sbl")),
            TREP_MvppVerzia::TKoren::Vpp, h, f, *QPriloha));
      },
      [&] { return TREP_MZDSocPoistXml::Subor(h, S("VPP")); });
}

// Works like ExportVPP2012, but the document comes from the schema version v, which also gives the
// name used for the file.
void TREP_MZDNpForm::ExportVPP(const TREP_MvppVerzia& v) {
  const TREP_MZDNpUdaje u = Udaje();
  TREP_MvppHlavicka h;
  Zapis(
      [&] {
        sTypVykazu = TREP_MZDNpUdaje::GetKodVykazu(u.nRok, u.nMesiac);
        TREP_SocPoistFondy f = u.LoadFondy();
        QPriloha = u.OpenPriloha();
        // The schemas before 2021 take a report without rows.
        if (v.nTvar == TREP_MvppVerzia::TTvar::Od2021 && QPriloha->IsEmpty())
          throw EKolmar(S("Príloha je prázdna, export bude prerušený !"));
        return f;
      },
      [&](const TREP_SocPoistFondy& f) {
        h = Hlavicka(u.RokVyplaty(), u.MesiacVyplaty());
        // Bank details are added only for the shapes before 2021.
        if (v.nTvar != TREP_MvppVerzia::TTvar::Od2021)
          Banka(v, h);
        return Dokument(v, h, f);
      },
      [&] { return TREP_MZDSocPoistXml::Subor(h, v.Vykaz()); });
}

void TREP_MZDNpForm::PrintVykaz() {
  const TREP_MZDNpUdaje u = Udaje();
  // Set before Tlac, which is passed only the name prefixes and the period, not the form code.
  sTypVykazu = TREP_MZDNpUdaje::GetKodVykazu(u.nRok, u.nMesiac);
  Tlac("mzd_np_", "vp_", u.Obdobie(), [this, &u](TSYS_Report& report) {
    const TREP_SocPoistFondy f = u.LoadFondy();
    Fondy(report, f, false);
    // The number of attachment pages is worked out from the row count in the totals, so the
    // summary can state it without opening the attachment.
    report.SetVariable(S("PRILOHA"), TREP_MZDNpUdaje::Strany(f.nRiadkov));
  });
}

void TREP_MZDNpForm::PrintPrilohy() {
  const TREP_MZDNpUdaje u = Udaje();
  sTypVykazu = TREP_MZDNpUdaje::GetKodVykazu(u.nRok, u.nMesiac);
  Tlac("mzd_npp_", "vpp_", u.Obdobie(), [this, &u](TSYS_Report& report) {
    // The report receives a bare pointer to the rows. The member keeps the dataset alive after
    // this callback returns.
    QPriloha = u.OpenPriloha();
    report.SetDataSet(S("frxDBPriloha_0808"), QPriloha.get());
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDNpForm);
