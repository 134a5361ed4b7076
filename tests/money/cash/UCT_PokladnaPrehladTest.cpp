#include "accounting/documents/FNC_PrecislovanieForm.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/PokladnaClient.h"
#include "money/cash/UCT_PokladnaPrehlad.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_Grid.h"
#include "vat/FNC_SamozdanenieForm.h"

#include <QCheckBox>
#include <functional>
#include "support/SuhrnnyFunkcia.h"

#include <gtest/gtest.h>

namespace {

struct TPrehladKlient : TPokladnaClient {
  std::unique_ptr<TSYS_PrehladGridForm> Prehlad() {
    auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_PokladnaPrehlad"));
    p->nTriedaG = TUCT_PokladnaZaznam::nTrieda;
    p->nZlozkaG = nZlozkaEUR;
    return p;
  }
  // A document of the partner in the euro desk with the lines r, each completed by
  // fRiadok before its save; 0 when refused.
  int Doklad(const char* sTyp, const QList<TRiadok>& aRiadky,
             const std::function<void(TUCT_PokladnaZaznam&)>& fRiadok = {}) {
    TUCT_PokladnaZaznam z;
    if (!TPokladnaClient::Doklad(z, nZlozkaEUR, sTyp))
      return 0;
    z.Pole("PARTNER").SetAsInteger(nPartner);
    for (const TRiadok& r : aRiadky) {
      if (!Riadok(z, r))
        return 0;
      if (fRiadok)
        fRiadok(z);
      if (!z.FUpdate(true))
        return 0;
    }
    return z.nCislo_subjektu;
  }
  QString Pocty(int nDoklad) {
    return Text(QStringLiteral("SELECT concat_ws('|', (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d), "
                               "(SELECT count(*) FROM ksz.pokladnicne_doklady_polozka WHERE cislo_subjektu = :d), "
                               "(SELECT count(*) FROM ksz.zalohy WHERE prv_doklad = :d), "
                               "(SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d), "
                               "(SELECT count(*) FROM ksz.uhrady WHERE prv_doklad = :d))"),
                nDoklad);
  }
};

TSYS_Field& P(TUCT_PokladnaZaznam& z, const char* s) { return z.Polozka.FieldByName(QString::fromLatin1(s)); }

} // namespace

// The overview lists the folder's documents by code with their type and state as
// texts, amounts with thousands separators.
TEST(UCT_PokladnaPrehlad, ListsTheDocumentsOfTheFolder) {
  TPrehladKlient t;
  ASSERT_GT(t.Doklad("V", {{"-", "1234.5"}}), 0) << t.s.Messages().toStdString();
  auto p = t.Prehlad();
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  ASSERT_EQ(p->Hlavicka.RecordCount(), 1);
  QStringList aRiadok;
  for (int n : p->DevGrid->VisibleColumns())
    aRiadok << p->Hlavicka.RowText(0, p->Hlavicka.FieldByName(p->DevGrid->Model().Column(n).sField).Index());
  EXPECT_EQ(aRiadok.join(QLatin1Char('|')),
            QStringLiteral("PD0100001|Hotovosť|Výdavkový|Zapísaný|15.06.2026|P0001|P0001|1 234,50|1 234,50|  ||Nie"));
}

