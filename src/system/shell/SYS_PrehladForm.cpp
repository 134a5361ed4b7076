#include "system/shell/SYS_PrehladForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_CitaniaPrehladu.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/functions/MenuBar.h"
#include "system/ui/functions/SYS_NastavUzivMenuForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/overview/SYS_StrankyZoznamu.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The item of menu pMenu that runs function or report nCislo.
QAction* MenuItem(QMenu* pMenu, int nCislo) {
  for (QAction* a : pMenu->actions())
    if (a->data().toInt() == nCislo)
      return a;
  return nullptr;
}
} // namespace

TSYS_PrehladForm::TSYS_PrehladForm(TSYS_MainForm* pMainForm, QWidget* pParent) : QWidget(pParent), pMain(pMainForm) {
  setObjectName(QStringLiteral("PrehladForm"));
  setWindowTitle(QStringLiteral("Prehlad"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MenuBar = new TMenuBar(this);
  MenuBar->setObjectName(QStringLiteral("MenuBar"));
  ChildMenu = new QMenu(this);
  ChildMenu->setObjectName(QStringLiteral("ChildMenu"));
  PrehladToolBar = new QToolBar(this);
  PrehladToolBar->setObjectName(QStringLiteral("PrehladToolBar"));
  PrehladToolBar->setFixedHeight(38);
  HlavickaPanel = new QWidget(this);
  HlavickaPanel->setObjectName(QStringLiteral("HlavickaPanel"));
  HlavickaPanel->setFixedHeight(0);
  new QVBoxLayout(HlavickaPanel);
  HlavickaPanel->layout()->setContentsMargins(0, 0, 0, 0);
  GridPanel = new QWidget(this);
  GridPanel->setObjectName(QStringLiteral("GridPanel"));
  new QVBoxLayout(GridPanel);
  GridPanel->layout()->setContentsMargins(0, 0, 0, 0);
  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
  ButtonPanel->setFixedHeight(0); // NacitajUzivMenu gives it the height of its buttons
  for (QWidget* w : {static_cast<QWidget*>(MenuBar), static_cast<QWidget*>(PrehladToolBar), HlavickaPanel,
                     GridPanel, ButtonPanel})
    layout->addWidget(w, w == GridPanel ? 1 : 0);
}

TSYS_PrehladForm::~TSYS_PrehladForm() { ReleaseOverview(); }

// The window's commands are its own actions, alive while the window has focus;
// each passes on to the overview when the overview's item allows it.
void TSYS_PrehladForm::BuildMenu() {
  TSYS_PrehladGridForm* g = frmGrid.get();
  auto item = [this](QMenu* menu, const char* sName, const char* sCaption, const QKeySequence& key, QAction* pGate,
                     std::function<void()> f) {
    QAction* a = menu->addAction(QString::fromUtf8(sCaption));
    a->setObjectName(QString::fromUtf8(sName));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, [pGate, f = std::move(f)] {
      if (!pGate || pGate->isEnabled())
        f();
    });
    return a;
  };
  // Two mnemonics alike in one menu only select in turn, and a menu's mnemonic equal
  // to an item's shortcut runs neither: "Zostavy" (Z is "Záznam", Alt+O "Oprav",
  // Alt+T "Tlač", S "Služby") and "Obnov okno" (O is "Oprav") take a later letter.
  QMenu* z = ChildMenu->addMenu(QStringLiteral("&Záznam"));
  z->setObjectName(QStringLiteral("mniMZaznam"));
  item(z, "mniMNew", "&Nový", QKeySequence(Qt::ALT | Qt::Key_N), g->mniNovy, [g] { g->mniNovyClick(); });
  item(z, "mniMEdit", "&Oprav", QKeySequence(Qt::ALT | Qt::Key_O), g->mniOprav, [g] { g->mniOpravClick(); });
  item(z, "mniMKopia", "&Kópia", QKeySequence(Qt::ALT | Qt::Key_K), g->mniKopia, [g] { g->mniKopiaClick(); });
  item(z, "mniMDelete", "&Vymaž", QKeySequence(), g->mniVymaz, [g] { g->mniVymazClick(); });
  item(z, "mniMTlac", "&Tlač", QKeySequence(Qt::ALT | Qt::Key_T), g->mniTlac, [g] { g->mniTlacClick(); });
  z->addSeparator();
  item(z, "mniMPrvy", "Prvý", QKeySequence(Qt::ALT | Qt::Key_Home), g->mniPrvy, [g] { g->mniPrvyClick(); });
  item(z, "mniMPredosly", "Predošlý", QKeySequence(Qt::ALT | Qt::Key_PageUp), g->mniPredosly,
       [g] { g->mniPredoslyClick(); });
  item(z, "mniMDalsi", "Ďalší", QKeySequence(Qt::ALT | Qt::Key_PageDown), g->mniDalsi, [g] { g->mniDalsiClick(); });
  item(z, "mniMPosledny", "Posledný", QKeySequence(Qt::ALT | Qt::Key_End), g->mniPosledny,
       [g] { g->mniPoslednyClick(); });
  z->addSeparator();
  item(z, "mniMObnov", "O&bnov okno", QKeySequence(Qt::ALT | Qt::Key_R), nullptr, [g] { g->mniObnovClick(); });

  mniMFunkcie = ChildMenu->addMenu(QStringLiteral("&Funkcie"));
  mniMFunkcie->setObjectName(QStringLiteral("mniMFunkcie"));
  mniMZostavy = ChildMenu->addMenu(QStringLiteral("Zost&avy"));
  mniMZostavy->setObjectName(QStringLiteral("mniMZostavy"));

  QMenu* s = ChildMenu->addMenu(QStringLiteral("&Služby"));
  s->setObjectName(QStringLiteral("mniSluzby"));
  QMenu* e = s->addMenu(QStringLiteral("Export do súboru"));
  e->setObjectName(QStringLiteral("mniExport"));
  item(e, "mniExportXLS", "Microsoft Excel", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), nullptr,
       [g] { g->mniExportClick(g->mniExportXLS); });
  e->addSeparator();
  item(e, "mniExportCSV", "Súbor CSV", QKeySequence(), nullptr, [g] { g->mniExportClick(g->mniExportCSV); });
  item(e, "mniExportHTML", "Súbor HTML", QKeySequence(), nullptr, [g] { g->mniExportClick(g->mniExportHTML); });
  item(e, "mniSuborXML", "Súbor XML", QKeySequence(), nullptr, [g] { g->mniExportClick(g->mniExportXML); });
  s->addSeparator();
  item(s, "mniOznac", "Označ všetky &riadky", QKeySequence(Qt::CTRL | Qt::Key_A), nullptr, [g] { g->mniOznacClick(); });
  item(s, "mniNeroz", "Označ nerozúčtované", QKeySequence(Qt::CTRL | Qt::Key_E), nullptr, [g] { g->mniNerozClick(); });
  item(s, "mniRoz", "Označ rozúčtované", QKeySequence(Qt::CTRL | Qt::Key_T), nullptr, [g] { g->mniRozClick(); });
  s->addSeparator();
  item(s, "mniSumaRiadkov", "&Zapínať/vypínať sumarizačný riadok", QKeySequence(Qt::CTRL | Qt::Key_S), nullptr,
       [g] { g->mniSumaClick(); });
  item(s, "mniUzivMenu", "&Užívateľské menu", QKeySequence(Qt::CTRL | Qt::Key_M), nullptr, [this] { mniUzivMenuClick(); });
  QMenu* p = ChildMenu->addMenu(QStringLiteral("&Pomoc"));
  p->setObjectName(QStringLiteral("mniMPomoc"));
  p->addAction(QStringLiteral("&Pomoc"))->setObjectName(QStringLiteral("Pomoc2"));
}

