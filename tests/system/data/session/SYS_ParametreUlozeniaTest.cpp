#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Zaznam.h"

#include <gtest/gtest.h>

namespace {

// A partner of the sample module whose check, before the save's transaction, reads
// a year parameter and writes what it read into the partner's town, so that the
// stored row shows the value the save went by; with bCitat off it reads nothing.
class TZaznamSParametrom : public TSYS_Zaznam {
public:
  TZaznamSParametrom() {
    nCislo_triedy = SampleModule::nTrieda;
    Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner")).Stlpce({QStringLiteral("obec")});
    Vytvor();
  }
  bool bCitat = true, bOdmietnut = false;
  QStringList aPrecitane; // each run of the check: the value it read

protected:
  bool FKontrola() override {
    if (!bCitat)
      return true;
    const QString s = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac);
    aPrecitane << s;
    Pole("obec").SetAsString(QStringLiteral("mesiac ") + s);
    if (bOdmietnut)
      SYS_Error->SetFail(QStringLiteral("Odmietnuté !"));
    return !bOdmietnut;
  }
};

} // namespace

// A save's checks take the parameters the session keeps, and the fingerprint of all
// parameter rows travels in the first trip of the save's transaction instead of a
// trip of its own before the checks. When another session changed a parameter in
// the meantime the save runs its checks again with the new value, and what it stores
// follows that value; a save refused by its check before its transaction checks the
// fingerprint on its way out, so that the next save reads the new value at once.
TEST(SYS_ParametreUlozenia, TheFingerprintTravelsWithTheSaveAndAChangeRunsTheChecksAgain) {
  TClientSession t;
  t.OtvorenyRokSModulom();
  SampleModule::AddPartners(t.owner, 1);
  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '3' WHERE rok = 2026"));
  const int nCS = t.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = 'P00001'")).toInt();
  const auto obec = [&] {
    return t.owner.Value(QStringLiteral("SELECT obec FROM ksz.smp_partner WHERE cislo_subjektu = :c"),
                         {{QStringLiteral("c"), nCS}})
        .toString();
  };
  TSYS_Connection& c = t.module.SQLConnect;
  TZaznamSParametrom z;
  ASSERT_TRUE(z.FRetrieve(nCS)) << t.Messages().toStdString();
  // The save's round trips; each save changes the name, so that it writes.
  int nUlozenie = 0;
  const auto uloz = [&](bool bCitat) {
    z.bCitat = bCitat;
    z.aPrecitane.clear();
    z.Hlavicka.Edit();
    z.Pole("nazov").SetAsString(QStringLiteral("Partner %1").arg(++nUlozenie));
    SYS_Error->Reset();
    const qint64 nOd = c.Counts().nTrips;
    const bool bOk = z.FUpdate(true);
    return bOk ? c.Counts().nTrips - nOd : -1;
  };
  ASSERT_GT(uloz(true), 0) << t.Messages().toStdString(); // the parameter is read and kept
  EXPECT_EQ(z.aPrecitane, QStringList{QStringLiteral("3")});

  const qint64 nBezCitania = uloz(false);
  EXPECT_EQ(uloz(true), nBezCitania) << "the kept parameter and its check cost no trip of their own";
  EXPECT_EQ(z.aPrecitane, QStringList{QStringLiteral("3")});
  EXPECT_EQ(obec(), QStringLiteral("mesiac 3"));

  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2026"));
  ASSERT_GT(uloz(true), 0) << t.Messages().toStdString();
  EXPECT_EQ(z.aPrecitane, (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
  EXPECT_EQ(obec(), QStringLiteral("mesiac 5"));
  EXPECT_EQ(uloz(true), nBezCitania);
  EXPECT_EQ(z.aPrecitane, QStringList{QStringLiteral("5")});

  // Refused by its check, the save stores nothing; the next save reads the new value.
  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '7' WHERE rok = 2026"));
  z.bOdmietnut = true;
  EXPECT_EQ(uloz(true), -1);
  EXPECT_EQ(obec(), QStringLiteral("mesiac 5"));
  z.bOdmietnut = false;
  ASSERT_GT(uloz(true), 0) << t.Messages().toStdString();
  EXPECT_EQ(z.aPrecitane, QStringList{QStringLiteral("7")});
  EXPECT_EQ(obec(), QStringLiteral("mesiac 7"));
  EXPECT_EQ(t.MessageTexts(), QStringList{QStringLiteral("Odmietnuté !")});
}

// A new record's save sends the fingerprint with the register numbers it reserves,
// behind its locks: the kept parameter costs it no trip, and after another session's
// change its checks run again with the new value; each record gets its number and
// the folder's next code.
TEST(SYS_ParametreUlozenia, ANewRecordsSaveChecksTheFingerprintWithItsNumbers) {
  TClientSession t;
  t.OtvorenyRokSModulom();
  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '3' WHERE rok = 2026"));
  TSYS_Connection& c = t.module.SQLConnect;
  TZaznamSParametrom z;
  const auto novy = [&](bool bCitat) {
    z.bCitat = bCitat;
    z.aPrecitane.clear();
    SYS_Error->Reset();
    if (!z.FReset(SampleModule::nZlozka))
      return qint64(-1);
    z.Pole("nazov").SetAsString(QStringLiteral("Nový partner"));
    const qint64 nOd = c.Counts().nTrips;
    return z.FUpdate(true) ? c.Counts().nTrips - nOd : -1;
  };
  const auto ulozeny = [&] {
    return t.owner.Value(QStringLiteral("SELECT s.refer || '|' || p.obec FROM ksz.subjekty s JOIN ksz.smp_partner p "
                                        "USING (cislo_subjektu) WHERE s.cislo_subjektu = :c"),
                         {{QStringLiteral("c"), z.nCislo_subjektu}})
        .toString();
  };
  ASSERT_GT(novy(true), 0) << t.Messages().toStdString();
  EXPECT_EQ(ulozeny(), QStringLiteral("P00001|mesiac 3"));
  const qint64 nBezCitania = novy(false);
  ASSERT_GT(nBezCitania, 0) << t.Messages().toStdString();
  EXPECT_EQ(novy(true), nBezCitania) << "the kept parameter and its check cost no trip of their own";
  EXPECT_EQ(ulozeny(), QStringLiteral("P00003|mesiac 3"));

  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '9' WHERE rok = 2026"));
  ASSERT_GT(novy(true), 0) << t.Messages().toStdString();
  EXPECT_EQ(z.aPrecitane, (QStringList{QStringLiteral("3"), QStringLiteral("9")}));
  EXPECT_EQ(ulozeny(), QStringLiteral("P00004|mesiac 9"));
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(DISTINCT cislo_subjektu) FROM ksz.smp_partner")).toInt(), 4);
  EXPECT_TRUE(t.MessageTexts().isEmpty()) << t.Messages().toStdString();
}

namespace {

// A partner of the sample module whose save reads, in its transaction, the closing
// state of years 2026 (which has a row) and 2030 (which has none: it reads as
// closed) and the main currency, and tries meanwhile from another connection to lock
// the rows it read for an update, as a closing of the year or a change of the
// parameter would.
class TZaznamSRokom : public TSYS_Zaznam {
public:
  explicit TZaznamSRokom(TSYS_Connection& druhe) : druhe(druhe) {
    nCislo_triedy = SampleModule::nTrieda;
    Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner")).Stlpce({QStringLiteral("obec")});
    Vytvor();
  }
  QString sPrecitane; // "2026 faktury|2030 uzavrety|main currency" as the save read them
  QStringList aZamknute; // the rows the other connection found locked, in their order

protected:
  bool FBeforeUpdate() override {
    sPrecitane = SYS_Global->GetUzavVar(QStringLiteral("FAKTURY"), 2026) + QLatin1Char('|') +
                 SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"), 2030) + QLatin1Char('|') +
                 SYS_Global->GetGlobalVar(SYS_Global->sgHlavnaMena);
    aZamknute.clear();
    for (const auto& [sRiadok, sZamok] :
         {std::pair{"uzavierky 2026", "SELECT 1 FROM ksz.uzavierky WHERE rok = 2026 FOR UPDATE NOWAIT"},
          std::pair{"global_param", "SELECT 1 FROM ksz.global_param WHERE param_name = :n FOR UPDATE NOWAIT"}}) {
      try {
        druhe.Begin();
        druhe.Exec(QString::fromLatin1(sZamok), {{QStringLiteral("n"), SYS_Global->sgHlavnaMena}});
      } catch (const EKolmar&) {
        aZamknute << QString::fromLatin1(sRiadok);
      }
      druhe.Rollback();
    }
    return true;
  }

private:
  TSYS_Connection& druhe;
};

} // namespace

// The parameter rows a save reads under their shared locks (a year's closing row, a
// global parameter), asked ahead from its second save on, travel in the statement
// that locks the record's row and cost the save no statement of their own. What the
// save reads is what the tables hold (a year without a row reads as closed, a change
// by another session between saves is read), and while the save runs, another
// session cannot lock those rows for an update.
TEST(SYS_ParametreUlozenia, ParameterRowsTravelWithTheRecordsLockAndStayLocked) {
  TClientSession t;
  t.OtvorenyRokSModulom();
  SampleModule::AddPartners(t.owner, 1);
  t.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET faktury = 'A' WHERE rok = 2026"));
  const int nCS = t.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = 'P00001'")).toInt();
  TSYS_Connection& c = t.module.SQLConnect;
  TSYS_Connection druhe(QStringLiteral("druhe"));
  t.db.Connect(druhe);
  TZaznamSRokom z(druhe);
  ASSERT_TRUE(z.FRetrieve(nCS)) << t.Messages().toStdString();
  int nUlozenie = 0;
  // The save's statements, and the statements of it that name ksz.uzavierky.
  const auto uloz = [&] {
    z.Hlavicka.Edit();
    z.Pole("nazov").SetAsString(QStringLiteral("Partner %1").arg(++nUlozenie));
    SYS_Error->Reset();
    QStringList aUzavierky;
    c.SetTrace([&](qint64, TSYS_Connection::TSent kind, const QByteArray& sSql) {
      if (kind == TSYS_Connection::TSent::Statement && sSql.contains("ksz.uzavierky"))
        aUzavierky << QString::fromUtf8(sSql);
    });
    const qint64 nOd = c.Counts().nStatements;
    const bool bOk = z.FUpdate(true);
    c.SetTrace({});
    EXPECT_TRUE(bOk) << t.Messages().toStdString();
    return std::pair{c.Counts().nStatements - nOd, aUzavierky};
  };
  uloz();
  uloz();
  EXPECT_EQ(z.sPrecitane, QStringLiteral("A|A|EUR"));
  EXPECT_EQ(z.aZamknute, (QStringList{QStringLiteral("uzavierky 2026"), QStringLiteral("global_param")}));

  const auto [nStatements, aUzavierky] = uloz();
  EXPECT_EQ(z.sPrecitane, QStringLiteral("A|A|EUR"));
  EXPECT_EQ(z.aZamknute, (QStringList{QStringLiteral("uzavierky 2026"), QStringLiteral("global_param")}));
  // One statement reads both years' rows, with the record's lock.
  ASSERT_EQ(aUzavierky.size(), 1) << aUzavierky.join(QStringLiteral("\n")).toStdString();
  EXPECT_TRUE(aUzavierky[0].contains(QStringLiteral("FROM ksz.subjekty"))) << aUzavierky[0].toStdString();

  // Another session's change between saves is what the next save reads.
  t.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET faktury = 'N' WHERE rok = 2026;"
                           "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2030, 'N')"));
  uloz();
  EXPECT_EQ(z.sPrecitane, QStringLiteral("N|N|EUR"));
  const auto [nPotom, aPotom] = uloz();
  EXPECT_EQ(z.sPrecitane, QStringLiteral("N|N|EUR"));
  EXPECT_EQ(aPotom.size(), 1);
  EXPECT_EQ(nPotom, nStatements) << "a year's row that is there costs what a missing one did";
  EXPECT_TRUE(t.MessageTexts().isEmpty()) << t.Messages().toStdString();
}
