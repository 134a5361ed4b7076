/*
 * Offers texts already stored in a column so that one can be picked again. Enter builds and runs
 * the query, fills the list and opens the dialog; Chosen then reads the current row. The list is
 * filled anew on each Enter, so one object can serve several columns.
 */
#include "system/ui/dialogs/SYS_TextForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSYS_TextForm::TSYS_TextForm(QWidget* pParent) : QDialog(pParent), pGrid(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Texty riadkov"));
  pGrid->setObjectName(QStringLiteral("DevGrid"));
  auto* pOk = new QPushButton(QStringLiteral("&OK"), this);
  pOk->setObjectName(QStringLiteral("btnOk"));
  auto* pZrus = new QPushButton(QStringLiteral("&Zruš"), this);
  pZrus->setObjectName(QStringLiteral("btnZrus"));
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(pGrid);
  auto* pButtons = new QHBoxLayout;
  pButtons->addStretch();
  pButtons->addWidget(pOk);
  pButtons->addWidget(pZrus);
  pLayout->addLayout(pButtons);
  connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(pZrus, &QPushButton::clicked, this, &QDialog::reject);
  connect(pGrid, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// Column and table names cannot be bound as parameters, so they go through CheckedIdentifier
// before they are joined into the statement. sCondition is joined in as it stands: it must be
// valid SQL, with its values in params. Throws EKolmar when the number of years is not a whole
// number.
int TSYS_TextForm::Enter(const QString& sField, const QString& sTable, const QString& sCondition,
                         const TSYS_Params& params) {
  const QString sColumn = CheckedIdentifier(sField);
  const QString sFrom = CheckedIdentifier(sTable);
  bool bOk = false;
  const int nRoky = SYS_Global->GetLokalVar(SYS_Global->srPonukatLenRoky).trimmed().toInt(&bOk);
  if (!bOk)
    throw EKolmar(QStringLiteral("Počet rokov ponuky textov nie je celé číslo !"));
  TSYS_Params all = params;
  // The oldest year offered: with sRok "2024" and 3 years it is 2021, and 2021 itself still
  // counts. A row without a register record has a null year and drops out of the comparison,
  // despite the outer join.
  all.Set(QStringLiteral("najstarsi_rok"), SYS_Global->sRok.toInt() - nRoky);
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT DISTINCT ") + sColumn + QStringLiteral("\n  FROM ") + sFrom +
          QStringLiteral("\n  LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = ") + sFrom +
          QStringLiteral(".cislo_subjektu \n WHERE ") + sCondition +
          QStringLiteral(" AND (s.rok >= :najstarsi_rok) \n ORDER BY ") + sColumn,
      all);
  pGrid->clear();
  for (int i = 0; i < r.RowCount(); ++i)
    pGrid->addItem(r.AsString(i, 0));
  if (pGrid->count() == 0) {
    SYS_Error->SetInfo(QStringLiteral("Ponuka je prázdna !"));
    return QDialog::Rejected;
  }
  // With the first row current, OK pressed straight away already gives a text.
  pGrid->setCurrentRow(0);
  return exec();
}

// Empty when no row is current, as before the first Enter.
QString TSYS_TextForm::Chosen() const { return pGrid->currentItem() ? pGrid->currentItem()->text() : QString(); }
