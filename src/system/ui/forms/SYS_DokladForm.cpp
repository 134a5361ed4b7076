#include "system/ui/forms/SYS_DokladForm.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Prompter.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_CopyFields.h"
#include "system/data/SYS_PrehladKonfig.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/data/SYS_SqlText.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/core/SYS_WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");
const QString sChybaPoVymazani = QStringLiteral("Chyba po vymazaní záznamu, pôvodné údaje boli obnovené !");
const QString sCisloSubjektu = QStringLiteral("CISLO_SUBJEKTU");
const QString sRiadok = QStringLiteral("RIADOK");

bool Editing(const TSYS_DataSet& ds) {
  return ds.State() == TDataSetState::Edit || ds.State() == TDataSetState::Insert;
}

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

} // namespace

// ---- creation and window

TSYS_DokladForm::TSYS_DokladForm(QWidget* pParent)
    : TSYS_SubjektForm(pParent),
      Polozka(SYS_ConnectionForm ? &SYS_ConnectionForm->SQLConnect : nullptr, QStringLiteral("POLOZKA")) {
  Polozka.bCachedUpdates = true;
  // Lines start only through FResetPolozka.
  Polozka.BeforeInsert = [this](TSYS_DataSet&) {
    if (!bPridatPolozku)
      throw EAbort();
  };
  Polozka.BeforeEdit = [this](TSYS_DataSet&) {
    if (bVizualny && !bCisloNovych && !FCanEdit(true)) {
      SYS_Error->SetFail(sCanEditMessage);
      throw EAbort();
    }
  };
  Polozka.OnStateChange = [this](TSYS_DataSet&) { PolozkaSourceStateChange(); };
  Polozka.OnDataChange = [this](TSYS_DataSet&, TSYS_Field* pField) {
    if (!pField)
      PolozkaSourceDataChange();
  };
  BuildLinePart();
  BuildLineButtons();
  BuildLineMenu();
}

TSYS_DokladForm::~TSYS_DokladForm() = default;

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

