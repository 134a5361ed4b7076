#include "money/orders/SLU_BankoveSubory.h"

#include "money/orders/SLU_PrikazData.h"
#include "money/orders/SLU_ZdrojeExportu.h"
#include "support/QStringPrint.h"
#include "support/ScriptedPrompter.h"
#include "support/SourceDir.h"
#include "system/core/runtime/SYS_Error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TFormat = TSLU_BankoveSubory::TFormat;

// An order of 5 March 2026 due on 9 March from the prefixed account 19-2000145399:
// a payable with a prefixed payee account and every symbol, its description on two
// lines; a rent paid by an employee named with a letter Windows-1250 lacks, without
// constant and specific symbols, its description holding "|"; and half a cent to an
// account with a short prefix, without variable symbol, description or name.
TSLU_PrikazData Prikaz(const QString& sKodBanky) {
  TSLU_PrikazData d;
  d.sRefer = QStringLiteral("PP000001");
  d.sCisloUctu = QStringLiteral("19-2000145399");
  d.sKodBanky = sKodBanky;
  d.sMena = QStringLiteral("EUR");
  d.dVystavenia = QDate(2026, 3, 5);
  d.dSplatnosti = QDate(2026, 3, 9);
  d.nSumaCelkom = Currency(u"1512.06");
  d.sFirmaNazov = QStringLiteral("Vzorová firma s.r.o., Nitra");
  const auto riadok = [](int n, const char* sUcet, const char* sBanka, const char16_t* sSuma, const char* sVS,
                         const char* sKS, const char* sSS, const char* sPracovnik, const char* sPopis) {
    TSLU_PrikazRiadok r;
    r.nRiadok = n;
    r.sUcetPrijemcu = QString::fromUtf8(sUcet);
    r.sKodBankyPrijemcu = QString::fromUtf8(sBanka);
    r.sNazovPrijemcu = QStringLiteral("Príjemca %1").arg(n);
    r.nSuma = Currency(QStringView(sSuma));
    r.sVarsym = QString::fromUtf8(sVS);
    r.sKonsym = QString::fromUtf8(sKS);
    r.sSpecsym = QString::fromUtf8(sSS);
    r.sPracovnikNazov = QString::fromUtf8(sPracovnik);
    r.sPopis = QString::fromUtf8(sPopis);
    return r;
  };
  d.aRiadky = {riadok(1, "123456-1234567890", "1100", u"12.05", "2026001", "0308", "77", "", "Faktúra\r\n2026001"),
               riadok(2, "2612345678", "0200", u"1500", "2026002", "", "", "Åsa Nováková", "Nájom | marec"),
               riadok(3, " 5-99 ", "7500", u"0.005", "", "558", "1234567890", "Kováčová Eva", "")};
  return d;
}

// The program's encoder, with the clock and the working date fixed on 6 March 2026.
TSLU_ZdrojeExportu Zdroje() {
  TSLU_ZdrojeExportu z = ZdrojeProgramu();
  z.fnCas = [] { return QDateTime(QDate(2026, 3, 6), QTime(10, 30)); };
  z.dPracovny = QDate(2026, 3, 6);
  return z;
}

QByteArray Obsah(const QString& sSubor) {
  QFile f(sSubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chýba)");
}

QByteArray Vzor(const char* sNazov) {
  QFile f(SourceDir() + QStringLiteral("/tests/money/golden/") + QLatin1String(sNazov));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sNazov;
  return f.readAll();
}

