/*
 * Runs the main window: the choice of client and working year, the menu pane beside the area of
 * folder windows, the status bar and the dashboard. Choosing a client closes the folder windows,
 * connects through klient, then refills the years, the menu trees and the dashboard; a failed
 * connection ends in the state of no client. Menu items arrive as numbers and are looked up in the
 * client's database to open an overview, a card or a function. FolderWindowShown locks the client
 * and year boxes and removes the dashboard, and LastFolderWindowClosed undoes both.
 */
#include "system/shell/SYS_MainForm.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/config/SYS_Update.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/navigation/SYS_Navigation.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/shell/WIZ_KlientForm.h"
#include "system/shell/SYS_NastaveniaForm.h"
#include "system/shell/SYS_AboutForm.h"
#include "system/shell/SYS_InfoForm.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/forms/SYS_KonfigForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/dialogs/SYS_PoznamkaForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/dialogs/SYS_StatusProgress.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBox>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The first row of cmbKlient. The code recognises it by its index 0, not by this text.
const QString sNevybraty = QStringLiteral("< nevybratý >");

QPushButton* Button(const QString& sName, const QString& sText, QWidget* parent) {
  auto* b = new QPushButton(sText, parent);
  b->setObjectName(sName);
  return b;
}

QComboBox* Combo(const QString& sName, int nWidth, QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(sName);
  c->setMinimumWidth(nWidth);
  c->setMaxVisibleItems(20);
  return c;
}

QLabel* Panel(QStatusBar* bar, int nWidth) {
  auto* l = new QLabel(bar);
  l->setMinimumWidth(nWidth);
  l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  bar->addWidget(l);
  return l;
}
} // namespace

// FormCreate must come last: it uses the splitter, the pane, the window area, the boxes and the
// progress object that the steps before it create.
TSYS_MainForm::TSYS_MainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("TSYS_MainForm"));
  setWindowTitle(SYS_Global->sCaption);
  // The folder windows and the dialogs over this window take its icon.
  setWindowIcon(ProgramIcon());
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 0);
  auto* top = new QWidget(central);
  BuildTopPanel(top);
  layout->addWidget(top);
  pSplitter = new QSplitter(Qt::Horizontal, central);
  pNavigation = new TSYS_NavigationPane(pSplitter);
  connect(pNavigation, &TSYS_NavigationPane::RunClassRequested, this, [this](int n) { RunClass(n); });
  connect(pNavigation, &TSYS_NavigationPane::RunFunctionRequested, this, [this](int n) { RunFunction(n); });
  mdiArea = new QMdiArea(pSplitter);
  mdiArea->setObjectName(QStringLiteral("mdiArea"));
  mdiArea->setBackground(QColor(0xe8, 0xee, 0xf4));
  pSplitter->setStretchFactor(1, 1);
  // The splitter sends this signal when the user drags the handle, not on setSizes. A dragged
  // width is therefore kept: FitNavigation no longer runs for this window, and the folder windows
  // take the new width of the area.
  connect(pSplitter, &QSplitter::splitterMoved, this, [this] {
    bNavigationFits = false;
    FitFolderWindows();
  });
  pNavigation->installEventFilter(this);
  layout->addWidget(pSplitter, 1);
  setCentralWidget(central);
  BuildStatusBar();
  klient.OnProgress = [this](int nPos, const QString& sCaption) { ShowProgress(nPos, sCaption); };
  if (SYS_ReportForm) // the template designer saves over delivered templates only for administrators
    SYS_ReportForm->IsAdministrator = [this] { return klient.IsAdministrator(); };
  FormCreate();
}

// The global objects may outlive this window, so the callback that captures it and the pointers to
// it and to its progress object are taken back before the members are destroyed. pMainNotify is
// cleared just when it still points here, so another window's registration stays.
TSYS_MainForm::~TSYS_MainForm() {
  if (SYS_ReportForm)
    SYS_ReportForm->IsAdministrator = nullptr;
  SYS_Global->SetProgress(nullptr);
  if (SYS_Global->pMainNotify == this)
    SYS_Global->pMainNotify = nullptr;
}

