// Single-entry internal documents (class 52) saved through their hidden record form
// line by line, as the form saves them: documents of 5 lines (an income with output
// VAT, an expense, a collection of an open receivable, a payment of an open payable,
// an income without VAT) and documents of 50 lines of the same mix. For each line's
// save (FUpdate) the round trips and statements of the working session's connection
// (mean and worst; the first document's apart, which reads what the session keeps). Then [documents] of the 5-line documents posted in bulk through
// their overview and reversed again, three times each, into an empty single-entry
// journal and into one of [journal lines] lines: the round trips a document and the
// large journal's time against the empty one's (medians of three). Last, a movement
// appended to a stock card of [movements] movements and to one of a single movement:
// the trips and statements of its save and of the card's recomputation.
// KOLMARX_BENCH_STOPA=n traces the n-th line saved of each run of saves, -1 the
// posting runs, -2 the reversals, -3 the movements.
//   bench_ju_interne [documents] [journal lines] [movements]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "accounting/posting/UCT_JUInterneZaznam.h"
#include "accounting/posting/UCT_JUKartyZaznam.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

namespace {

const QString sHlavicka = QStringLiteral("ksz.ju_interne_hlavicka");

QString Zoznam(const QList<int>& a) {
  QStringList s;
  for (int n : a)
    s << QString::number(n);
  return QStringLiteral("{") + s.join(QLatin1Char(',')) + QStringLiteral("}");
}

struct TSession : TBenchSession {
  int nPartner = 0, nKodVys = 0, nP01 = 0, nV01 = 0;
  int nPohladavok = 0, nZavazkov = 0; // open invoices made so far, symbols FV/FZ000001 on
  std::unique_ptr<TSYS_SubjektForm> form;

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0') ON CONFLICT DO NOTHING;"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, 'A', '006') "
        "ON CONFLICT (rok) DO UPDATE SET mesacny_platca = 'A', danove_obdobie = '006'"));
    nKodVys = KodDPH(TestUcet(owner, QStringLiteral("343020"), 2020));
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, dni_splatnosti) "
                              "VALUES (:p, 'Partner', '12345678', '2020123456', 14)"),
               {{QStringLiteral("p"), nPartner}});
    // The kinds within the tax base and the year's VAT kinds of both sides.
    nP01 = Druh(50, "P01", "A", "X");
    nV01 = Druh(51, "V01", "A", "X");
    Druh(50, "P20", "N", "Y");
    Druh(51, "V20", "N", "V");
    if (!CreateTriedaForm(TUCT_JUInterneZaznam::nTrieda, form))
      throw EKolmar(QStringLiteral("no form of class 52"));
  }

  int Druh(int nZlozka, const char* sRefer, const char* sDanZakl, const char* sDPH) {
    const int n = Zaznam(nZlozka, QString::fromLatin1(sRefer));
    owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:c, :z, :d)"),
               {{QStringLiteral("c"), n},
                {QStringLiteral("z"), QString::fromLatin1(sDanZakl)},
                {QStringLiteral("d"), QString::fromLatin1(sDPH)}});
    return n;
  }

  // nPocet more open invoices of 120.00 of the partner, each with its VAT record of
  // 20.00: receivables (folder 30, symbols FV...) or payables (folder 31, FZ...).
  void Faktury(bool bPohladavky, int nPocet) {
    int& nUz = bPohladavky ? nPohladavok : nZavazkov;
    owner.ExecScript(QStringLiteral("BEGIN"));
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT :zl, 2026, :pr || lpad(g::text, 6, '0'), 'Faktúra', 0, 0 "
                   "  FROM generate_series(CAST(:od AS integer), CAST(:do AS integer)) g RETURNING cislo_subjektu, refer), "
                   "f AS (INSERT INTO %1 (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, "
                   "  d_evidencie, d_splatnosti, stav, suma, suma_cm, neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, "
                   "  mena, datum_kurzu) SELECT cislo_subjektu, :p, trim(refer), DATE '2026-06-01', DATE '2026-06-01', "
                   "  DATE '2026-06-01', DATE '2026-06-15', 'R', 120, 120, 120, 120, 1, 1, 'F', :m, DATE '2026-06-01' "
                   "  FROM s RETURNING cislo_subjektu), "
                   "d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 25, 2026, "
                   "  'DPH' || f.cislo_subjektu, f.cislo_subjektu::text, 0, 0 FROM f RETURNING cislo_subjektu, nazov) "
                   "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, zaklad_cm, "
                   "  dph_cm, dph_mesiac, dph_rok, strana) SELECT d.cislo_subjektu, d.nazov::integer, 1, "
                   "  DATE '2026-06-01', 100, 20, 100, 20, '006', 2026, :st FROM d")
                   .arg(bPohladavky ? QStringLiteral("ksz.pohladavky_hlavicka") : QStringLiteral("ksz.zavazky_hlavicka")),
               {{QStringLiteral("zl"), bPohladavky ? 30 : 31},
                {QStringLiteral("pr"), bPohladavky ? QStringLiteral("FV") : QStringLiteral("FZ")},
                {QStringLiteral("od"), nUz + 1},
                {QStringLiteral("do"), nUz + nPocet},
                {QStringLiteral("p"), nPartner},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("st"), bPohladavky ? QStringLiteral("VYS") : QStringLiteral("VST")}});
    owner.ExecScript(QStringLiteral("COMMIT; ANALYZE ksz.subjekty; ANALYZE ksz.suma_dph; ANALYZE %1")
                         .arg(bPohladavky ? QStringLiteral("ksz.pohladavky_hlavicka") : QStringLiteral("ksz.zavazky_hlavicka")));
    nUz += nPocet;
  }

  // nPocet lines of earlier postings in the single-entry journal of 2026 (folder 53).
  void Dennik(int nPocet) {
    owner.ExecScript(QStringLiteral(
                         "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 53, "
                         "  2026, '#', 'Riadok', 0, 0 FROM generate_series(1, %1) RETURNING cislo_subjektu) "
                         "INSERT INTO ksz.ju_dennik (cislo_subjektu, datum, prv_doklad, prv_riadok, druhpv, pcel, vcel) "
                         "  SELECT s.cislo_subjektu, date '2026-01-01' + (s.cislo_subjektu % 150), 0, 1, %2, "
                         "  s.cislo_subjektu % 97, 0 FROM s")
                         .arg(nPocet)
                         .arg(nP01));
    for (const char* sTabulka : {"ksz.subjekty", "ksz.ju_dennik"})
      owner.ExecScript(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(sTabulka));
  }

  qint64 Riadkov() { return owner.Value(QStringLiteral("SELECT count(*) FROM ksz.ju_dennik")).toLongLong(); }
};