void TSYS_PrehladForm::BuildToolBar() {
  TSYS_PrehladGridForm* g = frmGrid.get();
  struct TButton {
    const char* sName;
    const char* sCaption;
    const char* sHint;
    std::function<void()> f;
    QAction* pGate;
  };
  const TButton aButtons[] = {
      {"btnChildNew", "Nový", "Nový záznam", [g] { g->mniNovyClick(); }, g->mniNovy},
      {"btnChildEdit", "Oprav", "Oprava záznamu", [g] { g->mniOpravClick(); }, g->mniOprav},
      {"btnChildDelete", "Vymaž", "Vymaž", [g] { g->mniVymazClick(); }, g->mniVymaz},
      {"btnChildPrint", "Tlač", "Tlač", [g] { g->mniTlacClick(); }, g->mniTlac},
      {"btnChildFirst", "|<", "Prvý záznam", [g] { g->mniPrvyClick(); }, nullptr},
      {"btnChildPrev", "<", "Predošlý záznam", [g] { g->mniPredoslyClick(); }, nullptr},
      {"btnChildNext", ">", "Ďalší záznam", [g] { g->mniDalsiClick(); }, nullptr},
      {"btnChildLast", ">|", "Posledný záznam", [g] { g->mniPoslednyClick(); }, nullptr},
      {"btnChildRefresh", "↻", "Obnov obsah okna", [g] { g->mniObnovClick(); }, nullptr},
      {"btnChildExit", "✕", "Uzavri okno", [this] { close(); }, nullptr},
      {"btnPrenos", "Prenos", "Prenos záznam", [this] { btnPrenosClick(); }, nullptr},
  };
  for (const TButton& b : aButtons) {
    QAction* a = PrehladToolBar->addAction(QString::fromUtf8(b.sCaption));
    a->setObjectName(QString::fromUtf8(b.sName));
    a->setToolTip(QString::fromUtf8(b.sHint));
    if (b.pGate)
      a->setEnabled(b.pGate->isEnabled());
    connect(a, &QAction::triggered, this, b.f);
  }
  btnPrenos = PrehladToolBar->findChild<QAction*>(QStringLiteral("btnPrenos"));
  btnPrenos->setVisible(false);
  if (bVyber) {
    // Ctrl+Enter anywhere in the picker, double click and Enter in the grid choose the row.
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
      auto* a = new QAction(this);
      a->setShortcut(key);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      addAction(a);
      connect(a, &QAction::triggered, this, &TSYS_PrehladForm::btnPrenosClick);
    }
    g->OnVyber = [this] { btnPrenosClick(); };
  }
}

