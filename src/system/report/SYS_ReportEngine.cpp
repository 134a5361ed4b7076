/*
 * Turns a report template into laid-out sheets in two stages. Compile arranges the bands of each
 * visible page into blocks of a master band with its groups and details, parses the texts, and
 * binds expressions to fields, variables and totals. LayOut then walks the records, counts them
 * into the totals and prints bands downwards from the position y, while NewSheet and FinishSheet
 * add the page header and footer. The printing methods share y, the current page, the page number
 * and the result, and they move the datasets' current record, which the expressions read.
 */
#include "system/report/SYS_ReportEngine.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportAggregate.h"
#include "system/report/SYS_ReportPainter.h"
#include "system/report/SYS_ReportValue.h"
#include "system/report/SYS_SheetSize.h"

#include <QDir>
#include <QFontMetricsF>
#include <numeric>

namespace {

constexpr double nPadding = TSYS_ReportPainter::nPadding;

bool IsData(TReportBandKind n) { return n == TReportBandKind::MasterData || n == TReportBandKind::DetailData; }

} // namespace

// Texts are measured on a device of that resolution.
const QPaintDevice& ReportMeasureDevice() {
  // 3780 dots per metre × 0.0254 is about 96 dots per inch, so text measures come out in the 1/96
  // inch units of the bands.
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
  }();
  return device;
}

TSYS_ReportEngine::TSYS_ReportEngine(TSYS_Report& report) : report(report) {}

TSYS_ReportEngine::~TSYS_ReportEngine() = default;

// An engine serves one run: Compile appends to the lists of pages and bands, and the result is
// moved out at the end.
TSYS_PreparedReport TSYS_ReportEngine::Run() {
  Compile();
  LayOut();
  // The number of sheets is known only after a full pass. If the first pass gives 7 sheets, the
  // second prints 7 wherever the total is used.
  if (bTotalPages) {
    nTotalPages = result.PageCount();
    LayOut();
  }
  return std::move(result);
}

void TSYS_ReportEngine::Fail(const QString& sWhere, const QString& sCause) const {
  // This never returns, and callers rely on it: the code after a failed test goes on as if the
  // test had passed.
  throw EKolmar(report.ErrorText(sWhere, sCause));
}

// ---- compiling ----

void TSYS_ReportEngine::Check() {
  // Hidden pages are compiled too, unlike in Compile. No dataset is needed, since nothing is
  // bound.
  for (const auto& p : report.Pages()) {
    CompilePage(*p);
    for (const auto& b : p->Bands())
      if (b->Kind() == TReportBandKind::GroupHeader)
        try {
          // Parsed for its errors only. CompilePage does not touch conditions, because a run
          // parses them in BindBand.
          TSYS_ReportExpression condition(b->Condition);
        } catch (const EKolmar& e) {
          Fail(QStringLiteral("pás %1").arg(b->Name()), e.Text());
        }
  }
}

void TSYS_ReportEngine::Compile() {
  for (const auto& p : report.Pages())
    if (p->Visible) {
      CheckSheetSize(p->SheetSize());
      aPages.push_back(CompilePage(*p));
    }
  // A template whose pages are all hidden ends here too.
  if (aPages.empty())
    Fail(QStringLiteral("zostava"), QStringLiteral("nemá žiadnu stranu !"));
  // Data bands first: a detail's query gets its parameter before anything opens it.
  for (TPage& page : aPages)
    for (TBlock& block : page.aBlocks) {
      BindBand(*block.pMaster, nullptr);
      for (TBand* pDetail : block.aDetails)
        BindBand(*pDetail, block.pMaster);
    }
  // By now the detail queries are open, so a header, footer or summary can name their fields.
  for (const auto& p : aBands)
    if (!IsData(p->pBand->Kind()))
      BindBand(*p, nullptr);
}

