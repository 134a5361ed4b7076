#include "vat/UCT_NapocetKVDPH.h"

#include "support/ProgressRecorder.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "vat/KVDPHClient.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using TPolia = TKVDPHClient::TPolia;
const QString D = QStringLiteral("dodatocne_kv");

// A client with the documents of May 2025 that every section reports, one or two
// that each section leaves out, and the working papers of May claiming them.
struct TMaj : TKVDPHClient {
  TMaj() {
    nPodklady = Podklady(true, 5, 5, 5);
    const QDate d5(2025, 5, 5);
    // A.1: three rates on one invoice, two invoices under VAT on payment, an
    // advance's tax document; an invoice line missing from the papers and one of June.
    const int nF1 = Faktura("OF1", "F1", nP1, d5, d5);
    for (const auto& [r, k, z, d] : {std::tuple{1, nK23, "100", "23"}, {2, nK19, "200", "38"}, {3, nK10, "50", "5"}}) {
      Riadok("pohladavky", nF1, r, {{QStringLiteral("sadzba"), k}, {QStringLiteral("kod_kv"), QStringLiteral("A1")}});
      Podklad(nPodklady, nF1, r, d5, z, d);
    }
    const int nF2 = Faktura("OF2", "F2", nP2, QDate(2025, 4, 20), QDate(2025, 5, 31),
                            {{QStringLiteral("dph_po_platbe"), QStringLiteral("A")},
                             {QStringLiteral("p_icdph"), QStringLiteral("SK9999999999")}});
    Jednoriadkova("pohladavky", nF2, nK23, "A1", QDate(2025, 5, 20), "300", "69");
    Uhrada(nF2, QDate(2025, 5, 20));
    Uhrada(nF2, QDate(2025, 6, 5)); // after the cut-off day
    const int nF3 = Faktura("OF3", "F3", nP1, QDate(2025, 4, 25), QDate(2025, 5, 31),
                            {{QStringLiteral("dph_po_platbe"), QStringLiteral("A")}});
    Jednoriadkova("pohladavky", nF3, nK23, "A1", QDate(2025, 5, 10), "400", "92");
    Uhrada(nF3, QDate(2025, 5, 10));
    const int nF5 = Faktura("OF5", "F5", nP1, d5, d5);
    Riadok("pohladavky", nF5, 1, {{QStringLiteral("sadzba"), nK23}, {QStringLiteral("kod_kv"), QStringLiteral("A1")}});
    const int nF9 = Faktura("OF9", "F9", nP1, QDate(2025, 6, 2), QDate(2025, 6, 2));
    Jednoriadkova("pohladavky", nF9, nK23, "A1", QDate(2025, 6, 2), "900", "207");
    const int nZ1 = Doklad("preddavky", 401, QStringLiteral("DDPP1"),
                           {{QStringLiteral("typ"), QStringLiteral("I")}, {QStringLiteral("partner"), nP3},
                            {QStringLiteral("por_cislo_faktury"), QStringLiteral("Z1")}, {QStringLiteral("kod_kv"), QStringLiteral("A1")},
                            {QStringLiteral("d_dodania"), QDate(2025, 5, 15)}, {QStringLiteral("datum_kv"), QDate(2025, 5, 15)}});
    Riadok("preddavky", nZ1, 1, {{QStringLiteral("sadzba"), nK23}, {QStringLiteral("suma_r"), Suma("123")}});
    Podklad(nPodklady, nZ1, 1, QDate(2025, 5, 15), "100", "23");
    // A.2: goods where the customer pays the tax, two lines of one heading.
    const int nClo = Zaznam(58, QStringLiteral("72041000")), nDruh = Zaznam(56, QStringLiteral("ZZ"));
    const int nF4 = Faktura("OF4", "F4", nP2, QDate(2025, 5, 12), QDate(2025, 5, 12));
    for (const auto& [r, z, m] : {std::tuple{1, "1000", "10"}, {2, "500", "5"}})
      Riadok("pohladavky", nF4, r,
             {{QStringLiteral("kod_kv"), QStringLiteral("A2")}, {QStringLiteral("suma_r"), Suma(z)},
              {QStringLiteral("kod_clo"), nClo}, {QStringLiteral("kod_druh"), nDruh}, {QStringLiteral("mnozstvo"), Suma(m)},
              {QStringLiteral("mj"), QStringLiteral("t")}});
    // B.1: a reverse charge with its two VAT documents; one whose input is at another rate.
    Prenos("DF1", "R1", nK23, nK23);
    Prenos("DF2", "R2", nK23, nK19);
    // B.2 through a VAT identification of the supplier's.
    const int nDic = Zaznam(360, QStringLiteral("CZ12345678"));
    const int nD1 = Doklad("zavazky", 31, QStringLiteral("DF3"),
                           {{QStringLiteral("partner"), nP3}, {QStringLiteral("dic"), nDic},
                            {QStringLiteral("por_cislo_faktury"), QStringLiteral("D1")},
                            {QStringLiteral("d_dodania"), QDate(2025, 5, 3)}, {QStringLiteral("datum_kv"), QDate(2025, 5, 3)}});
    Jednoriadkova("zavazky", nD1, nK23, "B2", QDate(2025, 5, 3), "1000", "230", "230");
    // B.3: two suppliers deducting 1 500.00 and 1 000.00.
    for (const auto& [sRefer, nPartner, z, d] : {std::tuple{"DF4", nP1, "6521.74", "1500"}, {"DF5", nP2, "4347.83", "1000"}}) {
      const int n = Doklad("zavazky", 31, QString::fromLatin1(sRefer),
                           {{QStringLiteral("partner"), nPartner}, {QStringLiteral("datum_kv"), QDate(2025, 5, 9)}});
      Jednoriadkova("zavazky", n, nK23, "B3", QDate(2025, 5, 9), z, d, d);
    }
    // C.1: a correction of a 2023 invoice at its reduced rate of then, and one whose
    // corrected invoice does not exist.
    const int nF2023 = s.owner
                           .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, "
                                                 "datum_zmeny, vytvoril, zmenil) VALUES (30, 2023, 'OF2023', 'OF2023', "
                                                 "localtimestamp, localtimestamp, 0, 0) RETURNING cislo_subjektu"))
                           .toInt();
    Vloz(QStringLiteral("pohladavky_hlavicka"), {{QStringLiteral("cislo_subjektu"), nF2023},
                                                 {QStringLiteral("d_dodania"), QDate(2023, 6, 1)},
                                                 {QStringLiteral("por_cislo_faktury"), QStringLiteral("F2023")}});
    const int nO1 = Faktura("OF10", "O1", nP1, QDate(2025, 5, 6), QDate(2025, 5, 6),
                            {{QStringLiteral("povodna_faktura"), nF2023},
                             {QStringLiteral("por_cislo_pov_faktury"), QStringLiteral("F2023")}});
    Jednoriadkova("pohladavky", nO1, nKR, "C1", QDate(2025, 5, 6), "-100", "-10");
    const int nO2 = Faktura("OF11", "O2", nP1, QDate(2025, 5, 6), QDate(2025, 5, 6),
                            {{QStringLiteral("povodna_faktura"), 999999},
                             {QStringLiteral("por_cislo_pov_faktury"), QStringLiteral("F404")}});
    Jednoriadkova("pohladavky", nO2, nK23, "C1", QDate(2025, 5, 6), "-50", "-11.50");
    // C.2: a corrective cash document, which names its corrected document by number only.
    const int nPD5 = Doklad("pokladnicne_doklady", 1, QStringLiteral("PD0005"),
                            {{QStringLiteral("kod_kv"), QStringLiteral("C2")}, {QStringLiteral("p_icdph"), QStringLiteral("SK2222222222")},
                             {QStringLiteral("por_cislo_dokladu"), QStringLiteral("PD5")},
                             {QStringLiteral("por_cislo_pov_dokladu"), QStringLiteral("PD1")},
                             {QStringLiteral("datum_kv"), QDate(2025, 5, 22)}});
    Jednoriadkova("pokladnicne_doklady", nPD5, nK23, nullptr, QDate(2025, 5, 22), "-100", "-23", "-23");
    // D.1: cash register sales at 23 % and 19 %; D.2: an invoice at 5 %.
    const int nPD6 = Doklad("pokladnicne_doklady", 1, QStringLiteral("PD0006"),
                            {{QStringLiteral("kod_kv"), QStringLiteral("D1")}, {QStringLiteral("datum_kv"), QDate(2025, 5, 25)}});
    for (const auto& [r, k, z, d] : {std::tuple{1, nK23, "100", "23"}, {2, nK19, "50", "9.50"}}) {
      Riadok("pokladnicne_doklady", nPD6, r, {{QStringLiteral("sadzba"), k}});
      Podklad(nPodklady, nPD6, r, QDate(2025, 5, 25), z, d);
    }
    const int nF7 = Faktura("OF7", "F7", nP1, QDate(2025, 5, 27), QDate(2025, 5, 27));
    Jednoriadkova("pohladavky", nF7, nK5, "D2", QDate(2025, 5, 27), "40", "2");
  }

  int Faktura(const char* sRefer, const char* sCislo, int nPartner, const QDate& dDodania, const QDate& dKV,
              const TPolia& aDalsie = {}) {
    return Doklad("pohladavky", 30, QString::fromLatin1(sRefer),
                  TPolia{{QStringLiteral("partner"), nPartner}, {QStringLiteral("por_cislo_faktury"), QString::fromLatin1(sCislo)},
                         {QStringLiteral("d_dodania"), dDodania}, {QStringLiteral("datum_kv"), dKV}} +
                      aDalsie);
  }
  // Line 1 of the document with the section sKodKV (nullptr: the header's), claimed in full.
  void Jednoriadkova(const char* sTabulka, int nDoklad, int nSadzba, const char* sKodKV, const QDate& d, const char* z,
                     const char* dph, const char* odp = "0") {
    TPolia a{{QStringLiteral("sadzba"), nSadzba}};
    if (sKodKV)
      a << std::pair{QStringLiteral("kod_kv"), QVariant(QString::fromLatin1(sKodKV))};
    Riadok(sTabulka, nDoklad, 1, a);
    Podklad(nPodklady, nDoklad, 1, d, z, dph, odp);
  }
  void Uhrada(int nFaktura, const QDate& d) {
    const int n = Zaznam(32, QStringLiteral("UH%1").arg(++nUhrad));
    Vloz(QStringLiteral("uhrady"), {{QStringLiteral("cislo_subjektu"), n}, {QStringLiteral("prv_doklad"), n},
                                    {QStringLiteral("prv_riadok"), 1}, {QStringLiteral("parovy"), nFaktura},
                                    {QStringLiteral("datum_uhrady"), d}});
  }
  // A received invoice under the reverse charge with its output and input VAT
  // documents, their lines at codes nVystup and nVstup.
  void Prenos(const char* sRefer, const char* sCislo, int nVystup, int nVstup) {
    const QDate d(2025, 5, 8);
    const int n = Doklad("zavazky", 31, QString::fromLatin1(sRefer),
                         {{QStringLiteral("partner"), nP1}, {QStringLiteral("kod_kv"), QStringLiteral("B1")},
                          {QStringLiteral("por_cislo_faktury"), QString::fromLatin1(sCislo)},
                          {QStringLiteral("d_dodania"), d}, {QStringLiteral("datum_kv"), d}});
    for (const auto& [sTyp, nZlozka, nKod, odp] : {std::tuple{"I", 41, nVystup, "0"}, {"U", 40, nVstup, "115"}}) {
      const int v = Doklad("danove_doklady", nZlozka, QStringLiteral("%1-%2").arg(QLatin1String(sTyp), QLatin1String(sRefer)),
                           {{QStringLiteral("typ"), QString::fromLatin1(sTyp)}, {QStringLiteral("suv_doklad"), n},
                            {QStringLiteral("datum"), d}});
      Riadok("danove_doklady", v, 1, {{QStringLiteral("sadzba"), nKod}});
      Podklad(nPodklady, v, 1, d, "500", "115", odp);
    }
  }

  int nPodklady = 0, nUhrad = 0;
};

