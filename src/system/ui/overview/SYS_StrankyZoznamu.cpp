#include "system/ui/overview/SYS_StrankyZoznamu.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>

namespace {

const QString sCislo = QStringLiteral("cislo_subjektu");

QHash<const TSYS_DataSet*, TSYS_StrankyZoznamu*>& Zoznamy() {
  static QHash<const TSYS_DataSet*, TSYS_StrankyZoznamu*> m;
  return m;
}

// The list's statement cut before its last ORDER BY, and that order.
std::pair<QString, QString> Rozdel(const QString& sSql) {
  const qsizetype n = sSql.lastIndexOf(QStringLiteral("ORDER BY"));
  if (n < 0)
    return {sSql.trimmed(), QString()};
  return {sSql.left(n).trimmed(), sSql.mid(n + 8).trimmed()};
}

} // namespace

TSYS_StrankyZoznamu::TSYS_StrankyZoznamu(TSYS_DataSet& dsA, TSYS_Grid& gridA, QObject* pParent)
    : QObject(pParent), ds(dsA), grid(gridA) {
  grid.View().installEventFilter(this);
  connect(grid.View().verticalScrollBar(), &QScrollBar::valueChanged, this, &TSYS_StrankyZoznamu::Posun);
  Zoznamy().insert(&ds, this);
}

// The dataset and the grid may have gone already (the overview's members and
// children go before it): only the registry is touched.
TSYS_StrankyZoznamu::~TSYS_StrankyZoznamu() {
  if (Zoznamy().value(&ds) == this)
    Zoznamy().remove(&ds);
}

TSYS_StrankyZoznamu* TSYS_StrankyZoznamu::Pre(const TSYS_DataSet& ds) { return Zoznamy().value(&ds); }

void TSYS_StrankyZoznamu::VsetkyRiadky(TSYS_DataSet* p) {
  TSYS_StrankyZoznamu* s = p ? Pre(*p) : nullptr;
  if (!s)
    return;
  try {
    s->NacitajVsetko();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri otváraní okna prehľadu !"), ExceptionText(std::current_exception())));
  }
}

void TSYS_StrankyZoznamu::Otvor() {
  auto [sBez, sOrder] = Rozdel(ds.SQL.join(QLatin1Char('\n')));
  sZaklad = sBez;
  // The record number breaks ties, so that a row keeps its place from window to window.
  sPoradie = sOrder.isEmpty() ? sCislo : sOrder + QStringLiteral(", ") + sCislo;
  nOd = 0;
  nDrzane = 0;
  nPocet = -1;
  ds.SQL = (sZaklad + QStringLiteral("\nORDER BY ") + sPoradie + QStringLiteral(" LIMIT %1").arg(Velkost()))
               .split(QLatin1Char('\n'));
  ds.Open();
  nDrzane = ds.RecordCount();
  // A window not filled is the whole list; else the rows are counted when a key
  // leads past them.
  if (nDrzane < Velkost())
    nPocet = nDrzane;
}

