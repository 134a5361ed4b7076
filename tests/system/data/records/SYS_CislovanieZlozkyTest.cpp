#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/SampleModule.h"
#include "support/SecondSession.h"
#include "system/data/records/SYS_CislovanieZlozky.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"

#include <gtest/gtest.h>

namespace {

// A partner of the sample module (class 9001, folder 9001 numbered "P#####").
class TPartner : public TSYS_Zaznam {
public:
  TPartner() {
    nCislo_triedy = SampleModule::nTrieda;
    Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner")).Stlpce({QStringLiteral("obec")});
    Vytvor();
  }
};

struct TKlient {
  TClientSession s;
  TKlient() { s.OtvorenyRokSModulom(); }
  // A new partner with the folder's proposal; its code as saved, empty after a failure.
  QString Novy() {
    TPartner z;
    if (!z.FReset(SampleModule::nZlozka))
      return {};
    z.Pole("nazov").SetAsString(QStringLiteral("Partner"));
    return z.FUpdate(true) ? z.Pole("refer").AsString() : QString();
  }
};

} // namespace

// The folder's highest code is read in the trip of the folder's lock, right behind
// it: a save that waits for another user's lock numbers after the code that user
// committed, not after what it saw before; so does the session's first save into
// the folder, which reads the folder's mask there too.
TEST(SYS_CislovanieZlozky, ReadBehindTheLockSeesTheCodeCommittedMeanwhile) {
  const struct {
    const char* sNazov;
    const char* sPredtym; // the session's own save before, or none
    const char* sDruhy;   // the code the other user commits
    const char* sKod;
  } aPripady[] = {
      {"the session's first save into the folder", nullptr, "P00001", "P00002"},
      {"a save after the session's own", "P00001", "P00002", "P00003"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TKlient k;
    if (p.sPredtym) {
      ASSERT_EQ(k.Novy(), QString::fromLatin1(p.sPredtym)) << k.s.Messages().toStdString();
    }
    const int nPid = k.s.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    const QString sDruhy = QString::fromLatin1(p.sDruhy);
    THoldingSession druhy(k.s.db, nPid, [sDruhy] {
      TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
      c.Exec(QStringLiteral("SELECT cislo_zlozky FROM ksz.zlozky WHERE cislo_zlozky = 9001 FOR UPDATE"));
      c.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                            "VALUES (9001, 2026, :refer, 'Druhý užívateľ', 0, 0)"),
             {{QStringLiteral("refer"), sDruhy}});
    });
    ASSERT_TRUE(druhy.Holding());
    EXPECT_EQ(k.Novy(), QString::fromLatin1(p.sKod)) << k.s.Messages().toStdString();
    EXPECT_TRUE(druhy.SawWait());
  }
}

// The code is read by the mask the folder had at the session's last save; a mask
// changed since is what the locked row holds, and the code follows it.
TEST(SYS_CislovanieZlozky, AMaskChangedSinceTheLastSaveNumbersByTheNewOne) {
  TKlient k;
  ASSERT_EQ(k.Novy(), QStringLiteral("P00001")) << k.s.Messages().toStdString();
  ASSERT_EQ(k.Novy(), QStringLiteral("P00002")) << k.s.Messages().toStdString();
  k.s.AsOwner(QStringLiteral("UPDATE ksz.zlozky SET maska = 'Q###' WHERE cislo_zlozky = 9001"));
  EXPECT_EQ(k.Novy(), QStringLiteral("Q001")) << k.s.Messages().toStdString();
  EXPECT_EQ(k.Novy(), QStringLiteral("Q002")) << k.s.Messages().toStdString();
}

// Records numbered together under the folder's lock take the codes after the first
// one by one, the mask's prefix and width kept; a code without a number part has none after it.
TEST(SYS_CislovanieZlozky, CodesAfterOneAnother) {
  const struct {
    const char *sMaska, *sCislo, *sDalsie;
  } aPripady[] = {
      {"P#####", "P00009", "P00010"},
      {"########", "00000099", "00000100"},
      {"FA####", "FA0999", "FA1000"},
      {"FA####", "FAxyz1", ""},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sMaska);
    const TSYS_CislovanieZlozky c(9001, QString::fromLatin1(p.sMaska), false, QStringLiteral("2026"));
    EXPECT_EQ(c.Nasledujuce(QString::fromLatin1(p.sCislo)), QString::fromLatin1(p.sDalsie));
  }
}

// A session's first save into a folder knows nothing of its mask: the folder's mask
// and highest code are read behind its lock, in the same trip, and the code follows
// what the register holds then: the highest code of the mask's prefix (of the year
// where the class numbers per year), also when a code of another prefix or one
// without a number is higher (another user's code committed meanwhile: above).
TEST(SYS_CislovanieZlozky, TheSessionsFirstSaveIntoAFolderNumbersAfterTheRegistersHighestCode) {
  const struct {
    const char* sNazov;
    const char* sTrieda; // the class's podla_obdobia
    const char* sKody;   // rows of folder 9001 as "year:code" before the save
    const char* sKod;    // the code the save takes
  } aPripady[] = {
      {"an empty folder", "N", "", "P00001"},
      {"codes of the mask", "N", "2026:P00001,2026:P00003", "P00004"},
      {"a higher code of another prefix", "N", "2026:P00002,2026:ZZ9", "P00003"},
      {"a lower code of another prefix", "N", "2026:A00007,2026:P00002", "P00003"},
      {"a higher code of the prefix without a number", "N", "2026:P00004,2026:Pxyzab", "P00005"},
      {"the year's codes of a class numbered per year", "A", "2025:P00009,2026:P00002", "P00003"},
      {"codes of all years of a class numbered in one row", "N", "2025:P00009,2026:P00002", "P00010"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TKlient k;
    k.s.AsOwner(QStringLiteral("UPDATE ksz.triedy SET podla_obdobia = '%1' WHERE cislo_triedy = 9001")
                    .arg(QString::fromLatin1(p.sTrieda)));
    for (const QString& s : QString::fromLatin1(p.sKody).split(QLatin1Char(','), Qt::SkipEmptyParts))
      k.s.owner.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                    "VALUES (9001, :rok, :refer, 'Zapísaný', 0, 0)"),
                     {{QStringLiteral("rok"), s.section(QLatin1Char(':'), 0, 0).toInt()},
                      {QStringLiteral("refer"), s.section(QLatin1Char(':'), 1)}});
    EXPECT_EQ(k.Novy(), QString::fromLatin1(p.sKod)) << k.s.Messages().toStdString();
  }
}
