#include "system/data/session/SYS_ParametreSedenia.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Precitane.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

struct TKept {
  quint64 nZapis = 0; // the session's writes of the table when the rows were read
  TSYS_Result riadky;
};

// What the session's thread keeps: of one session, under the fingerprint it checked.
struct TStav {
  quint64 nSession = 0;
  QString sOtlacok;
  QHash<QString, TKept> mKept;
  int nPouziti = 0;      // saves and entries running
  bool bOvereny = false; // the fingerprint was checked in the running one
  qint64 nPouzitie = 0;  // the running one, counted: its fingerprint is asked under it, so that
                         // an answer read ahead for an earlier one that did not take it is not taken
  bool bOdlozene = false;  // the running one is a save's: the check waits for its transaction
  bool bNeoverene = false; // ... and a kept row was taken unchecked
  int nPoli = 0;           // fields of a record window being left
  quint64 nZaznam = 0;     // the records record windows began or opened, counted
  quint64 nZaznamOvereny = 0; // the record of the last check of the fingerprint
};

TStav& Stav() {
  thread_local TStav s;
  return s;
}

// The fingerprint of every parameter row, asked under the number of the save or
// entry (:pouzitie).
const QString& OtlacokSql() {
  static const QString s = QStringLiteral(
      "SELECT md5(concat_ws('|', (SELECT string_agg(g::text, ',' ORDER BY g.param_name) FROM ksz.global_param g), "
      "(SELECT string_agg(l::text, ',' ORDER BY l.rok) FROM ksz.lokal_param l), "
      "(SELECT string_agg(u::text, ',' ORDER BY u.rok) FROM ksz.uzavierky u))), CAST(:pouzitie AS bigint)");
  return s;
}

// The running save's fingerprint waits for its transaction: something of c's session
// is kept, unchecked.
bool CakaNaOverenie(const TStav& s, const TSYS_Connection& c) {
  return s.bOdlozene && !s.bOvereny && s.nSession == c.Session() && !s.mKept.isEmpty();
}

bool NacitajTabulky(TSYS_Connection& c, TStav& s);
void ZabudniKontroly();
void PouziteVKontrole(const TStav& s, const TSYS_Connection::TRead& citanie);
std::pair<quint64, TSYS_Result> Tabulka(TSYS_Connection& c, TStav& s, const QByteArray& sTabulka);

// Empties what is kept when the fingerprint moved or the session is another; a
// save's check waits for its transaction, noting that a kept row went unchecked.
void Over(TSYS_Connection& c) {
  TStav& s = Stav();
  if (s.bOvereny && s.nSession == c.Session())
    return;
  if (CakaNaOverenie(s, c)) {
    s.bNeoverene = true;
    return;
  }
  // With nothing kept the reads to come go to the server anyway: the tables come
  // whole with the fingerprint.
  if ((s.nSession != c.Session() || s.mKept.isEmpty()) && NacitajTabulky(c, s)) {
    s.bOvereny = true;
    return;
  }
  const QString sOtlacok =
      c.Value(OtlacokSql(), {{QStringLiteral("pouzitie"), s.nPouzitie}}).toString();
  if (s.nSession != c.Session() || s.sOtlacok != sOtlacok) {
    s.mKept.clear();
    s.nSession = c.Session();
    s.sOtlacok = sOtlacok;
  }
  s.bOvereny = true;
}

} // namespace

TSYS_ParametreSedenia::TPouzitie::TPouzitie() {
  TStav& s = Stav();
  if (s.nPouziti++ > 0)
    return;
  // A field's handler entering something (a date the field's value decides) reads
  // under the field's check of the record; a save checks as every save does.
  bVPoli = s.nPoli > 0 && !s.bOdlozene;
  if (bVPoli)
    return;
  s.bOvereny = false;
  ++s.nPouzitie;
  TSYS_Connection& c = Work();
  // Inside a transaction the reads lock their rows and keep nothing; with nothing
  // kept, the first read asks the fingerprint itself. A save asks it in its transaction.
  if (!s.bOdlozene && c.IsConnected() && !c.InTransaction() && s.nSession == c.Session() && !s.mKept.isEmpty())
    c.ReadAhead({{OtlacokSql(), {{QStringLiteral("pouzitie"), s.nPouzitie}}, {}, {}}});
}

