#include "invoices/received/UCT_EZavUctovanie.h"

#include "EZavUlozeneClient.h"
#include "invoices/UctovanieDokladov.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

// The received-invoice client whose exchange accounts require a unit and an activity,
// so that the journal shows those of the exchange differences.
struct TUctovanie {
  TEZavUlozeneClient z;

  TUctovanie() {
    z.t.s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_utvar = 'A', p_okruh = 'A' "
                                    "WHERE cislo_subjektu IN (:s, :z)"),
                     {{QStringLiteral("s"), z.nStraty}, {QStringLiteral("z"), z.nZisky}});
  }

  QString Zauctuj(const QList<int>& aDoklady) {
    return ZauctujDoklady(QStringLiteral("TUCT_EZavPrehlad"), 32, TEZavUlozeneClient::nZlozka, aDoklady);
  }
  QStringList Dennik(int nDoklad) { return DennikDokladu(z.t.s.owner, nDoklad); }
  QString Stav(int nDoklad) {
    return z.Text(QStringLiteral("SELECT stav FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d"), nDoklad);
  }
};

QStringList Zoradene(QStringList a) {
  a.sort();
  return a;
}

} // namespace

// The journal of one run per setting of the year: an ordinary line with input VAT on
// the invoice's own payables account beside a zero line; a drawing with VAT (the VAT
// claimed on the advance moved to the advances' VAT account), and drawings without
// VAT with a residue that is a loss (-0.25) and a gain (+0.03), on the year's
// supplier account; the residue through the payable or through the advance; dated by
// the day the invoice was received, or by the delivery date when the year says so in
// any letter case.
TEST(UCT_EZavUctovanie, JournalOfOrdinaryAndDrawingLines) {
  const struct {
    const char* sCezPreddavky;
    const char* sPodlaDodania;
    const char* sDatum;
    QStringList aBezny, aSDPH, aStrata, aZisk;
  } aCases[] = {
      {"N", nullptr, "2026-06-10",
       {"1|343010|321002/P0001/2001|20.00", "1|501001|321002/P0001/2001|100.00"},
       {"1|314002/P0001/Z001|321001/P0001/2002|20.00", "1|343010|321001/P0001/2002|-20.00",
        "1|321001/P0001/2002|314001/P0001/Z001|120.00"},
       {"1|321001/P0001/2003|314001/P0001/Z001|80.00", "1|563001///KURZ/KURZ|321001/P0001/2003|0.25"},
       {"1|321001/P0001/2004|314001/P0001/Z001|60.00", "1|321001/P0001/2004|663001///KURZ/KURZ|0.03"}},
      {"A", "a", "2026-06-05",
       {"1|343010|321002/P0001/2001|20.00", "1|501001|321002/P0001/2001|100.00"},
       {"1|314002/P0001/Z001|321001/P0001/2002|20.00", "1|343010|321001/P0001/2002|-20.00",
        "1|321001/P0001/2002|314001/P0001/Z001|120.00"},
       {"1|321001/P0001/2003|314001/P0001/Z001|79.75", "1|563001///KURZ/KURZ|314001/P0001/Z001|0.25"},
       {"1|321001/P0001/2004|314001/P0001/Z001|60.03", "1|314001/P0001/Z001|663001///KURZ/KURZ|0.03"}},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sCezPreddavky);
    TUctovanie u;
    TEZavUlozeneClient& z = u.z;
    z.Rok("cerpanie_kr_ucet", c.sCezPreddavky);
    z.Rok("podla_dodania", c.sPodlaDodania);
    const int nBezny = z.Faktura("2001", {{"100", true}, {"0"}}, z.Ucet("321002", true));
    const int nSDPH = z.Faktura("2002", {{"120", true, z.Zaloha("120", true)}});
    const int nStrata = z.Faktura("2003", {{"80", false, z.Zaloha("80", false), "-0.25"}});
    const int nZisk = z.Faktura("2004", {{"60", false, z.Zaloha("60", false), "0.03"}});

    const QString sLog = u.Zauctuj({nBezny, nSDPH, nStrata, nZisk});
    const auto S = [&c](QStringList a) {
      for (QString& s : a)
        s += QLatin1Char('|') + QLatin1String(c.sDatum);
      return Zoradene(a);
    };
    EXPECT_EQ(u.Dennik(nBezny), S(c.aBezny)) << sLog.toStdString();
    EXPECT_EQ(u.Dennik(nSDPH), S(c.aSDPH));
    EXPECT_EQ(u.Dennik(nStrata), S(c.aStrata));
    EXPECT_EQ(u.Dennik(nZisk), S(c.aZisk));
    for (int n : {nBezny, nSDPH, nStrata, nZisk})
      EXPECT_EQ(u.Stav(n), QStringLiteral("R"));
  }
}

// A zero line is handed to the line rule like any other: one without template and
// account refuses the invoice with the rule's message, and the invoice stays
// unposted without a journal line.
TEST(UCT_EZavUctovanie, ZeroLineGoesToTheLineRule) {
  TUctovanie u;
  const int n = u.z.Faktura("2001", {{"100", true}, {"0"}});
  u.z.t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_polozka SET kontacia = NULL WHERE cislo_subjektu = :d "
                                    "AND riadok = 2"),
                     {{QStringLiteral("d"), n}});
  const QString sLog = u.Zauctuj({n});
  EXPECT_TRUE(sLog.contains(QStringLiteral("r. 2 nemá vyplnenú ani kontáciu, ani účet !"))) << sLog.toStdString();
  EXPECT_EQ(u.Stav(n), QStringLiteral("Z"));
  EXPECT_EQ(u.Dennik(n), QStringList());
}

// Single-entry books post no received invoice: the run refuses it with the posting
// engine's message and writes nothing.
TEST(UCT_EZavUctovanie, SingleEntryBooksRefuseThePosting) {
  TUctovanie u;
  const int n = u.z.Faktura("2001", {{"100", true}});
  const bool bJU = SYS_Global->IsJU(), bPU = SYS_Global->IsPU();
  SYS_Global->SetJU(true);
  SYS_Global->SetPU(false);
  const QString sLog = u.Zauctuj({n});
  SYS_Global->SetJU(bJU);
  SYS_Global->SetPU(bPU);
  EXPECT_TRUE(sLog.contains(QStringLiteral("Zaúčtovanie dokladu nebolo úspešné !"))) << sLog.toStdString();
  EXPECT_EQ(u.Stav(n), QStringLiteral("Z"));
  EXPECT_EQ(u.Dennik(n), QStringList());
}
