/*
 * Runs the parameter window of one report, from reading its catalogue row to handing it to the
 * output. Enter creates the report's own dialog, frmZost, embeds its panel beside the printer
 * settings, registers it with the shared SYS_ReportForm and shows the window modally. The output
 * buttons lead to RunOutput, which passes the settings to SYS_ReportForm and lets frmZost run the
 * report. After the window closes, the margins and the default mark go back to the catalogue and
 * ResetHost undoes the registration.
 */
#include "system/ui/report/SYS_ZostavyForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/report/SYS_Printer.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/ui/report/SYS_ZostavyParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString sChybaZobrazenia = QStringLiteral("Chyba pri zobrazení zostavy !");

// A whole-number edit from 0 to 9999.
QSpinBox* NumberEdit(const char* sName, int nDefault, QWidget* pParent) {
  auto* p = new QSpinBox(pParent);
  p->setObjectName(QLatin1String(sName));
  p->setRange(0, 9999);
  p->setValue(nDefault);
  p->setFixedWidth(90);
  return p;
}

QPushButton* Button(const char* sName, const QString& sCaption, QWidget* pParent) {
  auto* p = new QPushButton(sCaption, pParent);
  p->setObjectName(QLatin1String(sName));
  // In a dialog push buttons are auto-default, so Enter pressed in an editor could start an
  // output; this turns that off.
  p->setAutoDefault(false);
  return p;
}

// Millimetres as a whole number, halves away from zero.
int WholeMm(const Currency& n) { return int(n.RoundHalfUp(0).Raw() / Currency::nScale); }

} // namespace

TSYS_ZostavyForm::TSYS_ZostavyForm(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setWindowTitle(QStringLiteral("Parametre zostavy"));
  CreateControls();
}

// The host holds a plain pointer to frmZost, so it has to be withdrawn before the dialog goes.
TSYS_ZostavyForm::~TSYS_ZostavyForm() { ResetHost(); }

void TSYS_ZostavyForm::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  MainPanel = new QWidget(this);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  auto* bar = new QHBoxLayout(MainPanel);
  bar->setContentsMargins(0, 0, 0, 0);
  chkPredvolena = new QCheckBox(QStringLiteral("predvolená"), MainPanel);
  chkPredvolena->setObjectName(QStringLiteral("chkPredvolena"));
  btnObrazovka = Button("btnObrazovka", QStringLiteral("Na obrazovku"), MainPanel);
  btnTlaciaren = Button("btnTlaciaren", QStringLiteral("Na tlačiareň"), MainPanel);
  btnDesign = Button("btnDesign", QStringLiteral("Tlač do PDF"), MainPanel);
  btnFilter = Button("btnFilter", QStringLiteral("Filter"), MainPanel);
  btnFilter->setCheckable(true);
  btnSkoncit = Button("btnSkoncit", QStringLiteral("Skonči"), MainPanel);
  btnSaveParams = Button("btnSaveParams", QStringLiteral("Uložiť parametre"), MainPanel);
  btnSaveParams->setToolTip(QStringLiteral("Pre vymazanie uložených parametrov kliknite pravým tlačítkom myši ..."));
  // clicked() doesn't report the right button, so eventFilter watches for it to clear the saved
  // parameters.
  btnSaveParams->installEventFilter(this);
  bar->addWidget(chkPredvolena);
  for (QPushButton* b : {btnObrazovka, btnTlaciaren, btnDesign, btnFilter, btnSkoncit, btnSaveParams})
    bar->addWidget(b);
  bar->addStretch(1);
  layout->addWidget(MainPanel);

  auto* body = new QHBoxLayout;
  layout->addLayout(body, 1);
  TlacPanel = new QWidget(this);
  TlacPanel->setObjectName(QStringLiteral("TlacPanel"));
  auto* tlac = new QVBoxLayout(TlacPanel);
  tlac->setContentsMargins(0, 0, 0, 0);
  auto* printer = new QFormLayout;
  cmbPrinter = new QComboBox(TlacPanel);
  cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
  cmbPrinter->setMinimumWidth(180);
  printer->addRow(QStringLiteral("Tlačiareň"), cmbPrinter);
  edtPocet = NumberEdit("edtPocet", 1, TlacPanel);
  printer->addRow(QStringLiteral("Počet kópií:"), edtPocet);
  tlac->addLayout(printer);
  auto* strany = new QGroupBox(QStringLiteral("Strany"), TlacPanel);
  auto* fStrany = new QFormLayout(strany);
  edtStranaOd = NumberEdit("edtStranaOd", 1, strany);
  edtStranaDo = NumberEdit("edtStranaDo", 9999, strany);
  fStrany->addRow(QStringLiteral("Od:"), edtStranaOd);
  fStrany->addRow(QStringLiteral("Do:"), edtStranaDo);
  tlac->addWidget(strany);
  auto* okraje = new QGroupBox(QStringLiteral("Okraje v mm"), TlacPanel);
  auto* fOkraje = new QFormLayout(okraje);
  edtHore = NumberEdit("edtHore", 9, okraje);
  edtVlavo = NumberEdit("edtVlavo", 10, okraje);
  fOkraje->addRow(QStringLiteral("Hore:"), edtHore);
  fOkraje->addRow(QStringLiteral("Vlavo:"), edtVlavo);
  tlac->addWidget(okraje);
  tlac->addStretch(1);
  body->addWidget(TlacPanel, 0, Qt::AlignTop);
  ParamPanel = new QWidget(this);
  ParamPanel->setObjectName(QStringLiteral("ParamPanel"));
  auto* param = new QVBoxLayout(ParamPanel);
  param->setContentsMargins(0, 0, 0, 0);
  param->addStretch(1); // the dialog's panel keeps its own height, at the top
  body->addWidget(ParamPanel, 1);

  connect(btnObrazovka, &QPushButton::clicked, this, [this] { btnObrazovkaClick(); });
  connect(btnTlaciaren, &QPushButton::clicked, this, [this] { btnTlaciarenClick(); });
  connect(btnDesign, &QPushButton::clicked, this, [this] { btnDesignClick(); });
  connect(btnFilter, &QPushButton::clicked, this, [this] { btnFilterClick(); });
  connect(btnSkoncit, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnSaveParams, &QPushButton::clicked, this, [this] { btnSaveParamsClick(); });
}