QStringList Subory(const QString& sCesta) {
  return QDir(sCesta).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QStringList Spravy(const TScriptedPrompter& prompter) {
  QStringList a;
  for (const auto& m : prompter.aMessages)
    a << QStringLiteral("%1:%2").arg(m.kind == TMsgKind::Fail ? 'F' : m.kind == TMsgKind::Warning ? 'W' : 'I').arg(m.sText);
  return a;
}

struct TExport {
  TExport() { SYS_Error->Reset(); }
  bool Spusti(const TSLU_PrikazData& d, bool bABO) {
    return TSLU_BankoveSubory::ExportujBankovySubor(d, dir.path(), bABO, Zdroje());
  }
  QString Subor(const QString& s) const { return dir.filePath(s); }
  QTemporaryDir dir;
  TScriptedPrompter prompter;
};

using TUprava = std::function<void(TSLU_PrikazData&)>;

} // namespace

// The payer bank and the ABO switch choose the layout; the switch matters only for
// the banks 0900 and 1111, and a bank no layout serves has none.
TEST(SLU_BankoveSubory, LayoutByPayerBankAndSwitch) {
  const struct {
    const char* sKod;
    bool bABO;
    std::optional<TFormat> nFormat;
  } aPripady[] = {
      {"1111", false, TFormat::Uhrada}, {"1111", true, TFormat::KPC},  {"0900", false, TFormat::HBImport},
      {"0900", true, TFormat::KPC},     {"1100", false, TFormat::PRI}, {"1100", true, TFormat::PRI},
      {"3100", false, TFormat::TXTPipe}, {"3100", true, TFormat::TXTPipe}, {"0200", false, TFormat::KPC},
      {"5200", true, TFormat::KPC},     {"1200", false, TFormat::KPC}, {"7500", false, std::nullopt},
      {"8360", true, std::nullopt},     {"../x", false, std::nullopt}, {"", false, std::nullopt},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(std::string(c.sKod) + (c.bABO ? " ABO" : ""));
    EXPECT_EQ(TSLU_BankoveSubory::Format(QString::fromLatin1(c.sKod), c.bABO), c.nFormat);
  }
}

// Each layout written byte for byte as its bank reads it, in Windows-1250 with CR LF,
// under its name of issue day, month and payer bank (UHRADA1.TXT for 1111), with the
// warning that names the file: prefixes split or kept, symbols filled with zeros or
// blanks, amounts rounded to cents, line ends and the 3100 separator taken out of the
// texts, a letter without a Windows-1250 form folded, an order without lines.
TEST(SLU_BankoveSubory, GoldenFilesByLayout) {
  const TUprava bezZmeny = [](TSLU_PrikazData&) {};
  const struct {
    const char* sKod;
    bool bABO;
    TUprava fnUprav;
    const char *sSubor, *sVzor;
  } aPripady[] = {
      {"0200", false, bezZmeny, "05030200.kpc", "abo_0200.kpc"},
      {"0900", true, bezZmeny, "05030900.kpc", "abo_0900.kpc"},
      {"5200", false,
       [](TSLU_PrikazData& d) {
         d.aRiadky.clear();
         d.nSumaCelkom = Currency();
       },
       "05035200.kpc", "abo_bez_riadkov.kpc"},
      {"0900", false, bezZmeny, "05030900.txt", "hb_0900.txt"},
      {"1100", true, bezZmeny, "05031100.pri", "pri_1100.pri"},
      {"3100", true,
       [](TSLU_PrikazData& d) {
         d.sCisloUctu = QStringLiteral("2000145399");
         d.sMena = QStringLiteral("eur"); // as an old currency record may hold its code
       },
       "05033100.txt", "pipe_3100.txt"},
      {"1111", false, bezZmeny, "UHRADA1.TXT", "uhrada_1111.txt"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sVzor);
    TExport e;
    TSLU_PrikazData d = Prikaz(QString::fromLatin1(c.sKod));
    c.fnUprav(d);
    ASSERT_TRUE(e.Spusti(d, c.bABO)) << Spravy(e.prompter).join(QLatin1Char('\n')).toStdString();
    const QString sSubor = QString::fromLatin1(c.sSubor);
    EXPECT_EQ(Obsah(e.Subor(sSubor)), Vzor(c.sVzor));
    const bool bUhrada = sSubor == QLatin1String("UHRADA1.TXT");
    EXPECT_EQ(Spravy(e.prompter), QStringList{QStringLiteral("W:V programe banky %1 treba importovať súbor\r[%2]")
                                                  .arg(d.sKodBanky, bUhrada ? sSubor : e.Subor(sSubor))});
    const bool bPopis = QLatin1String(c.sVzor) == QLatin1String("hb_0900.txt");
    const QStringList aSubory = bPopis ? QStringList{sSubor, QStringLiteral("hbimpcnf.lst")} : QStringList{sSubor};
    EXPECT_EQ(Subory(e.dir.path()), aSubory);
    if (bPopis) {
      EXPECT_EQ(Obsah(e.Subor(QStringLiteral("hbimpcnf.lst"))), Vzor("hbimpcnf.lst"));
    }
  }
}

