/*
 * Builds and runs the modal settings window, whose pages depend on whether a client is chosen:
 * server facts, environment, backup, restore and modules with one, the own password and the
 * workstation's settings without. The constructor creates the pages, Enter picks one and runs the
 * dialog, and PageControlChange loads the pages that must show fresh data. The work shares the
 * state in SYS_Global and the working connection SQLConnect, and reports its outcome through
 * SYS_Error. Actions that change the client, the list of clients or the modules tell the main
 * window through pMainNotify, which may be null. Both accept and reject end in done, which checks
 * and stores the working date before the window may close.
 */
#include "system/shell/SYS_NastaveniaForm.h"

#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/core/runtime/SYS_PonukaZalohy.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/client_database/SYS_AktivaciaModulu.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_Loginy.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/data/client_database/SYS_Zalohovanie.h"
#include "system/shell/SYS_KlientZoznam.h"
#include "system/shell/SYS_StavSQLForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The bar starts hidden and empty; Posun shows it with the first position that is not negative.
QProgressBar* Teplomer(QWidget* parent, const QString& sMeno) {
  auto* p = new QProgressBar(parent);
  p->setObjectName(sMeno);
  p->setRange(0, 100);
  p->setValue(0);
  p->setVisible(false);
  return p;
}

// The bar follows the running work; the window stays drawn meanwhile.
void Posun(QProgressBar* p, int nPos) {
  // A negative position hides the bar and leaves its value alone: -1 makes it vanish, 0 shows it
  // empty, 100 shows it full.
  p->setVisible(nPos >= 0);
  if (nPos >= 0)
    p->setValue(nPos);
  // The work runs on the thread that draws the window, so events must be handled here for the bar
  // to move. Clicks and keys are held back until the normal event loop runs, so they cannot start
  // another action in the middle of the work.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A name the backup or restore page shows, set off from its caption.
QLabel* Hodnota(QWidget* parent, const char* sMeno) {
  auto* p = new QLabel(parent);
  p->setObjectName(QString::fromLatin1(sMeno));
  p->setTextInteractionFlags(Qt::TextSelectableByMouse);
  p->setIndent(12);
  QFont font = p->font();
  font.setBold(true);
  p->setFont(font);
  return p;
}

// Push buttons in a QDialog are auto-default unless told otherwise, and then Enter pressed in an
// edit field would click one of them. With this off, saving, backing up or restoring takes a
// deliberate click.
QPushButton* Tlacidlo(const QString& sText, const QString& sMeno, QWidget* parent) {
  auto* p = new QPushButton(sText, parent);
  p->setObjectName(sMeno);
  p->setAutoDefault(false);
  return p;
}

// The server answers on this computer: its processors and memory are the
// workstation's.
bool LokalnyServer() {
  // The host is lowered before the comparison, so the computer's own name is lowered as well. A
  // host that starts with a slash is the folder of a Unix socket, which exists on the same machine
  // only.
  const QString sHost = TConnectInfo::FromServer(SYS_Global->GetServer()).sHost.toLower();
  return sHost == QLatin1String("localhost") || sHost == QLatin1String("127.0.0.1") || sHost == QLatin1String("::1") ||
         sHost.startsWith(QLatin1Char('/')) || sHost == QSysInfo::machineHostName().toLower();
}

// The amounts of /proc/meminfo in kilobytes, by their names.
QMap<QString, qint64> Pamat() {
  QMap<QString, qint64> a;
  QFile f(QStringLiteral("/proc/meminfo"));
  // An unreadable file gives an empty map. Lookups in it then yield 0, which Percento turns into 0
  // and NacitajFakty takes as an unknown memory size.
  if (!f.open(QIODevice::ReadOnly))
    return a;
  // Takes the name before the colon and the number after it: "MemTotal:  8000000 kB" is stored as
  // MemTotal with 8000000. Names with brackets, such as "Active(anon)", do not match and are left
  // out.
  static const QRegularExpression re(QStringLiteral("^(\\w+):\\s+(\\d+)"));
  // The file is read in one go because files under /proc report a size of zero, so a loop that
  // relies on atEnd would stop before the first line.
  for (const QByteArray& riadok : f.readAll().split('\n'))
    if (const QRegularExpressionMatch m = re.match(QString::fromLatin1(riadok)); m.hasMatch())
      a.insert(m.captured(1), m.captured(2).toLongLong());
  return a;
}

// The free share in whole percent: 2 of 8 gives 25. A total of zero, as on a machine without swap,
// gives 0 instead of a division by zero.
int Percento(qint64 nVolne, qint64 nSpolu) {
  return nSpolu > 0 ? int(RoundHalfUp(double(nVolne) / double(nSpolu) * 100.0)) : 0;
}

// A value whose variable's name speaks of a secret is not shown.
QString PremennaProstredia(const QString& sMeno, const QString& sHodnota) {
  // The words are looked for anywhere in the name and in either case, so PGPASSWORD is shown as
  // "PGPASSWORD=*****" while HOME keeps its value.
  static const QRegularExpression re(QStringLiteral("PASS|SECRET|TOKEN|KEY"), QRegularExpression::CaseInsensitiveOption);
  return sMeno + QLatin1Char('=') + (re.match(sMeno).hasMatch() ? QStringLiteral("*****") : sHodnota);
}

// Counts 1048576 bytes to a megabyte, so 5242880 bytes become "5". The result is text because it
// goes straight into the list of volumes.
QString MB(qint64 nBajty) { return QString::number(RoundHalfUp(double(nBajty) / 1048576.0)); }

QLineEdit* Heslo(const char* sMeno, QWidget* parent) {
  auto* p = new QLineEdit(parent);
  p->setObjectName(QString::fromLatin1(sMeno));
  p->setEchoMode(QLineEdit::Password);
  return p;
}

} // namespace

