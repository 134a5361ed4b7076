#include "reports/vat/REP_VolbyDPH.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace REP_VolbyDPH {

QRadioButton* Prepinac(const char* sMeno, const QString& sText, QWidget* pRodic) {
  auto* p = new QRadioButton(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QComboBox* Zoznam(const char* sMeno, QWidget* pRodic) {
  auto* p = new QComboBox(pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QGroupBox* TitulATlacit(QWidget* pKlient, QVBoxLayout*& pLayout, QLabel*& lblTitle, QVBoxLayout*& pTlacit) {
  pLayout = new QVBoxLayout(pKlient);
  lblTitle = new QLabel(pKlient);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  lblTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
  pLayout->addWidget(lblTitle);
  auto* pBox = new QGroupBox(QStringLiteral("  Tlačiť  "), pKlient);
  pLayout->addWidget(pBox);
  pTlacit = new QVBoxLayout(pBox);
  return pBox;
}

QWidget* Strana(QWidget* pRodic, QRadioButton*& rbtVstup, QRadioButton*& rbtVystup) {
  auto* pStrana = new QWidget(pRodic);
  auto* pStranaL = new QHBoxLayout(pStrana);
  pStranaL->setContentsMargins(0, 0, 0, 0);
  rbtVstup = Prepinac("rbtVstup", QStringLiteral("DPH na vstupe"), pStrana);
  rbtVstup->setChecked(true);
  rbtVystup = Prepinac("rbtVystup", QStringLiteral("DPH na výstupe"), pStrana);
  pStranaL->addWidget(rbtVstup);
  pStranaL->addWidget(rbtVystup);
  pStranaL->addStretch();
  return pStrana;
}

void Obdobie(QWidget* pRodic, QGridLayout* pMriezka, QRadioButton*& rbtDPH_Mesiac, QComboBox*& cmbDPH_Mesiac,
             QRadioButton*& rbtDPH_Stvrtrok, QComboBox*& cmbDPH_Stvrtrok) {
  rbtDPH_Mesiac = Prepinac("rbtDPH_Mesiac", QStringLiteral("podľa mesiacov"), pRodic);
  rbtDPH_Mesiac->setChecked(true);
  rbtDPH_Stvrtrok = Prepinac("rbtDPH_Stvrtrok", QStringLiteral("podľa štvrťrokov"), pRodic);
  cmbDPH_Mesiac = Zoznam("cmbDPH_Mesiac", pRodic);
  cmbDPH_Stvrtrok = Zoznam("cmbDPH_Stvrtrok", pRodic);
  cmbDPH_Stvrtrok->addItems({QStringLiteral("1. štvrťrok"), QStringLiteral("2. štvrťrok"),
                             QStringLiteral("3. štvrťrok"), QStringLiteral("4. štvrťrok")});
  cmbDPH_Stvrtrok->setEnabled(false);
  pMriezka->addWidget(rbtDPH_Mesiac, 0, 0);
  pMriezka->addWidget(cmbDPH_Mesiac, 0, 1);
  pMriezka->addWidget(rbtDPH_Stvrtrok, 1, 0);
  pMriezka->addWidget(cmbDPH_Stvrtrok, 1, 1);
}

void Prepni(const QRadioButton* pVolba, QComboBox* pOtvorit, std::initializer_list<QComboBox*> aZatvorit) {
  if (!pVolba->isChecked())
    return;
  pOtvorit->setEnabled(true);
  for (QComboBox* p : aZatvorit)
    p->setEnabled(false);
}

} // namespace REP_VolbyDPH
