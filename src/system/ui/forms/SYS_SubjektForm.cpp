#include "system/ui/forms/SYS_SubjektForm.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Prompter.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_CopyFields.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/data/SYS_SqlText.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/functions/SYS_NastavUzivMenuForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/dialogs/SYS_ShowSQLForm.h"
#include "system/ui/forms/SYS_SpravaDokumentov.h"
#include "system/ui/forms/SYS_VyberZloziekForm.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/core/SYS_WaitCursor.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");
const QString sHistoria = QStringLiteral("Uloženie záznamu do histórie zmien nebolo úspešné !");

bool Editing(const TSYS_DataSet& ds) {
  return ds.State() == TDataSetState::Edit || ds.State() == TDataSetState::Insert;
}

// Halves of the layout rules: to the nearest integer, ties to even.
int Half(int n) { return int(std::nearbyint(n / 2.0)); }

} // namespace

// ---- creation and window

TSYS_SubjektForm::TSYS_SubjektForm(QWidget* pParent)
    : TSYS_BaseForm(pParent),
      Hlavicka(SYS_ConnectionForm ? &SYS_ConnectionForm->SQLConnect : nullptr, QStringLiteral("HLAVICKA")) {
  Hlavicka.bCachedUpdates = true;
  // New records start only through FReset.
  Hlavicka.BeforeInsert = [this](TSYS_DataSet&) {
    if (!bInsertOK)
      throw EAbort();
  };
  Hlavicka.BeforeEdit = [this](TSYS_DataSet&) {
    if (bVizualny && !bUkladanie && !FCanEdit(false)) {
      SYS_Error->SetFail(sCanEditMessage);
      throw EAbort();
    }
  };
  Hlavicka.OnStateChange = [this](TSYS_DataSet&) { HlavickaSourceStateChange(); };
  BuildWindow();
  BuildMenu();
}

// The related list's grid sits in this form's widgets: it goes back to its overview
// before the overview is freed.
TSYS_SubjektForm::~TSYS_SubjektForm() {
  if (frmGrid)
    frmGrid->DevGrid->setParent(frmGrid.get());
}

void TSYS_SubjektForm::BuildWindow() {
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->setSpacing(0);
  BuildToolbar();
  pLayout->addWidget(MainPanel);
  BuildPages();
  pLayout->addWidget(TabSplitter, 1);
  BuildStatusBar();
  pLayout->addWidget(MainStatusBar);
  resize(914, 501);
  actRecordInfo = new QAction(this);
  actRecordInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(actRecordInfo, &QAction::triggered, this, &TSYS_SubjektForm::ShowRecordInfo);
  addAction(actRecordInfo);
}

void TSYS_SubjektForm::BuildToolbar() {
  MainPanel = new QWidget(this);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  MainPanel->setFixedHeight(41);
  MainPanel->setFocusPolicy(Qt::StrongFocus);
  btnNew = AddButton(6, QStringLiteral("Nový záznam"), QStyle::SP_FileIcon);
  btnNewCopy = AddButton(32, QStringLiteral("Kópia záznamu"), QStyle::SP_FileDialogNewFolder);
  btnPrint = AddButton(58, QStringLiteral("Tlač záznamu"), QStyle::SP_FileDialogDetailedView);
  btnPost = AddButton(92, QStringLiteral("Uloženie záznamu"), QStyle::SP_DialogSaveButton);
  btnCancel = AddButton(118, QStringLiteral("Zrušenie zmien"), QStyle::SP_DialogCancelButton);
  btnFirst = AddButton(152, QStringLiteral("Prvý záznam"), QStyle::SP_MediaSkipBackward);
  btnPrev = AddButton(178, QStringLiteral("Predošlý záznam"), QStyle::SP_MediaSeekBackward);
  btnNext = AddButton(204, QStringLiteral("Ďalší záznam"), QStyle::SP_MediaSeekForward);
  btnLast = AddButton(230, QStringLiteral("Posledný záznam"), QStyle::SP_MediaSkipForward);
  connect(btnNew, &QToolButton::clicked, this, &TSYS_SubjektForm::btnNewClick);
  connect(btnNewCopy, &QToolButton::clicked, this, &TSYS_SubjektForm::btnNewCopyClick);
  connect(btnPost, &QToolButton::clicked, this, &TSYS_SubjektForm::btnPostClick);
  connect(btnCancel, &QToolButton::clicked, this, &TSYS_SubjektForm::btnCancelClick);
  connect(btnFirst, &QToolButton::clicked, this, &TSYS_SubjektForm::btnFirstClick);
  connect(btnPrev, &QToolButton::clicked, this, &TSYS_SubjektForm::btnPrevClick);
  connect(btnNext, &QToolButton::clicked, this, &TSYS_SubjektForm::btnNextClick);
  connect(btnLast, &QToolButton::clicked, this, &TSYS_SubjektForm::btnLastClick);
  UzivPanel = new QWidget(MainPanel);
  UzivPanel->setObjectName(QStringLiteral("UzivPanel"));
  UzivPanel->hide();
}

// The descendant's pages above the room for a related-records list, hidden until used.
void TSYS_SubjektForm::BuildPages() {
  TabSplitter = new QSplitter(Qt::Vertical, this);
  TabSplitter->setObjectName(QStringLiteral("TabSplitter"));
  MainPageControl = new QTabWidget(TabSplitter);
  MainPageControl->setObjectName(QStringLiteral("MainPageControl"));
  MainPageControl->setDocumentMode(true);
  tsMain = new QWidget(MainPageControl);
  tsMain->setObjectName(QStringLiteral("tsMain"));
  new QVBoxLayout(tsMain);
  MainPageControl->addTab(tsMain, QStringLiteral("Základné údaje"));
  TabPanel = new QWidget(TabSplitter);
  TabPanel->setObjectName(QStringLiteral("TabPanel"));
  TabPanel->hide();
  new QVBoxLayout(TabPanel);
  TabPanel->layout()->setContentsMargins(0, 0, 0, 0);
  TabSplitter->addWidget(MainPageControl);
  TabSplitter->addWidget(TabPanel);
}

