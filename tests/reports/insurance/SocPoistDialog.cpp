/*
 * Drives the real report form as a user would: a month is chosen, export is clicked, and the
 * written file is read back. While a dialog lives, the global document opener records URLs instead
 * of opening them; the destructor puts the old one back.
 */
#include "SocPoistDialog.h"

#include "support/ReportTools.h"
#include "support/SuborTestu.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include <QComboBox>
#include <QUrl>

namespace {
// One slot shared by all dialogs, so their lifetimes must not overlap.
TSYS_DocumentOpener fOldOpener;
} // namespace

TSocPoistDialog::TSocPoistDialog(int nRok, int nMzdyMesiac) : k(nRok, nMzdyMesiac) {
  fOldOpener = SYS_DocumentOpener();
  SYS_DocumentOpener() = [this](const QUrl& url) {
    aOtvorene << url.toString();
    return true;
  };
  f.FormCreate();
  f.FInit(930, 930);
}

TSocPoistDialog::~TSocPoistDialog() { SYS_DocumentOpener() = fOldOpener; }

void TSocPoistDialog::Mesiac(int nMesiac) {
  // The index is zero-based: April is 3.
  f.cmbDo->setCurrentIndex(nMesiac - 1);
  f.cmbDoChange();
}

QByteArray TSocPoistDialog::Export(const QString& sSubor) {
  f.btnExportClick();
  // Reads whatever is on disk, so a refused export returns the older file's bytes.
  return CitajSubor(Xml(sSubor));
}

QStringList TSocPoistDialog::Spravy() { return k.s.prompter.SpravyOd(nPrecitane); }

QString TSocPoistDialog::Schema2026(const QString& sSubor) const {
  QByteArray a = CitajSubor(Xml(sSubor));
  const QByteArray aTest = "http://socpoist.test.invalid/xsd/mvpp2026";
  if (!a.contains("xmlns=\"" + aTest + '"'))
    return QStringLiteral("not a report of 2026 with the tests' host: ") + sSubor;
  a.replace(aTest, "http://socpoist.sk/xsd/mvpp2026");
  // The host is swapped in a copy, leaving the exported file unchanged.
  const QString sKopia = Xml(sSubor) + QStringLiteral(".socpoist.xml");
  ZapisSubor(sKopia, a);
  return XsdError(sKopia, QStringLiteral("MVPP-v2026.xsd"));
}