void TSYS_MainForm::BuildTopPanel(QWidget* panel) {
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  cmbKlient = Combo(QStringLiteral("cmbKlient"), 260, panel);
  cmbRok = Combo(QStringLiteral("cmbRok"), 80, panel);
  cmbOkno = Combo(QStringLiteral("cmbOkno"), 220, panel);
  row->addWidget(new QLabel(QStringLiteral("Klient:"), panel));
  row->addWidget(cmbKlient);
  row->addSpacing(8);
  row->addWidget(new QLabel(QStringLiteral("Rok:"), panel));
  row->addWidget(cmbRok);
  row->addSpacing(8);
  row->addWidget(new QLabel(QStringLiteral("Okno:"), panel));
  row->addWidget(cmbOkno);
  row->addStretch();
  btnUziv = Button(QStringLiteral("btnUziv"), QStringLiteral("Klienti"), panel);
  btnKonfig = Button(QStringLiteral("btnKonfig"), QStringLiteral("Konfigurácia"), panel);
  btnAktualizacia = Button(QStringLiteral("btnAktualizacia"), QStringLiteral("Aktualizácia"), panel);
  btnTeamViewer = Button(QStringLiteral("btnTeamViewer"), QStringLiteral("Vzdialená podpora"), panel);
  btnPoznamky = Button(QStringLiteral("btnPoznamky"), QStringLiteral("Poznámky"), panel);
  btnPoznamky->setToolTip(QStringLiteral("Pre otvorenie poznámok stlačte CTRL+SHIFT+P !"));
  btnOPrograme = Button(QStringLiteral("btnOPrograme"), QStringLiteral("O programe..."), panel);
  for (QPushButton* b : {btnUziv, btnKonfig, btnAktualizacia, btnTeamViewer, btnPoznamky, btnOPrograme})
    row->addWidget(b);
  // The signal activated comes from the user's choice and not from setCurrentIndex. Code that sets
  // an index itself has to call the handler afterwards, as ResetKlientList, ResetRok and RunClass
  // do.
  connect(cmbKlient, &QComboBox::activated, this, [this] { cmbKlientChange(); });
  connect(cmbRok, &QComboBox::activated, this, [this] { cmbRokChange(); });
  connect(cmbOkno, &QComboBox::activated, this, [this] { cmbOknoChange(); });
  connect(btnUziv, &QPushButton::clicked, this, [this] { btnUzivClick(); });
  connect(btnKonfig, &QPushButton::clicked, this, [this] { btnKonfigClick(); });
  connect(btnAktualizacia, &QPushButton::clicked, this, [this] { btnAktualizaciaClick(); });
  connect(btnPoznamky, &QPushButton::clicked, this, [this] { btnPoznamkyClick(); });
  connect(btnOPrograme, &QPushButton::clicked, this, [this] { TSYS_AboutForm(this).exec(); });
  // The notes open from every window of the program.
  auto* pNotes = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this);
  pNotes->setContext(Qt::ApplicationShortcut);
  connect(pNotes, &QShortcut::activated, this, [this] { btnPoznamkyClick(); });
}

// The client's note, while a client is chosen; the button's caption is underlined
// while the note holds text.
void TSYS_MainForm::btnPoznamkyClick() {
  if (SYS_Global->sKlient.isEmpty())
    return;
  TSYS_PoznamkaForm form(this);
  form.Init(true, nullptr, QString());
  form.exec();
  ShowPoznamka();
}

void TSYS_MainForm::ShowPoznamka() {
  QFont font = btnPoznamky->font();
  // The test for a client comes first, so the note is not looked up while no client is open; the
  // caption is then plain.
  font.setUnderline(!SYS_Global->sKlient.isEmpty() && TSYS_PoznamkaForm::IsPoznamka());
  btnPoznamky->setFont(font);
}

