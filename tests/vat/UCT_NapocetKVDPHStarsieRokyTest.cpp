#include "vat/UCT_NapocetKVDPH.h"

#include "support/QStringPrint.h"
#include "vat/KVDPHClient.h"

#include <gtest/gtest.h>

// The statements of working years before 2025: each seeded month compared line by
// line with the lines the rules of its year give.

namespace {

using TPolia = TKVDPHClient::TPolia;
QString L(const char* s) { return QString::fromLatin1(s); }

QStringList Ocakavane(std::initializer_list<const char*> a) {
  QStringList l;
  for (const char* s : a)
    l << QString::fromLatin1(s);
  return l;
}

// A client of an earlier working year with VAT codes of the rates of then: Z20 and
// Z10 since 2011, Z0 at 0 %, Z19 a code that gives 19 % and Z5 5 % from 2023 (as
// the reduced rate for some goods came); Y5 gives 5 % already in 2015.
struct TRok : TKVDPHClient {
  explicit TRok(int nRok) : TKVDPHClient(nRok) {
    const QDate d2011(2011, 1, 1);
    nZ20 = Kod(L("Z20"), {{d2011, QDate(), 20}});
    nZ10 = Kod(L("Z10"), {{d2011, QDate(), 10}});
    nZ0 = Kod(L("Z0"), {{d2011, QDate(), 0}});
    nZ19 = Kod(L("Z19"), {{d2011, QDate(), 19}});
    nZ5 = Kod(L("Z5"), {{QDate(2023, 1, 1), QDate(), 5}});
    nY5 = Kod(L("Y5"), {{d2011, QDate(), 5}});
  }
  QDate Den(int nDen) const { return QDate(nRok, nMesiac, nDen); }

  int Faktura(const char* sTabulka, const char* sRefer, const char* sCislo, int nPartner, int nDen, const TPolia& aDalsie = {}) {
    const bool bPreddavok = QLatin1String(sTabulka) == QLatin1String("preddavky");
    const int nZlozka = bPreddavok ? 401 : QLatin1String(sTabulka) == QLatin1String("zavazky") ? 31 : 30;
    return Doklad(sTabulka, nZlozka, L(sRefer),
                  TPolia{{L("partner"), nPartner}, {L("por_cislo_faktury"), L(sCislo)}, {L("d_dodania"), Den(nDen)},
                         {L("datum_kv"), Den(nDen)}} +
                      (bPreddavok ? TPolia{{L("typ"), L("I")}} : TPolia{}) + aDalsie);
  }
  // Line nRiadok of the document at code nSadzba (section sKodKV on the line, or
  // nullptr: the header's), with its amounts: the working-paper line of the year's
  // papers, or up to 2015 the VAT record.
  void Riadok(const char* sTabulka, int nDoklad, int nRiadok, int nSadzba, const char* sKodKV, int nDen, const char* z,
              const char* dph, const char* odp = "0", const TPolia& aDalsie = {}) {
    TPolia a{{L("sadzba"), nSadzba}};
    if (sKodKV)
      a << std::pair{L("kod_kv"), QVariant(L(sKodKV))};
    TKVDPHClient::Riadok(sTabulka, nDoklad, nRiadok, a + aDalsie);
    Suma(nDoklad, nRiadok, nDen, z, dph, odp);
  }
  void Suma(int nDoklad, int nRiadok, int nDen, const char* z, const char* dph, const char* odp = "0") {
    if (nRok > 2015) {
      Podklad(nPodklady, nDoklad, nRiadok, Den(nDen), z, dph, odp);
      return;
    }
    const int n = Zaznam(25, L("EV%1").arg(++nEvidencia));
    Vloz(L("suma_dph"), {{L("cislo_subjektu"), n}, {L("prv_doklad"), nDoklad}, {L("prv_riadok"), nRiadok},
                         {L("datum"), Den(nDen)}, {L("zaklad"), ::Suma(z)}, {L("dph"), ::Suma(dph)}, {L("upr_dph"), ::Suma(odp)},
                         {L("dph_rok"), nRok}, {L("dph_mesiac"), L("0%1").arg(nMesiac, 2, 10, QLatin1Char('0'))}});
  }
  void Uhrada(int nFaktura, int nDen) {
    const int n = Zaznam(32, L("UH%1").arg(++nUhrad));
    Vloz(L("uhrady"), {{L("cislo_subjektu"), n}, {L("prv_doklad"), n}, {L("prv_riadok"), 1}, {L("parovy"), nFaktura},
                       {L("datum_uhrady"), Den(nDen)}});
  }
  // A reverse-charge document with its output and input VAT documents at codes
  // nVystup and nVstup.
  void Prenos(int nDoklad, const char* sRefer, int nVystup, int nVstup, int nDen) {
    for (const auto& [sTyp, nZlozka, nKod, odp] : {std::tuple{"I", 41, nVystup, "0"}, {"U", 40, nVstup, "100"}}) {
      const int v = Doklad("danove_doklady", nZlozka, L("%1-%2").arg(L(sTyp), L(sRefer)),
                           {{L("typ"), L(sTyp)}, {L("suv_doklad"), nDoklad}, {L("datum"), Den(nDen)}});
      Riadok("danove_doklady", v, 1, nKod, nullptr, nDen, "500", "100", odp);
    }
  }
  void Banka(const char* sRefer, int nPartner, int nDen, const char* z, const char* dph) {
    const int n = Zaznam(2, L(sRefer));
    Vloz(L("bankove_vypisy_polozka"), {{L("cislo_subjektu"), n}, {L("riadok"), 1}, {L("partner"), nPartner},
                                       {L("kod_kv"), L("B3")}, {L("sadzba"), nZ20}});
    Suma(n, 1, nDen, z, dph, dph);
  }
  int Napocet(const QString& sDruh = L("R")) {
    return TKVDPHClient::Napocet(TKVDPHClient::Mesiac(nMesiac, nPodklady, sDruh, nRok));
  }

