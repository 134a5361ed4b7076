#include "accounting/documents/UCT_ZalohyPrehlad.h"

#include "accounting/documents/FNC_OpravSumaCerpForm.h"
#include "accounting/documents/ZalohyClient.h"
#include "support/QStringPrint.h"
#include "support/TestLogin.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The advances client, with function 122 run as the function menu runs it after OK.
struct TOpravaClient : TZalohyClient {
  TOpravaClient() { s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N')")); }
  // Opens the dialog for advance nZaloha; false when it refused to open. The
  // dialog's values are then in Dialog().
  bool Otvor(int nZaloha) {
    FreeFunkcia(pPrehlad);
    if (!CreateFunkcia(30, TUCT_ZalohyPrehlad::nFunkciaOprava, pPrehlad, 29))
      return false;
    pPrehlad->aSubjekty = {0, nZaloha};
    pPrehlad->nPocetSub = 2;
    return pPrehlad->frmParam->FInit(pPrehlad->aSubjekty);
  }
  TFNC_OpravSumaCerpForm& Dialog() { return dynamic_cast<TFNC_OpravSumaCerpForm&>(*pPrehlad->frmParam); }
  // Runs it with the new amounts (main, foreign, VAT) typed into the dialog.
  bool Spusti(const char* sSuma, const char* sSumaCM, const char* sDPH) {
    auto& p = Dialog().tblParams;
    p.FieldByName(QStringLiteral("SUMA_CERP_NOVA")).SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
    p.FieldByName(QStringLiteral("SUMA_CERP_CM_NOVA")).SetAsCurrency(Currency(QString::fromLatin1(sSumaCM)));
    p.FieldByName(QStringLiteral("SUMA_DPH_CERP_NOVA")).SetAsCurrency(Currency(QString::fromLatin1(sDPH)));
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    SYS_Error->ResetRun();
    const bool bOk = pPrehlad->FOstatne();
    return bOk;
  }
  // The change history of an advance: "attribute:old>new", in the order written.
  QString Historia(int nZaloha) {
    return Text(QStringLiteral("SELECT coalesce(string_agg(concat(atribut, ':', povodna_hodnota, '>', nova_hodnota), ' ; ' "
                               "ORDER BY id), '') FROM ksz.historia_zmien WHERE trieda = 30 AND zaznam = :d"),
                nZaloha);
  }
  ~TOpravaClient() { FreeFunkcia(pPrehlad); }

  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
};

} // namespace

