/*
 * Lists the users and runs the two login functions on the marked one. Each retrieval first shows
 * who is logged in, and the filter limits anyone but an administrator to their own row. The
 * functions take their settings from the parameter dialog in frmParam and the user from aSubjekty,
 * then report their progress through SYS_Error. The login work itself is done by TSYS_Loginy on
 * the connection returned by Work().
 */
#include "codelists/users/SYS_UzivateliaPrehlad.h"

#include "codelists/users/FNC_OdstranenieLoginovForm.h"
#include "codelists/users/FNC_VytvorenieLoginovForm.h"
#include "codelists/users/SYS_UzivateliaZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_Loginy.h"

#include <QCheckBox>
#include <QLabel>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

QString LoginUzivatela(int nCislo) {
  return Work()
      .Value(QStringLiteral("SELECT login_sql FROM ksz.uzivatelia WHERE cislo_subjektu = :c"), {{QStringLiteral("c"), nCislo}})
      .toString();
}

QString Existuje(bool b) { return b ? QStringLiteral("existuje") : QStringLiteral("neexistuje"); }

void Chyba(const EKolmar& e) {
  SYS_Error->SetFail(QStringLiteral("Chyba pri vykonaní funkcie, chybové hlásenie: \r\r") + e.Text());
}

} // namespace

TSYS_UzivateliaPrehlad::TSYS_UzivateliaPrehlad() {
  Vytvor(TSYS_UzivateliaZaznam::PopisTriedy());
  auto* pPopis = new QLabel(QStringLiteral("Prihlásený užívateľ:"), MainPanel);
  pPopis->move(8, 14);
  lblUzivatel = new QLabel(MainPanel);
  lblUzivatel->setObjectName(QStringLiteral("lblUzivatel"));
  // The login stands right of its caption: a caption 100 pixels wide puts it at 8 + 100 + 6 = 114.
  lblUzivatel->move(8 + pPopis->sizeHint().width() + 6, 14);
  // The numbers tie each function to its handler; both come from the record class, so they are
  // kept in one place.
  RegisterFunkcia(TSYS_UzivateliaZaznam::nFunkciaLoginy, [this] { FVytvorenieLoginov(); });
  RegisterFunkcia(TSYS_UzivateliaZaznam::nFunkciaOdstranenie, [this] { FOdstranenieLoginov(); });
}

