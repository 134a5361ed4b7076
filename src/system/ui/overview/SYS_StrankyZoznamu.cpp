#include "system/ui/overview/SYS_StrankyZoznamu.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>
#include <utility>

namespace {

const QString sCislo = QStringLiteral("cislo_subjektu");

// The list's statement cut before its last ORDER BY, and that order.
std::pair<QString, QString> Rozdel(const QString& sSql) {
  const qsizetype n = sSql.lastIndexOf(QStringLiteral("ORDER BY"));
  if (n < 0)
    return {sSql.trimmed(), QString()};
  return {sSql.left(n).trimmed(), sSql.mid(n + 8).trimmed()};
}

} // namespace

TSYS_StrankyZoznamu::TSYS_StrankyZoznamu(TSYS_DataSet& dsA, TSYS_Grid& gridA) : ds(dsA), grid(gridA) {
  grid.View().installEventFilter(this);
  connect(grid.View().verticalScrollBar(), &QScrollBar::valueChanged, this, &TSYS_StrankyZoznamu::Posun);
}

void TSYS_StrankyZoznamu::VsetkyRiadky() {
  try {
    NacitajVsetko();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri otváraní okna prehľadu !"), ExceptionText(std::current_exception())));
  }
}

// The columns of order sPoradie ("a, b DESC, ..."); empty when a term is more than a
// column and its direction.
std::vector<TSYS_StrankyZoznamu::TClen> TSYS_StrankyZoznamu::Cleny(const QString& sPoradie) {
  static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\s+(ASC|DESC))?$"),
                                     QRegularExpression::CaseInsensitiveOption);
  std::vector<TClen> a;
  for (const QString& sClen : sPoradie.split(QLatin1Char(','))) {
    const QRegularExpressionMatch m = re.match(sClen.trimmed());
    if (!m.hasMatch())
      return {};
    a.push_back({m.captured(1), m.captured(2).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
  }
  return a;
}

void TSYS_StrankyZoznamu::Otvor() {
  auto [sBez, sOrder] = Rozdel(ds.SQL.join(QLatin1Char('\n')));
  sZaklad = sBez;
  // The record number breaks ties, so that a row keeps its place from window to window.
  sPoradie = sOrder.isEmpty() ? sCislo : sOrder + QStringLiteral(", ") + sCislo;
  aPoradie = Cleny(sPoradie);
  nPocet = -1;
  nSmer = 0;
  nKrat = 1;
  bKrokom = false;
  bZaciatok = true;
  // A window is read after a row's place in the order, which takes the order's columns.
  const QString sLimit = aPoradie.empty() ? QString() : QStringLiteral(" LIMIT %1").arg(Velkost());
  ds.SQL = (sZaklad + QStringLiteral("\nORDER BY ") + sPoradie + sLimit).split(QLatin1Char('\n'));
  OtvorOkno();
  nDrzane = ds.RecordCount();
  // A window not filled is the whole list.
  bKoniec = aPoradie.empty() || nDrzane < Velkost();
  if (bKoniec) {
    nPocet = nDrzane;
    return;
  }
  // The windows after it compare the order's columns by name over the list's rows:
  // a list that has one of them twice, or not at all, is read whole.
  for (const TClen& c : aPoradie) {
    int nRaz = 0;
    for (int i = 0; i < ds.FieldCount(); ++i)
      nRaz += ds.Field(i).FieldName().compare(c.sStlpec, Qt::CaseInsensitive) == 0;
    if (nRaz != 1) {
      aPoradie.clear();
      NacitajVsetko();
      return;
    }
  }
}

int TSYS_StrankyZoznamu::Pocet() const {
  if (nPocet < 0)
    nPocet = ds.Connection()
                 ->Value(QStringLiteral("SELECT count(*) FROM ") + Zoznam(QStringLiteral("zoznam")), ds.Params)
                 .toInt();
  return nPocet;
}

int TSYS_StrankyZoznamu::Viditelne() const {
  const QTreeView& v = const_cast<TSYS_Grid&>(grid).View();
  const int nRiadok = std::max(1, v.fontMetrics().height() + 4);
  return std::max(1, v.viewport()->height() / nRiadok);
}

int TSYS_StrankyZoznamu::Velkost() const { return std::max(nStrana, 3 * Viditelne()); }

int TSYS_StrankyZoznamu::CisloRiadku(int nRow) const {
  const TSYS_Field* f = ds.FindField(sCislo);
  return f && nRow >= 0 && nRow < ds.RecordCount() ? ds.RowValue(nRow, f->Index()).toInt() : 0;
}

int TSYS_StrankyZoznamu::Riadok(int nCislo) const {
  for (int r = 0; r < ds.RecordCount(); ++r)
    if (CisloRiadku(r) == nCislo)
      return r;
  return -1;
}

int TSYS_StrankyZoznamu::Aktualny() const {
  const int nRow = grid.CurrentDataSetRow();
  return nRow < 0 ? -1 : grid.Model().PositionOf(nRow);
}

int TSYS_StrankyZoznamu::CisloHore() const {
  const QTreeView& v = const_cast<TSYS_Grid&>(grid).View();
  return CisloRiadku(grid.Model().DataSetRow(v.indexAt(QPoint(1, 1))));
}

int TSYS_StrankyZoznamu::Krok(int nSmerA) {
  nKrat = nSmerA == nSmer ? std::min(2 * nKrat, nNajviacKrat) : 1;
  nSmer = nSmerA;
  bKrokom = true;
  return nKrat * Velkost();
}

QString TSYS_StrankyZoznamu::Zoznam(const QString& sAlias) const {
  return QStringLiteral("(\n") + sZaklad + QStringLiteral("\n) ") + sAlias;
}

QString TSYS_StrankyZoznamu::Poradie(const QString& sAlias, bool bObratene) const {
  QStringList a;
  for (const TClen& c : aPoradie)
    a << sAlias + QLatin1Char('.') + c.sStlpec + (c.bZostupne != bObratene ? QStringLiteral(" DESC") : QString());
  return a.join(QStringLiteral(", "));
}

// Lexicographic over the order's columns, NULL where the server sorts it: after every
// value going up (NULLS LAST), before them going down (NULLS FIRST). The record number
// last makes it a strict order.
QString TSYS_StrankyZoznamu::Za(const QString& sRiadok, const QString& sKotva) const {
  QStringList aAlebo;
  QString sRovnake;
  for (const TClen& c : aPoradie) {
    const QString r = sRiadok + QLatin1Char('.') + c.sStlpec, k = sKotva + QLatin1Char('.') + c.sStlpec;
    const QString sZa = c.bZostupne
                            ? QStringLiteral("COALESCE(%1 < %2, %1 IS NOT NULL AND %2 IS NULL)").arg(r, k)
                            : QStringLiteral("COALESCE(%1 > %2, %1 IS NULL AND %2 IS NOT NULL)").arg(r, k);
    aAlebo << QLatin1Char('(') + sRovnake + sZa + QLatin1Char(')');
    sRovnake += QStringLiteral("%1 IS NOT DISTINCT FROM %2 AND ").arg(r, k);
  }
  return aAlebo.join(QStringLiteral(" OR "));
}

// ---- reads with the windows

struct TSYS_StrankyZoznamu::TSVyberom::TStav {
  TCitaniaSOknom f;
  bool bPrevzate = false;
  // The reads sent, each with its connection: their answers are forgotten at the end.
  QList<std::pair<TSYS_Connection*, TSYS_Connection::TRead>> aOdoslane;
};

namespace {
std::shared_ptr<TSYS_StrankyZoznamu::TSVyberom::TStav> pStavVyberu;
} // namespace

TSYS_StrankyZoznamu::TSVyberom::TSVyberom(TCitaniaSOknom f) : pStav(std::make_shared<TStav>()) {
  pStav->f = std::move(f);
  // pStav holds the state of the scope it is nested in until this one ends.
  std::swap(pStavVyberu, pStav);
}

TSYS_StrankyZoznamu::TSVyberom::~TSVyberom() {
  std::swap(pStavVyberu, pStav);
  // The pick is over: a pager that outlives it sends nothing more.
  pStav->f = nullptr;
  for (const auto& [pConnection, r] : pStav->aOdoslane)
    try {
      pConnection->Odpoved(r);
    } catch (...) {
    }
}

TSYS_StrankyZoznamu::TCitaniaSOknom TSYS_StrankyZoznamu::Prevezmi() {
  if (!pStavVyberu || pStavVyberu->bPrevzate || !pStavVyberu->f)
    return {};
  pStavVyberu->bPrevzate = true;
  return [pStav = pStavVyberu](TSYS_Connection& c, const TSYS_Connection::TRead& okno) {
    const QList<TSYS_Connection::TRead> a = pStav->f ? pStav->f(c, okno) : QList<TSYS_Connection::TRead>{};
    for (const TSYS_Connection::TRead& r : a)
      pStav->aOdoslane.append({&c, r});
    return a;
  };
}

void TSYS_StrankyZoznamu::OtvorOkno() {
  if (fSOknom && ds.Connection() && !std::exchange(bKrokom, false)) {
    const QList<TSYS_Connection::TRead> a = fSOknom(*ds.Connection(), {ds.SQL.join(QLatin1Char('\n')), ds.Params, {}, {}});
    if (!a.isEmpty())
      ds.Connection()->ReadAhead(a);
  }
  ds.Open();
}

void TSYS_StrankyZoznamu::Citaj(const QString& sSql, int nCislo, int nHore) {
  bCitam = true;
  try {
    ds.SQL = sSql.split(QLatin1Char('\n'));
    // An open dataset opens again only once closed.
    ds.Close();
    OtvorOkno();
    nDrzane = ds.RecordCount();
    if (nCislo > 0)
      ds.Locate(sCislo, nCislo);
    if (nHore > 0 && ds.FindField(sCislo))
      for (int r = 0; r < ds.RecordCount(); ++r)
        if (CisloRiadku(r) == nHore) {
          grid.View().scrollTo(grid.Model().IndexOfDataSetRow(r), QAbstractItemView::PositionAtTop);
          break;
        }
  } catch (...) {
    bCitam = false;
    throw;
  }
  bCitam = false;
}

void TSYS_StrankyZoznamu::Kraj(bool bKoniecA) {
  const int nVelkost = Velkost();
  const QString sZoznam = Zoznam(QStringLiteral("zoznam"));
  Citaj(bKoniecA ? QStringLiteral("SELECT w.* FROM (SELECT zoznam.* FROM ") + sZoznam + QStringLiteral(" ORDER BY ") +
                       Poradie(QStringLiteral("zoznam"), true) + QStringLiteral(" LIMIT %1) w ORDER BY ").arg(nVelkost) +
                       Poradie(QStringLiteral("w"), false)
                 : sZaklad + QStringLiteral("\nORDER BY ") + sPoradie + QStringLiteral(" LIMIT %1").arg(nVelkost),
        0, 0);
  const bool bCely = nDrzane < nVelkost;
  bZaciatok = !bKoniecA || bCely;
  bKoniec = bKoniecA || bCely;
}

QList<std::pair<int, int>> TSYS_StrankyZoznamu::Susedia(int nCislo, int nSmerA) const {
  QList<std::pair<int, int>> a{{nCislo, 0}};
  const int nRow = Riadok(nCislo);
  for (int d = 1; nRow >= 0 && d <= 4; ++d)
    for (const int nBok : {nSmerA, -nSmerA})
      if (const int n = CisloRiadku(nRow + nBok * d); n > 0)
        a.append({n, nBok});
  return a;
}

bool TSYS_StrankyZoznamu::Okolo(int nKotva, int nPred, int nPo, int nCislo, int nHore, int nSmerCisla) {
  // Should another session have removed the row, the nearest held row that the list
  // still has stands in for it.
  QList<int> aKotvy;
  for (const std::pair<int, int>& k : Susedia(nKotva, -1))
    aKotvy << k.first;
  const QList<std::pair<int, int>> aNaCislo = Susedia(nCislo, nSmerCisla);
  ds.SetParam(QStringLiteral("zoznam_kotvy"), IntArrayToSQLArray(aKotvy));
  const QString sZoznam = Zoznam(QStringLiteral("zoznam"));
  const QString sKotva = QStringLiteral("(SELECT kotva.* FROM ") + Zoznam(QStringLiteral("kotva")) +
                         QStringLiteral(" WHERE kotva.cislo_subjektu = ANY(CAST(:zoznam_kotvy AS integer[])) "
                                        "ORDER BY array_position(CAST(:zoznam_kotvy AS integer[]), kotva.cislo_subjektu) "
                                        "LIMIT 1) kotva");
  const QString sZa = Za(QStringLiteral("zoznam"), QStringLiteral("kotva"));
  Citaj(QStringLiteral("SELECT w.* FROM ((SELECT zoznam.* FROM ") + sZoznam + QStringLiteral(", ") + sKotva +
            QStringLiteral(" WHERE NOT (") + sZa + QStringLiteral(") ORDER BY ") + Poradie(QStringLiteral("zoznam"), true) +
            QStringLiteral(" LIMIT %1)\nUNION ALL\n(SELECT zoznam.* FROM ").arg(std::max(1, nPred)) + sZoznam +
            QStringLiteral(", ") + sKotva + QStringLiteral(" WHERE ") + sZa + QStringLiteral(" ORDER BY ") +
            Poradie(QStringLiteral("zoznam"), false) + QStringLiteral(" LIMIT %1)) w ORDER BY ").arg(std::max(0, nPo)) +
            Poradie(QStringLiteral("w"), false),
        nCislo, nHore);
  // The row that stood in: the first of them the window holds.
  int nKotvaRow = -1;
  for (const int n : aKotvy)
    if ((nKotvaRow = Riadok(n)) >= 0)
      break;
  if (nKotvaRow < 0) {
    // None is left: the list from its start.
    Kraj(false);
    if (nCislo > 0)
      ds.Locate(sCislo, nCislo);
    return false;
  }
  bZaciatok = nKotvaRow + 1 < std::max(1, nPred);
  bKoniec = nDrzane - nKotvaRow - 1 < nPo;
  // The user stood on a removed row: he stands where it was, on the row that follows
  // it on side nSmerCisla; its nearest neighbour still listed tells where that is.
  if (nCislo > 0 && Riadok(nCislo) < 0)
    for (qsizetype i = 1; i < aNaCislo.size(); ++i)
      if (const int r = Riadok(aNaCislo[i].first); r >= 0) {
        const int nRow = aNaCislo[i].second == nSmerCisla ? r : std::clamp(r + nSmerCisla, 0, nDrzane - 1);
        ds.Locate(sCislo, CisloRiadku(nRow));
        break;
      }
  return nKotvaRow == Riadok(nKotva);
}

void TSYS_StrankyZoznamu::NacitajVsetko() {
  if (Cely() || bCitam || sZaklad.isEmpty())
    return;
  const int nCislo = CisloRiadku(grid.CurrentDataSetRow());
  Citaj(sZaklad + QStringLiteral("\nORDER BY ") + sPoradie, nCislo, 0);
  bZaciatok = bKoniec = true;
  nPocet = nDrzane;
}

bool TSYS_StrankyZoznamu::NaZazname(int nCislo) {
  if (ds.Locate(sCislo, nCislo))
    return true;
  if (Cely())
    return false;
  nSmer = 0;
  const int nVelkost = Velkost();
  return Okolo(nCislo, nVelkost / 2 + 1, nVelkost - nVelkost / 2 - 1, nCislo) && ds.Locate(sCislo, nCislo);
}

bool TSYS_StrankyZoznamu::Hladaj(int nField, const QString& sText) {
  if (Cely() || bCitam)
    return true;
  try {
    return HladajVZozname(nField, sText);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

bool TSYS_StrankyZoznamu::HladajVZozname(int nField, const QString& sText) {
  const TSYS_Field& f = ds.Field(nField);
  const TFieldType t = f.DataType();
  if (t != TFieldType::String && t != TFieldType::Unknown) {
    // Numbers and dates are searched as the grid shows them, which the server's
    // text of them is not: the search looks through every row.
    NacitajVsetko();
    return true;
  }
  // From the list's start, a row held that matches is the first one.
  if (bZaciatok)
    for (int r = 0; r < ds.RecordCount(); ++r)
      if (ds.RowText(r, nField).startsWith(sText, Qt::CaseInsensitive))
        return true;
  TSYS_Params params = ds.Params;
  params.Set(QStringLiteral("zoznam_hodnota"), EscapeLike(sText) + QLatin1Char('%'));
  const QVariant najdeny = ds.Connection()->Value(
      QStringLiteral("SELECT zoznam.cislo_subjektu FROM ") + Zoznam(QStringLiteral("zoznam")) + QStringLiteral(" WHERE CAST(zoznam.\"") +
          CheckedIdentifier(f.FieldName()) + QStringLiteral("\" AS text) ILIKE :zoznam_hodnota ORDER BY ") +
          Poradie(QStringLiteral("zoznam"), false) + QStringLiteral(" LIMIT 1"),
      params);
  const int nNajdeny = najdeny.isNull() ? 0 : najdeny.toInt();
  if (nNajdeny <= 0)
    return false;
  nSmer = 0;
  const int nVelkost = Velkost();
  Okolo(nNajdeny, nVelkost / 4 + 1, nVelkost - nVelkost / 4 - 1, nNajdeny);
  return true;
}

// Keys that would leave the window read the one they lead into first, standing on
// the same row, and then move as in a list read whole.
bool TSYS_StrankyZoznamu::eventFilter(QObject* pObject, QEvent* pEvent) {
  if (pEvent->type() != QEvent::KeyPress || bCitam || Cely() || pObject != &grid.View())
    return QObject::eventFilter(pObject, pEvent);
  const auto* e = static_cast<QKeyEvent*>(pEvent);
  const int nPoz = Aktualny();
  const int nCislo = CisloRiadku(grid.CurrentDataSetRow());
  const int nVidno = Viditelne();
  const int nStvrt = Velkost() / 4;
  try {
    switch (e->key()) {
    case Qt::Key_Home:
      if (!bZaciatok)
        Kraj(false);
      break;
    case Qt::Key_End:
      if (!bKoniec)
        Kraj(true);
      break;
    case Qt::Key_Down:
      if (nPoz >= 0 && nPoz + 1 >= nDrzane && !bKoniec)
        Okolo(nCislo, nStvrt + 1, Krok(1) - nStvrt - 1, nCislo);
      break;
    case Qt::Key_PageDown:
      if (nPoz >= 0 && nPoz + nVidno + 1 >= nDrzane && !bKoniec)
        Okolo(nCislo, nVidno + 1, Krok(1) - nVidno - 1, nCislo, CisloHore());
      break;
    case Qt::Key_Up:
      if (nPoz == 0 && !bZaciatok)
        Okolo(nCislo, Krok(-1) - nStvrt + 1, nStvrt - 1, nCislo, 0, 1);
      break;
    case Qt::Key_PageUp:
      if (nPoz >= 0 && nPoz - nVidno - 1 <= 0 && !bZaciatok)
        Okolo(nCislo, Krok(-1) - 2 * nVidno + 1, 2 * nVidno - 1, nCislo, CisloHore(), 1);
      break;
    default:
      break;
    }
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return true;
  }
  return QObject::eventFilter(pObject, pEvent);
}

// The scroll bar at either end of the window moves the window on, the rows shown
// staying where they are.
void TSYS_StrankyZoznamu::Posun(int nValue) {
  if (bCitam || Cely())
    return;
  const QScrollBar* s = grid.View().verticalScrollBar();
  const int nHore = CisloHore();
  const int nCislo = CisloRiadku(grid.CurrentDataSetRow());
  if (nHore <= 0)
    return;
  const int nStvrt = Velkost() / 4;
  try {
    if (nValue >= s->maximum() && !bKoniec)
      Okolo(nHore, nStvrt + 1, Krok(1) - nStvrt - 1, nCislo, nHore, 1);
    else if (nValue <= s->minimum() && !bZaciatok)
      Okolo(nHore, Krok(-1) - nStvrt + 1, nStvrt - 1, nCislo, nHore);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}
