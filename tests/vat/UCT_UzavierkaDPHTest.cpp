#include "vat/ObdobieDPHClient.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "vat/UCT_UzavierkaDPH.h"

#include <gtest/gtest.h>

namespace {

const QString sUspech = QStringLiteral("I|Uzávierka daňového obdobia úspešne vykonaná !");
const QString sNeuspech = QStringLiteral("E|Uzávierka daňového obdobia nebola úspešná !");
const QString sZrusene = QStringLiteral("I|Zrušenie uzávierky daňového obdobia úspešne vykonané !");

// 2025 closed, 2026 the working year, 2027 opened.
struct TUzavierka : TObdobieDPHClient {
  TUzavierka(const char* sMesacny, const char* sObdobie, const char* sDalsi = nullptr) {
    Rok(2025, "A", "013");
    Rok(2026, sMesacny, sObdobie);
    if (sDalsi)
      Rok(2027, sMesacny, sDalsi);
  }
  int Zaznamy() { return Text(QStringLiteral("SELECT count(*) FROM ksz.uzavierka_dph_log")).toInt(); }
};

} // namespace

// The period that follows, the year change, each year's payer kind and period, and
// the VAT records recoded after a switch: a closed month or quarter keeps its codes,
// what lies in the new period or a later year takes the new form. A switch to
// quarterly is refused in mid-quarter, with nothing written.
TEST(UCT_UzavierkaDPH, ClosingByPayerSwitchAndPeriod) {
  const struct {
    const char *sMesacny, *sObdobie;
    bool bZmena;
    QStringList aRoky;
    QStringList aZaznamy; // "period/year" before -> after
    const char* sChyba;
  } aCases[] = {
      {"A", "009", false, {"2026|A|010", "2027|A|001"}, {"009/2026 009/2026"}, nullptr},
      {"N", "410", false, {"2026|N|500", "2027|N|101"}, {"410/2026 410/2026"}, nullptr},
      {"A", "006", true, {"2026|N|307", "2027|A|001"}, {"005/2026 005/2026", "007/2026 307/2026", "002/2027 002/2027"},
       nullptr},
      {"N", "307", true, {"2026|A|010", "2027|N|101"},
       {"205/2026 205/2026", "310/2026 010/2026", "412/2026 012/2026", "102/2027 102/2027"}, nullptr},
      {"A", "012", true, {"2026|A|013", "2027|N|101"}, {"012/2026 012/2026", "002/2027 102/2027"}, nullptr},
      {"A", "005", true, {"2026|A|005", "2027|A|001"}, {"005/2026 005/2026"}, "E|Zmenu na štvrťročného platiteľa DPH "
                                                                               "je možné vykonať len pri uzávierke posledného mesiaca štvrťroka !"},
      {"A", "011", true, {"2026|A|011", "2027|A|001"}, {"011/2026 011/2026"}, "E|Zmenu na štvrťročného platiteľa DPH "
                                                                               "je možné vykonať len pri uzávierke posledného mesiaca štvrťroka !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::string(c.sMesacny) + " " + c.sObdobie + (c.bZmena ? " switch" : ""));
    TUzavierka t(c.sMesacny, c.sObdobie, *c.sMesacny == 'A' ? "001" : "101");
    QList<int> aDoklady;
    for (const QString& sZaznam : c.aZaznamy) {
      const QStringList a = sZaznam.split(QLatin1Char(' ')).first().split(QLatin1Char('/'));
      const QByteArray sMesiac = a[0].toLatin1();
      aDoklady << t.Faktura({});
      t.ZaznamDPH(aDoklady.last(), 1, {.sMesiac = sMesiac.constData(), .nRok = a[1].toInt()});
    }
    const QString sLog = t.Uzavri(c.bZmena);
    EXPECT_EQ(t.nWidgety, 0) << "the closing is a batch job";
    if (c.sChyba) {
      EXPECT_EQ(sLog, QString::fromUtf8(c.sChyba) + QLatin1Char('\n') + sNeuspech);
      EXPECT_EQ(t.Zaznamy(), 0);
    } else {
      EXPECT_TRUE(sLog.endsWith(sUspech)) << sLog.toStdString();
    }
    EXPECT_EQ(t.Roky(), QStringList{QStringLiteral("2025|A|013")} + c.aRoky);
    for (int i = 0; i < aDoklady.size(); ++i)
      EXPECT_EQ(t.Obdobia(aDoklady[i]), c.aZaznamy[i].split(QLatin1Char(' ')).last());
  }
}

// A received invoice on a delivered code of deduction after payment ("004", "009",
// "015") is carried while its paid part is below the VAT of those lines: every VAT
// record of it, the other code's too, goes into the new period and its
// control-statement date is the period's first day. An invoice paid up to that VAT
// stays; so does one whose VAT period is not before, and one on the triangular
// trade's code "013".
TEST(UCT_UzavierkaDPH, DeferredDeductionIsCarriedUntilPaid) {
  const struct {
    const char *sKod, *sNeuhradene, *sMesiac;
    bool bPresun;
  } aCases[] = {{"009", "1350", "005", true},  // unpaid: 1 000.00 + 230.00 and 100.00 + 20.00
                {"013", "1350", "005", false}, // triangular trade
                {"009", "1200", "005", true},  // 150.00 paid of 230.00
                {"009", "1120", "005", false}, // 230.00 paid
                {"009", "0", "005", false},
                {"004", "1350", "005", true},
                {"015", "1350", "005", true},
                {"009", "1350", "006", false}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::string(c.sKod) + " " + c.sNeuhradene + " " + c.sMesiac);
    TUzavierka t("A", "005");
    const int nKod = GetCisloSubjektu(QString::fromLatin1(c.sKod), 26);
    ASSERT_GT(nKod, 0);
    const int n = t.Faktura({.sSuma = "1350", .sNeuhradene = c.sNeuhradene});
    t.Riadok(n, 1, nKod);
    t.Riadok(n, 2, t.nKodVst);
    t.ZaznamDPH(n, 1, {.sMesiac = c.sMesiac, .sZaklad = "1000", .sDPH = "230"});
    t.ZaznamDPH(n, 2, {.sMesiac = c.sMesiac, .sDPH = "20"});
    EXPECT_TRUE(t.Uzavri().endsWith(sUspech));
    EXPECT_EQ(t.Roky().value(1), QStringLiteral("2026|A|006"));
    const QString s = QStringLiteral("%1/2026").arg(QString::fromLatin1(c.sMesiac));
    EXPECT_EQ(t.Obdobia(n), c.bPresun ? QStringLiteral("006/2026 006/2026") : s + QLatin1Char(' ') + s);
    EXPECT_EQ(t.DatumKV(n), c.bPresun ? QStringLiteral("2026-06-01") : QStringLiteral("-"));
  }
}