  int nZ20 = 0, nZ10 = 0, nZ0 = 0, nZ19 = 0, nZ5 = 0, nY5 = 0;
  int nMesiac = 5, nPodklady = 0, nEvidencia = 0, nUhrad = 0;
};

} // namespace

// May 2022: the rates of 20 and 10 %, a 19 % line in no section, the reverse
// charge and the cash-register sales at those rates; a correction rated at its own
// working-paper line's date is reported though the invoice it names does not exist.
TEST(UCT_NapocetKVDPH, TheStatementOf2022LineByLine) {
  TRok t(2022);
  t.nPodklady = t.Podklady(true, 5, 5, 5, L("R"), QDate(2022, 5, 31));
  // A.1: an invoice at 10, 20 and 19 %; one without its own VAT number under VAT on
  // payment, paid on the 20th; an advance's tax document.
  const int nF1 = t.Faktura("pohladavky", "OF1", "F1", t.nP1, 5);
  t.Riadok("pohladavky", nF1, 1, t.nZ20, "A1", 5, "100", "20");
  t.Riadok("pohladavky", nF1, 2, t.nZ10, "A1", 5, "50", "5");
  t.Riadok("pohladavky", nF1, 3, t.nZ19, "A1", 5, "200", "38");
  const int nF2 = t.Faktura("pohladavky", "OF2", "F2", t.nP2, 2, {{L("dph_po_platbe"), L("A")}});
  t.Riadok("pohladavky", nF2, 1, t.nZ20, "A1", 20, "300", "60");
  t.Uhrada(nF2, 20);
  const int nZ1 = t.Faktura("preddavky", "DDPP1", "Z1", t.nP3, 15, {{L("kod_kv"), L("A1")}});
  t.Riadok("preddavky", nZ1, 1, t.nZ20, nullptr, 15, "100", "20");
  // A.2: goods of an invoice and of an advance's tax document.
  const int nClo = t.Zaznam(58, L("72041000"));
  const int nF4 = t.Faktura("pohladavky", "OF4", "F4", t.nP2, 12);
  t.TKVDPHClient::Riadok("pohladavky", nF4, 1,
                         {{L("kod_kv"), L("A2")}, {L("suma_r"), Suma("1000")}, {L("kod_clo"), nClo},
                          {L("mnozstvo"), Suma("10")}, {L("mj"), L("t")}});
  const int nZ2 = t.Faktura("preddavky", "DDPP2", "Z2", t.nP3, 13, {{L("kod_kv"), L("A2")}});
  t.TKVDPHClient::Riadok("preddavky", nZ2, 1,
                         {{L("sadzba"), t.nZ0}, {L("suma_r"), Suma("400")}, {L("mnozstvo"), Suma("4")},
                          {L("merna_jednotka"), L("t")}});
  // B.1: a reverse charge at 20 %, and one at 19 % the rates of then do not know.
  for (const auto& [sRefer, sCislo, nKod] : {std::tuple{"DF1", "R1", t.nZ20}, {"DF2", "R2", t.nZ19}}) {
    const int n = t.Faktura("zavazky", sRefer, sCislo, t.nP1, 8, {{L("kod_kv"), L("B1")}});
    t.Prenos(n, sRefer, nKod, nKod, 8);
  }
  // B.2 through a VAT identification of the supplier's.
  const int nDic = t.Zaznam(360, L("CZ12345678"));
  const int nD1 = t.Faktura("zavazky", "DF3", "D1", t.nP3, 3, {{L("dic"), nDic}});
  t.Riadok("zavazky", nD1, 1, t.nZ10, "B2", 3, "1000", "100", "100");
  // B.3 below the threshold.
  const int nD4 = t.Faktura("zavazky", "DF4", "D4", t.nP1, 9);
  t.Riadok("zavazky", nD4, 1, t.nZ20, "B3", 9, "7500", "1500", "1500");
  // C.1: a correction naming no existing invoice, and one at 19 %.
  const int nO1 = t.Faktura("pohladavky", "OF10", "O1", t.nP1, 6,
                            {{L("povodna_faktura"), 999999}, {L("por_cislo_pov_faktury"), L("F404")},
                             {L("nevymahatelna_pohladavka"), L("A")}});
  t.Riadok("pohladavky", nO1, 1, t.nZ20, "C1", 6, "-50", "-10");
  const int nO2 = t.Faktura("pohladavky", "OF11", "O2", t.nP1, 6, {{L("povodna_faktura"), nF1}, {L("por_cislo_pov_faktury"), L("F1")}});
  t.Riadok("pohladavky", nO2, 1, t.nZ19, "C1", 6, "-100", "-19");
  // C.2: a corrective cash document.
  const int nPD5 = t.Doklad("pokladnicne_doklady", 1, L("PD0005"),
                            {{L("kod_kv"), L("C2")}, {L("p_icdph"), L("SK2222222222")}, {L("por_cislo_dokladu"), L("PD5")},
                             {L("por_cislo_pov_dokladu"), L("PD1")}, {L("datum_kv"), t.Den(22)}});
  t.Riadok("pokladnicne_doklady", nPD5, 1, t.nZ20, nullptr, 22, "-100", "-20", "-20");
  // D.1: cash-register sales at 20, 10 and 19 %; D.2: an invoice at 10 %.
  const int nPD6 = t.Doklad("pokladnicne_doklady", 1, L("PD0006"), {{L("kod_kv"), L("D1")}, {L("datum_kv"), t.Den(25)}});
  t.Riadok("pokladnicne_doklady", nPD6, 1, t.nZ20, nullptr, 25, "100", "20");
  t.Riadok("pokladnicne_doklady", nPD6, 2, t.nZ10, nullptr, 25, "50", "5");
  t.Riadok("pokladnicne_doklady", nPD6, 3, t.nZ19, nullptr, 25, "1000", "190");
  const int nF7 = t.Faktura("pohladavky", "OF7", "F7", t.nP1, 27);
  t.Riadok("pohladavky", nF7, 1, t.nZ10, "D2", 27, "40", "4");

  const int n = t.Napocet();
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Hlavicka(n), L("KV DPH - rok: 2022, obdobie: M5, druh: R|60|2022|R|5||2022|5|5|PDPH1"));
  EXPECT_EQ(t.Riadky(n), Ocakavane({
                             "A1 prv=OF1 ic=SK1111111111 f=F1 d=05.05.2022 z=50.00 dan=5.00 s=10",
                             "A1 prv=OF1 ic=SK1111111111 f=F1 d=05.05.2022 z=100.00 dan=20.00 s=20",
                             "A1 prv=DDPP1 ic=SK3333333333 f=Z1 d=15.05.2022 z=100.00 dan=20.00 s=20",
                             "A1 prv=OF2 ic=SK2222222222 f=F2 d=20.05.2022 z=300.00 dan=60.00 s=20",
                             "A2 prv=OF4 ic=SK2222222222 f=F4 d=12.05.2022 z=1000.00 clo=72041000 m=10.00 mj=t",
                             "A2 prv=DDPP2 ic=SK3333333333 f=Z2 d=13.05.2022 z=400.00 m=4.00 mj=t",
                             "B1 prv=DF1 ic=SK1111111111 f=R1 d=08.05.2022 z=500.00 dan=100.00 odp=100.00 s=20",
                             "B2 prv=DF3 ic=CZ12345678 f=D1 d=03.05.2022 z=1000.00 dan=100.00 odp=100.00 s=10",
                             "B3/1 z=7500.00 dan=1500.00 odp=1500.00",
                             "C1 opr=OF10 ic=SK1111111111 f=F404 of=O1 rz=-50.00 rd=-10.00 s=20 nv=A",
                             "C2 opr=PD0005 ic=SK2222222222 f=PD1 of=PD5 rz=-100.00 rd=-20.00 rodp=-20.00 s=20",
                             "D1 z=100.00 zz=50.00 dan=20.00 dz=5.00 c=175.00",
                             "D2 zz=40.00 dz=4.00",
                         }));
  // The correction naming no invoice has no corrected record, not the number it names.
  EXPECT_EQ(t.Text(L("SELECT coalesce(prv_doklad, 0) FROM ksz.kv_dph_polozka WHERE typ_riadku = 'C1'")), L("0"));
}

