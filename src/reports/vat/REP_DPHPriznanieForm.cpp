/*
 * Collects the period, kind and header details of a VAT return for a working year up to 2015 and
 * turns them into a filled print or an e-filing XML. FInit has to succeed first: it refuses later
 * years and sets the defaults and the sTypVykazu that the writers read. FRun prints and
 * btnExportClick exports; both choose the form by the working year and end in Vytvor. That calls
 * Vypocet, which gets the months from Mesiace, runs the form's procedure into a line dialog and
 * hands back a result only when the dialog is confirmed.
 */
#include "reports/vat/REP_DPHPriznanieForm.h"

#include "reports/vat/REP_DPH_Forma.h"
#include "reports/vat/REP_DPH_Napocet_PriznanieForm.h"
#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_PriznanieFdf.h"
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"
#include "reports/vat/REP_VolbyDPH.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Read anew on each call. A text that is no number gives 0, which the year tests below place with
// the oldest forms.
int Rok() { return SYS_Global->sRok.toInt(); }

// One name for the field added to tblParam, the combo bound to it and the accesses in FInit and
// Mesiace(); they have to agree.
const QString sMesiace = QStringLiteral("MESIACE");

// Which months of the quarter the return covers, by the value of MESIACE.
const TSYS_ComboColumn& MesiaceKody() {
  // The codes are a contract with the branches of Mesiace(). A new code 6 added only here would
  // count as the last month of the quarter, because the last of those branches takes everything
  // above 4.
  static const TSYS_ComboColumn k{{{1, QStringLiteral("1. 2. 3.")},
                                   {2, QStringLiteral("1. 2.")},
                                   {3, QStringLiteral("2. 3.")},
                                   {4, QStringLiteral("1.")},
                                   {5, QStringLiteral("3.")}}};
  return k;
}

} // namespace

