#pragma once
#include "SocPoistKlient.h"
#include "reports/insurance/REP_MZDNpForm.h"
#include "support/FormularHost.h"

#include <QString>
#include <QStringList>

// The dialog of the report of irregular incomes on the client of TSocPoistKlient
// as the launcher makes it, with the report host of the test's program folder and
// the report's templates and pictures there; the agency's namespace host is the
// tests' own. Apportionments of irregular incomes are written straight into their
// tables.
struct TVppDialog {
  TVppDialog(int nRok, int nMzdyMesiac);

  // The month nMesiac chosen in cmbDo, as code sets it.
  void Mesiac(int nMesiac);
  // Employee z's contract-month nMesiac of contract 1 marked as carrying an
  // irregular income (its short-time work flag sKurzarbeit), and its apportionment
  // of one line per element of aRiadky (each line's columns).
  void Rozpocet(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac, const QList<TSocPoistKlient::TStlpce>& aRiadky,
                const QString& sKurzarbeit = QStringLiteral("N"));
  // The export: its file's bytes (empty when none was written).
  QByteArray Export(const QString& sSubor);
  QString Xml(const QString& sSubor) const { return k.home.File(QStringLiteral("XML/") + sSubor); }
  // The messages since the last call, each as "W: text" or "E: text".
  QStringList Spravy();

  TSocPoistKlient k;
  TFormularHost formulare{k.home};
  TREP_MZDNpForm f;

private:
  qsizetype nPrecitane = 0;
};