void TSYS_MainForm::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("NewStatusBar"));
  lblUser = Panel(bar, 250);
  lblUser->setText(QStringLiteral("Prihlásený užívateľ: ") + SYS_Global->sUserLogin);
  pnlDatum = Panel(bar, 130);
  pnlDatum->setObjectName(QStringLiteral("pnlDatum"));
  Panel(bar, 400);
  QProgressBar* progressPanel = TSYS_StatusProgress::NewPanel(bar);
  // The stretch of 1 gives the progress panel the room that the fixed panels leave.
  bar->addWidget(progressPanel, 1);
  pProgress = std::make_unique<TSYS_StatusProgress>(bar);
}

void TSYS_MainForm::FormCreate() {
  const TSYS_Config config(SYS_Global->IniPath());
  // The splitter shares out its real width in the proportion of these two numbers, so 1000 is a
  // weight and not the width of the area.
  pSplitter->setSizes({config.NavBarWidth(), 1000});
  // The pane is fitted to its tree just while the ini file holds no width for it, so that a stored
  // width wins.
  bNavigationFits = !config.NavBarWidthStored();
  pNavigation->dxMainNavBar->setCurrentIndex(config.NavBarActiveGroupIndex());
  if (config.NavBarCollapsed())
    pNavigation->hide();
  if (bJeAktualizacia)
    btnAktualizacia->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  SYS_Global->nMainHandle = qint64(winId());
  SYS_Global->pMainNotify = this;
  SYS_Global->SetProgress(pProgress.get());
  mdiArea->viewport()->installEventFilter(this);
  // The dashboard has to exist before the client list is set, because that step ends in
  // cmbKlientChange, which refreshes it through UpdateInfo.
  CreateInfoForm();
  ResetKlientList(QString());
}

void TSYS_MainForm::closeEvent(QCloseEvent* e) {
  CloseFolderWindows();
  TSYS_Config(SYS_Global->IniPath())
      .SetNavBar(pSplitter->sizes().value(0), pNavigation->dxMainNavBar->currentIndex(), pNavigation->isHidden());
  e->accept();
}

// Closing a window changes the list of windows: close over a snapshot of it.
void TSYS_MainForm::CloseFolderWindows() {
  const QList<QMdiSubWindow*> aWindows = mdiArea->subWindowList();
  for (QMdiSubWindow* w : aWindows)
    w->close();
}

// Rebuilds the list and then runs a full client change, so a client named in sAkt is connected
// again even if it was open before. An empty sAkt selects row 0. A name that is not in the list
// gives index -1, which cmbKlientChange also takes as no client.
void TSYS_MainForm::ResetKlientList(const QString& sAkt) {
  cmbKlient->clear();
  cmbKlient->addItem(sNevybraty);
  const QStringList aNames = TSYS_Klient::KlientList();
  cmbKlient->addItems(aNames);
  SYS_Global->sKlient.clear();
  cmbKlient->setCurrentIndex(sAkt.isEmpty() ? 0 : cmbKlient->findText(sAkt));
  cmbKlientChange();
}

void TSYS_MainForm::cmbKlientChange() {
  // A call that arrives while a change is still running is dropped, so a client is not connected
  // or closed halfway through another change.
  if (bChanging)
    return;
  bChanging = true;
  const QString sNazov = cmbKlient->currentIndex() > 0 ? cmbKlient->currentText() : QString();
  // The folder windows go before the connection changes, as they belong to the client being left.
  // ResetRokList also depends on it: it enables the year box just when the area holds no window.
  CloseFolderWindows();
  const bool bOpen = !sNazov.isEmpty() && klient.Connect(sNazov);
  // This branch serves a failed connection and the choice of no client alike. In both cases the
  // former client is disconnected and the box returns to row 0.
  if (!bOpen) {
    klient.Disconnect();
    cmbKlient->setCurrentIndex(0);
  }
  ResetRokList(bOpen ? sNazov : QString());
  ResetTrees();
  ShowPoznamka();
  btnUziv->setEnabled(!bOpen);
  // The stored current year replaces the last year that ResetRokList chose. With years 2022, 2023
  // and 2024 and a stored year of 2023, the box goes from 2024 to 2023, and cmbRokChange then
  // hands 2023 to the session.
  if (bOpen) {
    const int i = cmbRok->findText(klient.UctovnyRok());
    cmbRok->setCurrentIndex(i);
    cmbRokChange();
    if (klient.KontrolaMeny())
      ShowKontrolaMeny();
  } else {
    UpdateInfo();
  }
  bChanging = false;
}