// A receipt goes with what its lines left in the registers: the advance of an R
// line, the VAT record of a + line, the payment record of an I line, whose invoice
// gets its unpaid sum back; an expenditure's T line gives back what it drew from the
// received advance it returned.
TEST(UCT_PokladnaPrehlad, DeletionTakesTheLinesRecordsAlong) {
  TPrehladKlient t;
  TUCT_EpohZaznam f;
  f.Vytvor();
  ASSERT_TRUE(t.Faktura(f, {{"100", true}})) << t.s.Messages().toStdString();
  const int nPrijem = t.Doklad("P", {{"R", "40", false, "Z7"}, {"+", "100", true}, {"I", "50", false, "2026060001"}},
                               [&](TUCT_PokladnaZaznam& z) {
                                 if (P(z, "OPERACIA").AsString() == QLatin1String("I"))
                                   P(z, "PAROVY").SetAsInteger(f.nCislo_subjektu);
                               });
  ASSERT_GT(nPrijem, 0) << t.s.Messages().toStdString();
  ASSERT_EQ(t.Pocty(nPrijem), QStringLiteral("1|3|1|1|1"));
  const QString sNeuhradene = QStringLiteral("SELECT neuhr_suma_cm::numeric(19,2)::text FROM ksz.pohladavky_hlavicka "
                                             "WHERE cislo_subjektu = :d");
  ASSERT_EQ(t.Text(sNeuhradene, f.nCislo_subjektu), QStringLiteral("70.00"));
  const int nZaloha = t.Text(QStringLiteral("SELECT cislo_subjektu FROM ksz.zalohy WHERE prv_doklad = :d"), nPrijem).toInt();
  const int nVydaj = t.Doklad("V", {{"T", "15"}}, [&](TUCT_PokladnaZaznam& z) { P(z, "ZALOHA").SetAsInteger(nZaloha); });
  ASSERT_GT(nVydaj, 0) << t.s.Messages().toStdString();
  const QString sCerpanie = QStringLiteral("SELECT suma_cerp::numeric(19,2)::text FROM ksz.zalohy WHERE cislo_subjektu = :d");
  ASSERT_EQ(t.Text(sCerpanie, nZaloha), QStringLiteral("15.00"));

  auto p = t.Prehlad();
  // The receipt's advance was drawn from: it stays with everything it has.
  EXPECT_FALSE(p->FDelete(nPrijem));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Doklad má zálohu, z ktorej už bolo čerpané, alebo na ňu už bol vystavený "
                                           "daňový doklad - vymazanie nie je povolené !"));
  EXPECT_EQ(t.Pocty(nPrijem), QStringLiteral("1|3|1|1|1"));
  t.s.prompter.aMessages.clear();
  ASSERT_TRUE(p->FDelete(nVydaj)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sCerpanie, nZaloha), QStringLiteral("0.00"));
  ASSERT_TRUE(p->FDelete(nPrijem)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Pocty(nPrijem), QStringLiteral("0|0|0|0|0"));
  EXPECT_EQ(t.Text(sNeuhradene, f.nCislo_subjektu), QStringLiteral("120.00"));
  EXPECT_EQ(t.s.Messages(), QString());
}

// A posted document is not deleted, before its frozen advance is even looked at.
TEST(UCT_PokladnaPrehlad, PostedDocumentIsNotDeleted) {
  TPrehladKlient t;
  const int n = t.Doklad("P", {{"+", "10"}});
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pokladnicne_doklady_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), n}});
  EXPECT_FALSE(t.Prehlad()->FDelete(n));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !"));
  EXPECT_EQ(t.Pocty(n), QStringLiteral("1|1|0|0|0"));
}

// Function 54 takes receipts only: an expenditure is refused with the reason and
// gets no rows, a receipt gets the dialog's.
TEST(UCT_PokladnaPrehlad, EcSalesListFunctionTakesReceiptsOnly) {
  TPrehladKlient t;
  const int nVydaj = t.Doklad("V", {{"-", "10"}}), nPrijem = t.Doklad("P", {{"+", "10"}});
  ASSERT_GT(nVydaj, 0) << t.s.Messages().toStdString();
  ASSERT_GT(nPrijem, 0) << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  QString s = SpustiSuhrnnyVykaz(*t.Prehlad(), TUCT_PokladnaPrehlad::nFunkciaSuhrnnyVykaz, nVydaj, "10") + t.s.Messages();
  EXPECT_TRUE(s.contains(QStringLiteral("Chyba pri vykonaní funkcie, chybové hlásenie:"))) << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("Funkciu je povolené spúšťať len nad príjmovým pokladničným dokladom !")))
      << s.toStdString();
  EXPECT_EQ(RiadkySuhrnneho(t.s.owner, nVydaj), QStringList());
  s = SpustiSuhrnnyVykaz(*t.Prehlad(), TUCT_PokladnaPrehlad::nFunkciaSuhrnnyVykaz, nPrijem, "10");
  EXPECT_TRUE(s.contains(QStringLiteral("Spracovanie prvotného dokladu bolo úspešne dokončené !"))) << s.toStdString();
  EXPECT_EQ(RiadkySuhrnneho(t.s.owner, nPrijem), QStringList({QStringLiteral("|10.00")}));
}

namespace {

// The self-assessment dialog over cash document nDoklad; null when it refused to open.
std::unique_ptr<TFNC_SamozdanenieForm> Samozdanenie(int nDoklad) {
  auto p = std::make_unique<TFNC_SamozdanenieForm>();
  p->FormCreate();
  if (!p->FInit({nDoklad}))
    return {};
  return p;
}

// Function nFunkcia of the euro desk's overview over nDoklad with dialog p; its success.
bool SpustiFunkciu(TPrehladKlient& t, int nFunkcia, int nDoklad, std::unique_ptr<TFNC_ParamForm> p) {
  auto prehlad = t.Prehlad();
  prehlad->nFunkcia = nFunkcia;
  prehlad->aSubjekty = {nDoklad};
  prehlad->nPocetSub = 1;
  prehlad->frmParam = std::move(p);
  SYS_Error->ResetRun();
  return prehlad->FOstatne();
}

} // namespace

