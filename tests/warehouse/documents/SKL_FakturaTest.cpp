#include "support/FunctionLog.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/documents/SKL_DokladyPrehlad.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/SkladDoklady.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The warehouse client that also issues invoices: a partner, the year's rounding
// template, March the VAT period of a monthly payer, the delivered output VAT codes
// of the three rates in the warehouse configuration, and 10 units of the first
// material in stock.
struct SKL_Faktura : ::testing::Test, TSkladDoklady {
  SKL_Faktura() {
    nPartner = data.Zaznam(11, S("P0001"), S("Odberateľ s.r.o."));
    t.AsOwner(S("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, ico, dni_splatnosti) VALUES (%1, '12345678', 30)")
                  .arg(nPartner));
    const int nKontacia = data.Zaznam(18, S("KZAOKR"), S("Zaokrúhlenie"));
    t.AsOwner(S("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (%1);"
                "INSERT INTO ksz.spolocne_ucty (rok, kont_zaokr) VALUES (2026, %1) "
                "ON CONFLICT (rok) DO UPDATE SET kont_zaokr = excluded.kont_zaokr;"
                "UPDATE ksz.lokal_param SET mesacny_platca = 'A', danove_obdobie = '003' WHERE rok = 2026;"
                "INSERT INTO ksz.skl_konfig (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
                "UPDATE ksz.skl_konfig SET kod_dph_v = %2, kod_dph_n = %3, kod_dph_nn = %4 WHERE rok = 2026")
                  .arg(nKontacia)
                  .arg(Kod("101"))
                  .arg(Kod("102"))
                  .arg(Kod("103")));
    const int nPrijemka = Doklad(nNakup, QDate(2026, 3, 2), {{nMaterial, "10", "2.5000"}});
    EXPECT_TRUE(Realizuj({nPrijemka}).contains(S("bola úspešne vykonaná")));
  }
  int Kod(const char* sRefer) {
    return Owner(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND rtrim(refer) = '%1'").arg(S(sRefer)))
        .toInt();
  }
  // The warehouse VAT rate of nPercento %, made when the client has none.
  int Sadzba(int nPercento) {
    const int n = Owner(S("SELECT min(cislo_subjektu) FROM ksz.skl_sadzby_dph WHERE percento = %1").arg(nPercento)).toInt();
    if (n > 0)
      return n;
    const int nNova = data.Zaznam(700, QString::number(nPercento), S("Sadzba"));
    t.AsOwner(S("INSERT INTO ksz.skl_sadzby_dph (cislo_subjektu, percento, platnost_od) VALUES (%1, %2, '2000-01-01')")
                  .arg(nNova)
                  .arg(nPercento));
    return nNova;
  }
  // A document of kind nPohyb of 20.03.2026 to the partner with variable symbol sVS
  // and one line of 3 units sold at 12.3450 less 10 % at VAT rate nSadzbaDane, saved
  // by code; its record number.
  int Vydajka(int nPohyb, int nSadzbaDane, bool bPartner = true, const char* sVS = "2026030001") {
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
    auto& z = static_cast<TSKL_DokladyZaznam&>(*p);
    EXPECT_TRUE(z.FReset(nZlozka));
    z.Pole("datum").SetAsDate(QDate(2026, 3, 20));
    z.Pole("pohyb").SetAsInteger(nPohyb);
    if (bPartner)
      SetOdkaz(z.Hlavicka, S("partner"), nPartner);
    z.Pole("faktura").SetAsString(S(sVS));
    EXPECT_TRUE(z.FResetPolozka());
    z.VyberMaterialu(nMaterial);
    z.PoleRiadku("mnozstvo").SetAsCurrency(Currency(3));
    SetOdkaz(z.Polozka, S("sadzba_dane"), nSadzbaDane);
    z.PoleRiadku("pred_cena").SetAsCurrency(Currency(S("12.3450")));
    z.PoleRiadku("zlava").SetAsCurrency(Currency(10));
    z.VypocetPredaja();
    z.VypocetHodnoty();
    EXPECT_TRUE(z.FUpdate(true)) << t.Messages().toStdString();
    return z.nCislo_subjektu;
  }
  // Function 94 on aDoklady as the overview runs it: its function log.
  QString Faktura(const QList<int>& aDoklady) {
    std::unique_ptr<TSYS_PrehladGridForm> p;
    EXPECT_TRUE(CreateFunkcia(TSKL_DokladyZaznam::nTrieda, TSKL_DokladyPrehlad::nFunkciaFaktura, p, nZlozka))
        << t.Messages().toStdString();
    TSYS_FunkciaUvolni uvolni(p);
    if (!p)
      return {};
    p->aSubjekty = aDoklady;
    p->nPocetSub = static_cast<int>(aDoklady.size());
    return BehFunkcie(*p);
  }
  // The invoices as "partner|parznak|d_dodania d_vyhotovenia d_evidencie d_splatnosti|nazov" with their lines
  // "text_r|sadzba|mj|mnozstvo|jedn_cena|suma_r".
  QString Faktury() {
    return Owner(S("SELECT coalesce(string_agg(concat_ws('|', h.partner, rtrim(h.parznak), concat_ws(' ', h.d_dodania, "
                   "h.d_vyhotovenia, h.d_evidencie, h.d_splatnosti), s.nazov, (SELECT string_agg(concat_ws('|', p.text_r, "
                   "p.sadzba, p.mj, p.mnozstvo, p.jedn_cena, p.suma_r), ';' ORDER BY p.riadok) FROM ksz.pohladavky_polozka p "
                   "WHERE p.cislo_subjektu = h.cislo_subjektu AND p.text_r <> 'Zaokrúhlenie')), E'\\n' "
                   "ORDER BY h.cislo_subjektu), '') FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu)"))
        .toString();
  }
  QString Prepojenie(int nDoklad) {
    return Owner(S("SELECT h.je_faktura || ' ' || coalesce(rtrim(f.refer), '-') FROM ksz.skl_doklady_hlavicka h "
                   "LEFT JOIN ksz.subjekty f ON f.cislo_subjektu = h.fakt_id WHERE h.cislo_subjektu = %1")
                     .arg(nDoklad))
        .toString();
  }
  QString Refer(int n) {
    return Owner(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(n)).toString();
  }
  int nPartner = 0;
};

} // namespace

