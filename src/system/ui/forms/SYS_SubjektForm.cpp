#include "system/ui/forms/SYS_SubjektForm.h"

#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_CopyFields.h"
#include "system/data/records/SYS_CitaniaResetu.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/forms/SYS_EditorPola.h"
#include "system/ui/forms/SYS_CitaniaVyberu.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/dialogs/SYS_ShowSQLForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace {

// The tables of folder nZlozka's class, and the class: where a look-up's relation is
// found (FGetCisloVztahu).
TSYS_Connection::TRead CitanieTabuliekZlozky(int nZlozka) {
  return {QStringLiteral("SELECT t.tabulka_hlavicka, t.tabulka_polozka, t.cislo_triedy FROM ksz.zlozky z "
                         "JOIN ksz.triedy t ON t.cislo_triedy = z.trieda WHERE z.cislo_zlozky = :zlozka"),
          {{QStringLiteral("zlozka"), nZlozka}}, {}, {}};
}

const QString sHistoria = QStringLiteral("Uloženie záznamu do histórie zmien nebolo úspešné !");

} // namespace

// ---- creation and window

TSYS_SubjektForm::TSYS_SubjektForm(QWidget* pParent, std::unique_ptr<TSYS_Zaznam> p)
    : TSYS_BaseForm(pParent), pZaznam(p ? std::move(p) : std::make_unique<TSYS_Zaznam>()) {
  pZaznam->pPohlad = this;
  BuildWindow();
  BuildMenu();
}

namespace {
// Code that saves new records one after another through a form nobody sees (a run
// of documents): the form that saved a new record with no event loop run since, and
// the one whose new record began right after such a save, in a run then.
const TSYS_SubjektForm* pNovyUlozeny = nullptr;
const TSYS_SubjektForm* pBeh = nullptr;
// The connection whose answers, read behind the commit of a record of a run, wait
// for the next record's start; none while nothing waits.
TSYS_Connection* pCakaNaZaciatok = nullptr;

// The answers serve that start only: once the event loop has run (a user's next
// action reads anew) or the form does anything else, they are forgotten unasked.
void ZabudniCakajuce() {
  if (TSYS_Connection* c = std::exchange(pCakaNaZaciatok, nullptr))
    c->ForgetReadAhead();
}

// The event loop ran: what came after a save came from a user.
void KoniecBehu() {
  pNovyUlozeny = pBeh = nullptr;
  ZabudniCakajuce();
}

void KoniecBehu(const TSYS_SubjektForm* p) {
  if (pNovyUlozeny == p || pBeh == p)
    KoniecBehu();
  else
    ZabudniCakajuce();
}
} // namespace

