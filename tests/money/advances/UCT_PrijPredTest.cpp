#include "money/AdvanceClient.h"
#include "money/BankaClient.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "money/advances/UCT_PreddavokZaznam.h"
#include "money/advances/UCT_PrijPredForm.h"
#include "money/advances/UCT_PrijPredPrehlad.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "vat/FNC_SamozdanenieForm.h"

#include <QDir>
#include "support/SuhrnnyFunkcia.h"

#include <gtest/gtest.h>

namespace {

constexpr int nTrieda = TUCT_PreddavokZaznam::nTriedaPrijatej, nZlozka = TAdvanceClient::nZlozkaPrijatej;

// A bank client whose statements pay received advances: the euro account on
// 221001, the year's advance VAT account 324001 keeping partners and symbols, and
// single-entry kinds: income P01 in the tax base, the output-VAT kind P20.
struct TPrijPred : TBankaClient {
  TPrijPred() {
    const int nBanka = s.Ucet(QStringLiteral("221001"), 2025);
    s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_ucty SET ucet = :l WHERE cislo_subjektu = :u"),
                 {{QStringLiteral("l"), nBanka}, {QStringLiteral("u"), nUcetEUR}});
    const int nPripred = s.Ucet(QStringLiteral("324001"), 2025);
    s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_partner = 'A', p_parznak = 'A' WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), nPripred}});
    s.owner.Exec(QStringLiteral("UPDATE ksz.spolocne_ucty SET ucet_pripred = :p, ucet_pripred_dph = :p WHERE rok = 2026"),
                 {{QStringLiteral("p"), nPripred}});
    nTrzby = Druh(50, "P01", "A", "X");
    Druh(50, "P20", "N", "Y");
  }
  int Druh(int nZlozkaDruhu, const char* sRefer, const char* sDanZakl, const char* sDPH) {
    const int n = Zaznam(nZlozkaDruhu, QString::fromLatin1(sRefer), 0);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:c, :z, :d)"),
                 {{QStringLiteral("c"), n},
                  {QStringLiteral("z"), QString::fromLatin1(sDanZakl)},
                  {QStringLiteral("d"), QString::fromLatin1(sDPH)}});
    return n;
  }
  // A statement with one R line of 120.00 from the partner on income kind P01; the
  // advance it made.
  int Zaloha(TUCT_BankaZaznam& z) {
    if (!Vypis(z, nZlozkaEUR) || !Riadok(z, {"R", "120", "Z7", true}))
      return 0;
    z.Polozka.FieldByName(QStringLiteral("UCET")).SetAsInteger(nTrzby);
    z.Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QStringLiteral("Záloha od odberateľa"));
    if (!z.FUpdate(true))
      return 0;
    return Text(QStringLiteral("SELECT cislo_subjektu FROM ksz.zalohy WHERE prv_doklad = :d"), z.nCislo_subjektu).toInt();
  }
  // The tax document of advance nZaloha with the 20 % output code, saved by code; 0 when refused.
  int Doklad(int nZaloha) {
    std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
    auto& d = static_cast<TUCT_PreddavokZaznam&>(*p);
    if (!d.FReset(nZlozka))
      return 0;
    d.Pole("nazov").SetAsString(QStringLiteral("Daňový doklad k zálohe"));
    d.Pole("d_vyhotovenia").SetAsDate(QDate(2026, 6, 16));
    if (!d.NacitajZalohu(nZaloha))
      return 0;
    d.Pole("zaloha").SetAsInteger(nZaloha);
    if (!d.FResetPolozka())
      return 0;
    d.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(nKod20);
    return d.FUpdate(true) ? d.nCislo_subjektu : 0;
  }
  // The posting run of the received advances' overview over document nDoklad; its log.
  QString Zauctuj(int nDoklad, bool bJU) {
    auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_PrijPredPrehlad"));
    p->nTriedaG = nTrieda;
    p->nZlozkaG = nZlozka;
    p->aSubjekty = {nDoklad};
    p->nPocetSub = 1;
    SYS_AuditLog->StartAudit();
    bJU ? p->FUctujJU(true) : p->FUctuj(true);
    SYS_AuditLog->StopAudit();
    QStringList a;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      a << r.sSprava;
    return a.join(QLatin1Char('\n'));
  }
  int nTrzby = 0;
};

