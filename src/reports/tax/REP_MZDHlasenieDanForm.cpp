#include "reports/tax/REP_MZDHlasenieDanForm.h"

#include "reports/tax/MZD_HlasenieVstForm23.h"
#include "reports/tax/REP_MZDHlasenieDanCasti.h"
#include "reports/tax/REP_MZDHlasenieDanUdaje.h"
#include "reports/tax/REP_MZDHlasenieDanXml.h"
#include "reports/tax/REP_MZDPrehladMesVypocet.h"
#include "system/core/SYS_EDane.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Hodiny.h"
#include "system/core/SYS_WaitCursor.h"
#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_Field.h"
#include "system/data/SYS_MzdyRoutines.h"
#include "system/data/SYS_Query.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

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

// The first day a date edit offers, shown as an empty edit: no date.
const QDate dZiadny(1900, 1, 1);

QDateEdit* Datum(QWidget* pRodic, const char* sMeno) {
  QDateEdit* p = CreateDateEdit(pRodic, sMeno);
  p->setMinimumDate(dZiadny);
  p->setSpecialValueText(S(" "));
  p->setDate(dZiadny);
  return p;
}

QDate DatumEditu(const QDateEdit* p) { return p->date() == dZiadny ? QDate() : p->date(); }

// The monthly lines of the statement's rows: the monthly statement's lines 0 to 8
// and A to F (its 9 to 14, here 14 to 19), the advances paid (row 9) equal to row 8.
void PripocitajMesiac(std::array<Currency, 100>& aRok, const TREP_MZDPrehladMesVypocet::TRiadky& r) {
  for (int n = 0; n <= 8; ++n)
    aRok[n] += r[n];
  aRok[9] += r[8];
  for (int n = 9; n <= 14; ++n)
    aRok[n + 5] += r[n];
}

} // namespace

TREP_MZDHlasenieDanForm::TREP_MZDHlasenieDanForm() {
  setObjectName(S("REP_MZDHlasenieDanForm"));
  setWindowTitle(S("Hlásenie o vyúčtovaní dane"));
  PanelClient->setMinimumSize(743, 299);
  auto* pRiadky = new QHBoxLayout(PanelClient);
  auto* g = new QGridLayout;
  pRiadky->addLayout(g, 1);
  int r = 0;
  const auto riadok = [&](const char* sPopis, QWidget* p) {
    g->addWidget(new QLabel(S(sPopis), PanelClient), r, 0);
    g->addWidget(p, r++, 1, 1, 3);
  };
  edtHR_Urad = CreateTextEdit(PanelClient, "edtHR_Urad");
  riadok("Daňový úrad", edtHR_Urad);
  cmbHR_Druh = new QComboBox(PanelClient);
  cmbHR_Druh->setObjectName(S("cmbHR_Druh"));
  cmbHR_Druh->addItems({S("hlásenie"), S("opravné hlásenie"), S("dodatočné hlásenie")});
  riadok("Druh hlásenia", cmbHR_Druh);
  edtHR_Dodatocne = Datum(PanelClient, "edtHR_Dodatocne");
  riadok("Dátum dod.", edtHR_Dodatocne);
  edtHR_Zuctovania = Datum(PanelClient, "edtHR_Zuctovania");
  riadok("Dátum zúčt.", edtHR_Zuctovania);
  edtHR_Vypracoval = CreateTextEdit(PanelClient, "edtHR_Vypracoval");
  riadok("Vypracoval", edtHR_Vypracoval);
  edtHR_Vypracovania = Datum(PanelClient, "edtHR_Vypracovania");
  riadok("Dátum vypr.", edtHR_Vypracovania);
  const auto skupina = [&](const char* sPopis, const QList<QLineEdit*>& aEdity) {
    g->addWidget(new QLabel(S(sPopis), PanelClient), r++, 0, 1, 4);
    for (int i = 0; i < aEdity.size(); ++i)
      g->addWidget(aEdity[i], r, i + 1);
    ++r;
  };
  edtHR_Priezvisko = CreateTextEdit(PanelClient, "edtHR_Priezvisko");
  edtHR_Meno = CreateTextEdit(PanelClient, "edtHR_Meno");
  edtHR_Titul = CreateTextEdit(PanelClient, "edtHR_Titul");
  skupina("Fyzická osoba (priezvisko, meno, titul)", {edtHR_Priezvisko, edtHR_Meno, edtHR_Titul});
  edtHR_Obchodne = CreateTextEdit(PanelClient, "edtHR_Obchodne");
  edtHR_Forma = CreateTextEdit(PanelClient, "edtHR_Forma");
  skupina("Právnická osoba (obchodné meno, právna forma)", {edtHR_Obchodne, edtHR_Forma});
  g->setRowStretch(r, 1);

  auto* pBevel = new QFrame(PanelClient);
  pBevel->setFrameShape(QFrame::VLine);
  pRiadky->addWidget(pBevel);
  auto* pExport = new QGroupBox(PanelClient);
  auto* pExportL = new QVBoxLayout(pExport);
  btnExport = new QPushButton(S("Export ..."), pExport);
  btnExport->setObjectName(S("btnExport"));
  QFont font(S("Tahoma"));
  font.setBold(true);
  btnExport->setFont(font);
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  pExportL->addWidget(btnExport);
  pExportL->addWidget(new QLabel(S("Elektronický XML\nformát výkazu,\nposielanie cez eDane / portál FSSR"), pExport));
  pExportL->addWidget(CreateEDane(pExport));
  pExportL->addStretch();
  pRiadky->addWidget(pExport, 0, Qt::AlignTop);
  cmbHR_Druh->setFocus();
}