const char* aMaj[] = {
    "A1 prv=OF1 ic=SK1111111111 f=F1 d=05.05.2025 z=200.00 dan=38.00 s=19",
    "A1 prv=OF1 ic=SK1111111111 f=F1 d=05.05.2025 z=100.00 dan=23.00 s=23",
    "A1 prv=OF3 ic=SK1111111111 f=F3 d=10.05.2025 z=400.00 dan=92.00 s=23",
    "A1 prv=DDPP1 ic=SK3333333333 f=Z1 d=15.05.2025 z=100.00 dan=23.00 s=23",
    "A1 prv=OF2 ic=SK9999999999 f=F2 d=20.05.2025 z=300.00 dan=69.00 s=23",
    "A2 prv=OF4 ic=SK2222222222 f=F4 d=12.05.2025 z=1500.00 clo=72041000 druh=ZZ m=15.00 mj=t",
    "B1 prv=DF1 ic=SK1111111111 f=R1 d=08.05.2025 z=500.00 dan=115.00 odp=115.00 s=23",
    "B2 prv=DF3 ic=CZ12345678 f=D1 d=03.05.2025 z=1000.00 dan=230.00 odp=230.00 s=23",
    "B3/1 z=10869.57 dan=2500.00 odp=2500.00",
    "C1 prv=OF2023 opr=OF10 ic=SK1111111111 f=F2023 of=O1 rz=-100.00 rd=-10.00 s=10",
    "C2 opr=PD0005 ic=SK2222222222 f=PD1 of=PD5 rz=-100.00 rd=-23.00 rodp=-23.00 s=23",
    "D1 z=100.00 zz=50.00 dan=23.00 dz=9.50 c=182.50",
    "D2 zz=40.00 dz=2.00",
};

