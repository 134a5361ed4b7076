#include "accounting/rules/UCT_Analytika.h"

#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "system/core/runtime/SYS_Error.h"

#include <gtest/gtest.h>

namespace {

// An analytic account of the chart with the dimension flags "A" that sFlags names by
// column; its record number.
int Ucet(TClientSession& s, const QString& sRefer, const QStringList& aFlags) {
  const int nCislo =
      s.owner
          .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, "
                                "vytvoril, zmenil) VALUES (17, 2026, :refer, 'Účet', localtimestamp, localtimestamp, "
                                "0, 0) RETURNING cislo_subjektu"),
                 {{QStringLiteral("refer"), sRefer}})
          .toInt();
  QString sSet;
  for (const QString& sFlag : aFlags)
    sSet += QStringLiteral(", %1 = 'A'").arg(sFlag);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od) VALUES (:c, 2026)"),
               {{QStringLiteral("c"), nCislo}});
  if (!sSet.isEmpty())
    s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET %1 WHERE cislo_subjektu = :c").arg(sSet.mid(2)),
                 {{QStringLiteral("c"), nCislo}});
  return nCislo;
}

// The letters come in their fixed order, whatever flags are set.
TEST(UCT_Analytika, LettersOfTheAccountsFlags) {
  TClientSession s;
  const struct {
    const char* sRefer;
    QStringList aFlags;
    const char* sPismena;
  } aCases[] = {
      {"518001", {}, ""},
      {"311001", {QStringLiteral("p_partner"), QStringLiteral("p_utvar")}, "UT"},
      {"112001", {QStringLiteral("p_skpmat"), QStringLiteral("p_okruh")}, "OK"},
      {"331001", {QStringLiteral("p_parznak"), QStringLiteral("p_pracovnik")}, "PZ"},
      {"501001", {QStringLiteral("p_stroj")}, "S"},
      {"602001",
       {QStringLiteral("p_skpmat"), QStringLiteral("p_parznak"), QStringLiteral("p_partner"), QStringLiteral("p_stroj"),
        QStringLiteral("p_pracovnik"), QStringLiteral("p_okruh"), QStringLiteral("p_utvar")},
       "UOPSTZK"},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sRefer);
    EXPECT_EQ(GetPovinnaAnalytika(Ucet(s, QString::fromLatin1(t.sRefer), t.aFlags)), QString::fromLatin1(t.sPismena));
  }
  EXPECT_EQ(GetPovinnaAnalytika(987654), QString()) << "no such account";
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << s.Messages().toStdString();
}

// Each test answers for its own letter only.
TEST(UCT_Analytika, TestsOfOneDimension) {
  const struct {
    QChar cPismeno;
    bool (*fTest)(const QString&);
  } aTesty[] = {{u'U', JePovinnyUtvar},   {u'O', JePovinnyOkruh},   {u'P', JePovinnyPracovnik},
                {u'S', JePovinnyStroj},   {u'T', JePovinnyPartner}, {u'Z', JePovinnyParZnak},
                {u'K', JePovinnaSkupinaMat}};
  for (const QString& sAnalytika : {QStringLiteral("UT"), QStringLiteral("UOPSTZK"), QString(), QStringLiteral("ok"),
                                    QStringLiteral("SK")}) {
    for (const auto& t : aTesty)
      EXPECT_EQ(t.fTest(sAnalytika), sAnalytika.contains(t.cPismeno))
          << sAnalytika.toStdString() << " " << t.cPismeno.toLatin1();
  }
  EXPECT_TRUE(JePovinnyPartner(QStringLiteral("UT")));
  EXPECT_FALSE(JePovinnyOkruh(QStringLiteral("UT")));
  EXPECT_FALSE(JePovinnaSkupinaMat(QStringLiteral("k")));
}

// A failed read names the account and answers with no letters.
TEST(UCT_Analytika, FailedReadNamesTheAccount) {
  TClientSession s;
  const int nUcet = Ucet(s, QStringLiteral("604001"), {QStringLiteral("p_utvar")});
  s.AsOwner(QStringLiteral("REVOKE SELECT ON ksz.uctovny_rozvrh FROM app"));
  EXPECT_EQ(GetPovinnaAnalytika(nUcet), QString());
  ASSERT_EQ(s.prompter.aMessages.size(), 1);
  EXPECT_TRUE(s.prompter.aMessages[0].sText.startsWith(
      QStringLiteral("Chyba pri zisťovaní povinnej dod. analytiky pre účet 604001!\r\rChybové hlásenie:\r")))
      << s.Messages().toStdString();
}

// The columns an analytic account created by code takes from its synthetic account.
const QStringList aZoSyntetickeho{QStringLiteral("aktivum"),   QStringLiteral("danovy"),     QStringLiteral("p_utvar"),
                                  QStringLiteral("p_okruh"),   QStringLiteral("p_partner"),  QStringLiteral("p_parznak"),
                                  QStringLiteral("p_pracovnik"), QStringLiteral("p_stroj"),  QStringLiteral("p_skpmat"),
                                  QStringLiteral("p_doklad"),  QStringLiteral("platnost_od"), QStringLiteral("platnost_do")};

// The chart's row of account sRefer: the columns above, then ochrana, nazov, zlozka
// and rok, as texts; empty when the chart lacks the account.
QStringList Riadok(TClientSession& s, const QString& sRefer) {
  const TSYS_Result r = s.owner.Exec(
      QStringLiteral("SELECT %1, r.ochrana, x.nazov, x.zlozka, x.rok FROM ksz.uctovny_rozvrh r "
                     "JOIN ksz.subjekty x ON x.cislo_subjektu = r.cislo_subjektu WHERE x.refer = :refer")
          .arg(QStringLiteral("r.") + aZoSyntetickeho.join(QStringLiteral(", r."))),
      {{QStringLiteral("refer"), sRefer}});
  QStringList a;
  if (r.RowCount() == 1)
    for (int i = 0; i < r.ColumnCount(); ++i)
      a << r.AsString(0, i).trimmed();
  return a;
}

