#include "system/data/records/SYS_ZlozkaZapisu.h"

#include "system/data/records/SYS_CislovanieZlozky.h"
#include "system/data/connection/SYS_Connection.h"

#include <QHash>
#include <QList>
#include <QPair>

namespace {

// The folders' table as statements name it: a statement naming it makes the held row stale.
const QByteArray sTabulka = QByteArrayLiteral("zlozky");

struct TDrzana {
  const TSYS_Connection* pConnection = nullptr;
  quint64 nSession = 0, nSerial = 0;
  TSYS_ZlozkaZapisu z;
};
// Per thread, as the data module and its connection are: a second session working on
// a thread of its own holds rows of its own. Every folder the transaction locked is
// held, so that a run saving records of several classes in turn (a contract's result,
// then the employee's pay) locks each folder once.
thread_local QList<TDrzana> aDrzane;

// Still held: the same connection and session, no statement naming the folders and
// no transaction's start or end since.
bool Plati(const TDrzana& d, TSYS_Connection& c) {
  return d.pConnection == &c && d.nSession == c.Session() && c.InTransaction() && d.nSerial == c.ReadSerial(sTabulka);
}
// The rows held last, by session and folder.
thread_local QHash<QPair<quint64, int>, TSYS_ZlozkaZapisu> posledne;

// The register row a save locked, with its year, and what it holds for.
struct TDrzanyRok {
  const TSYS_Connection* pConnection = nullptr;
  quint64 nSession = 0, nTransakcia = 0, nSerial = 0;
  int nCs = 0, nRok = 0;
};
thread_local TDrzanyRok drzanyRok;

} // namespace

// The folder's subquery refers to the register row, so that it runs after that row
// is locked: the order in which a save always locks the two.
QString TSYS_ZlozkaZapisu::Citanie() {
  return QStringLiteral(
      "SELECT cast(s.ts AS bigint) AS ts, coalesce(s.rok, 0) AS rok, f.cislo_zlozky, f.jednoznacna_referencia, "
      "f.podla_obdobia, f.trieda, f.maska "
      "FROM (SELECT ts, rok FROM ksz.subjekty WHERE cislo_subjektu = :cs FOR UPDATE) s "
      "LEFT JOIN LATERAL (SELECT z.cislo_zlozky, z.jednoznacna_referencia, t.podla_obdobia, z.trieda, z.maska "
      "FROM ksz.zlozky z LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda "
      "WHERE z.cislo_zlozky = :zlozka AND s.ts IS NOT NULL FOR UPDATE OF z) f ON true");
}

QString TSYS_ZlozkaZapisu::CitanieZlozky() {
  return QStringLiteral("SELECT 0 AS ts, 0 AS rok, z.cislo_zlozky, z.jednoznacna_referencia, t.podla_obdobia, z.trieda, "
                        "z.maska FROM ksz.zlozky z LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda "
                        "WHERE z.cislo_zlozky = :zlozka FOR UPDATE OF z");
}

std::optional<TSYS_ZlozkaZapisu> TSYS_ZlozkaZapisu::Z(const TSYS_Result& r) {
  if (r.RowCount() == 0 || r.IsNull(0, 2))
    return std::nullopt;
  TSYS_ZlozkaZapisu z;
  z.nZlozka = int(r.AsInteger(0, 2));
  z.bJednoznacna = r.AsString(0, 3).trimmed() == QLatin1String("A");
  z.bPodlaObdobia = r.AsString(0, 4).trimmed() == QLatin1String("A");
  z.nTrieda = int(r.AsInteger(0, 5));
  z.sMaska = r.AsString(0, 6);
  return z;
}

void TSYS_ZlozkaZapisu::Drz(TSYS_Connection& c, const TSYS_ZlozkaZapisu& z) {
  if (!c.InTransaction())
    return;
  aDrzane.removeIf([&](const TDrzana& d) { return d.z.nZlozka == z.nZlozka || !Plati(d, c); });
  aDrzane.append({&c, c.Session(), c.ReadSerial(sTabulka), z});
  posledne.insert({c.Session(), z.nZlozka}, z);
}

std::optional<TSYS_ZlozkaZapisu> TSYS_ZlozkaZapisu::Posledna(const TSYS_Connection& c, int nZlozka) {
  const auto it = posledne.constFind({c.Session(), nZlozka});
  if (it == posledne.constEnd())
    return std::nullopt;
  return *it;
}

std::optional<TSYS_ZlozkaZapisu> TSYS_ZlozkaZapisu::Drzana(TSYS_Connection& c, int nZlozka) {
  for (const TDrzana& d : std::as_const(aDrzane))
    if (d.z.nZlozka == nZlozka && Plati(d, c))
      return d.z;
  return std::nullopt;
}

