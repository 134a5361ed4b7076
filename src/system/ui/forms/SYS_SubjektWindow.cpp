#include "system/ui/forms/SYS_SubjektWindow.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Halves of the layout rules: to the nearest integer, ties to even.
int Half(int n) { return int(std::nearbyint(n / 2.0)); }

// A page whose rows scroll in a window smaller than they need, and which asks for
// the whole of them, as they stand now, otherwise (a plain scroll area keeps the
// size its contents had when first asked, before the descendant laid them out).
class TRolovanaStrana final : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const int nRam = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(nRam, nRam) : QScrollArea::sizeHint();
  }
};

} // namespace

void TSYS_SubjektWindow::Build() {
  auto* pLayout = new QVBoxLayout(&F);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->setSpacing(0);
  BuildToolbar();
  pLayout->addWidget(F.MainPanel);
  BuildPages();
  pLayout->addWidget(F.TabSplitter, 1);
  BuildStatusBar();
  pLayout->addWidget(F.MainStatusBar);
  F.resize(914, 501);
}

void TSYS_SubjektWindow::BuildToolbar() {
  F.MainPanel = new QWidget(&F);
  F.MainPanel->setObjectName(QStringLiteral("MainPanel"));
  F.MainPanel->setFixedHeight(41);
  F.MainPanel->setFocusPolicy(Qt::StrongFocus);
  F.btnNew = AddButton(6, QStringLiteral("Nový záznam"), QStyle::SP_FileIcon);
  F.btnNewCopy = AddButton(32, QStringLiteral("Kópia záznamu"), QStyle::SP_FileDialogNewFolder);
  F.btnPrint = AddButton(58, QStringLiteral("Tlač záznamu"), QStyle::SP_FileDialogDetailedView);
  F.btnPost = AddButton(92, QStringLiteral("Uloženie záznamu"), QStyle::SP_DialogSaveButton);
  F.btnCancel = AddButton(118, QStringLiteral("Zrušenie zmien"), QStyle::SP_DialogCancelButton);
  F.btnFirst = AddButton(152, QStringLiteral("Prvý záznam"), QStyle::SP_MediaSkipBackward);
  F.btnPrev = AddButton(178, QStringLiteral("Predošlý záznam"), QStyle::SP_MediaSeekBackward);
  F.btnNext = AddButton(204, QStringLiteral("Ďalší záznam"), QStyle::SP_MediaSeekForward);
  F.btnLast = AddButton(230, QStringLiteral("Posledný záznam"), QStyle::SP_MediaSkipForward);
  QObject::connect(F.btnNew, &QToolButton::clicked, &F, &TSYS_SubjektForm::btnNewClick);
  QObject::connect(F.btnNewCopy, &QToolButton::clicked, &F, &TSYS_SubjektForm::btnNewCopyClick);
  QObject::connect(F.btnPost, &QToolButton::clicked, &F, &TSYS_SubjektForm::btnPostClick);
  QObject::connect(F.btnCancel, &QToolButton::clicked, &F, &TSYS_SubjektForm::btnCancelClick);
  QObject::connect(F.btnFirst, &QToolButton::clicked, &F, &TSYS_SubjektForm::btnFirstClick);
  QObject::connect(F.btnPrev, &QToolButton::clicked, &F, &TSYS_SubjektForm::btnPrevClick);
  QObject::connect(F.btnNext, &QToolButton::clicked, &F, &TSYS_SubjektForm::btnNextClick);
  QObject::connect(F.btnLast, &QToolButton::clicked, &F, &TSYS_SubjektForm::btnLastClick);
  F.UzivPanel = new QWidget(F.MainPanel);
  F.UzivPanel->setObjectName(QStringLiteral("UzivPanel"));
  F.UzivPanel->hide();
  PlaceToolbar();
}