bool TSYS_UzivateliaPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  try {
    // session_user is the role that logged in, and a later SET ROLE doesn't change it. The role
    // test is the same as in FGetFilter(), so the label and the rows agree.
    const TSYS_Result r =
        Work().Exec(QStringLiteral("SELECT session_user::text, pg_has_role(session_user, 'kolmar_admin', 'MEMBER')"));
    lblUzivatel->setText(QLatin1Char('"') + r.AsString(0, 0) + QLatin1Char('"') +
                         (r.AsBoolean(0, 1) ? QStringLiteral(" (ADMINISTRÁTOR)") : QString()));
    // The label sits in no layout, so it has to be resized to the new text or a longer login would
    // be cut off.
    lblUzivatel->adjustSize();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  // The base reads the rows only if the query above succeeded.
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

// An administrator passes the first test and sees every user. Others see the row whose login
// matches their own regardless of case, so session "jana" finds "Jana".
QString TSYS_UzivateliaPrehlad::FGetFilter() {
  // The login is the session's own, read by the server, never written into the text.
  return QStringLiteral(" AND (pg_has_role(session_user, 'kolmar_admin', 'MEMBER') OR "
                        "lower(ksz.uzivatelia.login_sql) = lower(session_user::text))");
}

void TSYS_UzivateliaPrehlad::FVytvorenieLoginov() {
  // value(0) gives 0 for an empty list, so an unmarked grid and an invalid number end in the same
  // message.
  const int nCislo = aSubjekty.value(0);
  if (nCislo <= 0) {
    SYS_Error->SetFail(QStringLiteral("Pre vytvorenie / aktualizáciu loginov označte záznam užívateľa !"));
    return;
  }
  // With another dialog, or none, the cast gives null and the password counts as empty; the
  // function can still go on for a login that exists on the server.
  auto* pDialog = dynamic_cast<TFNC_VytvorenieLoginovForm*>(frmParam.get());
  try {
    const TSYS_Loginy::TStav stav = TSYS_Loginy::Stav(Work(), nCislo);
    SYS_Error->SetInfo(QStringLiteral("Zahájenie vytvorenia / aktulizácie loginu \"%1\" ...").arg(stav.sLogin));
    SYS_Error->SetInfo(QStringLiteral("Login na SQL: ") + Existuje(stav.bNaServeri));
    SYS_Error->SetInfo(QStringLiteral("Login v DB: ") + Existuje(stav.bVDatabaze));
    const QString sHeslo = pDialog ? pDialog->Heslo() : QString();
    // Only a login still to be made on the server needs a password. For an existing one an empty
    // entry is accepted and the remaining steps run.
    if (!stav.bNaServeri && sHeslo.isEmpty()) {
      SYS_Error->SetFail(QStringLiteral("Nové heslo je prázdne !"));
      return;
    }
    // The callback turns each step reported by Vytvor() into a message, so the log shows how far
    // the work got if a later step raises an error.
    TSYS_Loginy::Vytvor(Work(), stav, sHeslo, [](TSYS_Loginy::TKrok krok) {
      switch (krok) {
      case TSYS_Loginy::TKrok::NaServeri:
        SYS_Error->SetInfo(QStringLiteral("Login na SQL bol úspešne vytvorený !"));
        break;
      case TSYS_Loginy::TKrok::VDatabaze:
        SYS_Error->SetInfo(QStringLiteral("Login v DB bol úspešne vytvorený !"));
        break;
      case TSYS_Loginy::TKrok::Prepojeny:
        SYS_Error->SetInfo(QStringLiteral("Prístup do databázy bol úspešne aktivovaný !"));
        break;
      }
    });
  } catch (const EKolmar& e) {
    Chyba(e);
  }
}

void TSYS_UzivateliaPrehlad::FOdstranenieLoginov() {
  auto* pDialog = dynamic_cast<TFNC_OdstranenieLoginovForm*>(frmParam.get());
  const int nCislo = aSubjekty.value(0);
  // Without the dialog it isn't known what to remove, so nothing is done.
  if (!pDialog || nCislo <= 0)
    return;
  // The name is read up front because the user's record may be deleted below, and both login
  // removals and the messages need it.
  const QString sLogin = LoginUzivatela(nCislo);
  SYS_Error->SetInfo(QStringLiteral("Zahájenie odstránenie užívateľa \"%1\" ...").arg(sLogin));
  try {
    if (pDialog->chkDeleteLoginDB->isChecked()) {
      SYS_Error->SetInfo(QStringLiteral("Odstránenie loginu užívateľa z DB ..."));
      TSYS_Loginy::OdstranZDatabazy(Work(), sLogin);
      SYS_Error->SetInfo(QStringLiteral("Login užívateľa bol úspešne odstránený z DB !"));
    }
    if (pDialog->chkDeleteLoginSQL->isChecked()) {
      SYS_Error->SetInfo(QStringLiteral("Odstránenie loginu užívateľa z SQL ..."));
      // A false result is no error: the login is in use in another database, so it stays on the
      // server and the function goes on to the next step.
      if (TSYS_Loginy::OdstranZoServera(Work(), sLogin))
        SYS_Error->SetInfo(QStringLiteral("Login užívateľa bol úspešne odstránený z SQL !"));
      else
        SYS_Error->SetWarning(QStringLiteral("Login je použitý aj v inej databáze, zo servera sa neodstráni !"));
    }
    if (pDialog->chkDeleteLoginUser->isChecked()) {
      SYS_Error->SetInfo(QStringLiteral("Vymazanie záznamu užívateľa z evidencie ..."));
      // A user named as creator or last editor of a record can't be deleted. One such record is
      // enough, hence LIMIT 1; records with zlozka 65 don't count.
      const QVariant v = Work().Value(
          QStringLiteral("SELECT s.cislo_subjektu FROM ksz.subjekty s WHERE (s.vytvoril = :vytvoril OR s.zmenil = :zmenil) "
                         "AND s.zlozka <> 65 LIMIT 1"),
          {{QStringLiteral("vytvoril"), nCislo}, {QStringLiteral("zmenil"), nCislo}});
      // An invalid value means the query found no record, and only then does the deletion go
      // ahead.
      if (v.isValid()) {
        SYS_Error->SetFail(QStringLiteral("Užívateľ \"%1\" už vytvoril alebo zmenil nejaký záznam v databáze, vymazanie "
                                          "užívateľa nie je povolené !")
                               .arg(sLogin));
        return;
      }
      // A failed deletion leaves here, so the closing message of success is not shown.
      if (!DeleteSubjekt(nCislo))
        return;
      SYS_Error->SetInfo(QStringLiteral("Záznam užívateľa bol úspešne vymazaný z evidencie !"));
    }
    SYS_Error->SetInfo(QStringLiteral("Odstránenie užívateľa bolo úspešne dokončené !"));
  } catch (const EKolmar& e) {
    // An EKolmar from any step lands here and the steps after it are skipped.
    Chyba(e);
  }
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSYS_UzivateliaPrehlad);
