/*
 * Builds the dialog in which the current row of QSel is the choice. The constructor creates an
 * unopened query and the widgets and leads each way of choosing to accept(). The caller then sets
 * up and opens QSel and calls Zobraz, which ties the grid and the search to it. accept() carries
 * no row of its own, so the result is wherever QSel stands when the dialog closes.
 */
#include "reports/letters/REP_UpomienkyPartnerForm.h"

#include "system/data/datasets/SYS_Query.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TREP_UpomienkyPartnerForm::TREP_UpomienkyPartnerForm(QWidget* pParent) : QDialog(pParent) {
  setObjectName(QStringLiteral("REP_UpomienkyPartnerForm"));
  setWindowTitle(QStringLiteral("Výber obchodného partnera"));
  resize(560, 420);
  QSel = CreateQuery();
  auto* pLayout = new QVBoxLayout(this);
  auto* pHladaj = new QHBoxLayout;
  auto* lblHladaj = new QLabel(QStringLiteral("&Hľadaj:"), this);
  HladajEdit = new TWLookupEdit(this);
  HladajEdit->setObjectName(QStringLiteral("HladajEdit"));
  // The buddy makes Alt+H of the label move to the search; without it the mnemonic would do
  // nothing.
  lblHladaj->setBuddy(HladajEdit);
  pHladaj->addWidget(lblHladaj);
  pHladaj->addWidget(HladajEdit, 1);
  pLayout->addLayout(pHladaj);
  Grid = new TSYS_Grid(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  pLayout->addWidget(Grid, 1);
  auto* pTlacidla = new QHBoxLayout;
  btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnZrus = new QPushButton(QStringLiteral("&Zruš"), this);
  btnZrus->setObjectName(QStringLiteral("btnZrus"));
  pTlacidla->addStretch();
  pTlacidla->addWidget(btnOK);
  pTlacidla->addWidget(btnZrus);
  pLayout->addLayout(pTlacidla);
  // Enter chooses the row, wherever it is pressed: no button takes it first.
  btnOK->setAutoDefault(false);
  btnZrus->setAutoDefault(false);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnZrus, &QPushButton::clicked, this, &QDialog::reject);
  // The grid's request to edit a row means choosing it here, so it ends the dialog as OK does.
  connect(Grid, &TSYS_Grid::EditRequested, this, &QDialog::accept);
  connect(HladajEdit, &QLineEdit::returnPressed, this, &QDialog::accept);
}

// Call it once, after QSel is open: the columns are added without clearing earlier ones, and
// dlzsuma is looked up among the fields of QSel.
void TREP_UpomienkyPartnerForm::Zobraz() {
  Grid->SetDataSet(QSel.get());
  Grid->AddColumn(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 260);
  Grid->AddColumn(QStringLiteral("partner_refer"), QStringLiteral("Číslo p."), 90);
  Grid->AddColumn(QStringLiteral("dlzsuma"), QStringLiteral("Dlžná suma v TM"), 120);
  QSel->FieldByName("dlzsuma").DisplayFormat = QStringLiteral(",0.00");
  // The titles choose nothing here: the search stays on the name.
  Grid->Header().setSectionsClickable(false);
  HladajEdit->SetDataSource(QSel.get());
  HladajEdit->SetGrid(Grid);
  HladajEdit->SetDataField(QStringLiteral("partner_nazov"));
  HladajEdit->setFocus();
}