// The steps depend on their order: the dialog must exist before its parameters are restored, and
// it must be initialised before its margins are asked for and its panel is shown. An exception in
// any of them is reported and ends in ResetHost.
void TSYS_ZostavyForm::Enter(int npTrieda, int npZlozka, int npZostava, int nPocetSub, const QList<int>& aSubjekty,
                             int nSubjektAkt) {
  nTrieda = npTrieda;
  nZostava = npZostava;
  try {
    // A margin that is null comes back as -1, which ApplyMargins takes as not set. A null or empty
    // predvoleny counts as 'N'.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT param_okno, nazov, COALESCE(okraj_hore, -1), COALESCE(okraj_vlavo, -1), "
                       "COALESCE(NULLIF(predvoleny, ''), 'N') FROM ksz.zostavy WHERE cislo_zostavy = :zostava"),
        {{QStringLiteral("zostava"), npZostava}});
    if (r.RowCount() == 0) {
      SYS_Error->SetFail(QStringLiteral("Zostava č. %1 neexistuje v databáze !").arg(npZostava));
      return;
    }
    bOldDefault = r.AsString(0, 4) == QLatin1String("A");
    CreateDialog(r.AsString(0, 0), r.AsString(0, 1), nPocetSub, aSubjekty, nSubjektAkt);
    // Restored before FInit, so the initialisation runs with the saved values in place and
    // bSavedParams already tells whether there were any.
    frmZost->bSavedParams = TSYS_ZostavyParams::Restore(*frmZost);
    if (!frmZost->FInit(npTrieda, npZlozka))
      throw EKolmar(QStringLiteral("Chyba pri inicializácií zostavy !"));
    ApplyMargins(int(r.AsInteger(0, 2)), int(r.AsInteger(0, 3)));
    chkPredvolena->setChecked(bOldDefault);
    EmbedDialog();
    PrepareHost();
    setWindowTitle(QStringLiteral("Parametre zostavy \"") + frmZost->windowTitle() + u'"');
    EnableOutputs();
    // The result of exec() isn't looked at: the margins and the default mark are stored after a
    // cancel as well as after an output.
    exec();
    StoreCatalogue();
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaZobrazenia, ExceptionText(std::current_exception())));
  }
  ResetHost();
}

void TSYS_ZostavyForm::CreateDialog(const QString& sParamOkno, const QString& sNazov, int nPocetSub,
                                    const QList<int>& aSubjekty, int nSubjektAkt) {
  // The registry creates the dialog by the name in the catalogue; a name it can't serve gives a
  // null pointer and ends as a report that isn't implemented.
  frmZost = TREP_ParamRegistry::Instance().Create(sParamOkno.trimmed());
  if (!frmZost)
    throw EKolmar(QStringLiteral("Zostava nie je implementovaná !"));
  frmZost->FormCreate();
  frmZost->nPocetSub = nPocetSub;
  frmZost->aSubjekty = aSubjekty;
  frmZost->nSubjektAkt = nSubjektAkt;
  // The proposed PDF name comes from the report's name: "Kniha faktúr" becomes "kniha_faktúr".
  frmZost->sTempPDFName = sNazov.toLower().replace(u' ', u'_');
}

