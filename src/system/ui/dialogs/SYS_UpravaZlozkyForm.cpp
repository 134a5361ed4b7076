/*
 * Lays out a small modal dialog with two text fields and wires its buttons to accept and reject.
 * It neither loads nor saves anything: the caller fills the public fields before exec and reads
 * them after Accepted.
 */
#include "system/ui/dialogs/SYS_UpravaZlozkyForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSYS_UpravaZlozkyForm::TSYS_UpravaZlozkyForm(QWidget* pParent)
    : QDialog(pParent), edtNazov(new QLineEdit(this)), edtMaska(new QLineEdit(this)),
      btnOK(new QPushButton(QStringLiteral("Ulož"), this)), btnSkonci(new QPushButton(QStringLiteral("&Skonči"), this)) {
  setWindowTitle(QStringLiteral("Parametre zložky"));
  // The lengths of ksz.zlozky.nazov and ksz.zlozky.maska.
  edtNazov->setMaxLength(100);
  // The limit keeps a typed text from outgrowing its column; it has to change together with the
  // column.
  edtMaska->setMaxLength(38);
  edtNazov->setMinimumWidth(300);

  auto* pForm = new QFormLayout;
  pForm->addRow(QStringLiteral("Názov zložky"), edtNazov);
  pForm->addRow(QStringLiteral("Maska dokladov"), edtMaska);
  auto* pButtons = new QHBoxLayout;
  pButtons->addStretch();
  pButtons->addWidget(btnOK);
  pButtons->addWidget(btnSkonci);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addLayout(pForm);
  pLayout->addLayout(pButtons);

  // Enter in either field saves.
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnSkonci, &QPushButton::clicked, this, &QDialog::reject);
}
