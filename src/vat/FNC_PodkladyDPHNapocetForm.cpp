/*
 * Asks for the kind and period of the VAT working papers and the date up to which payments are
 * counted. FInit refuses working years before 2016 and otherwise presets the period from the
 * firm's settings. The two radio buttons switch which lists are enabled, and Vstup reads the
 * editors and tblParams into one input record. The list of months is filled only in FInit, so it
 * is empty until then.
 */
#include "vat/FNC_PodkladyDPHNapocetForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace SYS_Layout;

namespace {

// The number is stored in MESIACE and handed on unchanged by Vstup as nMesiace; the text names the
// months within the quarter, so code 4 in the third quarter is July. The static list is built once
// and its reference stays valid.
const TSYS_ComboColumn& MesiaceStvrtroka() {
  static const TSYS_ComboColumn kody{{{1, QStringLiteral("1. 2. 3.")},
                                      {2, QStringLiteral("1. 2.")},
                                      {3, QStringLiteral("2. 3.")},
                                      {4, QStringLiteral("1.")},
                                      {5, QStringLiteral("3.")}}};
  return kody;
}

} // namespace

TFNC_PodkladyDPHNapocetForm::TFNC_PodkladyDPHNapocetForm() {
  setObjectName(QStringLiteral("FNC_PodkladyDPHNapocetForm"));
  setWindowTitle(QStringLiteral("Nápočet podkladov pre DPH"));
  btnCancel->setText(QStringLiteral("Skonči"));
  tblParams.AddField(QStringLiteral("DRUH_VYKAZU"), TFieldType::String, 1);
  tblParams.AddField(QStringLiteral("MESIACE"), TFieldType::Integer);
  tblParams.AddField(QStringLiteral("DATUM"), TFieldType::Date);

  auto* pPanel = new QVBoxLayout(PanelClient);
  auto* pSkupina = new QGroupBox(QStringLiteral("Parametre"), PanelClient);
  auto* pObdobie = new QGridLayout;
  rbtDPH_Mesiac = new QRadioButton(QStringLiteral("podľa mesiacov"), pSkupina);
  rbtDPH_Mesiac->setObjectName(QStringLiteral("rbtDPH_Mesiac"));
  cmbMesiac = new QComboBox(pSkupina);
  cmbMesiac->setObjectName(QStringLiteral("cmbMesiac"));
  rbtDPH_Stvrtrok = new QRadioButton(QStringLiteral("podľa štvrťrokov"), pSkupina);
  rbtDPH_Stvrtrok->setObjectName(QStringLiteral("rbtDPH_Stvrtrok"));
  cmbStvrtrok = new QComboBox(pSkupina);
  cmbStvrtrok->setObjectName(QStringLiteral("cmbStvrtrok"));
  // The quarters stand in order, so Vstup gets the number as index plus one.
  for (int q = 1; q <= 4; ++q)
    cmbStvrtrok->addItem(QStringLiteral("%1. štvrťrok").arg(q));
  pObdobie->addWidget(rbtDPH_Mesiac, 0, 0);
  pObdobie->addWidget(cmbMesiac, 0, 1);
  pObdobie->addWidget(rbtDPH_Stvrtrok, 1, 0);
  pObdobie->addWidget(cmbStvrtrok, 1, 1);
  auto* pParametre = new QWidget(pSkupina);
  TSYS_FormLayout(pParametre, tblParams)
      .Row("Druh výkazu:", Combo(QStringLiteral("DRUH_VYKAZU"),
                                 TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DruhVykazuKVDPH))
                               .Do(cmbDruh))
      .Row("Mesiace v štvrťroku:", Combo(QStringLiteral("MESIACE"), MesiaceStvrtroka()).Do(cmbMesiace));
  // The layout chain above stores the editors it creates in these members, so they can be named
  // only after it has run.
  cmbDruh->setObjectName(QStringLiteral("cmbDruh"));
  cmbMesiace->setObjectName(QStringLiteral("cmbMesiace"));
  auto* pSkupinaLayout = new QVBoxLayout(pSkupina);
  pSkupinaLayout->addLayout(pObdobie);
  pSkupinaLayout->addWidget(pParametre);
  pPanel->addWidget(pSkupina);
  auto* pDatum = new QWidget(PanelClient);
  TSYS_FormLayout(pDatum, tblParams)
      .Row("Nápočet úhrad k dátumu:", Date(QStringLiteral("DATUM")).Do(edtDatum),
           "( keď sa DPH uplatňuje na základe prijatia platby )");
  edtDatum->setObjectName(QStringLiteral("edtDatum"));
  pPanel->addWidget(pDatum);
  // The signal toggled comes for the button switched off as well as for the one switched on, and
  // also after setChecked. The test lets only the button switched on set the lists; without it the
  // two handlers would work against each other.
  connect(rbtDPH_Mesiac, &QRadioButton::toggled, this, [this](bool b) {
    if (b)
      rbtDPH_MesiacClick();
  });
  connect(rbtDPH_Stvrtrok, &QRadioButton::toggled, this, [this](bool b) {
    if (b)
      rbtDPH_StvrtrokClick();
  });
}

