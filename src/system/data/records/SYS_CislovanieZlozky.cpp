#include "system/data/records/SYS_CislovanieZlozky.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString sPoradie = QStringLiteral("ORDER BY refer COLLATE \"C\" DESC LIMIT 1");

const QRegularExpression& CiselnaCast() {
  static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
  return re;
}

struct TDrzane {
  const TSYS_Connection* pConnection = nullptr;
  quint64 nSession = 0, nTransakcia = 0, nSerial = 0;
  int nZlozka = 0;
  QString sRok, sMaska, sCislo;
};
// Per thread, as the data module and its connection are; one per folder, so that a
// save numbering records of two folders (a document's line and its VAT record) holds both.
thread_local QList<TDrzane> aDrzaneCisla;

} // namespace

TSYS_CislovanieZlozky::TSYS_CislovanieZlozky(int nZlozka, const QString& sMaskaZlozky, bool bPodlaObdobia,
                                             const QString& sRok)
    : nZlozka(nZlozka), bPodlaObdobia(bPodlaObdobia), sRok(sRok), sMaska(ExpandRokMaska(sMaskaZlozky.trimmed(), sRok)) {
  if (sMaska.isEmpty())
    return;
  nPrefix = int(sMaska.indexOf(QLatin1Char('#')));
  sPrefix = nPrefix > 0 ? sMaska.left(nPrefix) : QString();
  nWidth = int(sMaska.size()) - nPrefix;
}

// The highest numeric number part of a code, in text order, as codes of the mask's
// width sort by their numbers. The codes sharing the prefix sort as their number
// parts do, so the first numeric one from the end of the register's numbering index
// is the highest. That is nearly always the last code of all, which the index gives
// at once: a condition on the number part, which the planner cannot judge, would let
// it sort the folder instead. Only when the last code is not numeric does a second
// statement walk on to the first that is. None numeric (or none at all) gives the
// first number.
// The year and the prefix are conditions of the text, not flags among the values: the
// statement is prepared once per session, and a plan made for any values could not
// walk the index by year. The prefix is a range of the index's text order.
QString TSYS_CislovanieZlozky::Podmienky() const {
  QString s = QStringLiteral("SELECT substr(refer, :start, :width) FROM ksz.subjekty WHERE zlozka = :zlozka ");
  if (bPodlaObdobia)
    s += QStringLiteral("AND rok = :rok ");
  if (nPrefix > 0)
    s += QStringLiteral("AND refer COLLATE \"C\" >= :od AND refer COLLATE \"C\" < :do ");
  return s + QStringLiteral("AND refer IS NOT NULL ");
}

TSYS_Params TSYS_CislovanieZlozky::Parametre() const {
  TSYS_Params params{{QStringLiteral("start"), nPrefix + 1}, {QStringLiteral("width"), std::max(nWidth, 0)},
                     {QStringLiteral("zlozka"), nZlozka}};
  if (bPodlaObdobia)
    params.Set(QStringLiteral("rok"), sRok.toInt());
  if (nPrefix > 0) {
    params.Set(QStringLiteral("od"), sPrefix);
    params.Set(QStringLiteral("do"), sPrefix.chopped(1) + QChar(char16_t(sPrefix.back().unicode() + 1)));
  }
  return params;
}

TSYS_Connection::TRead TSYS_CislovanieZlozky::Citanie() const { return {Podmienky() + sPoradie, Parametre(), {}, {}}; }

QString TSYS_CislovanieZlozky::Prvy() const {
  return sPrefix + QString(std::max(nWidth - 1, 0), QLatin1Char('0')) + QLatin1Char('1');
}

QString TSYS_CislovanieZlozky::Po(const QString& sCislo) const {
  bool bOk = false;
  const qint64 n = sCislo.trimmed().toLongLong(&bOk);
  if (!bOk)
    return {};
  return sPrefix + QStringLiteral("%1").arg(n + 1, nWidth, 10, QLatin1Char('0'));
}

std::optional<QString> TSYS_CislovanieZlozky::Dalsi(const TSYS_Result& r) const {
  return DalsiPo(r.RowCount() == 0 ? std::optional<QString>() : r.AsString(0, 0));
}

QString TSYS_CislovanieZlozky::Cislo(TSYS_Connection& c) const {
  // A folder without a mask numbers nothing: its codes have no number part.
  if (!Cisluje())
    return QStringLiteral("1");
  const TSYS_Connection::TRead citanie = Citanie();
  return Cislo(c, c.Exec(citanie));
}

QString TSYS_CislovanieZlozky::Cislo(TSYS_Connection& c, const TSYS_Result& top) const {
  if (const std::optional<QString> s = Dalsi(top))
    return *s;
  const TSYS_Result ciselny = c.Exec(Podmienky() + QStringLiteral("AND substr(refer, :start, :width) ~ '") +
                                         CiselnaCast().pattern() + QStringLiteral("' ") + sPoradie,
                                     Parametre());
  return ciselny.RowCount() == 0 ? Prvy() : Po(ciselny.AsString(0, 0));
}

void TSYS_CislovanieZlozky::Drz(TSYS_Connection& c, const TSYS_Result& r) const {
  DrzPo(c, r.RowCount() == 0 ? std::optional<QString>() : r.AsString(0, 0));
}