// May 2024: where the VAT code gives 5 %, the line is reported at 5 % wherever 10 %
// is (the reverse charge too), and 5 % joins 10 % in the reduced-rate amounts of
// D.1; the codes of 2025's rates give no rate yet.
TEST(UCT_NapocetKVDPH, In2024FivePercentStandsBesideTenPercent) {
  TRok t(2024);
  t.nPodklady = t.Podklady(true, 5, 5, 5, L("R"), QDate(2024, 5, 31));
  const int nF1 = t.Faktura("pohladavky", "OF1", "F1", t.nP1, 5);
  t.Riadok("pohladavky", nF1, 1, t.nZ5, "A1", 5, "100", "5");
  t.Riadok("pohladavky", nF1, 2, t.nK20, "A1", 5, "200", "40");
  t.Riadok("pohladavky", nF1, 3, t.nK23, "A1", 5, "300", "69");
  const int nR1 = t.Faktura("zavazky", "DF0", "R1", t.nP1, 6, {{L("kod_kv"), L("B1")}});
  t.Prenos(nR1, "DF0", t.nZ5, t.nZ5, 6);
  const int nD1 = t.Faktura("zavazky", "DF1", "D1", t.nP2, 6);
  t.Riadok("zavazky", nD1, 1, t.nZ5, "B2", 6, "80", "4", "4");
  const int nO1 = t.Faktura("pohladavky", "OF2", "O1", t.nP1, 7, {{L("povodna_faktura"), nF1}, {L("por_cislo_pov_faktury"), L("F1")}});
  t.Riadok("pohladavky", nO1, 1, t.nZ5, "C1", 7, "-20", "-1");
  const int nPD = t.Doklad("pokladnicne_doklady", 1, L("PD0001"), {{L("kod_kv"), L("D1")}, {L("datum_kv"), t.Den(25)}});
  t.Riadok("pokladnicne_doklady", nPD, 1, t.nZ5, nullptr, 25, "100", "5");
  t.Riadok("pokladnicne_doklady", nPD, 2, t.nKR, nullptr, 25, "100", "10");
  t.Riadok("pokladnicne_doklady", nPD, 3, t.nK20, nullptr, 25, "100", "20");
  const int n = t.Napocet();
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(n), Ocakavane({
                             "A1 prv=OF1 ic=SK1111111111 f=F1 d=05.05.2024 z=100.00 dan=5.00 s=5",
                             "A1 prv=OF1 ic=SK1111111111 f=F1 d=05.05.2024 z=200.00 dan=40.00 s=20",
                             "B1 prv=DF0 ic=SK1111111111 f=R1 d=06.05.2024 z=500.00 dan=100.00 odp=100.00 s=5",
                             "B2 prv=DF1 ic=SK2222222222 f=D1 d=06.05.2024 z=80.00 dan=4.00 odp=4.00 s=5",
                             "C1 prv=OF1 opr=OF2 ic=SK1111111111 f=F1 of=O1 rz=-20.00 rd=-1.00 s=5",
                             "D1 z=100.00 zz=200.00 dan=20.00 dz=15.00 c=335.00",
                         }));
}