// The related list's grid sits in this form's widgets: it goes back to its overview
// before the overview is freed.
TSYS_SubjektForm::~TSYS_SubjektForm() {
  KoniecBehu(this);
  pZaznam->pPohlad = nullptr;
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

QLabel* TSYS_SubjektForm::AddLabel(const QString& sName, const QString& sText, int nWidth) {
  return Window.AddLabel(sName, sText, nWidth);
}

// The statements come from the description before anything reads the header; a
// column the table lacks stops the form's creation here.
void TSYS_SubjektForm::FormCreate() {
  pZaznam->Vytvor();
  TSYS_BaseForm::FormCreate();
  TSYS_FormLayout::KeepToTop(tsMain);
}

TSYS_ZaznamPopis& TSYS_SubjektForm::Zaznam(const QString& sTabulka, const QStringList& aStlpce) {
  ZaznamHlavicky = TSYS_ZaznamPopis::Hlavicka(sTabulka).Stlpce(aStlpce);
  return ZaznamHlavicky;
}

int TSYS_SubjektForm::ShowModal() { return exec(); }

// ---- modes

void TSYS_SubjektForm::FStavZmeneny() { HlavickaSourceStateChange(); }

void TSYS_SubjektForm::OznamRezim(const QString& sRezim) {
  RezimRamca(sRezim);
  FRezim(sRezim);
}

void TSYS_SubjektForm::HlavickaSourceStateChange() {
  if (bUkladanie) {
    bStavCaka = true;
    return;
  }
  const TDataSetState nState = Hlavicka.State();
  if (nState == TDataSetState::Inactive) {
    for (QToolButton* p : {btnNew, btnNewCopy, btnPrint, btnPost, btnCancel})
      p->setEnabled(false);
    SetNavigation(false);
    return;
  }
  const bool bEditing = Hlavicka.Editing();
  if (bEditing) {
    btnNew->setEnabled(false);
    btnNewCopy->setEnabled(false);
    btnPrint->setEnabled(false);
    btnPost->setEnabled(true);
    btnCancel->setEnabled(true);
    SetNavigation(false);
    OznamRezim(nState == TDataSetState::Insert ? QStringLiteral("I") : QStringLiteral("E"));
  } else {
    SetBrowseButtons();
    OznamRezim(QStringLiteral("B"));
  }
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
  // Told at every change of the header's state: what stays is not laid out again.
  if (lblStav->text() != sText)
    lblStav->setText(sText);
  if (lblStav->palette().color(QPalette::WindowText) == color)
    return;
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

void TSYS_SubjektForm::LenZKodu(const QString& sOdmietnutie) {
  sLenZKodu = sOdmietnutie;
  // The mode changes enable these again; hidden they stay out of reach.
  for (QAction* p : {mniNovy, mniKopia})
    p->setVisible(false);
  for (QWidget* p : {static_cast<QWidget*>(btnNew), static_cast<QWidget*>(btnNewCopy)})
    p->setVisible(false);
}

bool TSYS_SubjektForm::KontrolaRamca() {
  if (bVizualny && !sLenZKodu.isEmpty()) {
    SYS_Error->SetFail(sLenZKodu);
    return false;
  }
  for (const TPovinny& p : aPovinne) {
    TSYS_FieldLink& link = dynamic_cast<TSYS_DataEditor&>(*p.pEditor).Link();
    const QString sHodnota = link.DataSet()->FieldByName(link.FieldName()).AsString();
    if ((p.bOrezat ? sHodnota.trimmed() : sHodnota).isEmpty())
      return Odmietni(p.sSprava, p.pEditor);
  }
  return true;
}

// The code where the form has one the user may type into; else the first editor of
// the header he may type into, in the order Tab walks the form: a form without a
// code editor (an employee's record of a month) or with its code locked must not
// leave what the user types at once to no editor at all.
void TSYS_SubjektForm::VFocus() {
  const auto volny = [this](const QWidget* p) {
    return JeEditovatelne(p) && dynamic_cast<TSYS_DataEditor*>(const_cast<QWidget*>(p))->Link().DataSet() == &Hlavicka;
  };
  if (volny(DBRefer)) {
    VSetFocus(DBRefer);
    return;
  }
  VSetFocus(PrveEditovatelne(tsMain, volny));
}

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

void TSYS_SubjektForm::FZaznamZobrazeny() {
  if (bVizualny)
    BuildPrilohy();
}

void TSYS_SubjektForm::FOdmietnutePole(const QString& sPole) { VSetFocus(EditorPola(Hlavicka, sPole)); }

QWidget* TSYS_SubjektForm::EditorPola(const TSYS_DataSet& ds, const QString& sPole) const {
  return ::EditorPola(this, ds, sPole);
}

bool TSYS_SubjektForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_BaseForm::BeforeCiselnik(sField))
    return false;
  AddFilterCiselnik(ZaznamHlavicky, sField, {&Hlavicka});
  return true;
}