// The mode label and the tab strip side by side on the status bar.
void TSYS_SubjektForm::BuildStatusBar() {
  MainStatusBar = new QStatusBar(this);
  MainStatusBar->setObjectName(QStringLiteral("MainStatusBar"));
  MainStatusBar->setSizeGripEnabled(false);
  lblStav = new QLabel(MainStatusBar);
  lblStav->setObjectName(QStringLiteral("lblStav"));
  lblStav->setContentsMargins(4, 0, 0, 0);
  // As wide as the longest mode text, at least the status panel's 160 pixels.
  lblStav->setFixedWidth(std::max(160, lblStav->fontMetrics().horizontalAdvance(
                                           QStringLiteral("Doklad - režim: Prezeranie")) + 12));
  MainStatusBar->addWidget(lblStav);
  MainTabSet = new QTabBar(MainStatusBar);
  MainTabSet->setObjectName(QStringLiteral("MainTabSet"));
  MainTabSet->setShape(QTabBar::RoundedSouth);
  MainTabSet->setDrawBase(false);
  MainTabSet->setExpanding(false);
  MainTabSet->addTab(QStringLiteral("Formulár"));
  MainStatusBar->addWidget(MainTabSet, 1);
}

QToolButton* TSYS_SubjektForm::AddButton(int nLeft, const QString& sHint, QStyle::StandardPixmap nIcon) {
  auto* p = new QToolButton(MainPanel);
  p->setGeometry(nLeft, 7, 27, 27);
  p->setToolTip(sHint);
  p->setIcon(style()->standardIcon(nIcon));
  p->setAutoRaise(true);
  p->setFocusPolicy(Qt::NoFocus);
  p->setEnabled(false);
  return p;
}

void TSYS_SubjektForm::BuildMenu() {
  FormMenu = new QMenuBar(this);
  FormMenu->setObjectName(QStringLiteral("FormMenu"));
  layout()->setMenuBar(FormMenu);
  // A menu's mnemonic that equals an item's shortcut would make both ambiguous, and
  // Qt then runs neither: "Záznam", "Zostavy" and "Konfigurácia" carry none.
  mniZaznam = FormMenu->addMenu(QStringLiteral("Záznam"));
  const auto item = [this](QMenu* pMenu, const char* sName, const QString& sText, const QKeySequence& key,
                           QToolButton* pButton) {
    QAction* a = pMenu->addAction(sText);
    a->setObjectName(QString::fromLatin1(sName));
    a->setShortcut(key);
    if (pButton)
      connect(a, &QAction::triggered, pButton, [pButton] {
        if (pButton->isEnabled())
          pButton->click();
      });
    return a;
  };
  mniNovy = item(mniZaznam, "mniNovy", QStringLiteral("&Nový"), QKeySequence(Qt::ALT | Qt::Key_N), btnNew);
  mniKopia = item(mniZaznam, "mniKopia", QStringLiteral("&Kópia"), QKeySequence(Qt::ALT | Qt::Key_K), btnNewCopy);
  mniTlac = item(mniZaznam, "mniTlac", QStringLiteral("&Tlač"), QKeySequence(Qt::ALT | Qt::Key_T), btnPrint);
  connect(btnPrint, &QToolButton::clicked, this, &TSYS_SubjektForm::btnPrintClick);
  mniZaznam->addSeparator();
  mniUloz = item(mniZaznam, "mniUloz", QStringLiteral("&Ulož"), QKeySequence(Qt::ALT | Qt::Key_U), btnPost);
  mniZrus = item(mniZaznam, "mniZrus", QStringLiteral("&Zruš"), QKeySequence(Qt::ALT | Qt::Key_Z), btnCancel);
  mniZaznam->addSeparator();
  mniPrvy = item(mniZaznam, "mniPrvy", QStringLiteral("&Prvý"), QKeySequence(Qt::ALT | Qt::Key_Home), btnFirst);
  mniPredosly =
      item(mniZaznam, "mniPredosly", QStringLiteral("P&redošlý"), QKeySequence(Qt::ALT | Qt::Key_PageUp), btnPrev);
  mniDalsi = item(mniZaznam, "mniDalsi", QStringLiteral("Ď&alší"), QKeySequence(Qt::ALT | Qt::Key_PageDown), btnNext);
  mniPosledny =
      item(mniZaznam, "mniPosledny", QStringLiteral("&Posledný"), QKeySequence(Qt::ALT | Qt::Key_End), btnLast);

  // Functions and reports come from the catalogue at the first show; a menu
  // without an item stays disabled.
  mniMFunkcie = FormMenu->addMenu(QStringLiteral("&Funkcie"));
  mniMFunkcie->setEnabled(false);
  mniMZostavy = FormMenu->addMenu(QStringLiteral("Zostavy"));
  mniMZostavy->setEnabled(false);
  mniKonfig = FormMenu->addMenu(QStringLiteral("Konfigurácia"));
  mniZalozky = item(mniKonfig, "mniZalozky", QStringLiteral("&Nastavenie záložiek"), {}, nullptr);
  mniFormUzivMenu =
      item(mniKonfig, "mniFormUzivMenu", QStringLiteral("&Užívateľské menu"), QKeySequence(Qt::CTRL | Qt::Key_M), nullptr);
  connect(mniZalozky, &QAction::triggered, this, &TSYS_SubjektForm::mniZalozkyClick);
  connect(mniFormUzivMenu, &QAction::triggered, this, &TSYS_SubjektForm::mniFormUzivMenuClick);
  mniPrilohy = FormMenu->addMenu(QStringLiteral("&Prílohy"));
  mniSpravaDok = item(mniPrilohy, "mniSpravaDok", QStringLiteral("&Správa dokumentov"), {}, nullptr);
  connect(mniSpravaDok, &QAction::triggered, this, &TSYS_SubjektForm::mniSpravaDokClick);
  mniPrilohy->addSeparator();
  mniPripojeneDok = mniPrilohy->addMenu(QStringLiteral("Pripojené dokumenty"));
  mniPripojeneDok->setObjectName(QStringLiteral("mniPripojeneDok"));
  connect(MainTabSet, &QTabBar::currentChanged, this, &TSYS_SubjektForm::MainTabSetClick);
}

// The statements come from the description before anything reads the header; a
// column the table lacks stops the form's creation here.
void TSYS_SubjektForm::FormCreate() {
  if (!ZaznamHlavicky.Prazdny())
    ZaznamHlavicky.Vytvor(Hlavicka);
  TSYS_BaseForm::FormCreate();
  TSYS_FormLayout::KeepToTop(tsMain);
}

TSYS_ZaznamPopis& TSYS_SubjektForm::Zaznam(const QString& sTabulka, const QStringList& aStlpce) {
  ZaznamHlavicky = TSYS_ZaznamPopis::Hlavicka(sTabulka).Stlpce(aStlpce);
  return ZaznamHlavicky;
}

int TSYS_SubjektForm::ShowModal() { return exec(); }

// ---- modes