// Invoices under VAT on payment are carried while not fully paid by the cut-off,
// which for a quarterly payer is the end of the quarter closed: paid on 20 May the
// invoice stays in the second quarter, paid on 3 July it goes to the third, dated
// 1 July; so does an unpaid one and a credit note not yet refunded. Received and
// issued invoices alike; the closing of the last quarter carries into next year.
TEST(UCT_UzavierkaDPH, VatOnPaymentIsCarriedByTheQuarterEnd) {
  EXPECT_EQ(TUCT_UzavierkaDPH::DatumUhrad(false, QStringLiteral("204"), 2026), QDate(2026, 6, 30));
  EXPECT_EQ(TUCT_UzavierkaDPH::DatumUhrad(true, QStringLiteral("005"), 2026), QDate(2026, 5, 31));
  for (const bool bPrijata : {true, false}) {
    SCOPED_TRACE(bPrijata);
    TUzavierka t("N", "204");
    const auto faktura = [&](const char* sSuma, const char* sNeuhradene, const QDate& dUhrada) {
      const int n = t.Faktura({.bPrijata = bPrijata, .sSuma = sSuma, .sNeuhradene = sNeuhradene, .bPoPlatbe = true});
      t.ZaznamDPH(n, 1, {.sMesiac = "205", .sStrana = bPrijata ? "VST" : "VYS"});
      if (dUhrada.isValid())
        t.Uhrada(n, sSuma, dUhrada);
      return n;
    };
    const int nMaj = faktura("120", "0", QDate(2026, 5, 20));
    const int nJul = faktura("120", "0", QDate(2026, 7, 3));
    const int nNeuhradena = faktura("120", "120", {});
    const int nDobropis = faktura("-120", "-120", {});
    const int nBezPlatby = t.Faktura({.bPrijata = bPrijata, .sSuma = "120", .sNeuhradene = "120"});
    t.ZaznamDPH(nBezPlatby, 1, {.sMesiac = "205"});
    EXPECT_TRUE(t.Uzavri().endsWith(sUspech));
    EXPECT_EQ(t.Obdobia(nMaj), QStringLiteral("205/2026"));
    EXPECT_EQ(t.DatumKV(nMaj, bPrijata), QStringLiteral("-"));
    for (const int n : {nJul, nNeuhradena, nDobropis}) {
      EXPECT_EQ(t.Obdobia(n), QStringLiteral("307/2026"));
      EXPECT_EQ(t.DatumKV(n, bPrijata), QStringLiteral("2026-07-01"));
    }
    EXPECT_EQ(t.Obdobia(nBezPlatby), QStringLiteral("205/2026"));
  }
  TUzavierka t("N", "410", "101");
  const int n = t.Faktura({.bPoPlatbe = true});
  t.ZaznamDPH(n, 1, {.sMesiac = "411"});
  EXPECT_TRUE(t.Uzavri().endsWith(sUspech));
  EXPECT_EQ(t.Obdobia(n), QStringLiteral("101/2027"));
  EXPECT_EQ(t.DatumKV(n), QStringLiteral("2027-01-01"));
}

