/*
 * Turns the dataset's flat rows into the tree a view shows. Compute filters the rows into aOrder,
 * sorts them by ranks, cuts the result into groups and sums the footers; index, parent and data
 * then read those tables. A model index carries its row kind in the upper 32 bits of its id and a
 * display position or group number in the lower ones. Settings and dataset notifications end in
 * Rebuild, which resets the model, or in Refresh when rows keep their places. Ranks are cached by
 * field, so Invalidate has to come before either once values or rows have changed.
 */
#include "system/ui/overview/SYS_GridModel.h"
#include "system/ui/overview/SYS_StrankyZoznamu.h"

#include "system/core/text/SYS_Format.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/connection/SYS_Params.h"

#include <QBrush>
#include <QCollator>
#include <QFont>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

bool IsNumberType(TFieldType t) {
  return t == TFieldType::Integer || t == TFieldType::LargeInt || t == TFieldType::Float ||
         t == TFieldType::Currency;
}

bool IsTextType(TFieldType t) {
  return t == TFieldType::String || t == TFieldType::Unknown || t == TFieldType::Blob;
}

// An ordering key of a non-text value: amounts by their ten-thousandths, dates by day
// number, timestamps by milliseconds.
qint64 KeyOf(TFieldType t, const QVariant& v) {
  switch (t) {
  case TFieldType::Currency: return v.value<Currency>().Raw();
  case TFieldType::Date: return v.toDate().toJulianDay();
  case TFieldType::DateTime: {
    const QDateTime d = v.toDateTime();
    // The time part stays below the 86400000 milliseconds of a day, so a later day outranks any
    // time of an earlier one. One second past midnight on day n gives n * 86400000 + 1000.
    return d.date().toJulianDay() * 86400000 + d.time().msecsSinceStartOfDay();
  }
  case TFieldType::Time: return v.toTime().msecsSinceStartOfDay();
  default: return v.toLongLong();
  }
}

// A number typed into the filter row: blanks ignored, decimal comma or point.
std::optional<Currency> TypedNumber(QString s) {
  // "1 234,50" becomes "1234.50", with ordinary or no-break spaces. Nothing left, or a text that
  // does not parse, gives no number, and Compute then drops the filter.
  s.remove(QLatin1Char(' '));
  s.remove(QChar(0x00A0));
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  if (s.isEmpty())
    return std::nullopt;
  return Currency::Parse(QStringView(s));
}

// Dense ranks of the rows by key, 0 kept for NULL; equal keys share a rank.
template <class TKey, class TLess>
void RankByKey(std::vector<int>& aRank, std::vector<std::pair<TKey, int>>& aKeys, TLess less) {
  // Keys 5, 5, 9 get the ranks 1, 1, 2. The caller passes aRank zero-filled with one entry per
  // dataset row and leaves null rows out of aKeys, which is what keeps their rank at 0.
  std::stable_sort(aKeys.begin(), aKeys.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
  int nRank = 0;
  for (std::size_t i = 0; i < aKeys.size(); ++i) {
    if (i == 0 || less(aKeys[i - 1].first, aKeys[i].first))
      ++nRank;
    aRank[aKeys[i].second] = nRank;
  }
}

} // namespace

// Merges the total of a subgroup into that of its parent. An empty aRank means that minimum and
// maximum are not wanted. A row of -1 means no value so far, and on equal ranks the row found
// first stays.
void TSYS_GridModel::TAcc::Add(const TAcc& a, const std::vector<int>& aRank) {
  nCount += a.nCount;
  nRawSum += a.nRawSum;
  fSum += a.fSum;
  if (aRank.empty())
    return;
  if (a.nMinRow >= 0 && (nMinRow < 0 || aRank[a.nMinRow] < aRank[nMinRow]))
    nMinRow = a.nMinRow;
  if (a.nMaxRow >= 0 && (nMaxRow < 0 || aRank[a.nMaxRow] > aRank[nMaxRow]))
    nMaxRow = a.nMaxRow;
}

TSYS_GridModel::TSYS_GridModel(QObject* pParent) : QAbstractItemModel(pParent) {}

TSYS_GridModel::~TSYS_GridModel() {
  if (pDataSet)
    pDataSet->RemoveObserver(this);
}

void TSYS_GridModel::SetDataSet(TSYS_DataSet* p) {
  if (p == pDataSet)
    return;
  // The windows were those of the dataset shown until now.
  pStranky.reset();
  // The old rows go before the dataset changes: views still ask for them meanwhile.
  beginResetModel();
  if (pDataSet)
    pDataSet->RemoveObserver(this);
  pDataSet = p;
  if (pDataSet) {
    pDataSet->AddObserver(this);
    // The state is taken over now so that StateChanged compares the next change with this dataset
    // and not with the previous one.
    nLastState = int(pDataSet->State());
  }
  // The cached ranks are keyed by field index, and the same index means another field in another
  // dataset.
  Invalidate();
  Compute();
  endResetModel();
  emit Rebuilt();
}

int TSYS_GridModel::AddColumn(const QString& sField, const QString& sCaption, int nWidth) {
  TSYS_GridColumn c;
  c.sField = sField;
  c.sCaption = sCaption.isEmpty() ? sField : sCaption;
  c.nWidth = nWidth;
  beginInsertColumns(QModelIndex(), int(aColumns.size()), int(aColumns.size()));
  aColumns.push_back(c);
  // aNumericSet runs parallel to aColumns and has to grow before Bind, which reads it for each
  // bound column.
  aNumericSet.push_back(false);
  // Binding finds the field but computes no rows; order, groups and totals stay as they are until
  // the next Rebuild.
  Bind();
  endInsertColumns();
  return int(aColumns.size()) - 1;
}

int TSYS_GridModel::FindColumn(const QString& sField) const {
  for (std::size_t i = 0; i < aColumns.size(); ++i)
    if (aColumns[i].sField == sField)
      return int(i);
  return -1;
}