void TSYS_CislovanieZlozky::DrzPo(TSYS_Connection& c, const std::optional<QString>& sNajvyssi) const {
  aDrzaneCisla.removeIf([&](const TDrzane& d) {
    return d.nZlozka == nZlozka || d.pConnection != &c || d.nSession != c.Session() || d.nTransakcia != c.Transakcia();
  });
  const std::optional<QString> s = DalsiPo(sNajvyssi);
  if (!s || s->isEmpty() || !c.InTransaction())
    return;
  aDrzaneCisla.append(TDrzane{&c, c.Session(), c.Transakcia(), c.ReadSerial("subjekty"), nZlozka, sRok, sMaska, *s});
}

std::optional<QString> TSYS_CislovanieZlozky::Drzane(TSYS_Connection& c) const {
  for (const TDrzane& d : std::as_const(aDrzaneCisla))
    if (d.pConnection == &c && d.nSession == c.Session() && d.nTransakcia == c.Transakcia() && c.Transakcia() != 0 &&
        d.nSerial == c.ReadSerial("subjekty") && d.nZlozka == nZlozka && d.sRok == sRok && d.sMaska == sMaska)
      return d.sCislo;
  return std::nullopt;
}

// ---- a held code through the register's writes into other folders

void TSYS_CislovanieZlozky::PoZapiseRegistra(quint64 nSession, quint64 nStavPred, quint64 nStavPo, int nZlozka,
                                             const QList<int>& aZlozky) {
  for (TDrzane& d : aDrzaneCisla)
    if (d.nSession == nSession && d.nSerial == nStavPred && d.nZlozka != nZlozka && !aZlozky.contains(d.nZlozka))
      d.nSerial = nStavPo;
}

// ---- the code read behind the lock of a folder whose mask the session knows not yet

// The highest code by the index of the folder's numbering, of the year where the
// folder's class numbers per year: each branch walks its index as Citanie does.
TSYS_Connection::TRead TSYS_CislovanieZlozky::CitanieBezMasky(int nZlozka, const QString& sRok) {
  const QString sNajvyssi = QStringLiteral("(SELECT s.refer FROM ksz.subjekty s WHERE s.zlozka = :zlozka %1"
                                           "AND s.refer IS NOT NULL ORDER BY s.refer COLLATE \"C\" DESC LIMIT 1)");
  return {QStringLiteral("SELECT z.maska, coalesce(btrim(t.podla_obdobia) = 'A', false) AS kolmar_podla_obdobia, "
                         "CASE WHEN btrim(t.podla_obdobia) = 'A' THEN %1 ELSE %2 END AS kolmar_najvyssi "
                         "FROM ksz.zlozky z LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda "
                         "WHERE z.cislo_zlozky = :zlozka")
              .arg(sNajvyssi.arg(QStringLiteral("AND s.rok = :rok ")), sNajvyssi.arg(QString())),
          {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), sRok.toInt()}},
          {},
          {}};
}

bool TSYS_CislovanieZlozky::JeCitanieBezMasky(const TSYS_Connection::TRead& r) {
  return r.sStatement.contains(QLatin1String("kolmar_najvyssi"));
}

void TSYS_CislovanieZlozky::DrzBezMasky(TSYS_Connection& c, const TSYS_Result& r, int nZlozka, const QString& sMaska,
                                        bool bPodlaObdobia, const QString& sRok) {
  // The folder's row is locked since the lock's statement: the read behind it saw it
  // as the lock did, unless the row was missing.
  if (r.RowCount() == 0 || r.AsString(0, 0) != sMaska || r.Value(0, 1).toBool() != bPodlaObdobia)
    return;
  const TSYS_CislovanieZlozky cislovanie(nZlozka, sMaska, bPodlaObdobia, sRok);
  if (!cislovanie.Cisluje())
    return;
  std::optional<QString> sNajvyssi;
  if (!r.IsNull(0, 2)) {
    sNajvyssi = cislovanie.CastCisla(r.AsString(0, 2));
    // The folder's highest code is not of the mask's prefix: the highest of the
    // prefix is read by the mask.
    if (!sNajvyssi)
      return;
  }
  cislovanie.DrzPo(c, sNajvyssi);
}

// substr(refer, :start, :width) by characters, as the server counts them; a code
// with characters beyond the basic plane is left to the server.
std::optional<QString> TSYS_CislovanieZlozky::CastCisla(const QString& sRefer) const {
  if (nPrefix > 0 && !sRefer.startsWith(sPrefix))
    return std::nullopt;
  if (sRefer.toUcs4().size() != sRefer.size())
    return std::nullopt;
  const qsizetype nStart = nPrefix + 1, nKoniec = nStart + std::max(nWidth, 0);
  const qsizetype nOd = std::max<qsizetype>(nStart, 1);
  return sRefer.mid(nOd - 1, std::max<qsizetype>(nKoniec - nOd, 0));
}

std::optional<QString> TSYS_CislovanieZlozky::DalsiPo(const std::optional<QString>& sNajvyssi) const {
  if (!Cisluje())
    return QStringLiteral("1");
  if (!sNajvyssi)
    return Prvy();
  if (!CiselnaCast().match(*sNajvyssi).hasMatch())
    return std::nullopt;
  return Po(*sNajvyssi);
}