// What the saves took: per line save its trips and statements.
struct TUlozenie {
  QList<int> aDoklady;
  std::vector<qint64> aTrips, aPrikazy;
  double nMs = 0;
};

// Line i of a document: +, -, I, U and + without VAT in turn.
const char* Operacia(int i) {
  static const char* a[] = {"+", "-", "I", "U", "+"};
  return a[i % 5];
}

// nDokladov documents of nRiadkov lines each, saved line by line through the form;
// the collections and payments settle the next open invoices.
void Uloz(TSession& s, int nDokladov, int nRiadkov, int& nPohladavka, int& nZavazok, TUlozenie& u) {
  auto& f = dynamic_cast<TSYS_DokladForm&>(*s.form);
  TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  for (int d = 0; d < nDokladov; ++d) {
    if (!f.FReset(TUCT_JUInterneZaznam::nZlozka))
      throw EKolmar(QStringLiteral("no new document"));
    f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Interný doklad"));
    f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 6, 10));
    const auto pole = [&f](const char* sPole) -> TSYS_Field& {
      return f.Polozka.FieldByName(QString::fromLatin1(sPole));
    };
    for (int i = 0; i < nRiadkov; ++i) {
      if (!f.FResetPolozka())
        throw EKolmar(QStringLiteral("line %1: no new line").arg(i + 1));
      const QString sOp = QLatin1String(Operacia(i));
      pole("operacia").SetAsString(sOp);
      pole("suma_r").SetAsCurrency(Currency(50));
      if (sOp == QLatin1String("I") || sOp == QLatin1String("U")) {
        const bool bI = sOp == QLatin1String("I");
        const QString sRefer = QStringLiteral("%1%2").arg(bI ? QStringLiteral("FV") : QStringLiteral("FZ"))
                                   .arg(bI ? ++nPohladavka : ++nZavazok, 6, 10, QLatin1Char('0'));
        pole("parovy").SetAsInteger(
            s.owner
                .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z AND refer = :r"),
                       {{QStringLiteral("z"), bI ? 30 : 31}, {QStringLiteral("r"), sRefer}})
                .toInt());
        pole("partner").SetAsInteger(s.nPartner);
        pole("parznak").SetAsString(sRefer);
        pole("ucet").SetAsInteger(bI ? s.nP01 : s.nV01);
      } else {
        pole("ucet").SetAsInteger(sOp == QLatin1String("+") ? s.nP01 : s.nV01);
        if (i % 5 == 0)
          pole("sadzba").SetAsInteger(s.nKodVys);
      }
      TBenchStopaRiadku stopa(s.module.SQLConnect, int(u.aTrips.size()) + 1);
      trips.Reset();
      if (!f.FUpdate(true))
        throw EKolmar(QStringLiteral("line %1 not saved").arg(i + 1));
      u.aTrips.push_back(trips.Trips());
      u.aPrikazy.push_back(trips.Statements());
    }
    u.aDoklady << f.nCislo_subjektu;
  }
  u.nMs = Ms(t);
}