void TSYS_GridModel::SetNumeric(int nCol, bool b) {
  aColumns[nCol].bNumeric = b;
  // From now on Bind keeps this choice and no longer derives it from the field type. The rebuild
  // is needed because the flag decides whether the column's filter compares numbers or texts.
  aNumericSet[nCol] = true;
  Rebuild();
}

void TSYS_GridModel::EndUpdate() {
  // nUpdate counts nested updates. The outermost end rebuilds once, and just when a Rebuild or
  // Refresh was put off meanwhile, so several settings cost one model reset.
  if (--nUpdate == 0 && bPending)
    Rebuild();
}

void TSYS_GridModel::SetCaption(int nCol, const QString& sCaption) {
  if (aColumns[nCol].sCaption == sCaption)
    return;
  aColumns[nCol].sCaption = sCaption;
  // A caption moves no row, so the header alone is notified and selection and expansion survive.
  // Group rows read the new caption when they are next drawn.
  emit headerDataChanged(Qt::Horizontal, nCol, nCol);
}

void TSYS_GridModel::SetTitleColor(int nCol, const QColor& cl) {
  if (aColumns[nCol].clTitle == cl)
    return;
  aColumns[nCol].clTitle = cl;
  emit headerDataChanged(Qt::Horizontal, nCol, nCol);
}

// Call this after SetDataSet, which drops the windows of the previous dataset.
void TSYS_GridModel::SetStranky(std::unique_ptr<TSYS_StrankyZoznamu> p) { pStranky = std::move(p); }

// A grouping, sort, summary or filter takes every row: a list read by windows
// reads the rest first.
void TSYS_GridModel::VsetkyRiadky(bool bTreba) {
  // Callers pass whether the new setting needs the whole list and call this before they change the
  // column. Switching a setting off passes false and reads nothing more.
  if (bTreba && pStranky)
    pStranky->VsetkyRiadky();
}

void TSYS_GridModel::SetGroupIndex(int nCol, int nIndex) {
  VsetkyRiadky(nIndex >= 0);
  aColumns[nCol].nGroupIndex = nIndex;
  Rebuild();
}

void TSYS_GridModel::SetSort(int nCol, int nSortIndex, int nSortOrder) {
  // Order 1 is unsorted: SetSort(2, 0, 1) needs no further rows, while order 2 or 3 with an index
  // of 0 or more does.
  VsetkyRiadky(nSortIndex >= 0 && nSortOrder != 1);
  aColumns[nCol].nSortIndex = nSortIndex;
  aColumns[nCol].nSortOrder = nSortOrder;
  Rebuild();
}

void TSYS_GridModel::ClearSort() {
  for (TSYS_GridColumn& c : aColumns) {
    c.nSortIndex = -1;
    // A grouped column keeps its order, since that gives the direction of its groups.
    if (c.nGroupIndex < 0)
      c.nSortOrder = 1;
  }
  Rebuild();
}

void TSYS_GridModel::SetSummary(int nCol, TSumTyp nFooter, TSumTyp nGroup) {
  VsetkyRiadky(nFooter != TSumTyp::None || nGroup != TSumTyp::None);
  aColumns[nCol].nSum = nFooter;
  aColumns[nCol].nGroupSum = nGroup;
  Rebuild();
}

void TSYS_GridModel::SetFilter(int nCol, const QString& sText) {
  // Without this test an unchanged text would reset the model and with it the view's selection and
  // expanded groups.
  if (aColumns[nCol].sFilter == sText)
    return;
  VsetkyRiadky(!sText.isEmpty());
  aColumns[nCol].sFilter = sText;
  Rebuild();
}

void TSYS_GridModel::ClearFilters() {
  for (TSYS_GridColumn& c : aColumns)
    c.sFilter.clear();
  Rebuild();
}

QList<int> TSYS_GridModel::GroupColumns() const {
  QList<int> a;
  for (std::size_t i = 0; i < aColumns.size(); ++i)
    if (aColumns[i].nGroupIndex >= 0)
      a << int(i);
  // Outermost group first: columns 0 and 3 with group indexes 1 and 0 come back as 3, 0. Equal
  // indexes keep the column order.
  std::stable_sort(a.begin(), a.end(), [&](int x, int y) { return aColumns[x].nGroupIndex < aColumns[y].nGroupIndex; });
  return a;
}

QList<int> TSYS_GridModel::SortColumns() const {
  QList<int> a;
  for (std::size_t i = 0; i < aColumns.size(); ++i) {
    const TSYS_GridColumn& c = aColumns[i];
    // Grouped columns are left out because Compute already sorts by them ahead of these.
    if (c.nGroupIndex < 0 && c.nSortIndex >= 0 && c.nSortOrder != 1)
      a << int(i);
  }
  std::stable_sort(a.begin(), a.end(), [&](int x, int y) { return aColumns[x].nSortIndex < aColumns[y].nSortIndex; });
  return a;
}

// Looks the fields up by name again, as their indexes can differ after the dataset changes. A
// column without a field gets -1 and takes no part in filters, sort keys or summaries; its cells
// stay empty.
void TSYS_GridModel::Bind() {
  for (std::size_t i = 0; i < aColumns.size(); ++i) {
    TSYS_GridColumn& c = aColumns[i];
    const TSYS_Field* f = pDataSet ? pDataSet->FindField(c.sField) : nullptr;
    c.nField = f ? f->Index() : -1;
    if (f && !aNumericSet[i])
      c.bNumeric = IsNumberType(f->DataType());
  }
}

void TSYS_GridModel::Invalidate() {
  mRanks.clear();
  bDirty = false;
}

