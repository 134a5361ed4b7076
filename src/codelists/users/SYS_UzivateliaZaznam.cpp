/*
 * Guards the records of ksz.uzivatelia and has the server login made for each new user. FKontrola
 * refuses a badly formed login or a missing password, FBeforeUpdate looks for a duplicate login
 * and notes in bInserted that the user is new, and FAfterCommit hands the password to
 * VytvorLoginy. sHeslo has to be set before the save, since FKontrola tests it and FAfterCommit
 * empties it. Refusals go through SYS_Error or Odmietni, while a failed function 144 is raised as
 * an exception.
 */
#include "codelists/users/SYS_UzivateliaZaznam.h"

#include "codelists/users/FNC_VytvorenieLoginovForm.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_Loginy.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

namespace {

// Capitals only, so FKontrola upper-cases a login before it looks here. sZnaky is built from this
// string when the program starts and has to stay defined below it.
const QString sPismena = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
const QString sZnaky = sPismena + QStringLiteral("1234567890._");

// Function 144 for the new user nCislo with the password typed in its form, in a
// function log of its own; raises when it failed.
void VytvorLoginy(int nCislo, const QString& sHeslo) {
  std::unique_ptr<TSYS_PrehladGridForm> pFunkcia;
  // Declared after pFunkcia, so it is destroyed first, while the pointer it refers to still
  // exists.
  const TSYS_FunkciaUvolni uvolni(pFunkcia);
  if (!CreateFunkcia(TSYS_UzivateliaZaznam::nTrieda, TSYS_UzivateliaZaznam::nFunkciaLoginy, pFunkcia,
                     TSYS_UzivateliaZaznam::nZlozka) ||
      !pFunkcia || !pFunkcia->frmParam)
    throw EKolmar(QStringLiteral("Chyba pri vytváraní funkcie na vytvorenie loginu !"));
  if (auto* pDialog = dynamic_cast<TFNC_VytvorenieLoginovForm*>(pFunkcia->frmParam.get()))
    pDialog->NastavHeslo(sHeslo);
  // The function works on a list of subjects, here just the new user; nPocetSub has to agree with
  // the length of the list.
  pFunkcia->aSubjekty = {nCislo};
  pFunkcia->nPocetSub = 1;
  SYS_AuditLog->StartAudit();
  bool bOk = false;
  // The log started above is stopped on both ways out. After an exception it is also shown, before
  // the exception goes on to the caller.
  try {
    bOk = pFunkcia->FRun();
  } catch (...) {
    SYS_AuditLog->StopAudit();
    SYS_AuditLog->ShowAudit();
    throw;
  }
  SYS_AuditLog->StopAudit();
  // A run that returned true may still have left errors or warnings; the log is then shown, but
  // nothing is raised.
  if (!bOk || SYS_Error->RunFailed() || SYS_Error->RunWarning())
    SYS_AuditLog->ShowAudit();
  if (!bOk)
    throw EKolmar(QStringLiteral("Vytvorenie loginov na SQL / DB nebolo úspešné !"));
}

} // namespace

TSYS_ZaznamPopis TSYS_UzivateliaZaznam::PopisTriedy() {
  // The two login states are expressions worked out from login_sql, not columns that are saved,
  // and both show their value through this one choice list.
  const TSYS_ComboColumn& stav = TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypLoginu);
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.uzivatelia"))
      .Stlpce({QStringLiteral("login_sql"), QStringLiteral("plny_nazov")})
      .Pole(QStringLiteral("login_sql"))
      .Popis(QStringLiteral("Login užívateľa"))
      .Povinny(QStringLiteral("Login užívateľa je povinný údaj !"), true)
      .Pole(QStringLiteral("plny_nazov"))
      .Popis(QStringLiteral("Plný názov užívateľa"))
      .Povinny(QStringLiteral("Plný názov užívateľa je povinný údaj !"), true)
      .Vyraz(QStringLiteral("login_na_sql"), TSYS_Loginy::StavNaServeri(QStringLiteral("ksz.uzivatelia.login_sql")))
      .Volby(stav)
      .Vyraz(QStringLiteral("login_v_db"), TSYS_Loginy::StavVDatabaze(QStringLiteral("ksz.uzivatelia.login_sql")))
      .Volby(stav)
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Referencia"), 80)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 200)
      .Zoznam(QStringLiteral("login_sql"), QStringLiteral("Login užívateľa"), 150)
      .Zoznam(QStringLiteral("plny_nazov"), QStringLiteral("Plný názov užívateľa"), 250)
      .Zoznam(QStringLiteral("login_na_sql"), QStringLiteral("Login na SQL"), 90)
      .Zoznam(QStringLiteral("login_v_db"), QStringLiteral("Login v DB"), 90);
}