double Priemer(const std::vector<qint64>& a) {
  return a.empty() ? 0 : double(std::accumulate(a.begin(), a.end(), qint64(0))) / double(a.size());
}
long long Najviac(const std::vector<qint64>& a, size_t nOd = 0) {
  return a.size() <= nOd ? 0 : *std::max_element(a.begin() + long(nOd), a.end());
}

void VypisUlozenie(const char* sNazov, int nRiadkov, int nCiel, const TUlozenie& u) {
  if (nRiadkov == 5) {
    // Per operation of the line: +, -, I, U, + without VAT; the first line also
    // writes the new document's header.
    std::printf("  round trips / statements of a 5-line document's lines by their place:");
    for (int i = 0; i < 5; ++i) {
      qint64 nTrips = 0, nPrikazy = 0, nPocet = 0;
      for (size_t j = size_t(i); j < u.aTrips.size(); j += 5, ++nPocet) {
        nTrips += u.aTrips[j];
        nPrikazy += u.aPrikazy[j];
      }
      std::printf(" %s %.1f/%.1f", Operacia(i), double(nTrips) / double(std::max<qint64>(1, nPocet)),
                  double(nPrikazy) / double(std::max<qint64>(1, nPocet)));
    }
    std::printf("\n");
  }
  // The first document of a session reads once what the session keeps afterwards (the
  // classes of the VAT and payment records, the user, prepared statements): its worst
  // line is shown apart.
  const size_t nPrvy = size_t(nRiadkov);
  const auto prvy = [nPrvy](const std::vector<qint64>& a) {
    return a.empty() ? 0LL : (long long)*std::max_element(a.begin(), a.begin() + long(std::min(nPrvy, a.size())));
  };
  std::printf("  %d documents of %d lines saved in %.0f ms (%s); a line's save %.1f round trips (worst %lld, in the "
              "first document %lld; goal: at most %d), %.1f statements (worst %lld, in the first document %lld; goal: "
              "at most 25)\n",
              int(u.aDoklady.size()), nRiadkov, u.nMs, sNazov, Priemer(u.aTrips), Najviac(u.aTrips, nPrvy),
              prvy(u.aTrips), nCiel, Priemer(u.aPrikazy), Najviac(u.aPrikazy, nPrvy), prvy(u.aPrikazy));
}

// The overview's bulk posting (or with bStorno its reversal) of aDoklady: its time;
// the round trips go to nTrips. Every document must end posted (or entered again).
double Beh(TSession& s, const QList<int>& aDoklady, bool bStorno, qint64& nTrips) {
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_JUInternePrehlad"));
  p->nTriedaG = TUCT_JUInterneZaznam::nTrieda;
  p->nZlozkaG = TUCT_JUInterneZaznam::nZlozka;
  p->aSubjekty = aDoklady;
  p->nPocetSub = int(aDoklady.size());
  TBenchTrips trips(s.module.SQLConnect);
  QStringList aStopa;
  std::optional<TBenchStopa> stopa;
  if (qEnvironmentVariableIntValue("KOLMARX_BENCH_STOPA") == (bStorno ? -2 : -1))
    stopa.emplace(s.module.SQLConnect, aStopa);
  QElapsedTimer t;
  t.start();
  SYS_Error->ResetRun();
  SYS_AuditLog->StartAudit();
  bStorno ? p->FStornujJU() : p->FUctujJU(true);
  SYS_AuditLog->StopAudit();
  const double nMs = Ms(t);
  stopa.reset();
  for (const QString& sRiadok : aStopa.mid(0, 120))
    std::printf("    %s\n", qPrintable(sRiadok));
  nTrips = trips.Trips();
  const qint64 nOstali =
      s.owner
          .Value(QStringLiteral("SELECT count(*) FROM ksz.ju_interne_hlavicka WHERE cislo_subjektu = ANY "
                                "(CAST(:d AS integer[])) AND stav = :st"),
                 {{QStringLiteral("d"), Zoznam(aDoklady)}, {QStringLiteral("st"), bStorno ? QStringLiteral("R") : QStringLiteral("Z")}})
          .toLongLong();
  if (SYS_Error->RunFailed() || nOstali > 0) {
    QStringList aLog;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      aLog << r.sSprava;
    throw EKolmar(QStringLiteral("the %1 failed (%2 documents left): %3")
                      .arg(bStorno ? QStringLiteral("reversal") : QStringLiteral("posting"))
                      .arg(nOstali)
                      .arg(aLog.mid(0, 3).join(QStringLiteral(" | "))));
  }
  return nMs;
}