// Gives one rank per dataset row, built on first use and kept until Invalidate. Comparing rows is
// then a comparison of two integers whatever the field type. Nulls have rank 0, so they come first
// ascending and last descending. A dataset must be set.
const std::vector<int>& TSYS_GridModel::Ranks(int nField) const {
  auto it = mRanks.find(nField);
  if (it != mRanks.end())
    return it->second;
  const int nRows = pDataSet->RecordCount();
  std::vector<int> aRank(std::size_t(nRows), 0);
  const TFieldType t = pDataSet->Field(nField).DataType();
  if (IsTextType(t)) {
    // Each distinct text once: its ICU sort key orders it the Slovak way.
    QHash<QString, int> mDistinct;
    std::vector<std::pair<int, int>> aRowText; // (distinct text, row)
    QStringList aTexts;
    aRowText.reserve(std::size_t(nRows));
    for (int r = 0; r < nRows; ++r) {
      const QVariant v = pDataSet->RowValue(r, nField);
      if (v.isNull())
        continue;
      const QString s = v.toString();
      auto d = mDistinct.constFind(s);
      if (d == mDistinct.constEnd()) {
        // The number stored is the index the text gets in aTexts on the next line, so the insert
        // has to come before the append.
        d = mDistinct.insert(s, int(aTexts.size()));
        aTexts << s;
      }
      aRowText.emplace_back(d.value(), r);
    }
    QCollator collator{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    std::vector<QCollatorSortKey> aKeys;
    aKeys.reserve(std::size_t(aTexts.size()));
    for (const QString& s : aTexts)
      aKeys.push_back(collator.sortKey(s));
    // Rows "b", "a", "b" give the distinct texts b = 0 and a = 1. Sorted that is 1, 0, so a gets
    // rank 1 and b rank 2, and the rows end with 2, 1, 2.
    std::vector<int> aSorted(aKeys.size());
    std::iota(aSorted.begin(), aSorted.end(), 0);
    std::stable_sort(aSorted.begin(), aSorted.end(), [&](int a, int b) { return aKeys[a].compare(aKeys[b]) < 0; });
    std::vector<int> aTextRank(aKeys.size());
    int nRank = 0;
    for (std::size_t i = 0; i < aSorted.size(); ++i) {
      // Texts the collator holds equal share a rank even when their characters differ, and
      // therefore fall into one group.
      if (i == 0 || aKeys[aSorted[i - 1]].compare(aKeys[aSorted[i]]) != 0)
        ++nRank;
      aTextRank[aSorted[i]] = nRank;
    }
    for (const auto& [d, r] : aRowText)
      aRank[r] = aTextRank[d];
  } else if (t == TFieldType::Float) {
    // Floats keep their own key type, because the integer key of the other types would cut off the
    // fraction.
    std::vector<std::pair<double, int>> aKeys;
    for (int r = 0; r < nRows; ++r) {
      const QVariant v = pDataSet->RowValue(r, nField);
      if (!v.isNull())
        aKeys.emplace_back(v.toDouble(), r);
    }
    RankByKey(aRank, aKeys, std::less<double>());
  } else {
    std::vector<std::pair<qint64, int>> aKeys;
    aKeys.reserve(std::size_t(nRows));
    for (int r = 0; r < nRows; ++r) {
      const QVariant v = pDataSet->RowValue(r, nField);
      if (!v.isNull())
        aKeys.emplace_back(KeyOf(t, v), r);
    }
    RankByKey(aRank, aKeys, std::less<qint64>());
  }
  return mRanks.emplace(nField, std::move(aRank)).first->second;
}

void TSYS_GridModel::Accumulate(TAcc& a, int nCol, int nRow) const {
  const TSYS_GridColumn& c = aColumns[nCol];
  const QVariant v = pDataSet->RowValue(nRow, c.nField);
  // Nulls are neither counted nor summed: 10, null, 20 gives a count of 2 and an average of 15.
  if (v.isNull())
    return;
  ++a.nCount;
  switch (pDataSet->Field(c.nField).DataType()) {
  // Amounts add up as whole ten-thousandths, so a long list gathers no rounding error.
  case TFieldType::Currency: a.nRawSum += v.value<Currency>().Raw(); break;
  case TFieldType::Integer: case TFieldType::LargeInt: a.nRawSum += v.toLongLong(); break;
  case TFieldType::Float: a.fSum += v.toDouble(); break;
  default: break;
  }
  // Ranks cost a sort of the column, so they are asked for just when a minimum or maximum is
  // shown. Both settings are tested because the accumulator may belong to the footer or to a
  // group.
  if (c.nSum == TSumTyp::Min || c.nSum == TSumTyp::Max || c.nGroupSum == TSumTyp::Min ||
      c.nGroupSum == TSumTyp::Max) {
    const std::vector<int>& aRank = Ranks(c.nField);
    if (a.nMinRow < 0 || aRank[nRow] < aRank[a.nMinRow])
      a.nMinRow = nRow;
    if (a.nMaxRow < 0 || aRank[nRow] > aRank[a.nMaxRow])
      a.nMaxRow = nRow;
  }
}

void TSYS_GridModel::Rebuild() {
  if (nUpdate > 0) {
    // The last EndUpdate makes up for this call.
    bPending = true;
    return;
  }
  bPending = false;
  beginResetModel();
  Compute();
  endResetModel();
  // Sent after the reset has ended, so that receivers can already ask for the new rows.
  emit Rebuilt();
}

// Recomputes all row tables from the dataset and the column settings. It has to run inside a model
// reset, because existing indexes point into the tables it clears. Without an open dataset the
// tables stay empty and the model shows no rows.
void TSYS_GridModel::Compute() {
  Bind();
  aOrder.clear();
  aPosOf.clear();
  aGroups.clear();
  aGroupCols.clear();
  aSortCols.clear();
  aSumCols.clear();
  aGroupSumCols.clear();
  aFooter.clear();
  aGroupAccs.clear();
  nTopGroups = 0;
  nLeafFirst = 0;
  if (pDataSet && pDataSet->Active()) {
    const int nRows = pDataSet->RecordCount();
    // Filter row: texts contain the typed text, letter case ignored; number columns
    // equal the typed number, and ignore a text that is no number.
    struct TFilter {
      int nField;
      TFieldType nType;
      bool bNumber;
      QString s;
      Currency c;
    };
    std::vector<TFilter> aFilters;
    for (const TSYS_GridColumn& c : aColumns) {
      if (c.nField < 0 || c.sFilter.trimmed().isEmpty())
        continue;
      // bNumber follows the column's numeric flag, not the field type, so SetNumeric changes how
      // the column is filtered.
      TFilter f{c.nField, pDataSet->Field(c.nField).DataType(), c.bNumeric, c.sFilter, Currency()};
      if (f.bNumber) {
        const std::optional<Currency> n = TypedNumber(c.sFilter);
        if (!n)
          continue;
        f.c = *n;
      }
      aFilters.push_back(f);
    }
    aOrder.reserve(std::size_t(nRows));
    for (int r = 0; r < nRows; ++r) {
      bool bPass = true;
      for (const TFilter& f : aFilters) {
        if (f.bNumber) {
          const QVariant v = pDataSet->RowValue(r, f.nField);
          if (v.isNull()) {
            bPass = false;
          } else if (f.nType == TFieldType::Currency) {
            bPass = v.value<Currency>() == f.c;
          } else if (f.nType == TFieldType::Float) {
            // Doubles rarely match exactly: 0.1 + 0.2 differs from 0.3 by about 6e-17 and still
            // has to pass a typed 0,3.
            bPass = std::abs(v.toDouble() - f.c.ToDouble()) < 1e-9;
          } else if (f.nType == TFieldType::Integer || f.nType == TFieldType::LargeInt) {
            // A typed fraction matches no integer: 12,5 is 125000 ten-thousandths and leaves a
            // remainder of 5000, while 12 is 120000 and compares as 12.
            bPass = f.c.Raw() % Currency::nScale == 0 && v.toLongLong() == f.c.Raw() / Currency::nScale;
          } else {
            bPass = pDataSet->RowText(r, f.nField).contains(f.s, Qt::CaseInsensitive);
          }
        } else {
          bPass = pDataSet->RowText(r, f.nField).contains(f.s, Qt::CaseInsensitive);
        }
        // A row must pass the filters of all columns, so the first refusal settles it.
        if (!bPass)
          break;
      }
      if (bPass)
        aOrder.push_back(r);
    }

    // Order: the grouped columns, then the sorted ones; equal rows keep the dataset's order.
    struct TKey {
      // Points into the rank cache while later Ranks calls still add entries, so mRanks has to be
      // a container whose inserts leave existing elements in place.
      const std::vector<int>* pRank;
      bool bDesc;
    };
    std::vector<TKey> aKeys;
    for (int nCol : GroupColumns())
      if (aColumns[nCol].nField >= 0) {
        // Group keys go in first and in step with aGroupCols, so aKeys[nLevel] below is the key of
        // that group level.
        aGroupCols.push_back(nCol);
        // Here order 1 counts as ascending, as a grouped column needs some order. For the sorted
        // columns below SortColumns has already left order 1 out.
        aKeys.push_back({&Ranks(aColumns[nCol].nField), aColumns[nCol].nSortOrder == 3});
      }
    for (int nCol : SortColumns())
      if (aColumns[nCol].nField >= 0) {
        aSortCols.push_back(nCol);
        aKeys.push_back({&Ranks(aColumns[nCol].nField), aColumns[nCol].nSortOrder != 2});
      }
    if (!aKeys.empty())
      std::stable_sort(aOrder.begin(), aOrder.end(), [&](int a, int b) {
        for (const TKey& k : aKeys) {
          const int x = (*k.pRank)[a], y = (*k.pRank)[b];
          if (x != y)
            return k.bDesc ? x > y : x < y;
        }
        return false;
      });
    // The inverse of aOrder, with -1 for rows filtered out: four rows with aOrder 2, 0 give 1, -1,
    // 0, -1.
    aPosOf.assign(std::size_t(nRows), -1);
    for (std::size_t p = 0; p < aOrder.size(); ++p)
      aPosOf[aOrder[p]] = int(p);

    // Groups level by level; the subgroups of a group stay contiguous.
    int nLevelStart = 0;
    for (std::size_t nLevel = 0; nLevel < aGroupCols.size(); ++nLevel) {
      // The rows were sorted by these same ranks, so equal values lie side by side within a
      // parent's range and one pass finds the groups. Ranks 1, 1, 2 make the ranges 0 to 2 and 2
      // to 3, ends excluded.
      const std::vector<int>& aRank = *aKeys[nLevel].pRank;
      const int nLevelEnd = int(aGroups.size());
      auto split = [&](int nParent, int nFirst, int nEnd) {
        int nRow = 0;
        for (int p = nFirst; p < nEnd;) {
          int q = p + 1;
          while (q < nEnd && aRank[aOrder[q]] == aRank[aOrder[p]])
            ++q;
          // A child index of -1 marks a group whose children are data rows; the next level, if
          // there is one, replaces it.
          aGroups.push_back({nParent, int(nLevel), nRow++, p, q, -1, 0});
          p = q;
        }
        return nRow;
      };
      if (nLevel == 0) {
        nTopGroups = split(-1, 0, int(aOrder.size()));
      } else {
        for (int g = nLevelStart; g < nLevelEnd; ++g) {
          const int nFirstChild = int(aGroups.size());
          // The split appends to aGroups and may move its elements, so the parent is addressed by
          // number again afterwards and no reference is held across the call.
          const int nCount = split(g, aGroups[g].nFirst, aGroups[g].nEnd);
          aGroups[g].nChildFirst = nFirstChild;
          aGroups[g].nChildCount = nCount;
        }
      }
      // Levels lie one after another in aGroups. Two top groups with two and one subgroups take 0
      // and 1, their subgroups 2, 3 and 4, and the innermost level starts at 2.
      nLeafFirst = nLevel == 0 ? 0 : nLevelEnd;
      nLevelStart = nLevel == 0 ? 0 : nLevelEnd;
    }

    // Summaries of the footer and of every group footer.
    for (std::size_t i = 0; i < aColumns.size(); ++i) {
      if (aColumns[i].nField < 0)
        continue;
      if (aColumns[i].nSum != TSumTyp::None)
        aSumCols.push_back(int(i));
      if (aColumns[i].nGroupSum != TSumTyp::None && !aGroups.empty())
        aGroupSumCols.push_back(int(i));
    }
    SumFooter();
    const std::size_t nK = aGroupSumCols.size();
    if (nK > 0) {
      // One row of nK accumulators per group: with two summed columns, the second one of group 3
      // is at 3 * 2 + 1 = 7.
      aGroupAccs.resize(aGroups.size() * nK);
      // Dataset values are read for the innermost groups alone; the outer ones add up their
      // subgroups below.
      for (std::size_t g = std::size_t(nLeafFirst); g < aGroups.size(); ++g)
        for (std::size_t k = 0; k < nK; ++k)
          for (int p = aGroups[g].nFirst; p < aGroups[g].nEnd; ++p)
            Accumulate(aGroupAccs[g * nK + k], aGroupSumCols[k], aOrder[p]);
      static const std::vector<int> aNoRank;
      // Subgroups have higher numbers than their parents, so counting down finds each subgroup's
      // total complete before it is added.
      for (int g = nLeafFirst - 1; g >= 0; --g)
        for (std::size_t k = 0; k < nK; ++k) {
          const TSYS_GridColumn& c = aColumns[aGroupSumCols[k]];
          const bool bMinMax = c.nGroupSum == TSumTyp::Min || c.nGroupSum == TSumTyp::Max;
          for (int s = 0; s < aGroups[g].nChildCount; ++s)
            aGroupAccs[std::size_t(g) * nK + k].Add(aGroupAccs[std::size_t(aGroups[g].nChildFirst + s) * nK + k],
                                                    bMinMax ? Ranks(c.nField) : aNoRank);
        }
    }
  }
}

// Covers the rows that passed the filters. aFooter[k] belongs to aSumCols[k], both as the last
// Compute left them, and FooterValue and FooterText rely on that pairing.
void TSYS_GridModel::SumFooter() {
  aFooter.assign(aSumCols.size(), TAcc());
  for (std::size_t k = 0; k < aSumCols.size(); ++k)
    for (int r : aOrder)
      Accumulate(aFooter[k], aSumCols[k], r);
}

// The rows show every dataset row in the dataset's order and in no groups (no
// grouped or sorted column, no filter): a changed value then moves no row.
bool TSYS_GridModel::InDataSetOrder() const {
  if (!pDataSet || !pDataSet->Active() || !aGroupCols.empty() || !aSortCols.empty() ||
      int(aOrder.size()) != pDataSet->RecordCount())
    return false;
  // The row count alone does not settle it: a filter may accept every row now and refuse the
  // edited value.
  return std::none_of(aColumns.begin(), aColumns.end(),
                      [](const TSYS_GridColumn& c) { return !c.sFilter.trimmed().isEmpty(); });
}

// The current record's values changed in rows that keep their places: its row is
// drawn anew and the footer summed again, without rebuilding the rows. A view then
// keeps its layout, which for a long list costs time with every row.
void TSYS_GridModel::Refresh() {
  if (nUpdate > 0) {
    // Within an update this too becomes a full rebuild at its end.
    bPending = true;
    return;
  }
  SumFooter();
  // RecNo counts from 1, dataset rows from 0.
  const int nRow = pDataSet->RecNo() - 1;
  if (nRow >= 0 && nRow < int(aOrder.size()) && !aColumns.empty())
    emit dataChanged(index(aPosOf[std::size_t(nRow)], 0), index(aPosOf[std::size_t(nRow)], int(aColumns.size()) - 1));
  emit Refreshed();
}

// ---- rows

int TSYS_GridModel::LeafGroupOf(int nPos) const {
  auto first = aGroups.begin() + nLeafFirst;
  // The innermost groups follow one another without gaps. With starts 0, 2 and 5, position 3 finds
  // the group starting at 5, and the one before it holds the position. There must be groups when
  // this is called.
  auto it = std::upper_bound(first, aGroups.end(), nPos, [](int p, const TGroup& g) { return p < g.nFirst; });
  return int(it - aGroups.begin()) - 1;
}

// Counts subgroups or data rows without the group's footer, which index places at exactly this row
// number and rowCount adds.
int TSYS_GridModel::ChildCount(int nGroup) const {
  const TGroup& g = aGroups[nGroup];
  return g.nChildFirst >= 0 ? g.nChildCount : g.nEnd - g.nFirst;
}

TSYS_GridModel::TRowKind TSYS_GridModel::Kind(const QModelIndex& i) const {
  // The packing takes 32 bits for the kind and 32 for the number, so quintptr has to be 64 bits
  // wide.
  switch (i.internalId() >> 32) {
  case kGroup: return TRowKind::Group;
  case kFooter: return TRowKind::GroupFooter;
  default: return TRowKind::Data;
  }
}

int TSYS_GridModel::DataSetRow(const QModelIndex& i) const {
  if (!i.isValid() || Kind(i) != TRowKind::Data)
    return -1;
  return aOrder[std::size_t(i.internalId() & 0xffffffffu)];
}

int TSYS_GridModel::PositionOf(int nDataSetRow) const {
  return nDataSetRow >= 0 && nDataSetRow < int(aPosOf.size()) ? aPosOf[nDataSetRow] : -1;
}

int TSYS_GridModel::PositionOf(const QModelIndex& i) const {
  if (!i.isValid())
    return -1;
  const int n = int(i.internalId() & 0xffffffffu);
  // A group row or its footer stands for the group's first data row.
  return Kind(i) == TRowKind::Data ? n : aGroups[n].nFirst;
}

const TSYS_GridModel::TGroup* TSYS_GridModel::GroupOf(const QModelIndex& i) const {
  if (!i.isValid() || Kind(i) == TRowKind::Data)
    return nullptr;
  // The pointer leads into aGroups and holds until the next Compute.
  return &aGroups[std::size_t(i.internalId() & 0xffffffffu)];
}

QModelIndex TSYS_GridModel::IndexAt(int nPos, int nCol) const {
  if (nPos < 0 || nPos >= int(aOrder.size()))
    return {};
  // A model row counts from the start of its parent: position 3 in a group starting at 2 is row 1.
  const int nRow = aGroups.empty() ? nPos : nPos - aGroups[LeafGroupOf(nPos)].nFirst;
  return createIndex(nRow, nCol, (quintptr(kData) << 32) | quintptr(nPos));
}

QModelIndex TSYS_GridModel::IndexOfDataSetRow(int nDataSetRow, int nCol) const {
  return IndexAt(PositionOf(nDataSetRow), nCol);
}

// One number that sorts rows of any kind as they are shown. For a two-level group over positions 0
// and 1 the group rows get 0 and 1, the data rows 64 and 192, the inner footer 223 and the outer
// one 224. The spacing holds for levels 0 to 31.
qint64 TSYS_GridModel::DisplayKey(const QModelIndex& i) const {
  const int n = int(i.internalId() & 0xffffffffu);
  switch (Kind(i)) {
  case TRowKind::Group: return qint64(aGroups[n].nFirst) * 128 + aGroups[n].nLevel;
  case TRowKind::GroupFooter: return qint64(aGroups[n].nEnd - 1) * 128 + 65 + (31 - aGroups[n].nLevel);
  default: return qint64(n) * 128 + 64;
  }
}

int TSYS_GridModel::Level(const QModelIndex& i) const {
  // A group footer is placed one level deeper than its group row, level with the group's children.
  if (const TGroup* g = GroupOf(i))
    return Kind(i) == TRowKind::Group ? g->nLevel : g->nLevel + 1;
  return int(aGroupCols.size());
}

QModelIndex TSYS_GridModel::index(int nRow, int nCol, const QModelIndex& parent) const {
  if (nRow < 0 || nCol < 0 || nCol >= int(aColumns.size()))
    return {};
  if (!parent.isValid()) {
    if (aGroups.empty())
      return nRow < int(aOrder.size()) ? createIndex(nRow, nCol, (quintptr(kData) << 32) | quintptr(nRow))
                                       : QModelIndex();
    // Top groups come first in aGroups, so the row is also the group number.
    return nRow < nTopGroups ? createIndex(nRow, nCol, (quintptr(kGroup) << 32) | quintptr(nRow)) : QModelIndex();
  }
  if (Kind(parent) != TRowKind::Group)
    return {};
  const int g = int(parent.internalId() & 0xffffffffu);
  const TGroup& group = aGroups[g];
  const int nChildren = ChildCount(g);
  if (nRow < nChildren) {
    if (group.nChildFirst >= 0)
      return createIndex(nRow, nCol, (quintptr(kGroup) << 32) | quintptr(group.nChildFirst + nRow));
    return createIndex(nRow, nCol, (quintptr(kData) << 32) | quintptr(group.nFirst + nRow));
  }
  // The row after the last child is the footer; its id carries the number of the group it sums, so
  // parent and GroupAcc need no search.
  if (nRow == nChildren)
    return createIndex(nRow, nCol, (quintptr(kFooter) << 32) | quintptr(g));
  return {};
}

QModelIndex TSYS_GridModel::parent(const QModelIndex& i) const {
  if (!i.isValid() || aGroups.empty())
    return {};
  const int n = int(i.internalId() & 0xffffffffu);
  int g = -1;
  switch (Kind(i)) {
  case TRowKind::Data: g = LeafGroupOf(n); break;
  case TRowKind::Group: g = aGroups[n].nParent; break;
  case TRowKind::GroupFooter: g = n; break;
  }
  if (g < 0)
    return {};
  // Parents are given in column 0, as Qt expects, and rowCount accordingly reports no children
  // under other columns.
  return createIndex(aGroups[g].nRow, 0, (quintptr(kGroup) << 32) | quintptr(g));
}

int TSYS_GridModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid())
    return aGroups.empty() ? int(aOrder.size()) : nTopGroups;
  if (parent.column() > 0 || Kind(parent) != TRowKind::Group)
    return 0;
  return ChildCount(int(parent.internalId() & 0xffffffffu)) + 1;
}