// The column description beside the bank 0900's file is Windows-1250 text, written
// only when the folder has none: a second export rewrites the data file and leaves
// the description the user keeps there as it is.
TEST(SLU_BankoveSubory, ColumnDescriptionIsWindows1250AndKept) {
  TExport e;
  TSLU_PrikazData d = Prikaz(QStringLiteral("0900"));
  ASSERT_TRUE(e.Spusti(d, false));
  const QString sPopis = e.Subor(QStringLiteral("hbimpcnf.lst"));
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1250"), QStringLiteral("-t"),
                                        QStringLiteral("UTF-8"), sPopis});
  ASSERT_TRUE(iconv.waitForFinished());
  EXPECT_EQ(iconv.exitCode(), 0);
  const QString sText = QString::fromUtf8(iconv.readAllStandardOutput());
  EXPECT_TRUE(sText.startsWith(QStringLiteral("      Popis súboru hbimport.txt         \r\n"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("\r\nŠpecifický symbol                84   10\r\n"))) << sText.toStdString();
  EXPECT_TRUE(sText.endsWith(QStringLiteral("\r\nOddeľovač halierov              .       \r\n"))) << sText.toStdString();

  const QByteArray aVlastny = "Moj vlastny popis\r\n";
  {
    QFile f(sPopis);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(aVlastny);
  }
  d.aRiadky[0].nSuma = Currency(u"99999999.99");
  ASSERT_TRUE(e.Spusti(d, false));
  EXPECT_EQ(Obsah(sPopis), aVlastny);
  // The largest amount the 11 characters hold.
  EXPECT_EQ(Obsah(e.Subor(QStringLiteral("05030900.txt"))).mid(99, 11), QByteArray("99999999.99"));
  EXPECT_EQ(Subory(e.dir.path()), (QStringList{QStringLiteral("05030900.txt"), QStringLiteral("hbimpcnf.lst")}));
}

// Without a due date the bank 0900's file leaves its 10 characters blank, while the
// layouts that need the date refuse the order; without lines a file is empty and
// still named in the warning.
TEST(SLU_BankoveSubory, MissingDueDateAndNoLines) {
  {
    TExport e;
    TSLU_PrikazData d = Prikaz(QStringLiteral("0900"));
    d.dSplatnosti = QDate();
    ASSERT_TRUE(e.Spusti(d, false));
    const QList<QByteArray> aRiadky = Obsah(e.Subor(QStringLiteral("05030900.txt"))).split('\n');
    ASSERT_EQ(aRiadky.size(), 4);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(aRiadky[i].size(), 143); // with CR
      EXPECT_EQ(aRiadky[i].mid(110, 12), QByteArray(12, ' '));
    }
  }
  for (const char* sKod : {"0900", "1100", "3100", "1111"}) {
    SCOPED_TRACE(sKod);
    TExport e;
    TSLU_PrikazData d = Prikaz(QString::fromLatin1(sKod));
    d.sCisloUctu = QStringLiteral("2000145399");
    d.aRiadky.clear();
    ASSERT_TRUE(e.Spusti(d, false)) << Spravy(e.prompter).join(QLatin1Char('\n')).toStdString();
    const QString sSubor = Subory(e.dir.path()).constFirst();
    EXPECT_EQ(QFileInfo(e.Subor(sSubor)).size(), 0);
    ASSERT_EQ(e.prompter.aMessages.size(), 1);
    EXPECT_TRUE(e.prompter.aMessages[0].sText.endsWith(sSubor + QLatin1Char(']')));
  }
}