QList<TSYS_Connection::TRead> TSYS_PrehladForm::CitaniaOtvorenia(int nTrieda) {
  return CitaniaUzivMenu(nTrieda, false) + CitaniaPrehladuTriedy(nTrieda);
}

// The class's functions and reports; a default report is marked " (P)" and names
// the print button.
void TSYS_PrehladForm::FillMenus() {
  TSYS_PrehladGridForm* g = frmGrid.get();
  const QList<TSYS_Connection::TRead> aCitania = CitaniaMenuPrehladu(nTrieda);
  const TSYS_Result f = TSYS_ZoznamySedenia::Citaj(aCitania[0]);
  for (int i = 0; i < f.RowCount(); ++i) {
    const int nTag = f.Value(i, 0).toInt();
    QAction* a = mniMFunkcie->addAction(f.AsString(i, 1));
    a->setData(nTag);
    if (!f.AsString(i, 2).trimmed().isEmpty())
      a->setShortcut(VclShortCut(f.AsString(i, 2)));
    connect(a, &QAction::triggered, g, [g, nTag, a] { g->mniFunkciaClick(nTag, a->text()); });
  }
  mniMFunkcie->setEnabled(f.RowCount() > 0);
  const TSYS_Result z = TSYS_ZoznamySedenia::Citaj(aCitania[1]);
  for (int i = 0; i < z.RowCount(); ++i) {
    const int nTag = z.Value(i, 0).toInt();
    const bool bPredvoleny = z.AsString(i, 3) == QLatin1String("A");
    QAction* a = mniMZostavy->addAction(z.AsString(i, 1) + (bPredvoleny ? QStringLiteral(" (P)") : QString()));
    a->setData(nTag);
    if (!z.AsString(i, 2).trimmed().isEmpty())
      a->setShortcut(VclShortCut(z.AsString(i, 2)));
    connect(a, &QAction::triggered, g, [g, nTag] { g->mniZostavaClick(nTag); });
    if (bPredvoleny)
      if (QAction* p = PrehladToolBar->findChild<QAction*>(QStringLiteral("btnChildPrint")))
        p->setToolTip(z.AsString(i, 1));
  }
  mniMZostavy->setEnabled(z.RowCount() > 0);
}