// Margins have three sources, the later ones winning: the values in the edits, those the dialog
// sets in FMargins, and the catalogue's. When the dialog fixes its margins, the catalogue is
// passed over. If FMargins gives 12.5, the edit shows 13; a catalogue value of 15 then replaces
// it, and 0 is a valid margin too.
void TSYS_ZostavyForm::ApplyMargins(int nOkrajHore, int nOkrajVlavo) {
  Currency nHore(edtHore->value()), nVlavo(edtVlavo->value());
  bool bFixOkraj = false;
  if (!frmZost->FMargins(nHore, nVlavo, bFixOkraj))
    throw EKolmar(QStringLiteral("Chyba pri nastavení okrajov !"));
  edtHore->setValue(WholeMm(nHore));
  edtVlavo->setValue(WholeMm(nVlavo));
  if (bFixOkraj)
    return;
  if (nOkrajHore >= 0)
    edtHore->setValue(nOkrajHore);
  if (nOkrajVlavo >= 0)
    edtVlavo->setValue(nOkrajVlavo);
}

// The dialog's panel goes beside the printer settings; the launcher grows to hold it.
void TSYS_ZostavyForm::EmbedDialog() {
  QWidget* pPanel = frmZost->PanelClient;
  pPanel->setParent(ParamPanel);
  // Index 0 puts the panel above the stretch added in CreateControls, which keeps it at the top.
  static_cast<QVBoxLayout*>(ParamPanel->layout())->insertWidget(0, pPanel);
  // Changing a widget's parent hides it, so it must be shown again.
  pPanel->show();
  adjustSize();
}

// The host is one shared object, so what is set here lasts until ResetHost takes it back.
void TSYS_ZostavyForm::PrepareHost() {
  if (!SYS_ReportForm)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  SYS_ReportForm->frmParam = frmZost.get();
  SYS_ReportForm->sExportName = QDir(SYS_Global->sDefaultExportPath).filePath(frmZost->FGetExportFileName());
  // A click on a printed reference opens the record; a failure there says nothing.
  SYS_ReportForm->OnClickObject = [](const QString& sTag, const QString&) {
    // toInt() gives 0 for a tag that is no number, so such a click is ignored along with zero and
    // negative numbers.
    const int nCislo = sTag.trimmed().toInt();
    if (nCislo <= 0)
      return;
    try {
      SYS_OpenSubjekt()(nCislo);
    } catch (...) {
    }
  };
}

// A report for which FCreateFDF is true offers btnDesign and not the screen or printer, any other
// the reverse; bVisibleAll enables all three. Saving parameters needs a dialog that supports it
// and a session that may write.
void TSYS_ZostavyForm::EnableOutputs() {
  const bool bFdf = frmZost->FCreateFDF();
  btnObrazovka->setEnabled(!bFdf || frmZost->bVisibleAll);
  btnTlaciaren->setEnabled(!bFdf || frmZost->bVisibleAll);
  btnDesign->setEnabled(bFdf || frmZost->bVisibleAll);
  btnSaveParams->setEnabled(frmZost->FSaveParams() && !SYS_Global->bReadOnly);
}

void TSYS_ZostavyForm::StoreCatalogue() {
  if (SYS_Global->bReadOnly)
    return;
  const bool bDefault = chkPredvolena->isChecked();
  SYS_ConnectionForm->RunInTransaction(sChybaZobrazenia, [&] {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    c.Exec(QStringLiteral("UPDATE ksz.zostavy SET okraj_hore = :hore, okraj_vlavo = :vlavo WHERE cislo_zostavy = :zostava"),
           {{QStringLiteral("hore"), edtHore->value()},
            {QStringLiteral("vlavo"), edtVlavo->value()},
            {QStringLiteral("zostava"), nZostava}});
    // This leaves the lambda, not the method: the margins above are still written, and the default
    // marks stay untouched.
    if (bDefault == bOldDefault)
      return;
    // The mark is first taken from all reports of the class and then set on this one, so at most
    // one stays the default. The other way round, the new mark would be wiped at once.
    c.Exec(QStringLiteral("UPDATE ksz.zostavy SET predvoleny = 'N' WHERE cislo_triedy = :trieda"),
           {{QStringLiteral("trieda"), nTrieda}});
    c.Exec(QStringLiteral("UPDATE ksz.zostavy SET predvoleny = :predvoleny WHERE cislo_zostavy = :zostava"),
           {{QStringLiteral("predvoleny"), bDefault ? QStringLiteral("A") : QStringLiteral("N")},
            {QStringLiteral("zostava"), nZostava}});
  });
  // A default report changed marks the menus: the session reads them anew.
  TSYS_ZoznamySedenia::Zapisane();
}