void TSYS_SubjektForm::HlavickaSourceStateChange() {
  const TDataSetState nState = Hlavicka.State();
  if (nState == TDataSetState::Inactive) {
    for (QToolButton* p : {btnNew, btnNewCopy, btnPrint, btnPost, btnCancel})
      p->setEnabled(false);
    SetNavigation(false);
    return;
  }
  const bool bEditing = Editing(Hlavicka);
  if (bEditing) {
    btnNew->setEnabled(false);
    btnNewCopy->setEnabled(false);
    btnPrint->setEnabled(false);
    btnPost->setEnabled(true);
    btnCancel->setEnabled(true);
    SetNavigation(false);
    FRezim(nState == TDataSetState::Insert ? QStringLiteral("I") : QStringLiteral("E"));
  } else {
    SetBrowseButtons();
    FRezim(QStringLiteral("B"));
  }
  sMode = nState == TDataSetState::Insert ? QStringLiteral("I") : QStringLiteral("U");
  if (nState == TDataSetState::Browse)
    SetStav(QStringLiteral("Doklad - režim: Prezeranie"), Qt::blue);
  else if (nState == TDataSetState::Edit)
    SetStav(QStringLiteral("Doklad - režim: Oprava"), Qt::red);
  else
    SetStav(QStringLiteral("Doklad - režim: Nový"), Qt::red);
}

void TSYS_SubjektForm::SetBrowseButtons() {
  btnNew->setEnabled(mniNovy->isEnabled());
  btnNewCopy->setEnabled(mniKopia->isEnabled());
  btnPrint->setEnabled(mniTlac->isEnabled());
  btnPost->setEnabled(false);
  btnCancel->setEnabled(false);
  if (!QLinkedQuery) {
    SetNavigation(false);
    return;
  }
  const bool bFirst = QLinkedDataController ? QLinkedDataController->AtFirst() : QLinkedQuery->RecNo() <= 1;
  const bool bLast = QLinkedDataController ? QLinkedDataController->AtLast()
                                           : QLinkedQuery->RecNo() >= QLinkedQuery->RecordCount();
  btnFirst->setEnabled(!bFirst);
  btnPrev->setEnabled(!bFirst);
  btnNext->setEnabled(!bLast);
  btnLast->setEnabled(!bLast);
}

void TSYS_SubjektForm::SetNavigation(bool bEnabled) {
  for (QToolButton* p : {btnFirst, btnPrev, btnNext, btnLast})
    p->setEnabled(bEnabled);
}

void TSYS_SubjektForm::SetStav(const QString& sText, const QColor& color) {
  lblStav->setText(sText);
  QPalette palette = lblStav->palette();
  palette.setColor(QPalette::WindowText, color);
  lblStav->setPalette(palette);
}

// ---- hooks and their defaults

bool TSYS_SubjektForm::FUpdateLinkedQuery(bool bNovy) {
  if (!QLinkedQuery)
    return true;
  TSYS_DataSet& q = *QLinkedQuery;
  if (bNovy)
    q.Append();
  else
    q.Edit();
  // An empty value stays empty in the list (a copy by type would show 0).
  for (int i = 0; i < q.FieldCount(); ++i)
    if (const TSYS_Field* pSource = Hlavicka.FindField(q.Field(i).FieldName()))
      pSource->IsNull() ? q.Field(i).Clear() : CopyFieldValue(q.Field(i), *pSource);
  q.Post();
  // The list shows the saved values; they are its base, not changes of its own.
  if (q.bCachedUpdates)
    q.CommitUpdates();
  return true;
}

bool TSYS_SubjektForm::FKontrola() {
  for (const TPovinny& p : aPovinne) {
    TSYS_FieldLink& link = dynamic_cast<TSYS_DataEditor&>(*p.pEditor).Link();
    const QString sHodnota = link.DataSet()->FieldByName(link.FieldName()).AsString();
    if ((p.bOrezat ? sHodnota.trimmed() : sHodnota).isEmpty())
      return Odmietni(p.sSprava, p.pEditor);
  }
  return true;
}

void TSYS_SubjektForm::VFocus() { VSetFocus(DBRefer); }

QString TSYS_SubjektForm::Hodnota(const QString& sField) const { return Hlavicka.FieldByName(sField).AsString(); }

bool TSYS_SubjektForm::Odmietni(const QString& sText, QWidget* pFokus) {
  SYS_Error->SetFail(sText);
  VSetFocus(pFokus);
  return false;
}

bool TSYS_SubjektForm::FCanEdit(bool bPolozka) {
  (void)bPolozka;
  return true;
}

bool TSYS_SubjektForm::FRezim(const QString& sRezim) {
  (void)sRezim;
  return true;
}

bool TSYS_SubjektForm::FAcceptHlavicka(TSYS_DataSet& QH) {
  (void)QH;
  return false;
}

bool TSYS_SubjektForm::FAcceptPolozka(TSYS_DataSet& QP) {
  (void)QP;
  return false;
}

// ---- load, reset, save, cancel

bool TSYS_SubjektForm::FRetrieve(int npCS) {
  TSYS_WaitCursor cursor;
  try {
    Hlavicka.Close();
    Hlavicka.SetParam(QStringLiteral("CISLO_SUBJEKTU"), npCS);
    Hlavicka.Open();
    if (Hlavicka.IsEmpty()) {
      SYS_Error->SetFail(QStringLiteral("Chyba - počet načítaných záznamov je 0 (trieda %1) !").arg(nCislo_triedy));
      Hlavicka.Close();
      return false;
    }
    nCislo_subjektu = npCS;
    nCislo_zlozky = GetZlozkaSubjektu(npCS);
    int nRok = 0;
    nTS = ReadTS(false, &nRok);
    nYearSubjekt = nRok;
    const bool bOk = FAfterRetrieve();
    if (bVizualny)
      BuildPrilohy();
    return bOk;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní záznamu pre subjekt %1 !").arg(npCS),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

qint64 TSYS_SubjektForm::ReadTS(bool bLock, int* pRok) const {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT cast(ts AS bigint) AS ts, coalesce(rok, 0) AS rok FROM ksz.subjekty "
                     "WHERE cislo_subjektu = :cs") +
          (bLock ? QStringLiteral(" FOR UPDATE") : QString()),
      {{QStringLiteral("cs"), nCislo_subjektu}});
  if (r.RowCount() == 0)
    return 0;
  if (pRok)
    *pRok = r.Value(0, 1).toInt();
  return r.Value(0, 0).toLongLong();
}

