/*
 * Opens attached documents and lists those linked to a record. OtvorDokument reads the stored row
 * and OtvorPrilohu splits by where the content lies: a file on disk is checked and handed over in
 * place, content from the database is checked, copied to a temporary file and handed over from
 * there. Both ways end in Otvor, which calls the replaceable opener. Refusals and failures reach
 * the caller as EKolmar.
 */
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

namespace {

// Name endings of programs, scripts and launchers of the desktops.
const QStringList aSpustitelne{
    QStringLiteral("sh"),   QStringLiteral("bash"),     QStringLiteral("csh"), QStringLiteral("ksh"),
    QStringLiteral("zsh"),  QStringLiteral("run"),      QStringLiteral("bin"), QStringLiteral("appimage"),
    QStringLiteral("desktop"), QStringLiteral("py"),    QStringLiteral("pl"),  QStringLiteral("rb"),
    QStringLiteral("php"),  QStringLiteral("jar"),      QStringLiteral("jnlp"), QStringLiteral("exe"),
    QStringLiteral("com"),  QStringLiteral("bat"),      QStringLiteral("cmd"), QStringLiteral("msi"),
    QStringLiteral("scr"),  QStringLiteral("pif"),      QStringLiteral("cpl"), QStringLiteral("ps1"),
    QStringLiteral("vbs"),  QStringLiteral("vbe"),      QStringLiteral("js"),  QStringLiteral("jse"),
    QStringLiteral("wsf"),  QStringLiteral("wsh"),      QStringLiteral("hta"), QStringLiteral("lnk"),
    QStringLiteral("reg")};

// Content types of the same, and of everything derived from them.
const QStringList aSpustitelneTypy{
    QStringLiteral("application/x-executable"),     QStringLiteral("application/x-sharedlib"),
    QStringLiteral("application/x-pie-executable"), QStringLiteral("application/x-shellscript"),
    QStringLiteral("application/x-desktop"),        QStringLiteral("application/x-ms-dos-executable"),
    QStringLiteral("application/x-msdownload"),     QStringLiteral("application/x-msi"),
    QStringLiteral("application/java-archive"),     QStringLiteral("application/x-java-jnlp-file"),
    QStringLiteral("application/x-perl"),           QStringLiteral("text/x-python"),
    QStringLiteral("application/x-ruby"),           QStringLiteral("application/x-php"),
    QStringLiteral("application/x-appimage")};

// Files and database contents are judged on the same amount: 10000 bytes give the first 4096, 100
// bytes give all 100.
constexpr qint64 nHlavicka = 4096; // bytes of the content its type is told by


// A script's or a Linux program's signature at the start of the content; other
// programs are told by their names and types.
bool SpustitelnyObsah(const QByteArray& aHlavicka) {
  // The second literal is split because E is a hexadecimal digit: written in one piece, the escape
  // would take it in and the signature would not match.
  return aHlavicka.startsWith("#!") || aHlavicka.startsWith("\x7f" "ELF");
}

bool SpustitelnyTyp(const QString& sNazov, const QByteArray& aHlavicka) {
  // The suffix is the text after the last dot in lower case, so "Plan.pdf.EXE" is tested as "exe".
  // Either match spares the slower type lookup.
  if (aSpustitelne.contains(QFileInfo(sNazov).suffix().toLower()) || SpustitelnyObsah(aHlavicka))
    return true;
  const QMimeType typ = QMimeDatabase().mimeTypeForFileNameAndData(sNazov, aHlavicka);
  // inherits() is true for the type itself as well as its descendants, so one test covers both.
  return std::any_of(aSpustitelneTypy.begin(), aSpustitelneTypy.end(),
                     [&](const QString& s) { return typ.inherits(s); });
}

void OdmietniSpustitelny(const QString& sNazov) {
  throw EKolmar(QStringLiteral("Súbor ") + Uvodzovky(sNazov) +
                QStringLiteral(" je program alebo skript, z bezpečnostných dôvodov sa neotvorí !"));
}

// The file at sCesta may be opened: it exists and is no program or script.
void KontrolaSuboru(const QString& sCesta) {
  // Must come before the open below, since opening a pipe for reading could block the window.
  KontrolaObycajnehoSuboru(sCesta);
  const QFileInfo info(sCesta);
  // One of these bits is enough to refuse the file: mode 0644 passes, 0744 does not.
  constexpr QFile::Permissions nSpustenie = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
  QByteArray aHlavicka;
  QFile f(sCesta);
  if (f.open(QIODevice::ReadOnly))
    aHlavicka = f.read(nHlavicka);
  // The path with links resolved. A link "zmluva.pdf" to "start.sh" passes by its own name and is
  // refused by its target's.
  const QString sSkutocny = info.canonicalFilePath();
  if ((info.permissions() & nSpustenie) || SpustitelnyTyp(sCesta, aHlavicka) || SpustitelnyTyp(sSkutocny, aHlavicka))
    OdmietniSpustitelny(sCesta);
}

// The file name of a stored path; a stored path may separate its folders by "/" or "\\".
QString MenoSuboru(const QString& sCesta) {
  // Takes the piece after the last separator: "C:\docs\a.pdf" and "/docs/a.pdf" both give "a.pdf",
  // a bare name stays whole. QFileInfo would not split at a backslash on Linux.
  return sCesta.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
}

// Writes the content to a new file of the temporary folder, owner read and write only.
QString DocasnaKopia(const QString& sMeno, const QByteArray& aSubor) {
  const QFileInfo info(sMeno);
  const QString sPripona = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  // "a.b.pdf" becomes "a.b_<32 digits>.pdf"; the extension stays last because the desktop picks
  // the program by it. The folder is joined without a separator, so GetTempDir must end with one.
  const QString sCiel = GetTempDir() + info.completeBaseName() + QLatin1Char('_') +
                        QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128).toUpper()) + sPripona;
  QFile f(sCiel);
  // The order matters: NewOnly refuses an existing file, the rights are narrowed before the first
  // byte is written, and flush brings out a write error, such as a full disk, that buffering would
  // hide until the close.
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser) ||
      f.write(aSubor) != aSubor.size() || !f.flush()) {
    // Read before close(), which clears the error text.
    const QString sChyba = f.errorString();
    f.close();
    QFile::remove(sCiel);
    throw EKolmar(QStringLiteral("Súbor ") + Uvodzovky(sCiel) + QStringLiteral(" sa nepodarilo zapísať: ") + sChyba);
  }
  return sCiel;
}