struct TUctovanie {
  double nUctovanie = 0, nStorno = 0;
};

// Three postings and reversals of aDoklady into the journal as it stands: the medians.
TUctovanie Uctovanie(TSession& s, const QList<int>& aDoklady, const char* sNazov) {
  std::vector<double> aUct, aSto;
  qint64 nUct = 0, nSto = 0;
  const qint64 nPred = s.Riadkov();
  qint64 nZapisane = 0;
  for (int i = 0; i < 3; ++i) {
    aUct.push_back(Beh(s, aDoklady, false, nUct));
    nZapisane = s.Riadkov() - nPred;
    aSto.push_back(Beh(s, aDoklady, true, nSto));
  }
  if (s.Riadkov() != nPred)
    throw EKolmar(QStringLiteral("the reversal left %1 journal lines").arg(s.Riadkov() - nPred));
  const double nDokladov = double(aDoklady.size());
  const TUctovanie u{Median(aUct), Median(aSto)};
  std::printf("  %s (%lld lines): %d documents posted in %.0f ms (%lld journal lines), %.1f round trips a document "
              "(goal: at most 10); reversed in %.0f ms, %.1f round trips a document\n",
              sNazov, nPred, int(aDoklady.size()), u.nUctovanie, nZapisane, double(nUct) / nDokladov, u.nStorno,
              double(nSto) / nDokladov);
  return u;
}

// A stock card of 2026 of nPohybov receipts of 1 a day from January, 1.0000 to
// 1.9999 each, its state as they leave it; its record number.
int Karta(TSession& s, const QString& sRefer, int nPohybov) {
  const int n = s.Zaznam(TUCT_JUKartyZaznam::nZlozka, sRefer);
  const TSYS_Params p{{QStringLiteral("k"), n}, {QStringLiteral("n"), nPohybov}};
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_karty_hlavicka (cislo_subjektu, skladpol, mj, datum, cena_ps, stav_ps, "
                              "cena_ks, stav_ks) VALUES (:k, :p, 'ks', DATE '2026-01-01', 1, 10, 1, 10)"),
               {{QStringLiteral("k"), n}, {QStringLiteral("p"), QStringLiteral("9%1").arg(n, 9, 10, QLatin1Char('0'))}});
  s.owner.Exec(QStringLiteral(
                   "INSERT INTO ksz.ju_karty_polozka (cislo_subjektu, riadok, datpoh, text_r, druhpoh, jedcena, kusy, "
                   "  zostatok) SELECT :k, g, DATE '2026-01-01' + g / 20, 'Príjem', 'P', 1 + (g % 10000) / 10000.0, 1, "
                   "  10 + g FROM generate_series(1, CAST(:n AS integer)) g"),
               p);
  s.owner.ExecScript(QStringLiteral("ANALYZE ksz.ju_karty_polozka"));
  return n;
}

struct TPohyb {
  qint64 nTrips = 0, nPrikazy = 0, nPrepocet = 0;
  double nMs = 0;
};

