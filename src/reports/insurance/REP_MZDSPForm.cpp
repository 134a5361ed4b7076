/*
 * Supplies the common controls, defaults, checks and output sequences of dialogs for reports to
 * the Social Insurance Agency; what differs between reports comes in as arguments and functions.
 * The constructor makes the fields and combo boxes, Stlpce places them and adds the rest, and
 * Predvolby then fills them. Tlac carries out a print and Zapis an export. Both call
 * OtvorMzdyFirmu before they use QMzdy and QFirma, which Hlavicka, Banka, Adresa and Fondy read,
 * so those four belong between that call and ZatvorMzdyFirmu.
 */
#include "reports/insurance/REP_MZDSPForm.h"

#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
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

// The editor made for a field, under the name the report's code knows it by.
template <class T>
TItem Pole(const char* sPole, const char* sMeno, T*& pEditor) {
  // The kind of editor follows from T: a date editor for TSYS_DBDateEdit, a plain one otherwise.
  // The static_cast below relies on this match, so another editor type needs its own kind here.
  TItem item = MakeItem(std::is_same_v<T, TSYS_DBDateEdit> ? TKind::Date : TKind::Edit, QLatin1String(sPole));
  // The function keeps a reference to the caller's pointer and fills it once the editor exists.
  // The pointer must therefore outlive the layout's work, as a member of the form does.
  item.fDo = [&pEditor, sMeno](QWidget* p) {
    pEditor = static_cast<T*>(p);
    p->setObjectName(QLatin1String(sMeno));
  };
  return item;
}

// The person's fields with the messages naming each when it is empty.
const struct {
  // The name is used twice: as the field of tblParam and as the payroll variable its default is
  // read from in Predvolby. The order of the entries is the order in which OsobaVyplnena looks for
  // an empty field.
  const char* sPole;
  const char* sSprava;
} aOsoba[] = {{"FO_PRIEZVISKO", "Priezvisko osoby, ktorá plní povinnosti voči SP, je povinný údaj !"},
              {"FO_MENO", "Meno osoby, ktorá plní povinnosti voči SP, je povinný údaj !"},
              {"FO_TEL", "Telefón osoby, ktorá plní povinnosti voči SP, je povinný údaj !"},
              {"FO_MAIL", "E-mail osoby, ktorá plní povinnosti voči SP, je povinný údaj !"}};

} // namespace

// The combo boxes and the edit are only created here, as children of PanelClient; their place is
// given in Stlpce. The fields must exist before Vyplnenie and Osoba lay out editors for them.
TREP_MZDSPForm::TREP_MZDSPForm() {
  tblParam.AddField(QStringLiteral("VYPLNENIE"), TFieldType::DateTime);
  tblParam.AddField(QStringLiteral("FO_PRIEZVISKO"), TFieldType::String, 36);
  tblParam.AddField(QStringLiteral("FO_MENO"), TFieldType::String, 24);
  tblParam.AddField(QStringLiteral("FO_TEL"), TFieldType::String, 50);
  tblParam.AddField(QStringLiteral("FO_MAIL"), TFieldType::String, 255);
  cmbZostava = CreateComboBox(PanelClient, "cmbZostava", {});
  cmbTyp_Vykazu = CreateComboBox(PanelClient, "cmbTyp_Vykazu", {});
  cmbTyp_Vykazu->addItems({S("riadny"), S("opravný")});
  edtVyplnil = CreateTextEdit(PanelClient, "edtVyplnil");
  cmbDo = CreateComboBox(PanelClient, "cmbDo", {});
  FillMesiace(cmbDo);
  // The activated signal comes from the user's choice alone. Setting the index in code, as
  // Predvolby and cmbDoChange do, does not call the handler again.
  connect(cmbDo, &QComboBox::activated, this, [this] { cmbDoChange(); });
}

// The panel belongs to pRodic; as a side effect DBVyplnenie is set to the date editor.
QWidget* TREP_MZDSPForm::Vyplnenie(QWidget* pRodic) {
  auto* p = new QWidget(pRodic);
  TSYS_FormLayout(p, tblParam).Row("Dátum vyplnenia formulára:", Pole("VYPLNENIE", "DBVyplnenie", DBVyplnenie));
  return p;
}

