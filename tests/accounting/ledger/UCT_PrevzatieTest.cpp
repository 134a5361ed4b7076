#include "UCT_PrevzatieRiadkovo.h"
#include "accounting/ledger/FNC_PrevzatieForm.h"
#include "accounting/ledger/UCT_PrevzatiePohybov.h"

#include "accounting/ledger/UCT_MsucForm.h"
#include "LedgerMessages.h"
#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <random>

namespace {

using TSkupiny = TUCT_PrevzatiePohybov::TSkupiny;

// A client in its working year 2026 with the previous year closed; its journal is
// written directly: source documents in the internal documents' folder 230 and in
// folders of the fixed-asset (506), warehouse (707) and payroll (923) classes.
class UCT_PrevzatieTest : public testing::Test {
protected:
  static constexpr int nMajetok = 9050, nSklad = 9051, nMzdy = 9052;

  UCT_PrevzatieTest() {
    s.AsOwner(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2025, 'A', '1'), (2026, 'N', '1');"
        "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy) VALUES (506, 'Majetok', 'D'), (707, 'Sklad', 'D'), "
        "(923, 'Mzdy', 'D') ON CONFLICT DO NOTHING;"
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat) VALUES (9050, 'Majetok', 506, 'N', 'N'), "
        "(9051, 'Sklad', 707, 'N', 'N'), (9052, 'Mzdy', 923, 'N', 'N');"));
    const TSYS_Result u = s.owner.Exec(QStringLiteral(
        "SELECT s.cislo_subjektu FROM ksz.subjekty s JOIN ksz.uctovny_rozvrh r ON r.cislo_subjektu = s.cislo_subjektu "
        "WHERE s.zlozka = 17 ORDER BY s.refer LIMIT 8"));
    for (int i = 0; i < u.RowCount(); ++i)
      aUcty << int(u.AsInteger(i, 0));
  }

  // The flags (p_utvar, p_partner, p_doklad ...) of account nUcet, the others off.
  void Priznaky(int nUcet, const QStringList& aPriznaky) {
    QStringList aSet;
    for (const char* p : {"p_utvar", "p_okruh", "p_partner", "p_parznak", "p_pracovnik", "p_stroj", "p_skpmat", "p_doklad"})
      aSet << QStringLiteral("%1 = '%2'").arg(QLatin1String(p), aPriznaky.contains(QLatin1String(p)) ? QStringLiteral("A")
                                                                                                     : QStringLiteral("N"));
    s.AsOwner(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET %1 WHERE cislo_subjektu = %2").arg(aSet.join(QLatin1String(", "))).arg(nUcet));
  }
  // A register row of folder nZlozka in year nRok; its record number.
  int Zaznam(int nZlozka, int nRok = 2026, const QString& sRefer = {}) {
    return s.owner
        .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, datum_vzniku, datum_zmeny) VALUES (:z, :r, "
                              "coalesce(:refer, 'D' || currval(pg_get_serial_sequence('ksz.subjekty', 'cislo_subjektu'))), "
                              "localtimestamp, localtimestamp) RETURNING cislo_subjektu"),
               {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), nRok},
                {QStringLiteral("refer"), sRefer.isEmpty() ? QVariant() : QVariant(sRefer)}})
        .toInt();
  }
  struct TStrana {
    TStrana(int nUcet = 0, int nUtvar = 0, int nPartner = 0, QString sParznak = {})
        : nUcet(nUcet), nUtvar(nUtvar), nPartner(nPartner), sParznak(std::move(sParznak)) {}
    int nUcet, nUtvar, nPartner;
    QString sParznak;
  };
  // A journal line of document nDoklad (its register row in folder 23 of year nRok).
  int Riadok(int nDoklad, const TStrana& md, const TStrana& dal, const QString& sSuma, int nMesiac,
             const QString& sPrevzaty = QStringLiteral("N"), int nRok = 2026) {
    const int n = Zaznam(23, nRok, QStringLiteral("L%1").arg(++nRiadkov));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, md_utvar, "
                                "md_partner, md_parznak, dal_ucet, dal_utvar, dal_partner, dal_parznak, suma, datum, "
                                "prevzaty, mesiac) VALUES (:cs, :doklad, 1, :mu, :mut, :mp, :mz, :du, :dut, :dp, :dz, "
                                ":suma::numeric, localtimestamp, :prevzaty, :mesiac)"),
                 {{QStringLiteral("cs"), n},
                  {QStringLiteral("doklad"), nDoklad},
                  {QStringLiteral("mu"), md.nUcet},
                  {QStringLiteral("mut"), md.nUtvar},
                  {QStringLiteral("mp"), md.nPartner},
                  {QStringLiteral("mz"), md.sParznak.isNull() ? QStringLiteral("") : md.sParznak},
                  {QStringLiteral("du"), dal.nUcet},
                  {QStringLiteral("dut"), dal.nUtvar},
                  {QStringLiteral("dp"), dal.nPartner},
                  {QStringLiteral("dz"), dal.sParznak.isNull() ? QStringLiteral("") : dal.sParznak},
                  {QStringLiteral("suma"), sSuma},
                  {QStringLiteral("prevzaty"), sPrevzaty},
                  {QStringLiteral("mesiac"), nMesiac}});
    return n;
  }
  QString Text(const QString& sSql) { return s.module.SQLConnect.Value(sSql).toString(); }
  // The year's ledger and the whole journal as the working session sees them: every
  // column of each ledger row but its record number and code, with who made and
  // changed its register row, in a fixed order; the ledger codes in order; each
  // journal line's mark and who changed it last.
  QString Stav() {
    QStringList aStlpce{QStringLiteral("ucet"), QStringLiteral("utvar"), QStringLiteral("okruh"), QStringLiteral("partner"),
                        QStringLiteral("parznak"), QStringLiteral("pracovnik"), QStringLiteral("stroj"),
                        QStringLiteral("skpmat"), QStringLiteral("doklad"), QStringLiteral("md_poc"), QStringLiteral("dal_poc")};
    for (const char* sStrana : {"md", "dal"})
      for (int n = 1; n <= 12; ++n)
        aStlpce << QLatin1String(sStrana) + QString::number(n);
    aStlpce << QStringLiteral("md") << QStringLiteral("dal") << QStringLiteral("vymazat");
    QStringList aHodnoty;
    for (const QString& c : aStlpce)
      aHodnoty << QStringLiteral("coalesce(m.%1::text, 'NULL')").arg(c);
    const QString sRiadok = QStringLiteral("concat_ws('|', ") + aHodnoty.join(QLatin1String(", ")) +
                            QStringLiteral(", coalesce(z.nazov, 'NULL'), coalesce(z.vytvoril::text, 'NULL'), "
                                           "coalesce(z.zmenil::text, 'NULL'), z.zlozka)");
    return Text(QStringLiteral("SELECT string_agg(r, E'\\n' ORDER BY r) FROM (SELECT ") + sRiadok +
                QStringLiteral(" AS r FROM ksz.msuc m JOIN ksz.subjekty z ON z.cislo_subjektu = m.cislo_subjektu "
                               "WHERE z.rok = 2026) x")) +
           QStringLiteral("\ncodes: ") +
           Text(QStringLiteral("SELECT string_agg(z.refer, ' ' ORDER BY z.refer) FROM ksz.msuc m JOIN ksz.subjekty z "
                               "ON z.cislo_subjektu = m.cislo_subjektu WHERE z.rok = 2026")) +
           QStringLiteral("\njournal: ") +
           Text(QStringLiteral("SELECT string_agg(z.refer || d.prevzaty || coalesce(z.zmenil::text, '-'), ' ' ORDER BY "
                               "z.refer) FROM ksz.dennik d JOIN ksz.subjekty z ON z.cislo_subjektu = d.cislo_subjektu"));
  }
  // The line-by-line take-over inside a transaction that is rolled back: its
  // result and the state it left before the rollback.
  std::pair<bool, QString> Riadkovo(const TSkupiny& skupiny) {
    SYS_Error->Reset();
    EXPECT_TRUE(s.module.FBeginTransaction());
    const bool bOk = TUCT_PrevzatieRiadkovo::Prevezmi(skupiny);
    const QString sStav = Stav();
    SYS_Error->SetFail(QStringLiteral("späť"));
    s.module.FEndTransaction();
    SYS_Error->Reset();
    return {bOk, sStav};
  }
  bool Prevezmi(const TSkupiny& skupiny = {}) {
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    return TUCT_PrevzatiePohybov::Prevezmi(skupiny);
  }
  QStringList Spravy(TMsgKind nKind) const { return ::Spravy(s.prompter, nKind); }

  TClientSession s;
  QList<int> aUcty;
  int nRiadkov = 0;
};