bool TSYS_SubjektForm::FReset(int nZlozka, const QString& sRokZaznamu) {
  const QString sRokNovy = sRokZaznamu.isEmpty() ? SYS_Global->sRok : sRokZaznamu;
  nYearSubjekt = sRokNovy.toInt();
  try {
    if (nZlozka < 1)
      throw EKolmar(QStringLiteral("Číslo zložky nie je zadané (0) !"));
    if (!FBeforeReset())
      return false;
    if (Hlavicka.Active()) {
      if (Editing(Hlavicka))
        Hlavicka.Cancel();
      Hlavicka.CancelUpdates();
    }
    Hlavicka.Close();
    Hlavicka.SetParam(QStringLiteral("CISLO_SUBJEKTU"), 0);
    Hlavicka.Open();
    bInsertOK = true;
    try {
      Hlavicka.Append();
    } catch (...) {
      bInsertOK = false;
      throw;
    }
    bInsertOK = false;
    nTS = 0;
    nCislo_subjektu = 0;
    nCislo_zlozky = nZlozka;
    Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).SetAsInteger(0);
    Hlavicka.FieldByName(QStringLiteral("REFER")).SetAsString(GetNextRefer(nZlozka, sRokNovy));
    if (!FAfterReset()) {
      Hlavicka.Cancel();
      return false;
    }
    if (bVizualny)
      BuildPrilohy();
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri pridaní nového záznamu !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_SubjektForm::FUpdate(bool bKontrola, const QString& sRokZaznamu) {
  const QString sRokZapisu = sRokZaznamu.isEmpty() ? SYS_Global->sRok : sRokZaznamu;
  if (nCislo_zlozky < 1) {
    SYS_Error->SetFail(QStringLiteral("Chyba - číslo zložky sa rovná nule !"));
    return false;
  }
  if (bKontrola && !FKontrola())
    return false;

  TSYS_WaitCursor cursor;
  // The save's own edits of the header are no user's edits to be asked about.
  const QScopedValueRollback<bool> ukladanie(bUkladanie, true);
  // What a failed save gives back: the mode and number before it.
  const QString sOldMode = sMode;
  const int nOldCislo = nCislo_subjektu;
  const bool bOutermost = SYS_ConnectionForm->TranCount() == 0;
  qint64 nNewTS = 0;
  bool bZapisane = false; // all was written: a failure now is the commit's
  const bool bOk = Transakcia(QStringLiteral("Chyba pri uložení záznamu !"), [&] {
    nNewTS = SaveInTransaction(bKontrola, sRokZapisu, sOldMode);
    bZapisane = true;
  });
  if (!bOk) {
    UndoFailedSave(bZapisane && bOutermost, sOldMode, nOldCislo);
    return false;
  }
  try {
    nTS = nNewTS;
    Hlavicka.CommitUpdates();
    CommitDetail();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri uložení záznamu !"), ExceptionText(std::current_exception())));
    UndoFailedSave(bOutermost, sOldMode, nOldCislo);
    return false;
  }
  if (!FAfterCommit())
    SYS_Error->SetWarning(QStringLiteral("Funkcia po uložení nebola úspešná, záznam ale bol úspešne uložený !"));
  if (bRefreshHlavicka) {
    bRefreshHlavicka = false;
    FRetrieve(nCislo_subjektu);
  }
  return true;
}

bool TSYS_SubjektForm::Transakcia(const QString& sContext, const std::function<void()>& fBody) {
  return SYS_ConnectionForm->RunInTransaction(sContext, [&] {
    try {
      fBody();
    } catch (const EAbort&) {
      throw EKolmar(ExceptionText(std::current_exception()));
    }
  });
}

// The writes of a save, in its transaction: lock test, register, hooks, history
// and header. Raises on a failure; the register row's new version when all went well.
qint64 TSYS_SubjektForm::SaveInTransaction(bool bKontrola, const QString& sRokZapisu, const QString& sOp) {
  TSYS_ConnectionForm& dm = *SYS_ConnectionForm;
  if (SYS_Global->bReadOnly)
    throw EKolmar(QStringLiteral("Nemáte právo na uloženie záznamu !"));
  if (sOp != QStringLiteral("I") && ReadTS(true) != nTS) {
    SYS_Error->SetFail(QStringLiteral("Záznam už aktualizoval iný užívateľ !"));
    throw EKolmar(sNeuspesne);
  }
  int nID = nCislo_subjektu;
  if (!dm.FUpdateSubjekty(sOp, nID, Hlavicka.FieldByName(QStringLiteral("REFER")).AsString(),
                          Hlavicka.FieldByName(QStringLiteral("NAZOV")).AsString(), nCislo_zlozky,
                          bKontrola && bVizualny, sRokZapisu))
    throw EKolmar(sNeuspesne);
  nCislo_subjektu = nID;
  if (!Editing(Hlavicka))
    Hlavicka.Edit(); // a retry after a failed commit: the row is posted already
  sMode = sOp;
  Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).SetAsInteger(nID);
  WriteDetail(bKontrola);
  if (bKontrola && !FBeforeUpdate())
    throw EKolmar(sNeuspesne);
  if (!dm.FHistoryLog(sOp, nCislo_triedy, nCislo_subjektu, &Hlavicka))
    throw EKolmar(sHistoria);
  Hlavicka.Post();
  if (Hlavicka.UpdatesPending())
    Hlavicka.ApplyUpdates();
  if (!FAfterUpdate() || SYS_Error->Failed())
    throw EKolmar(sNeuspesne);
  return ReadTS(false);
}

// After a failed save, its transaction rolled back (at its outermost level): a header
// already posted returns to its stored values, or a new row goes; after a failed
// commit the values stay in the form instead, ready to be saved again.
void TSYS_SubjektForm::UndoFailedSave(bool bCommitFailed, const QString& sOldMode, int nOldCislo) {
  nCislo_subjektu = nOldCislo;
  if (bCommitFailed)
    Hlavicka.Edit();
  else if (Hlavicka.UpdatesPending())
    Hlavicka.CancelUpdates();
  if (Editing(Hlavicka))
    Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).SetAsInteger(nOldCislo);
  sMode = sOldMode;
  UndoDetail(bCommitFailed);
}

bool TSYS_SubjektForm::FCancel(bool bOtazka) {
  if (bOtazka && bVizualny &&
      SYS_Prompter().Question(QStringLiteral("Skutočne chcete zrušiť zmeny ?"), false, TAnswer::No) != TAnswer::Yes)
    return false;
  if (!Hlavicka.Active())
    return true;
  if (Editing(Hlavicka))
    Hlavicka.Cancel();
  if (Hlavicka.UpdatesPending())
    Hlavicka.CancelUpdates();
  return true;
}

