#include "accounting/posting/PostingFixture.h"
#include "accounting/posting/UCT_DennikPrehlad.h"
#include "accounting/posting/UCT_UpravaDennika.h"
#include "accounting/posting/UpravaDennikaPoRiadkoch.h"

#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A client in its working year 2026 with a few accounts and internal documents, the
// journal consolidation run as the function menu runs it after OK.
class UCT_UpravaDennikaTest : public testing::Test {
protected:
  UCT_UpravaDennikaTest()
      : n518(t.Ucet(QStringLiteral("518001"))), n211(t.Ucet(QStringLiteral("211001"))),
        n321(t.Ucet(QStringLiteral("321001"))) {
    t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2025, 'A', '99')"));
  }

  // One journal line written as posting leaves it, in folder 23 of year nRok.
  struct TRiadok {
    const char* sSuma;
    char cPrevzaty = 'N';
    char cTyp = 'Z';
    int nMesiac = 3;
    const char* sDatum = "2026-03-10";
    int nRiadok = 1;
    const char* sParznak = "";
  };
  void Zapis(int nDoklad, const TRiadok& r, int nRok = 2026) {
    t.session.owner.Exec(
        QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, datum_vzniku, datum_zmeny) VALUES (23, "
                       ":rok, 'X' || nextval(pg_get_serial_sequence('ksz.subjekty', 'cislo_subjektu')), localtimestamp, "
                       "localtimestamp) RETURNING cislo_subjektu) "
                       "INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, md_parznak, dal_ucet, "
                       "suma, datum, d_odovzd, prevzaty, typ_riadku, mesiac) SELECT cislo_subjektu, :doklad, :riadok, "
                       ":md, :parznak, :dal, :suma::numeric, :datum::timestamp, timestamp '2026-01-02', :prevzaty, "
                       ":typ, :mesiac FROM s"),
        {{QStringLiteral("rok"), nRok},
         {QStringLiteral("doklad"), nDoklad},
         {QStringLiteral("riadok"), r.nRiadok},
         {QStringLiteral("md"), n518},
         {QStringLiteral("parznak"), QString::fromLatin1(r.sParznak)},
         {QStringLiteral("dal"), n211},
         {QStringLiteral("suma"), QString::fromLatin1(r.sSuma)},
         {QStringLiteral("datum"), QString::fromLatin1(r.sDatum)},
         {QStringLiteral("prevzaty"), QString(QLatin1Char(r.cPrevzaty))},
         {QStringLiteral("typ"), QString(QLatin1Char(r.cTyp))},
         {QStringLiteral("mesiac"), r.nMesiac}});
  }
  int Doklad(const QString& sRefer) { return t.Zaznam(230, sRefer); }

  // The journal of year nRok in the order of codes: "code|document|line|debit|credit|
  // amount|date|taken over|type|month", amounts with four decimals.
  QStringList Dennik(int nRok = 2026) {
    const TSYS_Result r = t.session.owner.Exec(
        QStringLiteral("SELECT concat_ws('|', s.refer, doklad.refer, d.prv_riadok, md.refer, dal.refer, d.suma, "
                       "to_char(d.datum, 'YYYY-MM-DD'), d.prevzaty, d.typ_riadku, d.mesiac) FROM ksz.dennik d "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                       "LEFT JOIN ksz.subjekty doklad ON doklad.cislo_subjektu = d.prv_doklad "
                       "LEFT JOIN ksz.subjekty md ON md.cislo_subjektu = d.md_ucet "
                       "LEFT JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal_ucet WHERE s.rok = :rok ORDER BY s.refer"),
        {{QStringLiteral("rok"), nRok}});
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
  // The amounts as "(account side month) total" of every account, side and month.
  QString Sumy() {
    return t.session.owner
        .Value(QStringLiteral(
            "SELECT string_agg(concat_ws(' ', u, strana, mesiac, suma), ', ' ORDER BY u, strana, mesiac) FROM ("
            "SELECT u, strana, mesiac, sum(suma) AS suma FROM (SELECT d.md_ucet AS u, 'MD' AS strana, d.mesiac, d.suma "
            "FROM ksz.dennik d UNION ALL SELECT d.dal_ucet, 'DAL', d.mesiac, d.suma FROM ksz.dennik d) x "
            "GROUP BY u, strana, mesiac) y"))
        .toString();
  }
  // The record numbers of the lines of 2026 (of document nDoklad only, when given), ascending.
  QList<int> Cisla(int nDoklad = 0) {
    const TSYS_Result r = t.session.owner.Exec(
        QStringLiteral("SELECT cislo_subjektu FROM ksz.dennik JOIN ksz.subjekty USING (cislo_subjektu) WHERE rok = 2026 "
                       "AND (:d = 0 OR prv_doklad = :d) ORDER BY 1"),
        {{QStringLiteral("d"), nDoklad}});
    QList<int> a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << int(r.AsInteger(i, 0));
    return a;
  }

  // Runs function 51 on a headless journal overview; true without a failure.
  // nWidgety: the widgets the run itself created.
  bool Uprav() {
    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    if (!CreateFunkcia(24, TUCT_DennikPrehlad::nFunkciaUprava, prehlad, 23))
      return false;
    t.session.prompter.aMessages.clear();
    SYS_Error->Reset();
    SYS_Error->ResetRun();
    const TCreatedWidgets created;
    const bool bOk = prehlad->FOstatne();
    nWidgety = created.Count();
    bShowNoError = prehlad->frmParam && prehlad->frmParam->bShowNoError;
    FreeFunkcia(prehlad);
    return bOk;
  }
  QStringList Spravy(TMsgKind nKind) const {
    QStringList a;
    for (const auto& m : t.session.prompter.aMessages)
      if (m.kind == nKind)
        a << m.sText;
    return a;
  }

  TPostingFixture t;
  int n518, n211, n321;
  bool bShowNoError = false;
  int nWidgety = -1;
};

