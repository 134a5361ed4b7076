#include "system/shell/WIZ_KlientForm.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_ExportRoutines.h"
#include "system/shell/SYS_Klient.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TWIZ_KlientForm::TWIZ_KlientForm(TSYS_Klient& k, QWidget* parent) : QDialog(parent), klient(k) {
  setWindowTitle(QStringLiteral("Klienti"));
  setObjectName(QStringLiteral("TWIZ_KlientForm"));
  lstKlienti = new QListWidget(this);
  lstKlienti->setObjectName(QStringLiteral("lstKlienti"));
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
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* btnVytvor = buttons->addButton(QStringLiteral("Vytvoriť klienta"), QDialogButtonBox::ActionRole);
  btnVytvor->setObjectName(QStringLiteral("btnVytvor"));
  buttons->addButton(QStringLiteral("Zavrieť"), QDialogButtonBox::RejectRole);
  connect(btnVytvor, &QPushButton::clicked, this, [this] {
    if (Vytvor())
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Klienti pracovnej stanice:"), this));
  layout->addWidget(lstKlienti);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(460, 380);
  FillList();
}

void TWIZ_KlientForm::FillList() {
  lstKlienti->clear();
  lstKlienti->addItems(TSYS_Klient::KlientList());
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
