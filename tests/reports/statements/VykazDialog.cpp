/*
 * Sets up the surroundings a statement dialog needs and takes them down again. The constructor
 * renames the client database, makes the work folders and swaps the global document opener for one
 * that records paths; the destructor puts both globals back. Subor and Obsah then fetch what the
 * dialog wrote, for Vzor and Schema to compare.
 */
#include "reports/statements/VykazDialog.h"

#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"

#include <QDir>
#include <QFile>

// The old opener and database name are saved in the initializer list, before the body replaces
// them.
TVykazDialog::TVykazDialog(int nRok) : k(nRok), fOldOpener(SYS_DocumentOpener()), sOldDatabaza(SYS_Global->sDatabaza) {
  SYS_Global->sDatabaza = QStringLiteral("Firma_%1").arg(nRok);
  QDir().mkpath(home.File(QStringLiteral("XML")));
  QDir().mkpath(home.File(QStringLiteral("FDF")));
  // The lambda holds this, so the object must stay at its address while the opener is installed.
  SYS_DocumentOpener() = [this](const QUrl& url) {
    aOtvorene << url.toLocalFile();
    return true;
  };
}

TVykazDialog::~TVykazDialog() {
  // Restored before the members go, as the lambda writes into aOtvorene.
  SYS_DocumentOpener() = fOldOpener;
  SYS_Global->sDatabaza = sOldDatabaza;
}

void TVykazDialog::Firma() {
  k.Firma({{QStringLiteral("firma_nazov"), QStringLiteral("Alfa & Beta s.r.o.")},
           {QStringLiteral("firma_nazov2"), QStringLiteral("účtovná kancelária")},
           {QStringLiteral("ulica"), QStringLiteral("Šancová")},
           {QStringLiteral("cislo"), QStringLiteral("12")},
           {QStringLiteral("psc"), QStringLiteral("81105")},
           {QStringLiteral("obec"), QStringLiteral("Bratislava")},
           {QStringLiteral("telefon"), QStringLiteral("02/44556677")},
           {QStringLiteral("fax"), QStringLiteral("0244556678")},
           {QStringLiteral("email"), QStringLiteral("uctaren@alfabeta.sk")},
           {QStringLiteral("dic"), QStringLiteral("2020123456")},
           {QStringLiteral("ico"), QStringLiteral("35 123 456")},
           {QStringLiteral("sknace"), QStringLiteral("62.01.0")},
           {QStringLiteral("zr_nazov"), QStringLiteral("Obchodný register Mestského súdu Bratislava III")},
           {QStringLiteral("zr_cislo"), QStringLiteral("oddiel Sro, vložka 12345/b")}});
}

// Two files give the same empty string as none.
QString TVykazDialog::Subor(const QString& sPriecinok) const {
  const QStringList a = QDir(home.File(sPriecinok)).entryList(QDir::Files);
  return a.size() == 1 ? home.File(sPriecinok + u'/' + a[0]) : QString();
}

QByteArray TVykazDialog::Obsah(const QString& sPriecinok) const {
  // An empty name does not open, so a missing file reads like an empty one.
  QFile f(Subor(sPriecinok));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TVykazDialog::Vzor(const QString& sNazov, const QByteArray& aObsah) {
  return GoldenDiff(QStringLiteral("tests/reports/statements/golden/") + sNazov, aObsah);
}

QString TVykazDialog::Schema(const QString& sSubor, const QString& sXsd) { return XsdError(sSubor, sXsd); }