// Random journals: accounts with random flags, lines with dimensions their accounts
// do not require (and pairing symbols with trailing blanks), amounts of four
// decimals of both signs, lines taken over already, lines of the previous year,
// ledger rows there before (some with NULL dimensions and months), random groups.
// The set-based take-over leaves exactly the ledger and journal of the line-by-line one.
TEST_F(UCT_PrevzatieTest, SetBasedEqualsLineByLine) {
  for (int nPripad = 1; nPripad <= 12; ++nPripad) {
    SCOPED_TRACE(nPripad);
    std::mt19937 g(9050u + unsigned(nPripad));
    const auto fNahoda = [&](int nOd, int nDo) { return std::uniform_int_distribution<int>(nOd, nDo)(g); };
    s.AsOwner(QStringLiteral("DELETE FROM ksz.msuc; DELETE FROM ksz.dennik; "
                             "DELETE FROM ksz.subjekty WHERE zlozka IN (23, 24, 230, 9050, 9051, 9052)"));
    const char* const aMozne[] = {"p_utvar", "p_partner", "p_parznak", "p_doklad"};
    QHash<int, QStringList> aPriznaky;
    for (int nUcet : aUcty) {
      QStringList a;
      for (const char* p : aMozne)
        if (fNahoda(0, 2) == 0)
          a << QLatin1String(p);
      Priznaky(nUcet, a);
      aPriznaky[nUcet] = a;
    }
    QList<int> aDoklady;
    for (int i = 0; i < 4; ++i)
      aDoklady << Zaznam(230);
    aDoklady << Zaznam(nMajetok) << Zaznam(nSklad) << Zaznam(nMzdy) << 999999;
    // Dimension values are register rows of the chart, whatever they stand for.
    const QList<int> aRozmery{aUcty[0], aUcty[1], aUcty[2]};
    const QStringList aZnaky{QString(), QStringLiteral("P1"), QStringLiteral("P1 "), QStringLiteral("P2")};
    const auto fStrana = [&](bool bUplna) {
      TStrana st;
      st.nUcet = aUcty[fNahoda(0, int(aUcty.size()) - 1)];
      const QStringList& p = aPriznaky[st.nUcet];
      const auto fRozmer = [&](const char* sPriznak) {
        const bool bPovinny = p.contains(QLatin1String(sPriznak));
        return (bPovinny && bUplna) || fNahoda(0, 1) ? aRozmery[fNahoda(0, 2)] : 0;
      };
      st.nUtvar = fRozmer("p_utvar");
      st.nPartner = fRozmer("p_partner");
      st.sParznak = (p.contains(QLatin1String("p_parznak")) && bUplna) || fNahoda(0, 1) ? aZnaky[fNahoda(1, 3)] : QString();
      return st;
    };
    const int nRiadky = fNahoda(20, 50);
    for (int i = 0; i < nRiadky; ++i) {
      const QString sSuma = QString::number(fNahoda(-100000, 400000) / 10000.0, 'f', 4);
      Riadok(aDoklady[fNahoda(0, int(aDoklady.size()) - 1)], fStrana(true), fStrana(true),
             fNahoda(0, 9) == 0 ? QStringLiteral("0.0001") : sSuma, fNahoda(1, 12),
             fNahoda(0, 6) == 0 ? QStringLiteral("A") : QStringLiteral("N"), fNahoda(0, 9) == 0 ? 2025 : 2026);
    }
    // Ledger rows there before, each of its own combination: what the lines of an
    // account without flags add to, one with NULL dimensions and months.
    s.AsOwner(QStringLiteral(
                  "WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, datum_vzniku, datum_zmeny) VALUES "
                  "(24, 2026, '00000001', localtimestamp, localtimestamp), (24, 2026, '00000002', localtimestamp, "
                  "localtimestamp) RETURNING cislo_subjektu, refer) INSERT INTO ksz.msuc (cislo_subjektu, ucet, utvar, "
                  "partner, parznak, doklad, md_poc, md3, dal3, md, dal) SELECT cislo_subjektu, CASE refer WHEN "
                  "'00000001' THEN %1 ELSE %2 END, CASE refer WHEN '00000001' THEN 0 END, 0, CASE refer WHEN "
                  "'00000001' THEN '' END, 0, CASE refer WHEN '00000001' THEN 10.5 END, CASE refer WHEN '00000002' "
                  "THEN 1.25 END, NULL, 7, NULL FROM z")
                  .arg(aUcty[0])
                  .arg(aUcty[1]));
    Priznaky(aUcty[0], {});
    Priznaky(aUcty[1], {});
    aPriznaky[aUcty[0]].clear();
    aPriznaky[aUcty[1]].clear();
    const TSkupiny skupiny{fNahoda(0, 3) > 0, fNahoda(0, 1) == 1, fNahoda(0, 1) == 1, fNahoda(0, 1) == 1};
    const QString sPred = Stav();
    const auto [bRiadkovo, sRiadkovo] = Riadkovo(skupiny);
    ASSERT_TRUE(bRiadkovo) << s.Messages().toStdString();
    ASSERT_EQ(Stav(), sPred) << "the line-by-line run was not rolled back";
    EXPECT_TRUE(Prevezmi(skupiny)) << s.Messages().toStdString();
    EXPECT_EQ(Stav(), sRiadkovo);
    EXPECT_NE(Stav(), sPred);
  }
}