QStringList Ocakavane(std::initializer_list<const char*> a) {
  QStringList l;
  for (const char* s : a)
    l << QString::fromLatin1(s);
  return l;
}

} // namespace

// The May statement of a monthly payer: every section's lines in order, with
// what each section leaves out (a 10 % line, an invoice line the papers lack, a
// document of June, a reverse charge whose input is at another rate, a correction
// of an invoice that does not exist).
TEST(UCT_NapocetKVDPH, TheMayStatementLineByLine) {
  TMaj t;
  bool bOk = false;
  TProgressRecorder priebeh;
  const int n = t.Napocet(TKVDPHClient::Mesiac(5, t.nPodklady), &bOk);
  ASSERT_TRUE(bOk) << t.s.Messages().toStdString();
  // A step per section, at 100 x k / 9 rounded half up.
  EXPECT_EQ(priebeh.aKroky.join(QLatin1Char(' ')), QStringLiteral("B100 P11 P22 P33 P44 P56 P67 P78 P89 P100 E"));
  ASSERT_GT(n, 0);
  EXPECT_EQ(t.Hlavicka(n), QStringLiteral("KV DPH - rok: 2025, obdobie: M5, druh: R|60|2025|R|5||2025|5|5|PDPH1"));
  QStringList a;
  for (const char* s : aMaj)
    a << QString::fromLatin1(s);
  EXPECT_EQ(t.Riadky(n), a);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(riadok::text, ',' ORDER BY riadok) FROM ksz.kv_dph_polozka")),
            QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13"));
  // The computation's save is no user's change.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT coalesce(datum_zmeny::text, '-') || '|' || datum_vytvorenia::date "
                                  "FROM ksz.kv_dph_hlavicka")),
            QStringLiteral("-|2025-06-10"));
}