// Lines that differ only in their amount merge; what sums to zero cents vanishes,
// rounded half away from zero, and the merged amount is kept unrounded. Lines taken
// over and open, ordinary and reversed, of different months or dates never merge.
TEST_F(UCT_UpravaDennikaTest, WhichLinesMergeAndVanish) {
  struct TPripad {
    const char* sNazov;
    QList<TRiadok> aRiadky;
    QStringList aVysledok; // "amount|date|taken over|type|month" of each line left
  };
  const TPripad aPripady[] = {
      {"a taken-over line and its taken-over reversal", {{"100", 'A', 'S'}, {"-100", 'A', 'S'}}, {}},
      {"the reversal not yet taken over",
       {{"100", 'A', 'S'}, {"-100", 'N', 'S'}},
       {"100.0000|2026-03-10|A|S|3", "-100.0000|2026-03-10|N|S|3"}},
      {"ordinary and reversed", {{"100", 'A', 'Z'}, {"-100", 'A', 'S'}},
       {"-100.0000|2026-03-10|A|S|3", "100.0000|2026-03-10|A|Z|3"}},
      {"different months", {{"100", 'A', 'S', 3}, {"-100", 'A', 'S', 4}},
       {"100.0000|2026-03-10|A|S|3", "-100.0000|2026-03-10|A|S|4"}},
      {"different dates", {{"100", 'A', 'S', 3, "2026-03-10"}, {"-100", 'A', 'S', 3, "2026-03-11"}},
       {"100.0000|2026-03-10|A|S|3", "-100.0000|2026-03-11|A|S|3"}},
      {"0.004 in total", {{"0.002"}, {"0.002"}}, {}},
      {"0.005 in total", {{"0.002"}, {"0.003"}}, {"0.0050|2026-03-10|N|Z|3"}},
      {"-0.005 in total", {{"-0.002"}, {"-0.003"}}, {"-0.0050|2026-03-10|N|Z|3"}},
      {"three lines merged", {{"10.5"}, {"20.25"}, {"-0.75"}}, {"30.0000|2026-03-10|N|Z|3"}},
      {"a single zero line", {{"0"}}, {}},
  };
  const int nDoklad = Doklad(QStringLiteral("ID000001"));
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    t.session.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 23"));
    for (const TRiadok& r : p.aRiadky)
      Zapis(nDoklad, r);
    ASSERT_TRUE(Uprav()) << t.session.Messages().toStdString();
    QStringList aVysledok;
    for (const QString& s : Dennik())
      aVysledok << s.section(QLatin1Char('|'), 5);
    EXPECT_EQ(aVysledok, p.aVysledok);
  }
}