// March 2015: the amounts of the VAT records whatever the working papers say; the
// issued invoices' VAT number only from p_icdph, the received documents' from the
// partner; the delivery date under VAT on payment; only the sources of then.
TEST(UCT_NapocetKVDPH, TheStatementOf2015LineByLine) {
  TRok t(2015);
  t.nMesiac = 3;
  // Working papers of the month that claim other amounts: not read.
  const int nPapiere = t.Podklady(true, 3, 3, 3, L("R"), QDate(2015, 3, 31));
  // A.1: an invoice without its own VAT number at 20, 10 and 5 %; one with it under
  // VAT on payment, paid on the 20th; a coded line without a VAT record; an advance.
  const int nF1 = t.Faktura("pohladavky", "OF1", "F1", t.nP1, 5);
  t.Riadok("pohladavky", nF1, 1, t.nZ20, "A1", 5, "100", "20");
  t.Riadok("pohladavky", nF1, 2, t.nZ10, "A1", 5, "50", "5");
  t.Riadok("pohladavky", nF1, 3, t.nY5, "A1", 5, "20", "1");
  t.Podklad(nPapiere, nF1, 1, t.Den(5), "999", "199.80");
  const int nF2 = t.Faktura("pohladavky", "OF2", "F2", t.nP2, 2,
                            {{L("dph_po_platbe"), L("A")}, {L("p_icdph"), L("SK9999999999")}});
  t.Riadok("pohladavky", nF2, 1, t.nZ20, "A1", 20, "300", "60");
  t.Uhrada(nF2, 20);
  const int nF5 = t.Faktura("pohladavky", "OF5", "F5", t.nP1, 5);
  t.TKVDPHClient::Riadok("pohladavky", nF5, 1, {{L("sadzba"), t.nZ20}, {L("kod_kv"), L("A1")}});
  const int nZ1 = t.Faktura("preddavky", "DDPP1", "Z1", t.nP3, 15, {{L("kod_kv"), L("A1")}});
  t.Riadok("preddavky", nZ1, 1, t.nZ20, nullptr, 15, "100", "20");
  // A.2: the invoice's goods; an advance's goods are not reported.
  const int nF4 = t.Faktura("pohladavky", "OF4", "F4", t.nP2, 12);
  t.TKVDPHClient::Riadok("pohladavky", nF4, 1,
                         {{L("kod_kv"), L("A2")}, {L("suma_r"), Suma("1000")}, {L("mnozstvo"), Suma("10")}, {L("mj"), L("t")}});
  const int nZ2 = t.Faktura("preddavky", "DDPP2", "Z2", t.nP3, 13, {{L("kod_kv"), L("A2")}});
  t.TKVDPHClient::Riadok("preddavky", nZ2, 1,
                         {{L("sadzba"), t.nZ0}, {L("suma_r"), Suma("400")}, {L("mnozstvo"), Suma("4")},
                          {L("merna_jednotka"), L("t")}});
  // B.1: a received invoice's reverse charge; an advance's is not reported.
  const int nR1 = t.Faktura("zavazky", "DF1", "R1", t.nP1, 8, {{L("kod_kv"), L("B1")}});
  t.Prenos(nR1, "DF1", t.nZ20, t.nZ20, 8);
  const int nZ3 = t.Faktura("preddavky", "DDPP3", "Z3", t.nP1, 8, {{L("kod_kv"), L("B1")}});
  t.Prenos(nZ3, "DDPP3", t.nZ20, t.nZ20, 8);
  // B.2: a received invoice naming a VAT identification, under VAT on payment, paid
  // on the 25th; an advance's tax document at 10 %.
  const int nDic = t.Zaznam(360, L("CZ12345678"));
  const int nD1 = t.Faktura("zavazky", "DF3", "D1", t.nP3, 3, {{L("dic"), nDic}, {L("dph_po_platbe"), L("A")}});
  t.Riadok("zavazky", nD1, 1, t.nZ10, "B2", 3, "1000", "100", "100");
  t.Uhrada(nD1, 25);
  const int nZ4 = t.Faktura("preddavky", "DDPP4", "Z4", t.nP2, 4, {{L("kod_kv"), L("B2")}, {L("dic"), nDic}});
  t.Riadok("preddavky", nZ4, 1, t.nZ10, nullptr, 4, "200", "20", "20");
  // B.3: a bank line, a cash document and a received invoice; one line without a
  // VAT number, whatever the deducted tax.
  t.Banka("BV1", t.nP1, 10, "100", "20");
  const int nPD7 = t.Doklad("pokladnicne_doklady", 1, L("PD0007"),
                            {{L("kod_kv"), L("B3")}, {L("p_icdph"), L("SK2222222222")}, {L("datum_kv"), t.Den(11)}});
  t.Riadok("pokladnicne_doklady", nPD7, 1, t.nZ20, nullptr, 11, "50", "10", "10");
  const int nD4 = t.Faktura("zavazky", "DF4", "D4", t.nP2, 9);
  t.Riadok("zavazky", nD4, 1, t.nZ20, "B3", 9, "20000", "4000", "4000");
  // C.1: a correction of OF1 flagged uncollectible, an advance's correction at 10 %,
  // goods corrected without a VAT record naming no existing invoice, and an untaxed
  // advance's correction.
  const int nO1 = t.Faktura("pohladavky", "OF10", "O1", t.nP1, 6,
                            {{L("povodna_faktura"), nF1}, {L("por_cislo_pov_faktury"), L("F1")},
                             {L("nevymahatelna_pohladavka"), L("A")}});
  t.Riadok("pohladavky", nO1, 1, t.nZ20, "C1", 6, "-10", "-2");
  const int nZ5 = t.Faktura("preddavky", "DDPP5", "Z5", t.nP3, 7,
                            {{L("kod_kv"), L("C1")}, {L("povodna_faktura"), nZ1}, {L("por_cislo_pov_faktury"), L("Z1")}});
  t.Riadok("preddavky", nZ5, 1, t.nZ10, nullptr, 7, "-30", "-3");
  const int nO3 = t.Faktura("pohladavky", "OF12", "O3", t.nP2, 7,
                            {{L("povodna_faktura"), 999999}, {L("por_cislo_pov_faktury"), L("F404")}});
  t.TKVDPHClient::Riadok("pohladavky", nO3, 1,
                         {{L("kod_kv"), L("C1")}, {L("suma_r"), Suma("-100")}, {L("mnozstvo"), Suma("-1")}, {L("mj"), L("t")}});
  const int nZ6 = t.Faktura("preddavky", "DDPP6", "Z6", t.nP3, 7, {{L("kod_kv"), L("C1")}});
  t.Riadok("preddavky", nZ6, 1, t.nZ0, nullptr, 7, "-60", "0", "0",
           {{L("suma_r"), Suma("-60")}, {L("mnozstvo"), Suma("-2")}, {L("merna_jednotka"), L("t")}});
  // C.2: a received correction naming a VAT identification and flagged
  // uncollectible, an advance's correction at 20 %; a corrective cash document is
  // not reported.
  const int nD7 = t.Faktura("zavazky", "DF7", "D7", t.nP3, 14,
                            {{L("dic"), nDic}, {L("povodna_faktura"), nD1}, {L("por_cislo_pov_faktury"), L("D1")},
                             {L("nevymahatelna_pohladavka"), L("A")}});
  t.Riadok("zavazky", nD7, 1, t.nZ10, "C2", 14, "-100", "-10", "-10");
  const int nZ7 = t.Faktura("preddavky", "DDPP7", "Z7", t.nP2, 16,
                            {{L("kod_kv"), L("C2")}, {L("povodna_faktura"), nZ4}, {L("por_cislo_pov_faktury"), L("Z4")}});
  t.Riadok("preddavky", nZ7, 1, t.nZ20, nullptr, 16, "-40", "-8", "-8");
  const int nPD5 = t.Doklad("pokladnicne_doklady", 1, L("PD0005"),
                            {{L("kod_kv"), L("C2")}, {L("p_icdph"), L("SK2222222222")}, {L("por_cislo_dokladu"), L("PD5")},
                             {L("datum_kv"), t.Den(22)}});
  t.Riadok("pokladnicne_doklady", nPD5, 1, t.nZ20, nullptr, 22, "-100", "-20", "-20");
  // D.1: cash-register sales at 20 and 10 %; D.2: an advance's tax document.
  const int nPD6 = t.Doklad("pokladnicne_doklady", 1, L("PD0006"), {{L("kod_kv"), L("D1")}, {L("datum_kv"), t.Den(25)}});
  t.Riadok("pokladnicne_doklady", nPD6, 1, t.nZ20, nullptr, 25, "100", "20");
  t.Riadok("pokladnicne_doklady", nPD6, 2, t.nZ10, nullptr, 25, "50", "5");
  const int nZ8 = t.Faktura("preddavky", "DDPP8", "Z8", t.nP1, 26, {{L("kod_kv"), L("D2")}});
  t.Riadok("preddavky", nZ8, 1, t.nZ20, nullptr, 26, "10", "2");

  const int n = t.Napocet();
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  // Named as then, without the months of a quarter or working papers.
  EXPECT_EQ(t.Hlavicka(n), QString::fromUtf8("Kontrolný výkaz DPH|60|2015|R|3||2015"));
  EXPECT_EQ(t.Text(L("SELECT concat(mesiac_od, '|', mesiac_do, '|', podklady_dph) FROM ksz.kv_dph_hlavicka")), L("||"));
  EXPECT_EQ(t.Riadky(n), Ocakavane({
                             "A1 prv=OF2 ic=SK9999999999 f=F2 d=02.03.2015 z=300.00 dan=60.00 s=20",
                             "A1 prv=OF1 f=F1 d=05.03.2015 z=50.00 dan=5.00 s=10",
                             "A1 prv=OF1 f=F1 d=05.03.2015 z=100.00 dan=20.00 s=20",
                             "A1 prv=DDPP1 ic=SK3333333333 f=Z1 d=15.03.2015 z=100.00 dan=20.00 s=20",
                             "A2 prv=OF4 f=F4 d=12.03.2015 z=1000.00 m=10.00 mj=t",
                             "B1 prv=DF1 ic=SK1111111111 f=R1 d=08.03.2015 z=500.00 dan=100.00 odp=100.00 s=20",
                             "B2 prv=DF3 ic=SK3333333333 f=D1 d=03.03.2015 z=1000.00 dan=100.00 odp=100.00 s=10",
                             "B2 prv=DDPP4 ic=SK2222222222 f=Z4 d=04.03.2015 z=200.00 dan=20.00 odp=20.00 s=10",
                             "B3 z=20150.00 dan=4030.00 odp=4030.00",
                             "C1 prv=OF1 opr=OF10 f=F1 of=O1 rz=-10.00 rd=-2.00 s=20",
                             "C1 prv=DDPP1 opr=DDPP5 ic=SK3333333333 f=Z1 of=Z5 rz=-30.00 rd=-3.00 s=10",
                             "C1 opr=OF12 f=F404 of=O3 rz=-100.00 rd=0.00 s=0 mr=-1.00 mj=t",
                             "C2 prv=DF3 opr=DF7 ic=SK3333333333 f=D1 of=D7 rz=-100.00 rd=-10.00 rodp=-10.00 s=10",
                             "C2 prv=DDPP4 opr=DDPP7 ic=SK2222222222 f=Z4 of=Z7 rz=-40.00 rd=-8.00 rodp=-8.00 s=20",
                             "D1 z=100.00 zz=50.00 dan=20.00 dz=5.00 c=175.00",
                             "D2 z=10.00 dan=2.00",
                         }));
}