int TSYS_StrankyZoznamu::Pocet() const {
  if (nPocet < 0)
    nPocet = ds.Connection()
                 ->Value(QStringLiteral("SELECT count(*) FROM (\n") + sZaklad + QStringLiteral("\n) zoznam"), ds.Params)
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

int TSYS_StrankyZoznamu::Aktualny() const {
  const int nRow = grid.CurrentDataSetRow();
  return nRow < 0 ? -1 : nOd + grid.Model().PositionOf(nRow);
}

int TSYS_StrankyZoznamu::CisloHore() const {
  const QTreeView& v = const_cast<TSYS_Grid&>(grid).View();
  return CisloRiadku(grid.Model().DataSetRow(v.indexAt(QPoint(1, 1))));
}

void TSYS_StrankyZoznamu::Okno(int nOdA, int nCislo, int nHore) {
  const int nVelkost = Velkost();
  nOdA = std::clamp(nOdA, 0, std::max(0, Pocet() - nVelkost));
  bCitam = true;
  try {
    ds.SQL = (sZaklad + QStringLiteral("\nORDER BY ") + sPoradie + QStringLiteral(" LIMIT %1 OFFSET %2").arg(nVelkost).arg(nOdA))
                 .split(QLatin1Char('\n'));
    // An open dataset opens again only once closed.
    ds.Close();
    ds.Open();
    nOd = nOdA;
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

void TSYS_StrankyZoznamu::NacitajVsetko() {
  if (Cely() || bCitam || sZaklad.isEmpty())
    return;
  const int nCislo = CisloRiadku(grid.CurrentDataSetRow());
  bCitam = true;
  try {
    ds.SQL = (sZaklad + QStringLiteral("\nORDER BY ") + sPoradie).split(QLatin1Char('\n'));
    ds.Close();
    ds.Open();
    nOd = 0;
    nDrzane = nPocet = ds.RecordCount();
    if (nCislo > 0)
      ds.Locate(sCislo, nCislo);
  } catch (...) {
    bCitam = false;
    throw;
  }
  bCitam = false;
}

std::pair<int, int> TSYS_StrankyZoznamu::Prvy(const QString& sPodmienka, const QVariant& hodnota) const {
  TSYS_Params params = ds.Params;
  params.Set(QStringLiteral("zoznam_hodnota"), hodnota);
  // The place is the row's number in the list's order, which the window reads by.
  const TSYS_Result r = ds.Connection()->Exec(
      QStringLiteral("SELECT r.zoznam_poradie, r.zoznam_cislo FROM (SELECT zoznam.*, zoznam.cislo_subjektu AS zoznam_cislo, "
                     "row_number() OVER (ORDER BY ") +
          sPoradie + QStringLiteral(") AS zoznam_poradie FROM (\n") + sZaklad +
          QStringLiteral("\n) zoznam) r WHERE ") + sPodmienka + QStringLiteral(" ORDER BY r.zoznam_poradie LIMIT 1"),
      params);
  if (r.RowCount() == 0)
    return {-1, 0};
  return {int(r.Value(0, 0).toLongLong()) - 1, r.Value(0, 1).toInt()};
}

bool TSYS_StrankyZoznamu::NaZazname(int nCislo) {
  if (ds.Locate(sCislo, nCislo))
    return true;
  if (Cely())
    return false;
  const auto [nMiesto, nNajdeny] = Prvy(QStringLiteral("r.zoznam_cislo = :zoznam_hodnota"), nCislo);
  if (nMiesto < 0)
    return false;
  Okno(nMiesto - Velkost() / 2, nNajdeny);
  return true;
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
  if (nOd == 0)
    for (int r = 0; r < ds.RecordCount(); ++r)
      if (ds.RowText(r, nField).startsWith(sText, Qt::CaseInsensitive))
        return true;
  const QString sStlpec = QStringLiteral("r.\"") + CheckedIdentifier(f.FieldName()) + QLatin1Char('"');
  const auto [nMiesto, nNajdeny] =
      Prvy(QStringLiteral("CAST(") + sStlpec + QStringLiteral(" AS text) ILIKE :zoznam_hodnota"),
           EscapeLike(sText) + QLatin1Char('%'));
  if (nMiesto < 0)
    return false;
  Okno(nMiesto - Velkost() / 4, nNajdeny);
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
  const int nKoniec = nOd + nDrzane; // place after the last row held
  const int nVidno = Viditelne();
  try {
    switch (e->key()) {
    case Qt::Key_Home:
      if (nOd > 0)
        Okno(0, 0);
      break;
    case Qt::Key_End:
      if (nKoniec < Pocet())
        Okno(Pocet() - Velkost(), 0);
      break;
    case Qt::Key_Down:
      if (nPoz >= 0 && nPoz + 1 >= nKoniec && nKoniec < Pocet())
        Okno(nPoz - Velkost() / 4, nCislo);
      break;
    case Qt::Key_PageDown:
      if (nPoz >= 0 && nPoz + nVidno + 1 >= nKoniec && nKoniec < Pocet())
        Okno(nPoz - nVidno, nCislo, CisloHore());
      break;
    case Qt::Key_Up:
      if (nPoz >= 0 && nPoz <= nOd && nOd > 0)
        Okno(nPoz - 3 * Velkost() / 4, nCislo);
      break;
    case Qt::Key_PageUp:
      if (nPoz >= 0 && nPoz - nVidno - 1 <= nOd && nOd > 0)
        Okno(nPoz + 2 * nVidno - Velkost(), nCislo, CisloHore());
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
  const int nHoreRow = grid.Model().DataSetRow(grid.View().indexAt(QPoint(1, 1)));
  if (nHoreRow < 0)
    return;
  const int nHorePoz = nOd + grid.Model().PositionOf(nHoreRow);
  try {
    if (nValue >= s->maximum() && nOd + nDrzane < Pocet())
      Okno(nHorePoz - Velkost() / 4, nCislo, nHore);
    else if (nValue <= s->minimum() && nOd > 0)
      Okno(nHorePoz - 3 * Velkost() / 4, nCislo, nHore);
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
  }
}
