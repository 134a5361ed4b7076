#include "accounting/rules/UCT_StavPenazi.h"

#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Error.h"
#include <gtest/gtest.h>

namespace {

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// The eight figures as "poc/prijem/vydaj/kon | poc/prijem/vydaj/kon" (main, then own currency).
std::string Text(const TUCT_StavPenazi& st) {
  return QStringLiteral("%1/%2/%3/%4 | %5/%6/%7/%8")
      .arg(st.nPocStavTM.ToNumeric(), st.nPrijemTM.ToNumeric(), st.nVydajTM.ToNumeric(), st.nKonStavTM.ToNumeric(),
           st.nPocStavCM.ToNumeric(), st.nPrijemCM.ToNumeric(), st.nVydajCM.ToNumeric(), st.nKonStavCM.ToNumeric())
      .toStdString();
}

// Working year 2026. Bank account A (statements in folder 9111) opened with 1000 /
// 40, account B (folder 9112) with 500 / 500; cash desk K (folder 9113) with 100 /
// 4. Folder 9114 holds the register rows of the ledger.
class UCT_StavPenazi : public testing::Test {
protected:
  UCT_StavPenazi() {
    s.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (9110, 'Účty'), (9111, 'Výpisy A'), "
                             "(9112, 'Výpisy B'), (9113, 'Pokladňa K'), (9114, 'Stav účtov'), (9115, 'Nikoho')"));
    nA = Zaznam(9110, 2025);
    nB = Zaznam(9110, 2025);
    nK = Zaznam(9110, 2025);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, zlozka_bv, poc_stav_tm, poc_stav_cm) "
                                "VALUES (:a, 9111, 1000, 40), (:b, 9112, 500, 500)"),
                 {{QStringLiteral("a"), nA}, {QStringLiteral("b"), nB}});
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.pokladne (cislo_subjektu, zlozka_pk, poc_stav_tm, poc_stav_cm) "
                                "VALUES (:k, 9113, 100, 4)"),
                 {{QStringLiteral("k"), nK}});
  }

  int Zaznam(int nZlozka, int nRok) {
    return s.owner
        .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, vytvoril, zmenil) VALUES (:z, :r, 0, 0) "
                              "RETURNING cislo_subjektu"),
               {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), nRok}})
        .toInt();
  }

  // A statement of account nUcet in its folder: year nRok, date, inflow and outflow
  // in the main and the account's currency (NULL where the text is empty).
  int Vypis(int nUcet, int nRok, const QDate& d, const char* sP, const char* sV, const char* sPcm, const char* sVcm) {
    const int n = Zaznam(nUcet == nA ? 9111 : 9112, nRok);
    const auto v = [](const char* s) { return *s ? QVariant::fromValue(C(s)) : QVariant(); };
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, ucet, datum, prijem, vydaj, "
                                "prijem_cm, vydaj_cm) VALUES (:cs, :u, :d, :p, :v, :pcm, :vcm)"),
                 {{QStringLiteral("cs"), n},
                  {QStringLiteral("u"), nUcet},
                  {QStringLiteral("d"), d},
                  {QStringLiteral("p"), v(sP)},
                  {QStringLiteral("v"), v(sV)},
                  {QStringLiteral("pcm"), v(sPcm)},
                  {QStringLiteral("vcm"), v(sVcm)}});
    return n;
  }

  int Doklad(int nRok, const char* sTyp, const char* sSuma, const char* sSumaCM) {
    const int n = Zaznam(9113, nRok);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, pokladna, typ, suma_dokl, "
                                "suma_dokl_cm) VALUES (:cs, :k, :t, :s, :scm)"),
                 {{QStringLiteral("cs"), n},
                  {QStringLiteral("k"), nK},
                  {QStringLiteral("t"), QString::fromLatin1(sTyp)},
                  {QStringLiteral("s"), QVariant::fromValue(C(sSuma))},
                  {QStringLiteral("scm"), QVariant::fromValue(C(sSumaCM))}});
    return n;
  }

  void Riadok(int nRok, const char* sMD, const char* sDal) {
    const int n = Zaznam(9114, nRok);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.msuc (cislo_subjektu, md_poc, dal_poc) VALUES (:cs, :md, :dal)"),
                 {{QStringLiteral("cs"), n}, {QStringLiteral("md"), QVariant::fromValue(C(sMD))},
                  {QStringLiteral("dal"), QVariant::fromValue(C(sDal))}});
  }

  TClientSession s;
  int nA = 0, nB = 0, nK = 0;
};