// The tax a client pays for its supplier is found in the client's own books: in
// single entry the internal documents made for the invoice (income total the
// output side, expense total the input side), in double entry the VAT documents.
// A reverse charge whose input is at another rate is left out, one without an
// input side reports no deduction; B.1 takes positive totals only, a correction
// in C.2 its negative ones.
TEST(UCT_NapocetKVDPH, ReverseChargeFromTheClientsOwnBooks) {
  const struct {
    bool bPU;
    QStringList aRiadky;
  } aPripady[] = {
      {false, Ocakavane({"B1 prv=DF1 ic=SK1111111111 f=R1 d=08.05.2025 z=500.00 dan=115.00 odp=115.00 s=23",
                         "B1 prv=DF3 ic=SK1111111111 f=R3 d=08.05.2025 z=100.00 dan=19.00 odp=0.00 s=19",
                         "C2 prv=DF1 opr=DF6 ic=SK1111111111 f=R1 of=R6 rz=-100.00 rd=-23.00 rodp=-23.00 s=23"})},
      {true, Ocakavane({"B1 prv=DF1 ic=SK1111111111 f=R1 d=08.05.2025 z=200.00 dan=46.00 odp=46.00 s=23"})},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.bPU);
    TKVDPHClient t;
    SYS_Global->SetPU(c.bPU);
    const int nP = t.Podklady(true, 5, 5, 5);
    const QDate d(2025, 5, 8);
    const auto faktura = [&](const char* sRefer, const char* sCislo, const char* sKodKV, const TPolia& aDalsie = {}) {
      return t.Doklad("zavazky", 31, QString::fromLatin1(sRefer),
                      TPolia{{QStringLiteral("partner"), t.nP1}, {QStringLiteral("kod_kv"), QString::fromLatin1(sKodKV)},
                             {QStringLiteral("por_cislo_faktury"), QString::fromLatin1(sCislo)},
                             {QStringLiteral("d_dodania"), d}, {QStringLiteral("datum_kv"), d}} +
                          aDalsie);
    };
    // An internal document of one line at code nKod made for nDoklad, its total
    // the line's VAT on its side, claimed in full by the papers.
    int nInterny = 0;
    const auto interny = [&](int nDoklad, bool bVystup, int nKod, const char* z, const char* dph, const char* odp) {
      const int n = t.Doklad("ju_interne", 54, QStringLiteral("ID%1").arg(++nInterny),
                             {{QStringLiteral("prv_doklad"), nDoklad}, {QStringLiteral("datum"), d},
                              {QStringLiteral("suma_pri"), Suma(bVystup ? dph : "0")},
                              {QStringLiteral("suma_vyd"), Suma(bVystup ? "0" : dph)}});
      t.Riadok("ju_interne", n, 1,
               {{QStringLiteral("operacia"), bVystup ? QStringLiteral("+") : QStringLiteral("-")},
                {QStringLiteral("mimoriadny"), QStringLiteral("A")}, {QStringLiteral("sadzba"), nKod},
                {QStringLiteral("suma_r"), Suma(z)}});
      t.Podklad(nP, n, 1, d, z, dph, odp);
    };
    const int nDF1 = faktura("DF1", "R1", "B1");
    interny(nDF1, true, t.nK23, "500", "115", "0");
    interny(nDF1, false, t.nK23, "500", "115", "115");
    for (const auto& [sTyp, nZlozka, odp] : {std::tuple{"I", 41, "0"}, {"U", 40, "46"}}) {
      const int v = t.Doklad("danove_doklady", nZlozka, QStringLiteral("%1-DF1").arg(QLatin1String(sTyp)),
                             {{QStringLiteral("typ"), QString::fromLatin1(sTyp)}, {QStringLiteral("suv_doklad"), nDF1},
                              {QStringLiteral("datum"), d}});
      t.Riadok("danove_doklady", v, 1, {{QStringLiteral("sadzba"), t.nK23}});
      t.Podklad(nP, v, 1, d, "200", "46", odp);
    }
    const int nDF2 = faktura("DF2", "R2", "B1");
    interny(nDF2, true, t.nK23, "300", "69", "0");
    interny(nDF2, false, t.nK19, "300", "57", "57");
    interny(faktura("DF3", "R3", "B1"), true, t.nK19, "100", "19", "0");
    const int nDF4 = faktura("DF4", "R4", "B1");
    interny(nDF4, true, t.nK23, "-100", "-23", "0");
    interny(nDF4, false, t.nK23, "-100", "-23", "-23");
    const int nDF6 = faktura("DF6", "R6", "C2",
                             {{QStringLiteral("povodna_faktura"), nDF1}, {QStringLiteral("por_cislo_pov_faktury"), QStringLiteral("R1")}});
    interny(nDF6, true, t.nK23, "-100", "-23", "0");
    interny(nDF6, false, t.nK23, "-100", "-23", "-23");

    const int n = t.Napocet(TKVDPHClient::Mesiac(5, nP));
    EXPECT_EQ(t.Riadky(n), c.aRiadky) << t.s.Messages().toStdString();
  }
}

