#include "money/HlavneOkno.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/ui/forms/SYS_DokladForm.h"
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
  EXPECT_FALSE(sKody.contains(QStringLiteral("009|"))) << sKody.toStdString();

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
