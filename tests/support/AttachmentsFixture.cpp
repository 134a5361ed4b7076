/*
 * Prepares a seeded client session for attachment tests and redirects what the program would
 * otherwise do outside it: the temporary folder, the desktop opener and the record picker. The
 * constructor keeps the previous globals and the destructor puts them back, so the replacements
 * hold only while the object lives. Tests make source files, open a window on a record, and then
 * compare row counts, messages and leftover temporary files.
 */
#include "support/AttachmentsFixture.h"

#include "system/core/runtime/SYS_Global.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

// The old values are taken in the initialiser list, before the body overwrites them. The two
// temporary folders are members and exist by then too, so neither is created inside the other.
TAttachmentsClient::TAttachmentsClient(const QString& sDocumentIntoDB)
    : sOldTmp(qgetenv("TMPDIR")), sOldDocumentIntoDB(SYS_Global->sDocumentIntoDB),
      fOldOpener(SYS_DocumentOpener()), fOldPick(SYS_PickSubjekt()) {
  session.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                                 "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
  SampleModule::Install(session.owner);
  SampleModule::AddPartners(session.owner, 3);
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  SYS_Global->sDocumentIntoDB = sDocumentIntoDB;
  // Both replacements capture this, so they must not stay installed after the object is gone.
  SYS_DocumentOpener() = [this](const QUrl& url) {
    aOpened << url.toLocalFile();
    return true;
  };
  // A wrong folder or a missing bVzdyUkaz marks the test as failed but still answers. Answers are
  // used up from the front, and an empty queue gives -1.
  SYS_PickSubjekt() = [this](int nZlozka, const QString&, const TSYS_Params&, bool, bool bVzdyUkaz, int) {
    EXPECT_EQ(nZlozka, 57);
    EXPECT_TRUE(bVzdyUkaz);
    return aPicks.isEmpty() ? -1 : aPicks.takeFirst();
  };
}

TAttachmentsClient::~TAttachmentsClient() {
  SYS_PickSubjekt() = fOldPick;
  SYS_DocumentOpener() = fOldOpener;
  SYS_Global->sDocumentIntoDB = sOldDocumentIntoDB;
  // qgetenv gives an empty value both for an unset and for an empty variable, so either one ends
  // up unset here.
  if (sOldTmp.isEmpty())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", sOldTmp);
}

int TAttachmentsClient::Partner(int n) {
  return session.owner
      .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r"),
             {{QStringLiteral("r"), QStringLiteral("P%1").arg(n, 5, 10, QLatin1Char('0'))}})
      .toInt();
}

QString TAttachmentsClient::Source(const QString& sName, const QByteArray& aData) {
  const QString sPath = sources.filePath(sName);
  QFile f(sPath);
  // The write happens inside the check and is skipped when the file cannot be opened. The data is
  // flushed when f is closed on return, before the caller gets the path.
  EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(aData) == aData.size()) << sPath.toStdString();
  return sPath;
}

QString TAttachmentsClient::SourceFolder(const QString& sName) {
  EXPECT_TRUE(QDir(sources.path()).mkdir(sName)) << sName.toStdString();
  return sources.filePath(sName);
}

QString TAttachmentsClient::SourceFifo(const QString& sName) {
  const QString sPath = sources.filePath(sName);
  EXPECT_EQ(::mkfifo(QFile::encodeName(sPath).constData(), 0600), 0) << sPath.toStdString();
  return sPath;
}

std::unique_ptr<TSYS_SpravaDokumentov> TAttachmentsClient::Window(int nCS) {
  auto p = std::make_unique<TSYS_SpravaDokumentov>();
  // A refused Init fails the test with the last message shown, yet the window is still returned.
  EXPECT_TRUE(p->Init(nCS)) << LastMessage().toStdString();
  return p;
}

QVariant TAttachmentsClient::Owner(const QString& sSql) { return session.owner.Value(sSql); }

QString TAttachmentsClient::Counts() {
  // One string lets a test compare all three counts at once, "4/1/1" for example.
  return Owner(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty WHERE zlozka = 57) || '/' || "
                              "(SELECT count(*) FROM ksz.dokumenty) || '/' || (SELECT count(*) FROM ksz.dokumenty_pripojene)"))
      .toString();
}

QStringList TAttachmentsClient::Messages() const {
  QStringList a;
  for (const auto& m : session.prompter.aMessages)
    a << m.sText;
  return a;
}

// With no message the index is -1, for which value() returns an empty string instead of failing.
QString TAttachmentsClient::LastMessage() const { return Messages().value(Messages().size() - 1); }

QStringList TAttachmentsClient::TempFiles() const {
  return QDir(temp.path()).entryList(QDir::Files | QDir::Hidden);
}
