// Documents typed line by line as their forms save them (headless through their
// records): a bank statement of lines with 20 % VAT and expenditures in turn, an
// issued and a received invoice of lines with 20 % VAT, a cash receipt of lines with
// 20 % VAT and transfers in turn and an input VAT document of lines with 20 % VAT,
// each line entered (a new line, its fields) and saved on its own. For documents of 1 000 and 10 000 lines (default; the first
// argument gives the longest): the round trips and statements of the first two and
// the last two lines typed, their mean over the document, and the time of the first
// and the last 100 line saves with their ratio. KOLMARX_BENCH_STOPA=n prints the
// statements of line n of each document.
//   bench_typing [lines of the longest document]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/navigation/SYS_Folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace {

struct TSession : TBenchSession {
  int nKod = 0, nKodVst = 0, nPartner = 0, nZlozka = 0, nPokladna = 0, nVynosy = 0, nNaklady = 0, nKontacia = 0;

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, 'A', '006');"
        "INSERT INTO ksz.firma (rok, firma_nazov) VALUES (2026, 'Vzorová firma s.r.o.') ON CONFLICT (rok) DO NOTHING"));
    nKod = KodDPH(TestUcet(owner, QStringLiteral("343020"), 2020));
    nVynosy = TestUcet(owner, QStringLiteral("604001"), 2020);
    nNaklady = TestUcet(owner, QStringLiteral("518001"), 2020);
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, icdph, dni_splatnosti) "
                              "VALUES (:p, 'Partner', '12345678', '2020123456', 'SK2020123456', 14)"),
               {{QStringLiteral("p"), nPartner}});
    // The input side's 20 % code, the expense template of the input VAT document's lines.
    nKodVst = Zaznam(26, QStringLiteral("921"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VST')"),
               {{QStringLiteral("c"), nKodVst}});
    owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                              "VALUES (:c, 1, '2025-01-01', 20, :u)"),
               {{QStringLiteral("c"), nKodVst}, {QStringLiteral("u"), TestUcet(owner, QStringLiteral("343010"), 2020)}});
    nKontacia = Zaznam(18, QStringLiteral("K518"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
               {{QStringLiteral("k"), nKontacia}});
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) VALUES (:k, 1, 0, :u)"),
               {{QStringLiteral("k"), nKontacia}, {QStringLiteral("u"), nNaklady}});
    // The documents' rounding template and the year's accounts of customers, suppliers,
    // advances and money in transit.
    const int nKontZaokr = Zaznam(18, QStringLiteral("KZAOKR"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
               {{QStringLiteral("k"), nKontZaokr}});
    owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, kont_zaokr, ucet_odb, ucet_dod, ucet_ces, ucet_pospred, "
                              "ucet_pospred_dph) VALUES (2026, :k, :o, :d, :c, :p, :p) ON CONFLICT (rok) DO UPDATE SET "
                              "kont_zaokr = excluded.kont_zaokr, ucet_odb = excluded.ucet_odb, ucet_dod = excluded.ucet_dod, "
                              "ucet_ces = excluded.ucet_ces, ucet_pospred = excluded.ucet_pospred, "
                              "ucet_pospred_dph = excluded.ucet_pospred_dph"),
               {{QStringLiteral("k"), nKontZaokr},
                {QStringLiteral("o"), TestUcet(owner, QStringLiteral("311001"), 2020)},
                {QStringLiteral("d"), TestUcet(owner, QStringLiteral("321001"), 2020)},
                {QStringLiteral("c"), TestUcet(owner, QStringLiteral("261001"), 2020)},
                {QStringLiteral("p"), TestUcet(owner, QStringLiteral("314001"), 2020)}});
    nZlozka = CreateZlozka(QStringLiteral("Bankový účet 01"), QStringLiteral("BV01#####"), 2, 1, 1,
                           QStringLiteral("A"), QStringLiteral("N"));
    if (nZlozka <= 0)
      throw EKolmar(QStringLiteral("the account's folder was not made"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, mena, iban, swift, preddef, ucet, zlozka_bv, "
                              "poc_stav_tm, poc_stav_cm, datum) VALUES (:b, :m, 'SK3111000000002612345678', 'TATRSKBX', "
                              "'A', :u, :z, 0, 0, DATE '2026-01-01')"),
               {{QStringLiteral("b"), Zaznam(14, QStringLiteral("01"))},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("u"), TestUcet(owner, QStringLiteral("221001"), 2020)},
                {QStringLiteral("z"), nZlozka}});
    nPokladna = CreateZlozka(QStringLiteral("Pokladňa 01"), QStringLiteral("PD01#####"), 1, 2, 1, QStringLiteral("A"),
                             QStringLiteral("N"));
    if (nPokladna <= 0)
      throw EKolmar(QStringLiteral("the desk's folder was not made"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.pokladne (cislo_subjektu, mena, ucet, zlozka_pk, poc_stav_tm, poc_stav_cm, "
                              "datum) VALUES (:p, :m, :u, :z, 0, 0, DATE '2026-01-01')"),
               {{QStringLiteral("p"), Zaznam(21, QStringLiteral("01"))},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("u"), TestUcet(owner, QStringLiteral("211001"), 2020)},
                {QStringLiteral("z"), nPokladna}});
  }
};

