#include "reports/tax/REP_MZDPrehladMesForm.h"

#include "payroll/MZD_DenVyplaty.h"
#include "reports/tax/MZD_PrehladMesVstForm19.h"
#include "reports/tax/MZD_PrehladMesVstForm24.h"
#include "reports/tax/REP_DanovyDialog.h"
#include "reports/tax/REP_MZDPrehladMesUdaje.h"
#include "reports/tax/REP_MZDPrehladMesVypocet.h"
#include "system/core/SYS_DateRoutines.h"
#include "system/core/SYS_EDane.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Hodiny.h"
#include "system/core/SYS_WaitCursor.h"
#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_MzdyRoutines.h"
#include "system/data/SYS_Query.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

int Rok() { return SYS_Global->sRok.toInt(); }

} // namespace

TREP_MZDPrehladMesForm::TREP_MZDPrehladMesForm() {
  setObjectName(S("REP_MZDPrehladMesForm"));
  setWindowTitle(S("Prehľad o príjmoch zo závislej činnosti (mesačný)"));
  PanelClient->setMinimumSize(743, 299);
  auto* pRiadky = new QHBoxLayout(PanelClient);
  auto* g = new QGridLayout;
  pRiadky->addLayout(g, 1);
  TREP_DanovyDialog::TRiadky riadky{PanelClient, g};
  edtUrad = CreateTextEdit(PanelClient, "edtUrad");
  riadky.Riadok("Daňový úrad", edtUrad);
  cmbDruh = new QComboBox(PanelClient);
  cmbDruh->setObjectName(S("cmbDruh"));
  cmbDruh->addItems({S("riadny"), S("opravný")});
  riadky.Riadok("Druh prehľadu", cmbDruh);
  cmbMesiac = new QComboBox(PanelClient);
  cmbMesiac->setObjectName(S("cmbMesiac"));
  riadky.Riadok("Mesiac", cmbMesiac);
  edtDatum = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtDatum");
  riadky.Riadok("Dátum", edtDatum);
  edtDatumOpr = TREP_DanovyDialog::PrazdnyDatum(PanelClient, "edtDatumOpr");
  riadky.Riadok("Dátum opravného", edtDatumOpr);
  riadky.Zamestnavatel("edt", edtPriezvisko, edtMeno, edtTitul, edtObchodne, edtForma);
  edtVyhotovil = CreateTextEdit(PanelClient, "edtVyhotovil");
  riadky.Riadok("Vyhotovil", edtVyhotovil);
  g->setRowStretch(riadky.r, 1);

  btnExport = TREP_DanovyDialog::ExportBox(*this, pRiadky, [this] { btnExportClick(); });
  cmbDruh->setFocus();
}

bool TREP_MZDPrehladMesForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka) || !KontrolaTypuOrganizacie())
    return false;
  const QString sMesiac = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac);
  bool bCislo = false;
  const int nMesiac = sMesiac.toInt(&bCislo);
  if (!bCislo) {
    SYS_Error->SetFail(S("'%1' nie je platné celé číslo").arg(sMesiac));
    return false;
  }
  FillMesiace(cmbMesiac);
  cmbDruh->setCurrentIndex(0);
  cmbMesiac->setCurrentIndex(nMesiac >= 13 ? 11 : nMesiac - 1);
  edtUrad->setText(SYS_Global->GetUdajFirmy(S("danovy_urad")));
  TREP_DanovyDialog::NaplnZamestnavatela(edtPriezvisko, edtMeno, edtTitul, edtObchodne, edtForma);
  edtDatum->setDate(TSYS_Hodiny::Dnes());
  // Who prepared it: the user logged in, as the prints' SPRACOVAL says.
  edtVyhotovil->setText(SYS_Global->sUserLogin);
  return true;
}

bool TREP_MZDPrehladMesForm::FRun() {
  const bool bVysledok = TREP_ParamForm::FRun();
  if (Rok() > 2012)
    SYS_Error->SetFail(S("Tlač výkazu od roku 2013 nie je podporovaná, na vytvorenie elektronického formátu a na "
                         "následnú tlač výkazu prosím používajte program eDane (tlačítko \"Export...\") !"));
  else
    SYS_Error->SetFail(S("Tlač výkazu za rok 2012 a skôr nie je k dispozícii !"));
  return bVysledok;
}

void TREP_MZDPrehladMesForm::btnExportClick() {
  const int nRok = Rok();
  if (nRok <= 2018)
    SYS_Error->SetFail(S("Export výkazu za rok %1 nie je k dispozícii !").arg(nRok));
  else if (nRok <= 2023)
    ExportPrehlad2019();
  else if (nRok <= 2025)
    ExportPrehlad2024();
  else
    ExportPrehlad2026();
}

void TREP_MZDPrehladMesForm::ExportPrehlad2026() {
  Export(TREP_MZDPrehladMesXml::v26, [] { return std::make_unique<TMZD_PrehladMesVstForm24>(); });
}

void TREP_MZDPrehladMesForm::ExportPrehlad2024() {
  Export(TREP_MZDPrehladMesXml::v24, [] { return std::make_unique<TMZD_PrehladMesVstForm24>(); });
}

void TREP_MZDPrehladMesForm::ExportPrehlad2019() {
  Export(TREP_MZDPrehladMesXml::v19, [] { return std::make_unique<TMZD_PrehladMesVstForm19>(); });
}