// Function 124 runs on an expenditure of direct expenses without VAT only; each
// other document is refused by the dialog with its reason, in the order checked.
TEST(UCT_PokladnaPrehlad, SelfAssessmentRefusesWhatDoesNotQualify) {
  TPrehladKlient t;
  const struct {
    const char* sNazov;
    const char* sTyp;
    QList<TPokladnaClient::TRiadok> aRiadky;
    const char* sSprava;
  } aCases[] = {
      {"expenditure with VAT", "V", {{"-", "100", true}}, "Samozdanie nie je povolené spustiť nad pokladničným dokladom s DPH !"},
      {"receipt", "P", {{"+", "100"}}, "Samozdanie je povolené spustiť len nad výdavkovým pokladničným dokladom !"},
      {"money in transit", "V", {{"-", "100"}, {"V", "10"}},
       "Samozdanie je povolené spustiť len pre položky s operáciou \"-\" !"},
      {"no line", "V", {}, "Samozdanie je povolené spustiť len pre pokladničné doklady ktoré obsahujú položky !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    int nDoklad = 0;
    if (c.aRiadky.isEmpty()) {
      TUCT_PokladnaZaznam z;
      ASSERT_TRUE(t.TPokladnaClient::Doklad(z, t.nZlozkaEUR, c.sTyp));
      ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
      nDoklad = z.nCislo_subjektu;
    } else {
      nDoklad = t.Doklad(c.sTyp, c.aRiadky);
    }
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(Samozdanenie(nDoklad));
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava));
  }
}