int PocetUctov(TClientSession& s) {
  return s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.uctovny_rozvrh")).toInt();
}

// The delivered synthetic account 321... with flags and years of its own, unlike the
// form's defaults, so that each copied column shows.
void NastavSynteticky(TClientSession& s) {
  s.AsOwner(QStringLiteral("UPDATE ksz.uctovny_rozvrh r SET aktivum = 'A', danovy = 'A', p_partner = 'A', "
                           "p_parznak = 'A', p_doklad = 'A', p_stroj = 'A', platnost_od = 2019, platnost_do = 2031 "
                           "FROM ksz.subjekty x WHERE x.cislo_subjektu = r.cislo_subjektu AND x.refer = '321...'"));
}

// A new account takes the synthetic account's flags and years, is unprotected and
// filed in the chart's folder of the working year, saved without any widget; asked
// again, and for an account the chart has, the record number is answered and
// nothing is written.
TEST(UCT_Analytika, AnalyticAccountIsFoundOrCreatedUnderItsSyntheticAccount) {
  TClientSession s;
  NastavSynteticky(s);
  const int nExistujuci = Ucet(s, QStringLiteral("321901"), {});
  const int nPocet = PocetUctov(s);

  EXPECT_EQ(GetAnalytickyUcet(QStringLiteral("321901"), QStringLiteral("Iný názov")), nExistujuci);
  EXPECT_EQ(Riadok(s, QStringLiteral("321901")).at(aZoSyntetickeho.size() + 1), QStringLiteral("Účet"))
      << "an existing account keeps its name";

  const TCreatedWidgets created;
  const int nNovy = GetAnalytickyUcet(QStringLiteral("321902"), QStringLiteral("Zdravotné poistenie - 25"));
  ASSERT_GT(nNovy, 0) << s.Messages().toStdString();
  EXPECT_EQ(created.Count(), 0);
  EXPECT_EQ(PocetUctov(s), nPocet + 1);
  const QStringList aSynteticky = Riadok(s, QStringLiteral("321..."));
  const QStringList aNovy = Riadok(s, QStringLiteral("321902"));
  ASSERT_EQ(aNovy.size(), aZoSyntetickeho.size() + 4);
  for (int i = 0; i < aZoSyntetickeho.size(); ++i)
    EXPECT_EQ(aNovy[i], aSynteticky[i]) << aZoSyntetickeho[i].toStdString();
  EXPECT_EQ(aNovy.mid(aZoSyntetickeho.size()),
            (QStringList{QStringLiteral("N"), QStringLiteral("Zdravotné poistenie - 25"), QStringLiteral("17"),
                         QStringLiteral("2026")}));
  EXPECT_EQ(aSynteticky.at(aZoSyntetickeho.size()), QStringLiteral("A")) << "the synthetic account is protected";

  EXPECT_EQ(GetAnalytickyUcet(QStringLiteral("321902"), QStringLiteral("Zdravotné poistenie - 25")), nNovy);
  EXPECT_EQ(PocetUctov(s), nPocet + 1);
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << s.Messages().toStdString();
}

// Each refusal is one message, the result 0, and the chart stays as it was. A save
// the account's record refuses is reported by the record first.
TEST(UCT_Analytika, RefusedAnalyticAccountWritesNothing) {
  TClientSession s;
  const struct {
    const char* sUcet;
    const char* sNazov;
    QStringList aSpravy;
  } aCases[] = {
      {"3210", "Účet", {QStringLiteral("Analytický účet 3210 musí mať 6 znakov !")}},
      {"3210001", "Účet", {QStringLiteral("Analytický účet 3210001 musí mať 6 znakov !")}},
      {"999001", "Účet", {QStringLiteral("Syntetický účet 999 neexistuje v účtovnom rozvrhu !")}},
      {"", "Účet", {QStringLiteral("Syntetický účet  neexistuje v účtovnom rozvrhu !")}},
      {"321003", "", {QStringLiteral("Názov účtu je povinný údaj !"), QStringLiteral("Chyba pri uložení účtu 321003 !")}},
  };
  const int nPocet = PocetUctov(s);
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sUcet);
    s.prompter.aMessages.clear();
    EXPECT_EQ(GetAnalytickyUcet(QString::fromUtf8(t.sUcet), QString::fromUtf8(t.sNazov)), 0);
    QStringList aSpravy;
    for (const auto& m : s.prompter.aMessages)
      aSpravy << m.sText;
    EXPECT_EQ(aSpravy, t.aSpravy);
    EXPECT_EQ(PocetUctov(s), nPocet);
  }
  EXPECT_TRUE(Riadok(s, QStringLiteral("321003")).isEmpty());
}

// The account is created in the caller's transaction: a caller that fails after it
// keeps no account.
TEST(UCT_Analytika, AnalyticAccountRollsBackWithItsCaller) {
  TClientSession s;
  const int nPocet = PocetUctov(s);
  int nUcet = 0;
  EXPECT_FALSE(SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba volajúceho !"), [&] {
    nUcet = GetAnalytickyUcet(QStringLiteral("321004"), QStringLiteral("Účet"));
    throw EKolmar(QStringLiteral("Doklad sa neuložil !"));
  }));
  EXPECT_GT(nUcet, 0);
  EXPECT_EQ(PocetUctov(s), nPocet);
  EXPECT_TRUE(Riadok(s, QStringLiteral("321004")).isEmpty());
}

} // namespace
