#include "reports/statements/REP_RiadkyVykazu.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Result.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// The limit of waits of sum rows for rows not computed yet.
constexpr int nMaxOdlozenych = 50;

struct TLinka {
  int nUcet = 0;
  QString sUcet;          // the account's code: an account or a mask "123..."
  bool bKorekcia = false; // balance sheet: a correction account
  bool bPodlaStrany = false;
  int nSucRiad = 0;       // sum rows: the row added, negative subtracted
};

struct TRiadok {
  int nCislo = 0;
  int nRiadok = 0;
  QString sSuctovy; // "A" sum row, "N" account row, anything else neither
  bool bAktivum = false;
  QList<TLinka> aLinky;
};

// What the balance rows of an account (or of a synthetic account) add up to.
struct TSumy {
  Currency mdPoc, dalPoc; // the year's opening
  Currency md, dal;       // the opening and the months up to the one asked for
  TSumy& operator+=(const TSumy& s) {
    mdPoc += s.mdPoc, dalPoc += s.dalPoc, md += s.md, dal += s.dal;
    return *this;
  }
};

// The balances of a year by account record and by the first three characters of
// the account's code, read in one statement.
struct TZostatky {
  QHash<int, TSumy> aUcty;
  QHash<QString, TSumy> aSyntetiky;

  // A line's account: the one account, or every account of a synthetic mask (three
  // characters and "..."); a mask of a group or class begins no account's code.
  TSumy Linky(const TLinka& l) const {
    if (l.sUcet.mid(3, 3) == QLatin1String("..."))
      return aSyntetiky.value(l.sUcet.left(3));
    return aUcty.value(l.nUcet);
  }
};

// The month columns of months 1 to nMesiacov of side sStrana ("md", "dal"), each
// null counted 0. nMesiacov is the engine's own number, never a user's text.
QString Mesiace(const char* sStrana, int nMesiacov) {
  QStringList a{QStringLiteral("coalesce(m.%1_poc, 0)").arg(QLatin1String(sStrana))};
  for (int i = 1; i <= nMesiacov; ++i)
    a << QStringLiteral("coalesce(m.%1%2, 0)").arg(QLatin1String(sStrana)).arg(i);
  return a.join(QStringLiteral(" + "));
}

TZostatky CitajZostatky(int nRok, int nMesiacov) {
  if (nMesiacov < 1 || nMesiacov > 12)
    throw EKolmar(QStringLiteral("Mesiac %1 nie je mesiac roka !").arg(nMesiacov));
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT m.ucet, a.refer, sum(coalesce(m.md_poc, 0)), sum(coalesce(m.dal_poc, 0)), sum(%1), sum(%2) "
                     "FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty a ON a.cislo_subjektu = m.ucet "
                     "WHERE s.rok = :rok AND m.ucet IS NOT NULL GROUP BY m.ucet, a.refer")
          .arg(Mesiace("md", nMesiacov), Mesiace("dal", nMesiacov)),
      {{QStringLiteral("rok"), nRok}});
  TZostatky z;
  for (int i = 0; i < r.RowCount(); ++i) {
    const TSumy s{r.AsCurrency(i, 2), r.AsCurrency(i, 3), r.AsCurrency(i, 4), r.AsCurrency(i, 5)};
    z.aUcty[int(r.AsInteger(i, 0))] += s;
    const QString sRefer = r.AsString(i, 1);
    if (sRefer.size() >= 3)
      z.aSyntetiky[sRefer.left(3)] += s;
  }
  return z;
}

// The layout's rows of the working year in the order of their numbers, with their
// lines in the order of the lines' numbers: two statements.
QList<TRiadok> CitajRiadky(int nRok, int nZlozka, const QString& sTyp, int nMaxRiadok) {
  const TSYS_Params params{
      {QStringLiteral("rok"), nRok}, {QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("typ"), sTyp}};
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Result h = c.Exec(
      QStringLiteral("SELECT h.cislo_subjektu, h.riadok, h.suctovy, h.aktivum FROM ksz.vysledovka_suvaha_hlavicka h "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "WHERE s.rok = :rok AND s.zlozka = :zlozka AND h.typ = :typ ORDER BY h.cislo_subjektu"),
      params);
  QList<TRiadok> a;
  QHash<int, int> aPodlaCisla;
  for (int i = 0; i < h.RowCount(); ++i) {
    TRiadok r;
    r.nCislo = int(h.AsInteger(i, 0));
    bool bCislo = false;
    r.nRiadok = h.AsString(i, 1).trimmed().toInt(&bCislo);
    // The working table has no place for another number.
    if (!bCislo || r.nRiadok < 1 || r.nRiadok > nMaxRiadok)
      throw EKolmar(QStringLiteral("Riadok \"%1\" konfigurácie zostavy nie je číslo od 1 do %2 !")
                        .arg(h.AsString(i, 1).trimmed())
                        .arg(nMaxRiadok));
    r.sSuctovy = h.AsString(i, 2);
    r.bAktivum = h.AsString(i, 3) == QLatin1String("A");
    aPodlaCisla[r.nCislo] = int(a.size());
    a << r;
  }
  const TSYS_Result p = c.Exec(
      QStringLiteral("SELECT p.cislo_subjektu, p.ucet, a.refer, p.korekcia, p.podla_strany, p.suc_riad::integer "
                     "FROM ksz.vysledovka_suvaha_polozka p "
                     "JOIN ksz.vysledovka_suvaha_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty a ON a.cislo_subjektu = p.ucet "
                     "WHERE s.rok = :rok AND s.zlozka = :zlozka AND h.typ = :typ "
                     "ORDER BY p.cislo_subjektu, p.riadok, p.cislo_objektu"),
      params);
  for (int i = 0; i < p.RowCount(); ++i) {
    const TLinka l{int(p.AsInteger(i, 1)), p.AsString(i, 2).trimmed(), p.AsString(i, 3) == QLatin1String("A"),
                   p.AsString(i, 4) == QLatin1String("A"), int(p.AsInteger(i, 5))};
    a[aPodlaCisla.value(int(p.AsInteger(i, 0)))].aLinky << l;
  }
  std::stable_sort(a.begin(), a.end(), [](const TRiadok& x, const TRiadok& y) { return x.nRiadok < y.nRiadok; });
  return a;
}