void TSYS_DokladForm::FormCreate() {
  if (!ZaznamRiadkov.Prazdny()) {
    ZaznamRiadkov.Vytvor(Polozka);
    const QString sStlpec = ZaznamRiadkov.Tabulka() + QLatin1Char('.');
    sRiadokSql = ZaznamRiadkov
                     .Citanie(sStlpec + QStringLiteral("cislo_subjektu = :cislo_subjektu AND ") + sStlpec +
                              QStringLiteral("riadok = :riadok"))
                     .join(QLatin1Char('\n'));
  }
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

bool TSYS_DokladForm::FKontrolaPolozka() {
  const std::optional<TSYS_ZaznamPopis::TNevyplneny> p = ZaznamRiadkov.Nevyplneny(Polozka);
  return !p || Odmietni(p->sSprava, EditorPola(Polozka, p->sPole));
}

TSYS_ZaznamPopis& TSYS_DokladForm::Riadky(const QString& sTabulka, const QStringList& aStlpce) {
  ZaznamRiadkov = TSYS_ZaznamPopis::Riadky(sTabulka).Stlpce(aStlpce);
  return ZaznamRiadkov;
}

// ---- line states

void TSYS_DokladForm::PolozkaSourceStateChange() {
  sModeP = Polozka.State() == TDataSetState::Insert ? QStringLiteral("I") : QStringLiteral("U");
}

void TSYS_DokladForm::PolozkaSourceDataChange() {
  if (!Polozka.Active()) {
    SetRowButtons(false);
    return;
  }
  if (Editing(Polozka)) {
    SetRowButtons(false);
    // A new line saves the edited one first.
    btnNewRow->setEnabled(mniR_Novy->isEnabled());
    // A line being edited makes the record changed: its save and cancel apply.
    if (Hlavicka.State() == TDataSetState::Browse)
      Hlavicka.Edit();
    FRezimPolozka(Polozka.State() == TDataSetState::Insert ? QStringLiteral("I") : QStringLiteral("E"));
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
  FRezimPolozka(QStringLiteral("B"));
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

// ---- the line dataset

void TSYS_DokladForm::OpenPolozka(int nCislo) {
  Polozka.Close();
  Polozka.SetParam(sCisloSubjektu, nCislo);
  if (nCislo == 0)
    Polozka.OpenEmpty(); // a record not yet saved has no lines
  else
    Polozka.Open();
  // The line grid shows an amount's cents as its editor does: "200,50", not "200,5".
  for (int i = 0; i < Polozka.FieldCount(); ++i) {
    TSYS_Field& f = Polozka.Field(i);
    if (f.DataType() == TFieldType::Currency && f.DisplayFormat.isEmpty() && !f.OnGetText)
      f.DisplayFormat = QStringLiteral(",0.00##");
  }
}

// Reads the record's lines again and stays on the current line number.
void TSYS_DokladForm::ReopenPolozka() {
  const QVariant riadok = Polozka.IsEmpty() ? QVariant() : Polozka.FieldByName(sRiadok).Value();
  OpenPolozka(nCislo_subjektu);
  if (riadok.isValid())
    Polozka.Locate(sRiadok, riadok);
}

// The one line a save wrote, read back by its number into its record, as long as
// the lines shown are still those of the table: the line stands between its
// neighbours in the order of the numbers, and a new line follows the highest number
// shown (a number passed over is a line another writer added). False when the whole
// document must be read again.
bool TSYS_DokladForm::ReadSavedLine() {
  if (sRiadokSql.isEmpty() || Polozka.IsEmpty())
    return false;
  const int nField = Polozka.FieldByName(sRiadok).Index();
  const int nAt = Polozka.RecNo() - 1;
  const int nCislo = Polozka.FieldByName(sRiadok).AsInteger();
  const int nPredosly = nAt > 0 ? Polozka.RowValue(nAt - 1, nField).toInt() : 0;
  if (nPredosly >= nCislo)
    return false;
  if (nAt + 1 < Polozka.RecordCount() && Polozka.RowValue(nAt + 1, nField).toInt() <= nCislo)
    return false;
  const bool bNovy = Polozka.FieldByName(QStringLiteral("cislo_objektu")).IsNull();
  if (bNovy && (nAt + 1 < Polozka.RecordCount() || nPredosly != nCislo - 1))
    return false;
  if (zapisany)
    return Polozka.RefreshRecord(*zapisany);
  return Polozka.RefreshRecord(sRiadokSql, {{QStringLiteral("cislo_subjektu"), nCislo_subjektu},
                                            {QStringLiteral("riadok"), nCislo}});
}

// Throws away the line being edited and every line change not yet saved.
void TSYS_DokladForm::DropPolozka() {
  if (!Polozka.Active())
    return;
  if (Editing(Polozka))
    Polozka.Cancel();
  if (Polozka.UpdatesPending())
    Polozka.CancelUpdates();
}

// The line table of record nCislo's class, checked as an identifier, and the two
// numbering statements over it; read once per record and class.
QString TSYS_DokladForm::TabulkaPolozky(int nCislo) {
  if (nCislo == nTabulkaSubjekt)
    return sTabulkaPolozky;
  // The form's own record is of the form's class: no need to ask.
  const int nTrieda = nCislo == nCislo_subjektu && nCislo_triedy > 0 ? nCislo_triedy : GetTriedaSubjektu(nCislo);
  if (nTrieda < 1)
    throw EKolmar(QStringLiteral("Subjekt č. %1 nemá triedu !").arg(nCislo));
  if (nTrieda != nTabulkaTrieda) {
    const QString sTabulka = TabulkaTriedy(nTrieda, "tabulka_polozka");
    sTabulkaPolozky = CheckedIdentifier(sTabulka);
    nTabulkaTrieda = nTrieda;
    const QString sRecord = QStringLiteral(" WHERE ") + sTabulkaPolozky + QStringLiteral(".cislo_subjektu = :cs");
    sNextRiadokSql = QStringLiteral("SELECT ") + sTabulkaPolozky + QStringLiteral(".riadok FROM ") + sTabulkaPolozky +
                     sRecord + QStringLiteral(" ORDER BY ") + sTabulkaPolozky + QStringLiteral(".riadok DESC LIMIT 1");
    // The first of the given numbers that the record holds more than once. Each
    // number is looked up by the whole key (record, number): a plan that reads all the
    // record's lines and filters them would make every line's save slower than the last.
    sKontrolaRiadokSql = QStringLiteral("SELECT d.riadok FROM unnest(cast(:riadky AS integer[])) AS d(riadok) "
                                        "WHERE (SELECT count(*) FROM ") +
                         sTabulkaPolozky + sRecord + QStringLiteral(" AND ") + sTabulkaPolozky +
                         QStringLiteral(".riadok = d.riadok) > 1 ORDER BY d.riadok LIMIT 1");
  }
  nTabulkaSubjekt = nCislo;
  return sTabulkaPolozky;
}

// ---- numbering

// Outside any transaction and without locks: two users may number alike, the save's
// FKontrolaRiadok refuses the second. Lines posted but not yet saved count as
// stored, so that code may add several lines for one save.
int TSYS_DokladForm::FGetNextRiadok(int n) {
  try {
    int nNext = 1;
    if (n != 0) {
      TabulkaPolozky(n);
      const QVariant v = Work().Value(sNextRiadokSql, {{QStringLiteral("cs"), n}});
      nNext = v.isValid() ? v.toInt() + 1 : 1;
    }
    for (const QVariant& v : Polozka.PendingValues(sRiadok))
      nNext = std::max(nNext, v.toInt() + 1);
    return nNext;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri generovaní čísla riadku !"), ExceptionText(std::current_exception())));
    return 0;
  }
}

// Readers do not see another session's uncommitted lines: the record's line lock
// makes a second writer wait until the first has ended, and the count that follows
// sees its committed line. The line table's unique key on (cislo_subjektu, riadok)
// is checked at commit, so that this message, not the constraint's, is what a user
// sees.
bool TSYS_DokladForm::FKontrolaRiadok(int n, int r) { return KontrolaRiadkov(n, {r}); }

// One statement for all the numbers a save wrote; the lowest taken one is reported.
bool TSYS_DokladForm::KontrolaRiadkov(int n, const QList<int>& aRiadky) {
  if (n == 0)
    return false;
  QString sStatement;
  try {
    TabulkaPolozky(n);
    Work().AdvisoryLock(TLockKind::Riadky, n);
    QStringList aText;
    for (int r : aRiadky)
      aText << QString::number(r);
    TSYS_Params params{{QStringLiteral("cs"), n},
                       {QStringLiteral("riadky"), QLatin1Char('{') + aText.join(QLatin1Char(',')) + QLatin1Char('}')}};
    // The one line the save wrote, when it is the current one, is read back with the
    // check, in its trip: its stored values then need no trip after the commit.
    const bool bCitat = bCitatZapisany && aRiadky.size() == 1 && n == nCislo_subjektu && !sRiadokSql.isEmpty();
    sStatement = bCitat ? QStringLiteral("SELECT x.*, k.riadok AS kolmar_obsadeny FROM (SELECT (") + sKontrolaRiadokSql +
                              QStringLiteral(") AS riadok) k LEFT JOIN (") + sRiadokSql + QStringLiteral(") x ON true")
                        : sKontrolaRiadokSql;
    if (bCitat) {
      params.Set(QStringLiteral("cislo_subjektu"), n);
      params.Set(QStringLiteral("riadok"), aRiadky.first());
    }
    const TSYS_Result r = Work().Exec(sStatement, params);
    const int nObsadeny = bCitat ? r.ColumnCount() - 1 : 0;
    if (r.RowCount() > 0 && !r.IsNull(0, nObsadeny)) {
      SYS_Error->SetFail(QStringLiteral("Riadok č. %1 už existuje !").arg(r.AsInteger(0, nObsadeny)));
      return false;
    }
    if (bCitat)
      zapisany = r;
    return true;
  } catch (const EDatabase& e) {
    // The lines' writes travel with the check: their failure is the save's, not the check's.
    if (e.sStatement != sStatement)
      throw;
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri generovaní čísla riadku !"), e.Text()));
    return false;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri generovaní čísla riadku !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladForm::FResetPolozka() {
  try {
    if (!FBeforeResetPolozka())
      return false;
    if (Polozka.State() != TDataSetState::Browse) {
      SYS_Error->SetFail(QStringLiteral("Riadok treba najprv uložiť !"));
      return false;
    }
    bPridatPolozku = true;
    try {
      Polozka.Append();
    } catch (...) {
      bPridatPolozku = false;
      throw;
    }
    bPridatPolozku = false;
    Polozka.FieldByName(sCisloSubjektu).SetAsInteger(nCislo_subjektu);
    const int n = FGetNextRiadok(nCislo_subjektu);
    if (n < 1) {
      Polozka.Cancel();
      return false;
    }
    Polozka.FieldByName(sRiadok).SetAsInteger(n);
    if (!FAfterResetPolozka()) {
      Polozka.Cancel();
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri pridaní nového riadku !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// ---- load, reset, save, cancel

bool TSYS_DokladForm::FReset(int nZlozka, const QString& sRokZaznamu) {
  if (!TSYS_SubjektForm::FReset(nZlozka, sRokZaznamu))
    return false;
  try {
    DropPolozka();
    OpenPolozka(nCislo_subjektu);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri pridaní nového záznamu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladForm::FRetrieve(int npCS) {
  if (!TSYS_SubjektForm::FRetrieve(npCS))
    return false;
  TSYS_WaitCursor cursor;
  try {
    DropPolozka();
    OpenPolozka(npCS);
    return FAfterRetrievePolozka();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní položiek pre subjekt %1 !").arg(npCS),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

bool TSYS_DokladForm::FUpdate(bool bKontrola, const QString& sRokZaznamu) {
  const bool bRiadok = Editing(Polozka);
  if (bKontrola && bRiadok && nCislo_zlozky >= 1 && !FKontrolaPolozka())
    return false;
  bRiadokUkladany = bRiadok;
  nZapisane = 0;
  bZapisanyAktualny = false;
  zapisany.reset();
  const bool bOk = TSYS_SubjektForm::FUpdate(bKontrola, sRokZaznamu);
  bRiadokUkladany = bZapisanyAktualny = false;
  nZapisane = 0;
  zapisany.reset();
  return bOk;
}

// The edited line and every pending line change, after the register row and before
// the header; the line numbers are checked once the lines are in the table: the
// current line's through FKontrolaRiadok, those of the other written lines together.
void TSYS_DokladForm::WriteDetail(bool bKontrola) {
  zapisany.reset();
  if (!Polozka.Active())
    return;
  if (bRiadokUkladany) {
    Polozka.FieldByName(sCisloSubjektu).SetAsInteger(nCislo_subjektu);
    if (bKontrola && !FBeforeUpdatePolozka())
      throw EKolmar(sNeuspesne);
    Polozka.Post();
  }
  const QVariantList aZapisane = Polozka.PendingValues(sRiadok);
  nZapisane = int(aZapisane.size());
  if (Polozka.UpdatesPending()) {
    SetPendingCisloSubjektu();
    Polozka.ApplyUpdates();
  }
  if (Polozka.IsEmpty())
    return;
  const int nRiadok = Polozka.FieldByName(sRiadok).AsInteger();
  QList<int> aOstatne;
  for (const QVariant& v : aZapisane)
    if (v.toInt() != nRiadok)
      aOstatne << v.toInt();
  bZapisanyAktualny = nZapisane == 1 && aOstatne.isEmpty();
  bool bOk = false;
  {
    const QScopedValueRollback<bool> citat(bCitatZapisany, bZapisanyAktualny);
    bOk = FKontrolaRiadok(nCislo_subjektu, nRiadok);
  }
  if (!bOk)
    throw EKolmar(sNeuspesne);
  if (!aOstatne.isEmpty() && !KontrolaRiadkov(nCislo_subjektu, aOstatne))
    throw EKolmar(sNeuspesne);
}

// Lines posted before the record had its number take it now.
void TSYS_DokladForm::SetPendingCisloSubjektu() {
  const QVariantList a = Polozka.PendingValues(sCisloSubjektu);
  if (std::all_of(a.begin(), a.end(), [this](const QVariant& v) { return v.toInt() == nCislo_subjektu; }))
    return;
  const QScopedValueRollback<bool> cislo(bCisloNovych, true);
  const TBookmark nCurrent = Polozka.GetBookmark();
  Polozka.DisableControls();
  try {
    for (Polozka.First(); !Polozka.Eof(); Polozka.Next()) {
      TSYS_Field& f = Polozka.FieldByName(sCisloSubjektu);
      if (f.AsInteger() == nCislo_subjektu)
        continue;
      Polozka.Edit();
      f.SetAsInteger(nCislo_subjektu);
      Polozka.Post();
    }
    Polozka.GotoBookmark(nCurrent);
  } catch (...) {
    Polozka.EnableControls();
    throw;
  }
  Polozka.EnableControls();
}

void TSYS_DokladForm::CommitDetail() {
  if (!Polozka.Active())
    return;
  Polozka.CommitUpdates();
  // The lines' own numbers and joined columns as stored: of the one line written
  // when that is the current one, else of every line.
  const bool bCele = bRefreshPolozka || (nZapisane > 0 && !bZapisanyAktualny);
  bRefreshPolozka = false;
  if (bCele || (nZapisane > 0 && !ReadSavedLine()))
    ReopenPolozka();
}

// A failed save drops the line changes (a new line goes; adding it again numbers it
// anew); after a failed commit the edited line comes back for another try.
void TSYS_DokladForm::UndoDetail(bool bCommitFailed) {
  if (!Polozka.Active())
    return;
  if (bCommitFailed) {
    if (bRiadokUkladany && !Editing(Polozka))
      Polozka.Edit();
    return;
  }
  if (Polozka.UpdatesPending())
    Polozka.CancelUpdates();
}

bool TSYS_DokladForm::FCancel(bool bOtazka) {
  if (!TSYS_SubjektForm::FCancel(bOtazka))
    return false;
  DropPolozka();
  return true;
}

// ---- deleting a line

bool TSYS_DokladForm::FDeletePolozka(bool bKontrola, const QString& sRokZaznamu) {
  const QString sRok = sRokZaznamu.isEmpty() ? SYS_Global->sRok : sRokZaznamu;
  if (Editing(Hlavicka) || Editing(Polozka) || !Polozka.Active()) {
    SYS_Error->SetFail(QStringLiteral("Záznam treba najprv uložiť !"));
    return false;
  }
  if (bKontrola && !FBeforeDeletePolozka())
    return false;
  TSYS_WaitCursor cursor;
  qint64 nNewTS = 0;
  // A failure reported in the body (the lock test, a hook's) rolls back without a second message.
  const bool bOk = Transakcia(QStringLiteral("Chyba pri vymazaní riadku !"), [&] {
    if (ReadTS(true) != nTS) {
      SYS_Error->SetFail(QStringLiteral("Záznam už aktualizoval iný užívateľ !"));
      return;
    }
    if (bKontrola && !FBeforeDeletePolozkaInTrans())
      throw EKolmar(QStringLiteral("Chyba pred vymazaním záznamu, pôvodné údaje boli obnovené !"));
    if (Polozka.DeleteSQL.isEmpty())
      Polozka.DeleteSQL = QStringList{QStringLiteral("DELETE FROM ") + TabulkaPolozky(nCislo_subjektu) +
                                      QStringLiteral(" WHERE cislo_objektu = :OLD_cislo_objektu")};
    Polozka.Delete();
    Polozka.ApplyUpdates();
    Hlavicka.Edit();
    if (!FAfterDeletePolozka())
      throw EKolmar(sChybaPoVymazani);
    Hlavicka.Post();
    if (Hlavicka.UpdatesPending())
      Hlavicka.ApplyUpdates();
    if (!FAfterDeletePolozkaUpdate())
      throw EKolmar(sChybaPoVymazani);
    int nID = nCislo_subjektu;
    if (!SYS_ConnectionForm->FUpdateSubjekty(sMode, nID, Hlavicka.FieldByName(QStringLiteral("REFER")).AsString(),
                                             Hlavicka.FieldByName(QStringLiteral("NAZOV")).AsString(), nCislo_zlozky,
                                             bKontrola && bVizualny, sRok))
      throw EKolmar(QStringLiteral("Chyba pri vykonaní funkcie FUpdateSubjekty !"));
    nNewTS = ReadTS(false);
  });
  try {
    if (!bOk)
      throw EAbort();
    nTS = nNewTS;
    Hlavicka.CommitUpdates();
    Polozka.CommitUpdates();
    if (bRefreshPolozka) {
      bRefreshPolozka = false;
      ReopenPolozka();
    }
    return true;
  } catch (...) {
    if (bOk)
      SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní riadku !"), ExceptionText(std::current_exception())));
    if (Editing(Hlavicka))
      Hlavicka.Cancel();
    if (Hlavicka.UpdatesPending())
      Hlavicka.CancelUpdates();
    if (Polozka.UpdatesPending())
      Polozka.CancelUpdates(); // the deleted line comes back
    return false;
  }
}

// ---- buttons and menu

void TSYS_DokladForm::btnNewRowClick() {
  if (Editing(Polozka) && !UlozRiadok())
    return;
  if (isVisible())
    VFocusPolozka();
  FResetPolozka();
}

// The edited line is saved with the record, by the record's checks and the line's
// own, which report what is wrong; a save refused without a word reports that the
// line is not saved. The focus stays where it was unless a check moved it.
bool TSYS_DokladForm::UlozRiadok() {
  QPointer<QWidget> pFokus = QApplication::focusWidget();
  // The editor being edited hands its value to the field, a typed lookup resolves.
  MainPanel->setFocus();
  SYS_Error->Reset();
  const bool bOk = FUpdate(true);
  if (!bOk && !SYS_Error->Failed())
    SYS_Error->SetFail(QStringLiteral("Riadok treba najprv uložiť !"));
  if (pFokus && (!focusWidget() || focusWidget() == MainPanel))
    pFokus->setFocus();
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
  const int nPanel = nEditory + GridSplitter->handleWidth() + nMriezka;
  layout()->activate();
  const int nChyba = MainPageControl->sizeHint().height() + MainSplitter->handleWidth() + nPanel - MainSplitter->height();
  if (nChyba > 0) {
    const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    const int nVyska = height() + nChyba;
    resize(width(), pScreen ? qMin(nVyska, pScreen->availableGeometry().height()) : nVyska);
  }
  SetPanelHeights(nPanel, nEditory);
}

void TSYS_DokladForm::SetPanelHeights(int nPanel, int nScrollBox) {
  layout()->activate();
  const int nCelkom = MainSplitter->height() - MainSplitter->handleWidth();
  MainSplitter->setSizes({qMax(nCelkom - nPanel, 1), nPanel});
  GridSplitter->setSizes({nScrollBox, qMax(nPanel - nScrollBox - GridSplitter->handleWidth(), 1)});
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