namespace {

// Per class, the reads that filled an overview window's menus at its last opening
// in this session, asked ahead at the next.
QHash<int, QList<TSYS_Connection::TRead>>& CitaniaMenu() {
  thread_local QHash<int, QList<TSYS_Connection::TRead>> m;
  thread_local quint64 nSession = 0;
  if (nSession != SYS_ConnectionForm->SQLConnect.Session()) {
    m.clear();
    nSession = SYS_ConnectionForm->SQLConnect.Session();
  }
  return m;
}

} // namespace

bool TSYS_PrehladForm::Enter(int nZlozkaA, const QString& sFilter, bool bPred, bool bShowAlways) {
  bOK = false;
  QString sNazov;
  try {
    // Kept for the session: a picker opens this window for every code chosen, and
    // the pick that opens it has read the same row already.
    const TSYS_Result r = TSYS_ZoznamySedenia::Citaj(CitanieTriedyZlozky(nZlozkaA));
    if (r.RowCount() == 0) {
      SYS_Error->SetFail(QStringLiteral("Zložka č. %1 neexistuje v databáze !").arg(nZlozkaA));
      return false;
    }
    nTrieda = r.Value(0, 1).toInt();
    nZlozka = nZlozkaA;
    sNazov = r.AsString(0, 2);
    frmGrid = TSYS_PrehladRegistry::Instance().Create(r.AsString(0, 0).trimmed());
    if (!frmGrid)
      throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
    bOK = true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní parametrov pre zložku %1 !").arg(nZlozkaA),
                                ExceptionText(std::current_exception())));
    return false;
  }
  BuildMenu();
  BuildToolBar();
  frmGrid->nZlozkaG = nZlozka;
  frmGrid->nTriedaG = nTrieda;
  frmGrid->bVizualny = true;
  // A picker's list may be long: it is read a window of rows at a time.
  // What the form that opened it reads of the record picked travels with its windows.
  if (bVyber) {
    frmGrid->DevGrid->CitajPoOknach();
    if (TSYS_StrankyZoznamu* pStranky = frmGrid->DevGrid->Stranky())
      pStranky->CitajSOknom(TSYS_StrankyZoznamu::Prevezmi());
  }
  for (const auto& [sName, value] : FilterParams.Items())
    frmGrid->Hlavicka.SetParam(sName, value);
  // The menus' reads of this class's last opening in the session travel with the
  // list's; the menus are filled from their answers once the list is read.
  // At the class's first opening they are known from the class alone.
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const auto kept = CitaniaMenu().constFind(nTrieda);
  for (const TSYS_Connection::TRead& r : kept != CitaniaMenu().cend()
                                             ? *kept
                                             : CitaniaMenuPrehladu(nTrieda) + CitaniaUzivMenu(nTrieda, false))
    TSYS_ZoznamySedenia::Vopred(r);
  if (!frmGrid->FRetrieve(sFilter, bPred))
    return false;
  {
    QList<TSYS_Connection::TRead> aCitania;
    QList<TSYS_Connection::TRead>* pPred = c.SetReadLog(&aCitania);
    const auto obnov = qScopeGuard([&] {
      c.SetReadLog(pPred);
      // Answers the session kept ran no read the log could take.
      if (!aCitania.isEmpty())
        CitaniaMenu().insert(nTrieda, aCitania);
    });
    FillMenus();
    NacitajUzivMenu();
  }
  MenuBar->SetMenu(ChildMenu);
  nSelectedSubjekt = -1;
  GridPanel->layout()->addWidget(frmGrid->DevGrid);
  HlavickaPanel->setFixedHeight(frmGrid->FGetPanelHeight());
  HlavickaPanel->layout()->addWidget(frmGrid->MainPanel);
  for (QWidget* w : {static_cast<QWidget*>(PrehladToolBar), HlavickaPanel, ButtonPanel}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& pos) { frmGrid->MainPopup->popup(w->mapToGlobal(pos)); });
  }
  setWindowTitle(sNazov);
  frmGrid->setWindowTitle(sNazov);
  if (bVyber) {
    if (frmGrid->Hlavicka.RecordCount() != 1 || bShowAlways) {
      if (nNaZazname > 0)
        frmGrid->DevGrid->Stranky()->NaZazname(nNaZazname);
      btnPrenos->setVisible(true);
      ShowModal();
    } else {
      frmGrid->Hlavicka.First();
      nSelectedSubjekt = frmGrid->Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
    }
  } else if (pMain) {
    pMain->cmbOkno->addItem(sNazov, nZlozka);
    pMain->cmbOkno->setCurrentIndex(pMain->cmbOkno->count() - 1);
    bEntered = true;
    // The frame's maximise command becomes the switch between full and half height.
    if (QMdiSubWindow* w = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      w->installEventFilter(this);
      connect(w, &QMdiSubWindow::windowStateChanged, this,
              [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                if (!(oldState & Qt::WindowActive) && (newState & Qt::WindowActive))
                  FormActivate();
              });
    }
  }
  return true;
}

