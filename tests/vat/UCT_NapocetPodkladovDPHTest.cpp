#include "vat/ObdobieDPHClient.h"

#include "accounting/posting/UCT_JUInterneZaznam.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "vat/FNC_PodkladyDPHNapocetForm.h"
#include "vat/UCT_NapocetPodkladovDPH.h"

#include <QComboBox>
#include <QRadioButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

const QString sUspech = QStringLiteral("I|Uzávierka daňového obdobia úspešne vykonaná !");

// A monthly payer with May open.
struct TPodklady : TObdobieDPHClient {
  TPodklady() {
    Rok(2025, "A", "013");
    Rok(2026, "A", "005");
  }
  // Function 130 for month nMesiac (or quarter nStvrtrok) of kind sDruh, payments
  // counted to dUhrady; its log.
  QString Napocet(int nMesiac, const QDate& dUhrady, const char* sDruh = "R", int nStvrtrok = 0) {
    return Funkcia(61, 64, 130, [&](TFNC_ParamForm& d) {
      auto& f = dynamic_cast<TFNC_PodkladyDPHNapocetForm&>(d);
      (nStvrtrok ? f.rbtDPH_Stvrtrok : f.rbtDPH_Mesiac)->setChecked(true);
      f.cmbMesiac->setCurrentIndex(nMesiac - 1);
      f.cmbStvrtrok->setCurrentIndex(std::max(nStvrtrok, 1) - 1);
      f.tblParams.FieldByName(QStringLiteral("DRUH_VYKAZU")).SetAsString(QString::fromLatin1(sDruh));
      f.tblParams.FieldByName(QStringLiteral("DATUM")).SetAsDate(dUhrady);
    });
  }
  int Posledne() { return Text(QStringLiteral("SELECT coalesce(max(cislo_subjektu), 0) FROM ksz.podklady_dph_hlavicka")).toInt(); }
  // The newest papers' lines, a query's columns joined by "|" a line.
  QStringList Riadky(const QString& sStlpce) {
    const TSYS_Result r = s.owner.Exec(QStringLiteral("SELECT concat_ws('|', %1) FROM ksz.podklady_dph_polozka "
                                                      "WHERE cislo_subjektu = :p ORDER BY riadok")
                                           .arg(sStlpce),
                                       {{QStringLiteral("p"), Posledne()}});
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
  // Earlier papers typed straight into the tables: months nOd to nDo of 2026, one
  // line of document nDoklad claiming sUplDPH of its VAT.
  int Papier(int nMesiac, int nStvrtrok, int nOd, int nDo, int nDoklad, const char* sUplDPH) {
    const int n = Zaznam(64, QStringLiteral("PDPH%1").arg(++nSeq, 6, 10, QLatin1Char('0')));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.podklady_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, "
                                "obdobie_stvrtrok, obdobie_rok, mesiac_od, mesiac_do) "
                                "VALUES (:c, 'R', nullif(:m, 0), nullif(:q, 0), 2026, :od, :do)"),
                 {{QStringLiteral("c"), n}, {QStringLiteral("m"), nMesiac}, {QStringLiteral("q"), nStvrtrok},
                  {QStringLiteral("od"), nOd}, {QStringLiteral("do"), nDo}});
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.podklady_dph_polozka (cislo_subjektu, riadok, prv_doklad, prv_riadok, "
                                "dph_po_platbe, upl_dph, upl_upr_dph) VALUES (:c, 1, :d, 1, 'A', :u, :u)"),
                 {{QStringLiteral("c"), n}, {QStringLiteral("d"), nDoklad}, {QStringLiteral("u"), QString::fromLatin1(sUplDPH)}});
    return n;
  }
};

} // namespace