// Lays out editors for the same four fields that OsobaVyplnena requires, and sets the four DBFO
// pointers on the way.
QWidget* TREP_MZDSPForm::Osoba(QWidget* pRodic) {
  auto* p = new QWidget(pRodic);
  auto* pStlpec = new QVBoxLayout(p);
  pStlpec->setContentsMargins(0, 0, 0, 0);
  pStlpec->addWidget(new QLabel(S("FO, ktorá plní povinnosti voči SP (mzdová učtáreň)"), p));
  auto* pPolia = new QWidget(p);
  TSYS_FormLayout(pPolia, tblParam)
      .Row("Priezvisko:", Pole("FO_PRIEZVISKO", "DBFO_Priezvisko", DBFO_Priezvisko))
      .Row("Meno:", Pole("FO_MENO", "DBFO_Meno", DBFO_Meno))
      .Row("Telefón:", Pole("FO_TEL", "DBFO_Tel", DBFO_Tel))
      .Row("Email:", Pole("FO_MAIL", "DBFO_Mail", DBFO_Mail));
  pStlpec->addWidget(pPolia);
  return p;
}

// The layout comes back without a parent and passes to the layout it is added to, while the
// widgets belong to pRodic. The label for the link stays empty until Predvolby sets its address.
QLayout* TREP_MZDSPForm::Export(QWidget* pRodic) {
  auto* pPravy = new QVBoxLayout;
  btnExport = new QPushButton(S("Export ..."), pRodic);
  btnExport->setObjectName(S("btnExport"));
  QFont font = btnExport->font();
  font.setBold(true);
  btnExport->setFont(font);
  // Enter in a field moves on to the next one; it never writes the file.
  btnExport->setAutoDefault(false);
  Label1 = new QLabel(S("Elektronický XML\nformát výkazu,\nposielanie cez stránku"), pRodic);
  Label1->setObjectName(S("Label1"));
  Label2 = new QLabel(pRodic);
  Label2->setObjectName(S("Label2"));
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->setStyleSheet(S("color: blue; text-decoration: underline;"));
  pPravy->addWidget(btnExport);
  pPravy->addWidget(Label1);
  pPravy->addWidget(Label2);
  pPravy->addStretch();
  connect(Label2, &QLabel::linkActivated, this, [this] { Label2Click(); });
  return pPravy;
}

// Has to run before Predvolby, which writes to Label2, a label created here through Export. The
// caller installs the returned layout. The left column takes the spare width and the export column
// keeps its own.
QHBoxLayout* TREP_MZDSPForm::Stlpce(QWidget* pPoObdobi) {
  auto* pKlient = new QHBoxLayout;
  auto* pLavy = new QVBoxLayout;
  auto* pVolba = new QGridLayout;
  pVolba->addWidget(new QLabel(S("Zostava:"), PanelClient), 0, 0);
  pVolba->addWidget(cmbZostava, 0, 1);
  pVolba->addWidget(new QLabel(S("Typ výkazu:"), PanelClient), 1, 0);
  pVolba->addWidget(cmbTyp_Vykazu, 1, 1);
  pLavy->addLayout(pVolba);
  pLavy->addWidget(Ciara(PanelClient, QFrame::HLine));
  pLavy->addWidget(Vyplnenie(PanelClient));
  auto* pVyplnil = new QHBoxLayout;
  pVyplnil->addWidget(new QLabel(S("Vyplnil:"), PanelClient));
  pVyplnil->addWidget(edtVyplnil);
  pLavy->addLayout(pVyplnil);
  pLavy->addWidget(Ciara(PanelClient, QFrame::HLine));
  auto* pObdobie = new QHBoxLayout;
  pObdobie->addWidget(new QLabel(S("Obdobie:"), PanelClient));
  pObdobie->addWidget(cmbDo);
  pLavy->addLayout(pObdobie);
  // Optional content for one kind of report goes right under the period; null adds nothing.
  if (pPoObdobi)
    pLavy->addWidget(pPoObdobi);
  pLavy->addWidget(Ciara(PanelClient, QFrame::HLine));
  pLavy->addWidget(Osoba(PanelClient));
  pLavy->addStretch();
  pKlient->addLayout(pLavy, 1);
  pKlient->addWidget(Ciara(PanelClient, QFrame::VLine));
  pKlient->addLayout(Export(PanelClient));
  return pKlient;
}

bool TREP_MZDSPForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Position 0 is the summary page and any other the attachment, in the order Predvolby fills the
  // list.
  cmbZostava->currentIndex() == 0 ? PrintVykaz() : PrintPrilohy();
  // Tlac gives the report bare pointers to the payroll and firm records, so they are released only
  // after the printing call has returned.
  QPriloha.reset();
  ZatvorMzdyFirmu();
  return true;
}