const QString sDoklad = QStringLiteral(
    "SELECT concat_ws('|', h.typ, h.stav, h.zaklad::numeric(19,2), h.dph::numeric(19,2), h.suma::numeric(19,2), "
    "trim(h.parznak), h.por_cislo_faktury = s.refer, h.d_dodania, p.riadok, p.suma_r::numeric(19,2), "
    "d.strana, d.datum, d.dph::numeric(19,2)) FROM ksz.preddavky_hlavicka h "
    "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
    "JOIN ksz.preddavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
    "JOIN ksz.suma_dph d ON d.prv_doklad = h.cislo_subjektu WHERE h.cislo_subjektu = :d");

const QString sZaloha = QStringLiteral(
    "SELECT concat_ws('|', coalesce(dan_doklad, 0), suma_dph::numeric(19,2), coalesce(sadzba, 0)) FROM ksz.zalohy "
    "WHERE cislo_subjektu = :d");

QString Zaloha(TPrijPred& t, int nZaloha) { return t.Text(sZaloha, nZaloha); }

} // namespace

// A tax document for the advance a bank R line made: one line of the advance's gross
// amount with its output VAT record dated the day the money came, the advance tied
// to it and frozen (no T line returns it, the R line is not deleted); posted in
// double entry from the advance VAT account with the partner and symbol to the VAT
// account, on the issue date.
TEST(UCT_PrijPred, TaxDocumentOfABankAdvancePostsItsVat) {
  TPrijPred t;
  TUCT_BankaZaznam z;
  const int nZaloha = t.Zaloha(z);
  ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
  const int nDoklad = t.Doklad(nZaloha);
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sDoklad, nDoklad),
            QStringLiteral("I|Z|100.00|20.00|120.00|Z7|t|2026-06-15|1|120.00|VYS|2026-06-15|20.00"));
  EXPECT_EQ(Zaloha(t, nZaloha), QStringLiteral("%1|20.00|%2").arg(nDoklad).arg(t.nKod20));

  // The advance is drawn through an invoice only, and its line stays.
  ASSERT_TRUE(t.Riadok(z, {"T", "120", "Z7", true}));
  z.Polozka.FieldByName(QStringLiteral("ZALOHA")).SetAsInteger(nZaloha);
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_TRUE(t.s.Messages().contains(
      QStringLiteral("Na zálohu už bol vystavený daňový doklad, čerpanie je možné cez faktúru !")))
      << t.s.Messages().toStdString();
  z.FCancel();
  ASSERT_TRUE(z.FRetrieve(z.nCislo_subjektu));
  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 1));
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(z.FDeletePolozka(true));
  EXPECT_TRUE(t.s.Messages().contains(
      QStringLiteral("Riadok č. 1 - pre zálohu už bol vystavený daňový doklad, vymazanie nie je povolené !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.bankove_vypisy_polozka WHERE cislo_subjektu = :d"),
                   z.nCislo_subjektu),
            QStringLiteral("1"));

  const QString sLog = t.Zauctuj(nDoklad, false);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', d.prv_riadok, trim(md.refer), trim(p.refer), "
                                  "trim(d.md_parznak), trim(dal.refer), d.suma::numeric(19,2), d.datum::date), ';') "
                                  "FROM ksz.dennik d JOIN ksz.subjekty md ON md.cislo_subjektu = d.md_ucet "
                                  "JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal_ucet "
                                  "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = d.md_partner WHERE d.prv_doklad = :d"),
                   nDoklad),
            QStringLiteral("1|324001|P0001|Z7|343020|20.00|2026-06-16"))
      << sLog.toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT stav FROM ksz.preddavky_hlavicka WHERE cislo_subjektu = :d"), nDoklad),
            QStringLiteral("R"));
}