// A corrective statement takes what a regular one takes; a second run makes a second
// statement and leaves the first alone; a month without documents stores nothing and
// says so.
TEST(UCT_NapocetKVDPH, KindsRunsAndEmptyPeriods) {
  TMaj t;
  const int nR = t.Napocet(TKVDPHClient::Mesiac(5, t.nPodklady));
  ASSERT_GT(nR, 0) << t.s.Messages().toStdString();
  const QStringList aRiadne = t.Riadky(nR);
  const int nO = t.Napocet(TKVDPHClient::Mesiac(5, t.nPodklady, QStringLiteral("O")));
  ASSERT_GT(nO, 0) << t.s.Messages().toStdString();
  EXPECT_NE(nO, nR);
  EXPECT_EQ(t.Riadky(nO), aRiadne);
  EXPECT_EQ(t.Riadky(nR), aRiadne);
  EXPECT_EQ(t.Hlavicka(nO).section(QLatin1Char('|'), 0, 0), QStringLiteral("KV DPH - rok: 2025, obdobie: M5, druh: O"));

  const int nPrazdne = t.Podklady(true, 3, 3, 3);
  bool bOk = false;
  EXPECT_EQ(t.Napocet(TKVDPHClient::Mesiac(3, nPrazdne), &bOk), 0);
  EXPECT_TRUE(bOk) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Nápočet KV DPH nenašiel v období žiadny doklad, kontrolný výkaz nebol vytvorený !"));
  EXPECT_EQ(t.Pocet("kv_dph_hlavicka"), 2);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 60")), QStringLiteral("2"));
}