// The choice of pages is made once, from the client and database set at this moment. A restore
// that leaves the client later does not rebuild them, so code run after it must cope with client
// pages that no longer have a client.
TSYS_NastaveniaForm::TSYS_NastaveniaForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Konfigurácia systému"));
  setObjectName(QStringLiteral("TSYS_NastaveniaForm"));
  pZalozky = new QTabWidget(this);
  pZalozky->setObjectName(QStringLiteral("PageControl"));
  // The server's facts, the environment, the backup and the restore belong to the
  // chosen client; the own password is changed while none is chosen.
  if (!SYS_Global->sKlient.isEmpty() && !SYS_Global->sDatabaza.isEmpty()) {
    tsSQL = StranaSQL();
    pZalozky->addTab(tsSQL, QStringLiteral("SQL Server"));
    tsProstredie = StranaProstredie();
    pZalozky->addTab(tsProstredie, QStringLiteral("Prostredie"));
    tsZaloha = StranaZalohy();
    pZalozky->addTab(tsZaloha, QStringLiteral("Záloha databázy"));
    tsObnova = StranaObnovy();
    pZalozky->addTab(tsObnova, QStringLiteral("Obnova databázy"));
    tsModuly = StranaModulov();
    pZalozky->addTab(tsModuly, QStringLiteral("Moduly"));
  } else {
    // The workstation's server and its client list are changed while no client
    // works on them.
    tsUzivHeslo = StranaUzivHeslo();
    pZalozky->addTab(tsUzivHeslo, QStringLiteral("Heslo pre prístup do programu"));
    tsRozsirene = StranaRozsirene();
    pZalozky->addTab(tsRozsirene, QStringLiteral("Rozšírené nastavenia"));
  }

  // Connected after the tabs are added, because adding the first tab already changes the current
  // page. The first page of either set needs no loading here, so nothing is missed when the window
  // opens on it.
  connect(pZalozky, &QTabWidget::currentChanged, this, &TSYS_NastaveniaForm::PageControlChange);
  // Each page saves by its own button; closing the window saves nothing, so a
  // setting that cannot be saved never keeps it open.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so it leads through reject to done, and a changed
  // working date is still checked and stored on this way out.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pZalozky);
  layout->addWidget(buttons);
  resize(720, 440);
}

// Lays out two groups of caption and value, then fills them. The value labels are found again by
// their names through aFakty, not through members of their own.
QWidget* TSYS_NastaveniaForm::StranaSQL() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsSQL"));
  auto* layout = new QVBoxLayout(p);
  const auto skupina = [&](const QString& sNazov, const QList<std::pair<const char*, const char*>>& aRiadky) {
    auto* pBox = new QGroupBox(sNazov, p);
    auto* form = new QFormLayout(pBox);
    for (const auto& [sMeno, sPopis] : aRiadky) {
      // The dash is what the user sees for a fact that could not be read, since NacitajFakty
      // writes a label only when it has a value.
      auto* pLabel = new QLabel(QStringLiteral("-"), pBox);
      pLabel->setObjectName(QString::fromLatin1(sMeno));
      pLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
      pLabel->setWordWrap(true);
      form->addRow(QString::fromUtf8(sPopis), pLabel);
      // NacitajFakty looks labels up by these names and uses the result without a test. A name
      // used there needs its row here, otherwise the lookup yields a null pointer.
      aFakty.insert(QString::fromLatin1(sMeno), pLabel);
    }
    layout->addWidget(pBox);
  };
  skupina(QStringLiteral("Všeobecné informácie"),
          {{"lblNazov", "Názov servera:"}, {"lblTyp", "Typ servera:"}, {"lblEdition", "Edícia:"}, {"lblSP", "Servizný balík:"},
           {"lblProcesor", "Počet procesorov:"}, {"lblRAM", "Pamäť RAM:"}, {"lblTriedenie", "Triedenie:"},
           {"lblPripojenie", "Maximálny počet súčasných pripojení:"}});
  skupina(QStringLiteral("Štatistika"),
          {{"lblStart", "Server beží od:"}, {"lblBezi", "Užívateľ pripojený od:"}, {"lblObsl", "Obslúžených pripojení:"},
           {"lblChybnych", "Chybných paketov:"}, {"lblPrijatych", "Prijatých paketov:"}, {"lblOdoslanych", "Odoslaných paketov:"},
           {"lblCitaniZapisov", "Chybných čítaní/zápisov:"}, {"lblCitania", "Čítania:"}, {"lblZapisov", "Zápisov:"}});
  layout->addStretch();
  // Has to follow both groups, as the labels it writes to must already be in aFakty.
  NacitajFakty();
  return p;
}