// Function 124 on an expenditure of 100.00 without VAT: in double entry an input and
// an output VAT document with the document's partner and its first line's symbol,
// in the working year; in single entry an internal document per side, each with one
// extraordinary line on the year's VAT kind and the VAT record of its side. Run
// again, the dialog shows them and deletes them.
TEST(UCT_PokladnaPrehlad, SelfAssessmentOfAnExpenditure) {
  TPrehladKlient t;
  const int nDoklad = t.Doklad("V", {{"-", "100", false, "77"}, {"-", "20"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  const QString sRefer = GetReferSubjektu(nDoklad).trimmed();
  const auto dialog = [&] {
    auto p = Samozdanenie(nDoklad);
    EXPECT_TRUE(p) << t.s.Messages().toStdString();
    if (p) {
      p->tblParams.FieldByName(QStringLiteral("SADZBA_VST")).SetAsInteger(t.nKodVST20);
      p->tblParams.FieldByName(QStringLiteral("SADZBA_VYS")).SetAsInteger(t.nKod20);
    }
    return p;
  };
  {
    auto p = dialog();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->tblParams.FieldByName(QStringLiteral("SUMA")).AsCurrency(), Currency(120));
    EXPECT_TRUE(p->DBVst_vytvorit->isChecked() && p->DBVys_vytvorit->isChecked());
    ASSERT_TRUE(SpustiFunkciu(t, TUCT_PokladnaPrehlad::nFunkciaSamozdanenie, nDoklad, std::move(p)))
        << t.s.Messages().toStdString();
  }
  EXPECT_EQ(t.Text(QStringLiteral(
                       "SELECT string_agg(concat_ws('|', h.typ, s.nazov, s.rok, (h.partner = :p)::text, h.parznak, "
                       "p.suma_r::numeric(19,2), d.strana, d.dph::numeric(19,2)), ';' ORDER BY h.typ DESC) "
                       "FROM ksz.danove_doklady_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                       "JOIN ksz.danove_doklady_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
                       "JOIN ksz.suma_dph d ON d.prv_doklad = h.cislo_subjektu WHERE h.suv_doklad = :d")
                       .replace(QStringLiteral(":p"), QString::number(t.nPartner)),
                   nDoklad),
            QStringLiteral("U|%1 - DPH na vstupe|2026|true|77|120.00|VST|24.00;"
                           "I|%1 - DPH na výstupe|2026|true|77|120.00|VYS|24.00")
                .arg(sRefer));

  {
    auto p = Samozdanenie(nDoklad);
    ASSERT_TRUE(p) << t.s.Messages().toStdString();
    p->DBVst_zrusit->setChecked(true);
    p->DBVys_zrusit->setChecked(true);
    ASSERT_TRUE(SpustiFunkciu(t, TUCT_PokladnaPrehlad::nFunkciaSamozdanenie, nDoklad, std::move(p)))
        << t.s.Messages().toStdString();
  }
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.danove_doklady_hlavicka WHERE suv_doklad = :d"), nDoklad),
            QStringLiteral("0"));

  // Single entry: internal documents of the single-entry books.
  const TJednoducheUctovnictvo ju;
  const auto druh = [&](int nZlozka, const char* sRefer, const char* sDPH) {
    const int n = t.Zaznam(nZlozka, QString::fromLatin1(sRefer), 0);
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:c, 'N', :d)"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("d"), QString::fromLatin1(sDPH)}});
  };
  druh(51, "V20", "V");
  druh(50, "P20", "Y");
  const QString sInterne = QStringLiteral(
      "SELECT coalesce(string_agg(concat_ws('|', s.nazov, h.suma_pri::numeric(19,2), h.suma_vyd::numeric(19,2), "
      "p.operacia, p.mimoriadny, coalesce(p.odsek, ''), p.suma_r::numeric(19,2), k.refer, d.strana, "
      "d.dph::numeric(19,2)), ';' ORDER BY h.cislo_subjektu), '') FROM ksz.ju_interne_hlavicka h "
      "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
      "JOIN ksz.ju_interne_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
      "JOIN ksz.subjekty k ON k.cislo_subjektu = p.ucet "
      "JOIN ksz.suma_dph d ON d.prv_doklad = h.cislo_subjektu WHERE h.prv_doklad = :d");
  {
    auto p = dialog();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->DBVst_vytvorit->isChecked() && p->DBVys_vytvorit->isChecked());
    ASSERT_TRUE(SpustiFunkciu(t, TUCT_PokladnaPrehlad::nFunkciaSamozdanenie, nDoklad, std::move(p)))
        << t.s.Messages().toStdString();
  }
  EXPECT_EQ(t.Text(sInterne, nDoklad),
            QStringLiteral("%1 - DPH na vstupe|0.00|24.00|-|A|1|120.00|V20|VST|24.00;"
                           "%1 - DPH na výstupe|24.00|0.00|+|A||120.00|P20|VYS|24.00")
                .arg(sRefer));
  {
    auto p = Samozdanenie(nDoklad);
    ASSERT_TRUE(p) << t.s.Messages().toStdString();
    EXPECT_TRUE(p->DBVst_zrusit->isEnabled() && p->DBVys_zrusit->isEnabled());
    EXPECT_EQ(p->tblParams.FieldByName(QStringLiteral("SUMA_DPH_VST")).AsCurrency(), Currency(24));
    p->DBVst_zrusit->setChecked(true);
    p->DBVys_zrusit->setChecked(true);
    ASSERT_TRUE(SpustiFunkciu(t, TUCT_PokladnaPrehlad::nFunkciaSamozdanenie, nDoklad, std::move(p)))
        << t.s.Messages().toStdString();
  }
  EXPECT_EQ(t.Text(sInterne, nDoklad), QString());
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.suma_dph s JOIN ksz.ju_interne_polozka p "
                                  "ON p.cislo_subjektu = s.prv_doklad")),
            QStringLiteral("0"));
}

// Function 87 renumbers the desk's documents by date, a date's receipts before its
// expenditures.
TEST(UCT_PokladnaPrehlad, RenumberingPutsADatesReceiptsFirst) {
  TPrehladKlient t;
  QList<int> a;
  for (const char* sTyp : {"V", "P", "V"})
    a << t.Doklad(sTyp, {{sTyp[0] == 'P' ? "+" : "-", "10"}});
  for (int n : a)
    ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pokladnicne_doklady_hlavicka SET datum = '2026-06-01' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), a[2]}});
  const auto kody = [&] {
    QStringList k;
    for (int n : a)
      k << GetReferSubjektu(n).trimmed().right(1);
    return k.join(QLatin1Char(','));
  };
  ASSERT_EQ(kody(), QStringLiteral("1,2,3"));
  auto p = std::make_unique<TFNC_PrecislovanieForm>();
  p->FormCreate();
  ASSERT_TRUE(p->FInit({}));
  ASSERT_TRUE(SpustiFunkciu(t, TUCT_PokladnaPrehlad::nFunkciaPrecislovanie, 0, std::move(p)))
      << t.s.Messages().toStdString();
  // 1.6. the third; 15.6. the receipt, then the first expenditure.
  EXPECT_EQ(kody(), QStringLiteral("3,2,1"));
}