// A supplementary statement takes only the documents flagged "1" or "2", each line
// carrying its flag; D.1 gets one line per flag, B.3 is formed per flag.
TEST(UCT_NapocetKVDPH, ASupplementaryStatementTakesTheFlaggedDocuments) {
  TKVDPHClient t;
  const int nP = t.Podklady(true, 5, 5, 5, QStringLiteral("D"));
  const QDate d(2025, 5, 14);
  const auto faktura = [&](const char* sRefer, const char* sFlag, const char* sKod, int nPartner, const char* z,
                           const char* dph, const char* odp) {
    const bool bPrijata = QLatin1String(sKod) == QLatin1String("B3");
    const int n = t.Doklad(bPrijata ? "zavazky" : "pohladavky", bPrijata ? 31 : 30, QString::fromLatin1(sRefer),
                           {{QStringLiteral("partner"), nPartner}, {QStringLiteral("por_cislo_faktury"), QString::fromLatin1(sRefer)},
                            {QStringLiteral("d_dodania"), d}, {QStringLiteral("datum_kv"), d},
                            {D, QString::fromLatin1(sFlag)}});
    t.Riadok(bPrijata ? "zavazky" : "pohladavky", n, 1,
             {{QStringLiteral("sadzba"), t.nK23}, {QStringLiteral("kod_kv"), QString::fromLatin1(sKod)}});
    t.Podklad(nP, n, 1, d, z, dph, odp);
  };
  faktura("F1", "N", "A1", t.nP1, "100", "23", "0");
  faktura("F2", "1", "A1", t.nP1, "200", "46", "0");
  faktura("F3", "2", "A1", t.nP2, "300", "69", "0");
  faktura("K1", "1", "D1", t.nP1, "10", "2.30", "0");
  faktura("K2", "2", "D1", t.nP1, "20", "4.60", "0");
  faktura("E1", "1", "B3", t.nP1, "100", "23", "23");
  faktura("E2", "2", "B3", t.nP2, "13043.48", "3000", "3000");
  faktura("E3", "N", "B3", t.nP3, "100", "23", "23");
  const int n = t.Napocet(TKVDPHClient::Mesiac(5, nP, QStringLiteral("D")));
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(n), Ocakavane({
                             "A1 prv=F2 ic=SK1111111111 f=F2 d=14.05.2025 z=200.00 dan=46.00 s=23 ko=1",
                             "A1 prv=F3 ic=SK2222222222 f=F3 d=14.05.2025 z=300.00 dan=69.00 s=23 ko=2",
                             "B3/1 z=100.00 dan=23.00 odp=23.00 ko=1",
                             "B3/2 ic=SK2222222222 z=13043.48 dan=3000.00 odp=3000.00 ko=2",
                             "D1 z=10.00 dan=2.30 c=12.30 ko=1",
                             "D1 z=20.00 dan=4.60 c=24.60 ko=2",
                         }));
}

