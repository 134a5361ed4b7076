/*
 * Runs a modal wizard that creates, changes, maintains or removes a client, working on the client
 * list in the ini file and, where the job needs it, on the SQL server. Enter fills the client
 * table, decides which jobs are offered and starts the dialog; the chosen job is kept in mode,
 * which NextPage reads to pick the route through the stacked pages. ShowPage refills the creation,
 * change and removal pages whenever they are entered, and the job methods then read their input
 * straight from the widgets. A job that succeeds sets bChanged, sets or clears sNovy and lets its
 * button accept the dialog, while a failed one leaves the page open.
 */
#include "system/shell/WIZ_KlientForm.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/config/SYS_Verzia.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/shell/SYS_Klient.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The leading blank belongs to the mark: KrokLabels appends and chops this text as a whole.
const QString sOk = QStringLiteral(" - OK !");

QString Chyba(const QString& sText) { return QStringLiteral("Chyba!\r\r") + sText; }
QString NedaSaZapisat() {
  return QStringLiteral("Do súboru \"%1\" sa nedá zapisovať !").arg(SYS_Global->IniPath());
}
// The file was changed while the wizard was open.
QString NieJeVZozname(const QString& sNazov) {
  return QStringLiteral("Klient \"%1\" už nie je v zozname klientov !").arg(sNazov);
}

// One administrator connection, shared through the connection form. A job connects it to the
// database it needs and calls Clear at the end, also after a reported failure.
TSYS_Connection& Admin() { return SYS_ConnectionForm->SQLConnectAdmin; }

// Names compared as the client list shows them apart: letter case and trailing
// blanks do not count (two names differing in them would give the same database).
bool SameName(const QString& a, const QString& b) {
  // Works on its own copy and strips only the end, so "Firma " and "FIRMA" are the same name,
  // while " Firma" with a leading blank is a different one.
  const auto Norm = [](QString s) {
    // The test for empty must come first: a name made of blanks is chopped down to nothing, and
    // back() must not be called on an empty string.
    while (!s.isEmpty() && s.back().isSpace())
      s.chop(1);
    return s.toLower();
  };
  return Norm(a) == Norm(b);
}

QLabel* Caption(const QString& sText, QWidget* parent) {
  auto* label = new QLabel(sText, parent);
  label->setWordWrap(true);
  return label;
}

QCheckBox* Check(const char* sName, const QString& sText, QWidget* parent) {
  auto* check = new QCheckBox(sText, parent);
  check->setObjectName(QString::fromLatin1(sName));
  return check;
}

QLineEdit* Edit(const char* sName, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(sName));
  return edit;
}

QPushButton* Button(const char* sName, const QString& sText, QWidget* parent) {
  auto* button = new QPushButton(sText, parent);
  button->setObjectName(QString::fromLatin1(sName));
  // Buttons in a QDialog are auto-default unless told otherwise, and a focused one would then take
  // the Enter key. With this off, ShowPage alone decides which button is the default.
  button->setAutoDefault(false);
  return button;
}

void SetBold(QLabel* label, bool bBold) {
  QFont font = label->font();
  font.setBold(bBold);
  label->setFont(font);
}

} // namespace

// Keeps a reference to k, so that object must outlive the wizard. The pages are built once here;
// their data comes later from Enter and ShowPage.
TWIZ_KlientForm::TWIZ_KlientForm(TSYS_Klient& k, QWidget* parent) : QDialog(parent), klient(k) {
  setWindowTitle(QStringLiteral("Klienti"));
  setObjectName(QStringLiteral("TWIZ_KlientForm"));
  pages = new QStackedWidget(this);
  // The order must match KPages, because ShowPage passes the enum value to the stack as an index:
  // VybKlientPage() stands fifth and pgVybKlient is 4. A page inserted in only one of the two
  // places would shift all that follow it.
  for (QWidget* page : {VybCinnostPage(), NovyKlientPage(), VytvorNovyKlientPage(), UpravKlientPage(), VybKlientPage(),
                        VymazKlientPage()})
    pages->addWidget(page);
  btnSpat = Button("btnSpat", QStringLiteral("< &Späť"), this);
  btnDalej = Button("btnDalej", QStringLiteral("Ď&alej >"), this);
  btnSkonci = Button("btnSkonci", QStringLiteral("S&končiť"), this);
  connect(btnSpat, &QPushButton::clicked, this, [this] {
    const int nPrior = PriorPage(Page());
    if (nPrior >= 0)
      ShowPage(nPrior);
  });
  connect(btnDalej, &QPushButton::clicked, this, [this] { Dalej(); });
  connect(btnSkonci, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnSpat);
  buttons->addWidget(btnDalej);
  buttons->addWidget(btnSkonci);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addLayout(buttons);
  resize(560, 440);
}