// The claimed part: paid x amount / total, cut to three decimals, then rounded half
// away from zero; the share is never rounded first; a total of 0.00 counts as paid.
TEST(UCT_NapocetPodkladovDPH, ClaimedPartRounding) {
  TPodklady t;
  const struct {
    const char *sUhradene, *sSuma, *sCelkom, *sVysledok;
  } aCases[] = {{"1", "200", "3", "66.67"},   {"1", "100", "3", "33.33"}, {"1", "0.07", "2", "0.04"},
                {"1", "-0.07", "2", "-0.04"}, {"1", "0.05", "2", "0.03"}, {"1", "-0.05", "2", "-0.03"},
                {"600", "230", "2400", "57.50"}, {"0", "230", "0", "230.00"}, {"400", "115", "1000", "46.00"}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sVysledok);
    EXPECT_EQ(t.s.owner
                  .Value(QStringLiteral("SELECT CAST(ksz.f_podiel_dph(CAST(:u AS numeric), CAST(:s AS numeric), "
                                        "CAST(:c AS numeric)) AS numeric(19, 2))::text"),
                         {{QStringLiteral("u"), QString::fromLatin1(c.sUhradene)},
                          {QStringLiteral("s"), QString::fromLatin1(c.sSuma)},
                          {QStringLiteral("c"), QString::fromLatin1(c.sCelkom)}})
                  .toString(),
              QString::fromLatin1(c.sVysledok));
  }
}

// The months a quarter's papers cover, and the description cut to its 50 characters.
TEST(UCT_NapocetPodkladovDPH, MonthsAndName) {
  using T = TUCT_NapocetPodkladovDPH;
  const struct {
    int nStvrtrok, nMesiace, nOd, nDo;
  } aCases[] = {{2, 1, 4, 6}, {2, 2, 4, 5}, {2, 3, 5, 6}, {2, 4, 4, 4}, {2, 5, 6, 6}, {4, 0, 10, 12}};
  for (const auto& c : aCases) {
    T::TVstup v{.bMesiac = false, .nStvrtrok = c.nStvrtrok, .nMesiace = c.nMesiace};
    EXPECT_EQ(T::Mesiace(v), std::make_pair(c.nOd, c.nDo)) << c.nMesiace;
  }
  EXPECT_EQ(T::Nazov(2024, {.bMesiac = false, .nStvrtrok = 3, .sDruh = QStringLiteral("O")}),
            QStringLiteral("Podklady pre DPH - rok: 2024, obdobie: Q3, druh: O"));
  EXPECT_EQ(T::Nazov(2025, {.nMesiac = 10}), QStringLiteral("Podklady pre DPH - rok: 2025, obdobie: M10, druh: "));
}