// The cancel puts back what the newest closing wrote and is still as it wrote it:
// the period, the carried records and their control-statement dates. A record
// changed since stays and its document is named, as information. Then the closing's
// log is gone, and a second cancel only steps the period back.
TEST(UCT_UzavierkaDPH, CancelPutsBackWhatTheClosingMoved) {
  TUzavierka t("N", "307");
  const int nA = t.Faktura({.bPoPlatbe = true});
  const int nB = t.Faktura({.bPoPlatbe = true});
  const int nZaznamB = t.ZaznamDPH(nB, 1, {.sMesiac = "308"});
  t.ZaznamDPH(nA, 1, {.sMesiac = "308"});
  ASSERT_TRUE(t.Uzavri().endsWith(sUspech));
  ASSERT_EQ(t.Roky().value(1), QStringLiteral("2026|N|410"));
  ASSERT_EQ(t.Obdobia(nA), QStringLiteral("410/2026"));
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.suma_dph SET dph_mesiac = '411' WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), nZaznamB}});

  const QString sLog = t.Zrus();
  EXPECT_EQ(t.nWidgety, 0) << "the cancel is a batch job";
  EXPECT_EQ(sLog, QStringLiteral("I|Doklad DF0002 bol po uzávierke DPH zmenený, jeho obdobie DPH sa nevracia !\n") + sZrusene);
  EXPECT_EQ(t.Roky().value(1), QStringLiteral("2026|N|307"));
  EXPECT_EQ(t.Obdobia(nA), QStringLiteral("308/2026"));
  EXPECT_EQ(t.DatumKV(nA), QStringLiteral("-"));
  EXPECT_EQ(t.Obdobia(nB), QStringLiteral("411/2026"));
  EXPECT_EQ(t.DatumKV(nB), QStringLiteral("2026-10-01"));
  EXPECT_EQ(t.Zaznamy(), 0);
  EXPECT_EQ(t.Zrus(), sZrusene);
  EXPECT_EQ(t.Roky().value(1), QStringLiteral("2026|N|204"));
}

