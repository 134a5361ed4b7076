#include "support/AttachmentsFixture.h"
#include "system/core/runtime/SYS_Error.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QStringList Popisy(const TPripojeneDokumenty& d) {
  QStringList a;
  for (const auto& dok : d.aDokumenty)
    a << dok.sPopis;
  return a;
}

} // namespace

// The record form's attachments menu: the existing linked documents by description,
// counted in both captions.
TEST(SYS_PrilohyRoutines, AttachedDocumentsOfARecord) {
  TAttachmentsClient c;
  const int nP1 = c.Partner(1), nP2 = c.Partner(2);
  const auto w = c.Window(nP1);
  ASSERT_TRUE(w->VytvorPrilohu(QStringLiteral("Zmluva"), c.Source(QStringLiteral("z.pdf"), "z"), false, QString()));
  ASSERT_TRUE(w->VytvorPrilohu(QStringLiteral("Čestné vyhlásenie"), c.Source(QStringLiteral("v.pdf"), "v"), false,
                               QString()));
  ASSERT_TRUE(w->VytvorPrilohu(QStringLiteral("Faktúra"), c.Source(QStringLiteral("f.pdf"), "f"), false, QString()));
  // A link whose document is gone is not listed.
  c.session.AsOwner(QStringLiteral("DELETE FROM ksz.dokumenty WHERE popis = 'Faktúra'"));

  const TPripojeneDokumenty d = NacitajPripojeneDokumenty(nP1);
  EXPECT_EQ(Popisy(d), (QStringList{QStringLiteral("Čestné vyhlásenie"), QStringLiteral("Zmluva")}));
  EXPECT_EQ(d.PrilohyCaption(), QStringLiteral("&Prílohy (2)"));
  EXPECT_EQ(d.PripojeneCaption(), QStringLiteral("Pripojené dokumenty (2)"));
  for (int nCS : {nP2, 0}) {
    const TPripojeneDokumenty prazdne = NacitajPripojeneDokumenty(nCS);
    EXPECT_TRUE(prazdne.aDokumenty.isEmpty());
    EXPECT_EQ(prazdne.PrilohyCaption(), QStringLiteral("&Prílohy"));
    EXPECT_EQ(prazdne.PripojeneCaption(), QStringLiteral("Pripojené dokumenty (0)"));
  }

  // The menu item opens the document by its number.
  OtvorDokument(d.aDokumenty[1].nCislo);
  EXPECT_EQ(c.aOpened, QStringList{c.sources.filePath(QStringLiteral("z.pdf"))});
  OtvorDokument(0);
  EXPECT_EQ(c.aOpened.size(), 1);
  EXPECT_THROW(OtvorDokument(999999), EKolmar);
}

// The desktop's refusal to open a file is a failure, not silence.
TEST(SYS_PrilohyRoutines, OpenerRefusalIsReported) {
  TAttachmentsClient c;
  const QString sZdroj = c.Source(QStringLiteral("tabulka.ods"), "PK");
  SYS_DocumentOpener() = [](const QUrl&) { return false; };
  try {
    OtvorPrilohu(sZdroj, false, QByteArray());
    ADD_FAILURE() << "no failure";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Súbor \"") + sZdroj + QStringLiteral("\" sa nepodarilo otvoriť !"));
  }
}