QFrame* TREP_MZDSPForm::Ciara(QWidget* pRodic, QFrame::Shape nTvar) {
  auto* p = new QFrame(pRodic);
  p->setFrameShape(nTvar);
  p->setFrameShadow(QFrame::Sunken);
  return p;
}

// Links each widget to the one before it: A, B, C give the pairs A-B and B-C. An empty list or a
// single widget changes nothing.
void TREP_MZDSPForm::Poradie(std::initializer_list<QWidget*> aPoradie) {
  QWidget* pPredosly = nullptr;
  for (QWidget* p : aPoradie) {
    if (pPredosly)
      QWidget::setTabOrder(pPredosly, p);
    pPredosly = p;
  }
}

void TREP_MZDSPForm::Predvolby(const QString& sPortal) {
  // Clearing first keeps a repeated call from doubling the items.
  cmbZostava->clear();
  cmbZostava->addItems({S("Sumárna strana"), S("Príloha")});
  cmbZostava->setCurrentIndex(0);
  if (!tblParam.Editing())
    tblParam.Edit();
  // An empty time with a valid date means midnight, so the field holds the bare day.
  tblParam.FieldByName(S("VYPLNENIE")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
  cmbTyp_Vykazu->setCurrentIndex(0);
  const int nMzdy = MzdyMesiac();
  // The list counts from 0: payroll month 5 selects position 4, May. Month 13 selects December as
  // month 12 does, and a month of 0 falls back to January.
  cmbDo->setCurrentIndex(nMzdy == 13 ? 11 : qBound(0, nMzdy - 1, 11));
  for (const auto& o : aOsoba)
    tblParam.FieldByName(S(o.sPole)).SetAsString(GetMzdyVarS(S(o.sPole)));
  edtVyplnil->setText(SYS_Global->sUserLogin);
  const QString sAdresa = GetAdresaVykazu(sPortal, S("EZU"));
  // The text holds the escaped address as a link, the tooltip the raw one that Label2Click opens.
  // An empty address hides the label.
  Label2->setText(S("<a href=\"%1\">%1</a>").arg(sAdresa.toHtmlEscaped()));
  Label2->setToolTip(sAdresa);
  Label2->setVisible(!sAdresa.isEmpty());
}

// A value that is not a number reads as 0, which Predvolby and cmbDoChange both turn into January.
int TREP_MZDSPForm::MzdyMesiac() { return SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).toInt(); }

// Months count from 1 while positions count from 0, so a list without a choice gives 0.
int TREP_MZDSPForm::Mesiac() const { return cmbDo->currentIndex() + 1; }

// Cuts off the point and the two decimals, three characters: "1234.50" leaves "1234", and Centy
// takes the "50". Both parts come from the same formatting, so they always fit together, and a
// minus sign stays with the euros.
QString TREP_MZDSPForm::Eura(const Currency& c) {
  const QString s = CurrToStrDot(c, 2);
  return s.left(s.size() - 3);
}

QString TREP_MZDSPForm::Centy(const Currency& c) { return CurrToStrDot(c, 2).right(2); }

// A month after the payroll month is moved back to it: with payroll month 5, July (position 6)
// becomes May (position 4). Payroll month 13 limits nothing. MesiacZmeneny runs after the
// correction, so it sees the month that really stands in the list.
void TREP_MZDSPForm::cmbDoChange() {
  const int nMzdy = MzdyMesiac();
  if (cmbDo->currentIndex() > nMzdy - 1)
    cmbDo->setCurrentIndex(qMax(0, nMzdy - 1));
  MesiacZmeneny();
}

void TREP_MZDSPForm::Label2Click() { SYS_DocumentOpener()(QUrl(Label2->toolTip())); }

// The record is posted first, so the test covers what was typed last. It stops at the first empty
// field and reports that one; a field of blanks counts as empty.
bool TREP_MZDSPForm::OsobaVyplnena() {
  if (tblParam.Editing())
    tblParam.Post();
  for (const auto& o : aOsoba)
    if (tblParam.FieldByName(S(o.sPole)).AsString().trimmed().isEmpty()) {
      SYS_Error->SetFail(S(o.sSprava));
      return false;
    }
  return true;
}