// A switch is undone too: the payer kind and the recoded records come back.
TEST(UCT_UzavierkaDPH, CancelUndoesASwitch) {
  TUzavierka t("N", "204");
  const int n = t.Faktura({});
  t.ZaznamDPH(n, 1, {.sMesiac = "308"});
  ASSERT_TRUE(t.Uzavri(true).endsWith(sUspech));
  ASSERT_EQ(t.Roky().value(1), QStringLiteral("2026|A|007"));
  ASSERT_EQ(t.Obdobia(n), QStringLiteral("008/2026"));
  EXPECT_EQ(t.Zrus(), sZrusene);
  EXPECT_EQ(t.Roky().value(1), QStringLiteral("2026|N|204"));
  EXPECT_EQ(t.Obdobia(n), QStringLiteral("308/2026"));
}

// Without a log of the closing the cancel steps back in the payer kind of now; the
// first period of a year is not closed yet.
TEST(UCT_UzavierkaDPH, CancelWithoutLogStepsBack) {
  const struct {
    const char *sMesacny, *sObdobie, *sPotom, *sLog;
  } aCases[] = {{"A", "013", "2026|A|012", nullptr},
                {"N", "500", "2026|N|410", nullptr},
                {"N", "204", "2026|N|101", nullptr},
                {"A", "001", "2026|A|001", "E|Mesiac JANUÁR ešte nie je uzavretý !"},
                {"N", "101", "2026|N|101", "E|1. štvrťrok ešte nie je uzavretý !"}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sObdobie);
    TUzavierka t(c.sMesacny, c.sObdobie);
    EXPECT_EQ(t.Zrus(), c.sLog ? QString::fromUtf8(c.sLog) +
                                     QStringLiteral("\nE|Zrušenie uzávierka daňového obdobia nebolo úspešné !")
                               : sZrusene);
    EXPECT_EQ(t.Roky().value(1), QString::fromLatin1(c.sPotom));
  }
}