struct TRiadky {
  std::vector<qint64> aTrips, aPrikazy;
  std::vector<double> aMs;
};

// A kind of document: its new record, ready for its first line, and the fields of
// its line i.
struct TDruh {
  const char* sNazov;
  std::function<std::unique_ptr<TSYS_DokladZaznam>(TSession&)> fDoklad;
  std::function<void(TSYS_DokladZaznam&, TSession&, int)> fRiadok;
};

TSYS_Field& Pole(TSYS_DokladZaznam& z, const char* sPole) { return z.Polozka.FieldByName(QString::fromLatin1(sPole)); }

// A new invoice of class nTrieda (record TFaktura) in folder nZlozka to the partner:
// its book text, symbol and dates.
template <class TFaktura>
std::unique_ptr<TSYS_DokladZaznam> Faktura(TSession& s, int nTrieda, int nZlozka, const char* sNazov,
                                           const char* sParznak, const QDate& dDatum) {
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
  auto* f = dynamic_cast<TFaktura*>(p.get());
  if (!f || !f->FReset(nZlozka))
    throw EKolmar(QStringLiteral("no new invoice of class %1").arg(nTrieda));
  f->VyberPartnera(s.nPartner);
  f->Pole("NAZOV").SetAsString(QString::fromUtf8(sNazov));
  f->Pole("PARZNAK").SetAsString(QString::fromLatin1(sParznak));
  for (const char* sPole : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE", "DATUM_KURZU"})
    f->Pole(sPole).SetAsDate(dDatum);
  p.release();
  return std::unique_ptr<TSYS_DokladZaznam>(f);
}

// A new bank or cash document (record TDoklad) in folder nZlozka with its text.
template <class TDoklad>
std::unique_ptr<TSYS_DokladZaznam> PenaznyDoklad(int nZlozka, const char* sNazov) {
  auto p = std::make_unique<TDoklad>();
  p->Vytvor();
  if (!p->FReset(nZlozka))
    throw EKolmar(QStringLiteral("no new document in folder %1").arg(nZlozka));
  p->Pole("NAZOV").SetAsString(QString::fromUtf8(sNazov));
  return p;
}

const TDruh aDruhy[] = {
    {"bank statement (+ with VAT and - in turn)",
     [](TSession& s) { return PenaznyDoklad<TUCT_BankaZaznam>(s.nZlozka, "Výpis"); },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       const bool bDPH = i % 2 == 0;
       Pole(z, "DATUM_O").SetAsDate(QDate(2026, 6, 15));
       Pole(z, "OPERACIA").SetAsString(bDPH ? QStringLiteral("+") : QStringLiteral("-"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(120));
       Pole(z, "PARTNER").SetAsInteger(s.nPartner);
       Pole(z, "UCET").SetAsInteger(bDPH ? s.nVynosy : s.nNaklady);
       if (bDPH)
         Pole(z, "SADZBA").SetAsInteger(s.nKod);
     }},
    {"issued invoice (lines with VAT)",
     [](TSession& s) {
       return Faktura<TUCT_EpohZaznam>(s, 31, 30, "Predaj tovaru", "1000000001", QDate(2026, 6, 1));
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       Pole(z, "SADZBA").SetAsInteger(s.nKod);
       Pole(z, "TEXT_R").SetAsString(QStringLiteral("Tovar"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(10 + i % 7));
     }},
    {"received invoice (lines with VAT)",
     [](TSession& s) {
       auto p = Faktura<TUCT_EZavZaznam>(s, 32, 31, "Nákup materiálu", "FA26/0015", QDate(2026, 6, 10));
       p->Pole("D_SPLATNOSTI").SetAsDate(QDate(2026, 6, 24));
       return p;
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       Pole(z, "TEXT_R").SetAsString(QStringLiteral("Materiál"));
       dynamic_cast<TUCT_EZavZaznam&>(z).VyberSadzbu(s.nKodVst);
       Pole(z, "ODSEK").SetAsString(QStringLiteral("1"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(10 + i % 7));
       Pole(z, "KONTACIA").SetAsInteger(s.nKontacia);
     }},
    {"cash receipt (+ with VAT and transfers in turn)",
     [](TSession& s) {
       auto p = PenaznyDoklad<TUCT_PokladnaZaznam>(s.nPokladna, "Tržba");
       p->Pole("PARTNER").SetAsInteger(s.nPartner);
       return p;
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       const bool bDPH = i % 2 == 0;
       Pole(z, "OPERACIA").SetAsString(bDPH ? QStringLiteral("+") : QStringLiteral("P"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(100));
       if (bDPH) {
         Pole(z, "SADZBA").SetAsInteger(s.nKod);
         Pole(z, "UCET").SetAsInteger(s.nVynosy);
       }
     }},
    {"input VAT document (lines with VAT)",
     [](TSession&) {
       std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(39);
       auto* d = dynamic_cast<TSYS_DokladZaznam*>(p.get());
       if (!d || !d->FReset(40))
         throw EKolmar(QStringLiteral("no new VAT document"));
       d->Pole("NAZOV").SetAsString(QStringLiteral("Samozdanenie"));
       d->Pole("DATUM").SetAsDate(QDate(2026, 6, 10));
       p.release();
       return std::unique_ptr<TSYS_DokladZaznam>(d);
     },
     [](TSYS_DokladZaznam& z, TSession& s, int i) {
       Pole(z, "SADZBA").SetAsInteger(s.nKodVst);
       Pole(z, "ODSEK").SetAsString(QStringLiteral("1"));
       Pole(z, "SUMA_R").SetAsCurrency(Currency(10 + i % 7));
       Pole(z, "KONTACIA").SetAsInteger(s.nKontacia);
     }},
};

// A document of nRiadkov lines typed and saved line by line.
TRiadky Pis(TSession& s, const TDruh& druh, int nRiadkov) {
  TRiadky u;
  const std::unique_ptr<TSYS_DokladZaznam> p = druh.fDoklad(s);
  TSYS_DokladZaznam& z = *p;
  TBenchTrips trips(s.module.SQLConnect);
  for (int i = 0; i < nRiadkov; ++i) {
    trips.Reset();
    TBenchStopaRiadku stopa(s.module.SQLConnect, i + 1);
    QElapsedTimer t;
    t.start();
    if (!z.FResetPolozka())
      throw EKolmar(QStringLiteral("line %1: no new line").arg(i + 1));
    druh.fRiadok(z, s, i);
    if (!z.FUpdate(true))
      throw EKolmar(QStringLiteral("line %1 not saved").arg(i + 1));
    u.aMs.push_back(Ms(t));
    stopa.Vypis();
    u.aTrips.push_back(trips.Trips());
    u.aPrikazy.push_back(trips.Statements());
  }
  return u;
}

double Sucet(const std::vector<double>& a, size_t nOd, size_t nDo) {
  return std::accumulate(a.begin() + qsizetype(nOd), a.begin() + qsizetype(nDo), 0.0);
}

void Vypis(const TDruh& druh, int nRiadkov) {
  TSession s;
  const TRiadky u = Pis(s, druh, nRiadkov);
  const auto priemer = [nRiadkov](const std::vector<qint64>& a) {
    return double(std::accumulate(a.begin(), a.end(), qint64(0))) / nRiadkov;
  };
  std::printf("%s of %d lines, typed and saved line by line\n", druh.sNazov, nRiadkov);
  // Lines 1 and 2 are the two kinds; the last two lines are the same two kinds.
  std::printf("  a line typed and saved: line 1 %lld trips / %lld statements, line 2 %lld / %lld, line %d %lld / %lld, "
              "line %d %lld / %lld; mean %.1f / %.1f (goal: at most 5 / 20)\n",
              static_cast<long long>(u.aTrips[0]), static_cast<long long>(u.aPrikazy[0]),
              static_cast<long long>(u.aTrips[1]), static_cast<long long>(u.aPrikazy[1]), nRiadkov - 1,
              static_cast<long long>(u.aTrips[size_t(nRiadkov) - 2]),
              static_cast<long long>(u.aPrikazy[size_t(nRiadkov) - 2]), nRiadkov,
              static_cast<long long>(u.aTrips.back()), static_cast<long long>(u.aPrikazy.back()), priemer(u.aTrips),
              priemer(u.aPrikazy));
  if (nRiadkov >= 200) {
    const double nPrvych = Sucet(u.aMs, 0, 100), nPoslednych = Sucet(u.aMs, u.aMs.size() - 100, u.aMs.size());
    std::printf("  first 100 line saves %.0f ms, last 100 %.0f ms: ratio %.2f (goal: at most 1.3)\n", nPrvych,
                nPoslednych, nPoslednych / nPrvych);
  }
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nNajviac = argc > 1 ? std::atoi(argv[1]) : 10000;
  try {
    if (const double nDelay = TBenchSession::ProxyDelayMs(); nDelay >= 0)
      std::printf("through a proxy delaying each packet by %g ms\n", nDelay);
    for (const TDruh& druh : aDruhy) {
      Vypis(druh, std::max(2, std::min(1000, nNajviac)));
      if (nNajviac > 1000)
        Vypis(druh, nNajviac);
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_typing: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