// Collects the header from the dialog and the two records. A record set without a row gives empty
// texts, but both queries must have been created. The account, the bank and the address are left
// to Banka and Adresa.
TREP_MvppHlavicka TREP_MZDSPForm::Hlavicka(int nRok, int nMesiac) const {
  const auto mzdy = [this](const char* s) { return QMzdy->IsEmpty() ? QString() : QMzdy->FieldByName(S(s)).AsString(); };
  const auto firma = [this](const char* s) { return QFirma->IsEmpty() ? QString() : QFirma->FieldByName(S(s)).AsString(); };
  const auto param = [this](const char* s) -> const TSYS_Field& { return tblParam.FieldByName(S(s)); };
  TREP_MvppHlavicka h;
  h.nRok = nRok;
  h.nMesiac = nMesiac;
  // Position 0 is the regular report; any other position marks a correction.
  h.bOpravny = cmbTyp_Vykazu->currentIndex() != 0;
  h.dVyplnenie = param("VYPLNENIE").AsDate();
  h.sPriezvisko = param("FO_PRIEZVISKO").AsString();
  h.sMeno = param("FO_MENO").AsString();
  h.sTel = param("FO_TEL").AsString();
  h.sMail = param("FO_MAIL").AsString();
  h.sZostavil = edtVyplnil->text();
  h.sIcz = mzdy("icz");
  // As stored: the schemas before 2021 take an IBAN of blanks as filled.
  h.sIban = mzdy("iban");
  h.sIco = firma("ico");
  h.sNazov = firma("firma_nazov");
  return h;
}

// Needs QPriloha to be open, since its rows go into the document.
QByteArray TREP_MZDSPForm::Dokument(const TREP_MvppVerzia& v, const TREP_MvppHlavicka& h,
                                    const TREP_SocPoistFondy& f) const {
  const QString sHost = GetMennyPriestorVykazu(v.Vykaz(), v.Nazov());
  // The lines first: what they refuse leaves no warning of a file not written.
  const QStringList aRiadky = TREP_MZDSocPoistXml::Riadky(v, sHost, h, f, *QPriloha);
  // A missing account is a warning and not a failure: the document is still returned. The 2013
  // shape gives no such warning.
  if (v.nTvar != TREP_MvppVerzia::TTvar::Rok2013 && !v.Ucet(h))
    SYS_Error->SetWarning(S("POZOR - IBAN číslo účtu v konfigurácií miezd nie je vyplnené, výkaz bol vytvorený bez účtu "
                            "IBAN !"));
  // Each line ends with CR LF, the last one included, and the text is encoded as UTF-8.
  return (aRiadky.join(S("\r\n")) + S("\r\n")).toUtf8();
}

// Call it after Hlavicka: v.Ucet judges the header as filled so far, the IBAN included. Without a
// payroll record the header stays as it was.
void TREP_MZDSPForm::Banka(const TREP_MvppVerzia& v, TREP_MvppHlavicka& h) const {
  if (QMzdy->IsEmpty())
    return;
  h.sUcet = QMzdy->FieldByName(S("ucet")).AsString();
  const TSYS_Field& banka = QMzdy->FieldByName(S("banka"));
  // An account block left out needs no bank; a bank not set names no record.
  if (!v.Ucet(h) || banka.IsNull() || banka.AsInteger() == 0)
    return;
  h.sBanka = GetNazovSubjektu(banka.AsInteger());
  // The bank's code is looked up for the 2013 shape alone; the other shapes get just the name.
  if (v.nTvar == TREP_MvppVerzia::TTvar::Rok2013)
    h.sKodBanky = GetReferSubjektu(banka.AsInteger());
}