// Posted documents, one of them reversed after its take-over: once the reversal is
// taken over too, the reversed pair vanishes, every other line gets a code from 1 in
// the order of document and line, the sums of every account and month stay, the
// year 2025 is not touched, and posting goes on with the next code.
TEST_F(UCT_UpravaDennikaTest, PostedAndReversedJournal) {
  const int nId1 = t.Doklad(QStringLiteral("ID000001"), QDate(2026, 3, 10),
                            {{Currency(10), n518, n211}, {Currency(u"25.5"), n518, n321}});
  const int nId2 = t.Doklad(QStringLiteral("ID000002"), QDate(2026, 3, 12), {{Currency(7), n518, n211}});
  ASSERT_GT(nId1, 0);
  ASSERT_GT(nId2, 0);
  // The second document posted first: the codes follow the documents, not the posting.
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000002")}), QStringLiteral("Funkcia bola úspešne dokončená !"));
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), QStringLiteral("Funkcia bola úspešne dokončená !"));
  t.session.owner.Exec(QStringLiteral("UPDATE ksz.dennik SET prevzaty = 'A'"));
  t.session.prompter.Expect(QStringLiteral("Skutočne chcete doklad stornovať do mesiaca marec ?"), TAnswer::Yes);
  EXPECT_EQ(t.Spusti(TPostingFixture::nStornuj, {QStringLiteral("ID000002")}), QStringLiteral("Funkcia bola úspešne dokončená !"));
  Zapis(nId1, {"99", 'N', 'Z', 12, "2025-12-31"}, 2025);
  const QStringList aRok2025 = Dennik(2025);
  const QString sSumy = Sumy();

  // The reversal is still open: its pair stays.
  ASSERT_TRUE(Uprav()) << t.session.Messages().toStdString();
  EXPECT_EQ(Dennik(), (QStringList{QStringLiteral("0000000001|ID000001|1|518001|211001|10.0000|2026-03-10|A|Z|3"),
                                   QStringLiteral("0000000002|ID000001|2|518001|321001|25.5000|2026-03-10|A|Z|3"),
                                   QStringLiteral("0000000003|ID000002|1|518001|211001|7.0000|2026-03-12|A|S|3"),
                                   QStringLiteral("0000000004|ID000002|1|518001|211001|-7.0000|2026-03-12|N|S|3")}));

  t.session.owner.Exec(QStringLiteral("UPDATE ksz.dennik SET prevzaty = 'A' WHERE prv_doklad = :d"),
                       {{QStringLiteral("d"), nId2}});
  const QList<int> aPred = Cisla(nId1);
  ASSERT_TRUE(Uprav()) << t.session.Messages().toStdString();
  EXPECT_TRUE(bShowNoError);
  EXPECT_EQ(nWidgety, 0) << "the consolidation is a batch job";
  EXPECT_EQ(Spravy(TMsgKind::Fail), QStringList());
  EXPECT_EQ(Spravy(TMsgKind::Info),
            (QStringList{QStringLiteral("Zahájenie úpravy účtovného denníka ..."),
                         QStringLiteral("Počet pohybov PRED úpravou: 4"), QStringLiteral("Počet pohybov PO úprave: 2"),
                         QStringLiteral("Úprava denníka bola úspešne vykonaná !")}));
  const QStringList aPo{QStringLiteral("0000000001|ID000001|1|518001|211001|10.0000|2026-03-10|A|Z|3"),
                        QStringLiteral("0000000002|ID000001|2|518001|321001|25.5000|2026-03-10|A|Z|3")};
  EXPECT_EQ(Dennik(), aPo);
  EXPECT_EQ(Sumy(), sSumy);
  EXPECT_EQ(Dennik(2025), aRok2025);
  // The lines left keep their record numbers, their register rows lose their names,
  // and they get today's take-over date.
  const QList<int> aNove = Cisla();
  EXPECT_EQ(aNove, aPred);
  EXPECT_EQ(t.session.owner
                .Value(QStringLiteral("SELECT count(*) FROM ksz.dennik d JOIN ksz.subjekty s USING (cislo_subjektu) "
                                      "WHERE s.rok = 2026 AND s.zlozka = 23 AND s.nazov = '' AND "
                                      "d.d_odovzd = current_date AND s.datum_vzniku IS NOT NULL"))
                .toInt(),
            2);
  EXPECT_EQ(t.session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 23")).toInt(), 3)
      << "the deleted lines leave no register rows";

  // A second run gives the same lines and codes.
  ASSERT_TRUE(Uprav());
  EXPECT_EQ(Spravy(TMsgKind::Info).mid(1, 2),
            (QStringList{QStringLiteral("Počet pohybov PRED úpravou: 2"), QStringLiteral("Počet pohybov PO úprave: 2")}));
  EXPECT_EQ(Dennik(), aPo);
  EXPECT_EQ(Cisla(), aNove);

  // Posting numbers its lines after the last code.
  const int nId3 = t.Doklad(QStringLiteral("ID000003"), QDate(2026, 3, 20), {{Currency(1), n518, n211}});
  ASSERT_GT(nId3, 0);
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000003")}), QStringLiteral("Funkcia bola úspešne dokončená !"));
  EXPECT_EQ(Dennik().value(2).section(QLatin1Char('|'), 0, 1), QStringLiteral("0000000003|ID000003"));
}

