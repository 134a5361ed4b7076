#include "money/HlavneOkno.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "vat/ObdobieDPHClient.h"
#include "vat/VatClient.h"

#include <gtest/gtest.h>

namespace {

// A client as the version before left it: the triangular trade's deduction on the
// delivered code 009, no codes of deduction after payment.
void PredoslyZoznam(TSYS_Connection& owner) {
  owner.ExecScript(QStringLiteral(
      "DELETE FROM ksz.subjekty WHERE zlozka = 26 AND refer IN ('004', '009', '015');"
      "UPDATE ksz.subjekty SET refer = '009' WHERE zlozka = 26 AND refer = '013'"));
}

void PredoslaVerzia(TSYS_Connection& owner) {
  owner.ExecScript(QStringLiteral(
      "UPDATE ksz.global_param SET param_value = '2.64.22' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
}

// "code|side|system|record number" of the VAT codes, by code.
QString Kody(TSYS_Connection& owner) {
  return owner
      .Value(QStringLiteral("SELECT string_agg(concat_ws('|', rtrim(s.refer), h.strana, h.systemovy, s.cislo_subjektu), "
                            "',' ORDER BY s.refer) FROM ksz.subjekty s JOIN ksz.kody_dph_hlavicka h "
                            "ON h.cislo_subjektu = s.cislo_subjektu WHERE s.zlozka = 26"))
      .toString();
}

// The deferred-deduction codes' headers and dated lines, without their record
// numbers: "code|side|system|account|description" and per line
// "from|to|rate|account|return line|corrective line|text", by code and line.
QString Odlozene(TSYS_Connection& owner) {
  return owner
      .Value(QStringLiteral(
          "SELECT string_agg(concat_ws('|', rtrim(s.refer), h.strana, h.systemovy, rtrim(s.nazov), h.popis, "
          "(SELECT string_agg(concat_ws('|', p.riadok, p.platnost_od, coalesce(p.platnost_do::text, '-'), p.sadzba, "
          "u.refer, p.vykaz, p.vykaz_opr, p.popis), ';' ORDER BY p.riadok) FROM ksz.kody_dph_polozka p "
          "JOIN ksz.subjekty u ON u.cislo_subjektu = p.ucet WHERE p.cislo_subjektu = s.cislo_subjektu)), "
          "E'\\n' ORDER BY s.refer) FROM ksz.subjekty s JOIN ksz.kody_dph_hlavicka h "
          "ON h.cislo_subjektu = s.cislo_subjektu WHERE s.zlozka = 26 AND s.refer IN ('004', '009', '015')"))
      .toString();
}

QString Verzia(TSYS_Connection& owner) {
  return owner.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'verzia_klienta'"))
      .toString();
}

} // namespace

// Upgraded, the client has the triangular trade's code on 013, its record number
// kept: a document on it keeps its code, base and VAT and now names the code 013,
// and 009 is left free. Run again, the upgrade changes nothing.
TEST(KodyDPHUpgrade, TheTriangularTradeCodeMovesTo013) {
  TVatClient t;
  TSYS_Connection& owner = t.s.owner;
  PredoslyZoznam(owner);
  const int nTrojstranny =
      owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND refer = '009'")).toInt();
  ASSERT_GT(nTrojstranny, 0);
  TVatClient::TRiadok r;
  r.sSuma = "250";
  r.nSadzba = nTrojstranny;
  const int nDoklad = t.Doklad(true, QDate(2026, 6, 1), {r});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  t.pForm.reset();
  const QString sDoklad = QStringLiteral(
      "SELECT string_agg(concat_ws('|', rtrim(k.refer), p.sadzba, d.zaklad::numeric(19,2), d.dph::numeric(19,2)), ',') "
      "FROM ksz.danove_doklady_polozka p JOIN ksz.suma_dph d ON d.prv_doklad = p.cislo_subjektu AND d.prv_riadok = p.riadok "
      "JOIN ksz.subjekty k ON k.cislo_subjektu = p.sadzba WHERE p.cislo_subjektu = :d");
  ASSERT_EQ(t.Text(sDoklad, nDoklad), QStringLiteral("009|%1|250.00|57.50").arg(nTrojstranny));
  PredoslaVerzia(owner);
  {
    THlavneOkno okno(t.s.db);
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(t.Text(sDoklad, nDoklad), QStringLiteral("013|%1|250.00|57.50").arg(nTrojstranny));
  const QString sKody = Kody(owner);
  EXPECT_TRUE(sKody.contains(QStringLiteral("013|VST|A|%1").arg(nTrojstranny))) << sKody.toStdString();
  // 009 is the delivered code of deduction after payment again, a record of its own.
  EXPECT_TRUE(sKody.contains(QStringLiteral("009|VST|A|"))) << sKody.toStdString();
  EXPECT_FALSE(sKody.contains(QStringLiteral("009|VST|A|%1,").arg(nTrojstranny))) << sKody.toStdString();

  PredoslaVerzia(owner);
  t.s.prompter.aMessages.clear();
  {
    THlavneOkno okno(t.s.db);
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Kody(owner), sKody);
  EXPECT_EQ(t.Text(sDoklad, nDoklad), QStringLiteral("013|%1|250.00|57.50").arg(nTrojstranny));
}

// A new client's codes stay as they are under the upgrade: 009 the deduction after
// payment, 013 the triangular trade. A client whose own code has the number 013 is
// not upgraded: it is told why and keeps its codes and version.
TEST(KodyDPHUpgrade, NewClientKeptAndOwn013Refused) {
  {
    TVatClient t;
    const QString sKody = Kody(t.s.owner);
    ASSERT_TRUE(sKody.contains(QStringLiteral("009|VST|A|")) && sKody.contains(QStringLiteral("013|VST|A|")));
    PredoslaVerzia(t.s.owner);
    THlavneOkno okno(t.s.db);
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Kody(t.s.owner), sKody);
  }
  TVatClient t;
  PredoslyZoznam(t.s.owner);
  const int nVlastny = t.KodDPH(QStringLiteral("013"), "VST", t.nUcetDPH);
  const QString sKody = Kody(t.s.owner);
  ASSERT_TRUE(sKody.contains(QStringLiteral("009|VST|A|")) && sKody.contains(QStringLiteral("013|VST|N|%1").arg(nVlastny)));
  PredoslaVerzia(t.s.owner);
  THlavneOkno okno(t.s.db);
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Kód DPH 013 je vlastný kód firmy: kód DPH trojstranného obchodu "
                                                     "nie je možné presunúť z 009 na 013 ! Databáza zostala bez zmeny.")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(Kody(t.s.owner), sKody);
  EXPECT_EQ(Verzia(t.s.owner), QStringLiteral("2.64.22"));
}

// A client of the version before 2.64.23, upgraded, gets the codes of deduction
// after payment 004, 009 and 015 as a new client has them: system input codes on
// 343100 with the same dated rates, return lines and texts. Run again, the upgrade
// adds nothing and warns of nothing.
TEST(KodyDPHUpgrade, OldClientGetsTheDeferredDeductionCodesAsANewOne) {
  TVatClient t;
  TSYS_Connection& owner = t.s.owner;
  const QString sNove = Odlozene(owner);
  ASSERT_EQ(sNove.count(QLatin1Char('\n')), 2) << sNove.toStdString();
  ASSERT_TRUE(sNove.contains(QStringLiteral("|343100|"))) << sNove.toStdString();
  PredoslyZoznam(owner);
  // Of them only 009 is left, the triangular trade's.
  const QString sPred = Odlozene(owner);
  ASSERT_TRUE(sPred.startsWith(QStringLiteral("009|VST|A|DPH na vstupe - trojstranný obchod")) &&
              !sPred.contains(QLatin1Char('\n')))
      << sPred.toStdString();
  PredoslaVerzia(owner);
  {
    THlavneOkno okno(t.s.db);
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Odlozene(owner), sNove);
  EXPECT_TRUE(Kody(owner).contains(QStringLiteral("013|VST|A|")));

  const QString sKody = Kody(owner);
  PredoslaVerzia(owner);
  t.s.prompter.aMessages.clear();
  {
    THlavneOkno okno(t.s.db);
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Kody(owner), sKody);
  EXPECT_EQ(Odlozene(owner), sNove);
}

// A firm that has a code 004 of its own keeps it, its record and description, and
// the upgrade names the number in its messages; 009 and 015 are delivered.
TEST(KodyDPHUpgrade, FirmsOwnCodeKeepsItsNumberAndIsNamed) {
  TVatClient t;
  TSYS_Connection& owner = t.s.owner;
  PredoslyZoznam(owner);
  const int nVlastny = t.KodDPH(QStringLiteral("004"), "VST", t.nUcetDPH);
  PredoslaVerzia(owner);
  {
    THlavneOkno okno(t.s.db);
    const QString sSpravy = t.s.Messages();
    EXPECT_TRUE(sSpravy.contains(QStringLiteral("Kód DPH 004 je vlastný kód firmy: dodaný kód DPH \"DPH na vstupe - "
                                                "základná sadzba, odpočet po úhrade\" nebol pridaný !")))
        << sSpravy.toStdString();
    EXPECT_FALSE(sSpravy.contains(QStringLiteral("009")) || sSpravy.contains(QStringLiteral("015")))
        << sSpravy.toStdString();
    EXPECT_TRUE(sSpravy.endsWith(QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText())))
        << sSpravy.toStdString();
  }
  const QString sKody = Kody(owner);
  EXPECT_TRUE(sKody.contains(QStringLiteral("004|VST|N|%1").arg(nVlastny))) << sKody.toStdString();
  EXPECT_TRUE(sKody.contains(QStringLiteral("009|VST|A|")) && sKody.contains(QStringLiteral("015|VST|A|")))
      << sKody.toStdString();
  EXPECT_EQ(Verzia(owner), TestVerziaText());
}