int TSYS_SubjektForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT t.tabulka_hlavicka, t.tabulka_polozka, t.cislo_triedy FROM ksz.zlozky z "
                       "JOIN ksz.triedy t ON t.cislo_triedy = z.trieda WHERE z.cislo_zlozky = :zlozka"),
        {{QStringLiteral("zlozka"), nCislo_zlozky}});
    if (r.RowCount() == 0)
      return 0;
    const QString sTabulka = r.Value(0, bPolozka ? 1 : 0).toString();
    return std::max(FindCisloVztahu(r.Value(0, 2).toInt(), sTabulka + QLatin1Char('.') + sField), 0);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní čísla vzťahu !"),
                                ExceptionText(std::current_exception())));
    return 0;
  }
}

// ---- buttons, keys, show and close

void TSYS_SubjektForm::btnNewClick() {
  if (FReset(nCislo_zlozky) && isVisible()) {
    MainPageControl->setCurrentWidget(tsMain);
    VFocus();
  }
}

void TSYS_SubjektForm::btnPostClick() {
  MainPanel->setFocus(); // the editor being edited hands its value to the field
  const bool bNovy = Hlavicka.State() == TDataSetState::Insert;
  if (!FUpdate(true))
    return;
  FUpdateLinkedQuery(bNovy);
  if (QLinkedQuery)
    SetNavigation(true);
  ReloadRelatedTab();
}

void TSYS_SubjektForm::btnCancelClick() {
  if (!FCancel(true))
    return;
  if (QLinkedQuery && !QLinkedQuery->IsEmpty())
    FRetrieve(LinkedCisloSubjektu());
  else
    close();
}

int TSYS_SubjektForm::LinkedCisloSubjektu() const {
  return QLinkedQuery->FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger();
}

void TSYS_SubjektForm::btnFirstClick() { Navigate(&TSYS_Grid::First); }
void TSYS_SubjektForm::btnPrevClick() { Navigate(&TSYS_Grid::Prior); }
void TSYS_SubjektForm::btnNextClick() { Navigate(&TSYS_Grid::Next); }
void TSYS_SubjektForm::btnLastClick() { Navigate(&TSYS_Grid::Last); }

// The overview's grid moves in its displayed order and takes its list's current
// record along; the form loads that record.
void TSYS_SubjektForm::Navigate(void (TSYS_Grid::*fMove)()) {
  if (!QLinkedQuery || !QLinkedDataController)
    return;
  (QLinkedDataController->*fMove)();
  if (!QLinkedQuery->IsEmpty())
    FRetrieve(LinkedCisloSubjektu());
  ReloadRelatedTab();
}

bool TSYS_SubjektForm::FormCloseQuery() {
  if (!Hlavicka.Active() || !Editing(Hlavicka))
    return true;
  switch (SYS_Prompter().Question(QStringLiteral("Chcete uložiť zmeny?"), true)) {
  case TAnswer::Yes: return FUpdate(true);
  case TAnswer::No: return FCancel(false);
  default: return false;
  }
}

void TSYS_SubjektForm::done(int nResult) {
  if (isVisible()) {
    if (!FormCloseQuery())
      return;
    FormClose();
  }
  TSYS_BaseForm::done(nResult);
}

void TSYS_SubjektForm::showEvent(QShowEvent* e) {
  TSYS_BaseForm::showEvent(e);
  if (!e->spontaneous())
    FormShow();
}

void TSYS_SubjektForm::FormShow() {
  bVizualny = true;
  if (nCislo_subjektu > 0 && !SYS_ConnectionForm->FHistoryLog(QStringLiteral("F"), nCislo_triedy, nCislo_subjektu, &Hlavicka)) {
    SYS_Error->SetFail(sHistoria);
    return;
  }
  BuildPrilohy();
  if (bInitS)
    return;
  LoadLayout();
  BuildTabs();
  BuildFunkcie();
  BuildZostavy();
  BuildUzivPanel();
  try {
    const QString sNazov = SYS_ConnectionForm->SQLConnect
                               .Value(QStringLiteral("SELECT nazov FROM ksz.zlozky WHERE cislo_zlozky = :zlozka"),
                                      {{QStringLiteral("zlozka"), nCislo_zlozky}})
                               .toString();
    if (!sNazov.isEmpty())
      setWindowTitle(sNazov);
  } catch (...) {
    // Without the folder's name the form keeps its designed caption.
  }
  bInitS = true;
}

void TSYS_SubjektForm::FormClose() {
  MainTabSet->setCurrentIndex(0); // the related list goes with the window
  SaveLayout();
}

// The folder's stored window layout, or the designed size centred on the screen.
void TSYS_SubjektForm::LoadLayout() {
  TSYS_Result r;
  try {
    r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT w_top, w_left, w_width, w_height, w_tabpanel_height FROM ksz.zlozky_konfig "
                       "WHERE cislo_zlozky = :zlozka"),
        {{QStringLiteral("zlozka"), nCislo_zlozky}});
  } catch (...) {
    // An unreadable layout leaves the designed one.
  }
  const auto value = [&](int nCol) { return r.Value(0, nCol).isNull() ? -1 : r.Value(0, nCol).toInt(); };
  if (r.RowCount() > 0 && value(0) >= 0) {
    move(value(1), value(0));
    resize(value(2), value(3));
    TabPanel->resize(TabPanel->width(), value(4) < 1 ? Half(value(3)) : value(4));
    return;
  }
  const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
  if (pScreen) {
    const QRect screenRect = pScreen->geometry();
    move(Half(screenRect.width()) - Half(width()), Half(screenRect.height()) - Half(height()));
  }
  TabPanel->resize(TabPanel->width(), Half(tsMain->height()));
}

// Stores the window's layout in the folder's row: its own columns when the row
// exists, else the whole row with the columns of the other windows unset. A
// read-only session stores nothing; failures are ignored.
void TSYS_SubjektForm::SaveLayout() {
  if (SYS_Global->bReadOnly || nCislo_zlozky < 1)
    return;
  try {
    SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("INSERT INTO ksz.zlozky_konfig (cislo_zlozky, w_top, w_left, w_width, w_height, "
                       "w_tabpanel_height, w_polozkapanel_height, w_scrollboxr_height, g_top, g_left, g_width, g_height) "
                       "VALUES (:zlozka, :top, :left, :width, :height, :tabpanel, -1, -1, -1, -1, -1, -1) "
                       "ON CONFLICT (cislo_zlozky) DO UPDATE SET w_top = EXCLUDED.w_top, w_left = EXCLUDED.w_left, "
                       "w_width = EXCLUDED.w_width, w_height = EXCLUDED.w_height, "
                       "w_tabpanel_height = EXCLUDED.w_tabpanel_height"),
        {{QStringLiteral("zlozka"), nCislo_zlozky},
         {QStringLiteral("top"), y()},
         {QStringLiteral("left"), x()},
         {QStringLiteral("width"), width()},
         {QStringLiteral("height"), height()},
         {QStringLiteral("tabpanel"), TabPanel->height()}});
  } catch (...) {
    // Two users closing windows of one folder overwrite each other; nothing else matters here.
  }
}

