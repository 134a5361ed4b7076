#include "system/ui/forms/SYS_DokladForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_CopyFields.h"
#include "system/data/navigation/SYS_PrehladKonfig.h"
#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

} // namespace

// ---- creation and window

TSYS_DokladForm::TSYS_DokladForm(QWidget* pParent, std::unique_ptr<TSYS_DokladZaznam> p)
    : TSYS_SubjektForm(pParent, p ? std::move(p) : std::make_unique<TSYS_DokladZaznam>()) {
  Doklad().pPohladDokladu = this;
  Polozka.OnDataChange = [this](TSYS_DataSet&, TSYS_Field* pField) {
    if (!pField)
      PolozkaSourceDataChange();
  };
  BuildLinePart();
  BuildLineButtons();
  BuildLineMenu();
}

// The record goes after the form (TSYS_SubjektForm frees it): its lines tell the form nothing more.
TSYS_DokladForm::~TSYS_DokladForm() {
  Polozka.OnDataChange = nullptr;
  Doklad().pPohladDokladu = nullptr;
}

// The header's pages over the line part: the line editors above the line grid.
void TSYS_DokladForm::BuildLinePart() {
  MainSplitter = new QSplitter(Qt::Vertical);
  MainSplitter->setObjectName(QStringLiteral("MainSplitter"));
  MainSplitter->setChildrenCollapsible(false);
  TabSplitter->insertWidget(0, MainSplitter);
  MainSplitter->addWidget(MainPageControl);
  PolozkaPanel = new QWidget(MainSplitter);
  PolozkaPanel->setObjectName(QStringLiteral("PolozkaPanel"));
  MainSplitter->addWidget(PolozkaPanel);
  auto* pLayout = new QVBoxLayout(PolozkaPanel);
  pLayout->setContentsMargins(0, 0, 0, 0);
  GridSplitter = new QSplitter(Qt::Vertical, PolozkaPanel);
  GridSplitter->setObjectName(QStringLiteral("GridSplitter"));
  GridSplitter->setChildrenCollapsible(false);
  pLayout->addWidget(GridSplitter);
  ScrollBoxR = new QScrollArea(GridSplitter);
  ScrollBoxR->setObjectName(QStringLiteral("ScrollBoxR"));
  ScrollBoxR->setWidgetResizable(true);
  ScrollBoxR->setFrameShape(QFrame::NoFrame);
  auto* pEditors = new QWidget;
  pEditors->setObjectName(QStringLiteral("ScrollBoxRContents"));
  new QVBoxLayout(pEditors);
  ScrollBoxR->setWidget(pEditors);
  RDevGrid = new TSYS_Grid(GridSplitter);
  RDevGrid->setObjectName(QStringLiteral("RDevGrid"));
  GridSplitter->addWidget(ScrollBoxR);
  GridSplitter->addWidget(RDevGrid);
  GridSplitter->setSizes({120, 180});
  MainSplitter->setSizes({200, 300});
  RDevGrid->View().installEventFilter(this);
}

void TSYS_DokladForm::BuildLineButtons() {
  Bevel = new QFrame(MainPanel);
  Bevel->setObjectName(QStringLiteral("Bevel"));
  Bevel->setFrameShape(QFrame::VLine);
  Bevel->setFrameShadow(QFrame::Sunken);
  Bevel->setGeometry(263, 7, 2, 27);
  btnNewRow = AddButton(270, QStringLiteral("Nový riadok"), QStyle::SP_FileDialogContentsView);
  btnDeleteRow = AddButton(296, QStringLiteral("Vymaž riadok"), QStyle::SP_TrashIcon);
  btnFirstRow = AddButton(330, QString(), QStyle::SP_ArrowUp);
  btnPriorRow = AddButton(356, QStringLiteral("Predošlý riadok"), QStyle::SP_ArrowBack);
  btnNextRow = AddButton(382, QStringLiteral("Ďalší riadok"), QStyle::SP_ArrowForward);
  btnLastRow = AddButton(408, QStringLiteral("Posledný riadok"), QStyle::SP_ArrowDown);
  connect(btnNewRow, &QToolButton::clicked, this, &TSYS_DokladForm::btnNewRowClick);
  connect(btnDeleteRow, &QToolButton::clicked, this, &TSYS_DokladForm::btnDeleteRowClick);
  connect(btnFirstRow, &QToolButton::clicked, this, &TSYS_DokladForm::btnFirstRowClick);
  connect(btnPriorRow, &QToolButton::clicked, this, &TSYS_DokladForm::btnPriorRowClick);
  connect(btnNextRow, &QToolButton::clicked, this, &TSYS_DokladForm::btnNextRowClick);
  connect(btnLastRow, &QToolButton::clicked, this, &TSYS_DokladForm::btnLastRowClick);
}