// The period guards refuse before anything is touched, each with its text and then
// the function's own failure.
TEST_F(UCT_UpravaDennikaTest, PeriodGuardsRefuse) {
  Zapis(Doklad(QStringLiteral("ID000001")), {"5"});
  Zapis(Doklad(QStringLiteral("ID000002")), {"-5"});
  const QStringList aPred = Dennik();
  struct TPripad {
    const char* sUzavierky;
    const char* sText;
  };
  const TPripad aPripady[] = {
      {"UPDATE ksz.uzavierky SET uzavrety = 'A' WHERE rok = 2026",
       "Rok 2026 je uzavretý, úprava denníka nie je povolená !"},
      {"UPDATE ksz.uzavierky SET krok = '3' WHERE rok = 2026",
       "Denník je uzavretý (prebieha ročná uzávierka), úprava denníka nie je povolená !"},
      {"UPDATE ksz.uzavierky SET krok = '5' WHERE rok = 2025",
       "Prebieha ročná uzávierka predchádzajúceho roka 2025, úprava denníka nie je povolená"},
      {"UPDATE ksz.uzavierky SET krok = '0' WHERE rok = 2025",
       "Prebieha ročná uzávierka predchádzajúceho roka 2025, úprava denníka nie je povolená"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sUzavierky);
    t.session.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'N', krok = '2' WHERE rok = 2026"));
    t.session.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET krok = '1' WHERE rok = 2025"));
    t.session.owner.Exec(QString::fromUtf8(p.sUzavierky));
    EXPECT_FALSE(Uprav());
    EXPECT_EQ(Spravy(TMsgKind::Fail),
              (QStringList{QString::fromUtf8(p.sText), QStringLiteral("Úprava denníka nebola úspešná !")}));
    EXPECT_EQ(Dennik(), aPred);
  }
  // Step 2 of the year and step 1 of the previous one still allow it.
  t.session.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'N', krok = '2' WHERE rok = 2026;"));
  t.session.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET krok = '1' WHERE rok = 2025"));
  EXPECT_TRUE(Uprav()) << t.session.Messages().toStdString();
  EXPECT_EQ(Dennik(), (QStringList{QStringLiteral("0000000001|ID000001|1|518001|211001|5.0000|2026-03-10|N|Z|3"),
                                   QStringLiteral("0000000002|ID000002|1|518001|211001|-5.0000|2026-03-10|N|Z|3")}));
}

// The consolidation's dialog warns and only asks to go on.
TEST_F(UCT_UpravaDennikaTest, Dialog) {
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  ASSERT_TRUE(CreateFunkcia(24, TUCT_DennikPrehlad::nFunkciaUprava, prehlad, 23)) << t.session.Messages().toStdString();
  ASSERT_NE(prehlad->frmParam, nullptr);
  EXPECT_EQ(prehlad->frmParam->objectName(), QStringLiteral("FNC_UpravDennikForm"));
  EXPECT_EQ(prehlad->frmParam->windowTitle(), QStringLiteral("Úprava denníka"));
  EXPECT_EQ(prehlad->frmParam->btnCancel->text(), QStringLiteral("Skonči"));
  QStringList aRiadky;
  for (const QLabel* l : prehlad->frmParam->PanelClient->findChildren<QLabel*>())
    aRiadky << l->text();
  EXPECT_TRUE(aRiadky.contains(QStringLiteral("Nasledovná činnosť zruší stornované riadky"))) << aRiadky.join('\n').toStdString();
  EXPECT_TRUE(aRiadky.contains(QStringLiteral("istého mesiaca a boli prevzaté do hlavnej knihy !!!")));
  FreeFunkcia(prehlad);
}