namespace {

// Every relation of folder nZlozka's class with its folders and their classes, and
// the class's tables: what a window's look-ups ask before they list, in one read.
TSYS_Connection::TRead CitanieVyberovZlozky(int nZlozka) {
  return {QStringLiteral("SELECT t.tabulka_hlavicka, t.tabulka_polozka, t.cislo_triedy, v.atribut, v.cislo_vztahu, "
                         "vz.cislo_zlozky, cz.trieda FROM ksz.zlozky z JOIN ksz.triedy t ON t.cislo_triedy = z.trieda "
                         "JOIN ksz.vztahy v ON v.trieda = t.cislo_triedy "
                         "LEFT JOIN ksz.vztahy_zlozky vz ON vz.cislo_vztahu = v.cislo_vztahu "
                         "LEFT JOIN ksz.zlozky cz ON cz.cislo_zlozky = vz.cislo_zlozky "
                         "WHERE z.cislo_zlozky = :zlozka ORDER BY v.cislo_vztahu, vz.cislo_zlozky"),
          {{QStringLiteral("zlozka"), nZlozka}}, {}, {}};
}

// The reads the look-ups of window w (of folder nZlozka) make before their lists, as
// the answer v of CitanieVyberovZlozky tells them: each one's relation, its folders
// and their classes, and for the lines' look-ups, picked from line to line, the
// windows their folders list in (a header's, picked once a document, reads its own
// at its first pick); aTriedy gets the classes of those windows.
QList<TSYS_Connection::TRead> CitaniaVyberov(const QWidget& w, int nZlozka, const TSYS_Result& v, QList<int>& aTriedy) {
  QList<TSYS_Connection::TRead> a;
  if (v.RowCount() == 0)
    return a;
  const int nTrieda = v.Value(0, 2).toInt();
  a.append(CitanieTabuliekZlozky(nZlozka));
  for (const auto& [sPrefix, bPolozka] : VyberyOkna(w)) {
    const QString sAtribut = v.Value(0, bPolozka ? 1 : 0).toString() + QLatin1Char('.') + sPrefix;
    a.append(CitanieCislaVztahu(nTrieda, sAtribut));
    // The relation FindCisloVztahu takes: the first by number of the attribute's.
    int nVztah = 0;
    for (int i = 0; i < v.RowCount(); ++i) {
      const int n = v.Value(i, 4).toInt();
      if (nVztah != 0 && n != nVztah)
        break;
      if (nVztah == 0 && v.AsString(i, 3).compare(sAtribut, Qt::CaseInsensitive) != 0)
        continue;
      if (nVztah == 0)
        a.append(CitanieZloziekVztahu(n));
      nVztah = n;
      if (v.Value(i, 5).isNull())
        continue;
      const int nCiel = v.Value(i, 5).toInt(), nTriedaCiela = v.Value(i, 6).toInt();
      a += {CitanieTriedyZlozky(nCiel), CitaniePodlaObdobiaZlozky(nCiel)};
      if (!bPolozka)
        continue;
      a += SYS_CitaniaOknaVyberu()(nCiel, nTriedaCiela);
      if (!aTriedy.contains(nTriedaCiela))
        aTriedy.append(nTriedaCiela);
    }
  }
  return a;
}

} // namespace

// A record opened or begun is where the code lists kept by the session are checked
// against their stamps, and the stored parameters against their fingerprint, asked
// ahead to travel with the record's first trip.
bool TSYS_SubjektForm::FRetrieve(int npCS) {
  KoniecBehu(this);
  bZoznamySedenia = true;
  TSYS_ZoznamySedenia::NovyZaznam();
  TSYS_ParametreSedenia::NovyZaznam();
  return pZaznam->FRetrieve(npCS);
}

bool TSYS_SubjektForm::FReset(int nZlozka, const QString& sRokZaznamu) {
  bZoznamySedenia = true;
  TSYS_ZoznamySedenia::NovyZaznam();
  TSYS_ParametreSedenia::NovyZaznam();
  const bool bVBehu = std::exchange(pNovyUlozeny, nullptr) == this;
  const bool bOk = pZaznam->FReset(nZlozka, sRokZaznamu);
  ZabudniCakajuce(); // what this start did not ask
  pBeh = bVBehu && bOk ? this : nullptr;
  return bOk;
}