// An issued invoice under VAT on payment of 2 400.00, 600.00 paid by the payment
// date and 300.00 after: its line of 1 000.00 / 230.00 claims a quarter. Carried by
// the closing and then fully paid, June's papers claim the rest, 172.50, and show
// what May's claimed. Lines not under VAT on payment claim their whole amounts.
TEST(UCT_NapocetPodkladovDPH, VatOnPaymentClaimsThePaidShareOnce) {
  TPodklady t;
  const int n = t.Faktura({.bPrijata = false, .sSuma = "2400", .sNeuhradene = "1500", .bPoPlatbe = true});
  t.ZaznamDPH(n, 1, {.sMesiac = "005", .sZaklad = "1000", .sDPH = "230", .sStrana = "VYS"});
  t.Uhrada(n, "600", QDate(2026, 5, 12));
  t.Uhrada(n, "300", QDate(2026, 6, 2));
  const int nIna = t.Faktura({});
  t.ZaznamDPH(nIna, 1, {.sMesiac = "005", .sZaklad = "50", .sDPH = "10", .dDatum = QDate(2026, 5, 3)});

  EXPECT_EQ(t.Napocet(5, QDate(2026, 5, 31)), QString());
  EXPECT_EQ(t.Text(QStringLiteral("SELECT s.nazov || '|' || h.druh_vykazu || '|' || h.obdobie_mesiac || '|' || "
                                  "h.mesiac_od || '-' || h.mesiac_do || '|' || h.datum_uhrad FROM ksz.podklady_dph_hlavicka h "
                                  "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu WHERE h.cislo_subjektu = :d"),
                   t.Posledne()),
            QStringLiteral("Podklady pre DPH - rok: 2026, obdobie: M5, druh: R|R|5|5-5|2026-05-31"));
  const QString sStlpce = QStringLiteral("strana, dph_po_platbe, suma_uhrad_k_napoctu::numeric(19,2), "
                                         "cena_celkom::numeric(19,2), upl_zaklad::numeric(19,2), upl_dph::numeric(19,2), "
                                         "upl_upr_dph_cm::numeric(19,2), coalesce(dph_uz_uplatnena::numeric(19,2)::text, '-')");
  EXPECT_EQ(t.Riadky(sStlpce), (QStringList{QStringLiteral("VST|N|50.00|10.00|10.00|-"),
                                            QStringLiteral("VYS|A|600.00|2400.00|250.00|57.50|57.50|0.00")}));

  ASSERT_TRUE(t.Uzavri().endsWith(sUspech));
  ASSERT_EQ(t.Obdobia(n), QStringLiteral("006/2026"));
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET neuhr_suma = 0, neuhr_suma_cm = 0 WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), n}});
  EXPECT_EQ(t.Napocet(6, QDate(2026, 6, 30)), QString());
  EXPECT_EQ(t.Riadky(sStlpce), QStringList{QStringLiteral("VYS|A|2400.00|2400.00|750.00|172.50|172.50|57.50")});
}

// Every earlier month counts once: of a newer first quarter after January's papers
// the quarter's claim counts and January's does not; an older quarter that overlaps
// a newer January only in part stops the run, and nothing is stored.
TEST(UCT_NapocetPodkladovDPH, EarlierPapersCountEachMonthOnce) {
  for (const bool bStvrtrokNovsi : {true, false}) {
    SCOPED_TRACE(bStvrtrokNovsi);
    TPodklady t;
    const int n = t.Faktura({.bPrijata = false, .sSuma = "600", .sNeuhradene = "0", .bPoPlatbe = true});
    t.ZaznamDPH(n, 1, {.sMesiac = "004", .sDPH = "100", .sStrana = "VYS"});
    if (bStvrtrokNovsi) {
      t.Papier(1, 0, 1, 1, n, "10");
      t.Papier(0, 1, 1, 3, n, "30");
    } else {
      t.Papier(0, 1, 1, 3, n, "30");
      t.Papier(1, 0, 1, 1, n, "10");
    }
    const int nPred = t.Posledne();
    const QString sLog = t.Napocet(4, QDate(2026, 4, 30));
    if (bStvrtrokNovsi) {
      EXPECT_EQ(sLog, QString());
      EXPECT_EQ(t.Riadky(QStringLiteral("upl_dph::numeric(19,2), dph_uz_uplatnena::numeric(19,2)")),
                QStringList{QStringLiteral("70.00|30.00")});
    } else {
      EXPECT_EQ(sLog, QStringLiteral("E|Podklady DPH za obdobie Q1/2026 sa prekrývajú s inými podkladmi !\n"
                                     "E|Nápočet podkladov pre DPH nebol úspešný !"));
      EXPECT_EQ(t.Posledne(), nPred);
    }
  }
}

