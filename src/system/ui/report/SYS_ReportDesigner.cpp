/*
 * Edits one report template held in memory and shows it through a view, a property table, an
 * expression list and a tool bar. Editing commands run inside Apply, which takes the template's
 * XML beforehand and passes it to Commit; Commit checks the result in a separate report, then
 * either records an undo step or puts the old XML back. Mouse drags reach Commit directly, with
 * the XML taken at their start. The selection is kept as a page index and names, because a restore
 * reloads the report and pointers have to be looked up again. Refresh then brings the widgets back
 * in line with the report.
 */
#include "system/ui/report/SYS_ReportDesigner.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_ReportDesignData.h"
#include "system/report/SYS_ReportWriter.h"
#include "system/ui/report/SYS_ReportDesignProperties.h"
#include "system/ui/report/SYS_ReportDesignView.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The object's default size by tool, in 1/96 inch.
QSizeF ToolSize(TSYS_ReportDesigner::TTool nTool) {
  switch (nTool) {
  case TSYS_ReportDesigner::TTool::Text: return {120, 18};
  case TSYS_ReportDesigner::TTool::Line: return {120, 0};
  case TSYS_ReportDesigner::TTool::Rectangle: return {120, 40};
  case TSYS_ReportDesigner::TTool::Picture: return {96, 96};
  case TSYS_ReportDesigner::TTool::QrCode: return {96, 96};
  }
  return {};
}

// The order must follow TReportBandKind: NewBandName uses the kind as an index into this list, and
// the tool bar menu casts a position in it back to a kind.
const QStringList& BandBaseNames() {
  static const QStringList a = {QStringLiteral("ReportTitle"), QStringLiteral("PageHeader"),
                                QStringLiteral("GroupHeader"), QStringLiteral("MasterData"),
                                QStringLiteral("DetailData"),  QStringLiteral("GroupFooter"),
                                QStringLiteral("PageFooter"),  QStringLiteral("Summary"),
                                QStringLiteral("Child")};
  return a;
}

} // namespace

TSYS_ReportDesigner::TSYS_ReportDesigner(QWidget* pParent) : QWidget(pParent) {
  setWindowTitle(QStringLiteral("Návrhár zostavy"));
  // Without SYS_Global the folder stays empty, and IsDelivered then treats no file as delivered.
  // The path is joined without a separator, so sExePath has to end with one.
  if (SYS_Global)
    sDeliveredFolder = SYS_Global->sExePath + QStringLiteral("reports");
  pView = new TSYS_ReportDesignView;
  auto* pScroll = new QScrollArea;
  pScroll->setWidget(pView);
  pScroll->setWidgetResizable(false);
  tblProperties = new QTableWidget(0, 2);
  tblProperties->setHorizontalHeaderLabels({QStringLiteral("Vlastnosť"), QStringLiteral("Hodnota")});
  tblProperties->horizontalHeader()->setStretchLastSection(true);
  tblProperties->verticalHeader()->hide();
  lstExpressions = new QListWidget;
  lstExpressions->setToolTip(QStringLiteral("Dvojklik vloží pole alebo premennú do textu vybraného objektu"));
  auto* pSide = new QWidget;
  auto* pSideLayout = new QVBoxLayout(pSide);
  pSideLayout->setContentsMargins(0, 0, 0, 0);
  pSideLayout->addWidget(new QLabel(QStringLiteral("Vlastnosti")));
  pSideLayout->addWidget(tblProperties, 3);
  pSideLayout->addWidget(new QLabel(QStringLiteral("Polia údajov a premenné")));
  pSideLayout->addWidget(lstExpressions, 2);
  auto* pSplitter = new QSplitter;
  pSplitter->addWidget(pScroll);
  pSplitter->addWidget(pSide);
  pSplitter->setStretchFactor(0, 3);
  pSplitter->setStretchFactor(1, 1);
  pSplitter->setSizes({860, 380});
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->setSpacing(0);
  pLayout->addWidget(BuildToolBar());
  pLayout->addWidget(pSplitter, 1);

  connect(pView, &TSYS_ReportDesignView::Selected, this, &TSYS_ReportDesigner::OnSelected);
  // The whole drag becomes one undo step: however many moves lie between, Commit compares only the
  // state at the start with the state at the end.
  connect(pView, &TSYS_ReportDesignView::DragStarted, this, [this] { aDragBefore = report.ToXml(); });
  connect(pView, &TSYS_ReportDesignView::DragFinished, this, [this] { Commit(aDragBefore); });
  connect(pView, &TSYS_ReportDesignView::Nudged, this, &TSYS_ReportDesigner::Nudge);
  connect(pView, &TSYS_ReportDesignView::DeleteRequested, this,
          [this] { SelectedObject() ? RemoveObject() : RemoveBand(); });
  // Placing is switched off before the object is added, so one choice of a tool places one object
  // at most, also when the picture question is cancelled.
  connect(pView, &TSYS_ReportDesignView::PlaceRequested, this, [this](TSYS_ReportBand* pBand, QPointF pos) {
    pView->bPlacing = false;
    AddObject(nPendingTool, pBand->Name(), pos);
  });
  // Filling the table raises itemChanged as well; bFilling keeps those calls from being taken for
  // the user's edits. Only column 1 holds values, column 0 the label by which SetProperty finds
  // the property.
  connect(tblProperties, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* pItem) {
    if (!bFilling && pItem->column() == 1)
      SetProperty(tblProperties->item(pItem->row(), 0)->text(), pItem->text());
  });
  connect(lstExpressions, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* pItem) { InsertExpression(pItem->text()); });
  resize(1200, 800);
}