// B.3 below 3 000.00 of deducted tax is one summary line without a VAT number, from
// 3 000.00 one line per supplier; nothing when the bases total 0.
TEST(UCT_NapocetKVDPH, SimplifiedInvoicesByTheThreshold) {
  const struct {
    const char* sNazov;
    QList<std::tuple<const char*, const char*>> aDodavatelia; // base, deducted tax
    QStringList aRiadky;
  } aPripady[] = {
      {"two suppliers, 2 500.00", {{"6521.74", "1500"}, {"4347.83", "1000"}},
       Ocakavane({"B3/1 z=10869.57 dan=2500.00 odp=2500.00"})},
      {"2 999.99", {{"10000", "2999.99"}}, Ocakavane({"B3/1 z=10000.00 dan=2999.99 odp=2999.99"})},
      {"a third supplier with 700.00",
       {{"6521.74", "1500"}, {"4347.83", "1000"}, {"3043.48", "700"}},
       Ocakavane({"B3/2 ic=SK1111111111 z=6521.74 dan=1500.00 odp=1500.00",
                  "B3/2 ic=SK2222222222 z=4347.83 dan=1000.00 odp=1000.00",
                  "B3/2 ic=SK3333333333 z=3043.48 dan=700.00 odp=700.00"})},
      {"bases cancelling out", {{"100", "23"}, {"-100", "-23"}}, {}},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TKVDPHClient t;
    const int nP = t.Podklady(true, 5, 5, 5);
    const int aPartneri[] = {t.nP1, t.nP2, t.nP3};
    int i = 0;
    for (const auto& [z, odp] : c.aDodavatelia) {
      const int n = t.Doklad("zavazky", 31, QStringLiteral("DF%1").arg(i),
                             {{QStringLiteral("partner"), aPartneri[i]}, {QStringLiteral("datum_kv"), QDate(2025, 5, 9)}});
      t.Riadok("zavazky", n, 1, {{QStringLiteral("sadzba"), t.nK23}, {QStringLiteral("kod_kv"), QStringLiteral("B3")}});
      t.Podklad(nP, n, 1, QDate(2025, 5, 9), z, odp, odp);
      ++i;
    }
    const int n = t.Napocet(TKVDPHClient::Mesiac(5, nP));
    EXPECT_EQ(t.Riadky(n), c.aRiadky) << t.s.Messages().toStdString();
  }
}

// A quarterly statement of the quarter's second and third month covers May and
// June only.
TEST(UCT_NapocetKVDPH, PartOfAQuarter) {
  TKVDPHClient t;
  const int nP = t.Podklady(false, 2, 5, 6);
  for (const auto& [sRefer, d] : {std::pair{"F4", QDate(2025, 4, 30)}, {"F5", QDate(2025, 5, 2)}, {"F6", QDate(2025, 6, 30)},
                                  {"F7", QDate(2025, 7, 1)}}) {
    const int n = t.Doklad("pohladavky", 30, QString::fromLatin1(sRefer),
                           {{QStringLiteral("partner"), t.nP1}, {QStringLiteral("por_cislo_faktury"), QString::fromLatin1(sRefer)},
                            {QStringLiteral("d_dodania"), d}, {QStringLiteral("datum_kv"), d}});
    t.Riadok("pohladavky", n, 1, {{QStringLiteral("sadzba"), t.nK23}, {QStringLiteral("kod_kv"), QStringLiteral("A1")}});
    t.Podklad(nP, n, 1, d, "100", "23");
  }
  TUCT_NapocetKVDPH::TParametre p = TKVDPHClient::Mesiac(0, nP);
  p.bMesacne = false;
  p.nStvrtrok = 2;
  p.nMesiace = 3;
  const int n = t.Napocet(p);
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Hlavicka(n), QStringLiteral("KV DPH - rok: 2025, obdobie: Q2, druh: R|60|2025|R||2|2025|5|6|PDPH1"));
  EXPECT_EQ(t.Riadky(n), Ocakavane({"A1 prv=F5 ic=SK1111111111 f=F5 d=02.05.2025 z=100.00 dan=23.00 s=23",
                                    "A1 prv=F6 ic=SK1111111111 f=F6 d=30.06.2025 z=100.00 dan=23.00 s=23"}));
}