int TSYS_GridModel::columnCount(const QModelIndex&) const { return int(aColumns.size()); }

Qt::ItemFlags TSYS_GridModel::flags(const QModelIndex& i) const {
  if (!i.isValid())
    return Qt::NoItemFlags;
  // Only group rows have rows under them; the view then asks no other row for them.
  if (Kind(i) == TRowKind::GroupFooter)
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  if (Kind(i) == TRowKind::Data)
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant TSYS_GridModel::headerData(int nSection, Qt::Orientation o, int nRole) const {
  if (o != Qt::Horizontal || nSection < 0 || nSection >= int(aColumns.size()))
    return {};
  if (nRole == Qt::DisplayRole)
    return aColumns[nSection].sCaption;
  if (nRole == Qt::TextAlignmentRole)
    return int(Qt::AlignLeft | Qt::AlignVCenter);
  if (nRole == Qt::ForegroundRole && aColumns[nSection].clTitle.isValid())
    return QBrush(aColumns[nSection].clTitle);
  return {};
}

QVariant TSYS_GridModel::data(const QModelIndex& i, int nRole) const {
  if (!i.isValid() || !pDataSet)
    return {};
  const TSYS_GridColumn& c = aColumns[std::size_t(i.column())];
  const int n = int(i.internalId() & 0xffffffffu);
  const Qt::Alignment nAlign = (c.bNumeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  switch (Kind(i)) {
  case TRowKind::Data: {
    const int nRow = aOrder[std::size_t(n)];
    switch (nRole) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return c.nField >= 0 ? pDataSet->RowText(nRow, c.nField) : QString();
    case Qt::UserRole: return c.nField >= 0 ? pDataSet->RowValue(nRow, c.nField) : QVariant();
    case Qt::TextAlignmentRole: return int(nAlign);
    case Qt::BackgroundRole:
    case Qt::FontRole: {
      // The style function gets the dataset row, not the displayed one, and runs for each
      // background or font request, so a slow one slows down painting.
      const TGridRowStyle s = RowStyle ? RowStyle(nRow) : TGridRowStyle::Default;
      if (nRole == Qt::BackgroundRole && s == TGridRowStyle::Red)
        return clRed;
      if (nRole == Qt::BackgroundRole && s == TGridRowStyle::Green)
        return clGreen;
      if (nRole == Qt::FontRole && (s == TGridRowStyle::Bold || c.bBold)) {
        // Just the weight is set, so the standard delegate takes family and size from the view's
        // font.
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    }
    default: return {};
    }
  }
  case TRowKind::Group:
    if (nRole == Qt::DisplayRole && i.column() == 0)
      return GroupCaption(i);
    if (nRole == Qt::BackgroundRole)
      return clGroup;
    return {};
  case TRowKind::GroupFooter:
    if (nRole == Qt::DisplayRole) {
      TSumTyp nKind;
      // nKind gets a value just when an accumulator is found, so it is read after the null test.
      const TAcc* a = GroupAcc(n, i.column(), nKind);
      return a ? AccText(i.column(), nKind, *a) : QString();
    }
    if (nRole == Qt::UserRole)
      return GroupFooterValue(i, i.column());
    if (nRole == Qt::TextAlignmentRole)
      return int(nAlign);
    if (nRole == Qt::BackgroundRole)
      return clGroupFooter;
    return {};
  }
  return {};
}

QString TSYS_GridModel::GroupCaption(const QModelIndex& i) const {
  const TGroup* g = GroupOf(i);
  if (!g || Kind(i) != TRowKind::Group)
    return {};
  const TSYS_GridColumn& c = aColumns[std::size_t(aGroupCols[std::size_t(g->nLevel)])];
  // Caption "Mesto", value "Nitra" and positions 4 to 7, end excluded, give "Mesto: Nitra (3)".
  return QStringLiteral("%1: %2 (%3)")
      .arg(c.sCaption, pDataSet->RowText(aOrder[std::size_t(g->nFirst)], c.nField))
      .arg(g->nEnd - g->nFirst);
}

// The dataset row of a group's first row while it still exists: the view asks
// for group values while the rows are being replaced (a close, a refresh).
int TSYS_GridModel::GroupRow(const TGroup& g) const {
  // aOrder dates from the last Compute, while the record count is the dataset's current one and
  // may already be smaller.
  const int nRow = aOrder[std::size_t(g.nFirst)];
  return pDataSet && pDataSet->Active() && nRow < pDataSet->RecordCount() ? nRow : -1;
}

// The first row speaks for the group, since its rows share a rank in this column. Empty for other
// row kinds and when GroupRow finds no row.
QString TSYS_GridModel::GroupValueText(const QModelIndex& i) const {
  const TGroup* g = GroupOf(i);
  if (!g || Kind(i) != TRowKind::Group || GroupRow(*g) < 0)
    return {};
  return pDataSet->RowText(aOrder[std::size_t(g->nFirst)], aColumns[std::size_t(aGroupCols[std::size_t(g->nLevel)])].nField);
}

QVariant TSYS_GridModel::GroupValue(const QModelIndex& i) const {
  const TGroup* g = GroupOf(i);
  if (!g || Kind(i) != TRowKind::Group || GroupRow(*g) < 0)
    return {};
  return pDataSet->RowValue(aOrder[std::size_t(g->nFirst)], aColumns[std::size_t(aGroupCols[std::size_t(g->nLevel)])].nField);
}

int TSYS_GridModel::GroupCount(const QModelIndex& i) const {
  const TGroup* g = GroupOf(i);
  // Counts data rows through all levels below, not direct subgroups; a group footer gives the
  // count of its group.
  return g ? g->nEnd - g->nFirst : 0;
}

// ---- summaries

const TSYS_GridModel::TAcc* TSYS_GridModel::GroupAcc(int nGroup, int nCol, TSumTyp& nKind) const {
  // The place of the column in aGroupSumCols picks the accumulator within the group's row of the
  // table. Columns without a group summary give null and leave nKind unset.
  const auto it = std::find(aGroupSumCols.begin(), aGroupSumCols.end(), nCol);
  if (it == aGroupSumCols.end())
    return nullptr;
  nKind = aColumns[std::size_t(nCol)].nGroupSum;
  return &aGroupAccs[std::size_t(nGroup) * aGroupSumCols.size() + std::size_t(it - aGroupSumCols.begin())];
}

QVariant TSYS_GridModel::AccValue(int nCol, TSumTyp nKind, const TAcc& a) const {
  const TSYS_GridColumn& c = aColumns[std::size_t(nCol)];
  const TFieldType t = pDataSet->Field(c.nField).DataType();
  switch (nKind) {
  case TSumTyp::Count: return QVariant(a.nCount);
  case TSumTyp::Min: return a.nMinRow >= 0 ? pDataSet->RowValue(a.nMinRow, c.nField) : QVariant();
  case TSumTyp::Max: return a.nMaxRow >= 0 ? pDataSet->RowValue(a.nMaxRow, c.nField) : QVariant();
  case TSumTyp::Sum:
    // A sum over nulls alone is 0, whereas an average, minimum or maximum over them has no value.
    if (t == TFieldType::Currency)
      return CurrVar(Currency::FromRaw(a.nRawSum));
    if (t == TFieldType::Integer || t == TFieldType::LargeInt)
      return QVariant(a.nRawSum);
    if (t == TFieldType::Float)
      return QVariant(a.fSum);
    return {};
  case TSumTyp::Average:
    if (a.nCount == 0)
      return {};
    // The average keeps four decimals and rounds a tie to the even digit: 0,0001 over two values
    // gives 0,0000 and 0,0003 over two gives 0,0002.
    if (t == TFieldType::Currency)
      return CurrVar(Currency::Divide(Currency::FromRaw(a.nRawSum), Currency(a.nCount), 4, Currency::TRound::HalfEven));
    // Divided as doubles, so integers 1 and 2 average 1.5 and not 1.
    if (t == TFieldType::Integer || t == TFieldType::LargeInt)
      return QVariant(double(a.nRawSum) / double(a.nCount));
    if (t == TFieldType::Float)
      return QVariant(a.fSum / double(a.nCount));
    return {};
  case TSumTyp::None: break;
  }
  return {};
}

// Amounts with two decimals and grouped thousands, or in the field's own format;
// minimum and maximum exactly as the row shows them.
QString TSYS_GridModel::AccText(int nCol, TSumTyp nKind, const TAcc& a) const {
  const TSYS_GridColumn& c = aColumns[std::size_t(nCol)];
  const TSYS_Field& f = pDataSet->Field(c.nField);
  switch (nKind) {
  case TSumTyp::Count: return QStringLiteral("Počet: %1").arg(a.nCount);
  case TSumTyp::Min: return a.nMinRow >= 0 ? QStringLiteral("Min: ") + pDataSet->RowText(a.nMinRow, c.nField) : QString();
  case TSumTyp::Max: return a.nMaxRow >= 0 ? QStringLiteral("Max: ") + pDataSet->RowText(a.nMaxRow, c.nField) : QString();
  case TSumTyp::Sum:
  case TSumTyp::Average: {
    const QVariant v = AccValue(nCol, nKind, a);
    if (!v.isValid())
      return {};
    const QString sPrefix = nKind == TSumTyp::Average ? QStringLiteral("Priemer: ") : QString();
    const bool bWhole = (f.DataType() == TFieldType::Integer || f.DataType() == TFieldType::LargeInt) &&
                        nKind == TSumTyp::Sum;
    // The field's own format wins. Otherwise integer sums show no decimals, while their averages
    // show two, like amounts.
    const QString sFormat = !f.DisplayFormat.isEmpty() ? f.DisplayFormat
                            : bWhole                   ? QStringLiteral("#,##0")
                                                       : QStringLiteral("#,##0.00");
    // The exact type is tested as well, because a variant of another type may also be convertible
    // to Currency.
    if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>())
      return sPrefix + FormatCurr(sFormat, v.value<Currency>());
    if (v.metaType().id() == QMetaType::LongLong)
      return sPrefix + FormatCurr(sFormat, Currency(v.toLongLong()));
    return sPrefix + FormatFloat(sFormat, v.toDouble());
  }
  case TSumTyp::None: break;
  }
  return {};
}

QVariant TSYS_GridModel::FooterValue(int nCol) const {
  const auto it = std::find(aSumCols.begin(), aSumCols.end(), nCol);
  if (it == aSumCols.end())
    return {};
  return AccValue(nCol, aColumns[std::size_t(nCol)].nSum, aFooter[std::size_t(it - aSumCols.begin())]);
}

QString TSYS_GridModel::FooterText(int nCol) const {
  const auto it = std::find(aSumCols.begin(), aSumCols.end(), nCol);
  if (it == aSumCols.end())
    return {};
  return AccText(nCol, aColumns[std::size_t(nCol)].nSum, aFooter[std::size_t(it - aSumCols.begin())]);
}

QVariant TSYS_GridModel::GroupFooterValue(const QModelIndex& i, int nCol) const {
  // Group rows are accepted too, as their id holds the same group number, so a total can be read
  // from either row.
  if (!i.isValid() || Kind(i) == TRowKind::Data)
    return {};
  TSumTyp nKind;
  const TAcc* a = GroupAcc(int(i.internalId() & 0xffffffffu), nCol, nKind);
  return a ? AccValue(nCol, nKind, *a) : QVariant();
}

// ---- dataset notifications

void TSYS_GridModel::StateChanged(TSYS_DataSet& ds) {
  const int nState = int(ds.State());
  const bool bWasEditing = nLastState == int(TDataSetState::Edit) || nLastState == int(TDataSetState::Insert);
  nLastState = nState;
  // Values typed during an edit take effect here, once it ends by saving or cancelling, so that a
  // row does not jump or vanish while it is being edited.
  if (bWasEditing && ds.State() == TDataSetState::Browse) {
    // Must precede the refresh as well: a minimum or maximum in the footer would otherwise be
    // chosen by the old ranks.
    Invalidate();
    if (InDataSetOrder())
      Refresh();
    else
      Rebuild();
    // Comes last, so receivers look the current record up in the new row order.
    emit CurrentRecordChanged();
  }
}

void TSYS_GridModel::RecordChanged(TSYS_DataSet&) { emit CurrentRecordChanged(); }

void TSYS_GridModel::FieldChanged(TSYS_DataSet&, TSYS_Field&) { bDirty = true; }

void TSYS_GridModel::RowsInserted(TSYS_DataSet&, int, int) {
  // Insertions shift the dataset row numbers that ranks and aOrder are built on, so everything is
  // computed anew and the range passed in is not used.
  Invalidate();
  Rebuild();
}

void TSYS_GridModel::RowsRemoved(TSYS_DataSet&, int, int) {
  Invalidate();
  Rebuild();
}

void TSYS_GridModel::Reloaded(TSYS_DataSet& ds) {
  nLastState = int(ds.State());
  Invalidate();
  Rebuild();
  emit CurrentRecordChanged();
}

// The dataset went first: the grid shows nothing and never calls it again.
void TSYS_GridModel::DataSetDestroyed(TSYS_DataSet&) {
  pStranky.reset();
  beginResetModel();
  // Cleared before Compute, which then leaves the tables empty and the columns unbound. It also
  // keeps the destructor from calling RemoveObserver on a dataset that is gone.
  pDataSet = nullptr;
  Invalidate();
  Compute();
  endResetModel();
  emit Rebuilt();
}