bool TSYS_SubjektForm::FUpdate(bool bKontrola, const QString& sRokZaznamu) {
  if (bUkladanie)
    return pZaznam->FUpdate(bKontrola, sRokZaznamu);
  const bool bVBehu = std::exchange(pBeh, nullptr) == this;
  pNovyUlozeny = nullptr;
  ZabudniCakajuce();
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // A new record saved by code through a form nobody sees, in a transaction of its
  // own, right after the form's last save began it: a run of records, whose next
  // start follows at once with no user between. The reads the class's last start
  // asked travel behind the commit too, and their answers serve that next start as
  // if it had asked them then: nothing is written between, and the code it proposes
  // is checked under the folder's lock at its save as always.
  const bool bNovy = !bVizualny && Hlavicka.State() == TDataSetState::Insert && !bCitaniaPokracuju &&
                     !c.InTransaction() && !c.KeepsAnswers();
  const QList<TSYS_Connection::TRead> aDalsi =
      bNovy && bVBehu ? CitaniaPoslednehoResetu(c, *pZaznam) : QList<TSYS_Connection::TRead>();
  bool bOk = false;
  {
    bUkladanie = true;
    // What the notice will read, as far as it is known now, travels behind the save's
    // commit in its trip instead of one trip after it; it runs after the commit, so it
    // sees what it would see asked then, and only a commit that succeeded answers it.
    // A new record's own reads wait for the number its save gives it.
    QList<TSYS_Connection::TRead> aPoCommite = aCitaniaPoUlozeni;
    if (Hlavicka.State() != TDataSetState::Insert)
      aPoCommite += CitaniaPoUlozeni();
    if (bCitaniaPokracuju)
      aPoCommite += CitaniaPokracovania();
    aPoCommite += aDalsi;
    c.ReadAheadAfterCommit(TSYS_Connection::WithoutRepeats(aPoCommite));
    const auto koniec = qScopeGuard([this, &c] {
      bUkladanie = false;
      c.ReadAheadAfterCommit({}); // a save that did not commit leaves none for a later one
    });
    bOk = pZaznam->FUpdate(bKontrola, sRokZaznamu);
  }
  if (bOk && bNovy && !c.InTransaction()) {
    pNovyUlozeny = this;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { KoniecBehu(); });
  }
  if (bOk && !aDalsi.isEmpty() && !c.InTransaction()) {
    // The notice of a form nobody sees asks its own, and forgets none of the answers
    // that wait for the next start.
    {
      const TSYS_ParametreSedenia::TPoleZaznamu pole;
      OznamPoUlozeni();
    }
    pCakaNaZaciatok = &c;
    return bOk;
  }
  // The reads the same notice made last time and those the form names, sent ahead
  // where the commit's trip did not answer them already: they travel with its first.
  // Nothing is written between its steps: a read two of them ask goes once.
  const QList<TSYS_Connection::TRead> aTerajsie = CitaniaPoUlozeni();
  QList<TSYS_Connection::TRead> aVopred = aCitaniaPoUlozeni + aTerajsie;
  if (bCitaniaPokracuju)
    aVopred += CitaniaPokracovania();
  const bool bDrzalo = c.SetKeepAnswers(true);
  c.ReadAhead(TSYS_Connection::WithoutRepeats(aVopred));
  QList<TSYS_Connection::TRead> aTeraz;
  QList<TSYS_Connection::TRead>* pPred = c.SetReadLog(&aTeraz);
  const auto log = qScopeGuard([this, &c, pPred, bDrzalo] {
    c.SetReadLog(pPred);
    if (bCitaniaPokracuju)
      return; // what follows takes the rest and forgets it
    c.SetKeepAnswers(bDrzalo);
    c.ForgetReadAhead(); // what it did not ask again is forgotten
  });
  {
    // The parameters the notice reads (the periods shown) come from what the session
    // keeps, as a field's do: the save checked them in its transaction.
    const TSYS_ParametreSedenia::TPoleZaznamu pole;
    OznamPoUlozeni();
  }
  aTeraz.removeIf([&aTerajsie](const TSYS_Connection::TRead& r) {
    return std::any_of(aTerajsie.cbegin(), aTerajsie.cend(),
                       [&r](const TSYS_Connection::TRead& t) { return t.sStatement == r.sStatement; });
  });
  aCitaniaPoUlozeni = TSYS_Connection::WithoutRepeats(aTeraz);
  return bOk;
}

void TSYS_SubjektForm::OznamPoUlozeni() {
  if (std::exchange(bStavCaka, false))
    HlavickaSourceStateChange();
}

bool TSYS_SubjektForm::FCancel(bool bOtazka) {
  KoniecBehu(this);
  if (bOtazka && bVizualny &&
      SYS_Prompter().Question(QStringLiteral("Skutočne chcete zrušiť zmeny ?"), false, TAnswer::No) != TAnswer::Yes)
    return false;
  pZaznam->FCancel();
  return true;
}