// An administrator corrects the drawn amounts: of a main-currency advance without a
// tax document only the main amount counts, for both drawn columns; a foreign
// advance takes its own currency's amount, and one with a tax document the drawn
// VAT. Each column that changes leaves its old and new value in the history.
TEST(UCT_ZalohyPrehlad, CorrectionOfTheDrawnAmounts) {
  const struct {
    const char* sNazov;
    TZalohyClient::TZaloha zaloha;
    bool bDanDoklad;
    bool bCudziaPovolena, bDPHPovolena;
    const char *sStav, *sHistoria;
  } aCases[] = {
      {"main currency, no tax document",
       {.sMena = "EUR", .sSuma = "500", .sSumaCM = "500", .sKurz = "1", .sDPH = "0", .sCerp = "100", .sCerpCM = "100"},
       false, false, false, "150.0000|150.0000|0.0000",
       "Suma čerpania:100.00>150.00 ; Suma čerpania v cudzej mene:100.00>150.00"},
      {"foreign, with a tax document", {.sCerp = "92.11", .sCerpCM = "100"}, true, true, true, "150.0000|160.0000|12.5000",
       "Suma čerpania:92.11>150.00 ; Suma čerpania v cudzej mene:100.00>160.00 ; Suma čerpania DPH:0.00>12.50"},
      {"foreign, its own amount unchanged", {.sCerp = "92.11", .sCerpCM = "160"}, false, true, false,
       "150.0000|160.0000|0.0000", "Suma čerpania:92.11>150.00"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TOpravaClient t;
    TZalohyClient::TZaloha z = c.zaloha;
    z.nDanDoklad = c.bDanDoklad ? t.Register(9010) : 0;
    const int nZaloha = t.Zaloha(z);
    ASSERT_TRUE(t.Otvor(nZaloha)) << t.s.Messages().toStdString();
    EXPECT_TRUE(t.Dialog().edtSumaCerp->Link().ReadOnly());
    EXPECT_EQ(t.Dialog().edtSumaCerpCMNova->isEnabled(), c.bCudziaPovolena);
    EXPECT_EQ(t.Dialog().edtSumaDPHCerpNova->isEnabled(), c.bDPHPovolena);
    EXPECT_EQ(t.Dialog().tblParams.FieldByName(QStringLiteral("SUMA_CERP_NOVA")).AsCurrency(),
              Currency(QString::fromLatin1(z.sCerp)));
    EXPECT_TRUE(t.Spusti("150", "160", "12.5")) << t.s.Messages().toStdString();
    EXPECT_EQ(t.s.MessageTexts(), (QStringList{QStringLiteral("Zahájenie opravy sumy čerpania zo zálohy ..."),
                                              QStringLiteral("Oprava zálohy bola úspešne vykonaná !")}));
    EXPECT_EQ(t.Cerpanie(nZaloha), QString::fromLatin1(c.sStav));
    EXPECT_EQ(t.Historia(nZaloha), QString::fromUtf8(c.sHistoria));
  }
}

// Only an administrator may correct an advance, and not one of a closed year; the
// dialog does not open and nothing changes.
TEST(UCT_ZalohyPrehlad, CorrectionIsRefusedToOthersAndInAClosedYear) {
  {
    TOpravaClient t;
    const int nZaloha = t.Zaloha({.sCerp = "92.11", .sCerpCM = "100"});
    TLogin login(t.s.db, QStringLiteral("app"));
    TConnectInfo i = t.s.db.Info();
    i.sUser = login.sName;
    i.sPassword = login.sPassword;
    t.s.module.SQLConnect.Disconnect();
    t.s.module.SQLConnect.Connect(i);
    t.s.module.SQLConnect.Exec(QStringLiteral("SET ROLE app"));
    EXPECT_FALSE(t.Otvor(nZaloha));
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Funkciu môže spustiť len administrátor !"));
    // Run from code without the dialog's check, it refuses too.
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(t.Spusti("0", "0", "0"));
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Funkciu môže spustiť len administrátor !"));
    EXPECT_EQ(t.Cerpanie(nZaloha), QStringLiteral("92.1100|100.0000|0.0000"));
    EXPECT_EQ(t.Historia(nZaloha), QString());
    t.s.module.SQLConnect.Disconnect();
  }
  TOpravaClient t;
  const int nZaloha = t.Zaloha({.sCerp = "92.11", .sCerpCM = "100"});
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'A') "
                                "ON CONFLICT (rok) DO UPDATE SET uzavrety = 'A'"));
  EXPECT_FALSE(t.Otvor(nZaloha));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Rok 2026 je uzavretý, oprava zálohy nie je povolená !"));
  EXPECT_EQ(t.Cerpanie(nZaloha), QStringLiteral("92.1100|100.0000|0.0000"));
}