// Walks the bands in template order and holds group headers back until the data band they belong
// to arrives. With headers G1 and G2 before a master band, the block gets the groups G1, G2, the
// outermost first.
TSYS_ReportEngine::TPage TSYS_ReportEngine::CompilePage(const TSYS_ReportPage& page) {
  TPage result{};
  result.pPage = &page;
  if (!page.Background.isEmpty())
    result.background = LoadPicture(page.Background, QStringLiteral("strana %1").arg(page.Name()));
  TBlock* pBlock = nullptr;
  std::vector<TBand*> aPendingHeaders;
  for (const auto& p : page.Bands()) {
    auto pBand = std::make_unique<TBand>();
    pBand->pBand = p.get();
    for (const auto& o : p->Objects())
      CompileObject(*pBand, *o);
    // The band lives on the heap, so this reference survives the move of its pointer into the list
    // below.
    TBand& band = *pBand;
    aBandsByName.insert(p->Name().toLower(), pBand.get());
    aBands.push_back(std::move(pBand));
    if (band.pBand->Kind() == TReportBandKind::GroupHeader) {
      aPendingHeaders.push_back(&band);
      continue;
    }
    if (band.pBand->Kind() == TReportBandKind::MasterData) {
      result.aBlocks.push_back(TBlock{{}, &band, {}});
      // Adding a block may move the earlier ones in memory, so the pointer is taken anew for each
      // master band.
      pBlock = &result.aBlocks.back();
      for (TBand* pHeader : aPendingHeaders)
        pBlock->aGroups.push_back(TGroup{pHeader});
      aPendingHeaders.clear();
      continue;
    }
    PlaceBand(result, band, pBlock);
    // Group headers between a master band and its detail group the detail's records.
    if (band.pBand->Kind() == TReportBandKind::DetailData) {
      for (TBand* pHeader : aPendingHeaders)
        band.aGroups.push_back(TGroup{pHeader});
      aPendingHeaders.clear();
    }
  }
  // Headers still waiting here had no data band after them on this page.
  if (!aPendingHeaders.empty())
    Fail(QStringLiteral("pás %1").arg(aPendingHeaders.front()->pBand->Name()),
         QStringLiteral("hlavička skupiny nie je pred pásom údajov !"));
  // Children are linked after all bands of the page are known, so a band may name a child that
  // stands below it.
  for (const auto& p : page.Bands())
    if (!p->Child.isEmpty()) {
      TBand* pChild = aBandsByName.value(p->Child.toLower());
      if (!pChild || pChild->pBand->Kind() != TReportBandKind::Child)
        Fail(QStringLiteral("pás %1").arg(p->Name()),
             QStringLiteral("podriadený pás \"%1\" neexistuje !").arg(p->Child));
      aBandsByName.value(p->Name().toLower())->pChild = pChild;
    }
  return result;
}

// Title, page header and footer, summary and the bands that follow a master band.
void TSYS_ReportEngine::PlaceBand(TPage& page, TBand& band, TBlock*& pBlock) {
  const QString sWhere = QStringLiteral("pás %1").arg(band.pBand->Name());
  // Each of these kinds may occur once on a page; a second band of the kind is refused.
  auto slot = [&](TBand*& pSlot) {
    if (pSlot)
      Fail(sWhere, QStringLiteral("strana už má pás tohto druhu !"));
    pSlot = &band;
  };
  switch (band.pBand->Kind()) {
  case TReportBandKind::ReportTitle: slot(page.pTitle); break;
  case TReportBandKind::PageHeader: slot(page.pHeader); break;
  case TReportBandKind::PageFooter: slot(page.pFooter); break;
  case TReportBandKind::Summary: slot(page.pSummary); break;
  case TReportBandKind::DetailData:
    if (!pBlock)
      Fail(sWhere, QStringLiteral("podrobné údaje nie sú za pásom hlavných údajov !"));
    pBlock->aDetails.push_back(&band);
    break;
  case TReportBandKind::GroupFooter: {
    // The innermost group still without its footer: the last detail's, then the master's.
    auto bezPaty = [](std::vector<TGroup>& a) {
      return std::find_if(a.rbegin(), a.rend(), [](const TGroup& g) { return !g.pFooter; });
    };
    std::vector<TGroup>* pGroups = nullptr;
    if (pBlock && !pBlock->aDetails.empty()) {
      std::vector<TGroup>& a = pBlock->aDetails.back()->aGroups;
      if (bezPaty(a) != a.rend())
        pGroups = &a;
    }
    if (!pGroups && pBlock)
      pGroups = &pBlock->aGroups;
    if (!pGroups || bezPaty(*pGroups) == pGroups->rend())
      Fail(sWhere, QStringLiteral("päta skupiny nemá svoju hlavičku !"));
    // Footers close groups from the inside out: after headers G1 and G2, the first footer goes to
    // G2 and the second to G1.
    bezPaty(*pGroups)->pFooter = &band;
    break;
  }
  default: // child bands are printed by their parents
    break;
  }
}

