#include "invoices/EZavClient.h"
#include "invoices/received/UCT_EZavPrehlad.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "vat/FNC_SamozdanenieForm.h"

#include <QCheckBox>
#include <tuple>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// The received invoices' client with an output VAT code 921 of 20 % beside the
// input one, both predefined for domestic suppliers; its supplier has an SK VAT
// number.
struct TSamozdanenie : TEZavClient {
  TSamozdanenie() {
    // The test's own codes stand in for the delivered ones.
    s.owner.Exec(QStringLiteral("UPDATE ksz.kody_dph_hlavicka SET preddef_tuz = 'N'"));
    nKodVys = Zaznam(26, QStringLiteral("921"));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana, preddef_tuz) "
                                "VALUES (:c, 'VYS', 'A')"),
                 {{QStringLiteral("c"), nKodVys}});
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                                "SELECT :c, 1, platnost_od, sadzba, ucet FROM ksz.kody_dph_polozka WHERE cislo_subjektu = :v"),
                 {{QStringLiteral("c"), nKodVys}, {QStringLiteral("v"), nKod20}});
    s.owner.Exec(QStringLiteral("UPDATE ksz.kody_dph_hlavicka SET preddef_tuz = 'A' WHERE cislo_subjektu = :v"),
                 {{QStringLiteral("v"), nKod20}});
  }
  // An invoice of one line of 100.00 without VAT code, reported under "B1".
  int Faktura() {
    TUCT_EZavZaznam z;
    z.Vytvor();
    if (!TEZavClient::Faktura(z, {{"100", false}}))
      return 0;
    s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_polozka SET kod_kv = 'B1' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), z.nCislo_subjektu}});
    return z.nCislo_subjektu;
  }
  // The dialog started for nZdroj; null when it refused to open.
  std::unique_ptr<TFNC_SamozdanenieForm> Dialog(int nZdroj) {
    auto p = std::make_unique<TFNC_SamozdanenieForm>();
    p->FormCreate();
    if (!p->FInit({nZdroj}))
      return {};
    return p;
  }
  // Function 30 over invoice nZdroj with dialog p; its success.
  bool Spusti(int nZdroj, std::unique_ptr<TFNC_SamozdanenieForm> p) {
    auto prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_EZavPrehlad"));
    prehlad->nTriedaG = 32;
    prehlad->nZlozkaG = nZlozka;
    prehlad->nFunkcia = TUCT_EZavPrehlad::nFunkciaSamozdanenie;
    prehlad->aSubjekty = {nZdroj};
    prehlad->nPocetSub = 1;
    prehlad->frmParam = std::move(p);
    SYS_Error->ResetRun();
    return prehlad->FOstatne();
  }
  // "type|name|code|base|VAT record side and VAT" of the VAT documents made for nZdroj.
  QString Doklady(int nZdroj) {
    return Text(QStringLiteral(
                    "SELECT coalesce(string_agg(concat_ws('|', h.typ, s.nazov, k.refer, p.suma_r::numeric(19,2), "
                    "d.strana, d.dph::numeric(19,2)), ';' ORDER BY h.typ DESC), '') FROM ksz.danove_doklady_hlavicka h "
                    "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                    "JOIN ksz.danove_doklady_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
                    "JOIN ksz.subjekty k ON k.cislo_subjektu = p.sadzba "
                    "LEFT JOIN ksz.suma_dph d ON d.prv_doklad = h.cislo_subjektu WHERE h.suv_doklad = :d"),
                nZdroj);
  }
  int nKodVys = 0;
};

QString Pole(TFNC_SamozdanenieForm& f, const char* s) {
  return f.tblParams.FieldByName(QString::fromLatin1(s)).AsString();
}

} // namespace