TREP_MZDPrehladMesUdaje TREP_MZDPrehladMesForm::Hlavicka() const {
  TREP_MZDPrehladMesUdaje u;
  const TREP_DanovyDialog::TFirma firma = TREP_DanovyDialog::Firma(Rok());
  u.sDic = firma.sDic;
  u.bOpravny = cmbDruh->currentIndex() == 1;
  u.dOpravny = TREP_DanovyDialog::Datum(edtDatumOpr);
  u.nMesiac = cmbMesiac->currentIndex() + 1;
  u.nRok = Rok();
  u.sPriezvisko = edtPriezvisko->text();
  u.sMeno = edtMeno->text();
  u.sTitul = edtTitul->text();
  u.sObchodne = edtObchodne->text();
  u.sForma = edtForma->text();
  u.sUlica = firma.sUlica;
  u.sCislo = firma.sCislo;
  u.sPsc = firma.sPsc;
  u.sObec = firma.sObec;
  u.sTelefon = firma.sTelefon;
  u.sEmail = firma.sEmail;
  u.sVyhotovil = edtVyhotovil->text();
  u.dVyhotovenie = TREP_DanovyDialog::Datum(edtDatum);
  return u;
}

void TREP_MZDPrehladMesForm::Export(const TREP_MZDPrehladMesXml::TVerzia& v,
                                    const std::function<std::unique_ptr<TMZD_PrehladMesVstForm19>()>& fFormular) {
  try {
    TREP_MZDPrehladMesUdaje u;
    {
      const TSYS_WaitCursor kurzor;
      u = Hlavicka();
      const QString sDenVyp = GetMzdyVarS(S("DENVYP"));
      if (sDenVyp.trimmed().isEmpty())
        throw EKolmar(S("Nie je vyplnený deň výplaty v konfigurácií miezd !"));
      // The lines shown are the chosen month's; the quarter sums add up every
      // month of the quarter up to it.
      for (const TREP_MZDPrehladMesVypocet::TSumy& s :
           TREP_MZDPrehladMesVypocet::Sumy(u.nRok, (u.nMesiac + 2) / 3 * 3 - 2, u.nMesiac)) {
        u.aRiadky = TREP_MZDPrehladMesVypocet::Riadky(s);
        u.nBonus += u.aRiadky[TREP_MZDPrehladMesVypocet::nRiadokC];
        u.nUrok += u.aRiadky[TREP_MZDPrehladMesVypocet::nRiadokF];
      }
      u.dDatum01 = TMZD_DenVyplaty::NasledujuciMesiac(sDenVyp, u.nRok, u.nMesiac);
    }
    const std::unique_ptr<TMZD_PrehladMesVstForm19> f = fFormular();
    Napln(*f, u);
    // However the form is closed, the export goes on with what it holds.
    f->exec();
    Precitaj(*f, u);
    const TSYS_WaitCursor kurzor;
    QString sSubor = XmlExportSubor(QLatin1String(v.sSubor), TSYS_Hodiny::Dnes());
    ExportXml(sSubor, TREP_MZDPrehladMesXml::Riadky(u, v), QLatin1String(v.sKod), EDaneMode());
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

void TREP_MZDPrehladMesForm::Napln(TMZD_PrehladMesVstForm19& f, const TREP_MZDPrehladMesUdaje& u) {
  for (int n = 0; n < int(u.aRiadky.size()); ++n)
    f.NastavSumu(n, u.aRiadky[n]);
  for (int n : f.RiadkyDatumov())
    f.NastavDatum(n, u.dDatum01);
  f.nBonus = u.nBonus;
  f.nPremium = u.nPremium;
  f.nUrok = u.nUrok;
  f.setWindowTitle(f.windowTitle() + S(" (mesiac: ") + GetNazovMesiaca(u.nMesiac) + u')');
  if (u.nMesiac % 3 != 0) {
    for (QWidget* p : f.Ziadost())
      p->setEnabled(false);
    return;
  }
  f.chkZiadostB->setChecked(f.nBonus > Currency());
  f.chkZiadostP->setChecked(f.nPremium > Currency());
  f.chkZiadostU->setChecked(f.nUrok > Currency());
}

void TREP_MZDPrehladMesForm::Precitaj(const TMZD_PrehladMesVstForm19& f, TREP_MZDPrehladMesUdaje& u) {
  u.nBonus = f.edtRozdielB->Value();
  u.nPremium = f.edtRozdielP->Value();
  u.nUrok = f.edtRozdielU->Value();
  for (int n = 0; n < int(u.aRiadky.size()); ++n)
    u.aRiadky[n] = f.Suma(n);
  u.dDatum01 = f.Datum(1);
  if (f.cmbMesiac01a) {
    u.nMesiac01a = f.cmbMesiac01a->currentIndex() + 1;
    u.nRok01a = f.edtRok01a->text().toInt();
    u.nSuma01a = f.edtSuma01a->Value();
    u.bPostup08b = f.chkPostup08b->isChecked();
  }
  u.bZiadostB = f.chkZiadostB->isChecked();
  u.bZiadostP = f.chkZiadostP->isChecked();
  u.bZiadostU = f.chkZiadostU->isChecked();
  u.bPoukazka = f.chkPoukazka->isChecked();
  u.bUcet = f.chkUcet->isChecked();
  u.sIban = f.edtIBAN->text();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDPrehladMesForm);
