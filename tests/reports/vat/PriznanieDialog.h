#pragma once
#include "reports/vat/PodkladyDPHClient.h"
#include "reports/vat/REP_DPH_Napocet_PriznanieForm.h"
#include "support/EDaneSpustac.h"
#include "support/FormularHost.h"
#include "support/TempHome.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include <QDateTime>
#include <QStringList>

// Empty when aObsah is the golden file sNazov of the VAT tests; else where the
// bytes were put for review.
QString Vzor(const QString& sNazov, const QByteArray& aObsah);

// Where a VAT return's report dialog of working year nRok runs: a program folder
// of its own (XML, FDF, PDF, the report host of official forms), its client
// database "firma_<year>", the firm row of the year; the clock at dHodiny; what is
// handed to the viewer is kept; the e-filing launcher a script of the test that
// writes its arguments to a file.
struct TPriznanieProstredie {
  explicit TPriznanieProstredie(int nRok,
                                const QDateTime& dHodiny = QDateTime(QDate(2018, 2, 5), QTime(10, 20, 30)));
  ~TPriznanieProstredie();
  // The files of a folder of the program folder, by name.
  QStringList Subory(const char* sPriecinok) const;
  // What the e-filing launcher was given, once it has run.
  QString Odovzdane() const;

  TPodkladyDPHClient t;
  TTempHome home;
  TFormularHost formulare{home};
  TEDaneSpustac spustac{home.Path()};
  QStringList aOtvorene;
  TSYS_DocumentOpener fOldOpener;
  QString sOldRok, sOldDatabaza;
};

// The return's dialog from 2016 there.
struct TPriznanieDialog : TPriznanieProstredie {
  using TPriznanieProstredie::TPriznanieProstredie;
  // The dialog for the record nPodklady, opened as the launcher opens it, the
  // authorised person typed, the file only.
  TREP_DPH_Napocet_PriznanieForm& Otvor(int nPodklady);

  TREP_DPH_Napocet_PriznanieForm f;
};