TSYS_ReportDesigner::~TSYS_ReportDesigner() = default;

// Also creates cmbPage, actUndo and actRedo, which Refresh uses unchecked, so it has to run before
// anything that refreshes.
QWidget* TSYS_ReportDesigner::BuildToolBar() {
  auto* pBar = new QToolBar;
  pBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  pBar->addAction(QStringLiteral("Uložiť"), this, [this] { Save(); });
  pBar->addAction(QStringLiteral("Uložiť ako"), this, [this] { SaveAs(); });
  pBar->addAction(QStringLiteral("Náhľad"), this, [this] { Preview(); });
  pBar->addSeparator();
  actUndo = pBar->addAction(QStringLiteral("Späť"), this, [this] { Undo(); });
  actRedo = pBar->addAction(QStringLiteral("Znova"), this, [this] { Redo(); });
  pBar->addSeparator();
  cmbPage = new QComboBox;
  cmbPage->setToolTip(QStringLiteral("Strana"));
  // The activated signal comes only from the user's choice, so the setCurrentIndex in Refresh does
  // not lead back into SelectPage.
  connect(cmbPage, &QComboBox::activated, this, &TSYS_ReportDesigner::SelectPage);
  pBar->addWidget(cmbPage);
  pBar->addAction(QStringLiteral("Nová strana"), this, [this] { AddPage(); });
  pBar->addAction(QStringLiteral("Zrušiť stranu"), this, [this] { RemovePage(); });
  pBar->addSeparator();
  auto* pBands = new QToolButton;
  pBands->setText(QStringLiteral("Pridať pás"));
  pBands->setPopupMode(QToolButton::InstantPopup);
  auto* pMenu = new QMenu(pBands);
  for (int n = 0; n < BandBaseNames().size(); ++n)
    pMenu->addAction(TSYS_ReportDesignProperties::BandKindName(n), this,
                     [this, n] { AddBand(TReportBandKind(n)); });
  pBands->setMenu(pMenu);
  pBar->addWidget(pBands);
  pBar->addAction(QStringLiteral("Zrušiť pás"), this, [this] { RemoveBand(); });
  pBar->addAction(QStringLiteral("Pás vyššie"), this, [this] { MoveBand(-1); });
  pBar->addAction(QStringLiteral("Pás nižšie"), this, [this] { MoveBand(1); });
  pBar->addSeparator();
  const std::pair<TTool, QString> aTools[] = {{TTool::Text, QStringLiteral("Text")},
                                              {TTool::Line, QStringLiteral("Čiara")},
                                              {TTool::Rectangle, QStringLiteral("Obdĺžnik")},
                                              {TTool::Picture, QStringLiteral("Obrázok")},
                                              {TTool::QrCode, QStringLiteral("QR kód")}};
  for (const auto& [nTool, sCaption] : aTools)
    pBar->addAction(sCaption, this, [this, nTool] {
          // Choosing a tool changes nothing in the template yet; the object is made when the view
          // answers with PlaceRequested.
          nPendingTool = nTool;
          pView->bPlacing = true;
        })
        ->setToolTip(QStringLiteral("Kliknite do pásu, kam sa má objekt vložiť"));
  pBar->addAction(QStringLiteral("Zrušiť objekt"), this, [this] { RemoveObject(); });
  return pBar;
}