// On an upgraded client the VAT period closing carries a received invoice on the
// delivered 009 while it is unpaid, as on a new client: its VAT records go into
// June, dated for the control statement on its first day.
TEST(KodyDPHUpgrade, UpgradedDeferredCodeIsCarriedByTheClosing) {
  TObdobieDPHClient t;
  t.Rok(2025, "A", "013");
  t.Rok(2026, "A", "005");
  PredoslyZoznam(t.s.owner);
  PredoslaVerzia(t.s.owner);
  {
    THlavneOkno okno(t.s.db);
    ASSERT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  t.s.prompter.aMessages.clear();
  const int nKod = t.s.owner
                       .Value(QStringLiteral("SELECT s.cislo_subjektu FROM ksz.subjekty s JOIN ksz.kody_dph_hlavicka h "
                                             "USING (cislo_subjektu) WHERE s.zlozka = 26 AND s.refer = '009' AND "
                                             "h.systemovy = 'A'"))
                       .toInt();
  ASSERT_GT(nKod, 0);
  const int n = t.Faktura({.sSuma = "1350", .sNeuhradene = "1350"});
  t.Riadok(n, 1, nKod);
  t.Riadok(n, 2, t.nKodVst);
  t.ZaznamDPH(n, 1, {.sMesiac = "005", .sZaklad = "1000", .sDPH = "230"});
  t.ZaznamDPH(n, 2, {.sMesiac = "005", .sDPH = "20"});
  EXPECT_TRUE(t.Uzavri().endsWith(QStringLiteral("I|Uzávierka daňového obdobia úspešne vykonaná !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Obdobia(n), QStringLiteral("006/2026 006/2026"));
  EXPECT_EQ(t.DatumKV(n), QStringLiteral("2026-06-01"));
}