// A sale of 20.03.2026: the invoice of the partner with
// the variable symbol, delivered, issued and recorded that day and due 14 days later,
// named after the movement kind; its line the material's name and unit, 3 at the
// price after the discount 11.1150, 33.35 in cents, at the code of the basic rate.
// Of two marked documents only the first is invoiced; a second run names the invoice.
TEST_F(SKL_Faktura, InvoiceOfASaleIssue) {
  const int nVydajka = Vydajka(nPredaj, nSadzba);
  const int nDruha = Vydajka(nPredaj, nSadzba, true, "2026030002");
  const QString sLog = Faktura({nVydajka, nDruha});
  EXPECT_TRUE(sLog.endsWith(S("Vystavenie faktúry bolo úspešne vykonané !"))) << sLog.toStdString();
  EXPECT_EQ(Faktury(), S("%1|2026030001|2026-03-20 2026-03-20 2026-03-20 2026-04-03|Pohyb 50|"
                         "Materiál 070000000123|%2|ks|3.0000|11.1150|33.3500")
                           .arg(nPartner)
                           .arg(Kod("101")));
  const QString sFaktura = Owner(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE zlozka = 30")).toString();
  EXPECT_EQ(Prepojenie(nVydajka), S("A ") + sFaktura);
  EXPECT_EQ(Prepojenie(nDruha), S("N -"));

  const QString sZnova = Faktura({nVydajka});
  EXPECT_TRUE(sZnova.contains(S("K výdajke č. ") + Refer(nVydajka) + S(" už bola vystavená faktúra č. ") + sFaktura))
      << sZnova.toStdString();
  EXPECT_TRUE(sZnova.endsWith(S("Vystavenie faktúry nebolo úspešné !"))) << sZnova.toStdString();
  EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.pohladavky_hlavicka")).toInt(), 1);
}

// The line's VAT code follows the statutory rate its warehouse rate matches on the
// document's date: 19 % the reduced rate's code, 5 % the second reduced rate's; a
// rate matching none (7 %) is refused and nothing is written.
TEST_F(SKL_Faktura, VatCodeByTheStatutoryRate) {
  const struct {
    int nPercento;
    const char* sKod;
  } aPripady[] = {{19, "102"}, {5, "103"}, {7, nullptr}};
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.nPercento);
    t.AsOwner(S("DELETE FROM ksz.pohladavky_hlavicka; DELETE FROM ksz.subjekty WHERE zlozka = 30"));
    const int nVydajka = Vydajka(nPredaj, Sadzba(c.nPercento));
    const QString sLog = Faktura({nVydajka});
    if (c.sKod) {
      EXPECT_TRUE(sLog.endsWith(S("Vystavenie faktúry bolo úspešne vykonané !"))) << sLog.toStdString();
      EXPECT_TRUE(Faktury().contains(S("|%1|ks|").arg(Kod(c.sKod)))) << Faktury().toStdString();
    } else {
      EXPECT_TRUE(sLog.contains(
          S("Pre sadzbu DPH 7 % nie je v konfigurácii skladu nastavený kód DPH, faktúru nie je možné vystaviť !")))
          << sLog.toStdString();
      EXPECT_EQ(Faktury(), QString());
      EXPECT_EQ(Prepojenie(nVydajka), S("N -"));
    }
  }
}

// What cannot be invoiced is refused with its text before anything is written: a
// consumption, a sale without partner or without variable symbol, a closed accounting
// year, no invoice folder offered to stock documents.
TEST_F(SKL_Faktura, RefusedInvoices) {
  const struct {
    const char* sNazov;
    int nPohyb;
    bool bPartner;
    const char* sVS;
    const char* sPred;
    const char* sText;
  } aPripady[] = {
      {"consumption", 0, true, "2026030001", "", "Pohyb dokladu musí byť typu \"Predaj\" !"},
      {"no partner", -1, false, "2026030001", "", "Doklad nemá vyplnené číslo obchodného partnera !"},
      {"no variable symbol", -1, true, "", "", "Doklad nemá vyplnené číslo faktúry (variabilný symbol) !"},
      {"closed year", -1, true, "2026030001", "UPDATE ksz.uzavierky SET uzavrety = 'A' WHERE rok = 2026",
       "Rok 2026 je uzavretý, vystavenie faktúry nie je povolené !"},
      {"no folder", -1, true, "2026030001", "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu = 389",
       "Nie je nastavená zložka odberateľských faktúr pre skladové doklady !"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    const int nVydajka = Vydajka(c.nPohyb == 0 ? nSpotreba : nPredaj, nSadzba, c.bPartner, c.sVS);
    if (*c.sPred)
      t.AsOwner(S(c.sPred));
    const QString sLog = Faktura({nVydajka});
    EXPECT_TRUE(sLog.contains(S(c.sText))) << sLog.toStdString();
    EXPECT_TRUE(sLog.endsWith(S("Vystavenie faktúry nebolo úspešné !"))) << sLog.toStdString();
    EXPECT_EQ(Faktury(), QString());
    EXPECT_EQ(Prepojenie(nVydajka), S("N -"));
    t.AsOwner(S("UPDATE ksz.uzavierky SET uzavrety = 'N' WHERE rok = 2026"));
  }
}
