/*
 * Checks that TSYS_ZipArchiv packs one file into an archive and takes one named member out of it.
 * Archives that stand there beforehand come from ZapisTestZip, and results are read back through
 * QuaZip or as plain bytes, so packing is not judged by the unpacking code alone. Each case works
 * in a temporary folder of its own, whose listing shows whether anything was left behind or
 * written to the wrong place.
 */
#include "support/QStringPrint.h"
#include "support/TestZip.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_ZipArchiv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// A failed assertion here returns only from this helper; the calling test goes on.
void Zapis(const QString& sSubor, const QByteArray& a) {
  QFile f(sSubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(a);
}

QByteArray Citaj(const QString& sSubor) {
  QFile f(sSubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive that cannot be opened gives an empty list, the same as one without members.
QStringList Mena(const QString& sArchiv) {
  QuaZip zip(sArchiv);
  return zip.open(QuaZip::mdUnzip) ? zip.getFileNameList() : QStringList();
}

// A file of 3 MB that compresses: its archive holds it under its bare name, and the
// progress reaches its size in steps; written again, the archive is replaced.
TEST(SYS_ZipArchiv, WritesTheFileAsTheOnlyMemberAndReplacesTheArchive) {
  QTemporaryDir dir;
  const QString sSubor = dir.filePath(QStringLiteral("kolmarx-firma-eur.bkp"));
  QByteArray a;
  // The shift binds before the comparison, so the loop runs until 3145728 bytes are reached. The
  // numbers repeat after 977 steps, which lets the data compress well.
  for (int i = 0; a.size() < 3 << 20; ++i)
    a += QByteArray::number(i % 977) + ';';
  Zapis(sSubor, a);
  const QString sArchiv = dir.filePath(QStringLiteral("kolmarx-firma-eur.zip"));
  // The older archive holds a member of another name, so adding to it instead of replacing it
  // would leave two names in the list.
  ZapisTestZip(sArchiv, {{QStringLiteral("stary.txt"), "stary"}});
  QList<qint64> aPriebeh;
  TSYS_ZipArchiv::Zapis(sArchiv, sSubor, [&](qint64 nHotovo, qint64 nVelkost) {
    EXPECT_EQ(nVelkost, a.size());
    aPriebeh.append(nHotovo);
  });
  EXPECT_EQ(Mena(sArchiv), QStringList(QStringLiteral("kolmarx-firma-eur.bkp")));
  EXPECT_LT(QFileInfo(sArchiv).size(), a.size() / 2) << "deflated";
  EXPECT_GE(aPriebeh.size(), 3);
  EXPECT_EQ(aPriebeh.last(), a.size());
  const QString sCiel = dir.filePath(QStringLiteral("von.bkp"));
  // The limit equals the size of the member, so a member of exactly the largest size must still
  // pass.
  TSYS_ZipArchiv::Rozbal(sArchiv, QStringLiteral("kolmarx-firma-eur.bkp"), sCiel, a.size(), true);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both 3 MB arrays.
  EXPECT_TRUE(Citaj(sCiel) == a);
  // The three are the source, the archive and the unpacked copy.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file stays";
}

// A file that cannot be read leaves the older archive as it was.
TEST(SYS_ZipArchiv, FailedWriteKeepsTheOlderArchive) {
  QTemporaryDir dir;
  const QString sArchiv = dir.filePath(QStringLiteral("a.zip"));
  ZapisTestZip(sArchiv, {{QStringLiteral("a.bkp"), "stary"}});
  const QByteArray aPred = Citaj(sArchiv);
  // The source does not exist, so the call must raise without having touched the archive already
  // there.
  EXPECT_THROW(TSYS_ZipArchiv::Zapis(sArchiv, dir.filePath(QStringLiteral("nie_je.bkp"))), EKolmar);
  EXPECT_TRUE(Citaj(sArchiv) == aPred);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("a.zip")));
}

// What an archive may hold: only the expected member leaves it; one whose member
// names leave the folder is refused whole when asked, else those members are passed
// over; a missing member or one too large is refused; nothing is written then.
TEST(SYS_ZipArchiv, UnpacksOnlyTheExpectedMember) {
  const struct {
    const char* sNazov;
    QList<std::pair<QString, QByteArray>> aCleny;
    // The second and third rows hold the same members and differ only in this flag: true refuses
    // the archive over "../x.bkp", false still unpacks "x.bkp".
    bool bCeleBezpecne;
    // The largest size allowed, in bytes: "obsah" has 5, so it passes with 100 and is refused with
    // 3.
    qint64 nMax;
    const char* sChyba; // nullptr: unpacked
  } aPripady[] = {
      {"the member among others", {{"ine.txt", "ine"}, {"x.bkp", "obsah"}}, true, 100, nullptr},
      {"a name leaving the folder, refused whole", {{"../x.bkp", "zle"}, {"x.bkp", "obsah"}}, true, 100,
       "Archív obsahuje nepovolený názov súboru \"../x.bkp\" !"},
      {"a name leaving the folder, passed over", {{"../x.bkp", "zle"}, {"x.bkp", "obsah"}}, false, 100, nullptr},
      {"a name with a folder", {{"a/x.bkp", "zle"}}, true, 100, "Archív obsahuje nepovolený názov súboru \"a/x.bkp\" !"},
      {"a drive", {{"C:x.bkp", "zle"}}, true, 100, "Archív obsahuje nepovolený názov súboru \"C:x.bkp\" !"},
      {"only the unsafe one, passed over", {{"../x.bkp", "zle"}}, false, 100, "Archív neobsahuje súbor x.bkp !"},
      {"no such member", {{"y.bkp", "obsah"}}, true, 100, "Archív neobsahuje súbor x.bkp !"},
      {"too large", {{"x.bkp", "obsah"}}, true, 3, "Súbor x.bkp v archíve je príliš veľký !"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    QTemporaryDir dir;
    const QString sArchiv = dir.filePath(QStringLiteral("a.zip"));
    ZapisTestZip(sArchiv, p.aCleny);
    // The target lies one folder down, so a member "../x.bkp" unpacked by its own name would land
    // in the temporary folder itself, where the last check looks.
    QDir(dir.path()).mkdir(QStringLiteral("von"));
    const QString sCiel = dir.filePath(QStringLiteral("von/x.bkp"));
    // Stays empty when nothing is raised, so an unexpected success fails the comparison with the
    // expected text.
    QString sChyba;
    try {
      TSYS_ZipArchiv::Rozbal(sArchiv, QStringLiteral("x.bkp"), sCiel, p.nMax, p.bCeleBezpecne);
    } catch (const EKolmar& e) {
      sChyba = e.Text();
    }
    if (p.sChyba) {
      EXPECT_EQ(sChyba, QString::fromUtf8(p.sChyba));
      // A refusal must come before any output stays: neither the target nor a hidden temporary
      // file may be there.
      EXPECT_EQ(QDir(dir.filePath(QStringLiteral("von"))).entryList(QDir::Files | QDir::Hidden), QStringList());
    } else {
      EXPECT_EQ(sChyba, QString());
      EXPECT_EQ(Citaj(sCiel), QByteArray("obsah"));
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.bkp")))) << "nothing lands beside the folder";
  }
}

} // namespace