bool TREP_MZDHlasenieDanForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka) || !KontrolaTypuOrganizacie())
    return false;
  cmbHR_Druh->setCurrentIndex(0);
  const QDate dDnes = TSYS_Hodiny::Dnes();
  const QDate dKoniecMarca(dDnes.year(), 3, 31);
  edtHR_Zuctovania->setDate(dDnes > dKoniecMarca ? dKoniecMarca : dDnes);
  // Who prepared it: the user logged in, as the prints' SPRACOVAL says.
  edtHR_Vypracoval->setText(SYS_Global->sUserLogin);
  edtHR_Vypracovania->setDate(dDnes);
  edtHR_Urad->setText(SYS_Global->GetUdajFirmy(S("danovy_urad")));
  if (SYS_Global->JeFirmaFO()) {
    edtHR_Priezvisko->setText(SYS_Global->GetUdajFirmy(S("FO_PRIEZVISKO")));
    edtHR_Meno->setText(SYS_Global->GetUdajFirmy(S("FO_MENO")));
    edtHR_Titul->setText(SYS_Global->GetUdajFirmy(S("FO_TITUL")));
  } else {
    edtHR_Obchodne->setText(SYS_Global->GetUdajFirmy(S("FIRMA_NAZOV")));
    edtHR_Forma->setText(GetMzdyVarS(S("PRAVNA_FORMA_DU")));
  }
  return true;
}

bool TREP_MZDHlasenieDanForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npHore = Currency(1);
  npVlavo = Currency(1);
  return true;
}

bool TREP_MZDHlasenieDanForm::FRun() {
  const bool bVysledok = TREP_ParamForm::FRun();
  if (Rok() >= 2012)
    SYS_Error->SetFail(S("Tlač výkazu od roku 2012 nie je podporovaná, na vytvorenie elektronického formátu a na "
                         "následnú tlač výkazu prosím používajte program eDane (tlačítko \"Export...\") !"));
  else
    SYS_Error->SetFail(S("Tlač hlásenia za rok %1 nie je k dispozícii !").arg(Rok()));
  return bVysledok;
}

void TREP_MZDHlasenieDanForm::btnExportClick() {
  // The writers of the years up to 2022 are not built yet.
  if (Rok() <= 2022)
    SYS_Error->SetFail(S("Export hlásenia za rok %1 nie je k dispozícii !").arg(Rok()));
  else
    ExportHlasenie2023();
}

void TREP_MZDHlasenieDanForm::ChybaPrilohy() {
  SYS_Error->SetFail(S("Chyba pri generovaní prílohy, chybové hlásenie: \r\r") +
                     ExceptionText(std::current_exception()));
}

void TREP_MZDHlasenieDanForm::FillCast4() {
  tblCast4.clear();
  try {
    tblCast4 = TREP_MZDHlasenieDanCasti::Cast4(Rok());
  } catch (...) {
    ChybaPrilohy();
  }
}

void TREP_MZDHlasenieDanForm::FillCast5() {
  tblCast5.clear();
  try {
    tblCast5 = TREP_MZDHlasenieDanCasti::Cast5(Rok());
  } catch (...) {
    ChybaPrilohy();
  }
}