// Fills the year box from klient and chooses the last entry, which is the latest year because the
// list ascends. It sets just sRok; the month and the working date follow in SetRok, so callers
// with an open client go on to cmbRokChange. An empty name clears the box and the session's year.
void TSYS_MainForm::ResetRokList(const QString& sAkt) {
  cmbRok->clear();
  cmbRok->setEnabled(!sAkt.isEmpty() && mdiArea->subWindowList().isEmpty());
  if (sAkt.isEmpty()) {
    SYS_Global->sRok.clear();
    return;
  }
  cmbRok->addItems(klient.Roky());
  cmbRok->setCurrentIndex(cmbRok->count() - 1);
  SYS_Global->sRok = cmbRok->currentText();
}

void TSYS_MainForm::cmbRokChange() {
  klient.SetRok(cmbRok->currentText());
  UpdateInfo();
}

// Receives the progress of a database upgrade from klient. A negative position ends the display,
// and an empty caption leaves the one already shown.
void TSYS_MainForm::ShowProgress(int nPos, const QString& sCaption) {
  if (!SYS_TeplomerForm)
    return;
  if (nPos < 0) {
    SYS_TeplomerForm->EndProgress();
    return;
  }
  if (!sCaption.isEmpty())
    SYS_TeplomerForm->SetCaption(sCaption);
  SYS_TeplomerForm->SetPosition(nPos);
}

void TSYS_MainForm::ShowKontrolaMeny() {
  SYS_Error->SetWarning(QStringLiteral("Hlavná mena aplikácie: EUR\rHlavná mena databázy klienta: ") + klient.HlavnaMena() +
                        QStringLiteral("\r\rTáto verzia aplikácie nepodporuje prácu s menou \"") + klient.HlavnaMena() +
                        QStringLiteral("\" ! \rVykonajte prepočet dát na EUR alebo obnovte už prekonvertované dáta zo zálohy !"));
}

// The client wizard and the server settings are administrators' work.
void TSYS_MainForm::btnUzivClick() {
  // The login is compared in lower case, so "SA" is refused like "sa". This comes before the
  // question about the administrators' role, so these two logins are turned away whatever roles
  // they hold.
  const QString sLogin = SYS_Global->sUserLogin.toLower();
  if (sLogin == QLatin1String("sa") || sLogin == QLatin1String("ksz")) {
    SYS_Error->SetFail(QStringLiteral("Pre užívateľov \"sa\" a \"ksz\" práca s databázami nie je povolená, prihláste sa "
                                      "prosím ako iný užívateľ !"));
    return;
  }
  if (!klient.IsAdministrator()) {
    SYS_Error->SetFail(QStringLiteral("Správu klientov môže vykonávať len administrátor !"));
    return;
  }
  // The wizard works on this window's own klient. When it succeeds, the list is read again and the
  // new client is opened at once.
  TWIZ_KlientForm wizard(klient, this);
  if (wizard.Enter())
    ResetKlientList(wizard.NovyKlient());
}

void TSYS_MainForm::btnKonfigClick() {
  if (!klient.IsAdministrator()) {
    SYS_Error->SetFail(QStringLiteral("Konfiguráciu systému môže meniť len administrátor !"));
    return;
  }
  TSYS_NastaveniaForm settings(this);
  settings.Enter(0);
}

void TSYS_MainForm::ResetTrees() {
  // The three reads share one try: if the tree fails, favourites and recent items are not read,
  // and the user gets a single message. The pane is fitted afterwards in either case.
  try {
    pNavigation->ResetStrom();
    pNavigation->ResetOblubene();
    pNavigation->ResetNedavne();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní stromu menu !"), e.Text()));
  }
  if (bNavigationFits)
    FitNavigation();
}