// The months of a quarter the dialog's choice gives.
TEST(UCT_NapocetKVDPH, MonthsOfTheChoice) {
  const struct {
    bool bMesacne;
    int nMesiac, nStvrtrok, nMesiace, nOd, nDo;
  } aPripady[] = {{true, 3, 0, 1, 3, 3},  {false, 0, 2, 1, 4, 6}, {false, 0, 2, 2, 4, 5}, {false, 0, 2, 3, 5, 6},
                  {false, 0, 4, 4, 10, 10}, {false, 0, 4, 5, 12, 12}, {false, 0, 1, 0, 1, 3}};
  for (const auto& c : aPripady) {
    TUCT_NapocetKVDPH::TParametre p;
    p.bMesacne = c.bMesacne;
    p.nMesiac = c.nMesiac;
    p.nStvrtrok = c.nStvrtrok;
    p.nMesiace = c.nMesiace;
    EXPECT_EQ(p.MesiacOd(), c.nOd) << c.nStvrtrok << "/" << c.nMesiace;
    EXPECT_EQ(p.MesiacDo(), c.nDo) << c.nStvrtrok << "/" << c.nMesiace;
  }
}

// A line the database refuses stops the run with its section's message and the
// run's; no header, line or register row of it stays.
TEST(UCT_NapocetKVDPH, AFailedSectionLeavesNothing) {
  TMaj t;
  t.s.AsOwner(QStringLiteral("ALTER TABLE ksz.kv_dph_polozka ADD CONSTRAINT test_bez_b2 CHECK (typ_riadku <> 'B2')"));
  bool bOk = true;
  EXPECT_EQ(t.Napocet(TKVDPHClient::Mesiac(5, t.nPodklady), &bOk), 0);
  EXPECT_FALSE(bOk);
  const QStringList a = t.s.MessageTexts();
  ASSERT_GE(a.size(), 2) << t.s.Messages().toStdString();
  EXPECT_TRUE(a.contains(QString::fromUtf8("Uloženie KV DPH (B2) nebolo úspešné !"))) << t.s.Messages().toStdString();
  EXPECT_EQ(a.last(), QString::fromUtf8("Nápočet KV DPH nebol úspešný !"));
  EXPECT_EQ(t.Pocet("kv_dph_hlavicka") + t.Pocet("kv_dph_polozka"), 0);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 60")), QStringLiteral("0"));
}

// The date reported under VAT on payment: the latest payment by the cut-off day,
// else the delivery date.
TEST(UCT_NapocetKVDPH, TheDateOfPayment) {
  TMaj t;
  const auto datum = [&](const char* sRefer, const QDate& dK) {
    return t.Text(QStringLiteral("SELECT ksz.f_get_datum_uhrady_k(cislo_subjektu, :k, '2025-04-01')::text FROM ksz.subjekty "
                                 "WHERE refer = :r"),
                  {{QStringLiteral("k"), dK}, {QStringLiteral("r"), QString::fromLatin1(sRefer)}});
  };
  EXPECT_EQ(datum("OF2", QDate(2025, 5, 31)), QStringLiteral("2025-05-20"));
  EXPECT_EQ(datum("OF2", QDate(2025, 6, 30)), QStringLiteral("2025-06-05"));
  EXPECT_EQ(datum("OF2", QDate(2025, 5, 19)), QStringLiteral("2025-04-01"));
  EXPECT_EQ(datum("OF1", QDate(2025, 5, 31)), QStringLiteral("2025-04-01"));
}