void TSYS_SubjektForm::ShowRecordInfo() {
  if (frmGrid)
    return;
  TSYS_ShowSQLForm info;
  info.Memo->setPlainText(Hlavicka.SQL.join(QLatin1Char('\n'))
                              .replace(QStringLiteral(":cislo_subjektu"), QString::number(nCislo_subjektu),
                                       Qt::CaseInsensitive));
  info.SetCisloSubjektu(nCislo_subjektu);
  info.exec();
}

// ---- related-records tabs

namespace {

// The relation behind a related tab: the referring column (schema.table.column),
// its level ("S" header, "P" line), and the referring class with its overview and
// header table.
struct TVztahZalozky {
  QString sAtribut, sTyp, sPrehlad, sHlavicka;
  int nTrieda = 0;
};

TVztahZalozky NacitajVztah(const QString& sNazov, int nZlozka) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT COALESCE(v.atribut_real, v.atribut), v.typ, t.trieda_prehlad, t.tabulka_hlavicka, "
                     "t.cislo_triedy FROM ksz.vztahy v "
                     "JOIN ksz.vztahy_zlozky vz ON vz.cislo_vztahu = v.cislo_vztahu "
                     "JOIN ksz.triedy t ON t.cislo_triedy = v.trieda "
                     "WHERE v.nazov_right = :nazov AND vz.cislo_zlozky = :zlozka ORDER BY v.cislo_vztahu LIMIT 1"),
      {{QStringLiteral("nazov"), sNazov}, {QStringLiteral("zlozka"), nZlozka}});
  TVztahZalozky v;
  if (r.RowCount() > 0)
    v = {r.AsString(0, 0).trimmed(), r.AsString(0, 1).trimmed(), r.AsString(0, 2).trimmed(),
         r.AsString(0, 3).trimmed(), r.Value(0, 4).toInt()};
  return v;
}

// The condition on the referring column, the shown record bound as :zalozka_cs.
// Catalogue names are checked before they go into the statement.
QString PodmienkaVztahu(const TVztahZalozky& v) {
  const int nBodka = v.sAtribut.lastIndexOf(QLatin1Char('.'));
  const QString sTabulka = CheckedIdentifier(v.sAtribut.left(std::max(nBodka, 0)));
  const QString sStlpec = sTabulka + QLatin1Char('.') + CheckedIdentifier(v.sAtribut.mid(nBodka + 1));
  if (v.sTyp == QLatin1String("S"))
    return QStringLiteral(" AND (") + sStlpec + QStringLiteral(" = :zalozka_cs ) ");
  if (v.sTyp == QLatin1String("P"))
    return QStringLiteral(" AND (exists (select * from ") + sTabulka + QStringLiteral(" where ") +
           CheckedIdentifier(v.sHlavicka) + QStringLiteral(".cislo_subjektu = ") + sTabulka +
           QStringLiteral(".cislo_subjektu and ") + sStlpec + QStringLiteral(" = :zalozka_cs )) ");
  return QString();
}

// Only records whose folder belongs to the referring class: the folder joined in
// before the design's first WHERE or ORDER line (not the first line).
QString VlozFilterTriedy(QStringList& aSql) {
  const auto it = std::find_if(aSql.begin(), aSql.end(), [](const QString& s) {
    return s.contains(QLatin1String("WHERE")) || s.contains(QLatin1String("ORDER"));
  });
  if (it == aSql.end() || it == aSql.begin())
    return QString();
  aSql.insert(it, QStringLiteral("LEFT OUTER JOIN ksz.zlozky zlfilt ON zlfilt.cislo_zlozky = subjekty.zlozka "));
  return QStringLiteral(" AND (zlfilt.trieda = :zalozka_trieda) ");
}

} // namespace

// Tab 0 and every tab chosen for the folder, in the order they were read.
void TSYS_SubjektForm::BuildTabs() {
  MainTabSet->setCurrentIndex(0);
  FreeRelatedList();
  while (MainTabSet->count() > 1)
    MainTabSet->removeTab(1);
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT v.nazov_right FROM ksz.zalozky z JOIN ksz.vztahy v ON v.cislo_vztahu = z.zdroj_vztah "
                       "WHERE z.cislo_zlozky = :zlozka ORDER BY z.zdroj_vztah"),
        {{QStringLiteral("zlozka"), nCislo_zlozky}});
    for (int i = 0; i < r.RowCount(); ++i)
      MainTabSet->addTab(r.AsString(i, 0));
  } catch (...) {
    // Without the tabs the form shows only itself.
  }
}

void TSYS_SubjektForm::MainTabSetClick(int nIndex) {
  FreeRelatedList();
  if (nIndex < 1)
    return;
  try {
    const TVztahZalozky v = NacitajVztah(MainTabSet->tabText(nIndex), nCislo_zlozky);
    std::unique_ptr<TSYS_PrehladGridForm> p = TSYS_PrehladRegistry::Instance().Create(v.sPrehlad);
    if (!p)
      throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
    QString sPodmienka = PodmienkaVztahu(v);
    p->nZlozkaG = 0;
    p->nTriedaG = v.nTrieda;
    p->bVizualny = true;
    sPodmienka += VlozFilterTriedy(p->Hlavicka.SQL);
    p->Hlavicka.SetParam(QStringLiteral("zalozka_cs"), nCislo_subjektu);
    p->Hlavicka.SetParam(QStringLiteral("zalozka_trieda"), v.nTrieda);
    // A list that does not open has said why.
    if (!p->FRetrieve(sPodmienka, false))
      return;
    frmGrid = std::move(p);
    actRecordInfo->setEnabled(false);
    ShowRelatedList(frmGrid->DevGrid);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní záznamov !"), ExceptionText(std::current_exception())));
  }
}

void TSYS_SubjektForm::ShowRelatedList(QWidget* pList) {
  if (pList)
    TabPanel->layout()->addWidget(pList);
  TabPanel->setVisible(pList != nullptr);
}

void TSYS_SubjektForm::FreeRelatedList() {
  if (!frmGrid)
    return;
  ShowRelatedList(nullptr);
  frmGrid->DevGrid->setParent(frmGrid.get());
  frmGrid.reset();
  actRecordInfo->setEnabled(true);
}

void TSYS_SubjektForm::ReloadRelatedTab() {
  if (MainTabSet->currentIndex() > 0)
    MainTabSetClick(MainTabSet->currentIndex());
}

void TSYS_SubjektForm::mniZalozkyClick() {
  try {
    TSYS_VyberZloziekForm form(this);
    if (form.InitList(nCislo_zlozky))
      form.exec();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní záložiek !"), ExceptionText(std::current_exception())));
  }
  BuildTabs();
}