void TSYS_ReportEngine::CompileObject(TBand& band, const TSYS_ReportObject& object) {
  TObject compiled{&object, {}, QImage()};
  const QString sWhere = QStringLiteral("objekt %1").arg(object.Name());
  try {
    // Rich text is not split, so brackets in it are printed as they stand.
    if (object.Kind() != TReportObjectKind::Picture && object.Kind() != TReportObjectKind::RichText)
      compiled.aParts = SplitText(object);
  } catch (const EKolmar& e) {
    Fail(sWhere, e.Text());
  }
  // A hidden picture is never drawn, so a template may keep one whose file the
  // installation lacks.
  if (object.Kind() == TReportObjectKind::Picture && object.DataField.isEmpty() && object.Visible)
    compiled.picture = LoadPicture(object.Picture, sWhere);
  band.aObjects.push_back(std::move(compiled));
}

// "Spolu: [SUM(<D."x">, MasterData)] €" into its literal and expression parts; inside
// an expression, brackets nest and quoted texts may hold any bracket.
std::vector<TSYS_ReportEngine::TPart> TSYS_ReportEngine::SplitText(const TSYS_ReportObject& object) const {
  std::vector<TPart> aParts;
  QString s = object.Text;
  // The field counts only when the object has no text of its own; it then becomes a single
  // bracketed expression.
  if (s.isEmpty() && !object.DataField.isEmpty())
    s = QLatin1Char('[') + TSYS_ReportExpression::FieldText(object.DataSet, object.DataField) + QLatin1Char(']');
  QString sLiteral;
  for (int i = 0; i < s.size(); ++i) {
    if (s[i] != QLatin1Char('[')) {
      sLiteral += s[i];
      continue;
    }
    // The scan starts on the opening bracket itself, which brings the depth to 1. In ['a]b'] the
    // first "]" is inside quotes and is passed over, so the expression is 'a]b'. A quote ends only
    // at the same kind of quote.
    int nDepth = 0;
    QChar quote;
    int j = i;
    for (; j < s.size(); ++j) {
      const QChar c = s[j];
      if (!quote.isNull())
        quote = c == quote ? QChar() : quote;
      else if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
        quote = c;
      else if (c == QLatin1Char('['))
        ++nDepth;
      else if (c == QLatin1Char(']') && --nDepth == 0)
        break;
    }
    if (j >= s.size())
      throw EKolmar(QStringLiteral("v texte \"%1\" chýba \"]\" !").arg(s));
    // The literal before an expression is stored first to keep the printing order, and emptied for
    // the text that follows.
    if (!sLiteral.isEmpty())
      aParts.push_back(TPart{std::exchange(sLiteral, QString()), nullptr});
    // In "a[bc]" i is 1 and j is 4, so mid(2, 2) gives "bc". The loop then goes on after the
    // closing bracket.
    aParts.push_back(TPart{QString(), std::make_unique<TSYS_ReportExpression>(s.mid(i + 1, j - i - 1))});
    i = j;
  }
  if (!sLiteral.isEmpty())
    aParts.push_back(TPart{sLiteral, nullptr});
  return aParts;
}

