/*
 * Dialog over a single record held by a TSYS_RokZaznam, which does the loading, saving and
 * cancelling while the form shows its state. The constructor hangs handlers on the data set
 * Hlavicka; a change of state there sets the mode, the status label and the buttons. The save
 * button and the question asked on closing both go through Save, which brings the typed values
 * into the data set before FUpdate. FormCreate has to run before the status label exists, and
 * state changes that come earlier pass it by.
 */
#include "system/ui/forms/SYS_KonfigForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/forms/SYS_EditorPola.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// NoFocus keeps the focus in the editor when the button is clicked, so a click alone does not make
// the editor write its value; Save does that itself. The button starts disabled until the record's
// state enables it.
QToolButton* ToolButton(QWidget* pParent, const char* sName, QStyle::StandardPixmap nIcon, const char* sHint) {
  auto* b = new QToolButton(pParent);
  b->setObjectName(QString::fromUtf8(sName));
  b->setIcon(pParent->style()->standardIcon(nIcon));
  b->setToolTip(QString::fromUtf8(sHint));
  b->setAutoRaise(true);
  b->setFixedSize(25, 25);
  b->setFocusPolicy(Qt::NoFocus);
  b->setEnabled(false);
  return b;
}

} // namespace

TSYS_KonfigForm::TSYS_KonfigForm(QWidget* pParent) : TSYS_KonfigForm(std::make_unique<TSYS_RokZaznam>(), pParent) {}

// Takes over the record, which must not be null because it is used at once.
TSYS_KonfigForm::TSYS_KonfigForm(std::unique_ptr<TSYS_RokZaznam> pRokZaznam, QWidget* pParent)
    : TSYS_BaseForm(pParent), pZaznam(std::move(pRokZaznam)) {
  pZaznam->pPohlad = this;
  setWindowTitle(QStringLiteral("Konfig form"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  resize(631, 354);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MainPanel = new QWidget(this);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  MainPanel->setFixedHeight(41);
  MainPanel->setFocusPolicy(Qt::ClickFocus);
  auto* buttons = new QHBoxLayout(MainPanel);
  buttons->setContentsMargins(6, 8, 6, 8);
  btnPost = ToolButton(MainPanel, "btnPost", QStyle::SP_DialogSaveButton, "Ulož záznam");
  btnCancel = ToolButton(MainPanel, "btnCancel", QStyle::SP_DialogCancelButton, "Zruš zmeny");
  btnPrint = ToolButton(MainPanel, "btnPrint", QStyle::SP_FileDialogDetailedView, "Tlač");
  btnPrint->hide();
  for (QToolButton* b : {btnPost, btnCancel, btnPrint})
    buttons->addWidget(b);
  buttons->addStretch();
  connect(btnPost, &QToolButton::clicked, this, &TSYS_KonfigForm::btnPostClick);
  connect(btnCancel, &QToolButton::clicked, this, &TSYS_KonfigForm::btnCancelClick);
  Panel = new QWidget(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  new QVBoxLayout(Panel);
  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setSizeGripEnabled(false);
  layout->addWidget(MainPanel);
  layout->addWidget(Panel, 1);
  layout->addWidget(StatusBar);

  Hlavicka.OnStateChange = [this](TSYS_DataSet&) { HlavickaSourceStateChange(); };
  Hlavicka.OnDataChange = [this](TSYS_DataSet&, TSYS_Field* pField) { HlavickaSourceDataChange(pField); };
  // When editing is not allowed, the reason in sCanEditMessage is shown and EAbort leaves the
  // handler, so the call that wanted to edit does not simply carry on.
  Hlavicka.BeforeEdit = [this](TSYS_DataSet&) {
    if (!FCanEdit()) {
      SYS_Error->SetInfo(sCanEditMessage);
      throw EAbort();
    }
  };
}

// These handlers capture this and reach the form's widgets, so they are detached before the
// members are destroyed.
TSYS_KonfigForm::~TSYS_KonfigForm() {
  Hlavicka.OnStateChange = nullptr;
  Hlavicka.OnDataChange = nullptr;
}

void TSYS_KonfigForm::FormCreate() {
  pZaznam->Vytvor();
  TSYS_BaseForm::FormCreate();
  TSYS_FormLayout::KeepToTop(Panel);
  // Built once: a repeated FormCreate keeps the label and just empties it.
  if (!lblStav) {
    lblStav = new QLabel(StatusBar);
    lblStav->setObjectName(QStringLiteral("lblStav"));
    lblStav->setMinimumWidth(160);
    StatusBar->addWidget(lblStav);
  }
  lblStav->clear();
  sCanEditMessage.clear();
}

bool TSYS_KonfigForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_BaseForm::BeforeCiselnik(sField))
    return false;
  AddFilterCiselnik(pZaznam->Popis, sField, {&pZaznam->Hlavicka});
  return true;
}

// Looks the relation up by "table.field" without regard to case: table t and field f ask for t.f.
// With several matches the lowest number is taken. The result 0 means either no such relation or a
// failed query; the failure is also reported through SYS_Error.
int TSYS_KonfigForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  TSYS_BaseForm::FGetCisloVztahu(sField, bPolozka);
  try {
    const QVariant v = SYS_ConnectionForm->SQLConnect.Value(
        QStringLiteral("SELECT cislo_vztahu FROM ksz.vztahy WHERE lower(atribut) = lower(:atribut) "
                       "ORDER BY cislo_vztahu LIMIT 1"),
        {{QStringLiteral("atribut"), TableName() + QLatin1Char('.') + sField}});
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri načítaní čísla vzťahu !"), ExceptionText(std::current_exception())));
    return 0;
  }
}

