#include "MzdPrikazClient.h"

#include "support/QStringPrint.h"
#include "system/data/connection/SYS_Params.h"

#include <gtest/gtest.h>

namespace {

QVariant Suma(const char* s) { return CurrVar(Currency(QString::fromLatin1(s))); }

// The rows of kind sDruh (a prefix), in order.
QStringList Druhu(const QStringList& a, const QString& sDruh) {
  QStringList b;
  for (const QString& s : a)
    if (s.section(QLatin1Char('|'), 9, 9).startsWith(sDruh))
      b << s;
  return b;
}

} // namespace

// A deduction goes to the employee's account whose code is its type's mark and its
// ordinal, with the deductions' constant symbol; one marked to be left out is
// reported and skipped. Net pay goes to the account "M1" of employees whose main
// employment of the month exists, with a month token expanded and a specific
// symbol with "-" emptied; an employee without the account gets no row.
TEST(SLU_MzdPrikaz, EmployeesDeductionsAndNetPayGoToTheirAccounts) {
  TMzdPrikazClient t;
  const int nNovak = t.Zamestnanec(QStringLiteral("E1"), QStringLiteral("Novák Ján"));
  t.Ucet(nNovak, QStringLiteral("M1"), QStringLiteral("1111222209"), QStringLiteral("\\m2026"), QStringLiteral("12-3"));
  t.Ucet(nNovak, QStringLiteral("P2"), QStringLiteral("5557"), QStringLiteral("99"), QStringLiteral("77"));
  t.Ucet(nNovak, QStringLiteral("P1"), QStringLiteral("44441"));
  const int nPozicka = t.DruhZrazky(QStringLiteral("451"), QStringLiteral("Splátka pôžičky"), QStringLiteral("P"));
  t.Zrazka(nNovak, 5, nPozicka, "50", 2);
  t.Zrazka(nNovak, 5, nPozicka, "30", 1, "A");
  t.Zrazka(nNovak, 4, nPozicka, "70", 2); // another month
  t.Vypocet(nNovak, 5, {{QStringLiteral("ucet"), Suma("800")}, {QStringLiteral("zaloha"), Suma("100")}});
  const int nBezUctu = t.Zamestnanec(QStringLiteral("E2"), QStringLiteral("Bez Účtu"));
  t.Vypocet(nBezUctu, 5, {{QStringLiteral("ucet"), Suma("500")}});
  const int nVedlajsi = t.Zamestnanec(QStringLiteral("E3"), QStringLiteral("Len Vedľajší"));
  t.Ucet(nVedlajsi, QStringLiteral("M1"), QStringLiteral("33339"));
  t.Vloz("mzd_vypocet", {{QStringLiteral("cislo_subjektu"), t.Zaznam(931, QStringLiteral("V3"))},
                         {QStringLiteral("pracovnik"), nVedlajsi},
                         {QStringLiteral("mesiac"), 5},
                         {QStringLiteral("ucet"), Suma("300")}});
  t.Uvazok(nVedlajsi, 5, "N", 0);

  TSLU_MzdPrikaz::TVolby v = t.Volby();
  v.bOstatne = false;
  EXPECT_EQ(t.Spusti(v), (QStringList{QStringLiteral("Novák Ján|5557|1100|50.00|99|3558|77|E1|Pôžička|BP"),
                                      QStringLiteral("Novák Ján|1111222209|1100|800.00|052026|0138||E1|výplata|BM")}));
  EXPECT_TRUE(t.s.MessageTexts().contains(
      QStringLiteral("Zamestnanec E1 - Novák Ján, zrážka \"Splátka pôžičky\" na sumu 30.00 EUR nebude zahrnutá v "
                     "prevodnom príkaze (vynechať = ANO) !")))
      << t.s.Messages().toStdString();
}