// The main window's window list shows the active folder window; choosing there
// activates it in turn (TSYS_MainForm::cmbOknoChange).
void TSYS_PrehladForm::FormActivate() {
  if (!bEntered || !pMain || nZlozka <= 0)
    return;
  const int nIndex = pMain->cmbOkno->findData(nZlozka);
  if (nIndex >= 0)
    pMain->cmbOkno->setCurrentIndex(nIndex);
  if (frmGrid)
    frmGrid->DevGrid->setFocus();
}

void TSYS_PrehladForm::btnPrenosClick() {
  const int nRow = frmGrid ? frmGrid->DevGrid->CurrentDataSetRow() : -1;
  if (!bVyber || nRow < 0)
    return;
  frmGrid->Hlavicka.SetRecNo(nRow + 1);
  nSelectedSubjekt = frmGrid->Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
  // The look-up fills its editors with the chosen row's code and name: the list
  // shows them already where it lists the register's own columns.
  const TSYS_DataSet& ds = frmGrid->Hlavicka;
  static const QRegularExpression registra(
      QStringLiteral("(?<![\\w.])(?:ksz\\.)?subjekty\\.refer\\s+AS\\s+refer\\b[\\s\\S]*(?<![\\w.])(?:ksz\\.)?subjekty\\.nazov\\s+AS\\s+nazov\\b"),
      QRegularExpression::CaseInsensitiveOption);
  if (registra.match(ds.SQL.join(QLatin1Char('\n'))).hasMatch() && ds.FindField(QStringLiteral("refer")) && ds.FindField(QStringLiteral("nazov")))
    TSYS_ZoznamySedenia::Videny(nSelectedSubjekt, nZlozka,
                                {ds.FieldByName(QStringLiteral("refer")).AsString(),
                                 ds.FieldByName(QStringLiteral("nazov")).AsString()});
  close();
}

// The window is shown application-modal and the call waits until it closed.
void TSYS_PrehladForm::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  pModalLoop = &loop;
  show();
  frmGrid->DevGrid->setFocus();
  if (isVisible())
    loop.exec();
  pModalLoop = nullptr;
}

// Gives the grid and the top panel back to the overview, which then goes and
// saves its layout; a Qt parent would otherwise delete them with this window.
void TSYS_PrehladForm::ReleaseOverview() {
  if (!frmGrid)
    return;
  if (frmGrid->DevGrid->parent() != frmGrid.get())
    frmGrid->DevGrid->setParent(frmGrid.get());
  if (frmGrid->MainPanel->parent() != frmGrid.get())
    frmGrid->MainPanel->setParent(frmGrid.get());
  // The grid lets go of the list before it closes: it must not read rows that went.
  frmGrid->DevGrid->SetDataSet(nullptr);
  frmGrid->Hlavicka.Close();
  frmGrid.reset();
}

// No change of client or year while a folder window is open.
void TSYS_PrehladForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!bVyber && pMain && !e->spontaneous())
    pMain->FolderWindowShown();
}

