#include "payroll/engine/MZD_DanovyBonus.h"

#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/engine/MZD_Vypocet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_Zaznam.h"

#include <algorithm>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

constexpr int nTriedaBonusu = 903; // the tax-bonus records: class and folder

// a / b truncated at a tenth of a cent, then rounded half away from zero to the cent.
Currency NaCenty(const Currency& n) { return n.Round(3, Currency::TRound::Down).RoundHalfUp(2); }

} // namespace

TMZD_DanovyBonus::TVysledok TMZD_DanovyBonus::Vysledok(const TMZD_Vypocet& v, const QList<TDieta>& aDeti,
                                                       const Currency& nZaklad) {
  TVysledok r;
  r.nDo15 = v.nBonusDo15;
  r.nOd15Do18 = v.nBonusOd15Do18;
  if (nZaklad > v.nHranicaBonusu) {
    const Currency nPrebytok = (nZaklad - v.nHranicaBonusu).Round(2, Currency::TRound::Down);
    const Currency nZnizenie = Currency::Multiply(nPrebytok, v.nBonusZnizenie, 2, Currency::TRound::HalfUp);
    r.nDo15 = std::max(r.nDo15 - nZnizenie, Currency());
    r.nOd15Do18 = std::max(r.nOd15Do18 - nZnizenie, Currency());
  }
  // A child of 18 or more counts only in a year with a bonus for him (up to 2024).
  const auto Pocitany = [&](const TDieta& d) { return d.bBonus && (d.bDo18 || v.nDanBonNad18 > Currency()); };
  for (const TDieta& d : aDeti)
    if (Pocitany(d)) {
      ++r.nPocet;
      r.nSpolu += d.bDo15 ? r.nDo15 : d.bDo18 ? r.nOd15Do18 : v.nDanBonNad18;
    }
  Currency nPodiel;
  if (r.nPocet > 0 && nZaklad > Currency()) {
    const Currency nPercento = v.aBonusLimity[size_t(std::min(r.nPocet, 6) - 1)];
    const Currency nLimit = NaCenty(Currency::MultiplyDivide(nPercento, nZaklad, 100, 4, Currency::TRound::Down));
    r.nSpolu = std::min(r.nSpolu, nLimit);
    nPodiel = NaCenty(Currency::Divide(r.nSpolu, r.nPocet, 4, Currency::TRound::Down));
  } else {
    r.nSpolu = {};
  }
  int nPosledny = -1;
  for (int i = 0; i < aDeti.size(); ++i) {
    const bool bPocitany = Pocitany(aDeti[i]);
    r.aPodiely << (bPocitany ? nPodiel : Currency());
    if (bPocitany)
      nPosledny = i;
  }
  if (nPosledny >= 0)
    r.aPodiely[nPosledny] += r.nSpolu - nPodiel * r.nPocet;
  return r;
}

TMZD_DanovyBonus::TVysledok TMZD_DanovyBonus::VysledokDo2022(const TMZD_Vypocet& v, const QList<TDieta>& aDeti,
                                                             const Currency& nZaklad) {
  TVysledok r;
  r.bPocty = true;
  const Currency nDieta = v.nOdpDieta;
  const Currency nKoef = NaCenty(Currency::Multiply(nDieta, v.nDanBonKoef, 4, Currency::TRound::Down));
  const Currency nSuma = nDieta * v.mnDeti_bonus + nDieta * 2 * v.mnDeti_bonus_2x + nKoef * v.mnDeti_bonus_1d7x;
  const Currency nHranica = Currency::Divide(v.nMinMzda, 2, 4, Currency::TRound::Down).RoundHalfUp(2);
  // A partial tax base of 0 or below gives no bonus, as in the later years.
  if (v.mnMzda_p >= nHranica && nZaklad > Currency())
    r.nSpolu = nSuma.Round(3, Currency::TRound::Down).Round(2, Currency::TRound::Up);
  Currency nStare;
  for (const TDieta& d : aDeti) {
    Currency n;
    if (d.bBonus && r.nSpolu > Currency())
      n = v.nVekBonus2x > 0 && d.bDo6 ? nDieta * 2 : v.nVekBonus > v.nVekBonus2x && d.bDo15 ? nKoef : nDieta;
    r.aPodiely << n;
    nStare += n;
  }
  if (v.nDanBonDo15Rokov <= Currency() || v.nAktMes < 7)
    return r;
  int nPocet = 0;
  Currency nNova;
  for (const TDieta& d : aDeti)
    if (d.bBonus) {
      ++nPocet;
      nNova += d.bDo15 ? v.nDanBonDo15Rokov : v.nDanBonOd15Rokov;
    }
  if (nPocet == 0)
    return r;
  const Currency nPercento = v.aBonusLimity[size_t(std::min(nPocet, 6) - 1)];
  const Currency nLimit = nZaklad > Currency()
                              ? NaCenty(Currency::MultiplyDivide(nPercento, nZaklad, 100, 4, Currency::TRound::Down))
                              : Currency();
  nNova = std::min(nNova, nLimit);
  if (nNova <= nStare)
    return r;
  // The new sum goes in equal shares to the children the old rule paid, the
  // rounding rest to the last of them; without one it is written nowhere.
  const Currency nPodiel = NaCenty(Currency::Divide(nNova, nPocet, 4, Currency::TRound::Down));
  int nPosledny = -1, nPlatenych = 0;
  for (int i = 0; i < aDeti.size(); ++i)
    if (r.aPodiely[i] > Currency()) {
      r.aPodiely[i] = nPodiel;
      nPosledny = i;
      ++nPlatenych;
    }
  if (nPosledny >= 0)
    r.aPodiely[nPosledny] += nNova - nPodiel * nPocet;
  r.nSpolu = nNova;
  r.nPocet = nPocet;
  r.bPocty = false;
  return r;
}