enum TStav { Otvoreny = 0, Uctovy = 1, Suctovy = 2 };

// The engine's working table: nStlpcov amounts and a state per row number.
class TTabulka {
public:
  TTabulka(int nRiadkov, int nStlpcov) : aStav(nRiadkov + 1, Otvoreny), aSumy(nStlpcov, aCurrency(nRiadkov + 1)) {}

  Currency& operator()(int nStlpec, int nRiadok) { return aSumy[nStlpec][nRiadok]; }
  TStav& Stav(int nRiadok) { return aStav[nRiadok]; }
  // Must a sum row naming row nRiadok wait? A row the table has no place for is never computed.
  bool Caka(int nRiadok) const {
    return nRiadok < 1 || nRiadok >= aStav.size() || aStav[nRiadok] == TStav::Otvoreny;
  }
  const aCurrency& Stlpec(int n) const { return aSumy[n]; }

  // The sum rows in passes over aRiadky; nStlpce: the columns a sum row adds. False
  // when the waits passed the limit.
  bool Sucty(const QList<TRiadok>& aRiadky, const QList<int>& aStlpce) {
    int nOdlozenych = 0;
    for (bool bDalsi = true; bDalsi;) {
      bDalsi = false;
      for (const TRiadok& r : aRiadky) {
        if (r.sSuctovy != QLatin1String("A") || aStav[r.nRiadok] == Suctovy)
          continue;
        if (std::any_of(r.aLinky.begin(), r.aLinky.end(),
                        [this](const TLinka& l) { return Caka(std::abs(l.nSucRiad)); })) {
          ++nOdlozenych;
          bDalsi = true;
          continue;
        }
        for (const TLinka& l : r.aLinky)
          for (int s : aStlpce) {
            const Currency c = aSumy[s][std::abs(l.nSucRiad)];
            aSumy[s][r.nRiadok] += l.nSucRiad < 0 ? -c : c;
          }
        aStav[r.nRiadok] = Suctovy;
      }
      if (bDalsi && nOdlozenych > nMaxOdlozenych)
        return false;
    }
    return true;
  }

private:
  QList<TStav> aStav;
  QList<aCurrency> aSumy;
};

Currency Zaokruhli(const Currency& c) { return c.RoundHalfUp(0); }
Currency Kladne(const Currency& c) { return c > Currency() ? c : Currency(); }

// The progress of the account rows: row i of n.
void Postup(int i, int n) { TSYS_Teplomer::Pozicia(int(std::lround(100.0 / n * i))); }

// The balance sheet's columns in the working table.
enum { Brutto, Korekcia, Netto, BruttoPred, KorekciaPred, NettoPred, StlpcovSuvahy };

void UctovyRiadokSuvahy(TTabulka& t, const TRiadok& r, const TZostatky& z) {
  for (const TLinka& l : r.aLinky) {
    const TSumy s = z.Linky(l);
    // A liabilities row and a correction account count the credit balance.
    const bool bDal = !r.bAktivum || l.bKorekcia;
    Currency c = bDal ? s.dal - s.md : s.md - s.dal;
    Currency p = bDal ? s.dalPoc - s.mdPoc : s.mdPoc - s.dalPoc;
    if (l.bPodlaStrany) {
      c = Kladne(c);
      p = Kladne(p);
    }
    const bool bDoKorekcie = r.bAktivum && l.bKorekcia;
    const int nBezne = !r.bAktivum ? Netto : bDoKorekcie ? Korekcia : Brutto;
    const int nPred = !r.bAktivum ? NettoPred : bDoKorekcie ? KorekciaPred : BruttoPred;
    t(nBezne, r.nRiadok) += c;
    t(nPred, r.nRiadok) += p;
  }
  const int n = r.nRiadok;
  if (!r.bAktivum) {
    t(Netto, n) = Zaokruhli(t(Netto, n));
    t(NettoPred, n) = Zaokruhli(t(NettoPred, n));
    return;
  }
  for (int s : {Brutto, Korekcia, BruttoPred, KorekciaPred})
    t(s, n) = Zaokruhli(t(s, n));
  t(Netto, n) = t(Brutto, n) - t(Korekcia, n);
  t(NettoPred, n) = t(BruttoPred, n) - t(KorekciaPred, n);
}