// A second user holding one journal line of the year (a posting into it, a
// take-over) makes the consolidation wait; the consolidation in turn holds every
// line of the year and the journal folder until it ends, so a take-over and a
// posting wait for it.
TEST_F(UCT_UpravaDennikaTest, WaitsForAndHoldsTheYearsLines) {
  const int nDoklad = Doklad(QStringLiteral("ID000001"));
  Zapis(nDoklad, {"5", 'A', 'S'});
  Zapis(nDoklad, {"-5", 'N', 'S'});
  const int nPid = t.session.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  {
    THoldingSession druhy(t.session.db, nPid, [] {
      SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("UPDATE ksz.dennik SET prevzaty = 'A' WHERE prevzaty = 'N'"));
    });
    ASSERT_TRUE(druhy.Holding());
    ASSERT_TRUE(Uprav()) << t.session.Messages().toStdString();
    EXPECT_TRUE(druhy.SawWait());
  }
  EXPECT_EQ(Dennik(), QStringList()) << "the take-over committed first: the pair was complete";

  Zapis(nDoklad, {"5", 'A', 'S'});
  Zapis(nDoklad, {"-5", 'N', 'S'});
  {
    THoldingSession druhy(t.session.db, nPid, [] { TUCT_UpravaDennika::Zamkni(2026); });
    ASSERT_TRUE(druhy.Holding());
    t.session.module.SQLConnect.Exec(QStringLiteral("UPDATE ksz.dennik SET prevzaty = 'A' WHERE prevzaty = 'N'"));
    EXPECT_TRUE(druhy.SawWait());
  }
  // Posting a new document, which adds lines without touching the year's, waits too.
  ASSERT_GT(t.Doklad(QStringLiteral("ID000009"), QDate(2026, 3, 10), {{Currency(3), n518, n211}}), 0);
  {
    THoldingSession druhy(t.session.db, nPid, [] { TUCT_UpravaDennika::Zamkni(2026); });
    ASSERT_TRUE(druhy.Holding());
    EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000009")}),
              QStringLiteral("Funkcia bola úspešne dokončená !"));
    EXPECT_TRUE(druhy.SawWait());
  }
}

