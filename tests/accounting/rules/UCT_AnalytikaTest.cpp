#include "accounting/rules/UCT_Analytika.h"

#include "support/ClientSession.h"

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

} // namespace
