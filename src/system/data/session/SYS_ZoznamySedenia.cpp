#include "system/data/session/SYS_ZoznamySedenia.h"

#include "system/data/connection/SYS_ConnectionForm.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>
#include <utility>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

using TZavislosti = QList<std::pair<QString, qint64>>; // the lists an answer read, with their stamps then

struct TKept {
  TSYS_Result riadky;
  TZavislosti zavislosti;
};

struct TKeptSubjekt {
  TSYS_ZoznamySedenia::TSubjekt subjekt;
  TZavislosti zavislosti;
};

// What the session's thread keeps: of one session, under the stamps it checked last.
struct TStav {
  quint64 nSession = 0;
  bool bSkontrolovane = false; // the stamps were read once in this session
  bool bOverit = false;        // a record began since: the stamps are read again first
  bool bZapisane = false;      // the session wrote a watched list since
  bool bPouzite = false;       // a look-up asked the lists since a line by code began
  QHash<QString, qint64> mVerzie;
  QHash<QString, TKept> mKept;
  QHash<int, TKeptSubjekt> mSubjekty;
  QList<TSYS_Connection::TRead> aNaSedenie; // VopredNaSedenie's, not taken yet
};

TStav& Stav() {
  thread_local TStav s;
  return s;
}

// The reads of the lists that failed in this thread, and the text of the last one.
struct TZlyhania {
  quint64 n = 0;
  QString sText;
};

TZlyhania& Zlyhania() {
  thread_local TZlyhania z;
  return z;
}

// Exec of a read of the lists; a failure is counted before it goes on to the caller.
TSYS_Result Vykonaj(TSYS_Connection& c, const TSYS_Connection::TRead& r) {
  try {
    return c.Exec(r);
  } catch (...) {
    TZlyhania& z = Zlyhania();
    ++z.n;
    z.sText = ExceptionText(std::current_exception());
    throw;
  }
}

const TSYS_Connection::TRead& CitanieVerzii() {
  static const TSYS_Connection::TRead r{QStringLiteral("SELECT zoznam, verzia FROM ksz.verzie_zoznamov"), {}, {}, {}};
  return r;
}

// The stamps read after the session's own write: a text of its own, so that no
// answer asked ahead before the write (NovyZaznam's) can serve it.
const TSYS_Connection::TRead& CitanieVerziiPoZapise() {
  static const TSYS_Connection::TRead r{QStringLiteral("SELECT zoznam, verzia FROM ksz.verzie_zoznamov ORDER BY zoznam"), {}, {}, {}};
  return r;
}

bool Platne(const TStav& s, const TZavislosti& a) {
  for (const auto& [sZoznam, nVerzia] : a)
    if (s.mVerzie.value(sZoznam, 0) != nVerzia)
      return false;
  return true;
}

// What is kept belongs to the connection's session now: another session's is dropped.
void Sedenie(const TSYS_Connection& c, TStav& s) {
  if (s.nSession == c.Session())
    return;
  const bool bOverit = s.bOverit;
  s = TStav{};
  s.nSession = c.Session();
  s.bOverit = bOverit;
}

// The stamps r read taken as those checked, and what was kept of a list whose stamp
// moved dropped.
void Nastav(TStav& s, const TSYS_Result& r) {
  s.bZapisane = false;
  s.mVerzie.clear();
  for (int i = 0; i < r.RowCount(); ++i)
    s.mVerzie.insert(r.AsString(i, 0), r.AsInteger(i, 1));
  s.mKept.removeIf([&](const auto& it) { return !Platne(s, it.value().zavislosti); });
  s.mSubjekty.removeIf([&](const auto& it) { return !Platne(s, it.value().zavislosti); });
  s.bOverit = false;
  s.bSkontrolovane = true;
}

// The stamps read anew where a record began since they were (taken from the trip
// they travelled with when asked ahead), and what was kept of a list whose stamp
// moved dropped. False where the session may keep nothing now: not connected, in
// a transaction (the reads there lock and see the transaction's own writes), or no
// record began in this session.
bool Over(TSYS_Connection& c, TStav& s) {
  if (!c.IsConnected() || c.InTransaction())
    return false;
  Sedenie(c, s);
  s.bPouzite = true;
  if (!s.bOverit)
    return s.bSkontrolovane;
  Nastav(s, Vykonaj(c, s.bZapisane ? CitanieVerziiPoZapise() : CitanieVerzii()));
  return true;
}