// Random journals: the set-based consolidation and the line-by-line one leave the
// same journal, register rows and codes, line for line, and the lines of another
// year as they were; only the record numbers differ, which the line-by-line one
// draws anew.
TEST_F(UCT_UpravaDennikaTest, SetBasedEqualsLineByLine) {
  const int nUtvar = t.Zaznam(3, QStringLiteral("U01"));
  QList<int> aDoklady;
  for (int i = 1; i <= 4; ++i)
    aDoklady << Doklad(QStringLiteral("ID00000%1").arg(i));
  QStringList aD;
  for (const QString& s : TUCT_UpravaDennika::Stlpce())
    aD << QStringLiteral("d.") + s;
  const QString sRiadky =
      QStringLiteral("SELECT string_agg(concat_ws('|', s.rok, s.refer, s.nazov, s.zlozka, s.vytvoril, s.zmenil, "
                     "s.datum_vzniku = localtimestamp, s.datum_zmeny = localtimestamp, %1, d.suma, d.d_odovzd = "
                     "current_date), E'\n' ORDER BY s.rok, s.refer) FROM ksz.dennik d JOIN ksz.subjekty s USING "
                     "(cislo_subjektu)")
          .arg(aD.join(QStringLiteral(", ")));
  const QString sRegistre = QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 23");
  // Register rows of the year made by the run (record numbers above those seeded).
  const QString sNoveCisla =
      QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 23 AND rok = 2026 AND cislo_subjektu > :max");
  TSYS_Connection& c = t.session.module.SQLConnect;
  qint64 nPredSpolu = 0, nPoSpolu = 0;
  for (int nSeed = 1; nSeed <= 12; ++nSeed) {
    SCOPED_TRACE(nSeed);
    TSYS_Connection& o = t.session.owner;
    o.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 23"));
    o.Exec(QStringLiteral("SELECT setseed(:seed)"), {{QStringLiteral("seed"), nSeed / 13.0}});
    o.ExecScript(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS g (n int, doklad int, riadok int, md int, utvar int, "
                                "parznak text, suma numeric, datum timestamp, prevzaty char, typ char, mesiac int, "
                                "rok int); TRUNCATE g"));
    // Few values per column, so that many lines agree; amounts that cancel, that
    // round to zero cents and that round away from it.
    o.Exec(QStringLiteral(
               "INSERT INTO g SELECT n, (ARRAY[:d1::int, :d2::int, :d3::int, :d4::int])[1 + floor(random() * 4)::int], "
               "1 + floor(random() * 2)::int, (ARRAY[:u518::int, :u211::int])[1 + floor(random() * 2)::int], "
               "(ARRAY[0, :utvar::int])[1 + floor(random() * 2)::int], (ARRAY['', 'P1'])[1 + floor(random() * 2)::int], "
               "(ARRAY[10, -10, 0.002, 0.003, -0.0025, 123.4567, -123.4567, 0])[1 + floor(random() * 8)::int], "
               "(ARRAY[timestamp '2026-03-10', timestamp '2026-04-02'])[1 + floor(random() * 2)::int], "
               "(ARRAY['A', 'N'])[1 + floor(random() * 2)::int], (ARRAY['Z', 'S'])[1 + floor(random() * 2)::int], "
               "3 + floor(random() * 2)::int, CASE WHEN random() < 0.1 THEN 2025 ELSE 2026 END "
               "FROM generate_series(1, 150 + floor(random() * 150)::int) n"),
           {{QStringLiteral("d1"), aDoklady[0]},
            {QStringLiteral("d2"), aDoklady[1]},
            {QStringLiteral("d3"), aDoklady[2]},
            {QStringLiteral("d4"), aDoklady[3]},
            {QStringLiteral("u518"), n518},
            {QStringLiteral("u211"), n211},
            {QStringLiteral("utvar"), nUtvar}});
    o.Exec(QStringLiteral(
               "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
               "zmenil) SELECT 23, rok, lpad(n::text, 10, '0'), 'Riadok', timestamp '2026-01-01', timestamp "
               "'2026-01-01', 7, 7 FROM g ORDER BY n RETURNING cislo_subjektu, refer) "
               "INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, md_utvar, md_parznak, dal_ucet, "
               "dal_parznak, suma, datum, d_odovzd, prevzaty, typ_riadku, mesiac) SELECT s.cislo_subjektu, g.doklad, "
               "g.riadok, g.md, g.utvar, g.parznak, :u321, g.parznak, g.suma, g.datum, g.datum, g.prevzaty, g.typ, "
               "g.mesiac FROM s JOIN g ON lpad(g.n::text, 10, '0') = s.refer"),
           {{QStringLiteral("u321"), n321}});
    const qint64 nMax = o.Value(QStringLiteral("SELECT max(cislo_subjektu) FROM ksz.subjekty")).toLongLong();
    const QString sPred = o.Value(sRiadky).toString();
    nPredSpolu += TUCT_UpravaDennika::Pocet(2026);
    // Each run in a transaction of its own that rolls back: both start from the same journal.
    qint64 nNove = 0;
    const auto beh = [&](const std::function<void()>& f) {
      c.Begin();
      f();
      const QString s = c.Value(sRiadky).toString() + QStringLiteral("\nregistre ") + c.Value(sRegistre).toString();
      nNove = c.Value(sNoveCisla, {{QStringLiteral("max"), nMax}}).toLongLong();
      nPoSpolu += TUCT_UpravaDennika::Pocet(2026);
      c.Rollback();
      return s;
    };
    const QString sMnozinovo = beh([] { TUCT_UpravaDennika::Prebuduj(2026, 5); });
    EXPECT_EQ(nNove, 0) << "the set-based run keeps the record numbers of the lines left";
    const QString sPoRiadkoch = beh([] { TUpravaDennikaPoRiadkoch::Prebuduj(2026, 5); });
    EXPECT_EQ(sMnozinovo, sPoRiadkoch);
    EXPECT_EQ(o.Value(sRiadky).toString(), sPred) << "rolled back";
  }
  // The journals were such that lines merged and vanished.
  EXPECT_LT(nPoSpolu / 2, nPredSpolu);
}

} // namespace