// The profit and loss account's value of a line: costs (class 5) by their debit
// balance, revenues (class 6) by their credit balance, any other account nothing.
Currency HodnotaVysledovky(const TLinka& l, const TSumy& s) {
  if (l.sUcet.startsWith(u'5'))
    return s.md - s.dal;
  if (l.sUcet.startsWith(u'6'))
    return s.dal - s.md;
  return Currency();
}

// Runs fBody under the progress window sCaption; any failure is reported with
// sChyba and gives false.
template <class F>
bool Spusti(const QString& sCaption, const QString& sChyba, F fBody) {
  try {
    const TSYS_Teplomer teplomer(sCaption);
    TSYS_Teplomer::Pozicia(1);
    const bool b = fBody();
    TSYS_Teplomer::Pozicia(100);
    return b;
  } catch (...) {
    SYS_Error->SetFail(sChyba + ExceptionText(std::current_exception()));
    return false;
  }
}

int RokPrace() { return SYS_Global->sRok.toInt(); }

} // namespace

bool GenerujSuvahu(int nMesiac, aCurrency& aBrutto, aCurrency& aKorekcia, aCurrency& aNetto, aCurrency& aPredObdobie,
                   int nZlozka) {
  constexpr int nRiadkov = 999;
  TTabulka t(nRiadkov, StlpcovSuvahy);
  const auto vysledok = [&] {
    aBrutto = t.Stlpec(Brutto);
    aKorekcia = t.Stlpec(Korekcia);
    aNetto = t.Stlpec(Netto);
    aPredObdobie = t.Stlpec(NettoPred);
  };
  const bool b = Spusti(QStringLiteral("Generovanie súvahy ..."),
                        QStringLiteral("Chyba pri generovaní súvahy, chybové hlásenie:\r\r"), [&] {
                          const QList<TRiadok> aRiadky = CitajRiadky(RokPrace(), nZlozka, QStringLiteral("SUV"), nRiadkov);
                          const TZostatky z = CitajZostatky(RokPrace(), nMesiac);
                          for (int i = 0; i < aRiadky.size(); ++i) {
                            Postup(i + 1, int(aRiadky.size()));
                            if (aRiadky[i].sSuctovy != QLatin1String("N"))
                              continue;
                            t.Stav(aRiadky[i].nRiadok) = Uctovy;
                            UctovyRiadokSuvahy(t, aRiadky[i], z);
                          }
                          // The previous period's gross and correction of sum rows are not formed.
                          return t.Sucty(aRiadky, {Brutto, Korekcia, Netto, NettoPred});
                        });
  vysledok();
  return b;
}

bool GenerujVysledovku(int nMesiac, int nMesiacPred, aCurrency& aBezne, aCurrency& aPredObdobie, int nZlozka) {
  constexpr int nRiadkov = 99;
  enum { Bezne, Pred };
  TTabulka t(nRiadkov, 2);
  const bool b = Spusti(
      QStringLiteral("Generovanie výsledovky ..."),
      QStringLiteral("Chyba pri generovaní výsledovky, chybové hlásenie:\r\r"), [&] {
        const QList<TRiadok> aRiadky = CitajRiadky(RokPrace(), nZlozka, QStringLiteral("VYS"), nRiadkov);
        const TZostatky z = CitajZostatky(RokPrace(), nMesiac);
        const TZostatky zPred = CitajZostatky(RokPrace() - 1, nMesiacPred);
        for (int i = 0; i < aRiadky.size(); ++i) {
          Postup(i + 1, int(aRiadky.size()));
          const TRiadok& r = aRiadky[i];
          if (r.sSuctovy != QLatin1String("N"))
            continue;
          t.Stav(r.nRiadok) = Uctovy;
          for (const TLinka& l : r.aLinky) {
            t(Bezne, r.nRiadok) += HodnotaVysledovky(l, z.Linky(l));
            t(Pred, r.nRiadok) += HodnotaVysledovky(l, zPred.Linky(l));
          }
          t(Bezne, r.nRiadok) = Zaokruhli(t(Bezne, r.nRiadok));
          t(Pred, r.nRiadok) = Zaokruhli(t(Pred, r.nRiadok));
        }
        return t.Sucty(aRiadky, {Bezne, Pred});
      });
  aBezne = t.Stlpec(Bezne);
  aPredObdobie = t.Stlpec(Pred);
  return b;
}