// A stored document's temporary copy is named after the file of its path, folders cut
// off however they were written; the name also decides whether it is a program.
TEST(SYS_PrilohyRoutines, TemporaryCopyTakesTheFileNameOfThePath) {
  struct TCase {
    const char* sCesta;
    const char* sKopia; // pattern of the copy's name; empty: refused
  };
  const TCase aCases[] = {
      {"C:\\Doklady\\2026\\Zmluva.pdf", "^Zmluva_[0-9A-F]{32}\\.pdf$"},
      {"/home/uctovnicka/výpis.2026.csv", "^výpis\\.2026_[0-9A-F]{32}\\.csv$"},
      {"README", "^README_[0-9A-F]{32}$"},
      {"C:\\Program Files\\setup.EXE", ""},
      {"D:\\skripty\\zaloha.bat", ""},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sCesta);
    TAttachmentsClient c;
    const QString sKopia = QString::fromUtf8(k.sKopia);
    try {
      OtvorPrilohu(QString::fromUtf8(k.sCesta), true, QByteArray("obsah"));
      EXPECT_FALSE(sKopia.isEmpty()) << "opened";
    } catch (const EKolmar& e) {
      EXPECT_TRUE(sKopia.isEmpty()) << e.Text().toStdString();
    }
    if (sKopia.isEmpty()) {
      EXPECT_TRUE(c.TempFiles().isEmpty());
      EXPECT_TRUE(c.aOpened.isEmpty());
      continue;
    }
    ASSERT_EQ(c.TempFiles().size(), 1);
    EXPECT_TRUE(QRegularExpression(sKopia).match(c.TempFiles()[0]).hasMatch()) << c.TempFiles()[0].toStdString();
    EXPECT_EQ(c.aOpened, QStringList{c.temp.filePath(c.TempFiles()[0])});
  }
}

// A path document is opened only when it is a regular file (a link by its target);
// a folder, a pipe or a device is named as such, a missing file as missing. Opening
// a pipe nobody writes to would hang here.
TEST(SYS_PrilohyRoutines, OnlyARegularFileIsOpened) {
  struct TCase {
    const char* sWhat;
    std::function<QString(TAttachmentsClient&)> fSubor;
    QString sSprava; // the end of the message after the quoted path; empty: opened
  };
  const QString sNeexistuje = QStringLiteral("\" neexistuje !");
  const QString sNieJeObycajny = QStringLiteral("\" nie je obyčajný súbor !");
  const auto link = [](TAttachmentsClient& c, const QString& sCiel) {
    const QString s = c.sources.filePath(QStringLiteral("odkaz.pdf"));
    EXPECT_TRUE(QFile::link(sCiel, s));
    return s;
  };
  const TCase aCases[] = {
      {"regular", [](TAttachmentsClient& c) { return c.Source(QStringLiteral("a.pdf"), "%PDF"); }, QString()},
      {"link to regular",
       [&](TAttachmentsClient& c) { return link(c, c.Source(QStringLiteral("a.pdf"), "%PDF")); }, QString()},
      {"missing", [](TAttachmentsClient& c) { return c.sources.filePath(QStringLiteral("nie.pdf")); }, sNeexistuje},
      {"dangling link",
       [&](TAttachmentsClient& c) { return link(c, c.sources.filePath(QStringLiteral("nie.pdf"))); }, sNeexistuje},
      {"folder", [](TAttachmentsClient& c) { return c.SourceFolder(QStringLiteral("zlozka.pdf")); }, sNieJeObycajny},
      {"fifo", [](TAttachmentsClient& c) { return c.SourceFifo(QStringLiteral("rura.pdf")); }, sNieJeObycajny},
      {"link to fifo",
       [&](TAttachmentsClient& c) { return link(c, c.SourceFifo(QStringLiteral("rura.pdf"))); }, sNieJeObycajny},
      {"device", [](TAttachmentsClient&) { return QStringLiteral("/dev/null"); }, sNieJeObycajny},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sWhat);
    TAttachmentsClient c;
    const QString sSubor = k.fSubor(c);
    try {
      OtvorPrilohu(sSubor, false, QByteArray());
      EXPECT_TRUE(k.sSprava.isEmpty()) << "no failure";
      EXPECT_EQ(c.aOpened, QStringList{sSubor});
    } catch (const EKolmar& e) {
      EXPECT_EQ(e.Text(), QStringLiteral("Súbor \"") + sSubor + k.sSprava);
      EXPECT_FALSE(k.sSprava.isEmpty());
      EXPECT_TRUE(c.aOpened.isEmpty());
    }
  }
}