// A receipt appended to card nKarta through its record, as its form saves it; the
// recomputation of the card alone counted too.
TPohyb Pohyb(TSession& s, int nKarta) {
  TUCT_JUKartyZaznam z;
  z.Vytvor();
  if (!z.FRetrieve(nKarta))
    throw EKolmar(QStringLiteral("the card was not read"));
  if (!z.FResetPolozka())
    throw EKolmar(QStringLiteral("no new movement"));
  z.Polozka.FieldByName(QStringLiteral("datpoh")).SetAsDate(QDate(2026, 12, 31));
  z.Polozka.FieldByName(QStringLiteral("text_r")).SetAsString(QStringLiteral("Príjem"));
  z.Polozka.FieldByName(QStringLiteral("druhpoh")).SetAsString(QStringLiteral("P"));
  z.Polozka.FieldByName(QStringLiteral("jedcena")).SetAsCurrency(Currency(QStringLiteral("1.5")));
  z.Polozka.FieldByName(QStringLiteral("kusy")).SetAsCurrency(Currency(3));
  TBenchTrips trips(s.module.SQLConnect);
  QStringList aStopa;
  std::optional<TBenchStopa> stopa;
  if (qEnvironmentVariableIntValue("KOLMARX_BENCH_STOPA") == -3)
    stopa.emplace(s.module.SQLConnect, aStopa);
  QElapsedTimer t;
  t.start();
  if (!z.FUpdate(true))
    throw EKolmar(QStringLiteral("the movement was not saved"));
  TPohyb p;
  p.nMs = Ms(t);
  p.nTrips = trips.Trips();
  p.nPrikazy = trips.Statements();
  stopa.reset();
  for (const QString& sRiadok : aStopa)
    std::printf("    %s\n", qPrintable(sRiadok));
  trips.Reset();
  if (!z.PrepocetKarty())
    throw EKolmar(QStringLiteral("the card was not recomputed"));
  p.nPrepocet = trips.Statements();
  return p;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nDokladov = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int nDennik = argc > 2 ? std::atoi(argv[2]) : 500000;
  const int nPohybov = argc > 3 ? std::atoi(argv[3]) : 2000;
  const int nDlhych = 20;
  try {
    const bool bJU = SYS_Global->IsJU();
    SYS_Global->SetJU(true);
    TSession s;
    s.Faktury(true, 2 * nDokladov + nDlhych * 10);
    s.Faktury(false, 2 * nDokladov + nDlhych * 10);
    int nPohladavka = 0, nZavazok = 0;
    std::printf("single-entry internal documents saved line by line through their form\n");
    TUlozenie kratke, dlhe;
    Uloz(s, nDokladov, 5, nPohladavka, nZavazok, kratke);
    VypisUlozenie("empty journal", 5, 15, kratke);
    Uloz(s, nDlhych, 50, nPohladavka, nZavazok, dlhe);
    VypisUlozenie("empty journal", 50, 20, dlhe);
    const TUctovanie prazdny = Uctovanie(s, kratke.aDoklady, "empty journal");
    s.Dennik(nDennik);
    const TUctovanie velky = Uctovanie(s, kratke.aDoklady, "large journal");
    std::printf("  large journal against the empty one: posting %.2f, reversal %.2f (goal: within 1.3)\n",
                velky.nUctovanie / prazdny.nUctovanie, velky.nStorno / prazdny.nStorno);
    TUlozenie neskor;
    Uloz(s, std::max(1, nDokladov / 10), 5, nPohladavka, nZavazok, neskor);
    VypisUlozenie("large journal", 5, 15, neskor);

    std::printf("a movement appended to a stock card\n");
    std::vector<double> aVelka, aMala;
    TPohyb velka, mala;
    for (int i = 0; i < 3; ++i) {
      velka = Pohyb(s, Karta(s, QStringLiteral("V%1").arg(i), nPohybov));
      mala = Pohyb(s, Karta(s, QStringLiteral("M%1").arg(i), 1));
      aVelka.push_back(velka.nMs);
      aMala.push_back(mala.nMs);
    }
    for (const auto& [sNazov, p, a] :
         {std::tuple{"card of %d movements", velka, aVelka}, std::tuple{"card of 1 movement", mala, aMala}}) {
      std::printf("  ");
      std::printf(sNazov, nPohybov);
      std::printf(": saved in %.1f ms, %lld round trips, %lld statements; the card recomputed in %lld statement(s) "
                  "(goal: 1)\n",
                  Median(a), p.nTrips, p.nPrikazy, p.nPrepocet);
    }
    std::printf("  the large card against the small one: %.2f\n", Median(aVelka) / Median(aMala));
    SYS_Global->SetJU(bJU);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_ju_interne: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
