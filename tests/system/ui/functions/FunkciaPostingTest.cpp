#include "support/SampleModule.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/ui/functions/FunctionFixture.h"
#include "system/ui/functions/SYS_Uctovanie.h"

#include <QScopedValueRollback>
#include <gtest/gtest.h>

namespace {

// A posting engine of the test: notes each call with what the overview handed it
// and reports one information per document, as the real engine does.
class TTestUctovanie : public TSYS_Uctovanie {
public:
  struct TCall {
    QString sOp;
    bool bHromadne = false;
    QList<int> aSubjekty;
    bool bShowNoError = false;
  };
  QList<TCall> aCalls;

  TTestUctovanie() : pPredosly(SYS_Uctovanie()) { SYS_Uctovanie() = this; }
  ~TTestUctovanie() override { SYS_Uctovanie() = pPredosly; }

  bool FUctuj(TSYS_PrehladGridForm& p, bool bHromadne) override { return Note("FUctuj", p, bHromadne); }
  bool FStornuj(TSYS_PrehladGridForm& p) override { return Note("FStornuj", p, false); }
  bool FUctujJU(TSYS_PrehladGridForm& p, bool bHromadne) override { return Note("FUctujJU", p, bHromadne); }
  bool FStornujJU(TSYS_PrehladGridForm& p) override { return Note("FStornujJU", p, false); }
  bool FPridajUctRiadok(TSYS_PrehladGridForm&, const TUctRiadok&) override { return false; }
  bool AddJUDennik(TSYS_PrehladGridForm&, const TJUDennik&) override { return false; }

private:
  TSYS_Uctovanie* pPredosly;
  bool Note(const char* sOp, TSYS_PrehladGridForm& p, bool bHromadne) {
    aCalls.append({QString::fromUtf8(sOp), bHromadne, p.aSubjekty, p.frmParam->bShowNoError});
    for (int nCislo : p.aSubjekty)
      SYS_Error->SetInfo(QStringLiteral("Doklad %1 bol rozúčtovaný.").arg(nCislo));
    return true;
  }
};

} // namespace

// Every spelling of the posting names reaches the posting slot of the bookkeeping
// kind of the client, bulk or not; the run then always shows its log.
TEST(FunkciaPosting, PostingNamesReachThePostingEngine) {
  struct TCase {
    const char* sNazov;
    bool bJU;
    const char* sOp;
    bool bHromadne;
  };
  const TCase aCases[] = {
      {"Rozúčtovanie", false, "FUctuj", false},         {"Rozúètovanie", false, "FUctuj", false},
      {"Rozúctovanie", true, "FUctujJU", false},        {"Hromadné rozúčtovanie", true, "FUctujJU", true},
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
    EXPECT_EQ(engine.aCalls[0].bHromadne, c.bHromadne);
    EXPECT_EQ(engine.aCalls[0].aSubjekty, QList<int>{t.Cislo(QStringLiteral("P00002"))});
    EXPECT_TRUE(engine.aCalls[0].bShowNoError);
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