// ---- attachments

void TSYS_SubjektForm::BuildPrilohy() {
  mniPripojeneDok->clear();
  TPripojeneDokumenty dokumenty;
  try {
    dokumenty = NacitajPripojeneDokumenty(nCislo_subjektu);
  } catch (...) {
    // An unreadable list shows none.
  }
  mniPrilohy->setTitle(dokumenty.PrilohyCaption());
  mniPripojeneDok->setTitle(dokumenty.PripojeneCaption());
  for (const TPripojeneDokumenty::TDokument& d : dokumenty.aDokumenty) {
    QAction* a = mniPripojeneDok->addAction(d.sPopis);
    const int nDokument = d.nCislo;
    connect(a, &QAction::triggered, this, [this, nDokument] { mniOtvorDokumentClick(nDokument); });
  }
}

void TSYS_SubjektForm::mniOtvorDokumentClick(int nDokument) {
  try {
    OtvorDokument(nDokument);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

void TSYS_SubjektForm::mniSpravaDokClick() {
  if (nCislo_subjektu == 0) {
    SYS_Error->SetFail(QStringLiteral("Záznam nie je uložený !"));
    return;
  }
  try {
    TSYS_SpravaDokumentov form(this);
    if (!form.Init(nCislo_subjektu))
      throw EKolmar(QStringLiteral("Inicializácia okna pre správu dokumentov nebola úspešná !"));
    form.exec();
    BuildPrilohy();
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}

// ---- functions, reports and user buttons

void TSYS_SubjektForm::BuildFunkcie() {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT cislo_funkcie, nazov, shortcut FROM ksz.funkcie "
                       "WHERE cislo_triedy = :trieda AND formular = 'A' ORDER BY nazov"),
        {{QStringLiteral("trieda"), nCislo_triedy}});
    for (int i = 0; i < r.RowCount(); ++i) {
      QAction* a = mniMFunkcie->addAction(r.AsString(i, 1));
      const int nFunkcia = r.Value(i, 0).toInt();
      if (!r.AsString(i, 2).trimmed().isEmpty())
        a->setShortcut(VclShortCut(r.AsString(i, 2)));
      connect(a, &QAction::triggered, this, [this, nFunkcia, a] { mniFunkciaClick(nFunkcia, a->text()); });
      mniMFunkcie->setEnabled(true);
    }
  } catch (...) {
    // The menu stays as far as it was read.
  }
}

// Each report of the class, a default one marked " (P)"; the default report's name
// is the print button's hint.
void TSYS_SubjektForm::BuildZostavy() {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT cislo_zostavy, nazov, shortcut, COALESCE(predvoleny, 'N') FROM ksz.zostavy "
                       "WHERE cislo_triedy = :trieda ORDER BY nazov"),
        {{QStringLiteral("trieda"), nCislo_triedy}});
    for (int i = 0; i < r.RowCount(); ++i) {
      const bool bPredvoleny = r.AsString(i, 3).trimmed() == QLatin1String("A");
      QAction* a = mniMZostavy->addAction(r.AsString(i, 1) + (bPredvoleny ? QStringLiteral(" (P)") : QString()));
      const int nZostava = r.Value(i, 0).toInt();
      if (!r.AsString(i, 2).trimmed().isEmpty())
        a->setShortcut(VclShortCut(r.AsString(i, 2)));
      connect(a, &QAction::triggered, this, [this, nZostava] { mniZostavaClick(nZostava); });
      if (bPredvoleny)
        btnPrint->setToolTip(r.AsString(i, 1));
      mniMZostavy->setEnabled(true);
    }
  } catch (...) {
    // The menu stays as far as it was read.
  }
}

// A button for each function and report chosen for the form, functions first,
// each group by name; the panel is as wide as its buttons.
void TSYS_SubjektForm::BuildUzivPanel() {
  qDeleteAll(UzivPanel->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly));
  UzivPanel->hide();
  int nPocet = 0;
  const auto add = [this, &nPocet](const QString& sNazov, const QIcon& glyph, std::function<void()> fClick) {
    auto* b = new QToolButton(UzivPanel);
    b->setGeometry(6 + 27 * nPocet++, 5, 27, 27);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(glyph);
    b->setToolTip(sNazov);
    connect(b, &QToolButton::clicked, this, std::move(fClick));
    b->show();
  };
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const TSYS_Params params{{QStringLiteral("trieda"), nCislo_triedy}};
    const TSYS_Result f = c.Exec(QStringLiteral("SELECT cislo_funkcie, nazov, ikona FROM ksz.funkcie "
                                                "WHERE cislo_triedy = :trieda AND formular = 'A' "
                                                "AND COALESCE(form_uziv_menu, 'N') = 'A' ORDER BY nazov"),
                                 params);
    const TSYS_Result z = c.Exec(QStringLiteral("SELECT cislo_zostavy, nazov FROM ksz.zostavy "
                                                "WHERE cislo_triedy = :trieda AND COALESCE(form_uziv_menu, 'N') = 'A' "
                                                "ORDER BY nazov"),
                                 params);
    for (int i = 0; i < f.RowCount(); ++i) {
      const int nFunkcia = f.Value(i, 0).toInt();
      const QString sNazov = f.AsString(i, 1);
      add(sNazov, FunkciaGlyph(f.AsString(i, 2), style()), [this, nFunkcia, sNazov] { mniFunkciaClick(nFunkcia, sNazov); });
    }
    for (int i = 0; i < z.RowCount(); ++i) {
      const int nZostava = z.Value(i, 0).toInt();
      add(z.AsString(i, 1), ZostavaGlyph(style()), [this, nZostava] { mniZostavaClick(nZostava); });
    }
  } catch (...) {
    // The buttons stay as far as they were read.
  }
  UzivPanel->setGeometry(btnLast->geometry().right() + 6, 2, nPocet > 0 ? 6 + 27 * nPocet + 5 : 0, 37);
  UzivPanel->setVisible(nPocet > 0);
}

void TSYS_SubjektForm::mniFormUzivMenuClick() {
  try {
    TSYS_NastavUzivMenuForm form(this);
    if (!form.InitList(nCislo_triedy, QStringLiteral("F")))
      return;
    form.exec();
    BuildUzivPanel();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní nastavení pre užívateľské menu !"),
                                ExceptionText(std::current_exception())));
  }
}