void TSYS_PrehladForm::closeEvent(QCloseEvent* e) {
  // The frame of this window is still among the main window's windows.
  if (!bVyber && pMain && pMain->mdiArea->subWindowList().size() <= 1)
    pMain->LastFolderWindowClosed();
  if (bEntered && pMain) {
    const int nIndex = pMain->cmbOkno->findData(nZlozka);
    if (nIndex >= 0)
      pMain->cmbOkno->removeItem(nIndex);
    bEntered = false;
  }
  ReleaseOverview();
  e->accept();
  if (pModalLoop)
    pModalLoop->quit();
}

void TSYS_PrehladForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    if (QMdiSubWindow* w = qobject_cast<QMdiSubWindow*>(parentWidget()))
      w->close();
    else
      close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TSYS_PrehladForm::Maximize() {
  QMdiSubWindow* w = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!w || !pMain)
    return;
  const QSize area = pMain->mdiArea->size();
  const int nWidth = area.width() - 8;
  bMax = !bMax;
  const int nHeight = bMax ? area.height() - 25 : int(std::nearbyint(area.height() / 2.0));
  w->setGeometry(1, 1, nWidth, nHeight);
}

// The frame's maximise is undone before the frame takes the whole area, and the
// window switches between its two heights instead.
bool TSYS_PrehladForm::eventFilter(QObject* pObject, QEvent* pEvent) {
  auto* w = qobject_cast<QMdiSubWindow*>(pObject);
  if (w && w == parentWidget() && pEvent->type() == QEvent::WindowStateChange) {
    if (bStateChange)
      return true;
    const Qt::WindowStates oldState = static_cast<QWindowStateChangeEvent*>(pEvent)->oldState();
    if (!(oldState & Qt::WindowMaximized) && (w->windowState() & Qt::WindowMaximized)) {
      bStateChange = true;
      w->setWindowState(oldState);
      bStateChange = false;
      Maximize();
      return true;
    }
  }
  return QWidget::eventFilter(pObject, pEvent);
}

// Each button runs the same function or report as its item in the window's menu.
void TSYS_PrehladForm::NacitajUzivMenu() {
  ButtonPanel->setFixedHeight(0);
  qDeleteAll(ButtonPanel->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly));
  const TUzivMenu menu = CitajUzivMenu(nTrieda, false);
  const TSYS_Result& f = menu.aFunkcie;
  const TSYS_Result& z = menu.aZostavy;
  int x = 3;
  auto add = [this, &x](const QString& sNazov, const QIcon& glyph, QAction* pItem) {
    ButtonPanel->setFixedHeight(60);
    auto* b = new QToolButton(ButtonPanel);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(24, 24));
    b->setFocusPolicy(Qt::NoFocus);
    QPalette palette = b->palette();
    palette.setColor(QPalette::Button, QColor(192, 192, 192));
    b->setPalette(palette);
    b->setIcon(glyph);
    b->setText(sNazov);
    b->setToolTip(sNazov);
    const int nWidth = b->fontMetrics().horizontalAdvance(sNazov) + 15;
    b->setGeometry(x, 3, nWidth, 56);
    x += nWidth;
    if (pItem)
      connect(b, &QToolButton::clicked, pItem, &QAction::trigger);
    b->show();
  };
  for (int i = 0; i < f.RowCount(); ++i)
    add(f.AsString(i, 1), FunkciaGlyph(f.AsString(i, 2), style()), MenuItem(mniMFunkcie, f.Value(i, 0).toInt()));
  for (int i = 0; i < z.RowCount(); ++i)
    add(z.AsString(i, 1), ZostavaGlyph(style()), MenuItem(mniMZostavy, z.Value(i, 0).toInt()));
}

void TSYS_PrehladForm::mniUzivMenuClick() {
  try {
    TSYS_NastavUzivMenuForm form(this);
    if (!form.InitList(nTrieda, QStringLiteral("P")))
      return;
    form.exec();
    NacitajUzivMenu();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní nastavení pre užívateľské menu !"),
                                ExceptionText(std::current_exception())));
  }
}
