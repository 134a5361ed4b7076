#pragma once
#include "reports/tax/HlasenieKlient.h"

#include "support/FormularHost.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <initializer_list>

// The shipped templates and pictures aSubory ("reports/frx_….xml", "images/….jpg")
// copied from the source tree into the program folder home, as an installation has them.
inline void Nainstaluj(const TTempHome& home, std::initializer_list<const char*> aSubory) {
  for (const char* s : aSubory) {
    const QString sCiel = home.File(QString::fromUtf8(s));
    QDir().mkpath(QFileInfo(sCiel).path());
    QFile::copy(SourceDir() + u'/' + QString::fromUtf8(s), sCiel);
  }
}

// The texts of the sheets in the preview of host, none without a preview.
inline QStringList TextyNahladu(const TFormularHost& formulare) {
  QStringList a;
  if (formulare.host.pPreview)
    for (const auto& sheet : formulare.host.pPreview->Report().aSheets)
      for (const auto& item : sheet.aItems)
        a << item.sText;
  return a;
}

// The employee's prints over the annual statement's client of working year 2026,
// with the shipped templates and pictures.
struct TTlacivo {
  static QString S(const char* s) { return QString::fromUtf8(s); }
  TTlacivo() : h(2026) {
    Nainstaluj(h.k.home, {"reports/frx_mzd_ziadost_rzd.xml", "reports/frx_mzd_vyhlasenie_nczd.xml",
                          "images/mz_vyhlasenie_nczd_1.jpg", "images/mz_vyhlasenie_nczd_2.jpg"});
  }
  int Zuctovanie(int nPracovnik) {
    h.Zuctovanie(nPracovnik, 2026, true, "14400", "720");
    return h.k.t.owner
        .Value(S("SELECT cislo_subjektu FROM ksz.mzd_rocne_zuctovanie WHERE pracovnik = :p"), {{S("p"), nPracovnik}})
        .toInt();
  }
  QString Premenna(const char* s) const { return formulare.host.frxReport.Variable(S(s)).toString(); }
  QStringList Texty() const { return TextyNahladu(formulare); }
  // The pages of the preview, closed.
  int Strany() {
    if (!formulare.host.pPreview)
      return -1;
    const int n = formulare.host.pPreview->Report().PageCount();
    formulare.host.pPreview->close();
    return n;
  }
  THlasenieKlient h;
  TFormularHost formulare{h.k.home};
};