// Refusals, each with nothing written: a closed year, the last period without the
// next year, the previous year's last period open, a year closed to December.
TEST(UCT_UzavierkaDPH, RefusalsWriteNothing) {
  const struct {
    const char *sObdobie, *sPredchadzajuci;
    bool bUzavrety;
    const char* sChyba;
  } aCases[] = {
      {"006", "013", true, "Rok \"2026\" je uzavretý, uzávierka DPH nie je možná !"},
      {"012", "013", false, "Pred uzávierkou posledného daňového obdobia treba otvoriť nový rok !"},
      {"006", "011", false, "Posledné daňové obdobie predchádzajúceho roka nie je uzavreté !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sChyba);
    TUzavierka t("A", c.sObdobie);
    t.Rok(2025, "A", c.sPredchadzajuci);
    if (c.bUzavrety)
      t.s.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'A', faktury = 'N' WHERE rok = 2026"));
    const int n = t.Faktura({.bPoPlatbe = true});
    t.ZaznamDPH(n, 1, {.sMesiac = "005"});
    EXPECT_EQ(t.Uzavri(), QStringLiteral("E|") + QString::fromUtf8(c.sChyba) + QLatin1Char('\n') + sNeuspech);
    EXPECT_EQ(t.Roky().value(1), QStringLiteral("2026|A|") + QString::fromLatin1(c.sObdobie));
    EXPECT_EQ(t.Obdobia(n), QStringLiteral("005/2026"));
    EXPECT_EQ(t.Zaznamy(), 0);
  }
  TUzavierka t("A", "013");
  EXPECT_EQ(t.Uzavri(), QStringLiteral("no dialog\nE|Mesiac DECEMBER je už uzavretý !"));
}

// Two users open the dialog on June; the first closes it, the second is refused
// with the period it saw, and July stays open.
TEST(UCT_UzavierkaDPH, SecondUserOfTheSameDialogPeriodIsRefused) {
  TUzavierka t("A", "006");
  std::unique_ptr<TSYS_PrehladGridForm> p;
  ASSERT_TRUE(CreateFunkcia(26, 46, p, 25));
  ASSERT_TRUE(p->frmParam->FInit({}));
  ASSERT_TRUE(t.Uzavri().endsWith(sUspech));
  SYS_AuditLog->StartAudit();
  p->FOstatne();
  SYS_AuditLog->StopAudit();
  QStringList aLog;
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    aLog << r.sTyp + QLatin1Char('|') + r.sSprava;
  FreeFunkcia(p);
  EXPECT_EQ(aLog, (QStringList{QStringLiteral("E|Daňové obdobie je už uzavreté, funkciu spustil pravdepodobne iný "
                                              "užívateľ !"),
                               sNeuspech}));
  EXPECT_EQ(t.Roky().value(1), QStringLiteral("2026|A|007"));
}

// The closing takes the year's rows under its lock before anything else: while a
// document save of another session holds them for reading, the closing waits (here
// until its lock timeout gives up, with nothing written), and once that save has
// ended it goes through.
TEST(UCT_UzavierkaDPH, WaitsForARunningDocumentSave) {
  TUzavierka t("A", "006");
  TSYS_Connection ina{QStringLiteral("ina_relacia")};
  t.s.db.Connect(ina, QStringLiteral("app"));
  ina.Begin();
  ina.Exec(QStringLiteral("SELECT rok FROM ksz.lokal_param WHERE rok = 2026 FOR SHARE"));
  t.s.module.SQLConnect.Exec(QStringLiteral("SET lock_timeout = '300ms'"));
  const QString sLog = t.Uzavri();
  EXPECT_TRUE(sLog.endsWith(sNeuspech)) << sLog.toStdString();
  EXPECT_EQ(t.Roky().value(1), QStringLiteral("2026|A|006"));
  ina.Rollback();
  EXPECT_TRUE(t.Uzavri().endsWith(sUspech));
  t.s.module.SQLConnect.Exec(QStringLiteral("RESET lock_timeout"));
  EXPECT_EQ(t.Roky().value(1), QStringLiteral("2026|A|007"));
}

namespace {
// The main window as the VAT period functions tell it of the new period: on each
// notice it reads the working year's period on a connection of its own, so it sees
// only what is committed.
struct TObdobieNotify : TSYS_MainNotify {
  TObdobieNotify(TSYS_Connection& c) : c(c), pOld(SYS_Global->pMainNotify) { SYS_Global->pMainNotify = this; }
  ~TObdobieNotify() override { SYS_Global->pMainNotify = pOld; }
  void ResetRok() override {}
  void ResetStrom() override {}
  void ResetKlient() override {}
  bool RunClass(int) override { return false; }
  void ResetDanObd() override {
    aVidel << c.Value(QStringLiteral("SELECT danove_obdobie FROM ksz.lokal_param WHERE rok = 2026")).toString();
  }
  void ResetDatum() override {}
  void StavKlienta() override {}
  TSYS_Connection& c;
  TSYS_MainNotify* pOld;
  QStringList aVidel;
};
} // namespace

// The main window hears of the new period once it is committed, after the closing
// and after the cancel; a refused run tells it nothing.
TEST(UCT_UzavierkaDPH, MainWindowSeesTheCommittedPeriod) {
  TUzavierka t("A", "006");
  TObdobieNotify notify(t.s.owner);
  ASSERT_TRUE(t.Uzavri().endsWith(sUspech));
  ASSERT_TRUE(t.Zrus().endsWith(sZrusene));
  t.Rok(2026, "A", "013");
  EXPECT_TRUE(t.Uzavri().startsWith(QStringLiteral("no dialog")));
  EXPECT_FALSE(TUCT_UzavierkaDPH::Uzavri(13, false));
  EXPECT_EQ(notify.aVidel, (QStringList{QStringLiteral("007"), QStringLiteral("006")}));
}