// A seeded journal: an account kept per document, one kept per partner, one with no
// flags. Through the dialog, with payroll not installed.
class UCT_PrevzatieDennikTest : public UCT_PrevzatieTest {
protected:
  UCT_PrevzatieDennikTest() {
    nPerDoklad = aUcty[0];
    nPartnerUcet = aUcty[1];
    nBez = aUcty[2];
    Priznaky(nPerDoklad, {QStringLiteral("p_doklad")});
    Priznaky(nPartnerUcet, {QStringLiteral("p_partner")});
    Priznaky(nBez, {});
    nPartner = Zaznam(11, 0, QStringLiteral("P100"));
    nDoklad1 = Zaznam(230, 2026, QStringLiteral("ID000001"));
    nDoklad2 = Zaznam(230, 2026, QStringLiteral("ID000002"));
    nMzdyDoklad = Zaznam(nMzdy, 2026, QStringLiteral("MZ01"));
    nMajetokDoklad = Zaznam(nMajetok, 2026, QStringLiteral("MA01"));
    Riadok(nDoklad1, {nPerDoklad}, {nBez}, QStringLiteral("100.5"), 1);
    Riadok(nDoklad2, {nPerDoklad}, {nBez}, QStringLiteral("20"), 1);
    // A reversing line lowers both sides; the same combination on both sides adds to
    // both columns of one row; the partner is dropped where the account wants none.
    Riadok(nDoklad1, {nPerDoklad}, {nBez, 0, nPartner}, QStringLiteral("-0.5"), 1);
    Riadok(nDoklad2, {nBez}, {nBez}, QStringLiteral("0.0001"), 12);
    Riadok(nMajetokDoklad, {nBez}, {nPartnerUcet, 0, nPartner}, QStringLiteral("30"), 6);
    // A source without a register row counts with the financial documents.
    Riadok(987654, {nBez}, {nPartnerUcet, 0, nPartner}, QStringLiteral("4"), 6);
    nMzdyRiadok = Riadok(nMzdyDoklad, {nBez}, {nPartnerUcet, 0, nPartner}, QStringLiteral("7.25"), 12);
    Riadok(nDoklad1, {nBez}, {nBez}, QStringLiteral("1000"), 2, QStringLiteral("A"));
    Riadok(nDoklad1, {nBez}, {nBez}, QStringLiteral("2000"), 2, QStringLiteral("N"), 2025);
  }
  // Function 5 as the function menu runs it: the dialog's set-up, the groups as
  // the test leaves them, then the handler; nWidgety: the widgets the handler created.
  bool Spusti(const std::function<void(TFNC_PrevzatieForm&)>& fVolby = {}) {
    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    if (!CreateFunkcia(25, TUCT_PrevzatiePohybov::nFunkcia, prehlad, 24))
      return false;
    auto* pDialog = dynamic_cast<TFNC_PrevzatieForm*>(prehlad->frmParam.get());
    EXPECT_NE(pDialog, nullptr);
    bool bOk = pDialog && pDialog->FInit({});
    if (bOk && fVolby)
      fVolby(*pDialog);
    if (bOk) {
      SYS_Error->ResetRun();
      const TCreatedWidgets created;
      bOk = prehlad->FOstatne();
      nWidgety = created.Count();
    }
    FreeFunkcia(prehlad);
    return bOk;
  }
  QString Refer(int n) { return Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(n)); }
  // The year's ledger rows: account code, partner, document code, debit months with
  // an amount, credit months with an amount, closing balances.
  QString Kniha() {
    QStringList aMd, aDal;
    for (int n = 1; n <= 12; ++n) {
      aMd << QStringLiteral("CASE WHEN m.md%1 IS NOT NULL THEN 'md%1=' || m.md%1 END").arg(n);
      aDal << QStringLiteral("CASE WHEN m.dal%1 IS NOT NULL THEN 'dal%1=' || m.dal%1 END").arg(n);
    }
    return Text(QStringLiteral("SELECT string_agg(r, ' ; ' ORDER BY r) FROM (SELECT concat_ws(' ', u.refer, p.refer, "
                               "d.refer, %1, %2, 'md=' || m.md, 'dal=' || m.dal) AS r FROM ksz.msuc m JOIN ksz.subjekty z "
                               "ON z.cislo_subjektu = m.cislo_subjektu LEFT JOIN ksz.subjekty u ON u.cislo_subjektu = "
                               "m.ucet LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = m.partner LEFT JOIN ksz.subjekty d "
                               "ON d.cislo_subjektu = m.doklad WHERE z.rok = 2026) x")
                    .arg(aMd.join(QLatin1String(", ")), aDal.join(QLatin1String(", "))));
  }
  int nPerDoklad = 0, nPartnerUcet = 0, nBez = 0, nPartner = 0, nWidgety = -1;
  int nDoklad1 = 0, nDoklad2 = 0, nMzdyDoklad = 0, nMajetokDoklad = 0, nMzdyRiadok = 0;
};