// Each statement on its own: one the server cannot answer leaves its labels as
// they are.
void TSYS_NastaveniaForm::NacitajFakty() {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // Column i of the first row goes to the i-th label in the list, so the columns of a statement
  // and its labels must keep the same order and the list must not be longer than the row. An empty
  // result changes nothing.
  const auto fakty = [&](const QString& sDotaz, const QStringList& aLabely) {
    try {
      const TSYS_Result r = c.Exec(sDotaz);
      for (int i = 0; i < aLabely.size() && r.RowCount() > 0; ++i)
        aFakty.value(aLabely[i])->setText(r.AsString(0, i).trimmed());
    } catch (const EKolmar&) {
    }
  };
  // Over a Unix socket inet_server_addr() is null, so the socket folder stands in for the address.
  // The third column is the text of version() up to its first comma. The last one, the shared
  // buffers, is the first half of the memory figure that is completed further down.
  fakty(QStringLiteral("SELECT coalesce(host(inet_server_addr()), current_setting('unix_socket_directories')) || ':' || "
                       "current_setting('port'), version(), split_part(version(), ',', 1), current_setting('server_version'), "
                       "(SELECT coalesce(d.daticulocale, d.datcollate) FROM pg_database d WHERE d.datname = current_database()), "
                       "current_setting('max_connections'), 'SQL ' || current_setting('shared_buffers')"),
        {QStringLiteral("lblNazov"), QStringLiteral("lblTyp"), QStringLiteral("lblEdition"), QStringLiteral("lblSP"),
         QStringLiteral("lblTriedenie"), QStringLiteral("lblPripojenie"), QStringLiteral("lblRAM")});
  fakty(QStringLiteral("SELECT to_char(pg_postmaster_start_time(), 'DD.MM.YYYY HH24:MI')"), {QStringLiteral("lblStart")});
  // The server shows a session's start only to its login's own role, which the
  // session has left for app: the session's start as the connection knows it.
  if (c.Pripojene().isValid())
    aFakty.value(QStringLiteral("lblBezi"))->setText(c.Pripojene().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
  // These counters belong to the current database, not to the whole server. Sessions that ended
  // badly are added up: 3 abandoned, 1 fatal and 0 killed show 4. The checksum failures are null
  // when the server keeps no checksums, hence the coalesce to 0.
  fakty(QStringLiteral("SELECT s.sessions, s.sessions_abandoned + s.sessions_fatal + s.sessions_killed, s.xact_commit, "
                       "s.tup_returned, coalesce(s.checksum_failures, 0), s.blks_read + s.blks_hit, "
                       "s.tup_inserted + s.tup_updated + s.tup_deleted FROM pg_stat_database s WHERE s.datname = current_database()"),
        {QStringLiteral("lblObsl"), QStringLiteral("lblChybnych"), QStringLiteral("lblPrijatych"), QStringLiteral("lblOdoslanych"),
         QStringLiteral("lblCitaniZapisov"), QStringLiteral("lblCitania"), QStringLiteral("lblZapisov")});
  // For a server elsewhere the processor count stays a dash and the memory label keeps just the
  // server's own buffers, because this computer's figures would say nothing about it.
  if (!LokalnyServer())
    return;
  aFakty.value(QStringLiteral("lblProcesor"))->setText(QString::number(QThread::idealThreadCount()));
  const qint64 nRam = Pamat().value(QStringLiteral("MemTotal"));
  // Puts the machine's memory before the text that the first statement wrote, so it must run after
  // it: 8388608 kB and "SQL 128MB" become "8192 MB / SQL 128MB". If that statement failed, the
  // dash takes the second place.
  if (nRam > 0)
    aFakty.value(QStringLiteral("lblRAM"))->setText(QString::number(nRam / 1024) + QStringLiteral(" MB / ") +
                                                   aFakty.value(QStringLiteral("lblRAM"))->text());
}

QWidget* TSYS_NastaveniaForm::StranaProstredie() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsProstredie"));
  // dPracovny remembers the date the picker starts with. On closing, done compares the two and
  // acts only on a difference, so an untouched picker stores nothing. Without a valid working date
  // both start with today.
  dPracovny = SYS_Global->GetCurDate().isValid() ? SYS_Global->GetCurDate() : QDate::currentDate();
  DatePicker = new QDateEdit(dPracovny, p);
  DatePicker->setObjectName(QStringLiteral("DatePicker"));
  DatePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  DatePicker->setCalendarPopup(true);
  btnDnesny = Tlacidlo(QStringLiteral("Dnešný dátum"), QStringLiteral("btnDnesny"), p);
  // Changes the picker alone; the working date itself is set when the window closes.
  connect(btnDnesny, &QPushButton::clicked, this, [this] { DatePicker->setDate(QDate::currentDate()); });
  auto* pDatum = new QGroupBox(QStringLiteral("  Aktuálny dátum  "), p);
  auto* datum = new QHBoxLayout(pDatum);
  datum->addWidget(DatePicker);
  datum->addWidget(btnDnesny);
  datum->addStretch();
  auto* pPamat = new QGroupBox(QStringLiteral("  Stav operačnej pamäte (voľné) "), p);
  auto* pamat = new QFormLayout(pPamat);
  // Takes the member pointer by reference, so the same steps create the bar, name it and leave it
  // in the member that is filled below.
  const auto pruh = [&](QProgressBar*& pBar, const char* sMeno, const QString& sPopis) {
    pBar = new QProgressBar(pPamat);
    pBar->setObjectName(QString::fromLatin1(sMeno));
    pBar->setRange(0, 100);
    pamat->addRow(sPopis, pBar);
  };
  pruh(pFyz, "pFyz", QStringLiteral("Fyzická:"));
  pruh(pVirt, "pVirt", QStringLiteral("Virtuálna:"));
  pruh(pPage, "pPage", QStringLiteral("Page:"));
  // One reading serves the three bars, so their figures belong to the same moment.
  const QMap<QString, qint64> a = Pamat();
  const auto v = [&](const char* s) { return a.value(QString::fromLatin1(s)); };
  pFyz->setValue(Percento(v("MemAvailable"), v("MemTotal")));
  // Memory and swap are taken together: 4 GB available and 2 GB of free swap, out of 8 GB and 4
  // GB, give 6 of 12, which is 50.
  pVirt->setValue(Percento(v("MemAvailable") + v("SwapFree"), v("MemTotal") + v("SwapTotal")));
  pPage->setValue(Percento(v("SwapFree"), v("SwapTotal")));
  InfoPage = new QTabWidget(p);
  InfoPage->setObjectName(QStringLiteral("InfoPage"));
  // The position of a tab decides its content: InfoPageChange tests the index, so a tab that is
  // added or moved here has to be matched there.
  for (const auto& [sMeno, sPopis] : {std::pair{"tsSystem", "Systém"}, std::pair{"tsPremenne", "Premenné prostredia"},
                                      std::pair{"tsPrinters", "Tlačiarne"}, std::pair{"tsOstatne", "Ostatné"}}) {
    auto* pTab = new QWidget(InfoPage);
    pTab->setObjectName(QString::fromLatin1(sMeno));
    InfoPage->addTab(pTab, QString::fromUtf8(sPopis));
  }
  // The tabs hold empty pages and act purely as a selector, so the widget is cut down to the
  // height of its tab bar. The text for the four of them appears in the shared Memo below.
  InfoPage->setMaximumHeight(InfoPage->tabBar()->sizeHint().height());
  Memo = new QPlainTextEdit(p);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(InfoPage, &QTabWidget::currentChanged, this, &TSYS_NastaveniaForm::InfoPageChange);
  auto* layout = new QVBoxLayout(p);
  layout->addWidget(pDatum);
  layout->addWidget(pPamat);
  layout->addWidget(InfoPage);
  layout->addWidget(Memo, 1);
  // The first tab became current before the signal was connected, so its text is asked for by
  // hand. Memo has to exist by then.
  InfoPageChange();
  return p;
}