// A pane narrower than the names of the menu tree widens to show them whole, to at
// most half of the window, so that the folder windows keep their room.
void TSYS_MainForm::FitNavigation() {
  const QList<int> aSizes = pSplitter->sizes();
  const int nTotal = aSizes.value(0) + aSizes.value(1);
  // With sizes 200 and 800 and a tree that needs 700, the limit is 1000 / 2 = 500, and the panes
  // become 500 and 500. A tree that needs 150 changes nothing, since the pane is widened but not
  // narrowed here.
  const int nWidth = std::min(pNavigation->dxMainTree->ContentWidth(), nTotal / 2);
  if (aSizes.size() == 2 && nWidth > aSizes[0])
    pSplitter->setSizes({nWidth, nTotal - nWidth});
}

// Opens folder nZlozka: a card of the year ("K") or an overview window ("S", "D")
// of the class registered under the catalogue's name. The opening is noted among
// the recent items even when the folder then fails to open.
bool TSYS_MainForm::RunClass(int nZlozka) {
  if (!SYS_Global->bReadOnly && TSYS_Navigation::ZapisNedavne(nZlozka))
    pNavigation->ResetNedavne();
  // An entry of cmbOkno carries its folder number as data. A folder that has one is brought to the
  // front instead of being opened a second time, and its class is not looked up again.
  const int nOpen = cmbOkno->findData(nZlozka);
  if (nOpen >= 0) {
    cmbOkno->setCurrentIndex(nOpen);
    cmbOknoChange();
    return true;
  }
  try {
    // The outer join keeps a folder whose class row is missing. Such a folder still gives a row
    // and fails the type test below, while no row at all means that the folder number does not
    // exist.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT triedy.typ_triedy, triedy.trieda_prehlad, triedy.trieda_form FROM ksz.zlozky "
                       "LEFT OUTER JOIN ksz.triedy triedy ON triedy.cislo_triedy = ksz.zlozky.trieda "
                       "WHERE ksz.zlozky.cislo_zlozky = :zlozka"),
        {{QStringLiteral("zlozka"), nZlozka}});
    if (r.RowCount() == 0)
      throw EKolmar(QStringLiteral("Zložka č. %1 neexistuje v databáze !").arg(nZlozka));
    const QString sTyp = r.AsString(0, 0).trimmed();
    if (sTyp != QLatin1String("K") && sTyp != QLatin1String("S") && sTyp != QLatin1String("D")) {
      SYS_Error->SetFail(QStringLiteral("Typ triedy nie je podporovaný !"));
      return false;
    }
    // A card takes its class name from the form column, the two overview types from the overview
    // column. True here means that the folder was handled, even if RunKonfig did not show the
    // card; its exceptions end in the catch below.
    if (sTyp == QLatin1String("K")) {
      RunKonfig(r.AsString(0, 2).trimmed());
      return true;
    }
    const QString sPrehlad = r.AsString(0, 1).trimmed();
    if (!TSYS_PrehladRegistry::Instance().Contains(sPrehlad))
      throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
    // The class-level hook, asked of an instance that is thrown away.
    if (!TSYS_PrehladRegistry::Instance().Create(sPrehlad)->FBeforeCreate())
      return false;
    // The main window is just the first parent: addSubWindow moves the form into the subwindow,
    // which owns it from then on.
    auto* pForm = new TSYS_PrehladForm(this);
    QMdiSubWindow* pWindow = mdiArea->addSubWindow(pForm);
    // From here closing the window also deletes it together with its form, so the failure path
    // below needs no delete of its own.
    pWindow->setAttribute(Qt::WA_DeleteOnClose);
    if (!pForm->Enter(nZlozka, QString(), false, false)) {
      // The window is never left half alive: it goes with whatever it holds.
      pWindow->close();
      return false;
    }
    // The window nearly fills the area: in one of 1000 by 700 it becomes 992 by 675.
    // FitFolderWindows uses the same 8 for the width.
    pWindow->setGeometry(1, 1, mdiArea->width() - 8, mdiArea->height() - 25);
    pWindow->show();
    mdiArea->setActiveSubWindow(pWindow);
    pForm->GetFormGrid()->DevGrid->setFocus();
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri otvorení zložky %1 !").arg(nZlozka), e.Text()));
    return false;
  }
}