TREP_DPHPriznanieForm::TREP_DPHPriznanieForm() {
  setObjectName(QStringLiteral("REP_DPHPriznanieForm"));
  setWindowTitle(S("Priznanie DPH (do 31.12.2015)"));
  // The field has to exist before the combo further down is bound to it by name.
  tblParam.AddField(sMesiace, TFieldType::Integer);
  auto* pHlavny = new QVBoxLayout(PanelClient);
  auto* pRiadky = new QHBoxLayout;
  pHlavny->addLayout(pRiadky);
  auto* pLavy = new QVBoxLayout;
  pRiadky->addLayout(pLavy, 1);

  auto* GroupBox4 = new QGroupBox(S("  Tlačiť  "), PanelClient);
  GroupBox4->setObjectName(S("GroupBox4"));
  pLavy->addWidget(GroupBox4);
  auto* pTlacit = new QVBoxLayout(GroupBox4);
  auto* pObdobie = new QWidget(GroupBox4);
  auto* pMriezka = new QGridLayout(pObdobie);
  pMriezka->setContentsMargins(0, 0, 0, 0);
  // The four pointers are still null here and are set by this call; the connects at the end of the
  // constructor and FInit depend on them.
  REP_VolbyDPH::Obdobie(pObdobie, pMriezka, rbtDPH_Mesiac, cmbDPH_Mesiac, rbtDPH_Stvrtrok, cmbDPH_Stvrtrok);
  pTlacit->addWidget(pObdobie);
  auto* pMesiace = new QWidget(GroupBox4);
  TSYS_FormLayout(pMesiace, tblParam).Row(S("Mesiace v štvrťroku:"), Combo(sMesiace, MesiaceKody()).Do(DBMesiace));
  DBMesiace->setObjectName(S("DBMesiace"));
  DBMesiace->setMaxVisibleItems(9);
  pTlacit->addWidget(pMesiace);

  auto* g = new QGridLayout;
  pLavy->addLayout(g);
  g->setColumnStretch(1, 1);
  g->setColumnMinimumWidth(0, 150);
  int r = 0;
  // Captures r by reference and moves it on, so the order of the calls is the order on screen. The
  // check boxes that span both columns advance the same counter themselves.
  const auto riadok = [&](const char* sPopis, QWidget* p) {
    auto* pPopis = new QLabel(S(sPopis), PanelClient);
    pPopis->setWordWrap(true);
    g->addWidget(pPopis, r, 0);
    g->addWidget(p, r++, 1);
  };
  cmbDPH_Druh = REP_VolbyDPH::Zoznam("cmbDPH_Druh", PanelClient);
  // The order is fixed by Vypocet, which works by index: 2 brings the second pass, and 0, 1, 2
  // become the codes R, O and D.
  cmbDPH_Druh->addItems({S("riadne"), S("opravné"), S("dodatočné")});
  riadok("Druh priznania", cmbDPH_Druh);
  edtDPH_Urad = CreateTextEdit(PanelClient, "edtDPH_Urad");
  riadok("Daňový úrad", edtDPH_Urad);
  edtDPH_Osoba = CreateTextEdit(PanelClient, "edtDPH_Osoba");
  riadok("Meno a priez. opr. osoby", edtDPH_Osoba);
  chkDPH_Narok = CreateCheckBox(PanelClient, "chkDPH_Narok", S("nevznikla daňová povinnosť ani nárok"));
  g->addWidget(chkDPH_Narok, r++, 0, 1, 2);
  chkDPH_Platitel = REP_VolbyDPH::Zoznam("chkDPH_Platitel", PanelClient);
  // The index of the choice goes into the return as nPlatitel, so these entries cannot be
  // reordered or have one inserted between them without changing what is written.
  chkDPH_Platitel->addItems({S("Platiteľ dane z pridanej hodnoty (ďalej len \"daň\") podľa § 4, 5 a 6 zákona"),
                             S("Osoba registrovaná pre daň podľa § 7 zákona"),
                             S("Iná osoba povinná podať daňové priznanie podľa § 78 ods. 3 a 4 zákona"),
                             S("Zdaniteľná osoba podľa § 3 ods. 5 zákona uplatňujúca odpočítanie dane"),
                             S("Daňový zástupca pri dovoze tovaru podľa § 69a zákona")});
  riadok("Platiteľ dane", chkDPH_Platitel);
  edtDPH_Zost = CreateDateEdit(PanelClient, "edtDPH_Zost");
  riadok("Zostavená dňa", edtDPH_Zost);
  edtTelefon = CreateTextEdit(PanelClient, "edtTelefon");
  riadok("Číslo telefónu oprávnenej osoby", edtTelefon);
  edtDPH_Dod = CreateDateEdit(PanelClient, "edtDPH_Dod");
  riadok("Dátum dod. prizn.", edtDPH_Dod);
  chkBez = CreateCheckBox(PanelClient, "chkBez", S("bez konverzie názvu fimy na veľké písmená"));
  g->addWidget(chkBez, r++, 0, 1, 2);

  auto* pExport = new QGroupBox(PanelClient);
  auto* pExportL = new QVBoxLayout(pExport);
  pExportL->addWidget(new QLabel(S("Elektronický XML\nformát výkazu,\nposielanie cez eDane / portál FSSR"), pExport));
  btnExport = new QPushButton(S("Export ..."), pExport);
  btnExport->setObjectName(S("btnExport"));
  QFont font = btnExport->font();
  font.setBold(true);
  btnExport->setFont(font);
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  pExportL->addWidget(btnExport);
  // This dialog opens on the first choice, the tax portal in the browser.
  pExportL->addWidget(CreateEDane(pExport));
  cmbEDane->setCurrentIndex(0);
  pExportL->addStretch();
  // Under the header, so that the long payer kinds keep the dialog's width.
  pLavy->addWidget(pExport);
  pHlavny->addStretch();
  // The signal clicked comes only from the user, not from setChecked, so a choice made in code
  // does not reach these handlers. FInit therefore sets the state of DBMesiace itself.
  connect(rbtDPH_Mesiac, &QRadioButton::clicked, this, [this] { rbtDPH_MesiacClick(); });
  connect(rbtDPH_Stvrtrok, &QRadioButton::clicked, this, [this] { rbtDPH_StvrtrokClick(); });
}

bool TREP_DPHPriznanieForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 1);
}

// Sets every default anew, so nothing typed into these fields for an earlier run carries over. A
// false return means that the form must not be used, either because the base refused, the year is
// after 2015 or the period could not be set.
bool TREP_DPHPriznanieForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  const int nRok = Rok();
  if (nRok > 2015) {
    SYS_Error->SetFail(S("Od 1.1.2016 používajte prosím zostavu \"Podklady pre DPH\" -> "
                         "\"Priznanie DPH (od 1.1.2016)\" !"));
    return false;
  }
  // CreatePriznanie2010 needs this to tell the printed forms of 2010 and 2011 apart, since both
  // years share one computation. Years before 2010 also get "10".
  sTypVykazu = nRok >= 2012 ? S("12") : nRok >= 2011 ? S("11") : S("10");
  FillMesiace(cmbDPH_Mesiac);
  tblParam.Edit();
  // Code 1 is the whole quarter, the default until the user narrows it.
  tblParam.FieldByName(sMesiace).SetAsInteger(1);
  tblParam.Post();
  cmbDPH_Druh->setCurrentIndex(0);
  chkDPH_Platitel->setCurrentIndex(0);
  chkDPH_Narok->setChecked(false);
  edtDPH_Zost->setDate(TSYS_Hodiny::Dnes());
  edtDPH_Dod->setDate(TSYS_Hodiny::Dnes());
  chkBez->setChecked(false);
  edtDPH_Urad->setText(SYS_Global->GetUdajFirmy(S("danovy_urad")));
  if (!REP_VolbyDPH::ObdobieZParametrov(rbtDPH_Mesiac, cmbDPH_Mesiac, rbtDPH_Stvrtrok, cmbDPH_Stvrtrok))
    return false;
  // Has to follow the call above, which settles whether month or quarter is checked.
  DBMesiace->setEnabled(rbtDPH_Stvrtrok->isChecked());
  return true;
}