// The VAT codes a typed advance may take: output VAT codes for a received advance,
// input VAT codes for a provided one, valid on the advance's date; none without a type.
TEST(UCT_ZalohyPrehlad, VatCodesOfAnAdvanceByItsType) {
  TZalohyClient t;
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING"));
  std::unique_ptr<TSYS_SubjektForm> pForm;
  ASSERT_TRUE(CreateTriedaForm(30, pForm) && pForm->FReset(29));
  // The codes the pick would offer: their sides, each once.
  const auto ponuka = [&](const char* sTyp, const QDate& d) {
    pForm->Hlavicka.FieldByName(QStringLiteral("typ")).SetAsString(QString::fromLatin1(sTyp));
    pForm->Hlavicka.FieldByName(QStringLiteral("d_vystav")).SetAsDate(d);
    EXPECT_TRUE(pForm->BeforeCiselnik(QStringLiteral("sadzba")));
    return t.s.module.SQLConnect
        .Value(QStringLiteral("SELECT coalesce(string_agg(DISTINCT k.strana, ','), '') FROM ksz.subjekty subjekty "
                              "JOIN ksz.kody_dph_hlavicka k ON k.cislo_subjektu = subjekty.cislo_subjektu WHERE true") +
                   pForm->GetFilterCiselnik(),
               pForm->GetFilterParams())
        .toString();
  };
  EXPECT_EQ(ponuka("I", QDate(2026, 3, 1)), QStringLiteral("VYS"));
  EXPECT_EQ(ponuka("U", QDate(2026, 3, 1)), QStringLiteral("VST"));
  EXPECT_EQ(ponuka("", QDate(2026, 3, 1)), QString());
  // Before any code's validity there is none.
  EXPECT_EQ(ponuka("I", QDate(1990, 1, 1)), QString());
  FreeTriedaForm(pForm);
}

// A source line keeps at most one advance record; records typed by hand have no
// line and are as many as typed.
TEST(UCT_ZalohyPrehlad, OneAdvanceRecordPerSourceLine) {
  TZalohyClient t;
  const int nDoklad = t.Register(9010);
  t.Zaloha({.nDoklad = nDoklad, .nRiadok = 1});
  EXPECT_THROW(t.Zaloha({.nDoklad = nDoklad, .nRiadok = 1}), EKolmar);
  t.Zaloha({.nDoklad = nDoklad, .nRiadok = 2});
  t.Zaloha({});
  t.Zaloha({});
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.zalohy WHERE :d > 0"), 1), QStringLiteral("4"));
}

// The advances folder with a few records, an advance's form and the correction
// dialog, as the user sees them.
TEST(UCT_ZalohyPrehlad, ScreenshotsOfTheAdvances) {
  TOpravaClient t;
  const int nDoklad = t.Register(9010);
  const int nZaloha = t.Zaloha({.nDoklad = nDoklad, .nRiadok = 1, .sCerp = "368.46", .sCerpCM = "400"});
  t.Zaloha({.sMena = "EUR", .sSuma = "1200", .sSumaCM = "1200", .sKurz = "1", .sDPH = "0", .nDoklad = nDoklad,
            .nRiadok = 2});
  t.Zaloha({.sMena = "EUR", .sSuma = "350", .sSumaCM = "350", .sKurz = "1", .sDPH = "0", .sCerp = "350",
            .sCerpCM = "350"});

  const std::unique_ptr<TSYS_PrehladGridForm> pPrehlad = CreatePrehladTriedy(30);
  pPrehlad->nZlozkaG = 29;
  pPrehlad->nTriedaG = 30;
  ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  ASSERT_EQ(pPrehlad->Hlavicka.RecordCount(), 3);
  // 2026 is not the client's first year: nothing is typed or deleted by hand.
  EXPECT_FALSE(pPrehlad->mniNovy->isEnabled());
  EXPECT_FALSE(pPrehlad->mniVymaz->isEnabled());
  pPrehlad->resize(1400, 200);
  pPrehlad->show();
  QApplication::processEvents();
  EXPECT_TRUE(pPrehlad->grab().save(QStringLiteral("/tmp/reg-zalohy-prehlad.png")));

  std::unique_ptr<TSYS_SubjektForm> pForm;
  ASSERT_TRUE(CreateTriedaForm(30, pForm) && pForm->FRetrieve(nZaloha));
  pForm->resize(760, 420);
  pForm->show();
  QApplication::processEvents();
  EXPECT_TRUE(pForm->grab().save(QStringLiteral("/tmp/reg-zalohy-form.png")));
  FreeTriedaForm(pForm);

  ASSERT_TRUE(t.Otvor(nZaloha)) << t.s.Messages().toStdString();
  t.Dialog().show();
  QApplication::processEvents();
  EXPECT_TRUE(t.Dialog().grab().save(QStringLiteral("/tmp/reg-oprava-cerpania.png")));
}