bool TSYS_ReportDesigner::Open(const QString& sName) {
  // Reading and checking happen in a local report, so a failure leaves the open template, its undo
  // steps and the selection untouched.
  TSYS_Report loaded;
  try {
    loaded.LoadFromFile(sName);
    loaded.Check();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  sFile = QFileInfo(sName).absoluteFilePath();
  // Name and folder are carried over apart from the XML, as Validate and Preview also do when they
  // rebuild the report.
  report.SetTemplateName(loaded.TemplateName());
  report.SetFolder(loaded.Folder());
  report.LoadFromData(loaded.ToXml());
  // The undo snapshots and the selected names belong to the previous template; kept, an undo would
  // bring that template back under the new file name.
  aUndo.clear();
  aRedo.clear();
  bModified = false;
  nPage = 0;
  sBand.clear();
  sObject.clear();
  setWindowTitle(QStringLiteral("Návrhár zostavy - %1").arg(QFileInfo(sFile).fileName()));
  Refresh();
  return true;
}

void TSYS_ReportDesigner::SetData(std::shared_ptr<const TSYS_ReportDesignData> p) {
  pData = std::move(p);
  FillExpressions();
}

// ---- selection ----

void TSYS_ReportDesigner::SelectPage(int nIndex) {
  // The inner max keeps the upper bound from falling to -1 in a report without pages. With three
  // pages index 5 becomes 2; with none the result is 0 and SelectedPage returns null.
  nPage = std::clamp(nIndex, 0, std::max(0, int(report.Pages().size()) - 1));
  sBand.clear();
  sObject.clear();
  Refresh();
}

void TSYS_ReportDesigner::SelectBand(const QString& sName) {
  // An unknown name gives a null band, which clears the selection and leaves the page as it is.
  TSYS_ReportBand* pBand = report.FindBand(sName);
  OnSelected(pBand, nullptr);
}

void TSYS_ReportDesigner::SelectObject(const QString& sName) {
  TSYS_ReportObject* pObject = report.FindObject(sName);
  OnSelected(pObject ? report.BandOf(*pObject) : nullptr, pObject);
}

// Takes pointers but keeps only names. A band on another page switches nPage and refreshes first,
// so that the view already shows that page when SetSelection hands it the band and object. A null
// band stays on the current page, whose properties are then listed.
void TSYS_ReportDesigner::OnSelected(TSYS_ReportBand* pBand, TSYS_ReportObject* pObject) {
  if (pBand)
    if (TSYS_ReportPage* pPage = report.PageOf(*pBand))
      for (int i = 0; i < int(report.Pages().size()); ++i)
        if (report.Pages()[i].get() == pPage && i != nPage) {
          nPage = i;
          sBand = pBand->Name();
          Refresh();
        }
  sBand = pBand ? pBand->Name() : QString();
  sObject = pObject ? pObject->Name() : QString();
  pView->SetSelection(pBand, pObject);
  FillProperties();
}

TSYS_ReportPage* TSYS_ReportDesigner::SelectedPage() const {
  return nPage < int(report.Pages().size()) ? report.Pages()[nPage].get() : nullptr;
}

TSYS_ReportBand* TSYS_ReportDesigner::SelectedBand() const {
  // Looked up anew on each call, because Restore reloads the report; a pointer obtained here must
  // not be used after a restore.
  return sBand.isEmpty() ? nullptr : report.FindBand(sBand);
}

TSYS_ReportObject* TSYS_ReportDesigner::SelectedObject() const {
  return sObject.isEmpty() ? nullptr : report.FindObject(sObject);
}

// ---- changes ----

// The template as its file would hold it reads back and compiles.
void TSYS_ReportDesigner::Validate(const QByteArray& aXml) const {
  // Works on a report of its own, so the edited one is not disturbed. Failure comes out as
  // EKolmar, which Commit and Write turn into a message and false.
  TSYS_Report check;
  check.SetTemplateName(report.TemplateName());
  check.SetFolder(report.Folder());
  check.LoadFromData(aXml);
  check.Check();
}

bool TSYS_ReportDesigner::Commit(const QByteArray& aBefore) {
  const QByteArray aAfter = report.ToXml();
  // No difference means no undo step and the redo steps survive. The refresh is still needed, for
  // instance to put back a property cell whose typed text did not change the template.
  if (aAfter == aBefore) {
    Refresh();
    return true;
  }
  try {
    Validate(aAfter);
  } catch (const EKolmar& e) {
    // The old state is back before the failure is reported, so the report no longer holds the
    // refused change at that point.
    Restore(aBefore);
    SYS_Error->SetFail(e.Text());
    return false;
  }
  aUndo.push_back(aBefore);
  // The redo snapshots continued from the state just left; after a new change they no longer
  // follow from the present one.
  aRedo.clear();
  bModified = true;
  Refresh();
  return true;
}

// fChange may alter the report and the selection freely: if it throws EKolmar, or if Commit
// refuses the result, the XML taken here is loaded again. Pointers captured by fChange are good
// only while it runs, since either failure reloads the report.
bool TSYS_ReportDesigner::Apply(const std::function<void()>& fChange) {
  const QByteArray aBefore = report.ToXml();
  try {
    fChange();
  } catch (const EKolmar& e) {
    Restore(aBefore);
    SYS_Error->SetFail(e.Text());
    return false;
  }
  return Commit(aBefore);
}

void TSYS_ReportDesigner::Restore(const QByteArray& aXml) {
  report.LoadFromData(aXml);
  // A refused change may already have selected the band or object it added, and an undo may remove
  // the selected one. Names no longer found are dropped here, and Refresh clamps the page index in
  // the same way.
  if (!report.FindBand(sBand))
    sBand.clear();
  if (!report.FindObject(sObject))
    sObject.clear();
  Refresh();
}

std::vector<TSYS_ReportDesignProperties::TProperty> TSYS_ReportDesigner::SelectedProperties() const {
  if (TSYS_ReportObject* pObject = SelectedObject())
    return TSYS_ReportDesignProperties::OfObject(*pObject);
  if (TSYS_ReportBand* pBand = SelectedBand())
    return TSYS_ReportDesignProperties::OfBand(*pBand);
  if (TSYS_ReportPage* pPage = SelectedPage())
    return TSYS_ReportDesignProperties::OfPage(*pPage);
  return {};
}

bool TSYS_ReportDesigner::SetProperty(const QString& sLabel, const QString& sValue) {
  return Apply([&] {
    // The properties are collected at the moment of the change, so the label applies to whatever
    // is selected then. A property without fSet is read-only and ends in the throw below, which
    // Apply turns into a message.
    for (const auto& p : SelectedProperties())
      if (p.sLabel == sLabel && p.fSet) {
        p.fSet(sValue);
        return;
      }
    throw EKolmar(QStringLiteral("Vlastnosť \"%1\" sa nedá zmeniť !").arg(sLabel));
  });
}

bool TSYS_ReportDesigner::AddPage() {
  return Apply([&] {
    // Counting starts at the number of pages plus one and skips names in use: with Page1 and Page3
    // it tries Page3, finds it taken and settles on Page4.
    int n = int(report.Pages().size()) + 1;
    while (report.FindPage(QStringLiteral("Page%1").arg(n)))
      ++n;
    report.AddPage(QStringLiteral("Page%1").arg(n));
    nPage = int(report.Pages().size()) - 1;
    sBand.clear();
    sObject.clear();
  });
}

bool TSYS_ReportDesigner::RemovePage() {
  TSYS_ReportPage* pPage = SelectedPage();
  if (!pPage || report.Pages().size() < 2) {
    SYS_Error->SetFail(QStringLiteral("Zostava musí mať aspoň jednu stranu !"));
    return false;
  }
  return Apply([&] {
    report.RemovePage(*pPage);
    // Selects the page before the removed one: removing index 2 leaves index 1 selected, removing
    // index 0 stays at 0.
    nPage = std::max(0, nPage - 1);
    sBand.clear();
    sObject.clear();
  });
}

QString TSYS_ReportDesigner::NewBandName(TReportBandKind nKind) const {
  const QString sBase = BandBaseNames().value(int(nKind));
  QString sName = sBase;
  // Bands and objects are both searched, so a new band never takes an object's name. With
  // PageHeader already present the next one is PageHeader2, then PageHeader3.
  for (int n = 2; report.FindBand(sName) || report.FindObject(sName); ++n)
    sName = sBase + QString::number(n);
  return sName;
}

bool TSYS_ReportDesigner::AddBand(TReportBandKind nKind) {
  TSYS_ReportPage* pPage = SelectedPage();
  if (!pPage)
    return false;
  return Apply([&] {
    // Taken before the new band exists, because sBand is overwritten at the end of the change.
    const TSYS_ReportBand* pAfter = SelectedBand();
    TSYS_ReportBand& band = report.AddBand(*pPage, nKind, NewBandName(nKind));
    band.Height = 20;
    const QStringList aExpressions = Expressions();
    // A group band starts with the first expression on offer as its condition, or Page# if the
    // list is empty, so it is not left without one.
    if (nKind == TReportBandKind::GroupHeader)
      band.Condition = aExpressions.value(0, QStringLiteral("Page#"));
    if (nKind == TReportBandKind::MasterData || nKind == TReportBandKind::DetailData) // the run's first dataset
      band.DataSet = pData && !pData->DataSetNames().isEmpty() ? pData->DataSetNames().front()
                                                               : QStringLiteral("Master Data");
    // The selected band may be gone or lie on another page; then the new band stays where AddBand
    // put it. Otherwise it moves right behind: with index 1 selected among four bands, the new one
    // goes to index 2.
    if (pAfter && report.PageOf(*pAfter) == pPage) {
      const auto& a = pPage->Bands();
      const int nAfter = int(std::find_if(a.begin(), a.end(), [&](const auto& p) { return p.get() == pAfter; }) -
                             a.begin());
      report.MoveBand(band, nAfter + 1);
    }
    sBand = band.Name();
    sObject.clear();
  });
}

bool TSYS_ReportDesigner::RemoveBand() {
  TSYS_ReportBand* pBand = SelectedBand();
  if (!pBand)
    return false;
  return Apply([&] {
    report.RemoveBand(*pBand);
    // The selected object goes with its band, so both names are cleared.
    sBand.clear();
    sObject.clear();
  });
}

bool TSYS_ReportDesigner::MoveBand(int nDelta) {
  TSYS_ReportBand* pBand = SelectedBand();
  TSYS_ReportPage* pPage = pBand ? report.PageOf(*pBand) : nullptr;
  if (!pPage)
    return false;
  const auto& a = pPage->Bands();
  // The position is found by address in the page's band list. The target index is not limited
  // here, so moving the first band up asks report.MoveBand for -1.
  const int nIndex = int(std::find_if(a.begin(), a.end(), [&](const auto& p) { return p.get() == pBand; }) - a.begin());
  return Apply([&] { report.MoveBand(*pBand, nIndex + nDelta); });
}

bool TSYS_ReportDesigner::AddObject(TTool nTool, const QString& sBandName, QPointF pos) {
  TSYS_ReportBand* pBand = report.FindBand(sBandName);
  if (!pBand)
    return false;
  QString sPicture;
  // The file is asked for and tested before Apply, so a cancelled question or an unreadable image
  // leaves the template alone and adds no undo step.
  if (nTool == TTool::Picture) {
    sPicture = SYS_Prompter().OpenFileName(QStringLiteral("Obrázok"), report.Folder(),
                                           QStringLiteral("Obrázky|*.png *.jpg *.jpeg *.bmp *.gif"));
    if (sPicture.isEmpty())
      return false;
    // The image is really decoded, so a file that merely carries a picture extension is turned
    // away.
    if (QImageReader(sPicture).read().isNull()) {
      SYS_Error->SetFail(QStringLiteral("Súbor %1 nie je obrázok !").arg(sPicture));
      return false;
    }
    // A picture beside the template stays relative, so the template moves with it.
    const QString sRelative = QDir(report.Folder()).relativeFilePath(sPicture);
    // A path beginning with ".." leads out of the template's folder, so the path as chosen is
    // kept. For a file on another Windows drive relativeFilePath returns an absolute path, which
    // passes this test and is stored as such.
    if (!sRelative.startsWith(QStringLiteral("..")))
      sPicture = sRelative;
  }
  return Apply([&] {
    // A rectangle has no kind of its own: it falls through to Text and differs only by the frame
    // set below and its empty text.
    const TReportObjectKind nKind = nTool == TTool::Line        ? TReportObjectKind::Line
                                    : nTool == TTool::Picture   ? TReportObjectKind::Picture
                                    : nTool == TTool::QrCode    ? TReportObjectKind::QrCode
                                                                : TReportObjectKind::Text;
    TSYS_ReportObject& object = report.AddObject(*pBand, nKind);
    object.Left = TSYS_ReportDesignView::Snap(std::max(0.0, pos.x()));
    object.Top = TSYS_ReportDesignView::Snap(std::max(0.0, pos.y()));
    const QSizeF size = ToolSize(nTool);
    object.Width = size.width();
    object.Height = size.height();
    if (nTool == TTool::Text)
      object.Text = QStringLiteral("Text");
    if (nTool == TTool::Rectangle)
      object.Frame = frAll;
    object.Picture = sPicture;
    // The band grows to hold the new object but never shrinks: a QR code 96 high placed at the top
    // of a band 20 high makes the band 96 high.
    pBand->Height = std::max(pBand->Height, object.Top + object.Height);
    sBand = pBand->Name();
    sObject = object.Name();
  });
}

bool TSYS_ReportDesigner::RemoveObject() {
  TSYS_ReportObject* pObject = SelectedObject();
  if (!pObject)
    return false;
  return Apply([&] {
    report.RemoveObject(*pObject);
    // sBand stays, so the object's band is selected afterwards.
    sObject.clear();
  });
}

bool TSYS_ReportDesigner::Nudge(double nDx, double nDy, bool bResize) {
  TSYS_ReportObject* pObject = SelectedObject();
  TSYS_ReportBand* pBand = SelectedBand();
  // Without an object only a resize of the selected band makes sense; a band has no position to
  // move, and nDx is then ignored.
  if (!pObject && !(pBand && bResize))
    return false;
  return Apply([&] {
    if (!pObject)
      pBand->Height = std::max(0.0, pBand->Height + nDy);
    else if (bResize) {
      // The width keeps at least one grid step, while the height may reach 0, which a horizontal
      // line needs. Moving stops at the band's left and top edge: Left 4 with nDx -8 gives 0.
      pObject->Width = std::max(TSYS_ReportDesignView::nGrid, pObject->Width + nDx);
      pObject->Height = std::max(0.0, pObject->Height + nDy);
    } else {
      pObject->Left = std::max(0.0, pObject->Left + nDx);
      pObject->Top = std::max(0.0, pObject->Top + nDy);
    }
  });
}

bool TSYS_ReportDesigner::InsertExpression(const QString& sExpression) {
  TSYS_ReportObject* pObject = SelectedObject();
  if (!pObject || (pObject->Kind() != TReportObjectKind::Text && pObject->Kind() != TReportObjectKind::QrCode)) {
    SYS_Error->SetFail(QStringLiteral("Vyberte textový objekt alebo QR kód !"));
    return false;
  }
  // With the text "Strana " and the expression Page# the result is "Strana [Page#]". An insertion
  // that does not compile is taken back by Commit.
  return Apply([&] { pObject->Text += QLatin1Char('[') + sExpression + QLatin1Char(']'); });
}

bool TSYS_ReportDesigner::Undo() {
  if (aUndo.isEmpty())
    return false;
  // The present state is saved before Restore replaces it. Both lists are already up to date when
  // Restore calls Refresh, which sets the two buttons from them. The snapshot is not checked
  // again, as it was a state accepted earlier.
  aRedo.push_back(report.ToXml());
  Restore(aUndo.takeLast());
  // Set even when the undo leads back to the state last saved, so closing then still asks.
  bModified = true;
  return true;
}

bool TSYS_ReportDesigner::Redo() {
  if (aRedo.isEmpty())
    return false;
  // Mirrors Undo and must not go through Commit, which would clear the remaining redo steps.
  aUndo.push_back(report.ToXml());
  Restore(aRedo.takeLast());
  bModified = true;
  return true;
}

QStringList TSYS_ReportDesigner::Expressions() const {
  QStringList a = pData ? pData->Expressions() : QStringList{QStringLiteral("Page#"), QStringLiteral("TotalPages#")};
  // The template's variables go in front of the last two entries, which keeps Page# and
  // TotalPages# at the end; the list must therefore hold at least two entries. With the default
  // list and a variable X the result is X, Page#, TotalPages#.
  for (const QString& sName : report.VariableNames())
    if (!a.contains(sName))
      a.insert(a.size() - 2, sName);
  return a;
}

// ---- saving ----

bool TSYS_ReportDesigner::IsDelivered(const QString& sTarget) const {
  // Only an existing file counts as delivered, so saving under a new name inside that folder is
  // not held back here. Comparing as QDir looks at the directories, not at the spelling of the
  // paths.
  return !sDeliveredFolder.isEmpty() && QFileInfo::exists(sTarget) &&
         QFileInfo(sTarget).absoluteDir() == QDir(sDeliveredFolder);
}

bool TSYS_ReportDesigner::Write(const QString& sTarget) {
  try {
    const QByteArray aXml = report.ToXml();
    // Checked before the writer runs, so a template that does not read back never replaces the
    // file.
    Validate(aXml);
    TSYS_ReportWriter(report).Save(sTarget);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  // File name, title and the modified flag change only after a successful save; after a failure
  // the designer still counts as changed.
  sFile = QFileInfo(sTarget).absoluteFilePath();
  bModified = false;
  setWindowTitle(QStringLiteral("Návrhár zostavy - %1").arg(QFileInfo(sFile).fileName()));
  return true;
}

bool TSYS_ReportDesigner::Save() {
  // Without an IsAdministrator callback nobody counts as an administrator. A refusal leads on to
  // SaveAs, whose result becomes the result of Save.
  if (IsDelivered(sFile) && !(IsAdministrator && IsAdministrator())) {
    SYS_Error->SetFail(QStringLiteral("Šablónu dodanú s programom môže zmeniť len administrátor.\r"
                                      "Uložte ju pod vlastným názvom."));
    return SaveAs();
  }
  return Write(sFile);
}

bool TSYS_ReportDesigner::SaveAs() {
  // Suggests a name that differs from the opened one: faktura.xml gives faktura_vlastna.xml.
  const QString sTarget = SYS_Prompter().SaveFileName(
      QStringLiteral("Uložiť šablónu ako"), QFileInfo(sFile).completeBaseName() + QStringLiteral("_vlastna.xml"),
      QStringLiteral("Šablóny zostáv|*.xml"), QStringLiteral("xml"));
  if (sTarget.isEmpty())
    return false;
  if (IsDelivered(sTarget) && !(IsAdministrator && IsAdministrator())) {
    SYS_Error->SetFail(QStringLiteral("Šablónu %1 dodanú s programom môže prepísať len administrátor !")
                           .arg(QFileInfo(sTarget).fileName()));
    return false;
  }
  // Pictures named relative to the old folder would not be found beside the new file.
  if (QFileInfo(sTarget).absoluteDir() != QDir(report.Folder())) {
    const QString sOld = report.Folder();
    for (const auto& p : report.Pages()) {
      // Already absolute paths pass through absoluteFilePath unchanged; an empty one is skipped,
      // since it would turn into the folder itself.
      if (!p->Background.isEmpty())
        p->Background = QDir(sOld).absoluteFilePath(p->Background);
      for (const auto& b : p->Bands())
        for (const auto& o : b->Objects())
          if (o->Kind() == TReportObjectKind::Picture && !o->Picture.isEmpty())
            o->Picture = QDir(sOld).absoluteFilePath(o->Picture);
    }
    report.SetFolder(QFileInfo(sTarget).absolutePath());
    report.SetTemplateName(QFileInfo(sTarget).fileName());
  }
  return Write(sTarget);
}

TSYS_ReportPreview* TSYS_ReportDesigner::Preview() {
  try {
    // Runs a copy, because Link attaches the run's data to the report it gets and the edited
    // template has to stay free of it.
    TSYS_Report run;
    run.SetTemplateName(report.TemplateName());
    run.SetFolder(report.Folder());
    run.LoadFromData(report.ToXml());
    if (pData)
      pData->Link(run);
    TSYS_PreparedReport prepared = run.Prepare();
    auto* pPreview = new TSYS_ReportPreview;
    // The window deletes itself on closing, so a caller must not rely on the returned pointer
    // after that.
    pPreview->setAttribute(Qt::WA_DeleteOnClose);
    pPreview->setWindowTitle(QStringLiteral("Náhľad návrhu - %1").arg(report.TemplateName()));
    pPreview->SetReport(std::move(prepared));
    pPreview->show();
    return pPreview;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return nullptr;
  }
}

void TSYS_ReportDesigner::closeEvent(QCloseEvent* pEvent) {
  if (bModified) {
    const TAnswer n = SYS_Prompter().Question(QStringLiteral("Šablóna bola zmenená. Uložiť zmeny?"), true);
    // The window stays open on Cancel and also when the save fails or its file question is
    // cancelled, so no change is lost without the user's No.
    if (n == TAnswer::Cancel || (n == TAnswer::Yes && !Save())) {
      pEvent->ignore();
      return;
    }
  }
  pEvent->accept();
}

// ---- showing ----

void TSYS_ReportDesigner::Refresh() {
  // The index is clamped first, since the page list and SelectedPage below depend on it. The view
  // then gets its page before the selection that lies on it.
  nPage = std::clamp(nPage, 0, std::max(0, int(report.Pages().size()) - 1));
  cmbPage->clear();
  for (const auto& p : report.Pages())
    cmbPage->addItem(p->Name());
  cmbPage->setCurrentIndex(nPage);
  pView->SetPage(&report, SelectedPage());
  TSYS_ReportObject* pObject = SelectedObject();
  pView->SetSelection(pObject ? report.BandOf(*pObject) : SelectedBand(), pObject);
  actUndo->setEnabled(CanUndo());
  actRedo->setEnabled(CanRedo());
  FillProperties();
  FillExpressions();
}

void TSYS_ReportDesigner::FillProperties() {
  const auto a = SelectedProperties();
  bFilling = true;
  tblProperties->clearContents();
  tblProperties->setRowCount(int(a.size()));
  for (int i = 0; i < int(a.size()); ++i) {
    auto* pLabel = new QTableWidgetItem(a[i].sLabel);
    // Enabled alone, without the editable flag, makes the label read-only; values without a setter
    // get the same treatment.
    pLabel->setFlags(Qt::ItemIsEnabled);
    tblProperties->setItem(i, 0, pLabel);
    auto* pValue = new QTableWidgetItem(a[i].sValue);
    if (!a[i].fSet)
      pValue->setFlags(Qt::ItemIsEnabled);
    tblProperties->setItem(i, 1, pValue);
    if (!a[i].aChoices.isEmpty()) {
      auto* pCombo = new QComboBox;
      pCombo->addItems(a[i].aChoices);
      pCombo->setCurrentText(a[i].sValue);
      // Copied for the handler, because the vector and the table row are gone or replaced by the
      // time a choice arrives.
      const QString sLabel = a[i].sLabel;
      connect(pCombo, &QComboBox::textActivated, this, [this, sLabel](const QString& s) {
        // The list is filled anew by the change: leave the combo box's signal first.
        QMetaObject::invokeMethod(this, [this, sLabel, s] { SetProperty(sLabel, s); }, Qt::QueuedConnection);
      });
      tblProperties->setCellWidget(i, 1, pCombo);
    }
  }
  tblProperties->resizeColumnToContents(0);
  bFilling = false;
}

void TSYS_ReportDesigner::FillExpressions() {
  const QStringList a = Expressions();
  QStringList aShown;
  for (int i = 0; i < lstExpressions->count(); ++i)
    aShown << lstExpressions->item(i)->text();
  // Refresh comes here after every change, so an unchanged list is left standing with its scroll
  // position. It also matters on a double click: the insertion refreshes while the clicked item's
  // signal is still running, and clearing would delete that item.
  if (aShown == a)
    return;
  lstExpressions->clear();
  lstExpressions->addItems(a);
}