// Function 30 on an invoice with a line without VAT code reported under "B1": the
// dialog proposes that line's base, the date of supply, the predefined codes and
// their VAT and ticks both documents; the run makes the input and the output VAT
// document with their VAT records. Run again, the dialog shows them and offers only
// their deletion, which removes them.
TEST(UCT_Samozdanenie, CreatesBothDocumentsAndDeletesThemAgain) {
  TSamozdanenie t;
  const int nFaktura = t.Faktura();
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  auto p = t.Dialog(nFaktura);
  ASSERT_TRUE(p) << t.s.Messages().toStdString();
  EXPECT_EQ(QStringList({Pole(*p, "SUMA"), Pole(*p, "SADZBA_VST_REFER"), Pole(*p, "SADZBA_VYS_REFER"),
                         Pole(*p, "SUMA_DPH_VST"), Pole(*p, "SUMA_DPH_VYS")}),
            QStringList({"100", "920", "921", "20", "20"}));
  EXPECT_EQ(p->tblParams.FieldByName(QStringLiteral("DATUM")).AsDate(), QDate(2026, 6, 10));
  EXPECT_TRUE(p->DBVst_vytvorit->isChecked() && p->DBVys_vytvorit->isChecked());
  EXPECT_FALSE(p->DBVst_zrusit->isEnabled() || p->DBVys_zrusit->isEnabled());
  p->resize(620, 300);
  p->show();
  EXPECT_TRUE(p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-samozdanenie.png"))));
  ASSERT_TRUE(p->FBeforeOK()) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Spusti(nFaktura, std::move(p))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Doklady(nFaktura), QStringLiteral("U|DF000001 - DPH na vstupe|920|100.00|VST|20.00;"
                                                "I|DF000001 - DPH na výstupe|921|100.00|VYS|20.00"));

  auto q = t.Dialog(nFaktura);
  ASSERT_TRUE(q) << t.s.Messages().toStdString();
  EXPECT_FALSE(q->DBVst_vytvorit->isEnabled() || q->DBVys_vytvorit->isEnabled());
  EXPECT_TRUE(q->DBVst_zrusit->isEnabled() && q->DBVys_zrusit->isEnabled());
  EXPECT_EQ(Pole(*q, "SUMA_DPH_VST"), QStringLiteral("20"));
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(q->FBeforeOK());
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Nie je označená ani jedna operácia (vytvorenie alebo zrušenie dokladov) !"));
  q->DBVst_zrusit->setChecked(true);
  q->DBVys_zrusit->setChecked(true);
  ASSERT_TRUE(t.Spusti(nFaktura, std::move(q))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Doklady(nFaktura), QString());
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.suma_dph s JOIN ksz.danove_doklady_hlavicka h "
                                  "ON h.cislo_subjektu = s.prv_doklad")),
            QStringLiteral("0"));
}

// New documents come before deletions, in one transaction: when the deletion of the
// input document is refused (it is posted), the output document the run made is
// gone again.
TEST(UCT_Samozdanenie, RefusedDeletionUndoesTheNewDocument) {
  TSamozdanenie t;
  const int nFaktura = t.Faktura();
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  auto p = t.Dialog(nFaktura);
  ASSERT_TRUE(p) << t.s.Messages().toStdString();
  p->DBVys_vytvorit->setChecked(false);
  ASSERT_TRUE(t.Spusti(nFaktura, std::move(p))) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.danove_doklady_hlavicka SET stav = 'R' WHERE suv_doklad = :d"),
                 {{QStringLiteral("d"), nFaktura}});
  const QString sPred = t.Doklady(nFaktura);
  ASSERT_TRUE(sPred.startsWith(QStringLiteral("U|"))) << sPred.toStdString();

  auto q = t.Dialog(nFaktura);
  ASSERT_TRUE(q) << t.s.Messages().toStdString();
  EXPECT_TRUE(q->DBVst_zrusit->isEnabled() && q->DBVys_vytvorit->isEnabled());
  EXPECT_FALSE(q->DBVys_vytvorit->isChecked()) << "an existing document proposes nothing";
  q->DBVst_zrusit->setChecked(true);
  q->DBVys_vytvorit->setChecked(true);
  q->DBVys_vytvoritClick();
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(t.Spusti(nFaktura, std::move(q)));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Vymazanie vstupného daňového dokladu nebolo úspešné !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Doklady(nFaktura), sPred);
}