// The card of the working year, shown modally; a card whose year row cannot be
// read has said so and is not shown.
void TSYS_MainForm::RunKonfig(const QString& sTrieda) {
  // The card belongs to this pointer and is destroyed on each way out. An unknown class raises
  // instead of reporting, so that RunClass can add the folder number to the message.
  std::unique_ptr<TSYS_KonfigForm> pCard = TSYS_KonfigRegistry::Instance().Create(sTrieda);
  if (!pCard)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  // The flags are passed along because setParent without them would turn the dialog into a plain
  // child widget inside the main window.
  pCard->setParent(this, pCard->windowFlags());
  if (!pCard->FRetrieve(SYS_Global->sRok.toInt()))
    return;
  pCard->exec();
  pCard.reset();
  // A card of the accounting module (the company card, the month setting) may have
  // changed the accounting month of the session.
  const QString sMesiac = SYS_Global->GetLokalVar(SYS_Global->srUctovnyMesiac).trimmed();
  // An empty stored month becomes "0", so sUctMes is not left empty.
  SYS_Global->sUctMes = sMesiac.isEmpty() ? QStringLiteral("0") : sMesiac;
  UpdateInfo();
}

// Brings the open folder window chosen in cmbOkno to the front.
void TSYS_MainForm::cmbOknoChange() {
  const int nZlozka = cmbOkno->currentData().toInt();
  for (QMdiSubWindow* w : mdiArea->subWindowList()) {
    auto* pForm = qobject_cast<TSYS_PrehladForm*>(w->widget());
    // A form without a grid is passed over, since the focus is set through the grid. If no window
    // carries the number, nothing happens.
    if (pForm && pForm->nZlozka == nZlozka && pForm->GetFormGrid()) {
      w->show();
      mdiArea->setActiveSubWindow(w);
      pForm->GetFormGrid()->DevGrid->setFocus();
      return;
    }
  }
}

// The main window has no records: the function gets the one record number 1.
bool TSYS_MainForm::RunFunction(int nFunkcia) {
  // The lookup fills in the class and the name; the remaining fields are set just after it
  // succeeds. A failed lookup is reported here and ends the call before Run. The answer is true in
  // both cases, so it does not tell success from failure.
  TSYS_FunkciaRun run;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT cislo_triedy, nazov FROM ksz.funkcie WHERE cislo_funkcie = :funkcia"),
        {{QStringLiteral("funkcia"), nFunkcia}});
    if (r.RowCount() == 0)
      throw EKolmar(QStringLiteral("Funkcia č. %1 neexistuje v databáze !").arg(nFunkcia));
    run.nTrieda = r.Value(0, 0).toInt();
    run.sNazov = r.AsString(0, 1);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vykonaní funkcie !"), e.Text()));
    return true;
  }
  run.nFunkcia = nFunkcia;
  run.sKoniec = TSYS_FunkciaRun::sBezZaznamov;
  run.fSubjekty = [] { return QList<int>{1}; };
  run.sChybaVytvorenia = QStringLiteral("Chyba pri vytváraní funkcie č. %1 !").arg(nFunkcia);
  run.Run();
  return true;
}

void TSYS_MainForm::btnAktualizaciaClick() {
  if (!mdiArea->subWindowList().isEmpty()) {
    SYS_Error->SetWarning(QStringLiteral("Pred aktualizáciou programu uzavrite prosím všetky prehľady !"));
    return;
  }
  if (!UpdateProgram(false))
    close(); // the installer runs: the program ends so that it can replace it
}

// The dashboard goes after the current event: the event may be one of its own.
void TSYS_MainForm::FolderWindowShown() {
  // Client and year stay fixed while folder windows are open, because those windows show data of
  // both. LastFolderWindowClosed releases the boxes.
  cmbKlient->setEnabled(false);
  cmbRok->setEnabled(false);
  if (!SYS_InfoForm)
    return;
  SYS_InfoForm->hide();
  SYS_InfoForm->deleteLater();
  // The pointer is cleared at once although the deletion comes later. Refreshes in between skip
  // the old dashboard, CreateInfoForm can already build a new one, and a second folder window
  // finds nothing left to remove.
  SYS_InfoForm = nullptr;
}