void TMZD_DanovyBonus::Vypocitaj(const QList<TDieta>& aDeti, const Currency& nZaklad) {
  const TVysledok r = v.bBonusDo2022 ? VysledokDo2022(v, aDeti, nZaklad) : Vysledok(v, aDeti, nZaklad);
  for (int i = 0; i < aDeti.size(); ++i)
    Zapis(aDeti[i], r.aPodiely[i]);
  v.mnBondan = r.nSpolu;
  if (r.bPocty)
    return;
  v.nDanBonDo15 = r.nDo15;
  v.nDanBonOd15Do18 = r.nOd15Do18;
  v.mnDeti_bonus = r.nPocet;
  v.mnDeti_bonus_1d7x = 0;
  v.mnDeti_bonus_2x = 0;
}

// After the children, the year's records holding an amount of the month for a child
// line that is gone: as a child without the bonus they get 0, so that the records
// of the month add up to the bonus paid.
QString TMZD_DanovyBonus::SqlDeti(int nMesiac) {
  return S("SELECT p.riadok, coalesce(p.bonus, 'N') = 'A', "
        "CAST(p.dat_nar + interval '15 years' AS date) >= CAST(:prvy AS date), "
        "CAST(p.dat_nar + interval '18 years' AS date) >= CAST(:prvy AS date), "
        "coalesce(b.cislo_subjektu, 0), b.%1, "
        "CAST(p.dat_nar + interval '6 years' AS date) >= CAST(:prvy AS date), 0 AS poradie, p.cislo_objektu "
        "FROM ksz.mzd_deti_polozka p JOIN ksz.mzd_deti_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
        "LEFT JOIN LATERAL (SELECT d.cislo_subjektu, d.%1 FROM ksz.mzd_danovy_bonus d "
        "  JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
        "  WHERE d.pracovnik = h.pracovnik AND d.riadok_deti = p.riadok AND s.rok = :rok "
        "  ORDER BY d.cislo_subjektu LIMIT 1) b ON true "
        "WHERE h.pracovnik = :pracovnik "
        "UNION ALL SELECT d.riadok_deti, false, false, false, d.cislo_subjektu, d.%1, false, 1, d.cislo_subjektu "
        "FROM ksz.mzd_danovy_bonus d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
        "WHERE d.pracovnik = :pracovnik AND s.rok = :rok AND d.%1 <> 0 AND NOT EXISTS (SELECT 1 FROM "
        "  ksz.mzd_deti_polozka p JOIN ksz.mzd_deti_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
        "  WHERE h.pracovnik = d.pracovnik AND p.riadok = d.riadok_deti) "
        "ORDER BY poradie, 1, cislo_objektu")
      .arg(QStringLiteral("m%1").arg(nMesiac));
}

QList<TMZD_DanovyBonus::TDieta> TMZD_DanovyBonus::Deti(const TSYS_Result& q) {
  QList<TDieta> a;
  for (int i = 0; i < q.RowCount(); ++i)
    a << TDieta{int(q.AsInteger(i, 0)), q.AsBoolean(i, 1), q.AsBoolean(i, 2), q.AsBoolean(i, 3),
                int(q.AsInteger(i, 4)), q.AsCurrency(i, 5), !q.IsNull(i, 5), q.AsBoolean(i, 6)};
  return a;
}

void TMZD_DanovyBonus::Zapis(const TDieta& d, const Currency& nSuma) const {
  // A record that already holds the month's amount is left as it is; an empty month
  // holds none, not even 0.00.
  if (d.nZaznam != 0 && d.bMesiac && d.nMesiac == nSuma)
    return;
  const QString sChyba = S("Chyba pri uložení záznamu do triedy daňového bonusu !");
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTriedaBonusu);
  p->bBezVerzie = true;
  p->bCisloPriUlozeni = true;
  if (d.nZaznam == 0) {
    if (!p->FReset(nTriedaBonusu, v.sRok))
      throw EKolmar(sChyba);
    p->Pole("pracovnik").SetAsInteger(v.mnPracovnik);
    p->Pole("riadok_deti").SetAsInteger(d.nRiadok);
  } else if (!p->FRetrieve(d.nZaznam)) {
    throw EKolmar(sChyba);
  }
  p->Hlavicka.Edit();
  p->Pole(QStringLiteral("m%1").arg(v.nAktMes).toLatin1().constData()).SetAsCurrency(nSuma);
  TMZD_PridruzenyZaznam::UlozZKodu(*p, sChyba, v.sRok);
}