void TSYS_ReportEngine::BindBand(TBand& band, const TBand* pMaster) {
  const TSYS_ReportBand& b = *band.pBand;
  const QString sWhere = QStringLiteral("pás %1").arg(b.Name());
  // AddAggregate reads this to learn which band holds the total being bound.
  pBinding = &band;
  try {
    if (IsData(b.Kind())) {
      band.pDataSet = report.FindDataSet(b.DataSet);
      if (!band.pDataSet)
        throw EKolmar(QStringLiteral("údaje \"%1\" neexistujú !").arg(b.DataSet));
      if (pMaster && !b.MasterField.isEmpty())
        band.pMasterField = &ResolveField(pMaster->pBand->DataSet, b.MasterField);
      // This first run only opens the query so that its fields can be resolved; RunDetail repeats
      // it for each master record.
      if (!b.Param.isEmpty())
        Requery(band);
      else if (!band.pDataSet->Active())
        band.pDataSet->Open();
    }
    // This comes after the query was opened with its parameter, because ResolveField would open a
    // closed dataset without one.
    if (pMaster && !b.DetailField.isEmpty())
      band.pDetailField = &ResolveField(b.DataSet, b.DetailField);
    if (b.Kind() == TReportBandKind::GroupHeader) {
      band.pCondition = std::make_unique<TSYS_ReportExpression>(b.Condition);
      band.pCondition->Bind(*this);
    }
  } catch (const EKolmar& e) {
    Fail(sWhere, e.Text());
  }
  for (TObject& object : band.aObjects)
    try {
      if (object.pObject->Kind() == TReportObjectKind::Picture && !object.pObject->DataField.isEmpty())
        object.pPictureField = &ResolveField(object.pObject->DataSet, object.pObject->DataField);
      for (TPart& part : object.aParts)
        if (part.pExpression) {
          part.pExpression->Bind(*this);
          // One use of the total anywhere is enough to make Run lay the report out twice.
          bTotalPages = bTotalPages || part.pExpression->UsesTotalPages();
        }
    } catch (const EKolmar& e) {
      Fail(QStringLiteral("objekt %1").arg(object.pObject->Name()), e.Text());
    }
}

// The image of a picture field's current value; nothing for NULL or no bytes.
const QImage& TSYS_ReportEngine::FieldPicture(TObject& object) {
  const QByteArray a = object.pPictureField->AsBlob();
  // Equal bytes reuse the image already decoded. A field that starts out empty matches the empty
  // initial data and gives the empty image.
  if (a == object.pictureData)
    return object.picture;
  object.picture = a.isEmpty() ? QImage() : QImage::fromData(a);
  if (object.picture.isNull() && !a.isEmpty())
    Fail(QStringLiteral("objekt %1").arg(object.pObject->Name()),
         QStringLiteral("obrázok v poli \"%1\" sa nedá načítať !").arg(object.pObject->DataField));
  object.pictureData = a;
  return object.picture;
}

QImage TSYS_ReportEngine::LoadPicture(const QString& sFile, const QString& sWhere) const {
  // An absolute path is kept as it is; a relative one is taken from the template's folder.
  const QString sPath = QDir(report.Folder()).absoluteFilePath(sFile);
  QImage image(sPath);
  if (image.isNull())
    Fail(sWhere, QStringLiteral("obrázok \"%1\" sa nedá načítať !").arg(sFile));
  return image;
}

TSYS_Field& TSYS_ReportEngine::ResolveField(const QString& sDataSet, const QString& sField) {
  TSYS_DataSet* pDataSet = report.FindDataSet(sDataSet);
  if (!pDataSet)
    throw EKolmar(QStringLiteral("údaje \"%1\" neexistujú !").arg(sDataSet));
  // Opening here lets an expression use a dataset that no band prints. Errors carry the cause
  // only; BindBand adds the band or object.
  if (!pDataSet->Active())
    pDataSet->Open();
  TSYS_Field* pField = pDataSet->FindField(sField);
  if (!pField)
    throw EKolmar(QStringLiteral("pole \"%1\" v údajoch \"%2\" neexistuje !").arg(sField, sDataSet));
  return *pField;
}

void TSYS_ReportEngine::ResolveVariable(const QString& sName) {
  // Only the existence is checked now; the value is read when the expression is evaluated.
  if (!report.HasVariable(sName))
    throw EKolmar(QStringLiteral("premenná \"%1\" neexistuje !").arg(sName));
}

void TSYS_ReportEngine::AddAggregate(TSYS_ReportAggregate& aggregate, const QString& sBand) {
  TBand* pCounted = aBandsByName.value(sBand.toLower());
  if (!pCounted || !IsData(pCounted->pBand->Kind()))
    throw EKolmar(QStringLiteral("pás údajov \"%1\" neexistuje !").arg(sBand));
  // The band that is counted and the band that holds the total are usually different: a sum over
  // the master band in a group footer is fed by the master and reset after the footer.
  pCounted->aCounted.push_back(&aggregate);
  // A total inside a data band runs on (inside a detail band that restarts its
  // totals, over the details of one master record); elsewhere it starts again after
  // its band.
  if (!IsData(pBinding->pBand->Kind()))
    pBinding->aOwned.push_back(&aggregate);
  else if (pBinding->pBand->RestartTotals)
    pBinding->aRunning.push_back(&aggregate);
}