namespace {
// The end of the outermost entry or field: a check made in it holds for the fields of
// the record shown.
void Skoncene(TStav& s) {
  if (s.bOvereny)
    s.nZaznamOvereny = s.nZaznam;
  s.bOvereny = false;
}
} // namespace

TSYS_ParametreSedenia::TPouzitie::~TPouzitie() {
  TStav& s = Stav();
  if (--s.nPouziti == 0 && !bVPoli)
    Skoncene(s);
}

TSYS_ParametreSedenia::TPoleZaznamu::TPoleZaznamu() {
  TStav& s = Stav();
  bVonkajsie = s.nPoli++ == 0 && s.nPouziti == 0;
  if (bVonkajsie)
    s.bOvereny = s.nZaznam != 0 && s.nZaznamOvereny == s.nZaznam;
}

TSYS_ParametreSedenia::TPoleZaznamu::~TPoleZaznamu() {
  TStav& s = Stav();
  --s.nPoli;
  if (bVonkajsie && s.nPouziti == 0)
    Skoncene(s);
}

namespace {
// The rows of table sTabulka read whole with the fingerprint the session checked, and
// not written by the session since; none when they are not.
std::optional<TSYS_Result> PlatnaTabulka(TSYS_Connection& c, const TStav& s, const QByteArray& sTabulka);
} // namespace

void TSYS_ParametreSedenia::NovyZaznam() {
  TStav& s = Stav();
  ++s.nZaznam;
  if (s.nPouziti > 0 || s.nPoli > 0)
    return;
  ++s.nPouzitie;
  TSYS_Connection& c = Work();
  if (c.IsConnected() && !c.InTransaction() && s.nSession == c.Session() && !s.mKept.isEmpty())
    c.ReadAhead({{OtlacokSql(), {{QStringLiteral("pouzitie"), s.nPouzitie}}, {}, {}}});
}

TSYS_Result TSYS_ParametreSedenia::Citaj(const QString& sKluc, const QByteArray& sTabulka,
                                         const TSYS_Connection::TRead& citanie, const TVyber& fVyber) {
  TSYS_Connection& c = Work();
  TStav& s = Stav();
  const auto fCitaj = [&] { return c.Exec(citanie); };
  if ((s.nPouziti == 0 && s.nPoli == 0) || c.InTransaction())
    return Precitane(sKluc, sTabulka, fCitaj);
  PouziteVKontrole(s, citanie);
  Over(c);
  if (const auto it = s.mKept.constFind(sKluc); it != s.mKept.constEnd() && it->nZapis == c.WriteSerial(sTabulka))
    return it->riadky;
  const std::pair<quint64, TSYS_Result> vsetky = Tabulka(c, s, sTabulka);
  TSYS_Result r = fVyber(vsetky.second);
  s.mKept.insert(sKluc, {vsetky.first, r});
  return r;
}

TSYS_Result TSYS_ParametreSedenia::CitajBezZamku(const QString& sKluc, const QByteArray& sTabulka,
                                                 const TSYS_Connection::TRead& citanie, const TVyber& fVyber) {
  TSYS_Connection& c = Work();
  const TStav& s = Stav();
  // Checked in this save's transaction: the tables read with that fingerprint are what
  // the server holds now, as far as a read without a lock can tell.
  if (c.InTransaction() && s.bOdlozene && s.bOvereny && s.nSession == c.Session())
    if (const std::optional<TSYS_Result> vsetky = PlatnaTabulka(c, s, sTabulka))
      return fVyber(*vsetky);
  // A save's checks before its transaction ask the server: they would take a kept row
  // unchecked, and a refusal by a stale first year would stand. Outside a save, as
  // the other parameters are read.
  if (!s.bOdlozene)
    return Citaj(sKluc, sTabulka, citanie, fVyber);
  return c.Exec(citanie);
}

