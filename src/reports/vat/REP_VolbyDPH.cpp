/*
 * Builds the controls that VAT report dialogs share and sets the period choice from the working
 * year's parameters. The functions keep no state of their own: what they create goes back through
 * reference parameters or the return value, and the Qt parent given to each widget owns it.
 * Obdobie fills the quarters' list but leaves the months' list empty. The dialog must fill it
 * before ObdobieZParametrov runs, because an index is checked there against the list's current
 * count.
 */
#include "reports/vat/REP_VolbyDPH.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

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

// Both radio buttons get the same parent pRodic, which makes Qt treat them as mutually exclusive;
// another radio button placed directly on pRodic would join the same group.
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

bool ObdobieZParametrov(QRadioButton* rbtDPH_Mesiac, QComboBox* cmbDPH_Mesiac, QRadioButton* rbtDPH_Stvrtrok,
                        QComboBox* cmbDPH_Stvrtrok) {
  const QString sObdobie = SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie).trimmed();
  const bool bMesacny = SYS_Global->GetLokalVar(SYS_Global->srMesacnyPlatca).trimmed().toUpper() == QLatin1String("A");
  bool bCislo = false;
  const int nObdobie = sObdobie.toInt(&bCislo);
  // An empty period fails toInt, so at(0) is reached only with text present. A signed number such
  // as "+3" converts, but a quarterly payer needs a digit first, so it is refused there. The
  // return comes before any control is touched.
  if (!bCislo || (!bMesacny && !sObdobie.at(0).isDigit())) {
    SYS_Error->SetFail(QStringLiteral("Obdobie DPH \"") + sObdobie + QStringLiteral("\" nie je číslo !"));
    return false;
  }
  // Index -1 clears the selection. For a monthly payer, period "0" gives -1 and "13" gives 12,
  // which a list of twelve months does not have, so both choose nothing.
  const auto vyber = [](QComboBox* p, int n) { p->setCurrentIndex(n >= 0 && n < p->count() ? n : -1); };
  rbtDPH_Mesiac->setChecked(bMesacny);
  // Qt ignores unchecking the chosen button of an exclusive group, so for a quarterly payer it is
  // this call that moves the choice away from the month.
  rbtDPH_Stvrtrok->setChecked(!bMesacny);
  cmbDPH_Mesiac->setEnabled(bMesacny);
  cmbDPH_Stvrtrok->setEnabled(!bMesacny);
  if (bMesacny) {
    vyber(cmbDPH_Mesiac, nObdobie - 1);
    cmbDPH_Stvrtrok->setCurrentIndex(0);
  } else {
    cmbDPH_Mesiac->setCurrentIndex(0);
    // Only the first digit counts: "3" gives index 2, "12" gives index 0, and "5" gives 4, which
    // is outside the four quarters and clears the choice.
    vyber(cmbDPH_Stvrtrok, sObdobie.at(0).digitValue() - 1);
  }
  return true;
}

// Can be called for either button of a switch, since the one that lost the choice returns at once.
// Closing comes after opening, so pOtvorit must not be in aZatvorit.
void Prepni(const QRadioButton* pVolba, QComboBox* pOtvorit, std::initializer_list<QComboBox*> aZatvorit) {
  if (!pVolba->isChecked())
    return;
  pOtvorit->setEnabled(true);
  for (QComboBox* p : aZatvorit)
    p->setEnabled(false);
}

} // namespace REP_VolbyDPH