// The payroll month being processed pays the standing advances of the main
// contracts, though a computation of it exists; another month pays what its
// computation advanced. The replacing word stands for every employee's name.
TEST(SLU_MzdPrikaz, AdvancesOfTheCurrentMonthAreTheStandingOnes) {
  TMzdPrikazClient t;
  const int nNovak = t.Zamestnanec(QStringLiteral("E1"), QStringLiteral("Novák Ján"));
  t.Ucet(nNovak, QStringLiteral("M1"), QStringLiteral("1111222209"), QStringLiteral("\\m2026"));
  t.StalaZaloha(nNovak, "200");
  t.Vypocet(nNovak, 5, {{QStringLiteral("zaloha"), Suma("100")}});
  t.Vypocet(nNovak, 4, {{QStringLiteral("zaloha"), Suma("150")}});
  const int nVedlajsi = t.Zamestnanec(QStringLiteral("E2"), QStringLiteral("Len Vedľajší"));
  t.Ucet(nVedlajsi, QStringLiteral("M1"), QStringLiteral("33339"));
  t.StalaZaloha(nVedlajsi, "90", false);
  const struct {
    int nMesiac;
    const char* sRiadok;
  } cases[] = {{5, "zamestnanec|1111222209|1100|200.00|052026|0138||E1|záloha|BM"},
               {4, "zamestnanec|1111222209|1100|150.00|042026|0138||E1|záloha|BM"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nMesiac);
    TSLU_MzdPrikaz::TVolby v = t.Volby(c.nMesiac);
    v.bZrazky = v.bVyplaty = v.bOstatne = false;
    v.bZalohy = true;
    v.sNahrada = QStringLiteral("zamestnanec");
    EXPECT_EQ(t.Spusti(v), QStringList{QString::fromUtf8(c.sRiadok)});
  }
}

// The tax office's rows by the month's advance tax D, withholding tax Z, bonus B
// and the deductions R paid with the tax (wage type 470), with and without a
// withholding-tax payee, and with the bonus also taken off the withholding tax.
TEST(SLU_MzdPrikaz, TaxRowsFollowTheBonusAndTheWithholdingPayee) {
  const struct {
    const char *sD, *sZ, *sB, *sR;
    bool bZrazkovy;
    const char* sOdpoc;
    QStringList aRiadky;
  } cases[] = {
      {"100", "20", "130", "0", false, "N", {QStringLiteral("Daňový úrad|7000123467|0900|20.00|17000526|1148|||daň|01")}},
      {"100", "20", "130", "0", false, "A", {}},
      {"100", "0", "0", "30", false, "N", {QStringLiteral("Daňový úrad|7000123467|0900|130.00|17000526|1148|||daň|01")}},
      {"100", "50", "130", "0", true, "A", {QStringLiteral("Daňový úrad|8000128|0900|20.00|22000526|1148|||daň zrážková|01")}},
      {"100", "50", "30", "0", true, "N",
       {QStringLiteral("Daňový úrad|7000123467|0900|70.00|17000526|1148|||daň preddavková|01"),
        QStringLiteral("Daňový úrad|8000128|0900|50.00|22000526|1148|||daň zrážková|01")}},
      {"0", "0", "50", "0", true, "A", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("D %1 Z %2 B %3 R %4 %5 %6")
                     .arg(QLatin1String(c.sD), QLatin1String(c.sZ), QLatin1String(c.sB), QLatin1String(c.sR))
                     .arg(c.bZrazkovy)
                     .arg(QLatin1String(c.sOdpoc))
                     .toStdString());
    TMzdPrikazClient t;
    t.Konfig({{QStringLiteral("odpoc_zraz_dan"), QLatin1String(c.sOdpoc)},
              {QStringLiteral("danzvl_ucet"), c.bZrazkovy ? QStringLiteral("8000128") : QString()}});
    const int nNovak = t.Zamestnanec(QStringLiteral("E1"), QStringLiteral("Novák Ján"));
    t.Vypocet(nNovak, 5, {{QStringLiteral("dan"), Suma(c.sD)},
                          {QStringLiteral("zvldan"), Suma(c.sZ)},
                          {QStringLiteral("bondan"), Suma(c.sB)}});
    t.Zrazka(nNovak, 5, t.DruhZrazky(QStringLiteral("470"), QStringLiteral("Ročné zúčtovanie")), c.sR);
    TSLU_MzdPrikaz::TVolby v = t.Volby();
    v.bZrazky = v.bVyplaty = false;
    EXPECT_EQ(Druhu(t.Spusti(v), QStringLiteral("01")), c.aRiadky);
  }
}