// ---- a save's check in its transaction's first trip

TSYS_ParametreSedenia::TUlozenie::TUlozenie()
    : bVonkajsie([] {
        TStav& s = Stav();
        if (s.nPouziti > 0)
          return false;
        s.bOdlozene = true;
        s.bNeoverene = false;
        ZabudniKontroly();
        return true;
      }()) {}

TSYS_ParametreSedenia::TUlozenie::~TUlozenie() {
  if (!bVonkajsie)
    return;
  TStav& s = Stav();
  const bool bOverit = s.bNeoverene && !s.bOvereny;
  s.bOdlozene = s.bNeoverene = false;
  if (!bOverit)
    return;
  try {
    TSYS_Connection& c = Work();
    if (c.IsConnected() && !c.InTransaction())
      Over(c);
  } catch (...) { // the next save asks again
    s.mKept.clear();
  }
}

std::optional<TSYS_Connection::TRead> TSYS_ParametreSedenia::Overenie(const TSYS_Connection& c) {
  const TStav& s = Stav();
  if (!CakaNaOverenie(s, c))
    return std::nullopt;
  return TSYS_Connection::TRead{OtlacokSql(), {{QStringLiteral("pouzitie"), s.nPouzitie}}, {}, {}};
}

namespace {
// The fingerprint another read of the save's first trip gave, for its save.
struct TPrecitane {
  quint64 nSession = 0;
  qint64 nPouzitie = 0;
  QString sOtlacok;
};
thread_local std::optional<TPrecitane> precitaneOverenie;

// That fingerprint of c's running save, taken; none when another read gave none.
std::optional<QString> PrecitaneOverenie(const TSYS_Connection& c, const TStav& s) {
  std::optional<TPrecitane> p = std::exchange(precitaneOverenie, std::nullopt);
  if (!p || p->nSession != c.Session() || p->nPouzitie != s.nPouzitie)
    return std::nullopt;
  return p->sOtlacok;
}
} // namespace

bool TSYS_ParametreSedenia::Overene(TSYS_Connection& c) {
  TStav& s = Stav();
  if (!CakaNaOverenie(s, c))
    return true;
  const std::optional<QString> precitane = PrecitaneOverenie(c, s);
  const QString sOtlacok =
      precitane ? *precitane : c.Value(OtlacokSql(), {{QStringLiteral("pouzitie"), s.nPouzitie}}).toString();
  s.bOvereny = true;
  if (sOtlacok == s.sOtlacok)
    return true;
  s.mKept.clear();
  s.sOtlacok = sOtlacok;
  return !s.bNeoverene;
}

// ---- the fingerprint read by another statement of the save's first trip

bool TSYS_ParametreSedenia::JeOverenie(const TSYS_Connection::TRead& r) { return r.sStatement == OtlacokSql(); }

void TSYS_ParametreSedenia::PridajOverenie(TSYS_Connection::TRead& r, const TSYS_Connection::TRead& o) {
  r.sStatement += QStringLiteral(", ") + o.sStatement.mid(QStringLiteral("SELECT ").size());
  r.params.Set(QStringLiteral("pouzitie"), o.params.Value(QStringLiteral("pouzitie")));
}

void TSYS_ParametreSedenia::PrevezmiOverenie(const TSYS_Connection& c, const TSYS_Result& r) {
  precitaneOverenie.reset();
  if (r.RowCount() == 0 || r.ColumnCount() < 2)
    return;
  precitaneOverenie = TPrecitane{c.Session(), r.AsInteger(0, r.ColumnCount() - 1), r.AsString(0, r.ColumnCount() - 2)};
}

// ---- the parameter tables read together

