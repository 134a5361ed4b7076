#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <gtest/gtest.h>

namespace {

// One configuration row of 2026 with amounts a double would not keep exact beside
// their neighbours, a NULL number and texts with blanks around them.
void KonfiguraciaMiezd(TClientSession& t) {
  t.AsOwner(QStringLiteral("DELETE FROM ksz.mzd_konfig_modul; INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok, min_hod_mzda, vym_zaklad, odp_zakl, "
                           "banka, denvyp, pravna_forma, spravca) VALUES "
                           "(2026, 37.5, 5.259, 922337203685477.5807, NULL, 41, '15', ' s.r.o. ', 'A')"));
}

} // namespace

// A column of the year's row by its upper-case name: numbers exact to the last
// ten-thousandth, texts trimmed, the working year for an empty year; a year without
// a row and a NULL number give 0 or '' and no message.
TEST(SYS_MzdyRoutines, ConfigurationColumnOfTheYear) {
  TClientSession t;
  KonfiguraciaMiezd(t);
  SYS_Global->sRok = QStringLiteral("2026");
  const struct {
    const char *sStlpec, *sRok;
    qint64 nRaw;
  } aCisla[] = {{"TYZ_UVAZOK", "", 375000},
                {"TYZ_UVAZOK", "2026", 375000},
                {"MIN_HOD_MZDA", "", 52590},
                {"vym_zaklad", "", 9223372036854775807LL},
                {"ODP_ZAKL", "", 0},
                {"BANKA", "", 410000},
                {"TYZ_UVAZOK", "2025", 0}};
  for (const auto& c : aCisla)
    EXPECT_EQ(GetMzdyVarN(QString::fromLatin1(c.sStlpec), QString::fromLatin1(c.sRok)).Raw(), c.nRaw)
        << c.sStlpec << " " << c.sRok;
  const struct {
    const char *sStlpec, *sRok, *sText;
  } aTexty[] = {{"DENVYP", "", "15"}, {"PRAVNA_FORMA", "2026", "s.r.o."}, {"SPRAVCA", "", "A"}, {"PRAVNA_FORMA", "2027", ""}};
  for (const auto& c : aTexty)
    EXPECT_EQ(GetMzdyVarS(QString::fromLatin1(c.sStlpec), QString::fromLatin1(c.sRok)), QString::fromLatin1(c.sText))
        << c.sStlpec << " " << c.sRok;
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
  EXPECT_FALSE(SYS_Error->Failed());
}

// A name the table does not have, however it is written, is refused by the column
// list the session read once: the failure names it, the result is neutral and no
// statement goes to the server. A text column read as a number is a failure too.
TEST(SYS_MzdyRoutines, UnknownColumnRefusedWithoutAStatement) {
  TClientSession t;
  KonfiguraciaMiezd(t);
  SYS_Global->sRok = QStringLiteral("2026");
  ASSERT_EQ(GetMzdyVarN(QStringLiteral("MIN_MZDA")).Raw(), 0); // the column list is read here, once
  const char* aMena[] = {"NEEXISTUJE", "TYZ_UVAZOK FROM ksz.mzd_konfig_modul; --", "ROK AS x, TYZ_UVAZOK", ""};
  for (const char* sMeno : aMena) {
    SCOPED_TRACE(sMeno);
    const QString sStlpec = QString::fromLatin1(sMeno);
    const QString sChyba = QStringLiteral("Chyba pri načítaní lokálnej premennej miezd \"") + sStlpec +
                           QStringLiteral("\" !\r\rChybové hlásenie:\rStĺpec ") + sStlpec +
                           QStringLiteral(" v tabuľke mzd_konfig_modul neexistuje.");
    for (bool bCislo : {true, false}) {
      t.prompter.aMessages.clear();
      SYS_Error->Reset();
      t.module.SQLConnect.ResetCounts();
      if (bCislo)
        EXPECT_EQ(GetMzdyVarN(sStlpec).Raw(), 0);
      else
        EXPECT_EQ(GetMzdyVarS(sStlpec), QString());
      EXPECT_EQ(t.module.SQLConnect.Counts().nStatements, 0);
      EXPECT_EQ(t.module.SQLConnect.Counts().nTrips, 0);
      EXPECT_TRUE(SYS_Error->Failed());
      EXPECT_EQ(t.MessageTexts(), QStringList{sChyba});
    }
  }

  t.prompter.aMessages.clear();
  SYS_Error->Reset();
  EXPECT_EQ(GetMzdyVarN(QStringLiteral("SPRAVCA")).Raw(), 0);
  EXPECT_TRUE(SYS_Error->Failed());
  EXPECT_TRUE(t.Messages().startsWith(QStringLiteral("Chyba pri načítaní lokálnej premennej miezd \"SPRAVCA\" !")))
      << t.Messages().toStdString();
}

// A birth number passes when its ten digits are divisible by 11 (a foreign
// employee's ten zeros too); one digit off, or anything but ten digits, fails.
TEST(SYS_MzdyRoutines, BirthNumberCheck) {
  const std::pair<const char*, bool> aPripady[] = {
      {"8861071021", true}, {"8861071022", false}, {"0000000000", true}, {"", false},
      {"886107/102", false}, {"88610710a1", false}, {"886107102", false}, {"88610710210", false},
  };
  for (const auto& [sRodne, bPlatne] : aPripady)
    EXPECT_EQ(IsPlatneRodneCislo(QString::fromLatin1(sRodne)), bPlatne) << sRodne;
}