// The months of a quarter mean nothing for a monthly return, so their combo is locked. Its value
// stays in tblParam, but Mesiace() returns before reading it.
void TREP_DPHPriznanieForm::rbtDPH_MesiacClick() {
  if (!rbtDPH_Mesiac->isChecked())
    return;
  REP_VolbyDPH::Prepni(rbtDPH_Mesiac, cmbDPH_Mesiac, {cmbDPH_Stvrtrok});
  DBMesiace->setEnabled(false);
}

void TREP_DPHPriznanieForm::rbtDPH_StvrtrokClick() {
  if (!rbtDPH_Stvrtrok->isChecked())
    return;
  REP_VolbyDPH::Prepni(rbtDPH_Stvrtrok, cmbDPH_Stvrtrok, {cmbDPH_Mesiac});
  DBMesiace->setEnabled(true);
}

// The print for 2012 to 2015, for 2010 and 2011, and for the years before. The writers return
// nothing, so closing the line dialog without confirming still gives true here.
bool TREP_DPHPriznanieForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  const int nRok = Rok();
  if (nRok >= 2012)
    CreatePriznanie2012(false);
  else if (nRok >= 2010)
    CreatePriznanie2010(false);
  else
    CreatePriznanie2007();
  return true;
}

void TREP_DPHPriznanieForm::btnExportClick() {
  // No XML exists of the forms before 2010: their years export the 2010 form.
  if (Rok() >= 2012)
    CreatePriznanie2012(true);
  else
    CreatePriznanie2010(true);
}

// Both ends are inclusive calendar months from 1 to 12, and they go to the procedure as od and do.
std::pair<int, int> TREP_DPHPriznanieForm::Mesiace() const {
  if (rbtDPH_Mesiac->isChecked()) {
    const int n = GetCisloMesiaca(cmbDPH_Mesiac->currentText());
    return {n, n};
  }
  // The index counts quarters from 0, so 3 * q is the number of months before the quarter. For the
  // second quarter q is 1: code 1 gives 4 to 6, code 2 gives 4 to 5, code 3 gives 5 to 6, code 4
  // only 4 and code 5 only 6.
  const int q = cmbDPH_Stvrtrok->currentIndex();
  const int m = tblParam.FieldByName(sMesiace).AsInteger();
  if (m == 2)
    return {3 * q + 1, 3 * q + 2};
  if (m == 3)
    return {3 * q + 2, 3 * q + 3};
  if (m == 4)
    return {3 * q + 1, 3 * q + 1};
  if (m > 4)
    return {3 * q + 3, 3 * q + 3};
  return {3 * q + 1, 3 * q + 3};
}

