/*
 * Sets up a temporary home with a client's data, templates and pictures, and lets a test read back
 * what a dialog printed. A test creates its records, runs its dialog, then reads variables and
 * texts, and calls Strany last because that closes the preview.
 */
#pragma once
#include "reports/tax/HlasenieKlient.h"

#include "support/FormularHost.h"
#include "support/SourceDir.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QDir>
#include <QFile>

// The employee's prints over the annual statement's client of working year 2026,
// with the shipped templates and pictures.
struct TTlacivo {
  static QString S(const char* s) { return QString::fromUtf8(s); }
  TTlacivo() : h(2026) {
    // QFile::copy creates no directories, so they must exist first.
    for (const char* s : {"reports", "images"})
      QDir().mkpath(h.k.home.File(S(s)));
    for (const char* s : {"reports/frx_mzd_ziadost_rzd.xml", "reports/frx_mzd_vyhlasenie_nczd.xml",
                          "images/mz_vyhlasenie_nczd_1.jpg", "images/mz_vyhlasenie_nczd_2.jpg"})
      QFile::copy(SourceDir() + u'/' + S(s), h.k.home.File(S(s)));
  }
  int Zuctovanie(int nPracovnik) {
    h.Zuctovanie(nPracovnik, 2026, true, "14400", "720");
    // The number is looked up by employee alone, so give each employee one settlement.
    return h.k.t.owner
        .Value(S("SELECT cislo_subjektu FROM ksz.mzd_rocne_zuctovanie WHERE pracovnik = :p"), {{S("p"), nPracovnik}})
        .toInt();
  }
  QString Premenna(const char* s) const { return formulare.host.frxReport.Variable(S(s)).toString(); }
  // The texts of the preview's sheets.
  QStringList Texty() const {
    QStringList a;
    if (formulare.host.pPreview)
      for (const auto& sheet : formulare.host.pPreview->Report().aSheets)
        for (const auto& item : sheet.aItems)
          a << item.sText;
    return a;
  }
  // The pages of the preview, closed.
  int Strany() {
    if (!formulare.host.pPreview)
      return -1;
    const int n = formulare.host.pPreview->Report().PageCount();
    formulare.host.pPreview->close();
    return n;
  }
  THlasenieKlient h;
  // Initialised from h, so it must stay declared after it.
  TFormularHost formulare{h.k.home};
};