QWidget* TWIZ_KlientForm::VybCinnostPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("VybCinnost"));
  R1 = new QRadioButton(QStringLiteral("Vytvoriť nového klienta"), page);
  R2 = new QRadioButton(QStringLiteral("Upraviť údaje klienta"), page);
  R3 = new QRadioButton(QStringLiteral("Vymazať klienta"), page);
  auto* group = new QButtonGroup(page);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Caption(QStringLiteral("Vyberte činnosť, ktorú chcete vykonať:"), page));
  int n = 0;
  for (QRadioButton* r : {R1, R2, R3}) {
    r->setObjectName(QStringLiteral("R%1").arg(++n));
    group->addButton(r);
    layout->addWidget(r);
    // Switching the job toggles two buttons, one off and one on; only the one that turns on
    // updates mode.
    connect(r, &QRadioButton::toggled, this, [this](bool bOn) {
      if (bOn)
        R1Click();
    });
  }
  layout->addStretch();
  return page;
}

QWidget* TWIZ_KlientForm::NovyKlientPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("NovyKlient"));
  edtOznac = Edit("edtOznac", page);
  edtOznac->setMaxLength(50);
  edtRok = Edit("edtRok", page);
  // The mask lets through digits only but does not demand all four, so NovyKlientLeave still tests
  // the length.
  edtRok->setInputMask(QStringLiteral("0000"));
  edtServer = Edit("edtServer", page);
  // For display only: Enter fills it with the server that all clients share, and a change of it is
  // made on the UpravKlient page.
  edtServer->setEnabled(false);
  edtDatabaza = Edit("edtDatabaza", page);
  // PostgreSQL keeps at most 63 bytes of an identifier by default. The field can be edited by
  // hand, but the next change of edtOznac overwrites what was typed.
  edtDatabaza->setMaxLength(63);
  // The database name follows every change of the client's name.
  connect(edtOznac, &QLineEdit::textChanged, this, [this](const QString& s) { edtDatabaza->setText(StrToAsciiLower(s)); });
  chkMesacny = Check("chkMesacny", QStringLiteral("Mesačný platiteľ DPH"), page);
  chkPU = Check("chkPU", QStringLiteral("Podvojné účtovníctvo"), page);
  chkJU = Check("chkJU", QStringLiteral("Jednoduché účtovníctvo"), page);
  chkMzdy = Check("chkMzdy", QStringLiteral("Mzdy"), page);
  chkSklad = Check("chkSklad", QStringLiteral("Sklad"), page);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Názov klienta:"), edtOznac);
  form->addRow(QStringLiteral("Prvý účtovný rok:"), edtRok);
  form->addRow(QStringLiteral("SQL server:"), edtServer);
  form->addRow(QStringLiteral("Názov databázy:"), edtDatabaza);
  form->addRow(QString(), chkMesacny);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Caption(QStringLiteral("Údaje nového klienta:"), page));
  layout->addLayout(form);
  layout->addWidget(Caption(QStringLiteral("Moduly, ktoré chcete inštalovať:"), page));
  for (QCheckBox* c : {chkPU, chkJU, chkMzdy, chkSklad})
    layout->addWidget(c);
  layout->addStretch();
  return page;
}