void TSYS_SubjektForm::mniFunkciaClick(int nFunkcia, const QString& sCaption) {
  if (Hlavicka.State() != TDataSetState::Browse) {
    SYS_Error->SetFail(QStringLiteral("Záznam treba najprv uložiť !"));
    return;
  }
  TSYS_FunkciaRun run;
  run.nTrieda = nCislo_triedy;
  run.nFunkcia = nFunkcia;
  run.nZlozka = nCislo_zlozky;
  run.sNazov = TSYS_FunkciaRun::MenuNazov(sCaption);
  run.sKoniec = TSYS_FunkciaRun::sPreAktualny;
  const int nCS = Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger();
  run.fSubjekty = [nCS] { return QList<int>{nCS}; };
  run.fPolozky = [this] { return FOznacenePolozky(); };
  if (run.Run() && FRetrieve(nCislo_subjektu))
    FUpdateLinkedQuery(false);
}

QList<int> TSYS_SubjektForm::FOznacenePolozky() {
  throw EKolmar(QStringLiteral("Nie je povolené spúšťať položkovú funkciu nad záznamom, ktorý nemá riadky !"));
}

void TSYS_SubjektForm::mniZostavaClick(int nZostava) {
  try {
    const int nCS = Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger();
    SYS_ZostavaLauncher()(nCislo_triedy, nCislo_zlozky, nZostava, {nCS}, nCS);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri spustení zostavy !"), ExceptionText(std::current_exception())));
  }
}

void TSYS_SubjektForm::btnPrintClick() {
  try {
    mniZostavaClick(PredvolenaZostava(nCislo_triedy));
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri spustení zostavy !"), ExceptionText(std::current_exception())));
  }
}

// ---- copy as new

void TSYS_SubjektForm::btnNewCopyClick() {
  const int nZdroj = nCislo_subjektu;
  const QString sNeuspesnaKopia = QStringLiteral("Kopírovanie záznamu bolo neúspešné, chybové hlásenie: \r\r");
  std::unique_ptr<TSYS_SubjektForm> pSource, pTarget;
  const bool bOk = SYS_ConnectionForm->RunInTransaction(sNeuspesnaKopia, [&] {
    try {
      KopiaZaznamu(pSource, pTarget);
    } catch (const EAbort&) {
      throw;
    } catch (...) {
      SYS_Error->SetFail(sNeuspesnaKopia + ExceptionText(std::current_exception()));
    }
  });
  FreeTriedaForm(pSource);
  FreeTriedaForm(pTarget);
  if (!bOk && nCislo_subjektu != nZdroj)
    FRetrieve(nZdroj); // the copy is gone with the rollback
  if (QLinkedQuery) {
    QLinkedQuery->Close();
    QLinkedQuery->Open();
    QLinkedQuery->Locate(QStringLiteral("CISLO_SUBJEKTU"), nCislo_subjektu);
  }
}

void TSYS_SubjektForm::KopiaZaznamu(std::unique_ptr<TSYS_SubjektForm>& pSource,
                                    std::unique_ptr<TSYS_SubjektForm>& pTarget) {
  const int nTrieda = GetTriedaSubjektu(nCislo_subjektu);
  const QString sUzavierka = SYS_ConnectionForm->FKontrolaUzavierky(SYS_Global->sRok.toInt(), nTrieda);
  if (!sUzavierka.isEmpty())
    throw EKolmar(sUzavierka);
  if (!CreateTriedaForm(nTrieda, pSource))
    throw EKolmar(QStringLiteral("Chyba pri vytvorení inštancie pre zdrojový záznam !"));
  if (!CreateTriedaForm(nTrieda, pTarget))
    throw EKolmar(QStringLiteral("Chyba pri vytvorení inštancie pre cieľový záznam !"));
  if (!pSource->FRetrieve(nCislo_subjektu))
    throw EKolmar(QStringLiteral("Chyba pri načítaní zdrojového záznamu !"));
  if (!FAcceptHlavicka(pSource->Hlavicka))
    throw EKolmar(QStringLiteral("Kopírovanie záznamu nie je povolené !"));
  if (!pTarget->FReset(pSource->nCislo_zlozky))
    throw EKolmar(QStringLiteral("Chyba pri inicializácií cieľového záznamu !"));
  CopyFields(pSource->Hlavicka, pTarget->Hlavicka, {QStringLiteral("cislo_subjektu"), QStringLiteral("refer")});
  if (!pTarget->FUpdate(true))
    throw EKolmar(QStringLiteral("Chyba pri uložení hlavičky cieľového záznamu !"));
  pSource->FKopirujPolozky(*pTarget, {});
  if (!FRetrieve(pTarget->nCislo_subjektu))
    throw EKolmar(QStringLiteral("Chyba pri načítaní nového záznamu !"));
}

// ---- creation by class

bool CreateTriedaForm(int nTrieda, std::unique_ptr<TSYS_SubjektForm>& pForm) {
  pForm.reset();
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT typ_triedy, trieda_form FROM ksz.triedy WHERE cislo_triedy = :trieda"),
        {{QStringLiteral("trieda"), nTrieda}});
    if (r.RowCount() == 0)
      throw EKolmar(QStringLiteral("Trieda č. %1 neexistuje v databáze !").arg(nTrieda));
    const QString sTrieda = r.Value(0, 1).toString().trimmed();
    std::unique_ptr<TSYS_SubjektForm> p = TSYS_SubjektRegistry::Instance().Create(sTrieda);
    if (!p)
      throw EKolmar(QStringLiteral("Objekt pre triedu č. %1 nie je implementovaný !").arg(nTrieda));
    p->nCislo_triedy = nTrieda;
    p->btnNew->setEnabled(p->mniNovy->isEnabled());
    p->btnNewCopy->setEnabled(p->mniKopia->isEnabled());
    if (p->bFakturaForm)
      p->bPocStavFaktury = SYS_Global->GetUzavVar(QStringLiteral("FAKTURY")) == QStringLiteral("A") &&
                           SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY")) == QStringLiteral("A");
    pForm = std::move(p);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vytvorení triedy %1 !").arg(nTrieda),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

bool FreeTriedaForm(std::unique_ptr<TSYS_SubjektForm>& pForm) {
  try {
    pForm.reset();
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri zrušení triedy !"), ExceptionText(std::current_exception())));
    return false;
  }
}

void SYS_OpenSubjektForm(int nCislo) {
  const int nTrieda = GetTriedaSubjektu(nCislo);
  if (nTrieda == 0)
    return;
  std::unique_ptr<TSYS_SubjektForm> pForm;
  if (CreateTriedaForm(nTrieda, pForm) && pForm->FRetrieve(nCislo))
    pForm->ShowModal();
  FreeTriedaForm(pForm);
}

void InstallSYS_SubjektForm() { SYS_OpenSubjekt() = SYS_OpenSubjektForm; }