int TSYS_SubjektForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  try {
    const TSYS_Result r = CitajZoznam(CitanieTabuliekZlozky(nCislo_zlozky));
    if (r.RowCount() == 0)
      return 0;
    const QString sTabulka = r.Value(0, bPolozka ? 1 : 0).toString();
    return std::max(FindCisloVztahu(r.Value(0, 2).toInt(), sTabulka + QLatin1Char('.') + sField, bZoznamySedenia), 0);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní čísla vzťahu !"),
                                ExceptionText(std::current_exception())));
    return 0;
  }
}

// ---- buttons, keys, show and close

void TSYS_SubjektForm::btnNewClick() {
  const int nZobrazeny = Hlavicka.State() == TDataSetState::Insert ? 0 : nCislo_subjektu;
  if (FReset(nCislo_zlozky)) {
    if (isVisible()) {
      MainPageControl->setCurrentIndex(0);
      VFocus();
    }
  } else if (nZobrazeny > 0 && Hlavicka.State() != TDataSetState::Insert) {
    // No new record was begun (a code list could not be read, a hook refused): the
    // stored record shown before is shown again, not an empty header over its lines.
    FRetrieve(nZobrazeny);
  }
}

// The editor being edited is left first: its value reaches the field and what its
// field runs when left runs; a value it refuses saves nothing.
void TSYS_SubjektForm::btnPostClick() {
  if (!TSYS_FieldLink::LeaveFocused(this))
    return;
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
  if (!TSYS_FieldLink::LeaveFocused(this))
    return false;
  if (!Hlavicka.Active() || !Hlavicka.Editing())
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

// Enter in an editor moves on to the next field as Tab does.
void TSYS_SubjektForm::keyPressEvent(QKeyEvent* e) {
  if (EnterVEditore(this, e)) {
    focusNextChild();
    return;
  }
  TSYS_BaseForm::keyPressEvent(e);
}

// The form opens with the focus where the user types: where a new record starts
// (VFocus), else, when that editor may not be changed, in the first editable field
// of the page shown, else what FokusBezPola names. A form shown again keeps the
// editor it had.
void TSYS_SubjektForm::showEvent(QShowEvent* e) {
  TSYS_BaseForm::showEvent(e);
  if (e->spontaneous())
    return;
  FormShow();
  if (JeEditovatelne(focusWidget()))
    return;
  VFocus();
  if (JeEditovatelne(focusWidget()))
    return;
  if (QWidget* p = PrveEditovatelne(MainPageControl->currentWidget()))
    p->setFocus(Qt::TabFocusReason);
  else if (QWidget* pMimo = FokusBezPola())
    pMimo->setFocus(Qt::TabFocusReason);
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
  // What the window's look-ups ask before their lists, known from one read of its
  // relations that travels with the layout's read, goes with the next trip of the
  // opening, and with it the catalogue rows of the classes listed (a chosen record's
  // class tells where its columns are): the session's first pick then costs no reads
  // of its window.
  const TSYS_Connection::TRead vybery = CitanieVyberovZlozky(nCislo_zlozky);
  if (nCislo_zlozky > 0) {
    TSYS_ZoznamySedenia::OverenieVopred();
    TSYS_ZoznamySedenia::Vopred(vybery);
  }
  Window.LoadLayout();
  TSYS_ZoznamySedenia::Prevezmi();
  QList<int> aTriedy;
  if (nCislo_zlozky > 0)
    if (const std::optional<TSYS_Result> v = TSYS_ZoznamySedenia::Prislo(vybery)) {
      TSYS_ZoznamySedenia::VopredNaSedenie(CitaniaVyberov(*this, nCislo_zlozky, *v, aTriedy));
      for (const int nTrieda : aTriedy)
        SYS_ConnectionForm->SQLConnect.ReadAhead(CitaniaKatalogu(nTrieda));
    }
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
  // The look-ups' reads came with the opening's trips: kept now, as a new line's
  // start forgets what was read ahead.
  TSYS_ZoznamySedenia::PrevezmiNaSedenie();
  for (const int nTrieda : aTriedy)
    PrevezmiKatalog(nTrieda);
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
