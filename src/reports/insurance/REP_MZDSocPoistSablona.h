#pragma once
#include <QString>
#include <QStringList>

class TSYS_DataSet;
struct TREP_MvppHlavicka;
struct TREP_SocPoistFondy;

// The monthly premium report of the years up to 2012 as the text template the
// program installs ("images/socpoist_<code>.sbl", code page Windows-1250) fills it:
// every "||Pnn||" of a line replaced by its value, a line whose optional value is
// empty dropped, empty lines left out, and the one line holding "||P42||" repeated
// for every attachment row.
class TREP_MZDSocPoistSablona {
public:
  // The template's lines; a template that cannot be read raises EKolmar.
  static QStringList Citaj(const QString& sSubor);
  // The report's lines from the template's.
  static QStringList Vypln(const QStringList& aSablona, const TREP_MvppHlavicka& h, const TREP_SocPoistFondy& f,
                           TSYS_DataSet& priloha);
};