void TREP_MZDHlasenieDanForm::AddZoznamDeti(int nPracovnik, QStringList& aRiadky) {
  if (nPracovnik == 0)
    return;
  try {
    if (!bDeti) {
      aDeti = TREP_MZDHlasenieDanCasti::ZoznamyDeti(Rok());
      bDeti = true;
    }
    aRiadky << aDeti.value(nPracovnik);
  } catch (...) {
    SYS_Error->SetFail(S("Chyba pri generovaní zoznamu detí, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
  }
}

TREP_MZDHlasenieDanUdaje TREP_MZDHlasenieDanForm::Hlavicka() const {
  TREP_MZDHlasenieDanUdaje u;
  // The firm's data of the year in one read; a year without its row gives them
  // empty.
  auto q = CreateQuery();
  q->SQL = QStringList{S("SELECT dic, ulica, cislo, psc, obec, telefon, email FROM ksz.firma WHERE rok = :rok")};
  q->SetParam(S("rok"), Rok());
  q->Open();
  const auto firma = [&q](const char* s) { return q->IsEmpty() ? QString() : q->FieldByName(S(s)).AsString(); };
  u.sDic = firma("dic");
  u.sUlica = firma("ulica");
  u.sCislo = firma("cislo");
  u.sPsc = firma("psc");
  u.sObec = firma("obec");
  u.sTelefon = firma("telefon");
  u.sEmail = firma("email");
  u.nRok = Rok();
  u.nDruh = cmbHR_Druh->currentIndex();
  u.dDodatocne = DatumEditu(edtHR_Dodatocne);
  u.dZuctovania = DatumEditu(edtHR_Zuctovania);
  u.dVypracovania = DatumEditu(edtHR_Vypracovania);
  u.sPriezvisko = edtHR_Priezvisko->text();
  u.sMeno = edtHR_Meno->text();
  u.sTitul = edtHR_Titul->text();
  u.sObchodne = edtHR_Obchodne->text();
  u.sForma = edtHR_Forma->text();
  u.sVypracoval = edtHR_Vypracoval->text();
  auto qUcet = CreateQuery();
  qUcet->SQL = QStringList{S("SELECT iban FROM ksz.mzd_konfig_prikaz WHERE rok = :rok")};
  qUcet->SetParam(S("rok"), Rok());
  qUcet->Open();
  u.sIban = qUcet->IsEmpty() ? QString() : qUcet->FieldByName("iban").AsString();
  return u;
}

void TREP_MZDHlasenieDanForm::ExportHlasenie2023() {
  try {
    TREP_MZDHlasenieDanUdaje u;
    TMZD_HlasenieVstForm23 f;
    {
      const TSYS_WaitCursor kurzor;
      if (GetMzdyVarS(S("DENVYP")).trimmed().isEmpty())
        throw EKolmar(S("Nie je vyplnený deň výplaty v konfigurácií miezd !"));
      u = Hlavicka();
      for (const TREP_MZDPrehladMesVypocet::TSumy& s : TREP_MZDPrehladMesVypocet::Sumy(u.nRok, 1, 12))
        PripocitajMesiac(u.aRiadky, TREP_MZDPrehladMesVypocet::Riadky(s));
      const Currency d = u.aRiadky[8] - u.aRiadky[9];
      u.aRiadky[10] = d < Currency() ? -d : Currency();
      u.aRiadky[11] = d > Currency() ? d : Currency();
      for (int n : f.Riadky())
        f.NastavSumu(n, u.aRiadky[n]);
      FillCast4();
      FillCast5();
    }
    // However the form is closed, the export goes on with what it holds.
    f.exec();
    for (int n : f.Riadky())
      u.aRiadky[n] = f.Suma(n);
    const TSYS_WaitCursor kurzor;
    u.aCast4 = tblCast4;
    u.aCast5 = tblCast5;
    bDeti = false;
    for (const auto& r : tblCast4)
      AddZoznamDeti(r.PRACOVNIK, u.aDeti[r.PRACOVNIK]);
    for (const auto& r : tblCast5)
      if (!u.aDeti.contains(r.PRACOVNIK))
        AddZoznamDeti(r.PRACOVNIK, u.aDeti[r.PRACOVNIK]);
    QString sSubor = XmlExportSubor(S("hlasenie"), TSYS_Hodiny::Dnes());
    ExportXml(sSubor, TREP_MZDHlasenieDanXml::Riadky(u, TREP_MZDHlasenieDanXml::v23),
              QLatin1String(TREP_MZDHlasenieDanXml::v23.sKod), EDaneMode());
  } catch (...) {
    SYS_Error->SetFail(FailText(S("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDHlasenieDanForm);
