#pragma once
#include "system/ui/report/SYS_ReportForm.h"

#include <QString>
#include <QStringList>

class TREP_ParamForm;
class TScriptedPrompter;
class TTempHome;

// The report host of a test whose dialog prints over official forms, in the program
// folder home: the template of the forms' page of our own is there, an official
// form can be put into its PDF/, and a print to PDF goes to a file of the test's.
class TFormularHost {
public:
  explicit TFormularHost(const TTempHome& home);
  ~TFormularHost();
  TFormularHost(const TFormularHost&) = delete;
  TFormularHost& operator=(const TFormularHost&) = delete;

  // The dialog prints to PDF, into the file this gives.
  QString Pdf(TREP_ParamForm& dialog, TScriptedPrompter& prompter) const;
  // The official form sNazov ("uvpod1_2011.pdf") in PDF/, a fillable one with a
  // text field of each name.
  void Formular(const QString& sNazov, const QStringList& aPolia) const;
  // The lines of the PDF's text among aHladane, each with its blanks simplified, in
  // their order.
  static QStringList Riadky(const QString& sPdf, const QStringList& aHladane);

  TSYS_ReportForm host;

private:
  const TTempHome& home;
  TSYS_ReportForm* pOld = SYS_ReportForm;
};