QWidget* TWIZ_KlientForm::VytvorNovyKlientPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("VytvorNovyKlient"));
  lblKlient = new QLabel(page);
  lblKlient->setObjectName(QStringLiteral("lblKlient"));
  SetBold(lblKlient, true);
  lbl1 = new QLabel(QStringLiteral("Vytvorenie databázy"), page);
  lbl2 = new QLabel(QStringLiteral("Vytvorenie štruktúry databázy"), page);
  lbl3 = new QLabel(QStringLiteral("Naplnenie databázy"), page);
  lbl1->setObjectName(QStringLiteral("lbl1"));
  lbl2->setObjectName(QStringLiteral("lbl2"));
  lbl3->setObjectName(QStringLiteral("lbl3"));
  ProgressBar = new QProgressBar(page);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setRange(0, 100);
  ProgressBar->setValue(0);
  btnVytvor = Button("btnVytvor", QStringLiteral("&Vytvoriť klienta"), page);
  connect(btnVytvor, &QPushButton::clicked, this, [this] {
    if (btnVytvorClick())
      accept();
  });
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Caption(QStringLiteral("Vytvorenie nového klienta:"), page));
  layout->addWidget(lblKlient);
  for (QLabel* l : {lbl1, lbl2, lbl3})
    layout->addWidget(l);
  layout->addWidget(ProgressBar);
  layout->addWidget(btnVytvor);
  layout->addStretch();
  return page;
}

QWidget* TWIZ_KlientForm::UpravKlientPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("UpravKlient"));
  edtUKlient = Edit("edtUKlient", page);
  edtUKlient->setMaxLength(50);
  edtUServer = Edit("edtUServer", page);
  edtUDatabaza = Edit("edtUDatabaza", page);
  btnUloz = Button("btnUloz", QStringLiteral("&Uložiť zmeny"), page);
  btnReindex = Button("btnReindex", QStringLiteral("&Reindex databázy"), page);
  btnShrink = Button("btnShrink", QStringLiteral("&Optimalizácia (shrink) databázy"), page);
  // Two combinations unlock the chosen client's database and the server of every
  // client, whichever control has the focus.
  for (const auto& [key, edit] : {std::pair{Qt::Key_D, edtUDatabaza}, std::pair{Qt::Key_X, edtUServer}}) {
    // The shortcut belongs to the dialog because a disabled edit cannot take the focus itself; the
    // page test keeps it without effect on the other pages. Ctrl+Shift+D frees the database name,
    // Ctrl+Shift+X the server.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key), this);
    connect(shortcut, &QShortcut::activated, this, [this, edit] {
      if (Page() == pgUpravKlient)
        edit->setEnabled(true);
    });
  }
  connect(btnUloz, &QPushButton::clicked, this, [this] {
    if (btnUlozClick())
      accept();
  });
  connect(btnReindex, &QPushButton::clicked, this, [this] {
    if (btnReindexClick())
      accept();
  });
  connect(btnShrink, &QPushButton::clicked, this, [this] {
    if (btnShrinkClick())
      accept();
  });
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Názov klienta:"), edtUKlient);
  form->addRow(QStringLiteral("SQL server:"), edtUServer);
  form->addRow(QStringLiteral("Názov databázy:"), edtUDatabaza);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnUloz);
  buttons->addWidget(btnReindex);
  buttons->addWidget(btnShrink);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Caption(QStringLiteral("Údaje klienta:"), page));
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addStretch();
  return page;
}

QWidget* TWIZ_KlientForm::VybKlientPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("VybKlient"));
  DBGrid = new QTreeWidget(page);
  DBGrid->setObjectName(QStringLiteral("DBGrid"));
  DBGrid->setRootIsDecorated(false);
  DBGrid->setHeaderLabels({QStringLiteral("Názov klienta"), QStringLiteral("SQL server"), QStringLiteral("Databáza")});
  DBGrid->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Caption(QStringLiteral("Vyberte klienta:"), page));
  layout->addWidget(DBGrid);
  return page;
}

QWidget* TWIZ_KlientForm::VymazKlientPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("VymazKlient"));
  lblKlientV = new QLabel(page);
  lblKlientV->setObjectName(QStringLiteral("lblKlientV"));
  SetBold(lblKlientV, true);
  // Unchecked at first, which means that the database is removed as well; btnVymazClick works with
  // the opposite of this box.
  chkVymazatLenKlienta =
      Check("chkVymazatLenKlienta", QStringLiteral("Vymazať len klienta zo zoznamu (databáza na serveri zostane)"), page);
  btnVymaz = Button("btnVymaz", QStringLiteral("Vy&mazať klienta"), page);
  ProgressBarV = new QProgressBar(page);
  ProgressBarV->setObjectName(QStringLiteral("ProgressBarV"));
  ProgressBarV->setRange(0, 100);
  ProgressBarV->setValue(0);
  connect(btnVymaz, &QPushButton::clicked, this, [this] {
    if (btnVymazClick())
      accept();
  });
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Caption(QStringLiteral("Vymazanie klienta:"), page));
  layout->addWidget(lblKlientV);
  layout->addWidget(chkVymazatLenKlienta);
  layout->addWidget(btnVymaz);
  layout->addWidget(ProgressBarV);
  layout->addStretch();
  return page;
}