// Regular papers leave out the corrective records, supplementary ones take them and
// mark them; a record written while the client paid quarterly counts by its month;
// other months and a month without records store nothing, which is said.
TEST(UCT_NapocetPodkladovDPH, KindChoosesTheRecords) {
  TPodklady t;
  const int n = t.Faktura({});
  t.ZaznamDPH(n, 1, {.sMesiac = "005", .dDatum = QDate(2026, 5, 1)});
  t.ZaznamDPH(n, 2, {.sMesiac = "205", .dDatum = QDate(2026, 5, 2)});
  t.ZaznamDPH(n, 3, {.sMesiac = "005", .sOpravne = "A", .dDatum = QDate(2026, 5, 3)});
  t.ZaznamDPH(n, 4, {.sMesiac = "006"});
  const QString sStlpce = QStringLiteral("riadok, prv_riadok, dodatocne, prv_doklad_trieda");
  EXPECT_EQ(t.Napocet(5, QDate(2026, 5, 31)), QString());
  EXPECT_EQ(t.Riadky(sStlpce), (QStringList{QStringLiteral("1|1|N|32"), QStringLiteral("2|2|N|32")}));
  EXPECT_EQ(t.Napocet(5, QDate(2026, 5, 31), "D"), QString());
  EXPECT_EQ(t.Riadky(sStlpce),
            (QStringList{QStringLiteral("1|1|N|32"), QStringLiteral("2|2|N|32"), QStringLiteral("3|3|A|32")}));
  const int nPred = t.Posledne();
  EXPECT_EQ(t.Napocet(7, QDate(2026, 7, 31)),
            QStringLiteral("W|Nápočet podkladov pre DPH nenašiel v období žiadny doklad, podklady neboli vytvorené !"));
  EXPECT_EQ(t.Posledne(), nPred);
}

// The source's facts by its class: an input VAT document made for a corrective
// received invoice carries the invoice's corrective mark, its own code, deduction
// code and currency; the received invoice's line its code and deduction code.
TEST(UCT_NapocetPodkladovDPH, SourceColumnsByClass) {
  TPodklady t;
  t.Rok(2026, "A", "005");
  const int nFaktura = t.Faktura({.sOpravny = "A"});
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zavazky_polozka (cislo_subjektu, riadok, sadzba, odsek, suma_r, suma_r_cm) "
                                "VALUES (:c, 1, :s, '3', 100, 100)"),
                 {{QStringLiteral("c"), nFaktura}, {QStringLiteral("s"), t.nKodVst}});
  t.ZaznamDPH(nFaktura, 1, {.sMesiac = "005", .dDatum = QDate(2026, 5, 1)});
  const int nDoklad = t.Doklad(true, QDate(2026, 5, 14), {{"100"}}, nFaktura);
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  ASSERT_EQ(t.Napocet(5, QDate(2026, 5, 31)), QString());
  EXPECT_EQ(t.Riadky(QStringLiteral("prv_doklad_trieda, sadzba = ") + QString::number(t.nKodVst) +
                     QStringLiteral(", odsek, opravny_doklad, nevymahatelna_pohladavka, mena = ") +
                     QString::number(SYS_Global->GetHlavnaMenaID()) + QStringLiteral(", dph_po_platbe")),
            (QStringList{QStringLiteral("32|t|3|A|N|t|N"), QStringLiteral("39|t|1|A|N|t|N")}));
}

