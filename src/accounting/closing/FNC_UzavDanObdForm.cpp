/*
 * Prepares the closing of a VAT period for monthly and quarterly payers in one dialog. The
 * constructor leaves two empty lines in the warning, and FInit fills them with the period being
 * closed and the one that follows, after reading the payer's kind and period. A year whose last
 * period is already closed is refused before any line is filled.
 */
#include "accounting/closing/FNC_UzavDanObdForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TFNC_UzavDanObdForm::TFNC_UzavDanObdForm() {
  setObjectName(QStringLiteral("FNC_UzavDanObdForm"));
  setWindowTitle(QStringLiteral("Uzávierka daňového obdobia"));
  const QList<QLabel*> aRiadky = Upozornenie({QStringLiteral("Pred prechodom na nasledujúce daňové obdobie:"),
                                              QStringLiteral("1. Treba vytlačiť podklady pre priznanie DPH na vstupe."),
                                              QStringLiteral("2. Treba vytlačiť podklady pre priznanie DPH na výstupe"),
                                              QStringLiteral("(riadne aj dodatočné)."),
                                              QStringLiteral("3. Skontrolovať správnosť údajov v podkladoch."),
                                              QStringLiteral("Po spustení tejto činnosti sa daňové údaje"),
                                              QStringLiteral("na uzavretých dokladoch NEBUDÚ DAŤ OPRAVOVAŤ !!!"),
                                              QString(), QString()});
  // The two empty texts at the end of the warning are items 7 and 8; a line added or removed
  // before them shifts these indexes.
  lblObdobie = aRiadky[7];
  lblObdobie->setObjectName(QStringLiteral("lblObdobie"));
  lblPrechod = aRiadky[8];
  lblPrechod->setObjectName(QStringLiteral("lblPrechod"));
  auto* pSkupina = new QGroupBox(QStringLiteral("  Zmena klienta na:  "), PanelClient);
  auto* pLayout = new QVBoxLayout(pSkupina);
  CheckMes = new QCheckBox(QStringLiteral("mesačného platcu DPH"), pSkupina);
  CheckMes->setObjectName(QStringLiteral("CheckMes"));
  CheckRok = new QCheckBox(QStringLiteral("štvrťročného platcu DPH"), pSkupina);
  CheckRok->setObjectName(QStringLiteral("CheckRok"));
  pLayout->addWidget(CheckMes);
  pLayout->addWidget(CheckRok);
  PanelClient->layout()->addWidget(pSkupina);
}

bool TFNC_UzavDanObdForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  bMesiac = SYS_Global->GetLokalVar(SYS_Global->srMesacnyPlatca) == QLatin1String("A");
  setWindowTitle(bMesiac ? QStringLiteral("Uzávierka daňového mesiaca") : QStringLiteral("Uzávierka daňového štvrťroku"));
  sDanObd = SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie);
  nDanObd = sDanObd.toInt();
  // These codes stand one past the last period: "013" after month 12, "500" after quarter 4.
  if (sDanObd == QLatin1String("013") || sDanObd == QLatin1String("500")) {
    SYS_Error->SetFail((bMesiac ? QStringLiteral("Mesiac DECEMBER ") : QStringLiteral("4. štvrťrok ")) +
                       QStringLiteral("je už uzavretý !"));
    return false;
  }
  if (bMesiac) {
    // Month 11 announces the move to month 12; from 12 on the second line stays empty, as no month
    // of the year follows.
    lblObdobie->setText(QStringLiteral("daňového mesiaca: ") + GetNazovMesiaca(nDanObd).toUpper());
    lblPrechod->setText(nDanObd > 11 ? QString()
                                     : QStringLiteral("a prechod na daňový mesiac: ") +
                                           GetNazovMesiaca(nDanObd + 1).toUpper() + QStringLiteral(" !"));
    // A monthly payer can change just to quarterly, so the box of the present kind is disabled;
    // the other branch does the reverse.
    CheckMes->setEnabled(false);
  } else {
    // The quarter is the first character of the code: "200" closes quarter 2 and announces 3,
    // "400" announces nothing. An empty code is taken as '0', since at(0) needs at least one
    // character.
    const QChar cStvrtrok = sDanObd.isEmpty() ? QLatin1Char('0') : sDanObd.at(0);
    lblObdobie->setText(cStvrtrok + QStringLiteral(". DAŇOVÉHO ŠTVRŤROKU"));
    lblPrechod->setText(cStvrtrok < QLatin1Char('4')
                            ? QStringLiteral("a prechod na %1. DAŇOVÝ ŠTVRŤROK !").arg(cStvrtrok.digitValue() + 1)
                            : QString());
    CheckRok->setEnabled(false);
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_UzavDanObdForm);