// May be called repeatedly: Enter calls it at its end and the destructor once more, when frmZost
// is already empty. The host is cleared only while it still points to this window's dialog, so
// another one registered since is left alone.
void TSYS_ZostavyForm::ResetHost() {
  if (SYS_ReportForm && SYS_ReportForm->frmParam == frmZost.get()) {
    SYS_ReportForm->frmParam = nullptr;
    SYS_ReportForm->OnClickObject = nullptr;
  }
  if (!frmZost)
    return;
  // EmbedDialog gave the panel to ParamPanel, so it is deleted here by hand. The pointer is then
  // cleared, because frmZost outlives the panel for a moment.
  delete frmZost->PanelClient; // its editors go before the table they show
  frmZost->PanelClient = nullptr;
  frmZost.reset();
}

void TSYS_ZostavyForm::showEvent(QShowEvent* pEvent) {
  TSYS_BaseForm::showEvent(pEvent);
  // The printers are read at each showing; FillPrinters empties the list first, so the names don't
  // pile up.
  FillPrinters();
  if (frmZost)
    frmZost->VFocus();
}

void TSYS_ZostavyForm::FillPrinters() {
  cmbPrinter->clear();
  const QStringList aPrinters = QPrinterInfo::availablePrinterNames();
  if (aPrinters.isEmpty())
    return;
  cmbPrinter->addItems(aPrinters);
  const QString sDefault = GetPredvolenaTlaciaren();
  // The default printer is matched as a part of the name, and the last match wins. With no match
  // or no default the first printer stays selected.
  for (int i = 0; i < aPrinters.size(); ++i)
    if (!sDefault.isEmpty() && aPrinters[i].contains(sDefault))
      cmbPrinter->setCurrentIndex(i);
}

// Does nothing without a dialog or a host. The type and settings are set before FBeforeOK, so the
// dialog's check can already see them; when it refuses, the window stays open for a correction.
// accept() comes after FRun, as the dialog must still exist while the report runs.
void TSYS_ZostavyForm::RunOutput(int nTyp) {
  if (!frmZost || !SYS_ReportForm)
    return;
  SYS_ReportForm->nTyp = nTyp;
  // The values go in by position: top and left margin, copies, first and last page, printer.
  SYS_ReportForm->pParam = prnParams{edtHore->value(),     edtVlavo->value(),   edtPocet->value(),
                                     edtStranaOd->value(), edtStranaDo->value(), cmbPrinter->currentText()};
  if (!frmZost->FBeforeOK())
    return;
  frmZost->bCreatePDF = nTyp == 3;
  frmZost->FRun();
  accept();
}

void TSYS_ZostavyForm::btnFilterClick() {
  // A checkable button flips by itself on a click, so its state is set again from what RunFilter
  // returned; without a filter window it ends unchecked.
  btnFilter->setChecked(SYS_FilterForm && SYS_FilterForm->RunFilter());
}

void TSYS_ZostavyForm::btnSaveParamsClick() {
  if (!frmZost || SYS_Global->bReadOnly)
    return;
  bool bSaved = false;
  {
    // The inner block ends the wait cursor before the message is set.
    TSYS_WaitCursor wait;
    bSaved = TSYS_ZostavyParams::Save(*frmZost);
  }
  if (bSaved)
    SYS_Error->SetInfo(QStringLiteral("Parametre zostavy boli uložené !"));
}

void TSYS_ZostavyForm::ClearSavedParams() {
  if (!frmZost || SYS_Global->bReadOnly)
    return;
  try {
    TSYS_ZostavyParams::Clear(frmZost->FormName());
    SYS_Error->SetInfo(QStringLiteral("Uložené parametre zostavy boli vymazané !"));
  } catch (...) {
    // As the right click promises nothing, a failure says nothing either.
  }
}

bool TSYS_ZostavyForm::eventFilter(QObject* pObject, QEvent* pEvent) {
  if (pObject == btnSaveParams && pEvent->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(pEvent)->button() == Qt::RightButton) {
    ClearSavedParams();
    // The right press is consumed here and doesn't reach the button; other events go on to the
    // base class.
    return true;
  }
  return TSYS_BaseForm::eventFilter(pObject, pEvent);
}

void InstallSYS_ZostavyForm() {
  // The window lives on the stack for one call, which works because Enter returns after the modal
  // loop has ended. The number of subjects is taken from the list itself.
  SYS_ZostavaLauncher() = [](int nTrieda, int nZlozka, int nZostava, const QList<int>& aSubjekty, int nSubjektAkt) {
    TSYS_ZostavyForm form;
    form.Enter(nTrieda, nZlozka, nZostava, int(aSubjekty.size()), aSubjekty, nSubjektAkt);
  };
}