TSYS_UzivateliaZaznam::TSYS_UzivateliaZaznam() { Popis = PopisTriedy(); }

bool TSYS_UzivateliaZaznam::FBeforeReset() {
  if (JeAdministrator())
    return true;
  SYS_Error->SetFail(QStringLiteral("Pre vytvorenie nových užívateľov sa prihláste ako \"sa\", tj. administrátor !"));
  return false;
}

bool TSYS_UzivateliaZaznam::FKontrola() {
  const QString sLogin = Pole("login_sql").AsString();
  const QString sPole = QStringLiteral("login_sql");
  if (const QString sZakaz = TSYS_Loginy::ZakazanyLogin(sLogin); !sZakaz.isEmpty())
    return Odmietni(sZakaz, sPole);
  if (!sPismena.contains(sLogin.left(1).toUpper()))
    return Odmietni(QStringLiteral("Prvý znak loginu musí byť písmeno !"), sPole);
  // For example "ucto_1" is tested as "UCTO_1" and passes, "1ucto" has already stopped at the
  // first letter, and "uč" stops here because Č is not in sZnaky.
  for (const QChar c : sLogin.toUpper())
    if (!sZnaky.contains(c))
      return Odmietni(QStringLiteral("Login môže obsahovať len písmená, čísla, bodku a podtrhovník !"), sPole);
  // Only a new user needs a password; a change of an existing one is saved without it.
  if (sMode == QLatin1String("I") && sHeslo.isEmpty())
    return Odmietni(QStringLiteral("Nové heslo je prázdne !"), sPole);
  // nazov is derived again at each successful check: the first 50 characters of the full name,
  // trimmed after the cut so that a space left at its end is dropped.
  Pole("nazov").SetAsString(Pole("plny_nazov").AsString().left(50).trimmed());
  return true;
}

bool TSYS_UzivateliaZaznam::FBeforeUpdate() {
  const QString sLogin = Pole("login_sql").AsString();
  // The database holds one user per login (a unique index on lower(login_sql)); this
  // look names the login before the index would refuse it.
  const QVariant v = SYS_ConnectionForm->SQLConnect.Value(
      QStringLiteral("SELECT x.cislo_subjektu FROM ksz.uzivatelia x WHERE lower(x.login_sql) = lower(:login_sql) "
                     "AND x.cislo_subjektu <> :cislo_subjektu"),
      {{QStringLiteral("login_sql"), sLogin}, {QStringLiteral("cislo_subjektu"), nCislo_subjektu}});
  // A valid value means that a row was found, and it is another user's, as the query leaves out
  // the record's own number.
  if (v.isValid()) {
    SYS_Error->SetFail(QStringLiteral("Užívateľ s loginom \"%1\" už existuje !").arg(sLogin));
    return false;
  }
  // The server's names of roles are kept as typed in lower case, always quoted.
  Pole("login_sql").SetAsString(sLogin.toLower());
  bInserted = sMode == QLatin1String("I");
  // The login's states follow from the save and function 144: read afresh after it.
  bRefreshHlavicka = true;
  return true;
}

bool TSYS_UzivateliaZaznam::FAfterCommit() {
  // Both members are cleared before function 144 runs. Even when VytvorLoginy raises, the password
  // is gone from the record and the flag does not start the function again at a later save.
  const QString sNoveHeslo = std::exchange(sHeslo, QString());
  if (!std::exchange(bInserted, false))
    return true;
  VytvorLoginy(nCislo_subjektu, sNoveHeslo);
  return true;
}

bool TSYS_UzivateliaZaznam::FBeforeDelete(int nCislo) {
  (void)nCislo;
  // The first test that applies gives the message. An administrator is refused too while bVizualny
  // is set, so the delete passes only for an administrator with bVizualny off.
  if (!JeAdministrator())
    SYS_Error->SetFail(QStringLiteral("Pre vymazanie užívateľov sa prihláste ako \"sa\", tj. administrátor !"));
  else if (bVizualny)
    SYS_Error->SetFail(QStringLiteral("Pre vymazanie užívateľov spustite funkciu \"Odstránenie užívateľa\" !"));
  else
    return true;
  return false;
}

KOLMAR_REGISTER_ZAZNAM(TSYS_UzivateliaForm, TSYS_UzivateliaZaznam);