// The payment date is proposed as the last day of the preset period: month 5 of a monthly payer
// gives the end of May, quarter 2 of a quarterly payer gives month 3 * 2 = 6, the end of June.
// Later changes of the period leave the date as it is.
bool TFNC_PodkladyDPHNapocetForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // Tested before anything is filled. A working year that is not a number reads as 0 and is
  // refused too.
  if (SYS_Global->sRok.toInt() < 2016) {
    SYS_Error->SetFail(QStringLiteral("Funkciu je povolené spúšťať len od 1.1.2016 !"));
    return false;
  }
  tblParams.FieldByName(QStringLiteral("DRUH_VYKAZU")).SetAsString(QStringLiteral("R"));
  tblParams.FieldByName(QStringLiteral("MESIACE")).SetAsInteger(1);
  FillMesiace(cmbMesiac);
  const bool bMesacny = SYS_Global->GetLokalVar(SYS_Global->srMesacnyPlatca) == QLatin1String("A");
  const QString sKod = SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie);
  // A closed year ("013", "500") opens on its last month or quarter.
  const int nMesiac = std::clamp(sKod.mid(1, 2).toInt(), 1, 12);
  // The quarter is the first character of the code and the month the two after it. "013" gives
  // month 13, lowered to 12; "500" gives quarter 5, lowered to 4. An empty code gives 0 for both,
  // raised to 1.
  const int nStvrtrok = std::clamp(sKod.left(1).toInt(), 1, 4);
  if (bMesacny) {
    cmbMesiac->setCurrentIndex(nMesiac - 1);
    cmbStvrtrok->setCurrentIndex(0);
    rbtDPH_Mesiac->setChecked(true);
    // Called directly because setChecked sends no signal when the button is already checked. The
    // handler only sets enabled states, so running it twice changes nothing.
    rbtDPH_MesiacClick();
  } else {
    cmbMesiac->setCurrentIndex(0);
    cmbStvrtrok->setCurrentIndex(nStvrtrok - 1);
    rbtDPH_Stvrtrok->setChecked(true);
    rbtDPH_StvrtrokClick();
  }
  // VAT on payment is declared for the period the payment arrived in: the whole
  // quarter of a quarterly payer.
  tblParams.FieldByName(QStringLiteral("DATUM"))
      .SetAsDate(GetKoniecMesiaca(bMesacny ? nMesiac : 3 * nStvrtrok, SYS_Global->sRok));
  return true;
}

// The months within a quarter have no use for a monthly period, so that list is disabled along
// with the quarters. Both keep their values.
void TFNC_PodkladyDPHNapocetForm::rbtDPH_MesiacClick() {
  cmbMesiac->setEnabled(true);
  cmbStvrtrok->setEnabled(false);
  cmbMesiace->setEnabled(false);
}

void TFNC_PodkladyDPHNapocetForm::rbtDPH_StvrtrokClick() {
  cmbMesiac->setEnabled(false);
  cmbStvrtrok->setEnabled(true);
  cmbMesiace->setEnabled(true);
}

// Month and quarter are both filled; bMesiac says which one applies, and nMesiace matters only
// with a quarter.
TUCT_NapocetPodkladovDPH::TVstup TFNC_PodkladyDPHNapocetForm::Vstup() const {
  TUCT_NapocetPodkladovDPH::TVstup v;
  v.bMesiac = rbtDPH_Mesiac->isChecked();
  // The month is taken from the shown name, the quarter below from its position, so the texts of
  // cmbMesiac have to be names that GetCisloMesiaca knows.
  v.nMesiac = GetCisloMesiaca(cmbMesiac->currentText());
  v.nStvrtrok = cmbStvrtrok->currentIndex() + 1;
  v.nMesiace = int(tblParams.FieldByName(QStringLiteral("MESIACE")).AsInteger());
  v.sDruh = tblParams.FieldByName(QStringLiteral("DRUH_VYKAZU")).AsString();
  v.dUhrady = tblParams.FieldByName(QStringLiteral("DATUM")).AsDate();
  return v;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_PodkladyDPHNapocetForm);
