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
#include "system/data/session/SYS_VykazAdresy.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

int Rok() { return SYS_Global->sRok.toInt(); }

QFrame* Ciara(QWidget* pRodic, QFrame::Shape nTvar) {
  auto* p = new QFrame(pRodic);
  p->setFrameShape(nTvar);
  p->setFrameShadow(QFrame::Sunken);
  return p;
}

// The editor made for a field, under the name the report's code knows it by.
template <class T>
TItem Pole(const char* sPole, const char* sMeno, T*& pEditor) {
  TItem item = MakeItem(std::is_same_v<T, TSYS_DBDateEdit> ? TKind::Date : TKind::Edit, QLatin1String(sPole));
  item.fDo = [&pEditor, sMeno](QWidget* p) {
    pEditor = static_cast<T*>(p);
    p->setObjectName(QLatin1String(sMeno));
  };
  return item;
}

// "ddmmyyyy", as the form's boxes take a date.
QString DatumBezBodiek(const QDate& d) { return TREP_MZDSocPoistXml::Datum(d).remove(u'.'); }

} // namespace

TREP_MZDSocPoistForm::TREP_MZDSocPoistForm() {
  setObjectName(QStringLiteral("REP_MZDSocPoistForm"));
  setWindowTitle(S("Mesačný výkaz poistného a príspevkov do SP"));
  PanelClient->resize(558, 337);
  tblParam.AddField(QStringLiteral("VYPLNENIE"), TFieldType::DateTime);
  tblParam.AddField(QStringLiteral("DEN_VYPLATY"), TFieldType::DateTime);
  tblParam.AddField(QStringLiteral("FO_PRIEZVISKO"), TFieldType::String, 36);
  tblParam.AddField(QStringLiteral("FO_MENO"), TFieldType::String, 24);
  tblParam.AddField(QStringLiteral("FO_TEL"), TFieldType::String, 50);
  tblParam.AddField(QStringLiteral("FO_MAIL"), TFieldType::String, 255);

  auto* pKlient = new QHBoxLayout(PanelClient);
  auto* pLavy = new QVBoxLayout;
  auto* pVolba = new QGridLayout;
  pVolba->addWidget(new QLabel(S("Zostava:"), PanelClient), 0, 0);
  cmbZostava = CreateComboBox(PanelClient, "cmbZostava", {});
  pVolba->addWidget(cmbZostava, 0, 1);
  pVolba->addWidget(new QLabel(S("Typ výkazu:"), PanelClient), 1, 0);
  cmbTyp_Vykazu = CreateComboBox(PanelClient, "cmbTyp_Vykazu", {});
  cmbTyp_Vykazu->addItems({S("riadny"), S("opravný")});
  pVolba->addWidget(cmbTyp_Vykazu, 1, 1);
  pLavy->addLayout(pVolba);
  pLavy->addWidget(Ciara(PanelClient, QFrame::HLine));

  auto* pFormular = new QWidget(PanelClient);
  TSYS_FormLayout(pFormular, tblParam).Row("Dátum vyplnenia formulára:", Pole("VYPLNENIE", "DBVyplnenie", DBVyplnenie));
  auto* pVyplnil = new QHBoxLayout;
  pVyplnil->addWidget(new QLabel(S("Vyplnil:"), PanelClient));
  edtVyplnil = CreateTextEdit(PanelClient, "edtVyplnil");
  pVyplnil->addWidget(edtVyplnil);
  pLavy->addWidget(pFormular);
  pLavy->addLayout(pVyplnil);
  pLavy->addWidget(Ciara(PanelClient, QFrame::HLine));

  auto* pObdobie = new QHBoxLayout;
  pObdobie->addWidget(new QLabel(S("Obdobie:"), PanelClient));
  cmbDo = CreateComboBox(PanelClient, "cmbDo", {});
  FillMesiace(cmbDo);
  pObdobie->addWidget(cmbDo);
  pLavy->addLayout(pObdobie);
  auto* pDen = new QWidget(PanelClient);
  TSYS_FormLayout(pDen, tblParam).Row("Den výplaty:", Pole("DEN_VYPLATY", "DBDen_vyplaty", DBDen_vyplaty));
  pLavy->addWidget(pDen);
  pLavy->addWidget(Ciara(PanelClient, QFrame::HLine));

  pLavy->addWidget(new QLabel(S("FO, ktorá plní povinnosti voči SP (mzdová učtáreň)"), PanelClient));
  auto* pOsoba = new QWidget(PanelClient);
  TSYS_FormLayout(pOsoba, tblParam)
      .Row("Priezvisko:", Pole("FO_PRIEZVISKO", "DBFO_Priezvisko", DBFO_Priezvisko))
      .Row("Meno:", Pole("FO_MENO", "DBFO_Meno", DBFO_Meno))
      .Row("Telefón:", Pole("FO_TEL", "DBFO_Tel", DBFO_Tel))
      .Row("Email:", Pole("FO_MAIL", "DBFO_Mail", DBFO_Mail));
  pLavy->addWidget(pOsoba);
  pLavy->addStretch();
  pKlient->addLayout(pLavy, 1);
  pKlient->addWidget(Ciara(PanelClient, QFrame::VLine));

  auto* pPravy = new QVBoxLayout;
  btnExport = new QPushButton(S("Export ..."), PanelClient);
  btnExport->setObjectName(S("btnExport"));
  QFont font = btnExport->font();
  font.setBold(true);
  btnExport->setFont(font);
  // Enter in a field moves on to the next one; it never writes the file.
  btnExport->setAutoDefault(false);
  Label1 = new QLabel(S("Elektronický XML\nformát výkazu,\nposielanie cez stránku"), PanelClient);
  Label1->setObjectName(S("Label1"));
  Label2 = new QLabel(PanelClient);
  Label2->setObjectName(S("Label2"));
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->setStyleSheet(S("color: blue; text-decoration: underline;"));
  pPravy->addWidget(btnExport);
  pPravy->addWidget(Label1);
  pPravy->addWidget(Label2);
  pPravy->addStretch();
  pKlient->addLayout(pPravy);

  connect(cmbDo, &QComboBox::activated, this, [this] { cmbDoChange(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  connect(Label2, &QLabel::linkActivated, this, [this] { Label2Click(); });
}

bool TREP_MZDSocPoistForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  cmbZostava->clear();
  cmbZostava->addItems({S("Sumárna strana"), S("Príloha")});
  cmbZostava->setCurrentIndex(0);
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(S("VYPLNENIE")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
  cmbTyp_Vykazu->setCurrentIndex(0);
  const int nMzdy = MzdyMesiac();
  cmbDo->setCurrentIndex(nMzdy == 13 ? 11 : qBound(0, nMzdy - 1, 11));
  NastavDenVyplaty();
  for (const char* s : {"FO_PRIEZVISKO", "FO_MENO", "FO_TEL", "FO_MAIL"})
    tblParam.FieldByName(S(s)).SetAsString(GetMzdyVarS(S(s)));
  edtVyplnil->setText(SYS_Global->sUserLogin);
  const QString sPortal = GetAdresaVykazu(S("MVPP_PORTAL"), S("EZU"));
  Label2->setText(S("<a href=\"%1\">%1</a>").arg(sPortal.toHtmlEscaped()));
  Label2->setToolTip(sPortal);
  Label2->setVisible(!sPortal.isEmpty());
  cmbZostava->setFocus();
  return true;
}

int TREP_MZDSocPoistForm::MzdyMesiac() { return SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).toInt(); }

int TREP_MZDSocPoistForm::Mesiac() const { return cmbDo->currentIndex() + 1; }

QDate TREP_MZDSocPoistForm::DenVyplaty(int nRok, int nMesiac, const QString& sDenVyp) {
  return TMZD_DenVyplaty::NasledujuciAleboPosledny(sDenVyp, nRok, nMesiac);
}

void TREP_MZDSocPoistForm::NastavDenVyplaty() {
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(S("DEN_VYPLATY"))
      .SetAsDateTime(QDateTime(DenVyplaty(Rok(), Mesiac(), GetMzdyVarS(S("DENVYP"))), QTime()));
}

void TREP_MZDSocPoistForm::cmbDoChange() {
  const int nMzdy = MzdyMesiac();
  if (cmbDo->currentIndex() > nMzdy - 1)
    cmbDo->setCurrentIndex(qMax(0, nMzdy - 1));
  NastavDenVyplaty();
}

void TREP_MZDSocPoistForm::Label2Click() { SYS_DocumentOpener()(QUrl(Label2->toolTip())); }

bool TREP_MZDSocPoistForm::FBeforeOK() {
  if (tblParam.Editing())
    tblParam.Post();
  const struct {
    const char* sPole;
    const char* sSprava;
  } aKontroly[] = {{"DEN_VYPLATY", "Deň výplaty je povinný údaj !"},
                   {"FO_PRIEZVISKO", "Priezvisko osoby, ktorá plní povinnosti voči SP, je povinný údaj !"},
                   {"FO_MENO", "Meno osoby, ktorá plní povinnosti voči SP, je povinný údaj !"},
                   {"FO_TEL", "Telefón osoby, ktorá plní povinnosti voči SP, je povinný údaj !"},
                   {"FO_MAIL", "E-mail osoby, ktorá plní povinnosti voči SP, je povinný údaj !"}};
  for (const auto& k : aKontroly)
    if (tblParam.FieldByName(S(k.sPole)).AsString().trimmed().isEmpty()) {
      SYS_Error->SetFail(S(k.sSprava));
      return false;
    }
  return true;
}

void TREP_MZDSocPoistForm::btnExportClick() {
  if (!FBeforeOK())
    return;
  if (const TREP_MvppVerzia* v = TREP_MvppVerzia::Pre(Rok(), Mesiac()))
    ExportMVPP(*v);
  else
    ExportMVPP2012();
}

TREP_MvppHlavicka TREP_MZDSocPoistForm::Hlavicka() const {
  const auto mzdy = [this](const char* s) { return QMzdy->IsEmpty() ? QString() : QMzdy->FieldByName(S(s)).AsString(); };
  const auto firma = [this](const char* s) { return QFirma->IsEmpty() ? QString() : QFirma->FieldByName(S(s)).AsString(); };
  const auto param = [this](const char* s) -> const TSYS_Field& { return tblParam.FieldByName(S(s)); };
  TREP_MvppHlavicka h;
  h.nRok = Rok();
  h.nMesiac = Mesiac();
  h.bOpravny = cmbTyp_Vykazu->currentIndex() != 0;
  h.dDenVyplaty = param("DEN_VYPLATY").AsDate();
  h.dVyplnenie = param("VYPLNENIE").AsDate();
  h.sPriezvisko = param("FO_PRIEZVISKO").AsString();
  h.sMeno = param("FO_MENO").AsString();
  h.sTel = param("FO_TEL").AsString();
  h.sMail = param("FO_MAIL").AsString();
  h.sZostavil = edtVyplnil->text();
  h.sIcz = mzdy("icz");
  h.sIban = mzdy("iban");
  h.sIco = firma("ico");
  h.sNazov = firma("firma_nazov");
  return h;
}

void TREP_MZDSocPoistForm::ExportMVPP(const TREP_MvppVerzia& v) {
  Zapis(v.bKurzarbeit, [this, &v](const TREP_SocPoistFondy& f, TREP_MvppHlavicka& h) {
    const QString sHost = GetMennyPriestorVykazu(S("MVPP"), v.Nazov());
    if (v.nTvar != TREP_MvppVerzia::TTvar::Od2021)
      Banka(h);
    // The lines first: what they refuse leaves no warning of a file not written.
    const QStringList aRiadky = TREP_MZDSocPoistXml::Riadky(v, sHost, h, f, *QPriloha);
    if (v.nTvar != TREP_MvppVerzia::TTvar::Rok2013 && h.sIban.isEmpty())
      SYS_Error->SetWarning(S("POZOR - IBAN číslo účtu v konfigurácií miezd nie je vyplnené, výkaz bol vytvorený bez účtu "
                              "IBAN !"));
    return (aRiadky.join(S("\r\n")) + S("\r\n")).toUtf8();
  });
}

void TREP_MZDSocPoistForm::Zapis(bool bKurzarbeit,
                                 const std::function<QByteArray(const TREP_SocPoistFondy&, TREP_MvppHlavicka&)>& fObsah) {
  const TSYS_WaitCursor kurzor;
  try {
    const TREP_MZDSocPoistUdaje u(Rok(), Mesiac(), bKurzarbeit);
    sTypVykazu = TREP_MZDSocPoistUdaje::GetKodVykazu(u.nRok, u.nMesiac);
    const TREP_SocPoistFondy f = u.LoadFondy();
    QPriloha = u.OpenPriloha();
    OtvorMzdyFirmu();
    TREP_MvppHlavicka h = Hlavicka();
    const QByteArray aObsah = fObsah(f, h);
    QString sSubor = SYS_Global->sExePath + S("XML/") + TREP_MZDSocPoistXml::Subor(h);
    WriteRawFile(sSubor, aObsah);
    SYS_Error->SetWarning(S("Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + sSubor);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  QPriloha.reset();
  ZatvorMzdyFirmu();
}

QString TREP_MZDSocPoistForm::Eura(const Currency& c) {
  const QString s = CurrToStrDot(c, 2);
  return s.left(s.size() - 3);
}

QString TREP_MZDSocPoistForm::Centy(const Currency& c) { return CurrToStrDot(c, 2).right(2); }

bool TREP_MZDSocPoistForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  cmbZostava->currentIndex() == 0 ? PrintVykaz() : PrintPrilohy();
  QPriloha.reset();
  ZatvorMzdyFirmu();
  return true;
}

void TREP_MZDSocPoistForm::Tlac(const char* sSablona, const char* sObrazok,
                                const std::function<void(const TREP_MZDSocPoistUdaje&, TSYS_Report&)>& fPremenne) {
  const TREP_MZDSocPoistUdaje u(Rok(), Mesiac(), true);
  const TSYS_WaitCursor kurzor;
  PrintReport([&] {
    sTypVykazu = TREP_MZDSocPoistUdaje::GetKodVykazu(u.nRok, u.nMesiac);
    OtvorMzdyFirmu();
    SYS_ReportForm->LoadReport(QLatin1String(sSablona) + sTypVykazu);
    TSYS_Report& report = SYS_ReportForm->frxReport;
    if (report.Pages().empty())
      throw EKolmar(S("Šablóna výkazu nemá žiadnu stranu !"));
    report.Pages().front()->Background =
        SYS_Global->sExePath + S("images/") + QLatin1String(sObrazok) + sTypVykazu + S(".jpg");
    report.SetDataSet(S("frxDBFirma"), QFirma.get());
    report.SetDataSet(S("frxDBMzdy"), QMzdy.get());
    const auto text = [&report](const char* s, const QString& sHodnota) { report.SetVariable(S(s), sHodnota); };
    text("OBDOBIE", QStringLiteral("%1%2").arg(Mesiac(), 2, 10, QLatin1Char('0')).arg(Rok()));
    report.SetVariable(S("RIADNY"), cmbTyp_Vykazu->currentIndex() == 0);
    text("DATUM", DatumBezBodiek(tblParam.FieldByName(S("VYPLNENIE")).AsDate()));
    text("VYPLNIL", edtVyplnil->text());
    fPremenne(u, report);
    SpolocnePremenne(report);
  });
}

void TREP_MZDSocPoistForm::PrintVykaz() {
  Tlac("mzd_vyksoc_", "socvyk_", [this](const TREP_MZDSocPoistUdaje& u, TSYS_Report& report) {
    const TREP_SocPoistFondy f = u.LoadFondy();
    const QString sBanka = QMzdy->IsEmpty() ? QString() : QMzdy->FieldByName(S("banka")).AsString();
    report.SetVariable(S("BANKA"), sBanka.isEmpty() ? QString() : GetNazovSubjektu(sBanka.toInt()));
    report.SetVariable(S("DEN_VYPLATY"), DatumBezBodiek(tblParam.FieldByName(S("DEN_VYPLATY")).AsDate()));
    const struct {
      const char* sKod;
      TSocFond n;
    } aFondy[] = {{"NEM", TSocFond::Nem}, {"STA", TSocFond::Sta}, {"INV", TSocFond::Inv}, {"NEZ", TSocFond::Nez},
                  {"URZ", TSocFond::Ura}, {"GAR", TSocFond::Gar}, {"REZ", TSocFond::Rez}, {"PFP", TSocFond::Pfp}};
    for (const auto& [sKod, n] : aFondy) {
      const QString s = QLatin1String(sKod);
      report.SetVariable(s + S("_POC"), double(f.Pocet(n)));
      if (n <= TSocFond::Nez) {
        report.SetVariable(s + S("_Z"), Eura(f.Zamestnanec(n)));
        report.SetVariable(S("D_") + s + S("_Z"), Centy(f.Zamestnanec(n)));
      }
      report.SetVariable(s + S("_P"), Eura(f.Zamestnavatel(n)));
      report.SetVariable(S("D_") + s + S("_P"), Centy(f.Zamestnavatel(n)));
    }
    report.SetVariable(S("SPOLU_FONDY"), Eura(f.Spolu(true)));
    report.SetVariable(S("D_SPOLU_FONDY"), Centy(f.Spolu(true)));
    report.SetVariable(S("PRILOHA"), f.Strany(Rok()));
    for (const char* s : {"FO_PRIEZVISKO", "FO_MENO", "FO_TEL", "FO_MAIL"})
      report.SetVariable(S(s), tblParam.FieldByName(S(s)).AsString());
  });
}

void TREP_MZDSocPoistForm::PrintPrilohy() {
  Tlac("mzd_vyksocp_", "socpri_", [this](const TREP_MZDSocPoistUdaje& u, TSYS_Report& report) {
    QPriloha = u.OpenPriloha();
    report.SetDataSet(S("frxDBPriloha_0808"), QPriloha.get());
  });
}

void TREP_MZDSocPoistForm::Banka(TREP_MvppHlavicka& h) const {
  if (QMzdy->IsEmpty())
    return;
  h.sUcet = QMzdy->FieldByName(S("ucet")).AsString();
  const TSYS_Field& banka = QMzdy->FieldByName(S("banka"));
  if (banka.IsNull() || banka.AsInteger() == 0)
    return;
  h.sBanka = GetNazovSubjektu(banka.AsInteger());
  h.sKodBanky = GetReferSubjektu(banka.AsInteger());
}

void TREP_MZDSocPoistForm::Adresa(TREP_MvppHlavicka& h) const {
  const auto mzdy = [this](const char* s) { return QMzdy->IsEmpty() ? QString() : QMzdy->FieldByName(S(s)).AsString(); };
  const auto firma = [this](const char* s) { return QFirma->IsEmpty() ? QString() : QFirma->FieldByName(S(s)).AsString(); };
  h.sUlica = mzdy("ulica2");
  h.sCislo1 = mzdy("cislo21");
  h.sCislo2 = mzdy("cislo22");
  h.sFax = mzdy("fax");
  h.sStat = mzdy("stat");
  h.sPsc = firma("psc");
  h.sObec = firma("obec");
  h.sFirmaTel = firma("telefon");
  h.sEmail = firma("email");
}

void TREP_MZDSocPoistForm::ExportMVPP2012() {
  // The file carries a byte-order mark.
  Zapis(false, [this](const TREP_SocPoistFondy& f, TREP_MvppHlavicka& h) {
    Banka(h);
    Adresa(h);
    const QStringList aRiadky = TREP_MZDSocPoistSablona::Vypln(
        TREP_MZDSocPoistSablona::Citaj(SYS_Global->sExePath + S("images/socpoist_") + sTypVykazu + S(".sbl")), h, f,
        *QPriloha);
    return QByteArray("\xEF\xBB\xBF") + (aRiadky.join(S("\r\n")) + S("\r\n")).toUtf8();
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDSocPoistForm);