TSYS_Connection::TRead CitanieSubjektu(int nCislo) {
  return {QStringLiteral("SELECT refer, nazov, zlozka FROM ksz.subjekty WHERE cislo_subjektu = :cislo"),
          {{QStringLiteral("cislo"), nCislo}},
          {},
          {}};
}

// The lists statement sSql reads, with their stamps now: each table it names must
// be watched (it has a stamp row), the register read only in folders aZlozky; none
// where any is not, or where it reads from anything but the schema's tables.
std::optional<TZavislosti> Zavislosti(const TStav& s, const QString& sSql, const QList<int>& aZlozky) {
  static const QRegularExpression zdroj(QStringLiteral("\\b(?:FROM|JOIN)\\s+([A-Za-z_][\\w.]*)"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression tabulka(QStringLiteral("\\bksz\\.(\\w+)"), QRegularExpression::CaseInsensitiveOption);
  for (auto it = zdroj.globalMatch(sSql); it.hasNext();) {
    const QString sMeno = it.next().captured(1);
    if (!sMeno.startsWith(QStringLiteral("ksz."), Qt::CaseInsensitive) &&
        sMeno.compare(QStringLiteral("generate_series"), Qt::CaseInsensitive) != 0)
      return std::nullopt;
  }
  TZavislosti a;
  for (auto it = tabulka.globalMatch(sSql); it.hasNext();) {
    const QString sTabulka = it.next().captured(1).toLower();
    if (!s.mVerzie.contains(sTabulka))
      return std::nullopt;
    if (sTabulka == QStringLiteral("subjekty")) {
      if (aZlozky.isEmpty())
        return std::nullopt;
      for (const int nZlozka : aZlozky) {
        const QString sZoznam = QStringLiteral("subjekty:%1").arg(nZlozka);
        a.append({sZoznam, s.mVerzie.value(sZoznam, 0)});
      }
    } else {
      a.append({sTabulka, s.mVerzie.value(sTabulka)});
    }
  }
  return a;
}

QString Kluc(const TSYS_Connection::TRead& r, const QList<int>& aZlozky) {
  QString s = r.sStatement;
  for (const auto& [sNazov, v] : r.params.Items())
    s += QLatin1Char('\x1f') + sNazov + QLatin1Char('=') + QString::fromLatin1(v.typeName()) + QLatin1Char(':') +
         v.toString();
  for (const int n : aZlozky)
    s += QLatin1Char('\x1e') + QString::number(n);
  return s;
}

// Whether what is kept answers under the stamps checked, which no record begun since
// has put in doubt.
bool Aktualne(const TSYS_Connection& c, const TStav& s) {
  return s.nSession == c.Session() && s.bSkontrolovane && !s.bOverit;
}

// What is kept of read r (the register's folders aZlozky) under the stamps its lists
// have now, zavislosti; null where nothing is.
const TSYS_Result* Drzany(const TStav& s, const TSYS_Connection::TRead& r, const QList<int>& aZlozky,
                          const TZavislosti& zavislosti) {
  const auto it = s.mKept.constFind(Kluc(r, aZlozky));
  return it != s.mKept.constEnd() && it->zavislosti == zavislosti ? &it->riadky : nullptr;
}

// Read r's answer that came with a trip since the stamps were checked, kept under
// the stamps of its lists, zavislosti; null where none came (it is then asked no more).
const TSYS_Result* Uchovaj(TSYS_Connection& c, TStav& s, const TSYS_Connection::TRead& r,
                           const TZavislosti& zavislosti) {
  const std::optional<TSYS_Result> odpoved = c.Odpoved(r);
  if (!odpoved)
    return nullptr;
  return &s.mKept.insert(Kluc(r, {}), {*odpoved, zavislosti})->riadky;
}

// VopredNaSedenie's answers kept before the stamps are put in doubt: they are newer
// than the stamps checked, so a change between shows at the next check.
void UchovajNaSedenie(TSYS_Connection& c, TStav& s) {
  const QList<TSYS_Connection::TRead> a = std::exchange(s.aNaSedenie, {});
  if (!c.IsConnected() || c.InTransaction() || !Aktualne(c, s))
    return;
  for (const TSYS_Connection::TRead& r : a)
    if (const std::optional<TZavislosti> zavislosti = Zavislosti(s, r.sStatement, {}))
      Uchovaj(c, s, r, *zavislosti);
}

} // namespace

void TSYS_ZoznamySedenia::VopredNaSedenie(const QList<TSYS_Connection::TRead>& aReads) {
  TSYS_Connection& c = Work();
  TStav& s = Stav();
  if (!c.IsConnected() || c.InTransaction() || !Aktualne(c, s))
    return;
  QList<TSYS_Connection::TRead> aAsk;
  for (const TSYS_Connection::TRead& r : TSYS_Connection::WithoutRepeats(aReads)) {
    const std::optional<TZavislosti> zavislosti = Zavislosti(s, r.sStatement, {});
    if (!zavislosti)
      continue; // a read of a list not watched is never kept
    if (Drzany(s, r, {}, *zavislosti))
      continue;
    aAsk.append(r);
  }
  if (aAsk.isEmpty())
    return;
  s.aNaSedenie += aAsk;
  c.ReadAhead(aAsk);
}

void TSYS_ZoznamySedenia::OverenieVopred() {
  TSYS_Connection& c = Work();
  // The stamps the record asked ahead are taken where they came, else asked no more:
  // asked twice, an answer left over could later serve as stamps older than it.
  Prevezmi();
  if (c.IsConnected() && !c.InTransaction() && !Aktualne(c, Stav()))
    NovyZaznam();
}

void TSYS_ZoznamySedenia::PrevezmiNaSedenie() { UchovajNaSedenie(Work(), Stav()); }

std::optional<TSYS_Result> TSYS_ZoznamySedenia::Prislo(const TSYS_Connection::TRead& r) {
  TSYS_Connection& c = Work();
  TStav& s = Stav();
  if (!c.IsConnected() || c.InTransaction() || !Aktualne(c, s))
    return std::nullopt;
  const std::optional<TZavislosti> zavislosti = Zavislosti(s, r.sStatement, {});
  if (!zavislosti)
    return std::nullopt;
  const TSYS_Result* pDrzany = Drzany(s, r, {}, *zavislosti);
  if (!pDrzany)
    pDrzany = Uchovaj(c, s, r, *zavislosti);
  return pDrzany ? std::optional<TSYS_Result>(*pDrzany) : std::nullopt;
}

void TSYS_ZoznamySedenia::NovyZaznam() {
  TStav& s = Stav();
  UchovajNaSedenie(Work(), s);
  s.bOverit = true;
  TSYS_Connection& c = Work();
  if (c.IsConnected() && !c.InTransaction())
    c.ReadAhead({CitanieVerzii()});
}

bool TSYS_ZoznamySedenia::NovyRiadok() {
  TSYS_Connection& c = Work();
  TStav& s = Stav();
  if (!c.IsConnected() || c.InTransaction())
    return false;
  Sedenie(c, s);
  if (!std::exchange(s.bPouzite, false))
    return false;
  NovyZaznam();
  return true;
}

void TSYS_ZoznamySedenia::Prevezmi() {
  TSYS_Connection& c = Work();
  TStav& s = Stav();
  if (!c.IsConnected() || c.InTransaction() || !s.bOverit)
    return;
  Sedenie(c, s);
  // Taken also when it cannot serve (after the session's own write another text is
  // read), so that it is asked no more.
  const std::optional<TSYS_Result> r = c.Odpoved(CitanieVerzii());
  if (r && !s.bZapisane)
    Nastav(s, *r);
}

void TSYS_ZoznamySedenia::SubjektVopred(int nCislo) {
  TSYS_Connection& c = Work();
  const TStav& s = Stav();
  if (nCislo <= 0 || !c.IsConnected() || c.InTransaction())
    return;
  if (Aktualne(c, s) && s.mVerzie.contains(QStringLiteral("subjekty")))
    if (const auto it = s.mSubjekty.constFind(nCislo); it != s.mSubjekty.constEnd() && Platne(s, it->zavislosti))
      return;
  c.ReadAhead({CitanieSubjektu(nCislo)});
}

void TSYS_ZoznamySedenia::Zapisane() {
  TStav& s = Stav();
  UchovajNaSedenie(Work(), s);
  // Where nothing was kept yet, nothing can be stale.
  if (s.bSkontrolovane) {
    s.bOverit = true;
    s.bZapisane = true;
  }
}

TSYS_Result TSYS_ZoznamySedenia::Citaj(const TSYS_Connection::TRead& r, const QList<int>& aZlozky) {
  TSYS_Connection& c = Work();
  TStav& s = Stav();
  if (!Over(c, s))
    return Vykonaj(c, r);
  const std::optional<TZavislosti> zavislosti = Zavislosti(s, r.sStatement, aZlozky);
  if (!zavislosti)
    return Vykonaj(c, r);
  if (const TSYS_Result* pDrzany = Drzany(s, r, aZlozky, *zavislosti))
    return *pDrzany;
  TSYS_Result riadky = Vykonaj(c, r);
  s.mKept.insert(Kluc(r, aZlozky), {riadky, *zavislosti});
  return riadky;
}

std::optional<TSYS_Result> TSYS_ZoznamySedenia::Drzane(const TSYS_Connection::TRead& r, const QList<int>& aZlozky,
                                                       bool* pDrzatelne) {
  TSYS_Connection& c = Work();
  TStav& s = Stav();
  *pDrzatelne = false;
  if (!Over(c, s))
    return std::nullopt;
  const std::optional<TZavislosti> zavislosti = Zavislosti(s, r.sStatement, aZlozky);
  if (!zavislosti)
    return std::nullopt;
  *pDrzatelne = true;
  if (const TSYS_Result* pDrzany = Drzany(s, r, aZlozky, *zavislosti))
    return *pDrzany;
  return std::nullopt;
}

void TSYS_ZoznamySedenia::Vopred(const TSYS_Connection::TRead& r, const QList<int>& aZlozky) {
  TSYS_Connection& c = Work();
  if (!c.IsConnected() || c.InTransaction())
    return;
  // Only the stamps checked already can tell that the answer is kept; otherwise the
  // look-up reads the stamps first and then takes this answer.
  const TStav& s = Stav();
  if (Aktualne(c, s))
    if (const std::optional<TZavislosti> zavislosti = Zavislosti(s, r.sStatement, aZlozky))
      if (Drzany(s, r, aZlozky, *zavislosti))
        return;
  c.ReadAhead({r});
}

TSYS_ZoznamySedenia::TSubjekt TSYS_ZoznamySedenia::Subjekt(int nCislo) {
  TSYS_Connection& c = Work();
  TStav& s = Stav();
  const bool bKeep = Over(c, s) && s.mVerzie.contains(QStringLiteral("subjekty"));
  if (bKeep)
    if (const auto it = s.mSubjekty.constFind(nCislo); it != s.mSubjekty.constEnd() && Platne(s, it->zavislosti))
      return it->subjekt;
  const TSYS_Result r = Vykonaj(c, CitanieSubjektu(nCislo));
  if (r.RowCount() == 0)
    return {};
  TSubjekt subjekt{r.AsString(0, 0), r.AsString(0, 1)};
  if (bKeep) {
    const QString sZoznam = QStringLiteral("subjekty:%1").arg(r.AsInteger(0, 2));
    s.mSubjekty.insert(nCislo, {subjekt, {{sZoznam, s.mVerzie.value(sZoznam, 0)}}});
  }
  return subjekt;
}

void TSYS_ZoznamySedenia::Videny(int nCislo, int nZlozka, const TSubjekt& subjekt) {
  TSYS_Connection& c = Work();
  TStav& s = Stav();
  // Rows read after the stamps are as new as they or newer: a change between moves
  // a stamp, and the next check drops them.
  if (nZlozka <= 0 || !c.IsConnected() || c.InTransaction() || !Aktualne(c, s) ||
      !s.mVerzie.contains(QStringLiteral("subjekty")))
    return;
  const QString sZoznam = QStringLiteral("subjekty:%1").arg(nZlozka);
  s.mSubjekty.insert(nCislo, {subjekt, {{sZoznam, s.mVerzie.value(sZoznam, 0)}}});
}

TSYS_ZoznamySedenia::TStraz::TStraz() : nOd(Zlyhania().n) {}

bool TSYS_ZoznamySedenia::TStraz::Zlyhalo() const { return Zlyhania().n != nOd; }

QString TSYS_ZoznamySedenia::TStraz::Text() const {
  return QStringLiteral("Číselník sa nepodarilo načítať: ") + Zlyhania().sText;
}
