#pragma once
#include "reports/statements/VykazKlient.h"
#include "support/TempHome.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "support/FormularHost.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

// A statement dialog of the client firm of TVykazKlient, in a program folder of its
// own with the work folders XML and FDF and the report host of official forms, the
// client database named firma_<year>; the files handed to the PDF viewer are kept
// instead of opened.
struct TVykazDialog {
  explicit TVykazDialog(int nRok);
  ~TVykazDialog();

  // The firm of the examples: "Alfa & Beta s.r.o.", Bratislava, phone 02/44556677.
  void Firma();
  // The one file of folder sPriecinok ("XML", "FDF"); empty when there is not exactly one.
  QString Subor(const QString& sPriecinok) const;
  QByteArray Obsah(const QString& sPriecinok) const;
  // Is aObsah the golden file sNazov of tests/reports/statements/golden? Empty when
  // it is; else where the bytes written were put beside it, to be compared.
  static QString Vzor(const QString& sNazov, const QByteArray& aObsah);
  // Does xmllint find the file valid against the schema of tests/xsd?
  static QString Schema(const QString& sSubor, const QString& sXsd);
  // The dialog prints to PDF, into the file this gives.
  QString Pdf(TREP_ParamForm& dialog) { return formulare.Pdf(dialog, k.s.prompter); }

  TVykazKlient k;
  TTempHome home;
  TFormularHost formulare{home};
  QStringList aOtvorene; // the files handed to the viewer
  TSYS_DocumentOpener fOldOpener;
  QString sOldDatabaza;
};