// Bad input: an invoice whose every line has a VAT code, a create without its code;
// each refused with its message.
TEST(UCT_Samozdanenie, SourcesAndChoicesThatDoNotQualify) {
  TSamozdanenie t;
  TUCT_EZavZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.TEZavClient::Faktura(z, {{"100", true}})) << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(t.Dialog(z.nCislo_subjektu));
  EXPECT_EQ(t.s.Messages(),
            QStringLiteral("Samozdanie je povolené spustiť len nad faktúrou, ktorá obsahuje aspoň jednu položku bez kódu DPH !"));

  const int nFaktura = t.Faktura();
  auto p = t.Dialog(nFaktura);
  ASSERT_TRUE(p) << t.s.Messages().toStdString();
  p->tblParams.FieldByName(QStringLiteral("SADZBA_VYS")).SetAsInteger(0);
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(p->FBeforeOK());
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Kód DPH na výstupe je povinný údaj !"));
  // Unticked, the side's VAT goes.
  p->DBVst_vytvorit->setChecked(false);
  p->DBVst_vytvoritClick();
  EXPECT_EQ(Pole(*p, "SUMA_DPH_VST"), QStringLiteral("0"));

}


// Single entry: function 30 makes an internal document of the single-entry books for
// each side instead, dated by the date of supply, each of one extraordinary line of
// the base under the year's VAT kind with its VAT record (the input side with
// deduction code "1"); the VAT is the document's total. Run again, the dialog shows
// them with their VAT and deletes them with their records.
TEST(UCT_Samozdanenie, SingleEntryMakesInternalDocuments) {
  const TJednoducheUctovnictvo ju;
  TSamozdanenie t;
  for (const auto& [nZlozka, sRefer, sDPH] : {std::tuple{51, "V20", "V"}, std::tuple{50, "P20", "Y"}}) {
    const int n = t.Zaznam(nZlozka, QString::fromLatin1(sRefer), 0);
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:c, 'N', :d)"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("d"), QString::fromLatin1(sDPH)}});
  }
  const int nFaktura = t.Faktura();
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  auto p = t.Dialog(nFaktura);
  ASSERT_TRUE(p) << t.s.Messages().toStdString();
  ASSERT_TRUE(p->FBeforeOK()) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Spusti(nFaktura, std::move(p))) << t.s.Messages().toStdString();
  const QString sInterne = QStringLiteral(
      "SELECT coalesce(string_agg(concat_ws('|', s.nazov, s.rok, h.datum, h.suma_pri::numeric(19,2), "
      "h.suma_vyd::numeric(19,2), p.operacia, p.mimoriadny, coalesce(p.odsek, ''), c.refer, p.suma_r::numeric(19,2), "
      "k.refer, d.strana, d.dph::numeric(19,2)), ';' ORDER BY h.cislo_subjektu), '') FROM ksz.ju_interne_hlavicka h "
      "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
      "JOIN ksz.ju_interne_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
      "JOIN ksz.subjekty c ON c.cislo_subjektu = p.sadzba JOIN ksz.subjekty k ON k.cislo_subjektu = p.ucet "
      "JOIN ksz.suma_dph d ON d.prv_doklad = h.cislo_subjektu WHERE h.prv_doklad = :d");
  EXPECT_EQ(t.Text(sInterne, nFaktura),
            QStringLiteral("DF000001 - DPH na vstupe|2026|2026-06-10|0.00|20.00|-|A|1|920|100.00|V20|VST|20.00;"
                           "DF000001 - DPH na výstupe|2026|2026-06-10|20.00|0.00|+|A||921|100.00|P20|VYS|20.00"));
  EXPECT_EQ(t.Doklady(nFaktura), QString()) << "no VAT document in single-entry books";

  auto q = t.Dialog(nFaktura);
  ASSERT_TRUE(q) << t.s.Messages().toStdString();
  EXPECT_FALSE(q->DBVst_vytvorit->isEnabled() || q->DBVys_vytvorit->isEnabled());
  EXPECT_EQ(QStringList({Pole(*q, "SUMA_DPH_VST"), Pole(*q, "SUMA_DPH_VYS"), Pole(*q, "SADZBA_VST_REFER"),
                         Pole(*q, "SADZBA_VYS_REFER")}),
            QStringList({"20", "20", "920", "921"}));
  q->DBVst_zrusit->setChecked(true);
  q->DBVys_zrusit->setChecked(true);
  ASSERT_TRUE(t.Spusti(nFaktura, std::move(q))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sInterne, nFaktura), QString());
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_interne_hlavicka")), QStringLiteral("0"));
}