// Single entry: the VAT part of the advance leaves the bank line's income kind and
// enters the output-VAT kind outside the tax base, in two records; an advance typed
// by hand has no paying line to take the kind from, and its document is not posted.
TEST(UCT_PrijPred, SingleEntryMovesTheVatToTheVatKind) {
  const TJednoducheUctovnictvo ju;
  TPrijPred t;
  TUCT_BankaZaznam z;
  const int nZaloha = t.Zaloha(z);
  ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
  const int nDoklad = t.Doklad(nZaloha);
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  const QString sLog = t.Zauctuj(nDoklad, true);
  EXPECT_EQ(t.Text(QStringLiteral(
                       "SELECT string_agg(concat_ws('|', j.prv_riadok, s.nazov, j.pban::numeric(19,2), "
                       "j.phot::numeric(19,2), j.pcel::numeric(19,2), j.neov::numeric(19,2), "
                       "(SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = j.druhpv), j.datum::date), ';' "
                       "ORDER BY j.cislo_subjektu) FROM ksz.ju_dennik j JOIN ksz.subjekty s USING (cislo_subjektu) "
                       "WHERE j.prv_doklad = :d"),
                   nDoklad),
            QStringLiteral("1|Záloha od odberateľa|-20.00|0.00|-20.00|0.00|P01|2026-06-16;"
                           "1|DPH na výstupe|20.00|0.00|20.00|-20.00|P20|2026-06-16"))
      << sLog.toStdString();

  // An advance of the register alone.
  const int nRucna = t.Zaznam(29, QStringLiteral("Z2"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, prv_doklad, prv_riadok, "
                                "d_vystav, mena, datum_kurzu, suma, suma_cerp, suma_cm, suma_cerp_cm, kurz, pocet_meny) "
                                "VALUES (:z, 'I', :p, 'Z8', 0, 0, '2026-06-01', :m, '2026-06-01', 60, 0, 60, 0, 1, 1)"),
                 {{QStringLiteral("z"), nRucna}, {QStringLiteral("p"), t.nPartner}, {QStringLiteral("m"), t.nEUR}});
  const int nDruhy = t.Doklad(nRucna);
  ASSERT_GT(nDruhy, 0) << t.s.Messages().toStdString();
  const QString sLogRucnej = t.Zauctuj(nDruhy, true);
  EXPECT_TRUE(sLogRucnej.contains(QStringLiteral("Trieda č. 0 neexistuje v databáze !"))) << sLogRucnej.toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_dennik WHERE prv_doklad = :d"), nDruhy),
            QStringLiteral("0"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT stav FROM ksz.preddavky_hlavicka WHERE cislo_subjektu = :d"), nDruhy),
            QStringLiteral("Z"));
}

// The pick offers a received advance that is undrawn and has no tax document, of an
// earlier year too; a document takes it out of the offer, its deletion removes its
// VAT record, frees the advance and offers it again. A drawn advance keeps its
// document. A partner without any identification makes the document a D2 case.
TEST(UCT_PrijPred, DeletingTheDocumentFreesItsAdvance) {
  TAdvanceClient t(true);
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET ico = NULL, dic = NULL, icdph = NULL"));
  const int nZaloha = t.Zaloha(t.Zaloha100());
  const int nProvided = t.Zaloha({"100", "100", false, "U"});
  const int nDrawn = t.Zaloha({"100", "100", false, "I", "10"});
  (void)nProvided;
  (void)nDrawn;
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET rok = 2025 WHERE cislo_subjektu = :z"),
                 {{QStringLiteral("z"), nZaloha}});
  TUCT_PrijPredForm f;
  ASSERT_TRUE(f.FReset(nZlozka));
  EXPECT_EQ(t.PonukaZaloh(f), QStringLiteral("Z0001"));
  f.FCancel(false);

  const int nDoklad = t.Doklad(nZaloha);
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', kod_kv, h.por_cislo_faktury = s.refer) "
                                  "FROM ksz.preddavky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
                                  "WHERE cislo_subjektu = :d"),
                   nDoklad),
            QStringLiteral("D2|t"));
  EXPECT_EQ(t.StavZalohy(nZaloha), QStringLiteral("%1|16.67|%2").arg(nDoklad).arg(t.nKodVys));
  ASSERT_TRUE(f.FReset(nZlozka));
  EXPECT_EQ(t.PonukaZaloh(f), QString());
  f.FCancel(false);

  // Drawn from, the advance keeps its document.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = 5 WHERE cislo_subjektu = :z"),
                 {{QStringLiteral("z"), nZaloha}});
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(t.Vymaz(nDoklad));
  EXPECT_TRUE(t.s.Messages().contains(
      QStringLiteral("Zo zálohy \"Z0001\" už bolo čerpané, doklad nie je možné vymazať !")))
      << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = 0 WHERE cislo_subjektu = :z"),
                 {{QStringLiteral("z"), nZaloha}});

  ASSERT_TRUE(t.Vymaz(nDoklad)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.StavZalohy(nZaloha), QStringLiteral("0|0.00|0"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d"), nDoklad),
            QStringLiteral("0"));
  ASSERT_TRUE(f.FReset(nZlozka));
  EXPECT_EQ(t.PonukaZaloh(f), QStringLiteral("Z0001"));
}