// FillTable has to run before OfferJobs, which counts the rows. An EKolmar from the preparation is
// reported and gives false before anything is shown. Otherwise the result is bChanged, so closing
// the wizard without a finished job also gives false.
bool TWIZ_KlientForm::Enter() {
  try {
    FillTable();
    OfferJobs();
    // The year of GetCurDate when that date is valid, today's year otherwise.
    edtRok->setText(QString::number(SYS_Global->GetCurDate().isValid() ? SYS_Global->GetCurDate().year()
                                                                       : QDate::currentDate().year()));
    edtServer->setText(SYS_Global->GetServer());
    edtDatabaza->clear();
    // The creation reads its scripts from the library: one of another version
    // would make a database this program does not know.
    TSYS_SqlLibrary library(klient.LibraryFolder());
    // This stands before every job, not only before a creation. The loaded object serves the check
    // alone and is dropped at the end of the block.
    library.Load();
    library.CheckVersion(ProgramVerzia());
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(Chyba(e.Text()));
    return false;
  }
  ShowPage(pgVybCinnost);
  exec();
  return bChanged;
}

// Other methods read the columns back by index: 0 the name, 1 the server, 2 the database. The
// server is the same in each row, as it comes from SYS_Global and not from the entry. With an
// empty list topLevelItem(0) is null, so no row is current and VybranyNazov and VybranaDatabaza
// return empty strings.
void TWIZ_KlientForm::FillTable() {
  DBGrid->clear();
  const QString sServer = SYS_Global->GetServer();
  for (const TKlientIni& k : TSYS_Config(SYS_Global->IniPath()).Klienti())
    DBGrid->addTopLevelItem(new QTreeWidgetItem({k.sNazov, sServer, k.sDatabaza}));
  DBGrid->setCurrentItem(DBGrid->topLevelItem(0));
}

// With a client open only its entry may change; with no client listed there is
// nothing to change or remove.
void TWIZ_KlientForm::OfferJobs() {
  // A client open: only R2 is offered. None open but some listed: all three. None open and none
  // listed: only R1.
  const bool bOpen = klient.IsConnected();
  const bool bEmpty = DBGrid->topLevelItemCount() == 0;
  R1->setEnabled(!bOpen);
  R2->setEnabled(bOpen || !bEmpty);
  R3->setEnabled(!bOpen && !bEmpty);
  (bOpen ? R2 : R1)->setChecked(true);
  // setChecked emits no signal when the button was checked already, so mode is worked out here in
  // any case.
  R1Click();
}

// Creation is what remains when neither R2 nor R3 is checked.
void TWIZ_KlientForm::R1Click() { mode = R2->isChecked() ? kModify : R3->isChecked() ? kDelete : kCreate; }

int TWIZ_KlientForm::Page() const { return pages->currentIndex(); }

// The route depends on mode in two places. A creation goes through pages 0, 1 and 2; a change and
// a removal share page 4 and part after it, to 3 or to 5. The value -1 marks a page that ends its
// route.
int TWIZ_KlientForm::NextPage(int nPage) const {
  switch (nPage) {
  case pgVybCinnost:
    return mode == kCreate ? pgNovyKlient : pgVybKlient;
  case pgNovyKlient:
    return pgVytvorNovyKlient;
  case pgVybKlient:
    return mode == kModify ? pgUpravKlient : pgVymazKlient;
  default:
    return -1;
  }
}

// Needs no mode, since each page has just one page before it. It has to stay the reverse of
// NextPage, or going back would lead onto another route.
int TWIZ_KlientForm::PriorPage(int nPage) const {
  switch (nPage) {
  case pgNovyKlient:
  case pgVybKlient:
    return pgVybCinnost;
  case pgVytvorNovyKlient:
    return pgNovyKlient;
  case pgUpravKlient:
  case pgVymazKlient:
    return pgVybKlient;
  default:
    return -1;
  }
}

