#pragma once
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportDesignProperties.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QListWidget;
class QTableWidget;
class QAction;
class TSYS_ReportDesignData;
class TSYS_ReportDesignView;
class TSYS_ReportPreview;

// The template designer: one template file (reports/frx_<name>.xml) in a window,
// its pages, bands and objects edited with the mouse, the keys, the tool bar and the
// property list; the dataset fields and report variables offered for expressions.
// Every change is one step of undo; a change after which the template would not
// read back or not compile (an expression that does not parse, a picture that is
// not an image) is refused with the message and leaves the template as it was.
// Saving writes a temporary file and renames it, the old file kept as its backup; a
// template the program delivers (one in its templates folder) is saved over only by
// an administrator, others save under a name of their own.
class TSYS_ReportDesigner : public QWidget {
  Q_OBJECT
public:
  // What a tool places: a rectangle is an empty text with a frame all round.
  enum class TTool { Text, Line, Rectangle, Picture, QrCode };

  explicit TSYS_ReportDesigner(QWidget* pParent = nullptr);
  ~TSYS_ReportDesigner() override;

  // Reads the template and checks it; a damaged one is refused with the reader's
  // message naming the line (false), and the designer stays as it was.
  bool Open(const QString& sFile);
  // The fields, variables and rows of the run the template came from.
  void SetData(std::shared_ptr<const TSYS_ReportDesignData> pData);
  // Who may save over a delivered template; nobody without it.
  std::function<bool()> IsAdministrator;
  // The folder of the delivered templates; the program's reports folder by default.
  QString sDeliveredFolder;

  const QString& FileName() const { return sFile; }
  TSYS_Report& Report() { return report; }
  bool Modified() const { return bModified; }

  // The selection: a page, a band of it, an object of the band.
  int CurrentPage() const { return nPage; }
  void SelectPage(int nIndex);
  void SelectBand(const QString& sName);
  void SelectObject(const QString& sName);
  TSYS_ReportPage* SelectedPage() const;
  TSYS_ReportBand* SelectedBand() const;
  TSYS_ReportObject* SelectedObject() const;

  // Each of these is one step of undo; false after the message when refused.
  bool Apply(const std::function<void()>& fChange);
  // The property of the selection by its label in the property list.
  bool SetProperty(const QString& sLabel, const QString& sValue);
  bool AddPage(); // A4 portrait, 10 mm margins
  bool RemovePage();
  bool AddBand(TReportBandKind nKind); // after the selected band, else at the end
  bool RemoveBand();
  bool MoveBand(int nDelta); // the selected band up (-1) or down (+1)
  // A new object in the band at the point (snapped); a picture asks for its file.
  bool AddObject(TTool nTool, const QString& sBand, QPointF pos = QPointF());
  bool RemoveObject();
  // The selected object moved or resized, or the selected band's height changed.
  bool Nudge(double nDx, double nDy, bool bResize);
  // Appends [sExpression] to the selected text or QR object.
  bool InsertExpression(const QString& sExpression);
  bool Undo();
  bool Redo();
  bool CanUndo() const { return !aUndo.isEmpty(); }
  bool CanRedo() const { return !aRedo.isEmpty(); }

  // What expressions may use: the run's fields and variables, the template's own
  // variables and the page numbers.
  QStringList Expressions() const;
  bool Save();
  bool SaveAs();
  // The edited template run with the copied data, in a preview window of its own.
  TSYS_ReportPreview* Preview();

  TSYS_ReportDesignView* View() const { return pView; }
  QTableWidget* PropertyList() const { return tblProperties; }

protected:
  void closeEvent(QCloseEvent* pEvent) override;

private:
  QWidget* BuildToolBar();
  void Validate(const QByteArray& aXml) const;
  bool Commit(const QByteArray& aBefore);
  void Restore(const QByteArray& aXml);
  void Refresh();
  // The properties of the object, else the band, else the page selected.
  std::vector<TSYS_ReportDesignProperties::TProperty> SelectedProperties() const;
  void FillProperties();
  void FillExpressions();
  bool IsDelivered(const QString& sFile) const;
  bool Write(const QString& sTarget);
  void OnSelected(TSYS_ReportBand* pBand, TSYS_ReportObject* pObject);
  QString NewBandName(TReportBandKind nKind) const;

  TSYS_Report report; // the template alone: no datasets, no run's variables
  QString sFile;
  std::shared_ptr<const TSYS_ReportDesignData> pData;
  QList<QByteArray> aUndo, aRedo;
  QByteArray aDragBefore;
  bool bModified = false;
  int nPage = 0;
  QString sBand, sObject; // the selection by name: it outlives a reload
  TTool nPendingTool = TTool::Text;

  TSYS_ReportDesignView* pView = nullptr;
  QComboBox* cmbPage = nullptr;
  QTableWidget* tblProperties = nullptr;
  QListWidget* lstExpressions = nullptr;
  QAction *actUndo = nullptr, *actRedo = nullptr;
  bool bFilling = false;
};
