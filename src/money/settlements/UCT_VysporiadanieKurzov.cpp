#include "money/settlements/UCT_VysporiadanieKurzov.h"

#include "accounting/documents/UCT_Kurz.h"
#include "money/settlements/UCT_MimoZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace {

constexpr int nFunkcia = 58;
const QString sNazovDokladu = QStringLiteral("Ročné vysporadanie kurzových rozdielov");
const QString sChybaUlozenia = QStringLiteral("Chyba pri uložení hlavičky mimoriadneho dokladu !");

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// An invoice whose unpaid main-currency value changes, and the line it gets.
struct TRozdiel {
  int nFaktura = 0, nPartner = 0;
  QString sParznak;
  Currency nSuma; // minus the difference
};

// The progress window, where the program has one.
void Priebeh(const QString& sCaption, int nPozicia) {
  if (!SYS_TeplomerForm)
    return;
  if (!sCaption.isEmpty())
    SYS_TeplomerForm->SetCaption(sCaption);
  SYS_TeplomerForm->SetPosition(nPozicia);
}

// The rates of the closing date of the currencies a run met without one in the rate
// list, once asked for.
class TKurzy {
public:
  explicit TKurzy(const QDate& dDatum) : dDatum(dDatum) {}
  // The rate and unit count of currency nMena, read with the invoice (bNajdeny) or
  // asked for; raises when it is missing and not added.
  std::pair<Currency, Currency> Kurz(int nMena, bool bNajdeny, const Currency& nKurz, const Currency& nPocet) {
    if (bNajdeny)
      return {nKurz, nPocet};
    if (const auto it = aDoplnene.constFind(nMena); it != aDoplnene.constEnd())
      return *it;
    Currency k, p;
    if (!GetKurz(nMena, dDatum, k, p, false))
      throw EKolmar(QStringLiteral("Dátum kurzu nebola vyplnená, funkcia bola prerušená !"));
    aDoplnene.insert(nMena, {k, p});
    return {k, p};
  }

private:
  QDate dDatum;
  QHash<int, std::pair<Currency, Currency>> aDoplnene;
};

// The invoices of header table sTabulka with a difference, in the order of their
// codes, read in one query with the rate of the closing date; sCaption heads the
// progress of their check.
std::vector<TRozdiel> Rozdiely(const QString& sTabulka, const QString& sCaption, const QDate& dDatum, bool bZalohove,
                               TKurzy& kurzy) {
  Priebeh(sCaption, 0);
  // The table is one of the two invoice headers, never typed text.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT h.cislo_subjektu, h.mena, coalesce(h.neuhr_suma_cm, 0), coalesce(h.neuhr_suma, 0), "
                     "coalesce(h.partner, 0), h.parznak, k.kurz, coalesce(m.mnozstvo, 1), k.kurz IS NOT NULL "
                     "FROM %1 h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.cudzie_meny m ON m.cislo_subjektu = h.mena "
                     "LEFT JOIN LATERAL (SELECT l.kurz FROM ksz.kurzovy_listok l WHERE l.mena = h.mena "
                     "  AND l.datum_kurzu = :datum ORDER BY l.cislo_subjektu LIMIT 1) k ON true "
                     "WHERE s.rok <= :rok AND h.mena <> :hlavna AND (CAST(:zalohove AS boolean) OR coalesce(h.typ, '') <> 'Z') "
                     "ORDER BY s.refer, h.cislo_subjektu")
          .arg(sTabulka),
      {{QStringLiteral("datum"), dDatum},
       {QStringLiteral("rok"), SYS_Global->sRok.toInt()},
       {QStringLiteral("hlavna"), SYS_Global->GetHlavnaMenaID()},
       {QStringLiteral("zalohove"), bZalohove}});
  std::vector<TRozdiel> a;
  const int n = r.RowCount();
  for (int i = 0; i < n; ++i) {
    Priebeh({}, int(std::lround(100.0 / n * (i + 1))));
    const Currency nNeuhrCM = r.AsCurrency(i, 2);
    // Less than half a cent unpaid is paid.
    if (nNeuhrCM.RoundHalfUp(2) == Currency())
      continue;
    const auto [nKurz, nPocet] = kurzy.Kurz(int(r.AsInteger(i, 1)), r.AsBoolean(i, 8), r.AsCurrency(i, 6),
                                            r.AsCurrency(i, 7));
    const Currency nRozdiel = KurzovyRozdiel(nNeuhrCM, r.AsCurrency(i, 3), nKurz, nPocet);
    if (nRozdiel != Currency())
      a.push_back({int(r.AsInteger(i, 0)), int(r.AsInteger(i, 4)), r.AsString(i, 5), -nRozdiel});
  }
  return a;
}