// The descendant's pages above the room for a related-records list, hidden until used.
void TSYS_SubjektWindow::BuildPages() {
  F.TabSplitter = new QSplitter(Qt::Vertical, &F);
  F.TabSplitter->setObjectName(QStringLiteral("TabSplitter"));
  F.MainPageControl = new QTabWidget(F.TabSplitter);
  F.MainPageControl->setObjectName(QStringLiteral("MainPageControl"));
  F.MainPageControl->setDocumentMode(true);
  F.tsMain = new QWidget;
  F.tsMain->setObjectName(QStringLiteral("tsMain"));
  new QVBoxLayout(F.tsMain);
  // Rows taller or wider than the window scroll, so that a form fits a small screen
  // (1366 by 768) whatever its descendant lays out on the page.
  auto* pStrana = new TRolovanaStrana(F.MainPageControl);
  pStrana->setObjectName(QStringLiteral("tsMainScroll"));
  pStrana->setWidgetResizable(true);
  pStrana->setFrameShape(QFrame::NoFrame);
  pStrana->setWidget(F.tsMain);
  F.MainPageControl->addTab(pStrana, QStringLiteral("Základné údaje"));
  F.TabPanel = new QWidget(F.TabSplitter);
  F.TabPanel->setObjectName(QStringLiteral("TabPanel"));
  F.TabPanel->hide();
  new QVBoxLayout(F.TabPanel);
  F.TabPanel->layout()->setContentsMargins(0, 0, 0, 0);
  F.TabSplitter->addWidget(F.MainPageControl);
  F.TabSplitter->addWidget(F.TabPanel);
}

// The mode label and the tab strip side by side on the status bar.
void TSYS_SubjektWindow::BuildStatusBar() {
  F.MainStatusBar = new QStatusBar(&F);
  F.MainStatusBar->setObjectName(QStringLiteral("MainStatusBar"));
  F.MainStatusBar->setSizeGripEnabled(false);
  F.lblStav = new QLabel(F.MainStatusBar);
  F.lblStav->setObjectName(QStringLiteral("lblStav"));
  F.lblStav->setContentsMargins(4, 0, 0, 0);
  // As wide as the longest mode text, at least the status panel's 160 pixels.
  F.lblStav->setFixedWidth(std::max(160, F.lblStav->fontMetrics().horizontalAdvance(
                                             QStringLiteral("Doklad - režim: Prezeranie")) + 12));
  F.MainStatusBar->addWidget(F.lblStav);
  F.MainTabSet = new QTabBar(F.MainStatusBar);
  F.MainTabSet->setObjectName(QStringLiteral("MainTabSet"));
  F.MainTabSet->setShape(QTabBar::RoundedSouth);
  F.MainTabSet->setDrawBase(false);
  F.MainTabSet->setExpanding(false);
  F.MainTabSet->addTab(QStringLiteral("Formulár"));
  F.MainStatusBar->addWidget(F.MainTabSet, 1);
}

QToolButton* TSYS_SubjektWindow::AddButton(int nLeft, const QString& sHint, QStyle::StandardPixmap nIcon) {
  auto* p = new QToolButton(F.MainPanel);
  p->setGeometry(nLeft, 7, 27, 27);
  p->setToolTip(sHint);
  p->setIcon(F.style()->standardIcon(nIcon));
  p->setAutoRaise(true);
  p->setFocusPolicy(Qt::NoFocus);
  p->setEnabled(false);
  PlaceToolbar();
  return p;
}

QLabel* TSYS_SubjektWindow::AddLabel(const QString& sName, const QString& sText, int nWidth) {
  if (!pLabels) {
    pLabels = new QWidget(F.MainPanel);
    pLabels->setObjectName(QStringLiteral("ToolbarLabels"));
    auto* pRow = new QHBoxLayout(pLabels);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSpacing(0);
    pRow->addStretch(1);
  }
  auto* p = new QLabel(sText, pLabels);
  p->setObjectName(sName);
  p->setMinimumWidth(nWidth);
  auto* pRow = static_cast<QHBoxLayout*>(pLabels->layout());
  pRow->insertWidget(pRow->count() - 1, p);
  PlaceToolbar();
  return p;
}