TEST_F(UCT_PrevzatieDennikTest, TakesOverTheOpenLines) {
  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '0' WHERE param_name = 'mzdy_installed'"));
  ASSERT_TRUE(Spusti()) << s.Messages().toStdString();
  EXPECT_EQ(nWidgety, 0) << "the take-over is a batch job";
  EXPECT_EQ(Spravy(TMsgKind::Fail), QStringList()) << s.Messages().toStdString();
  EXPECT_EQ(Spravy(TMsgKind::Info), (QStringList{QStringLiteral("Zahájenie prevzatia účtovných pohybov ..."),
                                                 QStringLiteral("Prevzatie účtovných pohybov bolo úspešne vykonané !")}));
  const QString sUcetD = Refer(nPerDoklad), sUcetP = Refer(nPartnerUcet), sUcetB = Refer(nBez);
  QStringList aOcakavane{
      sUcetD + QStringLiteral(" ID000001 md1=100.0000 md=100.0000 dal=0.0000"),
      sUcetD + QStringLiteral(" ID000002 md1=20.0000 md=20.0000 dal=0.0000"),
      sUcetP + QStringLiteral(" P100 dal6=34.0000 md=0.0000 dal=34.0000"),
      sUcetB + QStringLiteral(" md6=34.0000 md12=0.0001 dal1=120.0000 dal12=0.0001 md=34.0001 dal=120.0001"),
  };
  aOcakavane.sort();
  EXPECT_EQ(Kniha(), aOcakavane.join(QStringLiteral(" ; ")));
  // Every month column holds the sum of the lines taken over, on each side.
  for (const char* sStrana : {"md", "dal"})
    for (int n = 1; n <= 12; ++n)
      EXPECT_EQ(Text(QStringLiteral("SELECT coalesce(sum(m.%1%2), 0)::text FROM ksz.msuc m").arg(QLatin1String(sStrana)).arg(n)),
                Text(QStringLiteral("SELECT coalesce(sum(d.suma), 0)::text FROM ksz.dennik d JOIN ksz.subjekty z ON "
                                    "z.cislo_subjektu = d.cislo_subjektu WHERE z.rok = 2026 AND d.prevzaty = 'A' AND "
                                    "d.mesiac = %2 AND z.refer <> 'L8' AND d.%1_ucet <> 0")
                         .arg(QLatin1String(sStrana))
                         .arg(n)))
          << sStrana << n;
  // The payroll line stays open, as do the previous year's; the rest is marked.
  EXPECT_EQ(Text(QStringLiteral("SELECT string_agg(z.refer, ' ' ORDER BY z.refer) FROM ksz.dennik d JOIN ksz.subjekty z "
                                "ON z.cislo_subjektu = d.cislo_subjektu WHERE d.prevzaty = 'N'")),
            QStringLiteral("L7 L9"));
  EXPECT_EQ(Text(QStringLiteral("SELECT d.prevzaty FROM ksz.dennik d WHERE d.cislo_subjektu = %1").arg(nMzdyRiadok)),
            QStringLiteral("N"));

  // A second run takes nothing: the dialog offers nothing and the ledger stays.
  const QString sStav = Stav();
  bool bOkPovoleny = true;
  ASSERT_TRUE(Spusti([&](TFNC_PrevzatieForm& d) { bOkPovoleny = d.btnOK->isEnabled(); })) << s.Messages().toStdString();
  EXPECT_FALSE(bOkPovoleny);
  EXPECT_EQ(Stav(), sStav);
}