QVariant TSYS_ReportEngine::Variable(const QString& sName) const { return report.Variable(sName); }

// ---- laying out ----

void TSYS_ReportEngine::LayOut() {
  // Everything a pass builds up starts afresh, because Run may call this twice. Totals inside data
  // bands are not reset by printing and would otherwise carry the first pass into the second.
  result = TSYS_PreparedReport();
  nPage = 0;
  for (const auto& p : aBands)
    for (TSYS_ReportAggregate* pAggregate : p->aCounted)
      pAggregate->Reset();
  // Neighbouring pages with the same dataset are printed together for each record: pages A and B
  // over two records give A1, B1, A2, B2. A dataset without records gives no sheet, while a page
  // without a dataset runs once.
  for (std::size_t i = 0; i < aPages.size();) {
    const QString& sDataSet = aPages[i].pPage->DataSet;
    std::size_t nKoniec = i + 1;
    if (sDataSet.isEmpty()) {
      RunPage(aPages[i]);
      i = nKoniec;
      continue;
    }
    while (nKoniec < aPages.size() && aPages[nKoniec].pPage->DataSet.compare(sDataSet, Qt::CaseInsensitive) == 0)
      ++nKoniec;
    TSYS_DataSet* pData = report.FindDataSet(sDataSet);
    if (!pData)
      Fail(QStringLiteral("strana %1").arg(aPages[i].pPage->Name()),
           QStringLiteral("neznámy zdroj údajov %1 !").arg(sDataSet));
    for (int nRiadok = 1; nRiadok <= pData->RecordCount(); ++nRiadok)
      for (std::size_t j = i; j < nKoniec; ++j) {
        // Set again for each page, since running the previous page may have moved the dataset.
        pData->SetRecNo(nRiadok);
        RunPage(aPages[j]);
      }
    i = nKoniec;
  }
}

void TSYS_ReportEngine::RunPage(TPage& page) {
  pPage = &page;
  // The title goes to this first sheet only. The sheet is opened before any record is read, so a
  // page without records still gives one.
  NewSheet(page.pTitle);
  for (TBlock& block : page.aBlocks)
    RunBlock(block);
  PrintBand(page.pSummary);
  FinishSheet();
}

// The master records in order, each followed by its details.
void TSYS_ReportEngine::RunBlock(TBlock& block) {
  TSYS_DataSet& ds = *block.pMaster->pDataSet;
  std::vector<int> aRows(ds.RecordCount());
  // Record numbers start at 1: three records give 1, 2, 3.
  std::iota(aRows.begin(), aRows.end(), 1);
  RunRows(ds, aRows, block.aGroups, *block.pMaster, [&] {
    for (TBand* pDetail : block.aDetails)
      RunDetail(*pDetail);
  });
}

// Before a record, the headers of the groups that begin with it; after it, fAfter
// and the footers of the groups that end with it, looked up on the next record so
// that a footer still sees the group's last record.
void TSYS_ReportEngine::RunRows(TSYS_DataSet& ds, const std::vector<int>& aRows, const std::vector<TGroup>& aGroups,
                                TBand& data, const std::function<void()>& fAfter) {
  const int nCount = int(aRows.size());
  const int nGroups = int(aGroups.size());
  // Without records, not even the group headers and footers are printed.
  if (nCount == 0)
    return;
  ds.SetRecNo(aRows[0]);
  QStringList aKeys = GroupKeys(aGroups);
  // Index of the outermost group that begins anew; the groups inside it begin with it. At 0, all
  // headers are printed before the first record.
  int nChanged = 0;
  for (int i = 0; i < nCount; ++i) {
    if (nChanged < nGroups) {
      // The new headers and the record after them are kept together, so that no header is left
      // alone at the foot of a sheet. These are template heights; bands that grow are tested again
      // in PrintBand.
      double nHeight = data.pBand->Height;
      for (int g = nChanged; g < nGroups; ++g)
        nHeight += aGroups[g].pHeader->pBand->Visible ? aGroups[g].pHeader->pBand->Height : 0;
      // After the first break the sheet is empty, so further headers that ask for a new page add
      // no blank sheets.
      for (int g = nChanged; g < nGroups; ++g)
        if (aGroups[g].pHeader->pBand->StartNewPage && !bPageEmpty)
          NewSheet();
      KeepSpace(nHeight);
      for (int g = nChanged; g < nGroups; ++g) {
        nGroupLevel = g;
        PrintBand(aGroups[g].pHeader);
      }
    }
    // Counted before printing, so a running total inside the band already includes this record.
    Count(data);
    PrintBand(&data);
    fAfter();
    QStringList aNext;
    // With groups by town and customer, going from (A, 1) to (A, 2) gives 1, so only the customer
    // group ends. Going from (A, 2) to (B, 2) gives 0 and ends both, though the customer is the
    // same. After the last record it stays 0, which closes every group.
    nChanged = 0;
    if (i + 1 < nCount) {
      ds.SetRecNo(aRows[i + 1]);
      aNext = GroupKeys(aGroups);
      // Step back, because the footers below read the current record.
      ds.SetRecNo(aRows[i]);
      while (nChanged < nGroups && aNext[nChanged] == aKeys[nChanged])
        ++nChanged;
    }
    // The innermost group closes first, the reverse of the headers' order.
    for (int g = nGroups - 1; g >= nChanged; --g)
      PrintBand(aGroups[g].pFooter);
    if (i + 1 < nCount)
      ds.SetRecNo(aRows[i + 1]);
    aKeys = aNext;
  }
}