// "Riadok" after "Záznam"; each entry runs its button only while the button is enabled.
void TSYS_DokladForm::BuildLineMenu() {
  Riadok1 = new QMenu(QStringLiteral("&Riadok"), FormMenu);
  Riadok1->setObjectName(QStringLiteral("Riadok1"));
  FormMenu->insertMenu(mniMFunkcie->menuAction(), Riadok1);
  const auto item = [this](const char* sName, const QString& sText, const QKeySequence& key, QToolButton* pButton) {
    QAction* a = Riadok1->addAction(sText);
    a->setObjectName(QString::fromLatin1(sName));
    a->setShortcut(key);
    connect(a, &QAction::triggered, pButton, [pButton] {
      if (pButton->isEnabled())
        pButton->click();
    });
    return a;
  };
  mniR_Novy = item("mniR_Novy", QStringLiteral("&Nový"), QKeySequence(Qt::CTRL | Qt::Key_N), btnNewRow);
  mniR_Vymaz = item("mniR_Vymaz", QStringLiteral("Vymaž"), QKeySequence(Qt::CTRL | Qt::Key_D), btnDeleteRow);
  N3 = Riadok1->addSeparator();
  N3->setObjectName(QStringLiteral("N3"));
  mniR_Prvy = item("mniR_Prvy", QStringLiteral("&Prvý"), QKeySequence(Qt::CTRL | Qt::Key_Home), btnFirstRow);
  mniR_Predosly =
      item("mniR_Predosly", QStringLiteral("P&redošlý"), QKeySequence(Qt::CTRL | Qt::Key_PageUp), btnPriorRow);
  mniR_Dalsi = item("mniR_Dalsi", QStringLiteral("Ď&alší"), QKeySequence(Qt::CTRL | Qt::Key_PageDown), btnNextRow);
  mniR_Posledny =
      item("mniR_Posledny", QStringLiteral("P&osledný"), QKeySequence(Qt::CTRL | Qt::Key_End), btnLastRow);
}

// The record builds the lines' statements with the header's.
void TSYS_DokladForm::FormCreate() {
  RDevGrid->AddColumns(ZaznamRiadkov);
  TSYS_SubjektForm::FormCreate();
  bRefreshPolozka = false;
  sModeP.clear();
  bInitD = false;
  bPridatPolozku = false;
  TSYS_FormLayout::KeepToTop(ScrollBoxR->widget());
}

bool TSYS_DokladForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_SubjektForm::BeforeCiselnik(sField))
    return false;
  AddFilterCiselnik(ZaznamRiadkov, sField, {&Polozka, &Hlavicka});
  return true;
}

void TSYS_DokladForm::FOdmietnutaPolozka(const QString& sPole) { VSetFocus(EditorPola(Polozka, sPole)); }

TSYS_ZaznamPopis& TSYS_DokladForm::Riadky(const QString& sTabulka, const QStringList& aStlpce) {
  ZaznamRiadkov = TSYS_ZaznamPopis::Riadky(sTabulka).Stlpce(aStlpce);
  return ZaznamRiadkov;
}

// ---- line states

void TSYS_DokladForm::OznamPoUlozeni() {
  TSYS_SubjektForm::OznamPoUlozeni();
  if (std::exchange(bPolozkaCaka, false))
    PolozkaSourceDataChange();
}