// A single-entry internal document's lines give their own code, deduction code and
// corrective mark, each by its line number; the papers keep them in the main
// currency whatever the header names, and no internal document is an
// unenforceable receivable.
TEST(UCT_NapocetPodkladovDPH, InternalDocumentLinesByTheirLine) {
  TPodklady t;
  const auto druh = [&](int nZlozka, const char* sRefer, const char* sDPH) {
    const int n = t.Zaznam(nZlozka, QString::fromLatin1(sRefer), 0);
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:c, 'N', :d)"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("d"), QString::fromLatin1(sDPH)}});
    return n;
  };
  const int nV20 = druh(51, "V20", "V"), nP20 = druh(50, "P20", "Y");
  const std::unique_ptr<TSYS_Zaznam> pZaznam = CreateTriedaZaznam(TUCT_JUInterneZaznam::nTrieda);
  auto& z = dynamic_cast<TSYS_DokladZaznam&>(*pZaznam);
  ASSERT_TRUE(z.FReset(TUCT_JUInterneZaznam::nZlozka));
  z.Pole("nazov").SetAsString(QStringLiteral("DF000001 - DPH"));
  z.Pole("datum").SetAsDate(QDate(2026, 5, 14));
  // An extraordinary expense correcting an earlier one, then an extraordinary income.
  for (const auto& [sOperacia, sSuma, nKod, sOdsek, nDruh] :
       {std::tuple{"-", "-100", t.nKodVst, "3", nV20}, std::tuple{"+", "50", t.nKodVys, "", nP20}}) {
    ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
    const auto p = [&z](const char* s) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(s)); };
    p("operacia").SetAsString(QString::fromLatin1(sOperacia));
    p("suma_r").SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
    p("sadzba").SetAsInteger(nKod);
    p("odsek").SetAsString(QString::fromLatin1(sOdsek));
    p("mimoriadny").SetAsString(QStringLiteral("A"));
    p("ucet").SetAsInteger(nDruh);
    ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  }
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_interne_hlavicka SET mena = :m WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("m"), t.Zaznam(15, QStringLiteral("CZK"), 0)}, {QStringLiteral("c"), z.nCislo_subjektu}});

  ASSERT_EQ(t.Napocet(5, QDate(2026, 5, 31)), QString());
  EXPECT_EQ(t.Riadky(QStringLiteral("strana, prv_riadok, prv_doklad_trieda, (SELECT refer FROM ksz.subjekty "
                                    "WHERE cislo_subjektu = sadzba), coalesce(odsek, '-'), opravny_doklad, "
                                    "nevymahatelna_pohladavka, mena = ") +
                     QString::number(SYS_Global->GetHlavnaMenaID()) +
                     QStringLiteral(", dph_po_platbe, upl_dph::numeric(19,2)")),
            (QStringList{QStringLiteral("VST|1|52|920|3|A|N|t|N|-20.00"),
                         QStringLiteral("VYS|2|52|921|-|N|N|t|N|10.00")}));
}

// The dialog opens on the open period: a monthly payer's month with the month's
// last day, a quarterly payer's quarter with the quarter's last day; before 2016 it
// does not open.
TEST(UCT_NapocetPodkladovDPH, DialogOpensOnTheOpenPeriod) {
  TPodklady t;
  TFNC_PodkladyDPHNapocetForm d;
  d.FormCreate();
  ASSERT_TRUE(d.FInit({}));
  EXPECT_TRUE(d.rbtDPH_Mesiac->isChecked());
  EXPECT_EQ(d.cmbMesiac->currentIndex(), 4);
  EXPECT_FALSE(d.cmbStvrtrok->isEnabled());
  EXPECT_EQ(d.tblParams.FieldByName(QStringLiteral("DATUM")).AsDate(), QDate(2026, 5, 31));
  EXPECT_EQ(d.tblParams.FieldByName(QStringLiteral("DRUH_VYKAZU")).AsString(), QStringLiteral("R"));

  t.Rok(2026, "N", "204");
  TFNC_PodkladyDPHNapocetForm q;
  q.FormCreate();
  ASSERT_TRUE(q.FInit({}));
  EXPECT_TRUE(q.rbtDPH_Stvrtrok->isChecked());
  EXPECT_EQ(q.cmbStvrtrok->currentIndex(), 1);
  EXPECT_FALSE(q.cmbMesiac->isEnabled());
  EXPECT_EQ(q.tblParams.FieldByName(QStringLiteral("DATUM")).AsDate(), QDate(2026, 6, 30));

  SYS_Global->sRok = QStringLiteral("2015");
  TFNC_PodkladyDPHNapocetForm r;
  r.FormCreate();
  EXPECT_FALSE(r.FInit({}));
  SYS_Global->sRok = QStringLiteral("2026");
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Funkciu je povolené spúšťať len od 1.1.2016 !"))) << t.s.Messages().toStdString();
}
