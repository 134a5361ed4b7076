#pragma once
#include <QByteArray>
#include <QString>

struct TREP_SuhrnnyVykaz;

// The two form data files of the EC sales list of 2010 to 2019, which fill the
// official PDF form in the viewer: the first page's fields, and the list pages of
// 27 groups each.
class TREP_SuhrnnyFdf {
public:
  // sFormular: the path of the form the file fills.
  static QByteArray Prvy(const TREP_SuhrnnyVykaz& v, const QString& sFormular);
  static QByteArray Druhy(const TREP_SuhrnnyVykaz& v, const QString& sFormular);
};