// A value the bank's layout cannot hold refuses the whole export before the first
// byte, naming its row and field: an older file of that name stays as it was, and no
// other file (not even the 0900 column description) is made.
TEST(SLU_BankoveSubory, BadValueRefusesTheExportBeforeAnyByte) {
  const auto riadok = [](int n, std::function<void(TSLU_PrikazRiadok&)> f) {
    return [n, f](TSLU_PrikazData& d) { f(d.aRiadky[n - 1]); };
  };
  const QString sTvar = QStringLiteral("nemá povolený tvar pre bankový súbor !");
  const struct {
    const char* sKod;
    bool bABO;
    TUprava fnUprav;
    QString sSprava;
    const char* sSubor;
  } aPripady[] = {
      {"0200", false, riadok(1, [](auto& r) { r.sVarsym = QStringLiteral("2026 001"); }),
       QStringLiteral("Riadok č. 1: údaj Variabilný symbol ") + sTvar, "05030200.kpc"},
      {"1100", false, riadok(1, [](auto& r) { r.sUcetPrijemcu = QStringLiteral("1234567-1234567890"); }),
       QStringLiteral("Riadok č. 1: údaj Účet príjemcu ") + sTvar, "05031100.pri"},
      {"1111", false,
       riadok(2,
              [](auto& r) {
                r.sUcetPrijemcu.clear();
                r.sIBANPrijemcu = QStringLiteral("DE89370400440532013000");
              }),
       QStringLiteral("Riadok č. 2: údaj Účet príjemcu ") + sTvar, "UHRADA1.TXT"},
      {"3100", false, [](TSLU_PrikazData&) {}, QStringLiteral("Riadok č. 0: údaj Číslo účtu ") + sTvar,
       "05033100.txt"},
      {"3100", false,
       [](TSLU_PrikazData& d) {
         d.sCisloUctu = QStringLiteral("2000145399");
         d.sMena = QStringLiteral("CZK");
       },
       QStringLiteral("Mena príkazu musí byť EUR !"), "05033100.txt"},
      {"0900", false, riadok(1, [](auto& r) { r.nSuma = Currency(100000000); }),
       QStringLiteral("Riadok č. 1: údaj Suma ") + sTvar, "05030900.txt"},
      {"0200", false, riadok(2, [](auto& r) { r.nSuma = Currency(); }),
       QStringLiteral("Riadok č. 2: suma musí byť väčšia ako nula !"), "05030200.kpc"},
      {"1100", false, riadok(3, [](auto& r) { r.nSuma = Currency(-5); }),
       QStringLiteral("Riadok č. 3: suma musí byť väčšia ako nula !"), "05031100.pri"},
      {"0900", true, riadok(3, [](auto& r) { r.nSuma = Currency(u"0.0049"); }),
       QStringLiteral("Riadok č. 3: suma musí byť väčšia ako nula !"), "05030900.kpc"},
      {"1111", false, riadok(1, [](auto& r) { r.sKonsym = QStringLiteral("03081"); }),
       QStringLiteral("Riadok č. 1: údaj Konštantný symbol ") + sTvar, "UHRADA1.TXT"},
      {"5200", false, riadok(2, [](auto& r) { r.sKodBankyPrijemcu.clear(); }),
       QStringLiteral("Riadok č. 2: údaj Kód banky príjemcu ") + sTvar, "05035200.kpc"},
      {"1200", false, riadok(3, [](auto& r) { r.sSpecsym = QStringLiteral("12345678901"); }),
       QStringLiteral("Riadok č. 3: údaj Špecifický symbol ") + sTvar, "05031200.kpc"},
      {"1100", false, [](TSLU_PrikazData& d) { d.dSplatnosti = QDate(); },
       QStringLiteral("Riadok č. 0: údaj Dátum splatnosti ") + sTvar, "05031100.pri"},
  };
  const QByteArray aStary = "starý súbor\r\n";
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sSprava.toStdString());
    TExport e;
    const QString sSubor = e.Subor(QString::fromLatin1(c.sSubor));
    {
      QFile f(sSubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(aStary);
    }
    TSLU_PrikazData d = Prikaz(QString::fromLatin1(c.sKod));
    c.fnUprav(d);
    EXPECT_FALSE(e.Spusti(d, c.bABO));
    EXPECT_EQ(Spravy(e.prompter), (QStringList{QStringLiteral("F:") + c.sSprava,
                                               QStringLiteral("F:Chyba pri exporte príkazu pre banku %1 !").arg(d.sKodBanky)}));
    EXPECT_TRUE(SYS_Error->Failed());
    EXPECT_EQ(Obsah(sSubor), aStary);
    EXPECT_EQ(Subory(e.dir.path()), QStringList{QString::fromLatin1(c.sSubor)});
  }
}