// Lines that cannot be taken over fail the run with the texts of the line's side,
// and nothing of it is left, neither ledger rows nor marks of the lines before.
TEST_F(UCT_PrevzatieDennikTest, RefusedLineRollsEverythingBack) {
  const QString sVykonanie = QStringLiteral("Chyba pri vykonaní funkcie !\r\rChybové hlásenie:\r");
  const QString sNeuspesne = QStringLiteral("Prevzatie účtovných pohybov nebolo úspešné !");
  struct TCase {
    const char* sName;
    int nMesiac;
    bool bBezPartnera; // the credit side on the partner account without a partner
    QStringList aChyby;
  } aCases[] = {
      {"month 13", 13, false,
       {sVykonanie + QStringLiteral("Účtovný mesiac 13 nie je mesiacom roka 1 až 12 !"),
        QStringLiteral("Chyba pri prevzatí pohybu dokladu ID000002, strana MD !"), sNeuspesne}},
      {"required partner missing", 5, true,
       {QStringLiteral("Pre účet \"%1\" partner je povinný údaj !").arg(Refer(nPartnerUcet)),
        sVykonanie + QStringLiteral("Chyba pri uložení stavu účtov !"),
        QStringLiteral("Chyba pri prevzatí pohybu dokladu ID000002, strana DAL !"), sNeuspesne}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    const int n = Riadok(nDoklad2, {nBez}, {c.bBezPartnera ? nPartnerUcet : nBez}, QStringLiteral("1"), c.nMesiac);
    const QString sPred = Stav();
    EXPECT_FALSE(Prevezmi());
    EXPECT_EQ(Spravy(TMsgKind::Fail), c.aChyby);
    EXPECT_EQ(Stav(), sPred);
    s.AsOwner(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(n));
  }
  // The line-by-line take-over refuses the same lines.
  Riadok(nDoklad2, {nBez}, {nPartnerUcet}, QStringLiteral("1"), 5);
  EXPECT_FALSE(Riadkovo({}).first);
}

// The dialog refuses a closed year, a closed journal and a previous year whose
// closing runs; otherwise it counts per group and offers OK only when something of
// the checked groups is open.
TEST_F(UCT_PrevzatieDennikTest, DialogRefusesAndCounts) {
  struct TCase {
    const char* sName;
    QString sUzavierky; // rows of ksz.uzavierky: (rok, uzavrety, krok)
    QString sChyba;
  } aCases[] = {
      {"closed year", QStringLiteral("(2025, 'A', '1'), (2026, 'A', '1')"),
       QStringLiteral("Rok 2026 je uzavretý, prevzatie účtovných pohybov nie je povolené !")},
      {"journal closed", QStringLiteral("(2025, 'A', '1'), (2026, 'N', '3')"),
       QStringLiteral("Denník je uzavretý, prevzatie účtovných pohybov nie je povolené !")},
      {"previous closing runs", QStringLiteral("(2025, 'N', '5'), (2026, 'N', '1')"),
       QStringLiteral("Prebieha ročná uzávierka predchádzajúceho roka 2025, prevzatie účtovných pohybov nie je povolené !")},
      {"no previous year", QStringLiteral("(2026, 'N', '2')"), QString()},
  };
  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '1' WHERE param_name = 'sklad_installed';"
                           "UPDATE ksz.global_param SET param_value = NULL WHERE param_name = 'mzdy_installed'"));
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    s.AsOwner(QStringLiteral("DELETE FROM ksz.uzavierky; INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES ") + c.sUzavierky);
    TFNC_PrevzatieForm d;
    d.FormCreate();
    SYS_Error->Reset();
    s.prompter.aMessages.clear();
    EXPECT_EQ(d.FInit({}), c.sChyba.isEmpty());
    EXPECT_EQ(Spravy(TMsgKind::Fail), c.sChyba.isEmpty() ? QStringList() : QStringList{c.sChyba});
    if (!c.sChyba.isEmpty())
      continue;
    EXPECT_TRUE(d.chkSklad->isEnabled() && d.chkSklad->isChecked());
    EXPECT_FALSE(d.chkMzdy->isEnabled() || d.chkMzdy->isChecked());
    const auto fPocty = [&] {
      QStringList a;
      for (QLabel* p : {d.lblDoklady1, d.lblDoklady2, d.lblMajetok1, d.lblMajetok2, d.lblSklad1, d.lblSklad2,
                        d.lblMzdy1, d.lblMzdy2})
        a << p->text();
      return a.join(QLatin1Char(' '));
    };
    // Of the financial documents' 6 lines of 2026 one is taken over; the line
    // without a source folder is in no count.
    EXPECT_EQ(fPocty(), QStringLiteral("1 5 0 1 0 0 0 1"));
    EXPECT_TRUE(d.btnOK->isEnabled());
    d.chkDoklady->click();
    EXPECT_TRUE(d.btnOK->isEnabled()); // the fixed-asset line is open
    d.chkMajetok->click();
    EXPECT_FALSE(d.btnOK->isEnabled());
    d.chkMajetok->click();
    EXPECT_TRUE(d.btnOK->isEnabled());
  }
}