// Collects the lines of the chosen tab and replaces the whole text of Memo, so the values are read
// again with each change of tab.
void TSYS_NastaveniaForm::InfoPageChange() {
  QStringList a;
  const int nStrana = InfoPage->currentIndex();
  if (nStrana == 0) {
    // Without a screen the default QSize is used, whose width and height are -1, and those are the
    // numbers shown.
    const QSize obrazovka = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    a << QStringLiteral("Názov počítača: ") + QSysInfo::machineHostName()
      << QStringLiteral("Užívateľ: ") + qEnvironmentVariable("USER", QDir::home().dirName())
      << QStringLiteral("Počet procesorov: ") + QString::number(QThread::idealThreadCount())
      << QStringLiteral("Typ procesora: ") + QSysInfo::currentCpuArchitecture()
      << QStringLiteral("Operačný systém: ") + QSysInfo::prettyProductName()
      << QStringLiteral("Verzia: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()
      << QStringLiteral("Šírka obrazovky: ") + QString::number(obrazovka.width())
      << QStringLiteral("Výška obrazovky: ") + QString::number(obrazovka.height())
      << QStringLiteral("Adresár TEMP: ") + QDir::toNativeSeparators(QDir::tempPath());
  } else if (nStrana == 1) {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList aMena = env.keys();
    // The environment gives its names in no useful order, so they are sorted for reading.
    aMena.sort();
    for (const QString& sMeno : aMena)
      a << PremennaProstredia(sMeno, env.value(sMeno));
  } else if (nStrana == 2) {
    // With no printer installed the list is empty and so is the text.
    a = QPrinterInfo::availablePrinterNames();
  } else {
    // Volumes that are not valid or not ready are passed over, as their sizes cannot be relied on.
    // The free figure is the space available to the current user, which can be less than the space
    // that is free on the volume.
    for (const QStorageInfo& d : QStorageInfo::mountedVolumes())
      if (d.isValid() && d.isReady())
        a << QStringLiteral("Jednotka ") + d.rootPath() + QStringLiteral(" - voľné miesto/veľkosť: ") +
                 MB(d.bytesAvailable()) + QStringLiteral(" MB / ") + MB(d.bytesTotal()) + QStringLiteral(" MB");
  }
  Memo->setPlainText(a.join(QLatin1Char('\n')));
}

// The password page, built when no client is chosen. The new password is typed twice, and the save
// button follows the comparison of the two fields.
QWidget* TSYS_NastaveniaForm::StranaUzivHeslo() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsUzivHeslo"));
  auto* lblZmenaHesla = new QLabel(QStringLiteral("Zmena hesla pre užívateľa \"%1\"").arg(SYS_Global->sUserLogin), p);
  lblZmenaHesla->setObjectName(QStringLiteral("lblZmenaHesla"));
  StareK = Heslo("StareK", p);
  NoveK = Heslo("NoveK", p);
  KontrolaK = Heslo("KontrolaK", p);
  btnOK1 = Tlacidlo(QStringLiteral("&Ulož"), QStringLiteral("btnOK1"), p);
  btnOK1->setEnabled(false);
  btnSkonci2 = Tlacidlo(QStringLiteral("&Skončiť"), QStringLiteral("btnSkonci2"), p);
  // Two empty fields are equal as well, for example after typing and deleting or after the fields
  // are cleared by a successful change. The button is then enabled, which is why ZmenHeslo tests
  // for an empty password itself.
  const auto zhoda = [this] { btnOK1->setEnabled(NoveK->text() == KontrolaK->text()); };
  connect(NoveK, &QLineEdit::textChanged, this, zhoda);
  connect(KontrolaK, &QLineEdit::textChanged, this, zhoda);
  // Runs on Enter or when the field loses the focus, and moves on to the save button once the two
  // passwords agree. A disabled button could not take the focus, so the state is tested first.
  connect(KontrolaK, &QLineEdit::editingFinished, this, [this] {
    if (btnOK1->isEnabled())
      btnOK1->setFocus();
  });
  connect(btnOK1, &QPushButton::clicked, this, &TSYS_NastaveniaForm::ZmenHeslo);
  connect(btnSkonci2, &QPushButton::clicked, this, &QDialog::reject);
  auto* form = new QFormLayout(p);
  form->addRow(lblZmenaHesla);
  form->addRow(QStringLiteral("Staré heslo:"), StareK);
  form->addRow(QStringLiteral("Nové heslo:"), NoveK);
  form->addRow(QStringLiteral("Kontrola:"), KontrolaK);
  auto* tlacidla = new QHBoxLayout;
  tlacidla->addStretch();
  tlacidla->addWidget(btnOK1);
  tlacidla->addWidget(btnSkonci2);
  form->addRow(tlacidla);
  return p;
}

// Returns true only when the change went through. After a failure the three fields keep their
// text, so the user can correct one of them and try again.
bool TSYS_NastaveniaForm::ZmenHeslo() {
  const QString sStare = StareK->text().trimmed(), sNove = NoveK->text().trimmed();
  if (sNove.isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Nové heslo je prázdne !"));
    NoveK->setFocus();
    return false;
  }
  // The login data are those of the session, but with the old password as typed. It is therefore
  // the user's entry that is used for the change and not the password the program remembers.
  TConnectInfo info = TSYS_ConnectionForm::LoginInfo(QString::fromLatin1(sLoginDatabase));
  info.sPassword = sStare;
  try {
    // A false result is reported as a wrong old password or an unknown user. Other trouble arrives
    // as an exception and is shown with its own text.
    if (!TSYS_Loginy::ZmenVlastneHeslo(info, sNove)) {
      SYS_Error->SetFail(QStringLiteral("Neplatné staré heslo alebo neexistujúci užívatel \"%1\", zmena hesla nie je povolená !")
                             .arg(SYS_Global->sUserLogin));
      return false;
    }
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri zmene prístupového hesla !\r\rChybové hlásenie:\r") + e.Text());
    return false;
  }
  // The remembered password is replaced after success and not before, so a refused change leaves
  // the session with the one that still works. Aktivovat also uses this value, to mask it in error
  // texts.
  SYS_Global->sUserPassword = sNove;
  SYS_Error->SetInfo(QStringLiteral("Heslo bolo úspešne zmenené !"));
  StareK->clear();
  NoveK->clear();
  KontrolaK->clear();
  StareK->setFocus();
  return true;
}

// Runs for accept and reject alike, so a changed date is dealt with however the window is closed.
// DatePicker is tested because the environment page is not built when no client is chosen.
void TSYS_NastaveniaForm::done(int nVysledok) {
  // A restore has left the client by now: no working year to check the date against.
  if (DatePicker && DatePicker->date() != dPracovny && !SYS_Global->sKlient.isEmpty()) {
    const QDate d = DatePicker->date();
    // The year is compared as text: with sRok "2024", 3 May 2024 passes and 1 January 2025 does
    // not. Returning before the base call keeps the window open, also when a finished backup asked
    // for the closing, and brings the user to the date.
    if (QString::number(d.year()) != SYS_Global->sRok) {
      SYS_Error->SetFail(QStringLiteral("Uvedený systémový dátum je mimo účtovného roka!"));
      pZalozky->setCurrentWidget(tsProstredie);
      DatePicker->setFocus();
      return;
    }
    // A later date inside the accounting year is allowed; the user is warned and the date is
    // stored all the same.
    if (d > QDate::currentDate())
      SYS_Error->SetWarning(QStringLiteral("Uvedený systémový dátum je väčší ako dnešný!"));
    // The date is stored before the main window is told, so that it can read the new value. Moving
    // dPracovny along keeps a second call from treating the same date as a change.
    SYS_Global->SetCurDate(d);
    dPracovny = d;
    if (SYS_Global->pMainNotify) {
      SYS_Global->pMainNotify->ResetDatum();
      SYS_Global->pMainNotify->StavKlienta();
    }
  }
  QDialog::done(nVysledok);
}