// Bad input: a document without an advance, a second line, an issue date outside
// the year; each refused with its message and nothing written.
TEST(UCT_PrijPred, BadInputIsRefusedAndNothingIsWritten) {
  const struct {
    const char* sNazov;
    bool bZaloha;
    QDate dVyhotovenia;
    bool bDruhyRiadok;
    const char* sSprava;
  } aCases[] = {
      {"bez zálohy", false, QDate(2026, 5, 12), false, "Doklad zálohy je povinný údaj !"},
      {"mimo roka", true, QDate(2025, 12, 31), false, "Dátum prípadu je mimo účtovného roka !"},
      {"druhý riadok", true, QDate(2026, 5, 12), true, "Doklad môže mať práve jeden riadok !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TAdvanceClient t(true);
    const int nZaloha = t.Zaloha(t.Zaloha100());
    t.s.prompter.aMessages.clear();
    if (c.bDruhyRiadok) {
      ASSERT_GT(t.Doklad(nZaloha), 0) << t.s.Messages().toStdString();
      EXPECT_FALSE(t.Form().FResetPolozka());
    } else {
      EXPECT_EQ(t.Doklad(c.bZaloha ? nZaloha : 0, -1, c.dVyhotovenia), 0);
    }
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.preddavky_polozka")),
              QString::number(c.bDruhyRiadok ? 1 : 0));
    if (!c.bDruhyRiadok) {
      EXPECT_EQ(t.StavZalohy(nZaloha), QStringLiteral("0|0.00|0"));
    }
  }
}

// Function 84 hands the tax document to the EC sales list's function, whose rows it
// writes from the dialog.
TEST(UCT_PrijPred, EcSalesListFunctionIncludesTheDocument) {
  TAdvanceClient t(true);
  const int nDoklad = t.Doklad(t.Zaloha(t.Zaloha100()));
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_PrijPredPrehlad"));
  p->nTriedaG = nTrieda;
  p->nZlozkaG = nZlozka;
  const QString sLog = SpustiSuhrnnyVykaz(*p, TUCT_PrijPredPrehlad::nFunkciaSuhrnnyVykaz, nDoklad, "60");
  EXPECT_TRUE(sLog.contains(QStringLiteral("Spracovanie prvotného dokladu bolo úspešne dokončené !"))) << sLog.toStdString();
  EXPECT_EQ(RiadkySuhrnneho(t.s.owner, nDoklad), QStringList({QStringLiteral("|60.00")}));
}

// Shown: the customer's document with its output code, drawn (looked at as a picture).
TEST(UCT_PrijPred, ShownFormWithASavedLine) {
  TAdvanceClient t(true);
  const int nZaloha = t.Zaloha({"120", "120"});
  TUCT_PrijPredForm f;
  f.resize(1000, 720);
  f.show();
  ASSERT_TRUE(f.FReset(nZlozka));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Prijatá záloha na tovar"));
  f.FillLookup(&f.Hlavicka, QStringLiteral("zaloha"), nZaloha);
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  EXPECT_FALSE(f.DBSuma_r->isEnabled());
  f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKodVys);
  EXPECT_EQ(f.DatumDPH(), QDate(2026, 5, 10));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', strana, zaklad::numeric(19,2), dph::numeric(19,2)) "
                                  "FROM ksz.suma_dph WHERE prv_doklad = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("VYS|100.00|20.00"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Daňové doklady k prijatým zálohám"));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-danovy-doklad-prijatej-zalohy.png"))));
}

// Function 136 self-assesses only an advance without VAT: the dialog of a provided
// advance's tax document with VAT refuses to open.
TEST(UCT_PosPredPrehlad, SelfAssessmentOfAnAdvanceWithVatIsRefused) {
  TAdvanceClient t;
  const int nDoklad = t.Doklad(t.Zaloha(t.Zaloha100()));
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  TFNC_SamozdanenieForm f;
  f.FormCreate();
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(f.FInit({nDoklad}));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Samozdanie nie je povolené spustiť nad preddavkom s DPH !"));
}