void TSYS_DokladForm::PolozkaSourceDataChange() {
  if (bUkladanie) {
    bPolozkaCaka = true;
    return;
  }
  if (!Polozka.Active()) {
    SetRowButtons(false);
    return;
  }
  if (Polozka.Editing()) {
    SetRowButtons(false);
    // A new line saves the edited one first.
    btnNewRow->setEnabled(mniR_Novy->isEnabled());
    // A line being edited makes the record changed: its save and cancel apply.
    if (Hlavicka.State() == TDataSetState::Browse)
      Hlavicka.Edit();
    OznamRezimPolozky();
    return;
  }
  btnNewRow->setEnabled(mniR_Novy->isEnabled());
  btnDeleteRow->setEnabled(mniR_Vymaz->isEnabled());
  const bool bFirst = Polozka.RecNo() <= 1;
  const bool bLast = Polozka.RecNo() >= Polozka.RecordCount();
  btnFirstRow->setEnabled(!bFirst);
  btnPriorRow->setEnabled(!bFirst);
  btnNextRow->setEnabled(!bLast);
  btnLastRow->setEnabled(!bLast);
  RDevGrid->setEnabled(true);
  OznamRezimPolozky();
}

void TSYS_DokladForm::OznamRezimPolozky() {
  const QString sRezim = RezimPolozky();
  RezimPolozkyRamca(sRezim);
  FRezimPolozka(sRezim);
}

QString TSYS_DokladForm::RezimPolozky() const {
  if (!Polozka.Editing())
    return QStringLiteral("B");
  return Polozka.State() == TDataSetState::Insert ? QStringLiteral("I") : QStringLiteral("E");
}

void TSYS_DokladForm::SetRowButtons(bool bEnabled) {
  for (QToolButton* p : {btnNewRow, btnDeleteRow, btnFirstRow, btnPriorRow, btnNextRow, btnLastRow})
    p->setEnabled(bEnabled);
  RDevGrid->setEnabled(bEnabled);
}

bool TSYS_DokladForm::FRezimPolozka(const QString& sRezim) {
  (void)sRezim;
  return true;
}

// ---- the record's line operations

int TSYS_DokladForm::FGetNextRiadok(int n) { return Doklad().FGetNextRiadok(n); }

bool TSYS_DokladForm::FResetPolozka() { return Doklad().FResetPolozka(); }

bool TSYS_DokladForm::FDeletePolozka(bool bKontrola, const QString& sRokZaznamu) {
  return Doklad().FDeletePolozka(bKontrola, sRokZaznamu);
}

// ---- buttons and menu

// The reads the last new line's start made (its checks and the modes it shows) are
// sent ahead: they travel with its first trip instead of one trip each, and after a
// save with the notice's first trip, the first after the commit. Nothing is written
// from the save's end to the new line: a read the notice and the start both ask, or
// the start asks twice, goes once.
void TSYS_DokladForm::btnNewRowClick() {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const bool bDrzalo = c.KeepsAnswers();
  const auto koniec = qScopeGuard([&c, bDrzalo] {
    c.SetKeepAnswers(bDrzalo);
    c.ForgetReadAhead(); // what it did not ask again is forgotten
  });
  bool bPoUlozeni = false;
  if (Polozka.Editing()) {
    bCitaniaPokracuju = true;
    const auto pokracuju = qScopeGuard([this] { bCitaniaPokracuju = false; });
    if (!UlozRiadok())
      return;
    bPoUlozeni = true;
  }
  if (isVisible())
    VFocusPolozka();
  if (!bPoUlozeni)
    c.ReadAhead(TSYS_Connection::WithoutRepeats(aCitaniaNovehoRiadku));
  c.SetKeepAnswers(true);
  QList<TSYS_Connection::TRead> aTeraz;
  QList<TSYS_Connection::TRead>* pPred = c.SetReadLog(&aTeraz);
  {
    const auto log = qScopeGuard([&c, pPred] { c.SetReadLog(pPred); });
    // After a save the parameters come from what the session keeps, as for the
    // save's notice: the save checked their fingerprint in its transaction.
    std::optional<TSYS_ParametreSedenia::TPoleZaznamu> pole;
    if (bPoUlozeni)
      pole.emplace();
    FResetPolozka();
  }
  aCitaniaNovehoRiadku = TSYS_Connection::WithoutRepeats(aTeraz);
}

bool TSYS_DokladForm::eventFilter(QObject* pObject, QEvent* pEvent) {
  if (pEvent->type() == QEvent::KeyPress && pObject == &RDevGrid->View() &&
      ZacniRiadokZnakom(static_cast<const QKeyEvent&>(*pEvent)))
    return true;
  return TSYS_SubjektForm::eventFilter(pObject, pEvent);
}

