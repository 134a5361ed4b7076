#include "system/shell/WIZ_KlientForm.h"

#include "system/core/SYS_Config.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_ExportRoutines.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Prompter.h"
#include "system/shell/SYS_Klient.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString Chyba(const QString& sText) { return QStringLiteral("Chyba!\r\r") + sText; }
QString NedaSaZapisat() {
  return QStringLiteral("Do súboru \"%1\" sa nedá zapisovať !").arg(SYS_Global->IniPath());
}
// The file was changed while the wizard was open.
QString NieJeVZozname(const QString& sNazov) {
  return QStringLiteral("Klient \"%1\" už nie je v zozname klientov !").arg(sNazov);
}
} // namespace

TWIZ_KlientForm::TWIZ_KlientForm(TSYS_Klient& k, QWidget* parent) : QDialog(parent), klient(k) {
  setWindowTitle(QStringLiteral("Klienti"));
  setObjectName(QStringLiteral("TWIZ_KlientForm"));
  lstKlienti = new QTreeWidget(this);
  lstKlienti->setObjectName(QStringLiteral("lstKlienti"));
  lstKlienti->setRootIsDecorated(false);
  lstKlienti->setHeaderLabels({QStringLiteral("Názov klienta"), QStringLiteral("Databáza")});
  lstKlienti->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  edtNazov = new QLineEdit(this);
  edtNazov->setObjectName(QStringLiteral("edtNazov"));
  edtDatabaza = new QLineEdit(this);
  edtDatabaza->setObjectName(QStringLiteral("edtDatabaza"));
  // The database name follows the client's name until the user types one.
  connect(edtNazov, &QLineEdit::textEdited, this, [this](const QString& s) {
    if (!edtDatabaza->isModified())
      edtDatabaza->setText(StrToAsciiLower(s));
  });
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Názov klienta:"), edtNazov);
  form->addRow(QStringLiteral("Databáza:"), edtDatabaza);
  auto* btnVytvor = new QPushButton(QStringLiteral("Vytvoriť klienta"), this);
  btnVytvor->setObjectName(QStringLiteral("btnVytvor"));
  form->addRow(QString(), btnVytvor);
  connect(btnVytvor, &QPushButton::clicked, this, [this] {
    if (Vytvor())
      accept();
  });
  auto* grpNovy = new QGroupBox(QStringLiteral("Nový klient"), this);
  grpNovy->setLayout(form);

  edtUKlient = new QLineEdit(this);
  edtUKlient->setObjectName(QStringLiteral("edtUKlient"));
  edtUDatabaza = new QLineEdit(this);
  edtUDatabaza->setObjectName(QStringLiteral("edtUDatabaza"));
  edtUDatabaza->setReadOnly(true);
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), this);
  connect(shortcut, &QShortcut::activated, this, [this] { edtUDatabaza->setReadOnly(false); });
  btnUloz = new QPushButton(QStringLiteral("Uložiť zmeny"), this);
  btnUloz->setObjectName(QStringLiteral("btnUloz"));
  btnVymaz = new QPushButton(QStringLiteral("Vymazať zo zoznamu"), this);
  btnVymaz->setObjectName(QStringLiteral("btnVymaz"));
  connect(btnUloz, &QPushButton::clicked, this, [this] {
    if (Uloz())
      accept();
  });
  connect(btnVymaz, &QPushButton::clicked, this, [this] {
    if (Vymaz())
      accept();
  });
  auto* formU = new QFormLayout;
  formU->addRow(QStringLiteral("Názov klienta:"), edtUKlient);
  formU->addRow(QStringLiteral("Databáza:"), edtUDatabaza);
  auto* buttonsU = new QHBoxLayout;
  buttonsU->addWidget(btnUloz);
  buttonsU->addWidget(btnVymaz);
  formU->addRow(QString(), buttonsU);
  auto* grpVybrany = new QGroupBox(QStringLiteral("Vybraný klient (databáza na serveri zostáva)"), this);
  grpVybrany->setLayout(formU);
  connect(lstKlienti, &QTreeWidget::currentItemChanged, this, [this] { VybranyKlient(); });

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("Zavrieť"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Klienti pracovnej stanice:"), this));
  layout->addWidget(lstKlienti);
  layout->addWidget(grpVybrany);
  layout->addWidget(grpNovy);
  layout->addWidget(buttons);
  resize(520, 520);
  FillList();
}

