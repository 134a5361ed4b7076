/*
 * Builds the dialog for a new attachment on a six-row grid and fills its fields from a file the
 * user picks. The browse button's handler passes the chosen path to NastavSubor, which sets path
 * and description together. No document is created here: OK and Cancel only end the dialog with a
 * result, and what was entered stays in the public widgets.
 */
#include "system/ui/forms/SYS_SpravaDokumentovNovy.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TSYS_SpravaDokumentovNovy::TSYS_SpravaDokumentovNovy(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setObjectName(QStringLiteral("SYS_SpravaDokumentovNovy"));
  setWindowTitle(QStringLiteral("Vytvorenie novej prílohy"));
  auto* pGrid = new QGridLayout(this);
  const auto edit = [&](int nRow, const char* sName, const QString& sLabel) {
    auto* p = new QLineEdit(this);
    p->setObjectName(QString::fromLatin1(sName));
    pGrid->addWidget(new QLabel(sLabel, this), nRow, 0);
    pGrid->addWidget(p, nRow, 1);
    return p;
  };
  edtPopis = edit(0, "edtPopis", QStringLiteral("Popis"));
  edtCesta = edit(1, "edtCesta", QStringLiteral("Názov súboru a cesta"));
  // Row 3, because row 2 holds the browse button, directly under the path it fills.
  edtPoznamka = edit(3, "edtPoznamka", QStringLiteral("Poznámka"));
  edtCesta->setMinimumWidth(360);
  btnPrehladavat = new QPushButton(QStringLiteral("Prehľadávať ..."), this);
  btnPrehladavat->setObjectName(QStringLiteral("btnPrehladavat"));
  pGrid->addWidget(btnPrehladavat, 2, 1, Qt::AlignRight);
  chkDB = new QCheckBox(QStringLiteral("uložiť do databázy"), this);
  chkDB->setObjectName(QStringLiteral("chkDB"));
  // Only the exact text "1" ticks the box at the start; an empty or other setting leaves it clear.
  chkDB->setChecked(SYS_Global->sDocumentIntoDB == QLatin1String("1"));
  pGrid->addWidget(chkDB, 4, 1);

  auto* pButtons = new QHBoxLayout;
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Zruš"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  pButtons->addStretch(1);
  pButtons->addWidget(btnOK);
  pButtons->addWidget(btnCancel);
  pGrid->addLayout(pButtons, 5, 0, 1, 2);

  connect(btnPrehladavat, &QPushButton::clicked, this, &TSYS_SpravaDokumentovNovy::btnPrehladavatClick);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The size hint comes from the layout, so the size is fixed only after every row has been added.
  setFixedSize(sizeHint());
  FormCreate();
}

void TSYS_SpravaDokumentovNovy::btnPrehladavatClick() {
  try {
    const QString sSubor = QFileDialog::getOpenFileName(this, QString(), SYS_Global->sDefaultDokPath,
                                                        QStringLiteral("Všetky súbory (*)"));
    // A cancelled file dialog returns an empty string; the fields then keep what they held.
    if (!sSubor.isEmpty())
      NastavSubor(sSubor);
  } catch (...) {
    SYS_Error->SetWarning(QStringLiteral("Súbor sa nedá otvorit!"));
  }
}

void TSYS_SpravaDokumentovNovy::NastavSubor(const QString& sSubor) {
  edtCesta->setText(sSubor);
  // Replaces a description already typed; "/docs/zmluva.pdf" gives "zmluva.pdf", extension
  // included.
  edtPopis->setText(QFileInfo(sSubor).fileName());
}