void Otvor(const QString& sSubor) {
  if (!SYS_DocumentOpener()(QUrl::fromLocalFile(sSubor)))
    throw EKolmar(QStringLiteral("Súbor ") + Uvodzovky(sSubor) + QStringLiteral(" sa nepodarilo otvoriť !"));
}

} // namespace

TSYS_DocumentOpener& SYS_DocumentOpener() {
  // Returned by reference, so an assignment to the result replaces the opener for later calls.
  static TSYS_DocumentOpener fOpener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return fOpener;
}

QString SuborNeexistujeText(const QString& sCesta) {
  return QStringLiteral("Súbor ") + Uvodzovky(sCesta) + QStringLiteral(" neexistuje !");
}

void KontrolaObycajnehoSuboru(const QString& sCesta) {
  const QFileInfo info(sCesta);
  // Tested first because isFile() is false for a missing file too and would give the wrong
  // message. A link whose target is gone counts as missing.
  if (!info.exists())
    throw EKolmar(SuborNeexistujeText(sCesta));
  if (!info.isFile())
    throw EKolmar(QStringLiteral("Súbor ") + Uvodzovky(sCesta) + QStringLiteral(" nie je obyčajný súbor !"));
}

void OtvorPrilohu(const QString& sCesta, bool bVDatabaze, const QByteArray& aSubor) {
  if (!bVDatabaze) {
    KontrolaSuboru(sCesta);
    Otvor(sCesta);
    return;
  }
  const QString sNazov = MenoSuboru(sCesta);
  if (SpustitelnyTyp(sNazov, aSubor.left(nHlavicka)))
    OdmietniSpustitelny(sNazov);
  Otvor(DocasnaKopia(sNazov, aSubor));
}

void OtvorDokument(int nDokument) {
  if (nDokument < 1)
    return;
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT db, cesta, subor FROM ksz.dokumenty WHERE cislo_subjektu = :dokument"),
      {{QStringLiteral("dokument"), nDokument}});
  if (r.RowCount() == 0)
    throw EKolmar(QStringLiteral("Dokument č. %1 neexistuje !").arg(nDokument));
  // "A" in db means that the content is in subor; with another value, such as the "N" that
  // VytvorPrilohu writes, the file at cesta is opened.
  OtvorPrilohu(r.AsString(0, 1), r.AsString(0, 0) == QLatin1String("A"), r.AsBlob(0, 2));
}

QString TPripojeneDokumenty::PrilohyCaption() const {
  return aDokumenty.isEmpty() ? QStringLiteral("&Prílohy") : QStringLiteral("&Prílohy (%1)").arg(aDokumenty.size());
}

// The submenu always shows its count, so an empty one reads "(0)" rather than
// looking unread.
QString TPripojeneDokumenty::PripojeneCaption() const {
  return QStringLiteral("Pripojené dokumenty (%1)").arg(aDokumenty.size());
}

TPripojeneDokumenty NacitajPripojeneDokumenty(int nCS) {
  TPripojeneDokumenty result;
  if (nCS < 1)
    return result;
  // The document number breaks ties, so documents with equal descriptions keep a steady order.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT d.cislo_subjektu, d.popis FROM ksz.dokumenty_pripojene p "
                     "JOIN ksz.dokumenty d ON d.cislo_subjektu = p.dokument_cs "
                     "WHERE p.doklad_cs = :cs ORDER BY d.popis, d.cislo_subjektu"),
      {{QStringLiteral("cs"), nCS}});
  for (int i = 0; i < r.RowCount(); ++i)
    result.aDokumenty.append({int(r.AsInteger(i, 0)), r.AsString(i, 1)});
  return result;
}
