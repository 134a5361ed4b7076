#pragma once
#include "ZdravKlient.h"
#include "reports/health/REP_MZDHlasenieZmenaForm.h"
#include "support/FormularHost.h"

#include <QDate>
#include <QStringList>

// The change-of-payer dialog on the client of TZdravKlient (working year 2026) as the
// launcher makes it, with the forms' templates and pictures in the test's program
// folder, the clock at 15 September 2026 and the insurers 21 and 26 beside 25.
struct TZmenaDialog {
  explicit TZmenaDialog(int nMzdyMesiac = 5);
  ~TZmenaDialog();

  // An insured employee of insurer nZp (25 when 0): surname, first name, title and
  // birth number, sRcZp his insurer's number.
  TZdravKlient::TZamestnanec Poistenec(const QString& sPriezvisko, const QString& sMeno, const QString& sRc,
                                       int nZp = 0, const QString& sRcZp = QString(), const QString& sTitul = QString());
  // A contract line of kind sDruh from dOd to dDo (none: open).
  void Zmluva(const TZdravKlient::TZamestnanec& z, const QString& sDruh, const QDate& dOd, const QDate& dDo = QDate());
  // An absence record of month nMesiac of the working year with one line of kind
  // nTyp from dOd to dDo, flagged as beginning and as closed as given.
  void Absencia(const TZdravKlient::TZamestnanec& z, int nMesiac, int nTyp, const QDate& dOd, const QDate& dDo,
                bool bZaciatok, bool bUzavrete);
  // The rows of the dialog's table, each "PORCIS SKUPINA RC PRIEZVISKO KOD PLATNOST
  // dd.mm.yyyy".
  QStringList Riadky();
  // The batch sSubor of insurer folder sKod: its path and bytes (empty when none).
  QString Cesta(const QString& sSubor, const QString& sKod = QStringLiteral("25")) const {
    return k.home.File(QStringLiteral("ZP/vzor/") + sKod + u'/' + sSubor);
  }
  QByteArray Subor(const QString& sSubor, const QString& sKod = QStringLiteral("25")) const;
  // Chooses the insurer of code sKod in the dialog.
  void Zostava(const QString& sKod);
  // The messages since the last call, each as "W: text" or "E: text".
  QStringList Spravy();

  TZdravKlient k;
  TFormularHost formulare{k.home};
  TREP_MZDHlasenieZmenaForm f;
  int nZp21 = 0, nZp26 = 0;
  bool bInit = false;

private:
  qsizetype nPrecitane = 0;
  int nRiadok = 0;
};