// One document of folder nZlozka, in record z, with a line per difference, saved in
// one save; raises after the record's refusal.
void Doklad(TUCT_MimoZaznam& z, int nZlozka, const QDate& dDatum, const std::vector<TRozdiel>& aRozdiely,
            const QString& sCaption) {
  Priebeh(sCaption, 0);
  if (aRozdiely.empty())
    return;
  z.Vytvor();
  z.FPrepocetMien = NulujSumyCM;
  if (!z.FReset(nZlozka, SYS_Global->sRok))
    throw EKolmar(sChybaUlozenia);
  z.Pole("NAZOV").SetAsString(sNazovDokladu);
  z.Pole("DATUM").SetAsDate(dDatum);
  const size_t n = aRozdiely.size();
  for (size_t i = 0; i < n; ++i) {
    Priebeh({}, int(std::lround(100.0 / double(n) * double(i + 1))));
    const TRozdiel& d = aRozdiely[i];
    if (!z.FResetPolozka())
      throw EKolmar(sChybaUlozenia);
    z.Polozka.FieldByName("PARZNAK").SetAsString(d.sParznak);
    z.Polozka.FieldByName("PARTNER").SetAsInteger(d.nPartner);
    z.Polozka.FieldByName("SUMA_R").SetAsCurrency(d.nSuma);
    z.Polozka.FieldByName("PAROVY").SetAsInteger(d.nFaktura);
    if (!z.PostPolozka())
      throw EKolmar(sChybaUlozenia);
  }
  if (!z.FUpdate(true))
    throw EKolmar(sChybaUlozenia);
}

} // namespace

Currency KurzovyRozdiel(const Currency& nNeuhrCM, const Currency& nNeuhr, const Currency& nKurz,
                        const Currency& nPocet) {
  return PrepocetNaHlavnuMenu(nNeuhrCM, nKurz, nPocet) - nNeuhr.RoundHalfUp(2);
}

void NulujSumyCM(Currency& nSumaTM, Currency& nSumaCM, Currency& nSumaCM2) {
  (void)nSumaTM;
  nSumaCM = Currency();
  nSumaCM2 = Currency();
}

void VysporiadajKurzoveRozdiely(const QDate& dDatum, bool bZalohove) {
  SYS_ConnectionForm->FBeginTransaction();
  {
    // Any failure fails the whole run, whose transaction then rolls back whole: a
    // savepoint per statement would only cost. Nothing raises out of the block.
    const bool bStraze = Work().SetSavepoints(false);
    const TSYS_WaitCursor kurzor;
    if (SYS_TeplomerForm)
      SYS_TeplomerForm->BeginProgress();
    try {
      TUCT_MimoZaznam inkaso(TUCT_MimoZaznam::nTriedaInkasa), uhrada(TUCT_MimoZaznam::nTriedaUhrady);
      SYS_Error->SetInfo(QStringLiteral("Zahájenie vysporiadania kurzových rozdielov ..."));
      // A second run of the year waits for this one; each invoice is locked by its payment.
      Work().AdvisoryLock(TLockKind::YearJob, nFunkcia * 10000 + SYS_Global->sRok.toInt());
      TKurzy kurzy(dDatum);
      const std::vector<TRozdiel> aPohladavky =
          Rozdiely(QStringLiteral("ksz.pohladavky_hlavicka"), QStringLiteral("Pohľadávky - kontrola kurzov ..."), dDatum,
                   bZalohove, kurzy);
      const std::vector<TRozdiel> aZavazky =
          Rozdiely(QStringLiteral("ksz.zavazky_hlavicka"), QStringLiteral("Záväzky - kontrola kurzov ..."), dDatum,
                   bZalohove, kurzy);
      if (aPohladavky.empty() && aZavazky.empty())
        throw EKolmar(QStringLiteral("Počet neuhradených pohľadávok a záväzkov v cudzej mene je nula, funkciu nie je "
                                     "potrebné vykonať !"));
      Doklad(inkaso, TUCT_MimoZaznam::nZlozkaInkasa, dDatum, aPohladavky, QStringLiteral("Prepočet pohľadávok ..."));
      Doklad(uhrada, TUCT_MimoZaznam::nZlozkaUhrady, dDatum, aZavazky, QStringLiteral("Prepočet záväzkov ..."));
      SYS_Error->SetInfo(QStringLiteral("Vysporiadanie kurzových rozdielov bolo úspešne vykonané !"));
    } catch (...) {
      SYS_Error->SetFail(ExceptionText(std::current_exception()));
      SYS_Error->SetFail(QStringLiteral("Vysporiadanie kurzových rozdielov nebolo úspešné !"));
    }
    if (SYS_TeplomerForm)
      SYS_TeplomerForm->EndProgress();
    Work().SetSavepoints(bStraze);
  }
  SYS_ConnectionForm->FEndTransaction();
}