// Builds the page with empty labels; LoadZaloha fills them when the page is shown. The step label
// and the bar at the bottom belong to Zalohovat, which updates them while the backup runs.
QWidget* TSYS_NastaveniaForm::StranaZalohy() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsZaloha"));
  const auto label = [p](const char* sMeno) { return Hodnota(p, sMeno); };
  lblDatum = label("lblDatum");
  lblAdresar = label("lblCesta");
  lblSubor = label("lblSubor");
  lblDodatocna = label("lblDodatocna");
  lblKrokZalohy = label("lblKrokZalohy");
  pbZaloha = Teplomer(p, QStringLiteral("pbZaloha"));
  btnZaloha = Tlacidlo(QStringLiteral("Zálohovať"), QStringLiteral("btnZaloha"), p);
  connect(btnZaloha, &QPushButton::clicked, this, &TSYS_NastaveniaForm::Zalohovat);
  auto* layout = new QVBoxLayout(p);
  const auto riadok = [&](const QString& sPopis, QLabel* pLabel) {
    layout->addWidget(new QLabel(sPopis, p));
    layout->addWidget(pLabel);
  };
  riadok(QStringLiteral("Dátum poslednej zálohy:"), lblDatum);
  riadok(QStringLiteral("Zálohovať do adresára (POZOR - cesta je vzťahovaná k SQL serveru):"), lblAdresar);
  riadok(QStringLiteral("Súbor zálohy (server):"), lblSubor);
  riadok(QStringLiteral("Súbor zálohy (lokálny disk):"), lblDodatocna);
  layout->addStretch();
  layout->addWidget(lblKrokZalohy);
  layout->addWidget(pbZaloha);
  auto* tlacidla = new QHBoxLayout;
  tlacidla->addStretch();
  tlacidla->addWidget(btnZaloha);
  layout->addLayout(tlacidla);
  return p;
}

// Mirrors the backup page: LoadObnova fills the three names when the page is shown, and Obnovit
// moves the step label and the bar.
QWidget* TSYS_NastaveniaForm::StranaObnovy() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsObnova"));
  auto* layout = new QVBoxLayout(p);
  // Nothing is overwritten: the warning says what the restore makes.
  for (const QString& sRiadok : {QStringLiteral("Upozornenie: Obnova vytvorí novú databázu a nového klienta,"),
                                 QStringLiteral("existujúce údaje zostanú nezmenené.")}) {
    auto* pUpozornenie = new QLabel(sRiadok, p);
    QFont font = pUpozornenie->font();
    font.setBold(true);
    pUpozornenie->setFont(font);
    layout->addWidget(pUpozornenie);
  }
  // The reference to the member pointer lets the caption and the value be placed in one step while
  // the label stays reachable for LoadObnova.
  const auto riadok = [&](const QString& sPopis, QLabel*& pLabel, const char* sMeno) {
    layout->addWidget(new QLabel(sPopis, p));
    pLabel = Hodnota(p, sMeno);
    layout->addWidget(pLabel);
  };
  riadok(QStringLiteral("Obnoviť údaje z adresára (POZOR - cesta je vzťahovaná k SQL serveru):"), lblCestaO, "lblCestaO");
  riadok(QStringLiteral("Súbor obnovy (server):"), lblSuborO, "lblSuborO");
  riadok(QStringLiteral("Súbor obnovy (lokálny disk):"), lblDodatocnaO, "lblDodatocnaO");
  layout->addStretch();
  lblKrokObnovy = Hodnota(p, "lblKrokObnovy");
  layout->addWidget(lblKrokObnovy);
  pbObnova = Teplomer(p, QStringLiteral("pbObnova"));
  layout->addWidget(pbObnova);
  btnObnova = Tlacidlo(QStringLiteral("Obnova databázy"), QStringLiteral("btnObnova"), p);
  connect(btnObnova, &QPushButton::clicked, this, &TSYS_NastaveniaForm::Obnovit);
  auto* tlacidla = new QHBoxLayout;
  tlacidla->addStretch();
  tlacidla->addWidget(btnObnova);
  layout->addLayout(tlacidla);
  return p;
}

// Gathers the settings of the workstation in three groups. Nothing typed here is stored until the
// save button calls UlozKonf.
QWidget* TSYS_NastaveniaForm::StranaRozsirene() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsExtended"));
  const auto skupina = [p](const QString& sNazov) {
    auto* pBox = new QGroupBox(sNazov, p);
    return std::pair{pBox, new QFormLayout(pBox)};
  };
  auto [pServer, server] = skupina(QStringLiteral("  SQL Server  "));
  edtInstancia = new QLineEdit(pServer);
  edtInstancia->setObjectName(QStringLiteral("edtInstancia"));
  chkUpravit = new QCheckBox(QStringLiteral("upraviť zoznam klientov podľa obsahu servera"), pServer);
  chkUpravit->setObjectName(QStringLiteral("chkUpravit"));
  btnStavSQL = Tlacidlo(QStringLiteral("Stav SQL"), QStringLiteral("btnStavSQL"), pServer);
  // Passes on the server as it stands in the field, so a name can be tried before it is saved.
  connect(btnStavSQL, &QPushButton::clicked, this, [this] {
    TSYS_StavSQLForm stav(this);
    stav.Enter(edtInstancia->text().trimmed());
  });
  server->addRow(QStringLiteral("Inštancia:"), edtInstancia);
  auto* upravit = new QHBoxLayout;
  upravit->addWidget(chkUpravit);
  upravit->addStretch();
  upravit->addWidget(btnStavSQL);
  server->addRow(upravit);

  auto [pZaloha, zaloha] = skupina(QStringLiteral("  Nastavenie zálohy  "));
  Browse = new QLineEdit(pZaloha);
  Browse->setObjectName(QStringLiteral("Browse"));
  btnBrowse = Tlacidlo(QStringLiteral("…"), QStringLiteral("btnBrowse"), pZaloha);
  btnBrowse->setToolTip(QStringLiteral("Výber adresára zálohy"));
  connect(btnBrowse, &QPushButton::clicked, this, [this] {
    // The dialog starts from the folder in the field. An empty answer means that none was chosen
    // and leaves the field as it was.
    const QString sAdresar = SYS_Prompter().FolderName(QStringLiteral("Adresár zálohy"), Browse->text().trimmed());
    if (!sAdresar.isEmpty())
      Browse->setText(QDir::toNativeSeparators(sAdresar));
  });
  auto* adresar = new QHBoxLayout;
  adresar->addWidget(Browse, 1);
  adresar->addWidget(btnBrowse);
  zaloha->addRow(new QLabel(QStringLiteral("Záloha na prenosné médium (adresár):"), pZaloha));
  zaloha->addRow(adresar);

  auto [pOstatne, ostatne] = skupina(QStringLiteral("  Ostatné  "));
  chkKontrolaVerzie = new QCheckBox(QStringLiteral("kontrola novej verzie pri štarte programu"), pOstatne);
  chkKontrolaVerzie->setObjectName(QStringLiteral("chkKontrolaVerzie"));
  ostatne->addRow(chkKontrolaVerzie);

  btnUlozKonf = Tlacidlo(QStringLiteral("Ulož"), QStringLiteral("btnUlozKonf"), p);
  connect(btnUlozKonf, &QPushButton::clicked, this, &TSYS_NastaveniaForm::UlozKonf);
  auto* layout = new QVBoxLayout(p);
  for (QGroupBox* pBox : {pServer, pZaloha, pOstatne})
    layout->addWidget(pBox);
  layout->addStretch();
  auto* tlacidla = new QHBoxLayout;
  tlacidla->addStretch();
  tlacidla->addWidget(btnUlozKonf);
  layout->addLayout(tlacidla);
  // Comes last because it writes to fields that the groups above have just created.
  LoadRozsirene();
  return p;
}

