#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"
#include "system/ui/functions/FunctionFixture.h"

#include <QScopedValueRollback>
#include <gtest/gtest.h>

namespace {

// A posting engine of the test: notes each call with the batch the overview handed
// it and reports one information per document, as the real engine does.
class TTestUctovanie : public TSYS_Uctovanie {
public:
  struct TCall {
    QString sOp;
    bool bKontrola = false;
    int nTrieda = 0;
    QList<int> aSubjekty;
  };
  QList<TCall> aCalls;

  TTestUctovanie() : pPredosly(SYS_Uctovanie()) { SYS_Uctovanie() = this; }
  ~TTestUctovanie() override { SYS_Uctovanie() = pPredosly; }

  bool FUctuj(const TSYS_UctovanieDavka& d) override { return Note("FUctuj", d); }
  bool FStornuj(const TSYS_UctovanieDavka& d) override { return Note("FStornuj", d); }
  bool FUctujJU(const TSYS_UctovanieDavka& d) override { return Note("FUctujJU", d); }
  bool FStornujJU(const TSYS_UctovanieDavka& d) override { return Note("FStornujJU", d); }

private:
  TSYS_Uctovanie* pPredosly;
  bool Note(const char* sOp, const TSYS_UctovanieDavka& d) {
    aCalls.append({QString::fromUtf8(sOp), d.bKontrola, d.nTrieda, d.aSubjekty});
    for (int nCislo : d.aSubjekty)
      SYS_Error->SetInfo(QStringLiteral("Doklad %1 bol rozúčtovaný.").arg(nCislo));
    return true;
  }
};

} // namespace

// Every spelling of the posting names reaches the posting slot of the bookkeeping
// kind of the client with a batch of the overview's class and marked records, bulk
// (every line checked) only for a bulk double-entry posting; the run then always
// shows its log, which here holds informations alone.
TEST(FunkciaPosting, PostingNamesReachThePostingEngine) {
  struct TCase {
    const char* sNazov;
    bool bJU;
    const char* sOp;
    bool bKontrola;
  };
  const TCase aCases[] = {
      {"Rozúčtovanie", false, "FUctuj", false},         {"Rozúètovanie", false, "FUctuj", false},
      {"Rozúctovanie", true, "FUctujJU", false},        {"Hromadné rozúčtovanie", true, "FUctujJU", false},
      {"Hromadné rozúètovanie", false, "FUctuj", true}, {"Hromadné rozúctovanie", false, "FUctuj", true},
      {"Stornovanie", false, "FStornuj", false},        {"Stornovanie", true, "FStornujJU", false},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(std::string(c.sNazov) + (c.bJU ? " JU" : ""));
    TFunctionFixture t;
    TTestUctovanie engine;
    t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno) "
                                        "VALUES (9020, 9001, :nazov, 'TFNC_ParamForm')"),
                         {{QStringLiteral("nazov"), QString::fromUtf8(c.sNazov)}});
    SYS_Global->SetJU(c.bJU);
    t.Select({QStringLiteral("P00002")});
    t.session.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), TAnswer::Yes);
    t.prehlad->mniFunkciaClick(9020, QString::fromUtf8(c.sNazov));
    ASSERT_EQ(engine.aCalls.size(), 1);
    EXPECT_EQ(engine.aCalls[0].sOp, QString::fromUtf8(c.sOp));
    EXPECT_EQ(engine.aCalls[0].bKontrola, c.bKontrola);
    EXPECT_EQ(engine.aCalls[0].nTrieda, SampleModule::nTrieda);
    EXPECT_EQ(engine.aCalls[0].aSubjekty, QList<int>{t.Cislo(QStringLiteral("P00002"))});
    EXPECT_EQ(t.Messages(), QStringList{QStringLiteral("Funkcia bola úspešne dokončená !")});
    ASSERT_EQ(t.aLogs.size(), 1);
    EXPECT_EQ(
        t.aLogs[0],
        QStringList{QStringLiteral("Informácia|Doklad %1 bol rozúčtovaný.").arg(t.Cislo(QStringLiteral("P00002")))});
  }
}

// Until the posting subsystem installs its engine, a posting run fails with its reason.
TEST(FunkciaPosting, WithoutEngineThePostingFails) {
  TFunctionFixture t;
  const QScopedValueRollback<TSYS_Uctovanie*> bezEngine(SYS_Uctovanie(), nullptr);
  t.session.AsOwner(QStringLiteral("INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno) "
                                   "VALUES (9020, 9001, 'Rozúčtovanie', 'TFNC_ParamForm')"));
  t.Select({QStringLiteral("P00001")});
  t.session.prompter.Expect(QStringLiteral("Rozúčtovanie"), TAnswer::Yes);
  t.prehlad->mniFunkciaClick(9020, QStringLiteral("&Rozúčtovanie"));
  EXPECT_EQ(t.Messages(), QStringList{QStringLiteral("Funkcia bola ukončená s chybami !")});
  ASSERT_EQ(t.aLogs.size(), 1);
  EXPECT_EQ(t.aLogs[0], QStringList{QStringLiteral("Chyba|Objekt nie je implementovaný !")});
}