std::optional<TREP_DPH_Priznanie> TREP_DPHPriznanieForm::Vypocet(const TREP_DPH_Forma& forma) {
  TREP_DPH_Priznanie p;
  p.nRok = Rok();
  const auto [nOd, nDo] = Mesiace();
  // One dialog serves both passes, because it carries the own liability and excess deduction kept
  // by the first pass into the second. A new dialog for each pass would lose them.
  const std::unique_ptr<TREP_DPH_PriznanieVST> d = forma.fDialog();
  // A supplementary return computes the papers before it ("N") and then its own
  // ("A"): its difference line is the change against the last known return.
  const bool bDodatocne = cmbDPH_Druh->currentIndex() == 2;
  // True has to come first, as that pass stores the balance the next one is compared with. With no
  // excess deduction, an own liability of 100 in the first pass and 130 in the second gives a
  // difference line of 30; with a single pass the line is 0.
  for (const bool bPrvy : bDodatocne ? QList<bool>{true, false} : QList<bool>{true}) {
    // The name comes from the form's fixed description, never from outside input.
    auto q = CreateQuery();
    q->SQL = QStringList{S("SELECT * FROM ") + forma.sProcedura + S("(:od, :do, :rok, :aj_dodatocne)")};
    q->SetParam(S("od"), nOd);
    q->SetParam(S("do"), nDo);
    q->SetParam(S("rok"), p.nRok);
    q->SetParam(S("aj_dodatocne"), bPrvy ? S("N") : S("A"));
    q->Open();
    forma.Priechod(*d, *q, bPrvy);
  }
  p.NacitajFirmu();
  // Only "&Ok" leads on to the output; Esc and the close box cancel quietly.
  if (d->exec() != QDialog::Accepted)
    return std::nullopt;
  // Read only after the dialog is accepted, so the result takes the lines as they stand when it
  // closes.
  p.NacitajRiadky(*d);
  // The method value() gives an empty text for an index outside the list, such as -1 when nothing
  // is selected, where operator[] would be out of bounds.
  p.sDruh = QStringList{S("R"), S("O"), S("D")}.value(cmbDPH_Druh->currentIndex());
  // Only one of the two is set and the other keeps its default, so the result itself tells a
  // monthly return from a quarterly one. Both count from 1.
  if (rbtDPH_Mesiac->isChecked())
    p.nMesiac = cmbDPH_Mesiac->currentIndex() + 1;
  else
    p.nStvrtrok = cmbDPH_Stvrtrok->currentIndex() + 1;
  p.sDanovyUrad = edtDPH_Urad->text();
  p.sOsoba = edtDPH_Osoba->text();
  p.sTelefonOsoby = edtTelefon->text();
  p.bNarok = chkDPH_Narok->isChecked();
  p.nPlatitel = chkDPH_Platitel->currentIndex();
  p.dZostavena = edtDPH_Zost->date();
  p.dDodatocne = edtDPH_Dod->date();
  p.bBez = chkBez->isChecked();
  return p;
}

// The shared path of all the writers. With bExport the official forms in t are not touched;
// without it sKod and fXml are not used, which is why the 2007 form can pass a null function.
void TREP_DPHPriznanieForm::Vytvor(const TREP_DPH_Forma& forma, bool bExport, const QString& sKod, TXml fXml,
                                   const TREP_DPH_PriznanieFdf::TTlacivo& t) {
  Spracuj([&] {
    const std::optional<TREP_DPH_Priznanie> p = Vypocet(forma);
    // Leaves only the lambda: a cancelled dialog writes no file and prints nothing.
    if (!p)
      return;
    if (bExport) {
      QString sSubor = XmlExportSubor(S("dph"), TSYS_Hodiny::Dnes(), p->Obdobie());
      ExportXml(sSubor, fXml(*p), sKod, EDaneMode());
      return;
    }
    // The return and its confirmation of filing over the year's official forms; the
    // lines on the page of our own where a form is not installed.
    const QString sVykaz = SYS_Global->sExePath + S("PDF/") + t.sVykaz + S(".pdf"),
                  sPotvrdenie = SYS_Global->sExePath + S("PDF/") + t.sPotvrdenie + S(".pdf");
    // Each entry joins the name of the FDF file, its content and the PDF it belongs to, so the
    // three have to name the same form.
    TlacFormulara({{FdfSubor(t.sVykaz + u'_'), TREP_DPH_PriznanieFdf::Vykaz(*p, sVykaz, t), sVykaz},
                   {FdfSubor(t.sPotvrdenie + u'_'), TREP_DPH_PriznanieFdf::Potvrdenie(*p, sPotvrdenie, t), sPotvrdenie}},
                  TREP_DPH_Napocet_PriznanieForm::Strana(*p));
  });
}

void TREP_DPHPriznanieForm::CreatePriznanie2012(bool bExport) {
  Vytvor(TREP_DPH_Forma::Forma2012(), bExport, S("DPH-12"), &TREP_DPH_PriznanieXml::Riadky2016,
         TREP_DPH_PriznanieFdf::Tlacivo2012());
}

void TREP_DPHPriznanieForm::CreatePriznanie2010(bool bExport) {
  // The choice of printed form matters only for 2010 and 2011. Earlier years come here just to
  // export, and Vytvor returns before it uses the printed form.
  Vytvor(TREP_DPH_Forma::Forma2010(), bExport, S("DPH-11"), &TREP_DPH_PriznanieXml::Riadky2010,
         sTypVykazu == QLatin1String("10") ? TREP_DPH_PriznanieFdf::Tlacivo2010() : TREP_DPH_PriznanieFdf::Tlacivo2011());
}

// Takes no bExport, as no XML writer goes with this form: btnExportClick sends these years to
// CreatePriznanie2010.
void TREP_DPHPriznanieForm::CreatePriznanie2007() {
  Vytvor(TREP_DPH_Forma::Forma2007(), false, QString(), nullptr, TREP_DPH_PriznanieFdf::Tlacivo2009());
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DPHPriznanieForm);
