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
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/dialogs/SYS_ShowSQLForm.h"
#include "system/core/SYS_WaitCursor.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {

const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");
const QString sHistoria = QStringLiteral("Uloženie záznamu do histórie zmien nebolo úspešné !");

bool Editing(const TSYS_DataSet& ds) {
  return ds.State() == TDataSetState::Edit || ds.State() == TDataSetState::Insert;
}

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
  Window.Build();
  actRecordInfo = new QAction(this);
  actRecordInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(actRecordInfo, &QAction::triggered, this, &TSYS_SubjektForm::ShowRecordInfo);
  addAction(actRecordInfo);
}

void TSYS_SubjektForm::BuildMenu() { Window.BuildMenu(); }

QToolButton* TSYS_SubjektForm::AddButton(int nLeft, const QString& sHint, QStyle::StandardPixmap nIcon) {
  return Window.AddButton(nLeft, sHint, nIcon);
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
    Hlavicka.OpenEmpty(); // no record has number 0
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
    sNavrhRefer = bCisloPriUlozeni ? QString() : GetNextRefer(nZlozka, sRokNovy);
    Hlavicka.FieldByName(QStringLiteral("REFER")).SetAsString(sNavrhRefer);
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
  const QString sRefer = Hlavicka.FieldByName(QStringLiteral("REFER")).AsString();
  // A code the user typed stays as typed (and is refused when taken).
  const bool bNavrh = sOp == QStringLiteral("I") &&
                     ((!sNavrhRefer.isEmpty() && sRefer == sNavrhRefer) || (bCisloPriUlozeni && sRefer.isEmpty()));
  QString sCislo;
  if (!dm.FUpdateSubjekty(sOp, nID, sRefer, Hlavicka.FieldByName(QStringLiteral("NAZOV")).AsString(), nCislo_zlozky,
                          bKontrola && bVizualny, sRokZapisu, bNavrh ? &sCislo : nullptr))
    throw EKolmar(sNeuspesne);
  nCislo_subjektu = nID;
  if (!Editing(Hlavicka))
    Hlavicka.Edit(); // a retry after a failed commit: the row is posted already
  sMode = sOp;
  Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).SetAsInteger(nID);
  if (bNavrh) {
    sNavrhRefer = sCislo; // still the numbering's code when this save fails and is tried again
    Hlavicka.FieldByName(QStringLiteral("REFER")).SetAsString(sCislo);
  }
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
  Window.LoadLayout();
  RelatedTabs.Build();
  Funkcie.BuildFunkcie();
  Funkcie.BuildZostavy();
  Funkcie.BuildUzivPanel();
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
  Window.SaveLayout();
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

void TSYS_SubjektForm::MainTabSetClick(int nIndex) { RelatedTabs.Open(nIndex); }
void TSYS_SubjektForm::mniZalozkyClick() { RelatedTabs.Choose(); }
void TSYS_SubjektForm::ReloadRelatedTab() { RelatedTabs.Reload(); }

void TSYS_SubjektForm::ShowRelatedList(QWidget* pList) {
  if (pList)
    TabPanel->layout()->addWidget(pList);
  TabPanel->setVisible(pList != nullptr);
}

// ---- attachments, functions and reports

void TSYS_SubjektForm::BuildPrilohy() { Funkcie.BuildPrilohy(); }
void TSYS_SubjektForm::mniOtvorDokumentClick(int nDokument) { Funkcie.OtvorDokument(nDokument); }
void TSYS_SubjektForm::mniSpravaDokClick() { Funkcie.SpravaDokumentov(); }
void TSYS_SubjektForm::mniFormUzivMenuClick() { Funkcie.ChooseUzivMenu(); }
void TSYS_SubjektForm::mniFunkciaClick(int nFunkcia, const QString& sCaption) { Funkcie.RunFunkcia(nFunkcia, sCaption); }
void TSYS_SubjektForm::mniZostavaClick(int nZostava) { Funkcie.RunZostava(nZostava); }
void TSYS_SubjektForm::btnPrintClick() { Funkcie.RunPredvolenaZostava(); }

QList<int> TSYS_SubjektForm::FOznacenePolozky() {
  throw EKolmar(QStringLiteral("Nie je povolené spúšťať položkovú funkciu nad záznamom, ktorý nemá riadky !"));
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
