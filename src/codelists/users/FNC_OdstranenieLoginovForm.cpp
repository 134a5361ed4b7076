/*
 * Asks which parts of one user are to be removed: the login in the database, the login on the
 * server and the user's record. The constructor builds the check boxes, and FInit() admits the
 * caller and sets the two login boxes from what exists for the marked user. Nothing is removed
 * here; the users' overview reads the boxes and does the work.
 */
#include "codelists/users/FNC_OdstranenieLoginovForm.h"

#include "codelists/users/SYS_UzivateliaZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_Loginy.h"
#include "system/data/session/SYS_SessionRoutines.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

TFNC_OdstranenieLoginovForm::TFNC_OdstranenieLoginovForm() {
  setObjectName(QStringLiteral("FNC_OdstranenieLoginovForm"));
  setWindowTitle(QStringLiteral("Odstránenie užívateľa"));
  Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"), QStringLiteral("Skutočne chcete pokračovať ?")});
  // The cast needs PanelClient to carry a box layout; the label and the boxes are appended to it
  // below the warning.
  auto* pLayout = static_cast<QBoxLayout*>(PanelClient->layout());
  lblUser = new QLabel(PanelClient);
  lblUser->setObjectName(QStringLiteral("lblUser"));
  lblUser->setAlignment(Qt::AlignCenter);
  pLayout->addWidget(lblUser);
  // The pointer comes in by reference, so each call fills the member that FInit() and the overview
  // use later.
  const auto volba = [&](QCheckBox*& p, const char* sName, const QString& sText) {
    p = new QCheckBox(sText, PanelClient);
    p->setObjectName(QString::fromLatin1(sName));
    pLayout->addWidget(p);
  };
  volba(chkDeleteLoginDB, "chkDeleteLoginDB", QStringLiteral("odstránenie loginu užívateľa z DB"));
  volba(chkDeleteLoginSQL, "chkDeleteLoginSQL", QStringLiteral("odstránenie loginu užívateľa z SQL servera"));
  volba(chkDeleteLoginUser, "chkDeleteLoginUser", QStringLiteral("vymazanie záznamu užívateľa z DB"));
  // FInit() doesn't touch this box, so the tick set here is its starting state.
  chkDeleteLoginUser->setChecked(true);
}

bool TFNC_OdstranenieLoginovForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  if (!JeAdministrator()) {
    SYS_Error->SetFail(QStringLiteral("Pre odstránenie užívateľa sa prihláste ako \"sa\", tj. administrátor !"));
    return false;
  }
  // An empty list, two marked users and a single number of 0 are all refused; only past this test
  // is first() a usable number.
  if (aSubjekty.size() != 1 || aSubjekty.first() <= 0) {
    SYS_Error->SetFail(QStringLiteral("Pre odstránenie užívateľa označte práve jeden záznam !"));
    return false;
  }
  try {
    const TSYS_Loginy::TStav stav = TSYS_Loginy::Stav(SYS_ConnectionForm->SQLConnect, aSubjekty.first());
    lblUser->setText(QLatin1Char('"') + stav.sLogin + QLatin1Char('"'));
    // A login missing from the database leaves its box both disabled and unticked, so the removal
    // skips that step.
    chkDeleteLoginDB->setEnabled(stav.bVDatabaze);
    chkDeleteLoginDB->setChecked(stav.bVDatabaze);
    chkDeleteLoginSQL->setEnabled(stav.bNaServeri);
    // The server login is offered but never ticked in advance, because another database may be
    // using it too.
    chkDeleteLoginSQL->setChecked(false);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri inicializácií funkcie, chybové hlásenie: \r\r") + e.Text());
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_OdstranenieLoginovForm);