QWidget* TSYS_DokladForm::FokusBezPola() {
  if (Polozka.Editing())
    if (QWidget* p = PrveEditovatelne(ScrollBoxR))
      return p;
  return RDevGrid->isEnabled() ? &RDevGrid->View() : nullptr;
}

// Only a character, typed without Ctrl or Alt, into the grid of a document without
// lines: in a grid with lines the keys move among them as they always did. The
// character replaces what the new line proposes in its first editor (an invoice's
// line proposes the header's text), so the line holds what was typed.
bool TSYS_DokladForm::ZacniRiadokZnakom(const QKeyEvent& e) {
  if (e.text().isEmpty() || !e.text().at(0).isPrint() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  if (!Polozka.Active() || !Polozka.IsEmpty() || Polozka.Editing() || !btnNewRow->isEnabled())
    return false;
  btnNewRowClick();
  if (!Polozka.Editing())
    return false;
  QWidget* pFokus = QApplication::focusWidget();
  if (!pFokus || !ScrollBoxR->isAncestorOf(pFokus) || !JeEditovatelne(pFokus)) {
    pFokus = PrveEditovatelne(ScrollBoxR);
    if (!pFokus)
      return true;
    pFokus->setFocus(Qt::TabFocusReason);
  }
  // What the new line brings into its first editor gives way to what was typed.
  if (auto* pRiadok = qobject_cast<QLineEdit*>(pFokus))
    pRiadok->selectAll();
  QKeyEvent kopia(e.type(), e.key(), e.modifiers(), e.text(), e.isAutoRepeat(), ushort(e.count()));
  QApplication::sendEvent(pFokus, &kopia);
  return true;
}

// The edited line is saved with the record, by the record's checks and the line's
// own, which report what is wrong; a save refused without a word reports that the
// line is not saved. The editor being edited is left first, as the record's save
// leaves it. The focus stays where it was unless a check moved it.
bool TSYS_DokladForm::UlozRiadok() {
  if (!TSYS_FieldLink::LeaveFocused(this))
    return false;
  SYS_Error->Reset();
  const bool bOk = FUpdate(true);
  if (!bOk && !SYS_Error->Failed())
    SYS_Error->SetFail(QStringLiteral("Riadok treba najprv uložiť !"));
  return bOk;
}

void TSYS_DokladForm::btnDeleteRowClick() {
  if (!Polozka.Active() || Polozka.IsEmpty())
    return;
  if (SYS_Prompter().Question(QStringLiteral("Skutočne chcete vymazať riadok ?"), false, TAnswer::No) != TAnswer::Yes)
    return;
  FDeletePolozka(true);
}

void TSYS_DokladForm::btnFirstRowClick() { LineGrid().First(); }
void TSYS_DokladForm::btnPriorRowClick() { LineGrid().Prior(); }
void TSYS_DokladForm::btnNextRowClick() { LineGrid().Next(); }
void TSYS_DokladForm::btnLastRowClick() { LineGrid().Last(); }

// The grid follows the lines from the first show or move through it: in a form used
// from code it would be rebuilt for every line added.
TSYS_Grid& TSYS_DokladForm::LineGrid() {
  RDevGrid->SetDataSet(&Polozka);
  return *RDevGrid;
}

QList<int> TSYS_DokladForm::FOznacenePolozky() {
  const TSYS_Grid& grid = LineGrid();
  if (grid.MarkedCount() < 1)
    throw EKolmar(QStringLiteral("Počet označných položiek sa rovná nule !"));
  const QString sCisloObjektu = QStringLiteral("cislo_objektu");
  if (grid.FindColumn(sCisloObjektu) < 0)
    throw EKolmar(QStringLiteral("Chyba pri spustení funkcie - položkový prehľad neobsahuje stľpec cislo_objektu !"));
  return grid.MarkedRecords(sCisloObjektu);
}

// ---- layout of the line part

void TSYS_DokladForm::FormShow() {
  LineGrid();
  TSYS_SubjektForm::FormShow();
  if (bInitD)
    return;
  LoadLineLayout();
  bInitD = true;
}

void TSYS_DokladForm::FormClose() {
  TSYS_SubjektForm::FormClose();
  SaveLineLayout();
}

// The folder's panel heights (-1: never stored) and the class's line-grid columns;
// without stored heights the line part is fitted to the form's editors.
void TSYS_DokladForm::LoadLineLayout() {
  FitLinePart();
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT coalesce(w_polozkapanel_height, -1), coalesce(w_scrollboxr_height, -1) "
                       "FROM ksz.zlozky_konfig WHERE cislo_zlozky = :zlozka"),
        {{QStringLiteral("zlozka"), nCislo_zlozky}});
    if (r.RowCount() > 0 && r.AsInteger(0, 1) >= 0)
      SetPanelHeights(int(r.AsInteger(0, 0)), int(r.AsInteger(0, 1)));
    RDevGrid->SetLayout(::LoadLayout(-nCislo_triedy));
  } catch (...) {
    // The designed layout stays.
  }
}