void TSYS_ReportEngine::RunDetail(TBand& detail) {
  TSYS_DataSet& ds = *detail.pDataSet;
  // The query has to run before the rows are collected, as it replaces them.
  if (!detail.pBand->Param.isEmpty())
    Requery(detail);
  for (TSYS_ReportAggregate* p : detail.aRunning)
    p->Reset();
  // Both sides of the link are compared as texts made by the same two functions.
  const QString sKey = detail.pMasterField ? ReportText(ReportValue(detail.pMasterField->Value())) : QString();
  std::vector<int> aRows;
  // With a parameter the rows change for each master record, so that case must not use the stored
  // index.
  if (detail.pDetailField && detail.pBand->Param.isEmpty()) {
    // The rows stay as they are through the run: sorted by their key once.
    if (!detail.aRowsByKey) {
      detail.aRowsByKey.emplace();
      for (int nRow = 1; nRow <= ds.RecordCount(); ++nRow) {
        // Keys 7, 8, 7 in rows 1 to 3 give 7: rows 1 and 3, and 8: row 2. The index serves all
        // master records and also the second pass.
        ds.SetRecNo(nRow);
        (*detail.aRowsByKey)[ReportText(ReportValue(detail.pDetailField->Value()))].push_back(nRow);
      }
    }
    // A master record without details gets an empty list, and RunRows prints nothing for it.
    aRows = detail.aRowsByKey->value(sKey);
  } else {
    for (int nRow = 1; nRow <= ds.RecordCount(); ++nRow) {
      ds.SetRecNo(nRow);
      // Without a detail field every row belongs to the master record; with a parameter and a
      // detail field, both restrict the rows.
      if (!detail.pDetailField || ReportText(ReportValue(detail.pDetailField->Value())) == sKey)
        aRows.push_back(nRow);
    }
  }
  RunRows(ds, aRows, detail.aGroups, detail, [] {});
}

// The detail's statement once more, for the current master record.
void TSYS_ReportEngine::Requery(TBand& detail) {
  TSYS_DataSet& ds = *detail.pDataSet;
  // BindBand makes the first call, so these two errors come up before any layout and get the
  // band's name there.
  if (!detail.pMasterField)
    throw EKolmar(QStringLiteral("parameter \"%1\" potrebuje pole hlavných údajov (master-field) !")
                      .arg(detail.pBand->Param));
  if (ds.SQL.join(QString()).trimmed().isEmpty())
    throw EKolmar(QStringLiteral("údaje \"%1\" nie sú dotaz, parameter \"%2\" sa nedá použiť !")
                      .arg(detail.pBand->DataSet, detail.pBand->Param));
  // The dataset is closed first so that opening it runs the statement with the new value.
  ds.Close();
  ds.SetParam(detail.pBand->Param, detail.pMasterField->Value());
  ds.Open();
}

QStringList TSYS_ReportEngine::GroupKeys(const std::vector<TGroup>& aGroups) {
  QStringList aKeys;
  for (const TGroup& g : aGroups) {
    try {
      // The value is that of the current record, so RunRows must place the dataset before it asks
      // for keys. Comparing texts makes values that read alike one group.
      aKeys << ReportText(g.pHeader->pCondition->Evaluate(*this));
    } catch (const EKolmar& e) {
      Fail(QStringLiteral("pás %1").arg(g.pHeader->pBand->Name()), e.Text());
    }
  }
  return aKeys;
}