// B.3 by the statement's period: up to the first months of 2016 one undivided line
// per flag whatever the deducted tax, judged on the sum of the bases; from April
// 2016 the threshold of 3 000.00.
TEST(UCT_NapocetKVDPH, SimplifiedInvoicesByThePeriod) {
  struct TRiadok {
    int nPartner; // 0 to 2
    const char* sFlag;
    const char *z, *dph, *odp;
  };
  const struct {
    const char* sNazov;
    int nRok, nMesiac; // the documents' month
    int nStvrtrok;     // 0: a monthly statement
    int nMesiace;
    const char* sDruh;
    QList<TRiadok> aRiadky;
    QStringList aOcakavane;
  } aPripady[] = {
      {"2016, the first quarter", 2016, 2, 1, 1, "R",
       {{0, "N", "7500", "1500", "1500"}, {1, "N", "8000", "1600", "1600"}},
       Ocakavane({"B3 z=15500.00 dan=3100.00 odp=3100.00"})},
      {"2016, February", 2016, 2, 0, 1, "R",
       {{0, "N", "7500", "1500", "1500"}, {1, "N", "8000", "1600", "1600"}},
       Ocakavane({"B3 z=15500.00 dan=3100.00 odp=3100.00"})},
      {"2016, February and March of the first quarter", 2016, 3, 1, 3, "R",
       {{0, "N", "7500", "1500", "1500"}, {1, "N", "8000", "1600", "1600"}},
       Ocakavane({"B3 z=15500.00 dan=3100.00 odp=3100.00"})},
      {"2016, April, 2 999.99", 2016, 4, 0, 1, "R", {{0, "N", "14999.95", "2999.99", "2999.99"}},
       Ocakavane({"B3/1 z=14999.95 dan=2999.99 odp=2999.99"})},
      {"2016, April, 3 000.00", 2016, 4, 0, 1, "R",
       {{0, "N", "7500", "1500", "1500"}, {1, "N", "7500", "1500", "1500"}},
       Ocakavane({"B3/2 ic=SK1111111111 z=7500.00 dan=1500.00 odp=1500.00",
                  "B3/2 ic=SK2222222222 z=7500.00 dan=1500.00 odp=1500.00"})},
      {"2019, March, 3 000.00", 2019, 3, 0, 1, "R",
       {{0, "N", "7500", "1500", "1500"}, {1, "N", "7500", "1500", "1500"}},
       Ocakavane({"B3/2 ic=SK1111111111 z=7500.00 dan=1500.00 odp=1500.00",
                  "B3/2 ic=SK2222222222 z=7500.00 dan=1500.00 odp=1500.00"})},
      {"2016, February, the first supplier's base 0", 2016, 2, 0, 1, "R",
       {{0, "N", "0", "10", "10"}, {1, "N", "100", "20", "20"}}, Ocakavane({"B3 z=100.00 dan=30.00 odp=30.00"})},
      {"2016, February, supplementary", 2016, 2, 0, 1, "D",
       {{0, "1", "100", "20", "20"}, {1, "2", "200", "40", "40"}, {2, "N", "300", "60", "60"}},
       Ocakavane({"B3 z=100.00 dan=20.00 odp=20.00 ko=1", "B3 z=200.00 dan=40.00 odp=40.00 ko=2"})},
      {"2015, March, supplementary, bases of flag 2 summing to 0", 2015, 3, 0, 1, "D",
       {{0, "1", "100", "20", "20"}, {1, "2", "50", "10", "10"}, {2, "2", "-50", "10", "10"}},
       Ocakavane({"B3 z=100.00 dan=20.00 odp=20.00 ko=1"})},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TRok t(c.nRok);
    t.nMesiac = c.nMesiac;
    TUCT_NapocetKVDPH::TParametre p = TKVDPHClient::Mesiac(c.nMesiac, 0, L(c.sDruh), c.nRok);
    if (c.nStvrtrok > 0) {
      p.bMesacne = false;
      p.nStvrtrok = c.nStvrtrok;
      p.nMesiace = c.nMesiace;
    }
    if (c.nRok > 2015)
      p.nPodklady = t.nPodklady =
          t.Podklady(p.bMesacne, p.bMesacne ? c.nMesiac : c.nStvrtrok, p.MesiacOd(), p.MesiacDo(), L(c.sDruh),
                     QDate(c.nRok, p.MesiacDo(), 1).addMonths(1).addDays(-1));
    const int aPartneri[] = {t.nP1, t.nP2, t.nP3};
    int i = 0;
    for (const TRiadok& r : c.aRiadky) {
      const int n = t.Faktura("zavazky", qPrintable(L("DF%1").arg(++i)), "D", aPartneri[r.nPartner], 9,
                              {{L("dodatocne_kv"), L(r.sFlag)}});
      t.Riadok("zavazky", n, 1, t.nZ20, "B3", 9, r.z, r.dph, r.odp);
    }
    const int n = t.TKVDPHClient::Napocet(p);
    EXPECT_EQ(t.Riadky(n), c.aOcakavane) << t.s.Messages().toStdString();
  }
}