void TSYS_NastaveniaForm::LoadRozsirene() {
  const TIniFile ini(SYS_Global->IniPath());
  edtInstancia->setText(SYS_Global->GetServer());
  const QString sZaloha = SYS_Global->GetZaloha();
  Browse->setText(QDir::toNativeSeparators(sZaloha));
  // A missing entry counts as "1", so the check for a new version is on until somebody turns it
  // off. A stored value other than "1" shows the box unticked.
  chkKontrolaVerzie->setChecked(ini.ReadString(Ini::System, Ini::KontrolaVerzie, QStringLiteral("1")) == QLatin1String("1"));
  // Updating the client list is a single action and not a setting, so the box starts unticked and
  // its state is not stored.
  chkUpravit->setChecked(false);
}

// Opens the window on the wanted page and returns when it is closed. A page that was not built is
// null in the map and leads to the first tab: asking for the backup with no client chosen shows
// the password page.
void TSYS_NastaveniaForm::Enter(int nZalozka) {
  const QMap<int, QWidget*> aStrany{{nZalozkaSQL, tsSQL},         {nZalozkaProstredie, tsProstredie},
                                    {nZalozkaUzivHeslo, tsUzivHeslo}, {nZalozkaZaloha, tsZaloha},
                                    {nZalozkaObnova, tsObnova},       {nZalozkaRozsirene, tsRozsirene},
                                    {nZalozkaModuly, tsModuly}};
  QWidget* pStrana = aStrany.value(nZalozka);
  pZalozky->setCurrentIndex(pStrana ? pZalozky->indexOf(pStrana) : 0);
  exec();
}

