#pragma once
#include "support/ClientSession.h"
#include "support/FormularHost.h"
#include "support/MzdyZamestnanci.h"
#include "support/TempHome.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// A client firm whose working year 2026 has the firm row "Alfa s.r.o." (Hlavná 5,
// 81101 Bratislava, IČO 36123456), in a program folder of its own holding the
// employee documents' templates and pictures, with the clock at 3 March 2026 and a
// report host that prints to PDF files of the test's.
struct TDokumentyKlient {
  using TStlpce = QList<std::pair<QString, QVariant>>;

  TDokumentyKlient();
  ~TDokumentyKlient();

  // An employee whose register row is named sNazov, with the master-record columns
  // aStlpce; his record number.
  int Zamestnanec(const QString& sNazov, const TStlpce& aStlpce);
  // The firm row's columns aStlpce replaced.
  void Firma(const TStlpce& aStlpce);
  // A report variable of the last run as text.
  QString Premenna(const char* sMeno) const;

  TClientSession s;
  TMzdyZamestnanci m{s, 3};
  TTempHome home;
  TFormularHost formulare{home};

private:
  QString sOldRok;
};
