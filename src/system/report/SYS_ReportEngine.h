#pragma once
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_ReportExpression.h"
#include "system/report/SYS_ReportScope.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class TSYS_DataSet;
class TSYS_Report;
class TSYS_ReportBand;
class TSYS_ReportPage;
class TSYS_ReportObject;

// The device report texts are measured on: 1/96 inch, the unit of positions.
const QPaintDevice& ReportMeasureDevice();

// One run of a report: compiles the template (expressions parsed and bound to the
// datasets, pictures loaded, bands put into their data blocks), then lays the bands
// out on sheets. Bands that do not fit on the rest of a sheet start the next one, with
// the page footer at the bottom of the old sheet and the page header on top of the new.
class TSYS_ReportEngine : public TSYS_ReportScope {
public:
  explicit TSYS_ReportEngine(TSYS_Report& report);
  ~TSYS_ReportEngine() override;

  TSYS_PreparedReport Run();
  // Compiles every page, shown or hidden, and parses the group conditions, without
  // datasets: what a template must pass before it is saved.
  void Check();

  TSYS_Field& ResolveField(const QString& sDataSet, const QString& sField) override;
  void ResolveVariable(const QString& sName) override;
  void AddAggregate(TSYS_ReportAggregate& aggregate, const QString& sBand) override;
  QVariant Variable(const QString& sName) const override;
  int Page() const override { return nPage; }
  int TotalPages() const override { return nTotalPages; }
  TSYS_Report& Report() override { return report; }

private:
  // A text as literal parts and [expression] parts.
  struct TPart {
    QString sText;
    std::unique_ptr<TSYS_ReportExpression> pExpression;
  };
  struct TObject {
    const TSYS_ReportObject* pObject;
    std::vector<TPart> aParts;
    QImage picture;
    // A picture taken from a field's image bytes; the last bytes and their image
    // are kept, so a value that repeats on every page is read once.
    TSYS_Field* pPictureField = nullptr;
    QByteArray pictureData{};
  };
  struct TBand;
  struct TGroup {
    TBand* pHeader;
    TBand* pFooter = nullptr;
  };
  struct TBand {
    TSYS_ReportBand* pBand;
    std::vector<TObject> aObjects;
    std::unique_ptr<TSYS_ReportExpression> pCondition;
    TSYS_DataSet* pDataSet = nullptr;
    TSYS_Field* pMasterField = nullptr; // of the master's dataset
    TSYS_Field* pDetailField = nullptr;
    TBand* pChild = nullptr;
    std::vector<TSYS_ReportAggregate*> aOwned;   // shown by this band, started again after it
    std::vector<TSYS_ReportAggregate*> aCounted; // counting this band's records
    // A detail band's running totals that start again with each master record's details.
    std::vector<TSYS_ReportAggregate*> aRunning;
    std::vector<TGroup> aGroups; // a detail band's groups, outermost first
    // A detail band read in memory: its rows by the text of their detail field, made
    // at its first master record, so that each master record finds its own rows
    // without reading all of them.
    std::optional<QHash<QString, std::vector<int>>> aRowsByKey;
  };
  // A master data band with its groups and details.
  struct TBlock {
    std::vector<TGroup> aGroups;
    TBand* pMaster;
    std::vector<TBand*> aDetails;
  };
  struct TPage {
    const TSYS_ReportPage* pPage;
    QImage background;
    TBand *pTitle = nullptr, *pHeader = nullptr, *pFooter = nullptr, *pSummary = nullptr;
    std::vector<TBlock> aBlocks;
  };
  struct TLaidOut {
    std::vector<TSYS_PreparedReport::TItem> aItems;
    double nHeight;
  };

  void Compile();
  TPage CompilePage(const TSYS_ReportPage& page);
  void PlaceBand(TPage& page, TBand& band, TBlock*& pBlock);
  void CompileObject(TBand& band, const TSYS_ReportObject& object);
  std::vector<TPart> SplitText(const TSYS_ReportObject& object) const;
  void BindBand(TBand& band, const TBand* pMaster);
  QImage LoadPicture(const QString& sFile, const QString& sWhere) const;
  const QImage& FieldPicture(TObject& object);
  [[noreturn]] void Fail(const QString& sWhere, const QString& sCause) const;

  void LayOut();
  void RunPage(TPage& page);
  void RunBlock(TBlock& block);
  void RunDetail(TBand& detail);
  // The records aRows (numbers of ds) printed by pData, each after the headers of the
  // groups that begin with it and followed by fAfter and the footers of the groups
  // that end with it.
  void RunRows(TSYS_DataSet& ds, const std::vector<int>& aRows, const std::vector<TGroup>& aGroups, TBand& data,
               const std::function<void()>& fAfter);
  void Requery(TBand& detail);
  QStringList GroupKeys(const std::vector<TGroup>& aGroups);
  void PrintBand(TBand* pBand);
  TLaidOut LayOutBand(TBand& band);
  void AddOutline(const TLaidOut& laidOut, double nTop);
  QString ObjectText(const TObject& object);
  void Count(TBand& band);
  void NewSheet(TBand* pTitle = nullptr);
  void FinishSheet();
  void KeepSpace(double nHeight);
  double Bottom() const; // of the printable area
  double Limit() const;  // where the page footer begins

  TSYS_Report& report;
  std::vector<std::unique_ptr<TBand>> aBands;
  QHash<QString, TBand*> aBandsByName; // lower-case name
  std::vector<TPage> aPages;
  TBand* pBinding = nullptr; // the band whose expressions are being bound
  bool bTotalPages = false;

  TSYS_PreparedReport result;
  TPage* pPage = nullptr;
  int nPage = 0, nTotalPages = 0;
  double y = 0;
  bool bSheetOpen = false;
  bool bPageEmpty = true; // nothing but the title and page header on the sheet yet
  int nGroupLevel = 0;    // of the group header being printed
};