void TSYS_ReportEngine::Count(TBand& band) {
  for (TSYS_ReportAggregate* p : band.aCounted)
    try {
      p->Accumulate(*this);
    } catch (const EKolmar& e) {
      Fail(QStringLiteral("pás %1").arg(band.pBand->Name()), e.Text());
    }
}

void TSYS_ReportEngine::PrintBand(TBand* pBand) {
  // Optional bands such as the title, footer or child are passed in without a test.
  if (!pBand)
    return;
  if (pBand->pBand->Visible) {
    // The band is laid out before the test for space, because growing texts can make it higher
    // than the template says.
    TLaidOut laidOut = LayOutBand(*pBand);
    const auto nKind = pBand->pBand->Kind();
    // On an empty sheet the band is printed even if it is too high, since a new sheet would not
    // help. Page headers and footers are left out because they are printed while a sheet is opened
    // or finished; a footer reaches below Limit by design and would break without end.
    if (y + laidOut.nHeight > Limit() + 0.01 && !bPageEmpty && nKind != TReportBandKind::PageFooter &&
        nKind != TReportBandKind::PageHeader) {
      NewSheet();
      laidOut = LayOutBand(*pBand); // the page number may have changed
    }
    const QPointF origin(TSYS_ReportPage::MmToUnits(pPage->pPage->MarginLeft), y);
    // This has to precede the loop below, which moves the items and their texts away.
    if (nKind == TReportBandKind::GroupHeader)
      AddOutline(laidOut, y);
    // Taken only now, as a new sheet above would change which one is last.
    auto& aItems = result.aSheets.back().aItems;
    for (auto& item : laidOut.aItems) {
      item.rect.translate(origin);
      aItems.push_back(std::move(item));
    }
    y += laidOut.nHeight;
    if (nKind != TReportBandKind::PageHeader && nKind != TReportBandKind::PageFooter)
      bPageEmpty = false;
  }
  // Totals restart even when the band is hidden, so a hidden group footer still separates its
  // groups' sums.
  for (TSYS_ReportAggregate* p : pBand->aOwned)
    p->Reset();
  // A hidden band takes its child with it.
  if (pBand->pBand->Visible)
    PrintBand(pBand->pChild);
}

// A group header in the outline under the texts it printed.
void TSYS_ReportEngine::AddOutline(const TLaidOut& laidOut, double nTop) {
  QStringList aTexts;
  for (const auto& item : laidOut.aItems)
    if (item.nKind == TReportObjectKind::Text && !item.sText.trimmed().isEmpty())
      aTexts.append(item.sText.simplified());
  // The sheet is stored as an index from 0, hence the count less one.
  result.aOutline.push_back({aTexts.join(u' '), nGroupLevel, result.PageCount() - 1, nTop});
}

// The band's objects with their texts, relative to the band; a growing text widens
// or heightens its box, and the band takes the height its objects need.
TSYS_ReportEngine::TLaidOut TSYS_ReportEngine::LayOutBand(TBand& band) {
  TLaidOut out{{}, band.pBand->Height};
  for (TObject& object : band.aObjects) {
    const TSYS_ReportObject& o = *object.pObject;
    if (!o.Visible)
      continue;
    TSYS_PreparedReport::TItem item;
    item.nKind = o.Kind();
    item.sName = o.Name();
    item.sTag = o.Tag;
    item.sDescription = o.Description;
    item.sText = o.Kind() == TReportObjectKind::RichText ? o.Text : ObjectText(object);
    item.font = o.Font;
    // Unhinted glyph widths scale evenly, so the measure holds at other resolutions.
    item.font.setHintingPreference(QFont::PreferNoHinting);
    item.align = o.Align;
    item.bWordWrap = o.WordWrap;
    item.color = o.Color;
    item.fill = o.Fill;
    item.frameColor = o.FrameColor;
    item.nFrame = o.Frame;
    item.nFrameWidth = o.FrameWidth;
    item.picture = object.pPictureField ? FieldPicture(object) : object.picture;
    item.bKeepAspect = o.KeepAspect;
    item.nBand = band.pBand->Kind();
    item.rect = QRectF(o.Left, o.Top, o.Width, o.Height);
    if (o.Kind() == TReportObjectKind::Text && o.Grow != TReportGrow::None) {
      const QFontMetricsF fm(item.font, &ReportMeasureDevice());
      if (o.Grow == TReportGrow::Width) {
        // Measured in a practically unlimited box without wrapping. The result replaces the
        // template's width, so a short text can also narrow the box.
        item.rect.setWidth(fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, item.sText).width() + 2 * nPadding + 1);
      } else {
        // At least 1, so that an object narrower than its padding still gives a usable box to wrap
        // in.
        const double nWidth = std::max(1.0, o.Width - 2 * nPadding);
        const int nFlags = o.WordWrap ? Qt::TextWordWrap : 0;
        item.rect.setHeight(
            std::max(o.Height, fm.boundingRect(QRectF(0, 0, nWidth, 1e6), nFlags, item.sText).height()));
      }
    }
    // In a band 20 high, an object at top 2 that grew to 30 ends at 32, and the band becomes 32
    // high.
    out.nHeight = std::max(out.nHeight, item.rect.bottom());
    out.aItems.push_back(std::move(item));
  }
  return out;
}