// The social fund is the rate of the month's base in whole cents, halves away
// from zero, the base shown with a decimal comma; at rate 0 the group is
// incomplete. The Social Insurance Agency gets the contributions, without the
// pensioners' employer old-age ones when the year's payroll does not pay them,
// and nothing when its group lacks the constant symbol.
TEST(SLU_MzdPrikaz, SocialFundAndInsuranceRows) {
  const struct {
    const char *sZaklad, *sSadzba;
    bool bBezDochodcov, bKonsymSoc;
    QStringList aRiadky;
  } cases[] = {
      {"100", "1.5", false, true,
       {QStringLiteral("Sociálna poisťovňa|7000169|0900|57.00|12345|3118|||sociálne poistenie|03"),
        QStringLiteral("Soc. fond|27-5004|0900|1.50|202605|0558|||tvorba soc. fondu (100,00)|08")}},
      {"3", "1.5", true, true,
       {QStringLiteral("Sociálna poisťovňa|7000169|0900|37.00|12345|3118|||sociálne poistenie|03"),
        QStringLiteral("Soc. fond|27-5004|0900|0.05|202605|0558|||tvorba soc. fondu (3,00)|08")}},
      {"100", "0", false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sZaklad);
    TMzdPrikazClient t;
    t.Konfig({{QStringLiteral("zrsocf"), Suma(c.sSadzba)},
              {QStringLiteral("soc_konsym"), c.bKonsymSoc ? t.s.owner.Value(QStringLiteral(
                                                                "SELECT soc_konsym FROM ksz.mzd_konfig_prikaz"))
                                                          : QVariant()}});
    if (c.bBezDochodcov)
      t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.mzd_konfig_modul (rok, sta_dochod_neplat) VALUES (2026, 'A') "
                                    "ON CONFLICT (rok) DO UPDATE SET sta_dochod_neplat = 'A'"));
    const int nNovak = t.Zamestnanec(QStringLiteral("E1"), QStringLiteral("Novák Ján"));
    t.Vypocet(nNovak, 5, {{QStringLiteral("fond_nem"), Suma("10")},
                          {QStringLiteral("fond_sta_pod"), Suma("20")},
                          {QStringLiteral("fond_nez"), Suma("7")},
                          {QStringLiteral("pobera_dochodok"), QStringLiteral("N")}});
    const int nDochodca = t.Zamestnanec(QStringLiteral("E2"), QStringLiteral("Dôchodca"));
    t.Vypocet(nDochodca, 5, {{QStringLiteral("fond_sta_pod"), Suma("20")}, {QStringLiteral("pobera_dochodok"), QStringLiteral("A")}});
    t.Uvazok(nNovak, 5, "N", 0, c.sZaklad);
    TSLU_MzdPrikaz::TVolby v = t.Volby();
    v.bZrazky = v.bVyplaty = false;
    const QStringList a = t.Spusti(v);
    EXPECT_EQ(Druhu(a, QStringLiteral("03")) + Druhu(a, QStringLiteral("08")), c.aRiadky);
  }
}

// Insurers are paid per the month's contributions of their clients, only those
// with an account and a bank: a health insurer whose total is 0 keeps its place
// in the numbering of the kinds, a pension insurer with only an IBAN gets nothing.
TEST(SLU_MzdPrikaz, InsurersKeepTheirPlacesInTheKinds) {
  TMzdPrikazClient t;
  const int nZP24 = t.Poistovna("mzd_zp", QStringLiteral("24"), QStringLiteral("123-5557"), t.nBanka);
  const int nZP25 = t.Poistovna("mzd_zp", QStringLiteral("25"), QStringLiteral("131-5565"), t.nBanka);
  const int nZP27 = t.Poistovna("mzd_zp", QStringLiteral("27"), QString(), 0, QStringLiteral("SK1111"));
  const int nDDPIban = t.Poistovna("mzd_ddp", QStringLiteral("D1"), QString(), t.nBanka, QStringLiteral("SK2222"));
  const int nDDP = t.Poistovna("mzd_ddp", QStringLiteral("D2"), QStringLiteral("5004"), t.nBanka);
  const struct {
    const char* sRefer;
    int nZP, nDDP;
    const char *sZdr, *sZdrPod, *sDoc;
  } zamestnanci[] = {{"E1", nZP24, nDDPIban, "0", "0", "15"},
                     {"E2", nZP25, nDDP, "40", "60", "25"},
                     {"E3", nZP27, 0, "10", "10", "0"}};
  for (const auto& z : zamestnanci)
    t.Vypocet(t.Zamestnanec(QLatin1String(z.sRefer), QLatin1String(z.sRefer)), 5,
              {{QStringLiteral("zdr_poist"), z.nZP},
               {QStringLiteral("dochod_poist"), z.nDDP},
               {QStringLiteral("fond_zdr"), Suma(z.sZdr)},
               {QStringLiteral("fond_zdr_pod"), Suma(z.sZdrPod)},
               {QStringLiteral("fond_doc"), Suma(z.sDoc)}});
  TSLU_MzdPrikaz::TVolby v = t.Volby();
  v.bZrazky = v.bVyplaty = false;
  const QStringList a = t.Spusti(v);
  EXPECT_EQ(Druhu(a, QStringLiteral("1")), QStringList{QStringLiteral(
                                               "Poisťovňa 25|131-5565|0900|100.00|202605|3558|||ZP číslo: 25|12")});
  EXPECT_EQ(Druhu(a, QStringLiteral("7")), QStringList{QStringLiteral(
                                               "Poisťovňa D2|5004|0900|25.00|202605|3558|||DP číslo: D2|71")});
}