void TSYS_KonfigForm::FOdmietnutePole(const QString& sPole) {
  QWidget* pEditor = EditorPola(this, Hlavicka, sPole);
  if (!pEditor)
    return;
  // The page comes forward first, because a widget on a hidden tab page cannot take the focus.
  ZobrazStranuEditora(pEditor);
  VSetFocus(pEditor);
}

bool TSYS_KonfigForm::FRetrieve(int npRok) { return pZaznam->FRetrieve(npRok); }

bool TSYS_KonfigForm::FUpdate(bool bKontrola) { return pZaznam->FUpdate(bKontrola); }

// With bOtazka, any answer but Yes leaves the changes in place and returns false; without it they
// are dropped at once.
bool TSYS_KonfigForm::FCancel(bool bOtazka) {
  if (bOtazka && SYS_Prompter().Question(QStringLiteral("Skutočne chcete zrušiť zmeny ?")) != TAnswer::Yes)
    return false;
  pZaznam->FCancel();
  return true;
}

void TSYS_KonfigForm::btnPostClick() { Save(); }

// The order matters: the focused editor is left first, so that its value is written or refused,
// then the remaining editor values go to Hlavicka, and only then is the record saved with its
// checks. An EKolmar from the second step becomes a reported failure and false; other exceptions
// pass to the caller.
bool TSYS_KonfigForm::Save() {
  if (!TSYS_FieldLink::LeaveFocused(this))
    return false;
  try {
    TSYS_FieldLink::UpdateRecord(Hlavicka);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  return FUpdate(true);
}

void TSYS_KonfigForm::btnCancelClick() { FCancel(true); }

void TSYS_KonfigForm::HlavickaSourceStateChange() {
  const TDataSetState nState = Hlavicka.State();
  // The mode is announced even before the label exists; what follows it is then skipped, the
  // button refresh included.
  FRezim(nState == TDataSetState::Insert ? QStringLiteral("I")
         : nState == TDataSetState::Edit ? QStringLiteral("E")
                                         : QStringLiteral("B"));
  if (!lblStav)
    return;
  const bool bEdit = nState == TDataSetState::Edit;
  const bool bInsert = nState == TDataSetState::Insert;
  lblStav->setText(bInsert ? QStringLiteral("Doklad - režim: Nový")
                   : bEdit ? QStringLiteral("Doklad - režim: Oprava")
                           : QStringLiteral("Doklad - režim: Prezeranie"));
  lblStav->setStyleSheet(bEdit || bInsert ? QStringLiteral("color: red") : QStringLiteral("color: blue"));
  HlavickaSourceDataChange(nullptr);
}

// A change of one field in an active data set leaves the mode as it was, so the buttons need no
// update. A null pField stands for a change of the whole record and goes on; with an inactive data
// set save and cancel end up disabled.
void TSYS_KonfigForm::HlavickaSourceDataChange(TSYS_Field* pField) {
  if (pField && Hlavicka.Active())
    return;
  const bool bEditing = Hlavicka.Active() && Hlavicka.Editing();
  btnPost->setEnabled(bEditing);
  btnCancel->setEnabled(bEditing);
  btnPrint->setEnabled(!bEditing);
}

// Closing while the row is being changed asks whether to save; the card stays open
// when the save fails or the user cancels.
void TSYS_KonfigForm::done(int nResult) {
  if (Hlavicka.Active() && Hlavicka.Editing()) {
    switch (SYS_Prompter().Question(QStringLiteral("Chcete uložiť zmeny?"), true)) {
    case TAnswer::Yes:
      if (!Save())
        return;
      break;
    case TAnswer::No:
      // The user has already answered, so no second question is asked.
      if (!FCancel(false))
        return;
      break;
    default:
      return;
    }
  }
  TSYS_BaseForm::done(nResult);
}

void TSYS_KonfigForm::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Cancel) || e->key() == Qt::Key_Escape) {
    e->accept();
    // In a QDialog reject ends in done, so Escape also asks about unsaved changes.
    reject();
    return;
  }
  // Enter in an editor moves on to the next field as Tab does, as in a record form.
  if (EnterVEditore(this, e)) {
    focusNextChild();
    return;
  }
  // The modifiers must match exactly; the keys show the text of the data set's SQL, its lines
  // joined by line breaks.
  if (e->key() == Qt::Key_S && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
    e->accept();
    SYS_Error->SetInfo(Hlavicka.SQL.join(QLatin1Char('\n')));
    return;
  }
  TSYS_BaseForm::keyPressEvent(e);
}