// Two pages can refuse to be left: the choice of a client while no row is current, and the new
// client's data while NovyKlientLeave returns false. The removal and change pages therefore start
// with a chosen row.
void TWIZ_KlientForm::Dalej() {
  const int nNext = NextPage(Page());
  if (nNext < 0)
    return;
  if (Page() == pgVybKlient && !DBGrid->currentItem())
    return;
  if (Page() == pgNovyKlient && !NovyKlientLeave())
    return;
  ShowPage(nNext);
}

// Fills the page before showing it, then sets the buttons, the default button and the focus to
// suit it. Coming back to UpravKlient drops edits that were not saved, because the fields are read
// from the table again.
void TWIZ_KlientForm::ShowPage(int nPage) {
  switch (nPage) {
  case pgVytvorNovyKlient:
    lblKlient->setText(edtOznac->text());
    KrokLabels(0, 0);
    ProgressBar->setValue(0);
    break;
  case pgUpravKlient:
    edtUKlient->setText(VybranyNazov());
    edtUServer->setText(DBGrid->currentItem() ? DBGrid->currentItem()->text(1) : SYS_Global->GetServer());
    edtUDatabaza->setText(VybranaDatabaza());
    // Both fields are locked at each entry to the page, so an unlocking by shortcut does not
    // outlast it. btnUlozClick takes an enabled server field as the sign that the server is to be
    // written.
    edtUServer->setEnabled(false);
    edtUDatabaza->setEnabled(false);
    break;
  case pgVymazKlient:
    lblKlientV->setText(VybranyNazov());
    ProgressBarV->setValue(0);
    break;
  default:
    break;
  }
  pages->setCurrentIndex(nPage);
  btnSpat->setEnabled(PriorPage(nPage) >= 0);
  // Hidden on the creation page, where btnVytvor does the next step, but only disabled on the
  // change and removal pages, for which NextPage gives -1.
  btnDalej->setVisible(nPage != pgVytvorNovyKlient);
  btnDalej->setEnabled(NextPage(nPage) >= 0);
  // Enter goes on to the next page, creates the client on its page and saves a
  // change; a removal is only ever a button of its own.
  QPushButton* pDefault = nPage == pgVytvorNovyKlient ? btnVytvor
                          : nPage == pgUpravKlient    ? btnUloz
                          : btnDalej->isEnabled()     ? btnDalej
                                                      : nullptr;
  // On the removal page pDefault is null, so the loop takes the default from all three buttons and
  // Enter presses none of them.
  for (QPushButton* b : {btnDalej, btnVytvor, btnUloz})
    b->setDefault(b == pDefault);
  // The casts give the branches one common type, which the conditional operator needs. The focus
  // is set after setCurrentIndex, when the widget's page is the visible one.
  QWidget* focus = nPage == pgNovyKlient      ? static_cast<QWidget*>(edtOznac)
                   : nPage == pgVybKlient     ? static_cast<QWidget*>(DBGrid)
                   : nPage == pgVybCinnost    ? static_cast<QWidget*>(mode == kModify ? R2 : mode == kDelete ? R3 : R1)
                   : nPage == pgUpravKlient   ? static_cast<QWidget*>(edtUKlient)
                   : nPage == pgVymazKlient   ? static_cast<QWidget*>(chkVymazatLenKlienta)
                                              : static_cast<QWidget*>(btnVytvor);
  focus->setFocus();
}