// The configuration's payee data as codes; a group is complete with account, bank
// and constant symbol, whatever its IBAN and symbols, and the social fund only at
// a rate above zero. Missing constant symbols of the employees' rows are set to
// the delivered "3558" and "0138" first.
TEST(SLU_MzdPrikaz, ConfigurationGroupsAndDefaultConstantSymbols) {
  const struct {
    const char* sStlpec;
    QVariant hodnota;
    const char* sKompletne; // rows 3 to 6
  } cases[] = {
      {"rok", 2026, "1110"},
      {"dan_konsym", QVariant(), "0110"},
      {"soc_bank", 0, "1010"},
      {"zsfo_ucet", QStringLiteral(" "), "1100"},
      {"zrsocf", CurrVar(Currency()), "1100"},
      {"danzvl_ucet", QStringLiteral("8000128"), "1111"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sStlpec);
    TMzdPrikazClient t;
    t.Konfig({{QLatin1String(c.sStlpec), c.hodnota}, {QStringLiteral("dan_iban"), QString()}});
    TSLU_MzdPrikaz prikaz(t.Volby());
    const TSLU_MzdPrikaz::THlavicka h = prikaz.Priprav();
    const auto& a = prikaz.konfig.aData;
    QString sKompletne;
    for (int n = 3; n <= 6; ++n)
      sKompletne += a[n][0];
    EXPECT_EQ(sKompletne, QLatin1String(c.sKompletne));
    EXPECT_EQ(QStringList({a[1][4], a[2][4], a[3][1], a[3][2], a[3][3], a[4][4]}),
              (QStringList{QStringLiteral("3558"), QStringLiteral("0138"), QStringLiteral("7000123467"),
                           QStringLiteral("0900"), QStringLiteral("1700\\m26"), QStringLiteral("3118")}));
    EXPECT_EQ(prikaz.konfig.nZrSocF, QLatin1String(c.sStlpec) == QLatin1String("zrsocf") ? Currency()
                                                                                         : Currency(QStringLiteral("1.5")));
    EXPECT_EQ(QStringList({h.sNazov, h.sCisloUctu, h.sIBAN, h.sSidlo, h.sDorucitel}),
              (QStringList{QStringLiteral("Mzdy - 10.06.2026"), QStringLiteral("7000123459"), QString(),
                           QStringLiteral("Bratislava"),
                           QStringLiteral("Mzdová učtáreň")}));
    EXPECT_EQ(h.nKodBanky, t.nBanka);
  }
}