// A payer bank no layout serves stops the export with its code named, and nothing
// is written, also for a code that would lead out of the folder. A writer called
// for a code that is no four digits refuses it before it builds a name.
TEST(SLU_BankoveSubory, UnsupportedOrInvalidPayerBankWritesNothing) {
  for (const char* sKod : {"8360", "../x", "7500"}) {
    SCOPED_TRACE(sKod);
    TExport e;
    const QString sCesta = e.Subor(QStringLiteral("vnorena"));
    ASSERT_TRUE(QDir().mkpath(sCesta));
    EXPECT_FALSE(TSLU_BankoveSubory::ExportujBankovySubor(Prikaz(QString::fromLatin1(sKod)), sCesta, true, Zdroje()));
    EXPECT_EQ(Spravy(e.prompter),
              QStringList{QStringLiteral("F:Chyba pri exporte príkazu pre banku %1 - banka nie je podporovaná !")
                              .arg(QString::fromLatin1(sKod))});
    EXPECT_EQ(Subory(sCesta), QStringList());
    EXPECT_EQ(Subory(e.dir.path()), QStringList{QStringLiteral("vnorena")});
  }
  using TZapisovac = bool (*)(const TSLU_PrikazData&, const QString&, const TSLU_ZdrojeExportu&);
  const struct {
    const char* sNazov;
    TZapisovac fn;
    const char* sKod;
  } aZapisovace[] = {{"KPC", &TSLU_BankoveSubory::ExportKPC, "../x"},
                     {"HBImport", &TSLU_BankoveSubory::ExportHBImport, "090"},
                     {"PRI", &TSLU_BankoveSubory::ExportPRI, "11000"},
                     {"TXTPipe", &TSLU_BankoveSubory::ExportTXTPipe, "31/0"},
                     {"Uhrada", &TSLU_BankoveSubory::ExportUhrada, ""}};
  for (const auto& z : aZapisovace) {
    SCOPED_TRACE(z.sNazov);
    TExport e;
    TSLU_PrikazData d = Prikaz(QString::fromLatin1(z.sKod));
    d.sCisloUctu = QStringLiteral("2000145399");
    EXPECT_FALSE(z.fn(d, e.dir.path(), Zdroje()));
    EXPECT_EQ(Spravy(e.prompter), QStringList{QStringLiteral("F:Kód banky príkazu nie je platný !")});
    EXPECT_EQ(Subory(e.dir.path()), QStringList());
  }
}