// The checks of the new client's data, in order; the first that fails keeps the page.
bool TWIZ_KlientForm::NovyKlientLeave() {
  // The client's name is trimmed, as btnVytvorClick trims it later. The database name is left as
  // typed, so a blank at its end is still caught by the test for spaces below.
  const QString sNazov = edtOznac->text().trimmed(), sDatabaza = edtDatabaza->text();
  if (sNazov.isEmpty() || edtRok->text().trimmed().size() != 4 || edtServer->text().trimmed().isEmpty() ||
      sDatabaza.isEmpty()) {
    SYS_Error->SetWarning(QStringLiteral("Treba vyplniť všetky položky!"));
    return false;
  }
  if (sDatabaza.contains(QLatin1Char(' '))) {
    SYS_Error->SetWarning(QStringLiteral("Názov databázy nemôže obsahovať medzeru !"));
    return false;
  }
  static const QString sPovolene = QStringLiteral("_qwertyuiopasdfghjklzxcvbnm1234567890");
  // "firma_1" passes without a question, while "firma-1" or "Firma" brings one up, with No preset;
  // an answer other than Yes keeps the page. A space never gets this far.
  const bool bPovolene = std::all_of(sDatabaza.cbegin(), sDatabaza.cend(), [](QChar c) { return sPovolene.contains(c); });
  if (!bPovolene &&
      SYS_Prompter().Question(QStringLiteral("Názov databázy by mal obsahovať len malé písmená anglickej abecedy, číslice "
                                             "a znak \"_\" !\n\rSkutočne chcete pokračovať ?"),
                              false, TAnswer::No) != TAnswer::Yes)
    return false;
  if (!chkPU->isChecked() && !chkJU->isChecked() && !chkMzdy->isChecked() && !chkSklad->isChecked()) {
    SYS_Error->SetWarning(QStringLiteral("Označte aspoň jeden modul, ktorý chcete inštalovať !"));
    return false;
  }
  if (chkPU->isChecked() && chkJU->isChecked()) {
    SYS_Error->SetWarning(QStringLiteral("Modul jednoduchého a podvojného účtovníctva nie je povolené súčasne používať !"));
    return false;
  }
  // Goes back to the ini file instead of the table filled by Enter. Through SameName a listed
  // "Firma" also blocks a new "FIRMA".
  for (const TKlientIni& k : TSYS_Config(SYS_Global->IniPath()).Klienti())
    if (SameName(k.sNazov, sNazov)) {
      SYS_Error->SetInfo(QStringLiteral("Klient \"%1\" už existuje !").arg(sNazov));
      return false;
    }
  return true;
}

// nBold the step that runs (0 none), the steps before nDone with " - OK !".
void TWIZ_KlientForm::KrokLabels(int nBold, int nDone) {
  int n = 0;
  for (QLabel* l : {lbl1, lbl2, lbl3}) {
    ++n;
    QString sText = l->text();
    // The old mark is taken off first, so repeated calls do not pile marks up and a lower nDone
    // can remove them.
    if (sText.endsWith(sOk))
      sText.chop(sOk.size());
    // KrokLabels(2, 2) marks the first label as done, shows the second in bold and leaves the
    // third plain. With nDone 4 all three carry the mark, with 0 none does.
    l->setText(n < nDone || (nDone == 4 && n == 3) ? sText + sOk : sText);
    SetBold(l, n == nBold);
  }
  // Painted at once, because the click handler has not yet returned to the event loop and an
  // ordinary update would wait for that.
  repaint();
}

// Relies on the checks of NovyKlientLeave and does not repeat them, so a direct caller must have
// put valid data into the fields. CreateKlient does the work and announces its steps through the
// callback.
bool TWIZ_KlientForm::btnVytvorClick() {
  TSYS_NovyKlient novy;
  novy.sNazov = edtOznac->text().trimmed();
  novy.sDatabaza = edtDatabaza->text();
  novy.databaza.nPrvyRok = edtRok->text().toInt();
  novy.databaza.bMesacny = chkMesacny->isChecked();
  novy.databaza.bPU = chkPU->isChecked();
  novy.databaza.bJU = chkJU->isChecked();
  novy.databaza.bMzdy = chkMzdy->isChecked();
  novy.databaza.bSklad = chkSklad->isChecked();
  // The client's name is also used as sFirma; the wizard has no separate field for it.
  novy.databaza.sFirma = novy.sNazov;
  setCursor(Qt::WaitCursor);
  const bool bOk = klient.CreateKlient(novy, [this](int nKrok) {
    // A step's label in bold, the steps before it done.
    KrokLabels(nKrok, nKrok);
    // Steps 1, 2 and 3 show 40, 60 and 80 percent, which leaves 100 for the end.
    ProgressBar->setValue(20 + 20 * nKrok);
  });
  unsetCursor();
  ProgressBar->setValue(bOk ? 100 : ProgressBar->value() > 0 ? 100 : 0);
  // The 4 lies past the last step, so that the third label is marked too. After a failure 0 clears
  // the marks for another attempt.
  KrokLabels(0, bOk ? 4 : 0);
  if (!bOk)
    return false;
  SYS_Error->SetInfo(QStringLiteral("Klient \"%1\" bol úspešne vytvorený !").arg(novy.sNazov));
  // NovyKlient() hands this name to the caller; the other jobs clear it when they succeed.
  sNovy = novy.sNazov;
  bChanged = true;
  return true;
}

