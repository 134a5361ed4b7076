/*
 * Computes the lines of the two statements of single-entry books as arrays indexed by line number.
 * PrijmyVydavkyJU adds up the journal by the line assigned to each kind of income or expense.
 * MajetokZavazkyJU joins the opening balances, the journal's turnovers, the stock cards, the
 * unpaid documents and the typed lines into a start and an end column. Both round the single lines
 * first and add the totals from the rounded values, so a printed total agrees with its lines.
 */
#include "reports/statements/REP_JUVykazy.h"

#include "accounting/rules/UCT_StavJU.h"
#include "accounting/rules/UCT_StavKariet.h"
#include "accounting/rules/UCT_Upozornenia.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

// The index is the line number itself, so slot 0 stays unused and 99 is the highest line.
constexpr int nRiadkov = 100;

Currency R(const Currency& c) { return c.RoundHalfUp(0); }

// Both ends are included: 5 to 7 adds three lines.
Currency Sucet(const aCurrency& a, int nOd, int nDo) {
  Currency n;
  for (int i = nOd; i <= nDo; ++i)
    n += a[i];
  return n;
}

} // namespace

aCurrency PrijmyVydavkyJU(const QDate& dDo, bool b2013) {
  aCurrency a(nRiadkov);
  // Component 50 is income and takes pcel, 51 is expense and takes vcel. A kind without a line
  // gets '00', which the range test below drops. Comparing with the day after dDo keeps entries of
  // the last day that carry a time.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT z.zlozka, coalesce(nullif(trim(k.riadvyk), ''), '00') AS riadok, "
                     "coalesce(sum(CASE WHEN z.zlozka = 50 THEN d.pcel ELSE d.vcel END), 0) FROM ksz.ju_dennik d "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                     "JOIN ksz.ju_druhpv k ON k.cislo_subjektu = d.druhpv "
                     "JOIN ksz.subjekty z ON z.cislo_subjektu = k.cislo_subjektu "
                     "WHERE s.rok = :rok AND d.datum < CAST(:datum AS date) + 1 AND z.zlozka IN (50, 51) "
                     "GROUP BY z.zlozka, riadok ORDER BY z.zlozka, riadok"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}, {QStringLiteral("datum"), dDo}});
  const int nPoslednyVydavok = b2013 ? 10 : 9;
  bool bPrijmyZaokruhlene = false;
  const auto zaokruhli = [&a](int nOd, int nDo) {
    for (int i = nOd; i <= nDo; ++i)
      a[i] = R(a[i]);
  };
  for (int i = 0; i < r.RowCount(); ++i) {
    // The income lines are rounded before the first expense is added.
    if (!bPrijmyZaokruhlene && r.AsInteger(i, 0) == 51) {
      // Relies on the query's order by component: the first row with 51 means that the income is
      // complete.
      zaokruhli(1, 3);
      bPrijmyZaokruhlene = true;
    }
    const QString sRiadok = r.AsString(i, 1);
    bool bCislo = false;
    const int nRiadok = sRiadok.trimmed().toInt(&bCislo);
    // The exception reaches the caller; in the dialog Vypocet turns it into a reported failure.
    if (!bCislo)
      throw EKolmar(QStringLiteral("Číslo riadku výkazu \"%1\" nie je celé číslo !").arg(sRiadok));
    if (nRiadok >= 1 && nRiadok < nRiadkov)
      a[nRiadok] += r.AsCurrency(i, 2);
  }
  // Without a single expense row the loop never rounded the income, so it is done here.
  if (!bPrijmyZaokruhlene)
    zaokruhli(1, 3);
  zaokruhli(5, nPoslednyVydavok);
  // The totals are assigned, not added to, so an amount the journal put on a total's line is
  // replaced. Two lines of 10.50 round to 11 each and give 22, not 21.
  a[4] = Sucet(a, 1, 3);
  a[nPoslednyVydavok + 1] = Sucet(a, 5, nPoslednyVydavok);
  a[nPoslednyVydavok + 2] = a[4] - a[nPoslednyVydavok + 1];
  return a;
}

void MajetokZavazkyJU(const QDate& dDo, const TRucneRiadky& aRucne, aCurrency& aZ, aCurrency& aK) {
  aZ = aCurrency(nRiadkov);
  aK = aCurrency(nRiadkov);
  const TSYS_Result ps = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT coalesce(zas_ps, 0), coalesce(pohlad_ps, 0), coalesce(peniaz_ps, 0), coalesce(banka_ps, 0), "
                     "coalesce(prieb_ps, 0), coalesce(zavaz_ps, 0), coalesce(uver_ps, 0) FROM ksz.ju_pocstav WHERE rok = :rok"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  // A year without a record of opening balances counts as zeros.
  const auto pociatok = [&ps](int n) { return ps.RowCount() > 0 ? ps.AsCurrency(0, n) : Currency(); };
  const Currency nZasPS = pociatok(0), nPohladPS = pociatok(1), nPeniazPS = pociatok(2), nBankaPS = pociatok(3),
                 nPriebPS = pociatok(4), nZavazPS = pociatok(5), nUverPS = pociatok(6);
  const TObratyJU o = GetObratyJUDennika(dDo);
  for (auto it = aRucne.begin(); it != aRucne.end(); ++it) {
    // The key is used as the index, so it must lie below nRiadkov. Lines computed further down
    // overwrite a typed line of the same number.
    aZ[it.key()] = R(it.value().first);
    aK[it.key()] = R(it.value().second);
  }
  // The stock by the first digit of the item number: material, goods, products. A
  // failure of the stock values is theirs to report; the line is then 0.
  const std::pair<int, const char*> aZasoby[] = {{5, "5"}, {6, "9"}, {7, "2"}};
  for (const auto& [nRiadok, sDruh] : aZasoby) {
    aZ[nRiadok] = R(GetPocHodnotaJUKariet(QLatin1String(sDruh)));
    aK[nRiadok] = R(GetHodnotaJUKariet(QLatin1String(sDruh), dDo));
  }
  aZ[4] = Sucet(aZ, 5, 7);
  if (aZ[4] == Currency())
    aZ[4] = R(nZasPS);
  aK[4] = Sucet(aK, 5, 7);
  aZ[8] = R(nPohladPS), aK[8] = R(GetNeuhradenePohladavky(dDo));
  // The end is the opening balance plus receipts less payments, rounded once: 100.40 and 20.30
  // give 120.70 and so 121, where rounding each first would give 120.
  aZ[10] = R(nPeniazPS), aK[10] = R(nPeniazPS + o.phot - o.vhot);
  aZ[11] = R(nBankaPS), aK[11] = R(nBankaPS + o.pban - o.vban);
  aZ[13] = R(nPriebPS), aK[13] = R(nPriebPS + o.ppri - o.vpri);
  aZ[17] = R(nZavazPS), aK[17] = R(GetNeuhradeneZavazky(dDo));
  aZ[18] = R(nUverPS), aK[18] = R(nUverPS + o.uver);
  for (aCurrency* a : {&aZ, &aK}) {
    aCurrency& s = *a;
    s[9] = Sucet(s, 10, 12);
    s[15] = s[1] + s[2] + s[3] + s[4] + s[8] + s[9] + s[13] + s[14];
    s[20] = Sucet(s, 16, 19);
    s[21] = s[15] - s[20];
  }
}