// The ledger row's partner and document lookups offer the partners and the internal
// documents (before, both refused: no folder to choose from).
TEST_F(UCT_PrevzatieDennikTest, PartnerAndDocumentLookups) {
  const TSYS_PickSubjekt oldPicker = SYS_PickSubjekt();
  InstallSYS_HladajForm();
  // Rows are typed only in step 7 of the previous year's closing.
  s.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET krok = '7' WHERE rok = 2025;"
                           "INSERT INTO ksz.interne_doklady_hlavicka (cislo_subjektu) VALUES (%1), (%2)")
                .arg(nDoklad1)
                .arg(nDoklad2));
  TUCT_MsucForm f;
  ASSERT_TRUE(f.FReset(24));
  const auto fZoznam = [&](TSYS_ButtonEdit* pEditor) {
    QStringList a;
    OnModalWindow([&](QWidget* pModal) {
      if (auto* p = qobject_cast<TSYS_HladajForm*>(pModal)) {
        const TSYS_DataSet& ds = p->GetFormGrid()->Hlavicka;
        for (int r = 0; r < ds.RecordCount(); ++r)
          a << ds.RowText(r, ds.FieldByName(QStringLiteral("refer")).Index());
      }
      pModal->close();
    });
    emit pEditor->Pick();
    return a;
  };
  // The one partner is taken without a window.
  emit f.DBPartner->Pick();
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("partner")).AsInteger(), nPartner) << s.Messages().toStdString();
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("partner_refer")).AsString(), QStringLiteral("P100"));
  EXPECT_EQ(fZoznam(f.DBDoklad), (QStringList{QStringLiteral("ID000001"), QStringLiteral("ID000002")})) << s.Messages().toStdString();
  SYS_PickSubjekt() = oldPicker;
}

// A second take-over of the year waits for the first to commit, then finds nothing
// left: no amount reaches the ledger twice.
TEST_F(UCT_PrevzatieDennikTest, SecondTakeOverWaitsForTheFirst) {
  ASSERT_TRUE(s.module.FBeginTransaction());
  ASSERT_TRUE(TUCT_PrevzatiePohybov::Prevezmi({})) << s.Messages().toStdString();
  const QString sPrvy = Stav();
  bool bDruhy = false;
  {
    TSecondSession druhy(s.db, [&] { bDruhy = TUCT_PrevzatiePohybov::Prevezmi({}); });
    EXPECT_TRUE(druhy.WaitsForLock(s.owner));
    EXPECT_TRUE(s.module.FEndTransaction());
    druhy.Join();
  }
  EXPECT_TRUE(bDruhy);
  EXPECT_EQ(Stav(), sPrvy);
}

} // namespace