QString TWIZ_KlientForm::VybranyNazov() const {
  const QTreeWidgetItem* item = DBGrid->currentItem();
  return item ? item->text(0) : QString();
}

QString TWIZ_KlientForm::VybranaDatabaza() const {
  const QTreeWidgetItem* item = DBGrid->currentItem();
  return item ? item->text(2) : QString();
}

// The entry is found by its old name, as the readers of the file find a client.
bool TWIZ_KlientForm::btnUlozClick() {
  // The table still holds the name as listed, while the edit may hold a new one. The entry has to
  // be looked up by the former.
  const QString sOld = VybranyNazov();
  const QString sNazov = edtUKlient->text().trimmed(), sDatabaza = edtUDatabaza->text().trimmed();
  if (sOld.isEmpty())
    return false;
  if (sNazov.isEmpty() || sDatabaza.isEmpty() || edtUServer->text().trimmed().isEmpty()) {
    SYS_Error->SetWarning(QStringLiteral("Treba vyplniť všetky položky!"));
    return false;
  }
  const TSYS_Config config(SYS_Global->IniPath());
  // The entry's nCislo lets the loop below skip the entry itself, so changing only the letter
  // case, "Firma" to "FIRMA", is allowed.
  const std::optional<TKlientIni> k = config.FindKlient(sOld);
  if (!k) {
    SYS_Error->SetFail(Chyba(NieJeVZozname(sOld)));
    return false;
  }
  // A second entry of the same name would hide one of the two from the list.
  for (const TKlientIni& other : config.Klienti())
    if (other.nCislo != k->nCislo && SameName(other.sNazov, sNazov)) {
      SYS_Error->SetInfo(QStringLiteral("Klient \"%1\" už existuje !").arg(sNazov));
      return false;
    }
  // The entry is written before the server: if this fails, the server setting stays as it was. No
  // administrator connection is opened here, so a new database name only points the entry to
  // another database.
  if (!config.ChangeKlient(sOld, sNazov, sDatabaza)) {
    SYS_Error->SetFail(Chyba(NedaSaZapisat()));
    return false;
  }
  // The one server of every client of the workstation.
  if (edtUServer->isEnabled())
    SYS_Global->SetServer(edtUServer->text().trimmed());
  SYS_Error->SetInfo(QStringLiteral("Údaje klienta boli úspešne zmenené !"));
  sNovy.clear();
  bChanged = true;
  return true;
}

// The common course of btnReindexClick and btnShrinkClick, which differ only in statements and
// messages. It connects to the client's database itself, since the statements act on the database
// of the connection.
bool TWIZ_KlientForm::Optimalizuj(const QStringList& aStatements, const QString& sOkText, const QString& sFail) {
  // Read from the field and not from the table, so a name typed after unlocking counts even before
  // it is saved.
  const QString sDatabaza = edtUDatabaza->text().trimmed();
  if (!klient.IsAdministrator()) {
    SYS_Error->SetFail(QStringLiteral("Funkciu môže spustiť len administrátor !"));
    return false;
  }
  setCursor(Qt::WaitCursor);
  // Stays false both when other sessions are found and when a call throws EKolmar, so the part
  // after the clean-up treats the two alike.
  bool bOk = false;
  TSYS_Connection& admin = Admin();
  try {
    admin.Connect(TSYS_ConnectionForm::LoginInfo(sDatabaza));
    // Counted after connecting and before the first statement, because REINDEX and VACUUM FULL
    // lock the tables they work on against other users.
    if (OtherSessions(admin, sDatabaza) > 0) {
      SYS_Error->SetFail(QStringLiteral("Databázu používajú iní užívatelia, optimalizácia nie je možná !"));
    } else {
      // As the owner of the tables, each statement outside a transaction (the
      // server runs neither inside one).
      admin.Exec(QStringLiteral("SET ROLE ksz"));
      for (const QString& sStatement : aStatements)
        admin.ExecScript(sStatement);
      bOk = true;
    }
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(sFail + e.Text());
  }
  // Reached after success, after the refusal and after an EKolmar, so the shared connection is
  // cleared in all three cases.
  admin.Clear();
  unsetCursor();
  if (bOk) {
    SYS_Error->SetInfo(sOkText);
    sNovy.clear();
    bChanged = true;
  }
  return bOk;
}