namespace {

const QList<QByteArray>& TabulkyParametrov() {
  static const QList<QByteArray> a{QByteArrayLiteral("global_param"), QByteArrayLiteral("lokal_param"),
                                   QByteArrayLiteral("uzavierky")};
  return a;
}

// All rows of the parameter tables as the session read them last, with the
// fingerprint they were read with; each table with the session's writes of it then.
struct TTabulky {
  quint64 nSession = 0;
  QString sOtlacok;
  QHash<QByteArray, std::pair<quint64, TSYS_Result>> mRiadky;
};
thread_local std::optional<TTabulky> tabulky;

// The fingerprint and the three tables whole in one statement, a FULL JOIN on false:
// each row has the columns of one of them filled, behind a marker column
// (kolmar_t) of its own, so that each keeps its columns' names and types.
QString TabulkySql() {
  QString s = QStringLiteral("SELECT * FROM (%1) o").arg(OtlacokSql());
  for (const QByteArray& sTabulka : TabulkyParametrov())
    s += QStringLiteral(" FULL JOIN (SELECT true AS kolmar_t, * FROM ksz.%1) AS %1 ON false").arg(QLatin1String(sTabulka));
  return s;
}

// The rows of the statement's i-th table (its marker the i-th), as a statement of its own would have read them.
TSYS_Result TabulkaZRiadkov(const TSYS_Result& r, qsizetype i) {
  QList<int> aZnacky;
  for (int k = 0; k < r.ColumnCount(); ++k)
    if (r.ColumnName(k) == QLatin1String("kolmar_t"))
      aZnacky << k;
  const int nZnacka = aZnacky.value(i, -1);
  if (aZnacky.size() != TabulkyParametrov().size() || nZnacka < 0)
    throw EKolmar(QStringLiteral("Tabuľky parametrov sa nedajú prečítať !"));
  const int nDalsia = i + 1 < aZnacky.size() ? aZnacky[i + 1] : r.ColumnCount();
  QList<int> aRiadky;
  for (int n = 0; n < r.RowCount(); ++n)
    if (!r.IsNull(n, nZnacka))
      aRiadky << n;
  return r.Vyrez(nZnacka + 1, nDalsia - nZnacka - 1, aRiadky);
}

// Reads the three tables whole with the fingerprint, in one statement: the rows are
// then those the fingerprint was taken of. Where nothing was kept, the fingerprint becomes the session's;
// where rows were kept under another one, they are dropped, and the fingerprint stays
// for the check that tells the save to run its checks again. False when the session
// is not connected (the caller reads as before).
bool NacitajTabulky(TSYS_Connection& c, TStav& s) {
  if (!c.IsConnected())
    return false;
  // Without the rows' locks, as the fingerprint: a writer's change not yet committed
  // is not waited for, and its commit moves the fingerprint the next save checks.
  QList<quint64> aZapisy;
  for (const QByteArray& sTabulka : TabulkyParametrov())
    aZapisy << c.WriteSerial(sTabulka);
  const TSYS_Result r = c.Exec(TabulkySql(), {{QStringLiteral("pouzitie"), s.nPouzitie}});
  QString sOtlacok;
  for (int n = 0; n < r.RowCount(); ++n)
    if (!r.IsNull(n, 0))
      sOtlacok = r.AsString(n, 0);
  TTabulky t{c.Session(), sOtlacok, {}};
  for (qsizetype i = 0; i < TabulkyParametrov().size(); ++i)
    t.mRiadky.insert(TabulkyParametrov()[i], {aZapisy[i], TabulkaZRiadkov(r, i)});
  if (s.nSession != c.Session() || s.mKept.isEmpty()) {
    s.mKept.clear();
    s.nSession = c.Session();
    s.sOtlacok = t.sOtlacok;
  } else if (s.sOtlacok != t.sOtlacok) {
    s.mKept.clear();
  }
  tabulky = std::move(t);
  return true;
}

bool Plati(TSYS_Connection& c, const TStav& s, const QByteArray& sTabulka) {
  return tabulky && tabulky->nSession == c.Session() && tabulky->sOtlacok == s.sOtlacok &&
         tabulky->mRiadky.contains(sTabulka) && tabulky->mRiadky.value(sTabulka).first == c.WriteSerial(sTabulka);
}

std::optional<TSYS_Result> PlatnaTabulka(TSYS_Connection& c, const TStav& s, const QByteArray& sTabulka) {
  if (!Plati(c, s, sTabulka))
    return std::nullopt;
  return tabulky->mRiadky.value(sTabulka).second;
}

// The rows of table sTabulka read whole under the fingerprint the session checked and
// since the session's last write of it, read again when they are not; with the
// session's writes of the table when they were read.
std::pair<quint64, TSYS_Result> Tabulka(TSYS_Connection& c, TStav& s, const QByteArray& sTabulka) {
  const auto plati = [&] { return Plati(c, s, sTabulka); };
  if (!plati() && (!NacitajTabulky(c, s) || !tabulky->mRiadky.contains(sTabulka)))
    throw EKolmar(QStringLiteral("Tabuľka %1 nie je medzi parametrami !").arg(QLatin1String(sTabulka)));
  return tabulky->mRiadky.value(sTabulka);
}

} // namespace