// The buttons keep their designed places; what follows them is placed after the
// rightmost, so that neither the user buttons nor a text ever covers a button.
void TSYS_SubjektWindow::PlaceToolbar() {
  int nRight = 0;
  for (QWidget* p : F.MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (p != F.UzivPanel && p != pLabels)
      nRight = std::max(nRight, p->geometry().right() + 1);
  int nLeft = nRight + 6;
  if (F.UzivPanel) {
    F.UzivPanel->move(nLeft, 2);
    if (!F.UzivPanel->isHidden())
      nLeft = F.UzivPanel->geometry().right() + 1 + 6;
  }
  // As wide as the panel can be: a longer text widens its label, not over another.
  if (pLabels)
    pLabels->setGeometry(nLeft, 0, std::max(F.MainPanel->width(), 4000) - nLeft, F.MainPanel->height());
}

void TSYS_SubjektWindow::BuildMenu() {
  F.FormMenu = new QMenuBar(&F);
  F.FormMenu->setObjectName(QStringLiteral("FormMenu"));
  F.layout()->setMenuBar(F.FormMenu);
  // A menu's mnemonic that equals an item's shortcut would make both ambiguous, and
  // Qt then runs neither; two mnemonics alike in one menu only select in turn. So
  // "Záznam" (Alt+Z is "Zruš"), "Zostavy" (Z is "Záznam"; "a" as in the folder
  // window), "Konfigurácia" (Alt+K is "Kópia") and "Posledný" (P is "Prvý") take
  // a later letter of their caption.
  F.mniZaznam = F.FormMenu->addMenu(QStringLiteral("Zázna&m"));
  const auto item = [](QMenu* pMenu, const char* sName, const QString& sText, const QKeySequence& key,
                       QToolButton* pButton) {
    QAction* a = pMenu->addAction(sText);
    a->setObjectName(QString::fromLatin1(sName));
    a->setShortcut(key);
    if (pButton)
      QObject::connect(a, &QAction::triggered, pButton, [pButton] {
        if (pButton->isEnabled())
          pButton->click();
      });
    return a;
  };
  QMenu* pZaznam = F.mniZaznam;
  F.mniNovy = item(pZaznam, "mniNovy", QStringLiteral("&Nový"), QKeySequence(Qt::ALT | Qt::Key_N), F.btnNew);
  F.mniKopia = item(pZaznam, "mniKopia", QStringLiteral("&Kópia"), QKeySequence(Qt::ALT | Qt::Key_K), F.btnNewCopy);
  F.mniTlac = item(pZaznam, "mniTlac", QStringLiteral("&Tlač"), QKeySequence(Qt::ALT | Qt::Key_T), F.btnPrint);
  QObject::connect(F.btnPrint, &QToolButton::clicked, &F, &TSYS_SubjektForm::btnPrintClick);
  pZaznam->addSeparator();
  F.mniUloz = item(pZaznam, "mniUloz", QStringLiteral("&Ulož"), QKeySequence(Qt::ALT | Qt::Key_U), F.btnPost);
  F.mniZrus = item(pZaznam, "mniZrus", QStringLiteral("&Zruš"), QKeySequence(Qt::ALT | Qt::Key_Z), F.btnCancel);
  pZaznam->addSeparator();
  F.mniPrvy = item(pZaznam, "mniPrvy", QStringLiteral("&Prvý"), QKeySequence(Qt::ALT | Qt::Key_Home), F.btnFirst);
  F.mniPredosly =
      item(pZaznam, "mniPredosly", QStringLiteral("P&redošlý"), QKeySequence(Qt::ALT | Qt::Key_PageUp), F.btnPrev);
  F.mniDalsi = item(pZaznam, "mniDalsi", QStringLiteral("Ď&alší"), QKeySequence(Qt::ALT | Qt::Key_PageDown), F.btnNext);
  F.mniPosledny =
      item(pZaznam, "mniPosledny", QStringLiteral("P&osledný"), QKeySequence(Qt::ALT | Qt::Key_End), F.btnLast);

  // Functions and reports come from the catalogue at the first show; a menu
  // without an item stays disabled.
  F.mniMFunkcie = F.FormMenu->addMenu(QStringLiteral("&Funkcie"));
  F.mniMFunkcie->setEnabled(false);
  F.mniMZostavy = F.FormMenu->addMenu(QStringLiteral("Zost&avy"));
  F.mniMZostavy->setEnabled(false);
  F.mniKonfig = F.FormMenu->addMenu(QStringLiteral("Konf&igurácia"));
  F.mniZalozky = item(F.mniKonfig, "mniZalozky", QStringLiteral("&Nastavenie záložiek"), {}, nullptr);
  F.mniFormUzivMenu = item(F.mniKonfig, "mniFormUzivMenu", QStringLiteral("&Užívateľské menu"),
                           QKeySequence(Qt::CTRL | Qt::Key_M), nullptr);
  QObject::connect(F.mniZalozky, &QAction::triggered, &F, &TSYS_SubjektForm::mniZalozkyClick);
  QObject::connect(F.mniFormUzivMenu, &QAction::triggered, &F, &TSYS_SubjektForm::mniFormUzivMenuClick);
  F.mniPrilohy = F.FormMenu->addMenu(QStringLiteral("&Prílohy"));
  F.mniSpravaDok = item(F.mniPrilohy, "mniSpravaDok", QStringLiteral("&Správa dokumentov"), {}, nullptr);
  QObject::connect(F.mniSpravaDok, &QAction::triggered, &F, &TSYS_SubjektForm::mniSpravaDokClick);
  F.mniPrilohy->addSeparator();
  F.mniPripojeneDok = F.mniPrilohy->addMenu(QStringLiteral("Pripojené dokumenty (0)"));
  F.mniPripojeneDok->setObjectName(QStringLiteral("mniPripojeneDok"));
  QObject::connect(F.MainTabSet, &QTabBar::currentChanged, &F, &TSYS_SubjektForm::MainTabSetClick);
}

void TSYS_SubjektWindow::LoadLayout() {
  TSYS_Result r;
  try {
    r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT w_top, w_left, w_width, w_height, w_tabpanel_height FROM ksz.zlozky_konfig "
                       "WHERE cislo_zlozky = :zlozka"),
        {{QStringLiteral("zlozka"), F.nCislo_zlozky}});
  } catch (...) {
    // An unreadable layout leaves the designed one.
  }
  const auto value = [&](int nCol) { return r.Value(0, nCol).isNull() ? -1 : r.Value(0, nCol).toInt(); };
  if (r.RowCount() > 0 && value(0) >= 0) {
    F.move(value(1), value(0));
    F.resize(value(2), value(3));
    F.TabPanel->resize(F.TabPanel->width(), value(4) < 1 ? Half(value(3)) : value(4));
    return;
  }
  const QScreen* pScreen = F.screen() ? F.screen() : QGuiApplication::primaryScreen();
  if (pScreen) {
    const QRect screenRect = pScreen->geometry();
    F.move(Half(screenRect.width()) - Half(F.width()), Half(screenRect.height()) - Half(F.height()));
  }
  F.TabPanel->resize(F.TabPanel->width(), Half(F.tsMain->height()));
}