// The address is put together from two records: street, house numbers, fax and state come from
// QMzdy, the postcode, town, telephone and e-mail from QFirma.
void TREP_MZDSPForm::Adresa(TREP_MvppHlavicka& h) const {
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

// The order is fixed: fNacitaj runs before the payroll and firm records are opened and must not
// read them, while fObsah and fSubor may. The file is written last, so a failure in any of the
// functions leaves none.
void TREP_MZDSPForm::Zapis(const std::function<TREP_SocPoistFondy()>& fNacitaj,
                           const std::function<QByteArray(const TREP_SocPoistFondy&)>& fObsah,
                           const std::function<QString()>& fSubor) {
  const TSYS_WaitCursor kurzor;
  try {
    const TREP_SocPoistFondy f = fNacitaj();
    OtvorMzdyFirmu();
    const QByteArray aObsah = fObsah(f);
    QString sSubor = SYS_Global->sExePath + S("XML/") + fSubor();
    WriteRawFile(sSubor, aObsah);
    SYS_Error->SetWarning(S("Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + sSubor);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
  // Placed after the catch, so the release happens on success and on failure alike.
  // ZatvorMzdyFirmu is therefore also reached when fNacitaj failed and OtvorMzdyFirmu was never
  // called.
  QPriloha.reset();
  ZatvorMzdyFirmu();
}

void TREP_MZDSPForm::Tlac(const char* sSablona, const char* sObrazok, const QString& sObdobie,
                          const std::function<void(TSYS_Report&)>& fPremenne) {
  const TSYS_WaitCursor kurzor;
  // The function captures the arguments and locals by reference, so it is meant to run within this
  // call and must not be kept for later.
  PrintReport([&] {
    OtvorMzdyFirmu();
    SYS_ReportForm->LoadReport(QLatin1String(sSablona) + sTypVykazu);
    TSYS_Report& report = SYS_ReportForm->frxReport;
    if (report.Pages().empty())
      throw EKolmar(S("Šablóna výkazu nemá žiadnu stranu !"));
    // The picture and the template share the version suffix: with sTypVykazu "0322" both names end
    // in 0322. The page is touched only after the test that there is one.
    report.Pages().front()->Background =
        SYS_Global->sExePath + S("images/") + QLatin1String(sObrazok) + sTypVykazu + S(".jpg");
    report.SetDataSet(S("frxDBFirma"), QFirma.get());
    report.SetDataSet(S("frxDBMzdy"), QMzdy.get());
    report.SetVariable(S("OBDOBIE"), sObdobie);
    report.SetVariable(S("RIADNY"), cmbTyp_Vykazu->currentIndex() == 0);
    // "ddmmyyyy", as the form's boxes take a date.
    report.SetVariable(S("DATUM"),
                       TREP_MZDSocPoistXml::Datum(tblParam.FieldByName(S("VYPLNENIE")).AsDate()).remove(u'.'));
    report.SetVariable(S("VYPLNIL"), edtVyplnil->text());
    // The report's own variables come once the records are open, so fPremenne can call Fondy,
    // which reads QMzdy.
    fPremenne(report);
    SpolocnePremenne(report);
  });
}

void TREP_MZDSPForm::Fondy(TSYS_Report& report, const TREP_SocPoistFondy& f, bool bPocetPfp) const {
  // A missing record or an empty bank gives an empty name without a lookup.
  const QString sBanka = QMzdy->IsEmpty() ? QString() : QMzdy->FieldByName(S("banka")).AsString();
  report.SetVariable(S("BANKA"), sBanka.isEmpty() ? QString() : GetNazovSubjektu(sBanka.toInt()));
  const struct {
    const char* sKod;
    TSocFond n;
  } aFondy[] = {{"NEM", TSocFond::Nem}, {"STA", TSocFond::Sta}, {"INV", TSocFond::Inv}, {"NEZ", TSocFond::Nez},
                {"URZ", TSocFond::Ura}, {"GAR", TSocFond::Gar}, {"REZ", TSocFond::Rez}, {"PFP", TSocFond::Pfp}};
  // The prefixes are the names of the report's variables and can differ from the SQL
  // abbreviations: Ura is URZ here and "ura" in the statements. A count for Pfp is set only when
  // the caller asks for it.
  for (const auto& [sKod, n] : aFondy) {
    const QString s = QLatin1String(sKod);
    if (n != TSocFond::Pfp || bPocetPfp)
      report.SetVariable(s + S("_POC"), double(f.Pocet(n)));
    // The comparison relies on Nem, Sta, Inv and Nez being the first four values of TSocFond, the
    // funds that have an employee's premium.
    if (n <= TSocFond::Nez) {
      report.SetVariable(s + S("_Z"), Eura(f.Zamestnanec(n)));
      report.SetVariable(S("D_") + s + S("_Z"), Centy(f.Zamestnanec(n)));
    }
    // An amount fills two variables: an employer's premium of 1234.50 for Nem gives NEM_P "1234"
    // and D_NEM_P "50".
    report.SetVariable(s + S("_P"), Eura(f.Zamestnavatel(n)));
    report.SetVariable(S("D_") + s + S("_P"), Centy(f.Zamestnavatel(n)));
  }
  report.SetVariable(S("SPOLU_FONDY"), Eura(f.Spolu(true)));
  report.SetVariable(S("D_SPOLU_FONDY"), Centy(f.Spolu(true)));
  for (const char* s : {"FO_PRIEZVISKO", "FO_MENO", "FO_TEL", "FO_MAIL"})
    report.SetVariable(S(s), tblParam.FieldByName(S(s)).AsString());
}