// ---- the parameters of a save's checks locked in its first trip

namespace {

thread_local QList<TSYS_Connection::TRead> aKontroly; // of the running save's checks

void ZabudniKontroly() { aKontroly.clear(); }

void PouziteVKontrole(const TStav& s, const TSYS_Connection::TRead& citanie) {
  if (!s.bOdlozene)
    return;
  const bool bUz = std::any_of(aKontroly.cbegin(), aKontroly.cend(),
                               [&](const TSYS_Connection::TRead& r) { return r.Rovnake(citanie); });
  if (!bUz)
    aKontroly.append({citanie.sStatement, citanie.params, {}, {}});
}

} // namespace

QList<TSYS_Connection::TRead> TSYS_ParametreSedenia::CitaniaKontrol() {
  return ZamokCitania().isEmpty() ? QList<TSYS_Connection::TRead>() : aKontroly;
}

// ---- the reads of single parameters, for a save's first trip

TSYS_Connection::TRead TSYS_ParametreSedenia::GlobalnyParameter(const QString& sNazov) {
  return {QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = :name") + ZamokCitania(),
          {{QStringLiteral("name"), sNazov}}, {}, {}};
}

TSYS_Connection::TRead TSYS_ParametreSedenia::ParametreRoka(int nRok) {
  return {TSYS_Global::LokalParamRoka(QStringLiteral(":rok")), {{QStringLiteral("rok"), nRok}}, {}, {}};
}

TSYS_Connection::TRead TSYS_ParametreSedenia::UzavierkaRoka(int nRok) {
  return {QStringLiteral("SELECT * FROM ksz.uzavierky WHERE rok = :rok") + ZamokCitania(),
          {{QStringLiteral("rok"), nRok}}, {}, {}};
}

// ---- the rows of single parameters read by the statement of a record's lock

namespace {

// Whether r is the read of one parameter row: a global parameter by its name, a
// year's parameters (the nearest year, one row) or a year's closing row.
bool JeRiadokParametra(const TSYS_Connection::TRead& r) {
  return r.sStatement == TSYS_ParametreSedenia::GlobalnyParameter(QString()).sStatement ||
         r.sStatement == TSYS_ParametreSedenia::ParametreRoka(0).sStatement ||
         r.sStatement == TSYS_ParametreSedenia::UzavierkaRoka(0).sStatement;
}

} // namespace

QList<TSYS_Connection::TRead> TSYS_ParametreSedenia::RiadkyParametrov(QList<TSYS_Connection::TRead>& aVopred) {
  QList<TSYS_Connection::TRead> a;
  // Locked, they go in the transaction only.
  if (ZamokCitania().isEmpty() || !Work().InTransaction())
    return a;
  for (qsizetype i = 0; i < aVopred.size();)
    if (JeRiadokParametra(aVopred[i]))
      a.append(aVopred.takeAt(i));
    else
      ++i;
  return a;
}