void TWIZ_KlientForm::FillList() {
  lstKlienti->clear();
  for (const TKlientIni& k : TSYS_Config(SYS_Global->IniPath()).Klienti())
    lstKlienti->addTopLevelItem(new QTreeWidgetItem({k.sNazov, k.sDatabaza}));
  lstKlienti->setCurrentItem(lstKlienti->topLevelItem(0));
  VybranyKlient();
}

void TWIZ_KlientForm::VybranyKlient() {
  const QTreeWidgetItem* item = lstKlienti->currentItem();
  edtUKlient->setText(item ? item->text(0) : QString());
  edtUDatabaza->setText(item ? item->text(1) : QString());
  edtUDatabaza->setReadOnly(true);
  for (QWidget* w : {static_cast<QWidget*>(edtUKlient), static_cast<QWidget*>(btnUloz), static_cast<QWidget*>(btnVymaz)})
    w->setEnabled(item != nullptr);
}

QString TWIZ_KlientForm::Vybrany() const {
  const QTreeWidgetItem* item = lstKlienti->currentItem();
  return item ? item->text(0) : QString();
}

bool TWIZ_KlientForm::Enter() { return exec() == QDialog::Accepted; }

bool TWIZ_KlientForm::Vytvor() {
  const QString sNazov = edtNazov->text().trimmed(), sDatabaza = edtDatabaza->text().trimmed();
  if (sNazov.isEmpty() || sDatabaza.isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Názov klienta a databáza sú povinné údaje !"));
    return false;
  }
  if (!klient.CreateKlient(sNazov, sDatabaza))
    return false;
  sNovy = sNazov;
  FillList();
  return true;
}

// The entry is found by its old name, as the readers of the file find a client.
bool TWIZ_KlientForm::Uloz() {
  const QString sOld = Vybrany();
  const QString sNazov = edtUKlient->text().trimmed(), sDatabaza = edtUDatabaza->text().trimmed();
  if (sOld.isEmpty())
    return false;
  if (sNazov.isEmpty() || sDatabaza.isEmpty()) {
    SYS_Error->SetWarning(QStringLiteral("Treba vyplniť všetky položky!"));
    return false;
  }
  const TSYS_Config config(SYS_Global->IniPath());
  const std::optional<TKlientIni> k = config.FindKlient(sOld);
  if (!k) {
    SYS_Error->SetFail(Chyba(NieJeVZozname(sOld)));
    return false;
  }
  // A second entry of the same name would hide one of the two from the list.
  const std::optional<TKlientIni> other = config.FindKlient(sNazov);
  if (other && other->nCislo != k->nCislo) {
    SYS_Error->SetInfo(QStringLiteral("Klient \"%1\" už existuje !").arg(sNazov));
    return false;
  }
  if (!config.ChangeKlient(sOld, sNazov, sDatabaza)) {
    SYS_Error->SetFail(Chyba(NedaSaZapisat()));
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Údaje klienta boli úspešne zmenené !"));
  sNovy.clear();
  return true;
}

bool TWIZ_KlientForm::Vymaz() {
  const QString sNazov = Vybrany();
  if (sNazov.isEmpty() ||
      SYS_Prompter().Question(QStringLiteral("Skutočne vymazať klienta: ") + sNazov + QStringLiteral(" ?"), false,
                              TAnswer::No) != TAnswer::Yes)
    return false;
  const TSYS_Config config(SYS_Global->IniPath());
  if (!config.FindKlient(sNazov)) {
    SYS_Error->SetFail(Chyba(NieJeVZozname(sNazov)));
    return false;
  }
  if (!config.DeleteKlient(sNazov)) {
    SYS_Error->SetFail(Chyba(NedaSaZapisat()));
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Klient \"%1\" bol úspešne vymazaný !").arg(sNazov));
  sNovy.clear();
  return true;
}