// Earlier years' statements go into the opening balance, the working year's into
// receipts and payments, later years' nowhere; empty amounts count as 0.
TEST_F(UCT_StavPenazi, BankAccountAndCashDesk) {
  Vypis(nA, 2024, QDate(2024, 5, 1), "200", "50", "8", "2");
  Vypis(nA, 2025, QDate(2025, 5, 1), "", "25", "", "1");
  Vypis(nA, 2026, QDate(2026, 2, 1), "300", "", "12", "");
  Vypis(nA, 2026, QDate(2026, 3, 1), "10.5", "70.25", "0.42", "2.81");
  Vypis(nA, 2027, QDate(2027, 1, 5), "9999", "0", "9999", "0");
  Vypis(nB, 2025, QDate(2025, 6, 1), "100", "0", "100", "0");
  Vypis(nB, 2026, QDate(2026, 6, 1), "0", "30", "0", "30");

  EXPECT_EQ(Text(GetStavBankovehoUctu(9111)),
            "1125.0000/310.5000/70.2500/1365.2500 | 45.0000/12.4200/2.8100/54.6100");
  EXPECT_EQ(Text(GetStavBankovehoUctu(9112)), "600.0000/0.0000/30.0000/570.0000 | 600.0000/0.0000/30.0000/570.0000");
  // All accounts and all their statements together.
  EXPECT_EQ(Text(GetStavBankovehoUctu(0)),
            "1725.0000/310.5000/100.2500/1935.2500 | 645.0000/12.4200/32.8100/624.6100");
  // A folder that no account uses: nothing at all.
  EXPECT_EQ(Text(GetStavBankovehoUctu(9115)), "0.0000/0.0000/0.0000/0.0000 | 0.0000/0.0000/0.0000/0.0000");

  Doklad(2025, "P", "40", "1.6");
  Doklad(2025, "V", "15", "0.6");
  Doklad(2026, "P", "7.77", "0.31");
  Doklad(2026, "V", "2.5", "0.1");
  Doklad(2026, "X", "1000", "1000");
  EXPECT_EQ(Text(GetStavPokladne(9113)), "125.0000/7.7700/2.5000/130.2700 | 5.0000/0.3100/0.1000/5.2100");
  EXPECT_EQ(Text(GetStavPokladne(0)), "125.0000/7.7700/2.5000/130.2700 | 5.0000/0.3100/0.1000/5.2100");
  EXPECT_EQ(Text(GetStavPokladne(9111)), "0.0000/0.0000/0.0000/0.0000 | 0.0000/0.0000/0.0000/0.0000");
  EXPECT_FALSE(SYS_Error->Failed());
}

// A cash document counts in the year of its register row, whatever year its header
// was written with, and moves with that row's year.
TEST_F(UCT_StavPenazi, CashDocumentCountsInTheYearOfItsRegisterRow) {
  const int nPrijem = Doklad(2026, "P", "40", "1.6");
  const int nVydaj = Doklad(2025, "V", "15", "0.6");
  s.owner.Exec(QStringLiteral("UPDATE ksz.pokladnicne_doklady_hlavicka SET rok = 2027 WHERE cislo_subjektu = :d"),
               {{QStringLiteral("d"), nPrijem}});
  EXPECT_EQ(Text(GetStavPokladne(9113)), "85.0000/40.0000/0.0000/125.0000 | 3.4000/1.6000/0.0000/5.0000");
  s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET rok = 2027 WHERE cislo_subjektu = :d"),
               {{QStringLiteral("d"), nPrijem}});
  s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET rok = 2026 WHERE cislo_subjektu = :d"),
               {{QStringLiteral("d"), nVydaj}});
  EXPECT_EQ(Text(GetStavPokladne(9113)), "100.0000/0.0000/15.0000/85.0000 | 4.0000/0.0000/0.6000/3.4000");
  EXPECT_FALSE(SYS_Error->Failed());
}

