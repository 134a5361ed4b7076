/*
 * Shows a switch for manual funds and one box per fund, all bound to the wage-data line. Boxes and
 * clearing both run over aStlpce, so a fund added there gets its box and its reset together.
 */
#include "payroll/employees/MZD_MzdoveUdajeFondyForm.h"

#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QPushButton>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The funds by their columns and boxes' captions.
const std::pair<const char*, const char*> aStlpce[] = {
    {"zdr", "ZP (zdravotné)"},     {"nem", "NP (nemocenské)"}, {"sta", "ST (starobné)"},   {"inv", "IP (invalidné)"},
    {"zam", "PvN (zamestnanosť)"}, {"ura", "UP (úrazové)"},    {"gar", "GP (garančné)"}, {"rez", "PdRF (rezervný)"}};

} // namespace

TMZD_MzdoveUdajeFondyForm::TMZD_MzdoveUdajeFondyForm(TSYS_DataSet& polozka, QWidget* pParent)
    : TSYS_BaseForm(pParent), polozka(polozka) {
  setObjectName(S("MZD_MzdoveUdajeFondyForm"));
  setWindowTitle(S("Nastavenie fondov"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* pPolia = new QWidget(this);
  TSYS_FormLayout l(pPolia, polozka);
  l.Row(Check(S("f_rucne"), S("Fondy individuálne")).Do(DBF_rucne));
  for (const auto& [sStlpec, sNazov] : aStlpce) {
    TSYS_DBCheckBox* p = nullptr;
    l.Row(Check(S(sStlpec), S(sNazov)).Do(p));
    aFondy << p;
  }
  btnOk = new QPushButton(S("OK"), this);
  btnOk->setObjectName(S("btnOk"));
  auto* pGrid = new QGridLayout(this);
  pGrid->addWidget(pPolia, 0, 0);
  pGrid->addWidget(btnOk, 1, 0, Qt::AlignRight);
  // Qt emits clicked for the user's action and not for setChecked(), so loading a value into the
  // box does not clear the funds.
  connect(DBF_rucne, &QCheckBox::clicked, this, &TMZD_MzdoveUdajeFondyForm::DBF_rucneClick);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  FormCreate();
}

void TMZD_MzdoveUdajeFondyForm::DBF_rucneClick() {
  const bool bRucne = DBF_rucne->isChecked();
  for (TSYS_DBCheckBox* p : std::as_const(aFondy))
    p->setEnabled(bRucne);
  // In browse state the call just enables or disables the boxes. On a line being edited with the
  // switch off it writes "N" to the funds, even when called before the dialog is shown.
  if (bRucne || polozka.State() == TDataSetState::Browse)
    return;
  for (const auto& s : aStlpce)
    polozka.FieldByName(s.first).SetAsString(S("N"));
}
