#pragma once
#include "SocPoistKlient.h"
#include "reports/insurance/REP_MZDSocPoistForm.h"
#include "support/FormularHost.h"

#include <QString>
#include <QStringList>

// The monthly premium report's dialog on the client of TSocPoistKlient as the
// launcher makes it (created, initialised), with the report host of the test's
// program folder; what the dialog hands to the viewer is kept.
struct TSocPoistDialog {
  TSocPoistDialog(int nRok, int nMzdyMesiac);
  ~TSocPoistDialog();

  // The month nMesiac chosen in cmbDo, as code sets it.
  void Mesiac(int nMesiac);
  // The export: its file's bytes (empty when none was written).
  QByteArray Export(const QString& sSubor);
  QString Xml(const QString& sSubor) const { return k.home.File(QStringLiteral("XML/") + sSubor); }
  // What the agency's published schema of 2026 (tests/xsd/MVPP-v2026.xsd) says of the
  // written file sSubor, empty when it is valid: read from a copy whose tests' host is
  // put back to the agency's own, whose namespace the schema names.
  QString Schema2026(const QString& sSubor) const;
  // The messages since the last call, each as "W: text" or "E: text".
  QStringList Spravy();

  TSocPoistKlient k;
  TFormularHost formulare{k.home};
  TREP_MZDSocPoistForm f;
  QStringList aOtvorene;

private:
  qsizetype nPrecitane = 0;
};
