/*
 * Asks for the target year of a copied record, offering the years listed in ksz.uzavierky. The
 * constructor builds the widgets and then calls FormCreate, which loads the list; after the dialog
 * closes, Rok gives the choice.
 */
#include "system/ui/dialogs/SYS_VyberRokaForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSYS_VyberRokaForm::TSYS_VyberRokaForm(QWidget* pParent) : TSYS_BaseForm(pParent), cmbRok(new QComboBox(this)) {
  setWindowTitle(QStringLiteral("Výber obdobia pre kopírovanie"));
  cmbRok->setObjectName(QStringLiteral("cmbRok"));
  auto* pOk = new QPushButton(QStringLiteral("OK"), this);
  pOk->setObjectName(QStringLiteral("btnOK"));
  auto* pLayout = new QVBoxLayout(this);
  auto* pRow = new QHBoxLayout;
  pRow->addWidget(new QLabel(QStringLiteral("Cieľový rok nového záznamu:"), this));
  pRow->addWidget(cmbRok);
  pLayout->addLayout(pRow);
  pLayout->addWidget(pOk, 0, Qt::AlignRight);
  connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
  // Must follow the creation of cmbRok, which FormCreate fills.
  FormCreate();
}

void TSYS_VyberRokaForm::FormCreate() {
  TSYS_BaseForm::FormCreate();
  // Emptied first, so a repeated call does not double the years.
  cmbRok->clear();
  try {
    const TSYS_Result r =
        SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("SELECT rok FROM ksz.uzavierky ORDER BY rok "));
    for (int i = 0; i < r.RowCount(); ++i)
      cmbRok->addItem(r.AsString(i, 0));
    // Preselects the program's current year. If it is not in the list, findText gives -1, nothing
    // is selected and Rok returns an empty text until the user picks a year.
    cmbRok->setCurrentIndex(cmbRok->findText(SYS_Global->sRok));
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri inicializácií zoznamu rokov, chybové hlásenie: ") +
                       ExceptionText(std::current_exception()));
  }
}

QString TSYS_VyberRokaForm::Rok() const { return cmbRok->currentText(); }