// ---- the register row a stored record's save locked in its first trip

void TSYS_ZlozkaZapisu::DrzRokZaznamu(TSYS_Connection& c, int nCs, int nRok) {
  if (c.Transakcia() != 0)
    drzanyRok = {&c, c.Session(), c.Transakcia(), c.ReadSerial("subjekty"), nCs, nRok};
}

std::optional<int> TSYS_ZlozkaZapisu::RokZaznamu(TSYS_Connection& c, int nCs) {
  const TDrzanyRok& d = drzanyRok;
  if (d.pConnection != &c || d.nCs != nCs || d.nSession != c.Session() || c.Transakcia() == 0 ||
      d.nTransakcia != c.Transakcia() || d.nSerial != c.ReadSerial("subjekty"))
    return std::nullopt;
  return d.nRok;
}

// ---- the folder of records a save numbers later, locked in the save's first trip

QList<TSYS_Connection::TRead> TSYS_ZlozkaZapisu::CitaniaCislovania(TSYS_Connection& c, int nZlozka,
                                                                   const QString& sRok) {
  if (Drzana(c, nZlozka))
    return {};
  QList<TSYS_Connection::TRead> a{{CitanieZlozky(), {{QStringLiteral("zlozka"), nZlozka}}, {}, {}}};
  if (std::optional<TSYS_Connection::TRead> kod = CitanieKodu(c, nZlozka, sRok))
    a.append(std::move(*kod));
  return a;
}

void TSYS_ZlozkaZapisu::DrzCislovanie(TSYS_Connection& c, const QList<TSYS_Connection::TRead>& aCitania, int nZlozka,
                                      const QString& sRok) {
  if (aCitania.isEmpty())
    return;
  // The guess the code was read by, before the lock's row replaces it.
  const std::optional<TSYS_CislovanieZlozky> odhad = CislovanieOdhadom(c, nZlozka, sRok);
  const std::optional<TSYS_ZlozkaZapisu> z = Z(c.Exec(aCitania[0]));
  if (!z)
    return;
  Drz(c, *z);
  if (aCitania.size() >= 2)
    DrzKod(c, aCitania[1], [&] { return c.Exec(aCitania[1]); }, odhad, z, sRok);
}

// ---- the next code read behind the folder's lock, by the mask guessed or with it

std::optional<TSYS_Connection::TRead> TSYS_ZlozkaZapisu::CitanieKodu(const TSYS_Connection& c, int nZlozka,
                                                                    const QString& sRok) {
  if (!Posledna(c, nZlozka))
    return TSYS_CislovanieZlozky::CitanieBezMasky(nZlozka, sRok);
  if (const std::optional<TSYS_CislovanieZlozky> cislovanie = CislovanieOdhadom(c, nZlozka, sRok))
    return cislovanie->Citanie();
  return std::nullopt;
}

void TSYS_ZlozkaZapisu::DrzKod(TSYS_Connection& c, const TSYS_Connection::TRead& citanie,
                               const std::function<TSYS_Result()>& fOdpoved,
                               const std::optional<TSYS_CislovanieZlozky>& odhad,
                               const std::optional<TSYS_ZlozkaZapisu>& z, const QString& sRok) {
  if (!z)
    return;
  if (TSYS_CislovanieZlozky::JeCitanieBezMasky(citanie))
    TSYS_CislovanieZlozky::DrzBezMasky(c, fOdpoved(), z->nZlozka, z->sMaska, z->bPodlaObdobia, sRok);
  else if (odhad && Potvrdene(*odhad, z))
    odhad->Drz(c, fOdpoved());
}

// ---- the next code read behind the folder's lock by the mask guessed

std::optional<TSYS_CislovanieZlozky> TSYS_ZlozkaZapisu::CislovanieOdhadom(const TSYS_Connection& c, int nZlozka,
                                                                          const QString& sRok) {
  const std::optional<TSYS_ZlozkaZapisu> odhad = Posledna(c, nZlozka);
  if (!odhad)
    return std::nullopt;
  TSYS_CislovanieZlozky cislovanie(nZlozka, odhad->sMaska, odhad->bPodlaObdobia, sRok);
  if (!cislovanie.Cisluje())
    return std::nullopt;
  return cislovanie;
}

bool TSYS_ZlozkaZapisu::Potvrdene(const TSYS_CislovanieZlozky& cislovanie, const std::optional<TSYS_ZlozkaZapisu>& z) {
  return z && cislovanie.Rovnake(TSYS_CislovanieZlozky(z->nZlozka, z->sMaska, z->bPodlaObdobia, cislovanie.Rok()));
}
