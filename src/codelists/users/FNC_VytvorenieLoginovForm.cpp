/*
 * Warns about the steps of making a login and collects its password in two masked fields. FInit()
 * lets only an administrator in, FBeforeOK() compares the fields, and the users' overview then
 * fetches the password through Heslo(). A caller that already has a password puts it in with
 * NastavHeslo().
 */
#include "codelists/users/FNC_VytvorenieLoginovForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/session/SYS_SessionRoutines.h"

#include <QFormLayout>
#include <QLineEdit>

TFNC_VytvorenieLoginovForm::TFNC_VytvorenieLoginovForm() {
  setObjectName(QStringLiteral("FNC_VytvorenieLoginovForm"));
  setWindowTitle(QStringLiteral("Vytvorenie / aktualizácia loginov na SQL / DB"));
  Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
               QStringLiteral("1. Vytvorenie loginu na SQL (ak ešte neexistuje)"),
               QStringLiteral("2. Vytvorenie loginu v DB (ak ešte neexistuje)"),
               QStringLiteral("3. Prepojenie loginu SQL s loginom DB, tj. aktiváciu prístupu do databázy"),
               QStringLiteral("Skutočne chcete pokračovať ?")});
  auto* pHesla = new QFormLayout;
  // Each call creates one masked field, stores it in the member passed by reference and adds it as
  // a labelled row.
  const auto heslo = [&](QLineEdit*& p, const char* sName, const QString& sPopis) {
    p = new QLineEdit(PanelClient);
    p->setObjectName(QString::fromLatin1(sName));
    p->setEchoMode(QLineEdit::Password);
    pHesla->addRow(sPopis, p);
  };
  heslo(edtHeslo, "edtHeslo", QStringLiteral("Heslo nového loginu:"));
  heslo(edtKontrola, "edtKontrola", QStringLiteral("Kontrola:"));
  static_cast<QBoxLayout*>(PanelClient->layout())->addLayout(pHesla);
}

bool TFNC_VytvorenieLoginovForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  if (JeAdministrator())
    return true;
  SYS_Error->SetFail(QStringLiteral("Pre vytvorenie / aktualizáciu loginov sa prihláste ako \"sa\", tj. administrátor !"));
  return false;
}

// Two empty fields agree and pass. Whether a password is needed depends on the login existing on
// the server, which the overview tests when it runs the function.
bool TFNC_VytvorenieLoginovForm::FBeforeOK() {
  if (edtHeslo->text() == edtKontrola->text())
    return true;
  SYS_Error->SetFail(QStringLiteral("Heslo a kontrola hesla sa nezhodujú !"));
  edtKontrola->setFocus();
  return false;
}

// Both fields are filled, as FBeforeOK() would refuse a password present in only one of them.
void TFNC_VytvorenieLoginovForm::NastavHeslo(const QString& sHeslo) {
  edtHeslo->setText(sHeslo);
  edtKontrola->setText(sHeslo);
}

QString TFNC_VytvorenieLoginovForm::Heslo() const { return edtHeslo->text(); }

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_VytvorenieLoginovForm);