bool TSYS_NastaveniaForm::Save() {
  const QString sZaloha = Browse->text().trimmed();
  // The folder is checked before anything is written, so a refused save leaves the other settings
  // untouched too. An empty field is accepted and removes the folder.
  if (!sZaloha.isEmpty() && !QDir(sZaloha).exists()) {
    SYS_Error->SetFail(QStringLiteral("Neexistujúci adresár pre odloženie zálohy !"));
    Browse->setFocus();
    return false;
  }
  // Stored with forward slashes and turned back into the platform's form for display, so the saved
  // value does not depend on how it was typed.
  SYS_Global->SetZaloha(QDir::fromNativeSeparators(sZaloha));
  SYS_Global->SetServer(edtInstancia->text().trimmed());
  // Written as "1" or "0", the form that LoadRozsirene compares with.
  TIniFile(SYS_Global->IniPath())
      .WriteString(Ini::System, Ini::KontrolaVerzie, chkKontrolaVerzie->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  return true;
}

// Saving comes first, so the client list is updated with the newly entered server already in
// force. The window closes whatever the update returns, since the settings are stored by then.
bool TSYS_NastaveniaForm::UlozKonf() {
  if (!Save())
    return false;
  if (chkUpravit->isChecked())
    UpravitZoznamKlientov();
  accept();
  return true;
}

// Asks first, then backs up while the window keeps showing the progress. The result tells whether
// the backup was made; anything but a clear yes ends it before the work starts.
bool TSYS_NastaveniaForm::Zalohovat() {
  if (SYS_Prompter().Question(QStringLiteral("Skutočne chcete spustiť zálohovanie údajov ?")) != TAnswer::Yes)
    return false;
  // Disabled during the work, as the progress calls handle events while the backup is still
  // running.
  btnZaloha->setEnabled(false);
  TSYS_Zalohovanie zaloha;
  zaloha.OnProgress = [this](int nPos) { Posun(pbZaloha, nPos); };
  zaloha.OnKrok = [this](const QString& sKrok) { lblKrokZalohy->setText(sKrok); };
  // The lambda limits the wait cursor to the backup itself, so the messages that follow appear
  // with the normal cursor.
  const bool bOk = [&] {
    const TSYS_WaitCursor kurzor;
    return zaloha.Zalohuj();
  }();
  btnZaloha->setEnabled(true);
  if (bOk)
    SYS_Error->SetInfo(QStringLiteral("Zálohovanie bolo úspešne dokončené !"));
  // The window closes after the backup, made or not.
  accept();
  return bOk;
}

// The order is fixed: confirm twice, note which database and client are meant, leave the client,
// restore, add the result to the client list and have the main window read it again.
bool TSYS_NastaveniaForm::Obnovit() {
  if (SYS_Prompter().Question(QStringLiteral("Skutočne chcete spustiť obnovu údajov ?")) != TAnswer::Yes ||
      SYS_Prompter().Question(QStringLiteral("Posledná výstraha ! Pokračovať ?")) != TAnswer::Yes)
    return false;
  // The database and client names have to be taken now, because OpustiKlienta closes the
  // connection and clears both.
  const QString sDatabaza = NacitajDatabazu();
  const QString sKlient = SYS_Global->sKlient;
  // One moment serves both the restore and the name of the new client, so the two carry the same
  // time even when the restore takes long.
  const QDateTime dCas = QDateTime::currentDateTime();
  OpustiKlienta();
  btnObnova->setEnabled(false);
  TSYS_Zalohovanie obnova;
  obnova.OnProgress = [this](int nPos) { Posun(pbObnova, nPos); };
  obnova.OnKrok = [this](const QString& sKrok) { lblKrokObnovy->setText(sKrok); };
  bool bOk = false;
  {
    const TSYS_WaitCursor kurzor;
    // The name is empty when the working connection could not answer. The user has left the client
    // by then, and the restore is reported as failed without being started.
    if (sDatabaza.isEmpty())
      SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri obnove databázy !"), QStringLiteral("Nie je pripojená databáza klienta !")));
    else
      bOk = obnova.ObnovKlienta(sDatabaza, dCas);
  }
  btnObnova->setEnabled(true);
  // The restored database is a client of its own.
  if (bOk) {
    const TSYS_Config config(SYS_Global->IniPath());
    // A result of 0 means the entry was not written. The user gets a warning, and the message of
    // success still follows, because the restored database exists even if the list does not know
    // it.
    if (config.AddKlient(TSYS_Zalohovanie::KlientObnovy(sKlient, dCas), obnova.NovaDatabaza()) == 0)
      SYS_Error->SetWarning(QStringLiteral("Klienta sa nepodarilo zapísať do súboru \"%1\": %2 !")
                                .arg(SYS_Global->IniPath(), config.ErrorString()));
  }
  // The second notice of this run: the first one made the main window drop the client, this one
  // comes after the new client may have been added to the list. It is sent after a failure as
  // well.
  if (SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetKlient();
  if (bOk)
    SYS_Error->SetInfo(QStringLiteral("Obnova údajov bola úspešne dokončená !"));
  // The window closes after the restore, made or not; no client stays chosen.
  accept();
  return bOk;
}

// Adds the server's databases that the list lacks, and names them in the closing message. When the
// server cannot be read the failure is reported and the main window is not disturbed.
bool TSYS_NastaveniaForm::UpravitZoznamKlientov() {
  QStringList aPridane;
  try {
    aPridane = TSYS_KlientZoznam::DoplnZoServera();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Zoznam klientov sa nepodarilo upraviť podľa obsahu servera !"), e.Text()));
    return false;
  }
  if (SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetKlient();
  SYS_Error->SetInfo(aPridane.isEmpty()
                         ? QStringLiteral("Na serveri nie je databáza klienta, ktorá by chýbala v zozname klientov.")
                         : QStringLiteral("Do zoznamu klientov boli pridané databázy:\r\r") +
                               aPridane.join(QStringLiteral("\r")));
  return true;
}

// Places the offer of a backup in a shared hook, so that other code can open this window without
// knowing its class. The form is created when the hook is called and therefore sees the client
// chosen at that time.
void InstallSYS_NastaveniaForm() {
  SYS_PonukaZalohy() = [] {
    TSYS_NastaveniaForm form;
    form.Enter(TSYS_NastaveniaForm::nZalozkaZaloha);
  };
}

// The pages of the client database's backup, restore and modules, read anew each
// time one of them becomes the current page.
void TSYS_NastaveniaForm::PageControlChange() {
  // The pages of the set that was not built are null, and so is the current page when there is
  // none. The test of pStrana keeps those two nulls from being taken for a match.
  QWidget* pStrana = pZalozky->currentWidget();
  if (pStrana && pStrana == tsZaloha)
    LoadZaloha();
  else if (pStrana && pStrana == tsObnova)
    LoadObnova();
  else if (pStrana && pStrana == tsModuly)
    LoadModuly();
  else if (pStrana && pStrana == tsRozsirene)
    OhlasChybajuciAdresar();
}

// A remembered folder for the backup copies that is gone is said when the page is
// shown; the page stays usable and the window closes as ever.
void TSYS_NastaveniaForm::OhlasChybajuciAdresar() {
  const QString sZaloha = SYS_Global->GetZaloha();
  // True for a path that is missing and also for one that names a file. An empty setting means
  // that no copy is wanted and gives no warning.
  if (!sZaloha.isEmpty() && !QFileInfo(sZaloha).isDir())
    SYS_Error->SetWarning(QStringLiteral("Adresár zálohy \"%1\" sa nenašiel, zvoľte iný adresár alebo pole vymažte.")
                              .arg(QDir::toNativeSeparators(sZaloha)));
}

// Asks the connection which database it is really on and keeps the answer in sDatabase for
// NacitajMena. A failed query clears it, so no name from an earlier call survives.
QString TSYS_NastaveniaForm::NacitajDatabazu() {
  try {
    sDatabase = SYS_ConnectionForm->SQLConnect.Value(QStringLiteral("SELECT current_database()")).toString();
  } catch (const EKolmar&) {
    sDatabase.clear();
  }
  return sDatabase;
}

void TSYS_NastaveniaForm::LoadZaloha() {
  // The time of the last backup is kept among the client's global variables and is turned into
  // readable text here.
  lblDatum->setText(TSYS_Zalohovanie::PoslednaZaloha(SYS_Global->GetGlobalVar(SYS_Global->sgDatumZalohy)));
  NacitajMena(lblAdresar, lblSubor, lblDodatocna);
}

void TSYS_NastaveniaForm::LoadObnova() { NacitajMena(lblCestaO, lblSuborO, lblDodatocnaO); }

// The dump folder, the dump and its copy of the client database into a page's labels;
// a database that cannot be read leaves them as they are.
void TSYS_NastaveniaForm::NacitajMena(QLabel* pCesta, QLabel* pSubor, QLabel* pDodatocna) {
  // This call also refreshes sDatabase, from which the names below are made, so it has to stay in
  // front of them.
  if (NacitajDatabazu().isEmpty())
    return;
  pCesta->setText(QDir::toNativeSeparators(TSYS_Zalohovanie::AdresarZaloh()));
  pSubor->setText(TSYS_Zalohovanie::SuborZalohy(sDatabase));
  const QString sZip = TSYS_Zalohovanie::CestaZipu(sDatabase);
  // An empty path means that no folder for the copy is set, and the label says so instead of
  // staying blank.
  pDodatocna->setText(sZip.isEmpty() ? QStringLiteral("Nie je nastavený.") : QDir::toNativeSeparators(sZip));
}

// The restore leaves the client first: the main window chooses none (which ends the
// working connection there), and the working connection is closed here also without one.
void TSYS_NastaveniaForm::OpustiKlienta() {
  // The name is cleared before the notice, so the main window finds no client to go back to. The
  // connection is closed after it, as the main window may still use it while it lets the client
  // go.
  SYS_Global->sKlient.clear();
  if (SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetKlient();
  SYS_ConnectionForm->SQLConnect.Disconnect();
  SYS_Global->sDatabaza.clear();
}

// One row per module with its name and a button that shows the state and starts the activation.
// LoadModuly sets the texts and decides which buttons can be used.
QWidget* TSYS_NastaveniaForm::StranaModulov() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsModuly"));
  auto* grid = new QGridLayout(p);
  for (const auto& [sNadpis, nStlpec] : {std::pair{"Zoznam modulov", 0}, std::pair{"Stav", 1}}) {
    auto* pNadpis = new QLabel(QString::fromUtf8(sNadpis), p);
    QFont font = pNadpis->font();
    font.setBold(true);
    pNadpis->setFont(font);
    grid->addWidget(pNadpis, 0, nStlpec);
  }
  // Pairs a module with the member that receives its button. The order must match aMena, since
  // both lists are read with the same index.
  const QList<std::pair<const TSYS_Modul*, QPushButton**>> aRiadky{{&TSYS_AktivaciaModulu::PU(), &btnPU},
                                                                    {&TSYS_AktivaciaModulu::Mzdy(), &btnMZD},
                                                                    {&TSYS_AktivaciaModulu::Sklad(), &btnSKL},
                                                                    {&TSYS_AktivaciaModulu::JU(), &btnJU}};
  const QStringList aMena{QStringLiteral("btnPU"), QStringLiteral("btnMZD"), QStringLiteral("btnSKL"), QStringLiteral("btnJU")};
  for (int i = 0; i < aRiadky.size(); ++i) {
    const TSYS_Modul* pModul = aRiadky[i].first;
    grid->addWidget(new QLabel(pModul->sNazov, p), i + 1, 0);
    QPushButton* pTlacidlo = Tlacidlo(QStringLiteral("Neaktívny"), aMena[i], p);
    // Disabled until LoadModuly has read the state, so a module cannot be activated on the
    // strength of the initial text.
    pTlacidlo->setEnabled(false);
    // The handler keeps a pointer to the module, so the object behind it has to live at least as
    // long as the window.
    connect(pTlacidlo, &QPushButton::clicked, this, [this, pModul] { Aktivovat(*pModul); });
    grid->addWidget(pTlacidlo, i + 1, 1);
    *aRiadky[i].second = pTlacidlo;
  }
  grid->setColumnStretch(0, 1);
  // The row below the last module takes the spare height: four modules fill rows 1 to 4 under the
  // headings, and row 5 stretches.
  grid->setRowStretch(int(aRiadky.size()) + 1, 1);
  return p;
}

// Finds the button by the module's switch. What is neither PU, JU nor payroll falls through to
// btnSKL, so a further module needs a branch of its own here.
QPushButton* TSYS_NastaveniaForm::TlacidloModulu(const TSYS_Modul& m) const {
  if (m.sPrepinac == SYS_Global->sgPU)
    return btnPU;
  if (m.sPrepinac == SYS_Global->sgJU)
    return btnJU;
  return m.sPrepinac == SYS_Global->sgMzdy ? btnMZD : btnSKL;
}

void TSYS_NastaveniaForm::LoadModuly() {
  QMap<QString, bool> mStav;
  QString sChyba;
  try {
    // The cursor lives inside the try block, so it is back to normal before an error message is
    // shown.
    const TSYS_WaitCursor kurzor;
    mStav = TSYS_AktivaciaModulu::Stav(SYS_ConnectionForm->SQLConnect);
  } catch (const EKolmar& e) {
    sChyba = e.Text();
  }
  if (!sChyba.isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Chyba !\r\rChybové hlásenie:\r") + sChyba);
    // Leaves the page whose state could not be read. The change of page calls PageControlChange
    // again, which does nothing for the server page, so this does not loop.
    pZalozky->setCurrentWidget(tsSQL);
    return;
  }
  // A module that is missing from the map reads as false and is shown as inactive.
  for (const TSYS_Modul& m : TSYS_AktivaciaModulu::Moduly())
    TlacidloModulu(m)->setText(mStav.value(m.sPrepinac) ? QStringLiteral("Aktívny") : QStringLiteral("Neaktívny"));
  // The two bookkeeping modules exclude each other; payroll and the warehouse need one.
  const bool bUctovnictvo = mStav.value(SYS_Global->sgPU) || mStav.value(SYS_Global->sgJU);
  // With nothing active, PU and JU can be clicked and the other two cannot. Once PU is active, PU
  // and JU are both locked, and payroll and the warehouse open up unless they are active already.
  btnPU->setEnabled(!bUctovnictvo);
  btnJU->setEnabled(!bUctovnictvo);
  btnMZD->setEnabled(bUctovnictvo && !mStav.value(SYS_Global->sgMzdy));
  btnSKL->setEnabled(bUctovnictvo && !mStav.value(SYS_Global->sgSklad));
}

// Returns true only when the module was activated by this call. The errors of the steps meet in
// one place, so the text is masked and shown once, after the wait cursor is gone.
bool TSYS_NastaveniaForm::Aktivovat(const TSYS_Modul& m) {
  if (SYS_Prompter().Question(QStringLiteral("Nasledujúca funkcia aktivuje modul \"%1\" pre klienta \"%2\" ! Skutočne chcete "
                                             "pokračovať ?")
                                  .arg(m.sNazov, SYS_Global->sKlient)) != TAnswer::Yes)
    return false;
  auto eVysledok = TSYS_AktivaciaModulu::EVysledok::UzAktivny;
  QString sChyba;
  try {
    const TSYS_WaitCursor kurzor;
    // The name comes from the open connection, so the second connection is sure to reach the
    // database the user is working in.
    const QString sDatabaza = SYS_ConnectionForm->SQLConnect.Value(QStringLiteral("SELECT current_database()")).toString();
    TSYS_SqlLibrary library(sLibraryFolder);
    library.Load();
    // The set-up runs as the owner role, on a connection of its own of the same login.
    TSYS_Connection owner(QStringLiteral("kolmar_moduly"));
    owner.Connect(TSYS_ConnectionForm::LoginInfo(sDatabaza));
    // session_user is the login itself, whatever role the session has taken on. Testing its
    // membership first gives the user a plain reason and stops before any set-up script is run.
    if (!owner.Value(QStringLiteral("SELECT pg_has_role(session_user, 'ksz', 'MEMBER')")).toBool())
      throw EKolmar(QStringLiteral("Prihlásený užívateľ \"%1\" nemôže konať za vlastníka databázy, modul môže aktivovať len "
                                   "administrátor !")
                        .arg(SYS_Global->sUserLogin));
    // The scripts are handed over by name through a callback that refers to the local library, so
    // they must be fetched during this call.
    eVysledok = TSYS_AktivaciaModulu::Aktivuj(owner, m, [&](const QString& sMeno) { return library.Script(sMeno); });
  } catch (const EKolmar& e) {
    sChyba = e.Text();
  }
  if (!sChyba.isEmpty()) {
    // An error text may quote the login data, so the password is masked before it is shown. The
    // test for empty matters, because replacing an empty text would put the stars between the
    // characters.
    if (!SYS_Global->sUserPassword.isEmpty())
      sChyba.replace(SYS_Global->sUserPassword, QStringLiteral("*****"));
    SYS_Error->SetFail(QStringLiteral("Chyba pri aktivácií modulu !\r\rChybové hlásenie:\r") + sChyba);
    return false;
  }
  // The state on the page was out of date, for instance because the module was activated from
  // another workstation. It is read again, and the window stays open.
  if (eVysledok == TSYS_AktivaciaModulu::EVysledok::UzAktivny) {
    SYS_Error->SetWarning(QStringLiteral("Modul \"%1\" je už aktívny !").arg(m.sNazov));
    LoadModuly();
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Aktivácia modulu bola úspešná !"));
  // The main window takes up the client anew, so that it can reflect the added module, and then
  // this window closes.
  if (SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetKlient();
  accept();
  return true;
}
