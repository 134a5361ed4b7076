#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The FDF file that fills an official statement form in the PDF viewer: the
// header, one line per field, the form's path and the document's ID, lines ended
// by CR LF, in code page Windows-1250 whatever the workstation's. Every value goes
// through StrToFDF, so that no parenthesis of a firm's text ends the value.
class TREP_FdfVykazu {
public:
  TREP_FdfVykazu();

  TREP_FdfVykazu& Pole(const QString& sPole, const QString& sHodnota);
  // The file's bytes: the fields, the line of the program that printed the form,
  // the form at sFormular (its "\" doubled) and the ID sId ("<...><...>").
  QByteArray Obsah(const QString& sFormular, const QString& sId) const;

private:
  QStringList aRiadky;
};