QString TSYS_ReportEngine::ObjectText(const TObject& object) {
  QString s;
  try {
    // The object's format applies to each expression part; literal text is added unchanged.
    for (const TPart& part : object.aParts)
      s += part.pExpression ? ReportFormat(part.pExpression->Evaluate(*this), object.pObject->DisplayFormat)
                            : part.sText;
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("objekt %1").arg(object.pObject->Name()), e.Text());
  }
  return s;
}

// The title, when given, comes above the page header of the first sheet.
void TSYS_ReportEngine::NewSheet(TBand* pTitle) {
  // The old sheet gets its footer first, while the result, the page number and y still belong to
  // it.
  FinishSheet();
  const TSYS_ReportPage& page = *pPage->pPage;
  TSYS_PreparedReport::TSheet sheet;
  sheet.size = page.SheetSize();
  sheet.nOrientation = page.Orientation;
  sheet.margins = QMarginsF(page.MarginLeft, page.MarginTop, page.MarginRight, page.MarginBottom);
  sheet.background = pPage->background;
  result.aSheets.push_back(std::move(sheet));
  bSheetOpen = true;
  // Raised before the header is printed, so the header shows the new number. It runs on across the
  // template's pages.
  ++nPage;
  y = TSYS_ReportPage::MmToUnits(page.MarginTop);
  // Set before the title and header so that a high title cannot ask for yet another sheet from in
  // here.
  bPageEmpty = true;
  PrintBand(pTitle);
  PrintBand(pPage->pHeader);
  // The title has cleared the flag as any content does. Set again, it keeps the first band from
  // leaving a sheet that holds only the title and header.
  bPageEmpty = true;
}

// The page footer at the bottom of the sheet being finished.
void TSYS_ReportEngine::FinishSheet() {
  // The first sheet of a page finds none open, because RunPage closes the last one. The current
  // page may already have changed by then, so its footer must not be printed.
  if (!bSheetOpen)
    return;
  // The height as laid out is used, so a footer that grows moves up and still ends at the bottom
  // margin.
  if (pPage->pFooter && pPage->pFooter->pBand->Visible)
    y = Bottom() - LayOutBand(*pPage->pFooter).nHeight;
  // Called for a hidden footer too, which prints nothing but restarts its totals.
  PrintBand(pPage->pFooter);
  bSheetOpen = false;
}

void TSYS_ReportEngine::KeepSpace(double nHeight) {
  // An empty sheet is kept, as a new one would offer no more room.
  if (y + nHeight > Limit() + 0.01 && !bPageEmpty)
    NewSheet();
}

double TSYS_ReportEngine::Bottom() const {
  return pPage->pPage->SheetSize().height() - TSYS_ReportPage::MmToUnits(pPage->pPage->MarginBottom);
}

double TSYS_ReportEngine::Limit() const {
  const TBand* pFooter = pPage->pFooter;
  // With the bottom at 1080 and a visible footer 40 high, other bands end at 1040. The template's
  // height is used here, not the height of a footer that has grown.
  return Bottom() - (pFooter && pFooter->pBand->Visible ? pFooter->pBand->Height : 0);
}