// The new order of the payroll's folder is named by its issue date and pays from
// the configuration's account; the run commits it with its rows and the default
// constant symbols, and says only that it started.
TEST(SLU_MzdPrikaz, TheNewOrderTakesThePayersDataAndIsCommitted) {
  TMzdPrikazClient t;
  const int nNovak = t.Zamestnanec(QStringLiteral("E1"), QStringLiteral("Novák Ján"));
  t.Ucet(nNovak, QStringLiteral("M1"), QStringLiteral("1111222209"), QStringLiteral("77"));
  t.Vypocet(nNovak, 5, {{QStringLiteral("ucet"), Suma("800")}, {QStringLiteral("dan"), Suma("40")}});
  t.Spusti(t.Volby());
  EXPECT_TRUE(t.bUspech) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Zahájenie výberu položiek do príkazu ... | Položky zrážok ... | Položky "
                                           "výplat ... | Položky sociálneho poistenia ... |   daň preddavková a "
                                           "zrážková ..."));
  EXPECT_EQ(t.s.owner
                .Value(QStringLiteral(
                    "SELECT concat_ws('|', s.zlozka, s.nazov, h.d_splatnosti, h.d_vystavenia, h.cislo_uctu, b.refer, "
                    "h.sidlo, h.dorucitel, h.suma_celkom::numeric(19,2)) FROM ksz.prikazy_hlavicka h JOIN "
                    "ksz.subjekty s USING (cislo_subjektu) LEFT JOIN ksz.subjekty b ON b.cislo_subjektu = h.kod_banky"))
                .toString(),
            QStringLiteral("935|Mzdy - 10.06.2026|2026-06-11|2026-06-10|7000123459|0900|Bratislava|Mzdová učtáreň|840.00"));
  EXPECT_EQ(t.s.owner
                .Value(QStringLiteral("SELECT concat_ws('|', p.refer, o.refer) FROM ksz.mzd_konfig_prikaz k "
                                      "JOIN ksz.subjekty p ON p.cislo_subjektu = k.pois_kons "
                                      "JOIN ksz.subjekty o ON o.cislo_subjektu = k.osta_kons"))
                .toString(),
            QStringLiteral("3558|0138"));
}

// A row the order refuses rolls back the new order, every row written before and
// the default constant symbols: an employee's row stops the run at once, a
// statutory one lets the section go on.
TEST(SLU_MzdPrikaz, ARefusedRowRollsEverythingBack) {
  const struct {
    const char* sNazov;
    bool bZamestnanca;
  } cases[] = {{"employee", true}, {"statutory", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sNazov);
    TMzdPrikazClient t;
    const int nNovak = t.Zamestnanec(QStringLiteral("E1"), QStringLiteral("Novák Ján"));
    t.Ucet(nNovak, QStringLiteral("M1"), QStringLiteral("1111222209"), QStringLiteral("77"));
    const int nBezSymbolu = t.Zamestnanec(QStringLiteral("E2"), QStringLiteral("Bez Symbolu"));
    t.Ucet(nBezSymbolu, QStringLiteral("M1"), QStringLiteral("33339"), c.bZamestnanca ? QString() : QStringLiteral("78"));
    t.Vypocet(nNovak, 5, {{QStringLiteral("ucet"), Suma("800")}, {QStringLiteral("fond_nem"), Suma("10")}});
    t.Vypocet(nBezSymbolu, 5, {{QStringLiteral("ucet"), Suma("500")}});
    t.Uvazok(nNovak, 5, "N", 0, "100");
    if (!c.bZamestnanca)
      t.Konfig({{QStringLiteral("soc_varsym"), QString()}});
    EXPECT_EQ(t.Spusti(t.Volby()), QStringList());
    EXPECT_FALSE(t.bUspech);
    const QString sSpravy = t.s.Messages();
    EXPECT_TRUE(sSpravy.contains(QStringLiteral("Variabilný symbol je povinný údaj ! | Chyba pri uložení riadku príkazu !")))
        << sSpravy.toStdString();
    // An employee's row stops the run; after a statutory one the section goes on.
    EXPECT_EQ(sSpravy.contains(QStringLiteral("Uloženie riadku príkazu nebolo úspešné !")), c.bZamestnanca);
    EXPECT_EQ(sSpravy.contains(QStringLiteral("tvorba soc. fondu")), !c.bZamestnanca);
    EXPECT_TRUE(sSpravy.endsWith(QStringLiteral(" | Výber položiek do príkazu nebol úspešný !")));
    EXPECT_EQ(t.s.owner
                  .Value(QStringLiteral("SELECT concat_ws('|', (SELECT count(*) FROM ksz.prikazy_hlavicka), (SELECT "
                                        "count(*) FROM ksz.prikazy_polozka), coalesce(pois_kons, 0), "
                                        "coalesce(osta_kons, 0)) FROM ksz.mzd_konfig_prikaz"))
                  .toString(),
              QStringLiteral("0|0|0|0"));
  }
}