// A statement's opening balance is its account's plus every earlier-dated statement
// of that account, of any year; statements of the same day are not in each other's.
TEST_F(UCT_StavPenazi, StatementOpeningBalance) {
  const int nPrvy = Vypis(nA, 2025, QDate(2025, 12, 30), "100", "10", "4", "0.4");
  const int nRano = Vypis(nA, 2026, QDate(2026, 1, 2), "50", "0", "2", "0");
  const int nVecer = Vypis(nA, 2026, QDate(2026, 1, 2), "0", "20", "0", "0.8");
  const int nNeskor = Vypis(nA, 2026, QDate(2026, 1, 3), "", "5", "", "0.2");
  Vypis(nB, 2025, QDate(2025, 1, 1), "777", "0", "777", "0");

  EXPECT_EQ(Text(GetStavVypisu(nPrvy)), "1000.0000/100.0000/10.0000/1090.0000 | 40.0000/4.0000/0.4000/43.6000");
  EXPECT_EQ(Text(GetStavVypisu(nRano)), "1090.0000/50.0000/0.0000/1140.0000 | 43.6000/2.0000/0.0000/45.6000");
  EXPECT_EQ(Text(GetStavVypisu(nVecer)), "1090.0000/0.0000/20.0000/1070.0000 | 43.6000/0.0000/0.8000/42.8000");
  EXPECT_EQ(Text(GetStavVypisu(nNeskor)), "1120.0000/0.0000/5.0000/1115.0000 | 44.8000/0.0000/0.2000/44.6000");
  EXPECT_EQ(Text(GetStavVypisu(999999)), "0.0000/0.0000/0.0000/0.0000 | 0.0000/0.0000/0.0000/0.0000");
  EXPECT_FALSE(SYS_Error->Failed());
}

// The opening debit and credit of a year, each rounded to cents by the database,
// agree or not; rows of other years do not count.
TEST_F(UCT_StavPenazi, OpeningBalancesOfTheLedgerAgree) {
  const struct {
    const char* sMD1;
    const char* sMD2;
    const char* sDal;
    bool bRovnake;
    const char* sMD;
    const char* sDalSum;
  } aCases[] = {
      {"600.002", "400.002", "1000.001", true, "1000.0000", "1000.0000"},
      {"1000.005", "0", "1000.004", false, "1000.0100", "1000.0000"},
      {"0.0049", "0", "-0.0049", true, "0.0000", "0.0000"},
      {"250.10", "-50.10", "200", true, "200.0000", "200.0000"},
  };
  int nRok = 2030;
  for (const auto& c : aCases) {
    ++nRok;
    Riadok(nRok, c.sMD1, "0");
    Riadok(nRok, c.sMD2, c.sDal);
    Riadok(nRok + 100, "5", "0"); // another year
    Currency nMD, nDal;
    EXPECT_EQ(GetPocStavUctov(QString::number(nRok), nMD, nDal), c.bRovnake) << c.sMD1 << " " << c.sDal;
    EXPECT_EQ(nMD.ToNumeric().toStdString(), c.sMD);
    EXPECT_EQ(nDal.ToNumeric().toStdString(), c.sDalSum);
  }
  // A year without a ledger: both 0, in agreement.
  Currency nMD = C("1"), nDal = C("2");
  EXPECT_TRUE(GetPocStavUctov(QStringLiteral("1999"), nMD, nDal));
  EXPECT_EQ(nMD, Currency());
  EXPECT_EQ(nDal, Currency());
  EXPECT_FALSE(SYS_Error->Failed());
}

} // namespace