// REINDEX is limited to the schema ksz; ANALYZE then renews the statistics used by the query
// planner. They are two list entries because Optimalizuj sends each one separately.
bool TWIZ_KlientForm::btnReindexClick() {
  return Optimalizuj({QStringLiteral("REINDEX SCHEMA ksz"), QStringLiteral("ANALYZE")},
                     QStringLiteral("Reindex databázy bol úspešne vykonaný !"),
                     QStringLiteral("Chyba pri vykonaní príkazu reindex, chybové hlásenie: "));
}

// FULL writes the tables anew to give unused space back, so the server needs room for the copies
// meanwhile. No table is named, so it is not limited to one schema as the reindex is.
bool TWIZ_KlientForm::btnShrinkClick() {
  return Optimalizuj({QStringLiteral("VACUUM (FULL, ANALYZE)")},
                     QStringLiteral("Optimalizácia (shrink) databázy bola úspešne vykonaná !"),
                     QStringLiteral("Chyba pri vykonaní príkazu shrink, chybové hlásenie: "));
}

// A removal of the database needs an administrator, the database's name typed
// again and no other session on it; a failure leaves the entry and the wizard open.
bool TWIZ_KlientForm::btnVymazClick() {
  const QString sNazov = VybranyNazov(), sDatabaza = VybranaDatabaza();
  if (sNazov.isEmpty() ||
      SYS_Prompter().Question(QStringLiteral("Skutočne vymazať klienta: ") + sNazov + QStringLiteral(" ?"), false,
                              TAnswer::No) != TAnswer::Yes)
    return false;
  // The entry is looked up before the server is touched, so no database is removed for a client
  // that has already left the list.
  const TSYS_Config config(SYS_Global->IniPath());
  if (!config.FindKlient(sNazov)) {
    SYS_Error->SetFail(Chyba(NieJeVZozname(sNazov)));
    return false;
  }
  // Removing only the entry skips the administrator test, the typed name and the connection to the
  // server.
  const bool bDatabaza = !chkVymazatLenKlienta->isChecked();
  if (bDatabaza) {
    if (!klient.IsAdministrator()) {
      SYS_Error->SetFail(QStringLiteral("Databázu klienta môže vymazať len administrátor !"));
      return false;
    }
    bool bTyped = false;
    const QString sTyped = QInputDialog::getText(
        this, QStringLiteral("Vymazanie databázy"),
        QStringLiteral("Databáza \"%1\" bude zo servera vymazaná. Pre potvrdenie napíšte jej názov:").arg(sDatabaza),
        QLineEdit::Normal, QString(), &bTyped);
    if (!bTyped)
      return false;
    // The comparison is exact: another letter case or a blank at the end refuses the removal. A
    // cancelled input is told apart by bTyped and ends without a message.
    if (sTyped != sDatabaza) {
      SYS_Error->SetWarning(QStringLiteral("Zadaný názov sa nezhoduje s názvom databázy, klient nebol vymazaný !"));
      return false;
    }
  }
  ProgressBarV->setValue(40);
  setCursor(Qt::WaitCursor);
  bool bOk = false;
  TSYS_Connection& admin = Admin();
  try {
    if (bDatabaza) {
      // The connection goes to sLoginDatabase because PostgreSQL does not drop a database that a
      // session is connected to, its own session included.
      admin.Connect(TSYS_ConnectionForm::LoginInfo(QString::fromLatin1(sLoginDatabase)));
      if (OtherSessions(admin, sDatabaza) > 0)
        throw EKolmar(QStringLiteral("Databázu používajú iní užívatelia !"));
      RemoveClientDatabase(admin, sDatabaza);
    }
    ProgressBarV->setValue(100);
    // The entry goes last: when the removal on the server throws, this line is skipped and the
    // client stays listed for another attempt.
    if (!config.DeleteKlient(sNazov))
      throw EKolmar(NedaSaZapisat());
    bOk = true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(QStringLiteral("Nepodarilo sa vymazať databázu klienta \"%1\" !\r\rChybové hlásenie:\r").arg(sNazov) +
                       e.Text());
  }
  admin.Clear();
  unsetCursor();
  if (!bOk) {
    ProgressBarV->setValue(0);
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Klient \"%1\" bol úspešne vymazaný !").arg(sNazov));
  sNovy.clear();
  bChanged = true;
  return true;
}