// Its own columns when the folder's row exists, else the whole row with the columns
// of the other windows unset. A read-only session stores nothing; failures are ignored.
void TSYS_SubjektWindow::SaveLayout() {
  if (SYS_Global->bReadOnly || F.nCislo_zlozky < 1)
    return;
  try {
    SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("INSERT INTO ksz.zlozky_konfig (cislo_zlozky, w_top, w_left, w_width, w_height, "
                       "w_tabpanel_height, w_polozkapanel_height, w_scrollboxr_height, g_top, g_left, g_width, g_height) "
                       "VALUES (:zlozka, :top, :left, :width, :height, :tabpanel, -1, -1, -1, -1, -1, -1) "
                       "ON CONFLICT (cislo_zlozky) DO UPDATE SET w_top = EXCLUDED.w_top, w_left = EXCLUDED.w_left, "
                       "w_width = EXCLUDED.w_width, w_height = EXCLUDED.w_height, "
                       "w_tabpanel_height = EXCLUDED.w_tabpanel_height"),
        {{QStringLiteral("zlozka"), F.nCislo_zlozky},
         {QStringLiteral("top"), F.y()},
         {QStringLiteral("left"), F.x()},
         {QStringLiteral("width"), F.width()},
         {QStringLiteral("height"), F.height()},
         {QStringLiteral("tabpanel"), F.TabPanel->height()}});
  } catch (...) {
    // Two users closing windows of one folder overwrite each other; nothing else matters here.
  }
}