// The line editors as high as their rows and the header's pages as high as theirs,
// the line grid its designed height: a window whose designed height leaves less
// grows, up to the screen. Done at the first show, when the editors have their style
// and so their true heights; a folder's stored heights then replace the splitters'.
void TSYS_DokladForm::FitLinePart() {
  constexpr int nMriezka = 180;
  const int nEditory = ScrollBoxR->widget()->sizeHint().height();
  const int nPanel = nEditory + GridSplitter->handleWidth() + nMriezka + NavysePanelu();
  layout()->activate();
  const int nChyba = MainPageControl->sizeHint().height() + MainSplitter->handleWidth() + nPanel - MainSplitter->height();
  // The grown window, its frame included, stays on the screen (the base form moves it there).
  if (nChyba > 0)
    resize(width(), qMin(height() + nChyba, NajvacsiaVelkost().height()));
  SetPanelHeights(nPanel, nEditory);
}

void TSYS_DokladForm::SetPanelHeights(int nPanel, int nScrollBox) {
  layout()->activate();
  const int nCelkom = MainSplitter->height() - MainSplitter->handleWidth();
  MainSplitter->setSizes({qMax(nCelkom - nPanel, 1), nPanel});
  GridSplitter->setSizes({nScrollBox, qMax(nPanel - nScrollBox - GridSplitter->handleWidth() - NavysePanelu(), 1)});
}

int TSYS_DokladForm::NavysePanelu() const {
  const QLayout* pLayout = PolozkaPanel->layout();
  int n = 0;
  for (int i = 0; i < pLayout->count(); ++i) {
    QLayoutItem* pItem = pLayout->itemAt(i);
    if (pItem->widget() != GridSplitter && !pItem->isEmpty())
      n += pItem->sizeHint().height() + pLayout->spacing();
  }
  return n;
}

// The heights go into the folder's row the record form's close made; the grid's
// columns only when the grid shows (a related list in its place keeps them).
void TSYS_DokladForm::SaveLineLayout() {
  if (SYS_Global->bReadOnly || nCislo_zlozky < 1)
    return;
  try {
    Work().Exec(QStringLiteral("UPDATE ksz.zlozky_konfig SET w_polozkapanel_height = :panel, "
                               "w_scrollboxr_height = :scrollbox WHERE cislo_zlozky = :zlozka"),
                {{QStringLiteral("panel"), PolozkaPanel->height()},
                 {QStringLiteral("scrollbox"), ScrollBoxR->height()},
                 {QStringLiteral("zlozka"), nCislo_zlozky}});
    if (RDevGrid->isVisible())
      ::SaveLayout(-nCislo_triedy, RDevGrid->Layout());
  } catch (...) {
    // The form closes all the same.
  }
}

// ---- copy

void TSYS_DokladForm::FKopirujPolozky(TSYS_SubjektForm& ciel, const QString& sRok) {
  auto* pCiel = dynamic_cast<TSYS_DokladForm*>(&ciel);
  if (!pCiel)
    return;
  TSYS_DataSet& q = Polozka;
  for (q.First(); !q.Eof(); q.Next()) {
    if (!FAcceptPolozka(q))
      continue;
    if (!pCiel->FResetPolozka())
      throw EKolmar(QStringLiteral("Chyba pri inicializácií cieľového záznamu položky !"));
    CopyFields(q, pCiel->Polozka,
               {QStringLiteral("cislo_subjektu"), QStringLiteral("cislo_objektu"), QStringLiteral("riadok")});
    if (!pCiel->FUpdate(true, sRok))
      throw EKolmar(QStringLiteral("Chyba pri uložení položky cieľového záznamu !"));
  }
}