void TSYS_MainForm::LastFolderWindowClosed() {
  cmbKlient->setEnabled(true);
  // The year box stays locked when no client is open, as it then has no years to offer.
  cmbRok->setEnabled(!SYS_Global->sKlient.isEmpty());
  // The dashboard is built anew here, so it has to be filled straight afterwards.
  CreateInfoForm();
  UpdateInfo();
}

// The dashboard is no folder window: it lies on the window area beneath them,
// filling it, and is not among the area's windows.
void TSYS_MainForm::CreateInfoForm() {
  // At most one dashboard exists; a repeated call keeps the present one.
  if (SYS_InfoForm)
    return;
  SYS_InfoForm = new TSYS_InfoForm(this, mdiArea->viewport());
  SYS_InfoForm->setGeometry(mdiArea->viewport()->rect());
  SYS_InfoForm->lower();
  SYS_InfoForm->show();
}

void TSYS_MainForm::UpdateInfo() {
  // There is no dashboard while folder windows are open, and the call then does nothing. The new
  // one is filled when the last window closes, so no refresh has to be remembered. The three
  // methods below skip a missing dashboard in the same way.
  if (SYS_InfoForm)
    SYS_InfoForm->UpdateInfo();
}

void TSYS_MainForm::ResetDanObd() {
  if (SYS_InfoForm)
    SYS_InfoForm->ResetDanObd();
}

void TSYS_MainForm::ResetDatum() {
  if (SYS_InfoForm)
    SYS_InfoForm->ResetDatum();
}

void TSYS_MainForm::StavKlienta() {
  if (SYS_InfoForm)
    SYS_InfoForm->StavKlienta();
}

void TSYS_MainForm::FitFolderWindows() {
  // The width follows the area and the height is kept: in an area 1000 wide each window becomes
  // 992 wide.
  for (QMdiSubWindow* w : mdiArea->subWindowList())
    w->resize(mdiArea->width() - 8, w->height());
}

bool TSYS_MainForm::eventFilter(QObject* pObject, QEvent* pEvent) {
  // No layout manages the dashboard, so it is resized by hand together with the viewport, on which
  // FormCreate installs this filter.
  if (SYS_InfoForm && pObject == mdiArea->viewport() && pEvent->type() == QEvent::Resize)
    SYS_InfoForm->setGeometry(mdiArea->viewport()->rect());
  if (pObject == pNavigation && (pEvent->type() == QEvent::Show || pEvent->type() == QEvent::Hide))
    // The splitter hands the pane's width to the area only after this event.
    QMetaObject::invokeMethod(this, &TSYS_MainForm::FitFolderWindows, Qt::QueuedConnection);
  // The filter just watches; the events go on to the base class and are not swallowed here.
  return QMainWindow::eventFilter(pObject, pEvent);
}

void TSYS_MainForm::ResetStrom() {
  // Reads the menu tree alone; favourites and recent items stay as they are, unlike in ResetTrees.
  try {
    pNavigation->ResetStrom();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní stromu menu !"), e.Text()));
  }
}

// The client's stored current year becomes the working year.
void TSYS_MainForm::ResetRok() {
  // klient has to read the years first, because ResetRokList copies its list and the choice below
  // uses its stored year. After the year 2025 has been opened and stored as current, the box thus
  // offers 2025 and selects it.
  if (klient.IsConnected())
    klient.ResetRoky();
  ResetRokList(SYS_Global->sKlient);
  if (SYS_Global->sKlient.isEmpty())
    return;
  cmbRok->setCurrentIndex(cmbRok->findText(klient.UctovnyRok()));
  cmbRokChange();
}

// A copy of the name: the list's rebuild clears the session's client first.
void TSYS_MainForm::ResetKlient() { ResetKlientList(QString(SYS_Global->sKlient)); }
