/*
 * Shows a prepared report in a window with controls for pages, zoom, search and outline, and
 * passes it on to printing, export and mail. SetReport takes the report over; ShowReport then
 * clears the search, gives the view the report and applies the zoom, which ends in GoToPage. The
 * current page, counted from zero, changes from two sides: GoToPage sets it and scrolls,
 * OnScrolled reads it from the scroll bar, and bScrolling keeps the second from answering the
 * first. The view points to this window's report member, so a change to its sheets has to go
 * through ShowReport.
 */
#include "system/ui/report/SYS_ReportPreview.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/ui/report/SYS_ReportPageView.h"

#include <QComboBox>
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The zoom choices of the tool bar: the two fitting modes, then percentages.
constexpr int aPercents[] = {50, 75, 100, 125, 150, 200};
// The rows before the percentages in the zoom box: row 4 is aPercents[2], 100 %. BuildToolBar has
// to add the rows in this order.
constexpr int nFixedChoices = 2;

} // namespace

TSYS_ReportPreview::TSYS_ReportPreview(QWidget* pParent) : QWidget(pParent) {
  setWindowTitle(QStringLiteral("Náhľad zostavy"));
  pView = new TSYS_ReportPageView;
  pScroll = new QScrollArea;
  // The scroll area is not told to resize its widget, so ApplyZoom has to set the view's size.
  pScroll->setWidget(pView);
  pScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  pOutline = new QTreeWidget;
  pOutline->setHeaderLabel(QStringLiteral("Osnova"));
  pOutline->hide();
  connect(pOutline, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* pItem) { GoToOutline(pItem->data(0, Qt::UserRole).toInt()); });
  // Covers activation from the keyboard, which sends no click. Where a click also activates, going
  // to the same entry twice changes nothing.
  connect(pOutline, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* pItem) { GoToOutline(pItem->data(0, Qt::UserRole).toInt()); });
  auto* pSplitter = new QSplitter;
  pSplitter->addWidget(pOutline);
  pSplitter->addWidget(pScroll);
  // Extra width goes to the sheets, while the outline keeps its own.
  pSplitter->setStretchFactor(1, 1);
  pSplitter->setSizes({220, 680});
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->setSpacing(0);
  pLayout->addWidget(BuildToolBar());
  pLayout->addWidget(pSplitter, 1);
  connect(pScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &TSYS_ReportPreview::OnScrolled);
  // Moving the splitter or showing the outline resizes the scroll area but not this window, so
  // resizeEvent alone would miss it and a fitting zoom would go stale.
  pScroll->installEventFilter(this);
  connect(pView, &TSYS_ReportPageView::Clicked, this, [this](int nSheet, QPointF pos) { ClickAt(nSheet, pos); });
  resize(900, 700);
}

TSYS_ReportPreview::~TSYS_ReportPreview() = default;

QWidget* TSYS_ReportPreview::BuildToolBar() {
  auto* pBar = new QToolBar;
  pBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  pBar->addAction(QStringLiteral("Tlačiť"), this, [this] { Print(); });
  pBar->addAction(QStringLiteral("Otvoriť"), this, [this] { LoadReport(); })
      ->setToolTip(QStringLiteral("Otvoriť uloženú pripravenú zostavu"));
  pBar->addAction(QStringLiteral("Uložiť"), this, [this] { SaveReport(); })
      ->setToolTip(QStringLiteral("Uložiť pripravenú zostavu do súboru"));
  auto* pExport = new QToolButton;
  pExport->setText(QStringLiteral("Export"));
  pExport->setPopupMode(QToolButton::InstantPopup);
  auto* pMenu = new QMenu(pExport);
  for (TReportExportKind nKind : {TReportExportKind::Pdf, TReportExportKind::Docx, TReportExportKind::Rtf,
                                  TReportExportKind::Xlsx, TReportExportKind::Csv, TReportExportKind::Html,
                                  TReportExportKind::Text, TReportExportKind::Png})
    pMenu->addAction(TSYS_ReportExport::Caption(nKind), this, [this, nKind] { Export(nKind); });
  pMenu->addSeparator();
  pMenu->addAction(QStringLiteral("Odoslať e-mailom"), this, [this] { SendMail(); });
  pExport->setMenu(pMenu);
  pBar->addWidget(pExport);
  pBar->addAction(QStringLiteral("PDF"), this, [this] { Export(TReportExportKind::Pdf); })
      ->setToolTip(QStringLiteral("Rýchly export do PDF"));
  pBar->addSeparator();
  actOutline = pBar->addAction(QStringLiteral("Osnova"), this, &TSYS_ReportPreview::ShowOutline);
  actOutline->setCheckable(true);
  actOutline->setToolTip(QStringLiteral("Osnova zostavy: skupiny a ich strany"));
  pBar->addAction(QStringLiteral("Nastavenie strany"), this, [this] { PageSetup(); })
      ->setToolTip(QStringLiteral("Papier, orientácia a okraje"));
  actEdit = pBar->addAction(QStringLiteral("Upraviť"), this, [this] { Edit(); });
  actEdit->setToolTip(QStringLiteral("Upraviť šablónu zostavy"));
  // Stays off until SetEditor brings a function to call.
  actEdit->setEnabled(false);
  pBar->addSeparator();

  pBar->addAction(QStringLiteral("|<"), this, &TSYS_ReportPreview::FirstPage)->setToolTip(QStringLiteral("Prvá strana"));
  pBar->addAction(QStringLiteral("<"), this, &TSYS_ReportPreview::PriorPage)
      ->setToolTip(QStringLiteral("Predchádzajúca strana"));
  edtPage = new QSpinBox;
  edtPage->setRange(1, 1);
  edtPage->setToolTip(QStringLiteral("Strana"));
  // The box counts from 1, GoToPage from 0. Waiting for the end of editing avoids a jump to page 1
  // while 12 is being typed.
  connect(edtPage, &QSpinBox::editingFinished, this, [this] { GoToPage(edtPage->value() - 1); });
  pBar->addWidget(edtPage);
  lblPages = new QLabel;
  lblPages->setContentsMargins(4, 0, 4, 0);
  pBar->addWidget(lblPages);
  pBar->addAction(QStringLiteral(">"), this, &TSYS_ReportPreview::NextPage)
      ->setToolTip(QStringLiteral("Nasledujúca strana"));
  pBar->addAction(QStringLiteral(">|"), this, &TSYS_ReportPreview::LastPage)
      ->setToolTip(QStringLiteral("Posledná strana"));
  pBar->addSeparator();

  cmbZoom = new QComboBox;
  cmbZoom->addItem(QStringLiteral("Šírka strany"));
  cmbZoom->addItem(QStringLiteral("Celá strana"));
  for (int n : aPercents)
    cmbZoom->addItem(QStringLiteral("%1 %").arg(n));
  // QComboBox sends activated for a choice by the user and not for setCurrentIndex, so SetZoom can
  // move the box without being called again.
  connect(cmbZoom, &QComboBox::activated, this, &TSYS_ReportPreview::OnZoomChosen);
  pBar->addWidget(cmbZoom);
  pBar->addSeparator();

  edtFind = new QLineEdit;
  edtFind->setPlaceholderText(QStringLiteral("Hľadať text"));
  edtFind->setClearButtonEnabled(true);
  edtFind->setMaximumWidth(200);
  connect(edtFind, &QLineEdit::returnPressed, this, &TSYS_ReportPreview::OnFind);
  pBar->addWidget(edtFind);
  pBar->addAction(QStringLiteral("Hľadať"), this, &TSYS_ReportPreview::OnFind);
  return pBar;
}

void TSYS_ReportPreview::SetEditor(std::function<void()> fEdit) {
  fEditor = std::move(fEdit);
  // An empty function switches the button off again.
  actEdit->setEnabled(bool(fEditor));
}

void TSYS_ReportPreview::SetReport(TSYS_PreparedReport r) {
  report = std::move(r);
  // Has to precede ShowReport, whose last step scrolls to nPage. As the page is then already 0, no
  // PageChanged is sent for a new report.
  nPage = 0;
  ShowReport();
}

void TSYS_ReportPreview::ShowReport() {
  // The last hit is a pair of indexes into the former sheets and means nothing in the new ones.
  nFoundPage = nFoundItem = -1;
  sFindText.clear();
  pView->SetHighlight(-1, -1);
  // The view works out its sheet tops here, and ApplyZoom needs them to find the page. This is
  // also why a changed report has to be set again although the pointer is the same.
  pView->SetReport(&report);
  FillOutline();
  ApplyZoom();
}

// The entries as a tree: each under the last entry of a lower level before it.
void TSYS_ReportPreview::FillOutline() {
  pOutline->clear();
  std::vector<QTreeWidgetItem*> aParents;
  for (int i = 0; i < int(report.aOutline.size()); ++i) {
    const auto& entry = report.aOutline[i];
    // aParents holds the path to the last entry and is cut to the new entry's level. Levels 0, 1,
    // 1, 0 give a root with two children and a second root; a level 2 straight after a level 0
    // hangs under that 0.
    while (!aParents.empty() && int(aParents.size()) > entry.nLevel)
      aParents.pop_back();
    auto* pItem = aParents.empty() ? new QTreeWidgetItem(pOutline) : new QTreeWidgetItem(aParents.back());
    pItem->setText(0, entry.sText);
    pItem->setToolTip(0, QStringLiteral("Strana %1").arg(entry.nSheet + 1));
    // The entry's number in aOutline, which GoToOutline gets back from a click; the place in the
    // tree does not tell it.
    pItem->setData(0, Qt::UserRole, i);
    aParents.push_back(pItem);
  }
  pOutline->expandAll();
}

void TSYS_ReportPreview::ShowOutline(bool bShow) {
  pOutline->setVisible(bShow);
  // setChecked does not send triggered, so this keeps the button right for calls from code without
  // coming back here.
  actOutline->setChecked(bShow);
}

// isHidden asks for the outline's own state; isVisible would also be false while the whole window
// is not shown.
bool TSYS_ReportPreview::OutlineShown() const { return !pOutline->isHidden(); }

void TSYS_ReportPreview::GoToOutline(int nEntry) {
  if (nEntry < 0 || nEntry >= int(report.aOutline.size()))
    return;
  const auto& entry = report.aOutline[nEntry];
  for (QTreeWidgetItemIterator it(pOutline); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toInt() == nEntry)
      pOutline->setCurrentItem(*it);
  GoToPage(entry.nSheet);
  // GoToPage has stopped at the top of the sheet, and this second step goes down to the entry:
  // nTop 300 at scale 1.5 is 450 pixels lower, less 6 for the gap. The flag keeps the page at the
  // entry's sheet even where the scroll bar reaches its end early.
  bScrolling = true;
  pScroll->verticalScrollBar()->setValue(pView->SheetRect(entry.nSheet).top() + qRound(entry.nTop * pView->Scale()) -
                                         TSYS_ReportPageView::nGap / 2);
  bScrolling = false;
}

// The first sheet stands for the whole report; without sheets the default setup is returned.
TSYS_PageSetup TSYS_ReportPreview::CurrentPageSetup() const {
  TSYS_PageSetup setup;
  if (report.aSheets.empty())
    return setup;
  const auto& sheet = report.aSheets.front();
  // From 1/96 inch to millimetres, with a landscape sheet turned back, since the paper is given
  // upright. A landscape sheet of 1122.5 by 793.7 gives 297 by 210, then 210 by 297. Rounding to
  // tenths removes the remains of the conversion.
  setup.paperMm = sheet.size * 25.4 / 96.0;
  if (sheet.nOrientation == QPageLayout::Landscape)
    setup.paperMm.transpose();
  setup.paperMm = QSizeF(std::round(setup.paperMm.width() * 10) / 10, std::round(setup.paperMm.height() * 10) / 10);
  setup.nOrientation = sheet.nOrientation;
  setup.margins = sheet.margins;
  return setup;
}

void TSYS_ReportPreview::ApplyPageSetup(const TSYS_PageSetup& setup) {
  // The sheets change first, because ShowReport makes the view measure them anew. It also drops
  // the last hit, so the next search begins at the page in sight.
  report.ApplyPageSetup(setup.paperMm, setup.nOrientation, setup.margins);
  const int nShown = nPage;
  ShowReport();
  GoToPage(nShown);
}

bool TSYS_ReportPreview::PageSetup() {
  if (PageCount() == 0)
    return false;
  TSYS_PageSetupDialog dialog(CurrentPageSetup(), this);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  ApplyPageSetup(dialog.Setup());
  return true;
}

bool TSYS_ReportPreview::SaveReport() {
  const QString sExt = TSYS_PreparedReport::FileExtension();
  const QString sFile = SYS_Prompter().SaveFileName(QStringLiteral("Uložiť pripravenú zostavu"), sExportName + u'.' + sExt,
                                                    QStringLiteral("Pripravená zostava|*.") + sExt, sExt);
  if (sFile.isEmpty())
    return false;
  try {
    report.SaveToFile(sFile);
    return true;
  } catch (const EKolmar& e) {
    // An EKolmar ends as a message and false; exceptions of other types go on to the caller.
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

bool TSYS_ReportPreview::LoadReport() {
  const QString sExt = TSYS_PreparedReport::FileExtension();
  const QString sFile = SYS_Prompter().OpenFileName(QStringLiteral("Otvoriť pripravenú zostavu"), sExportName + u'.' + sExt,
                                                    QStringLiteral("Pripravená zostava|*.") + sExt);
  if (sFile.isEmpty())
    return false;
  try {
    // The file is read completely before SetReport is entered, so when loading raises an error the
    // report shown so far stays.
    SetReport(TSYS_PreparedReport::LoadFromFile(sFile));
    // Later exports propose the folder and name of the opened file. completeBaseName cuts just the
    // last extension, so a dot within the name survives.
    sExportName = QFileInfo(sFile).absoluteDir().filePath(QFileInfo(sFile).completeBaseName());
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

void TSYS_ReportPreview::GoToPage(int n) {
  if (PageCount() == 0)
    return;
  // Callers may step past either end: in a report of five pages -1 becomes 0 and 5 becomes 4.
  n = std::clamp(n, 0, PageCount() - 1);
  const bool bChanged = n != nPage;
  nPage = n;
  // The last sheets may be too short to scroll to the top, and the bar then stops earlier. Without
  // the flag OnScrolled would read an earlier page from that position and overwrite n.
  bScrolling = true;
  pScroll->verticalScrollBar()->setValue(pView->SheetRect(n).top() - TSYS_ReportPageView::nGap / 2);
  bScrolling = false;
  UpdatePageControls();
  if (bChanged)
    emit PageChanged(nPage);
}

void TSYS_ReportPreview::OnScrolled() {
  if (bScrolling || PageCount() == 0)
    return;
  // GoToPage leaves a sheet's top 6 pixels below the window's edge, so the probe has to lie
  // deeper. With tops 12 and 574, page 1 scrolls to 568, and 568 + 12 = 580 falls on sheet 1
  // again.
  const int n = pView->SheetAtY(pScroll->verticalScrollBar()->value() + TSYS_ReportPageView::nGap);
  if (n == nPage)
    return;
  nPage = n;
  UpdatePageControls();
  emit PageChanged(nPage);
}

void TSYS_ReportPreview::UpdatePageControls() {
  edtPage->blockSignals(true);
  // The range goes first, since QSpinBox clamps the value to the range in force: page 8 set under
  // an old range of 1 to 5 would show 5. The upper end stays at least 1 for an empty report.
  edtPage->setRange(1, std::max(1, PageCount()));
  edtPage->setValue(nPage + 1);
  edtPage->blockSignals(false);
  lblPages->setText(QStringLiteral("z %1").arg(PageCount()));
}

void TSYS_ReportPreview::SetZoom(TZoomMode nMode, int n) {
  nZoomMode = nMode;
  nPercent = std::clamp(n, 10, 800);
  // 75 % gives row 3. A percentage without a row, such as 110, leaves -1, and the box then shows
  // no choice while the zoom still applies.
  int nIndex = nMode == TZoomMode::FitWidth ? 0 : nMode == TZoomMode::WholePage ? 1 : -1;
  for (int i = 0; nIndex < 0 && i < int(std::size(aPercents)); ++i)
    if (aPercents[i] == nPercent)
      nIndex = nFixedChoices + i;
  cmbZoom->setCurrentIndex(nIndex);
  ApplyZoom();
}

void TSYS_ReportPreview::OnZoomChosen(int nIndex) {
  if (nIndex < nFixedChoices)
    SetZoom(nIndex == 0 ? TZoomMode::FitWidth : TZoomMode::WholePage);
  else
    SetZoom(TZoomMode::Percent, aPercents[nIndex - nFixedChoices]);
}

double TSYS_ReportPreview::Scale() const {
  // 100 % on a screen of 96 dpi is 1; 150 % at 120 dpi is 1.875. An empty report also ends here,
  // so the divisions below have a sheet to measure.
  if (nZoomMode == TZoomMode::Percent || PageCount() == 0)
    return nPercent / 100.0 * logicalDpiX() / 96.0;
  const QSize area = pScroll->maximumViewportSize() - QSize(2 * TSYS_ReportPageView::nGap, 2 * TSYS_ReportPageView::nGap);
  double nWidest = 0;
  for (const auto& sheet : report.aSheets)
    nWidest = std::max(nWidest, sheet.size.width());
  // The widest sheet of the report counts, so the scale stays the same from page to page. An area
  // of 916 less a bar of 16 over a sheet of 800 gives 1.125. The lower limit keeps the scale
  // positive in a tiny window, as the view divides by it.
  if (nZoomMode == TZoomMode::FitWidth) // room for the vertical scroll bar
    return std::max(0.05, (area.width() - pScroll->verticalScrollBar()->sizeHint().width()) / nWidest);
  // Here the current page alone decides, and the tighter of its two directions wins.
  const QSizeF s = report.aSheets[nPage].size;
  return std::max(0.05, std::min(area.width() / s.width(), area.height() / s.height()));
}

// The sheets at the new scale, the view at least as wide as the window so that
// they stay centred, and the same page in sight. The scroll bars follow the view's
// size at once, so no scrolling of theirs changes the page meanwhile.
void TSYS_ReportPreview::ApplyZoom() {
  bScrolling = true;
  // The scale goes first, because sizeHint below is the result of the layout it causes.
  pView->SetScale(Scale());
  const QSize need = pView->sizeHint(), area = pScroll->maximumViewportSize();
  // The bar takes width just when the sheets are higher than the window; counting it otherwise
  // would leave the view too narrow to centre them.
  const int nBar = need.height() > area.height() ? pScroll->verticalScrollBar()->sizeHint().width() : 0;
  pView->resize(std::max(need.width(), area.width() - nBar), need.height());
  bScrolling = false;
  GoToPage(nPage);
}

void TSYS_ReportPreview::resizeEvent(QResizeEvent* pEvent) {
  QWidget::resizeEvent(pEvent);
  ApplyZoom();
}

bool TSYS_ReportPreview::eventFilter(QObject* pObject, QEvent* pEvent) {
  if (pObject == pScroll && pEvent->type() == QEvent::Resize)
    ApplyZoom();
  // The resize is observed and not consumed, so the scroll area still handles it.
  return QWidget::eventFilter(pObject, pEvent);
}

bool TSYS_ReportPreview::Find(const QString& sText) {
  if (sText.isEmpty() || PageCount() == 0)
    return false;
  int nSheet = nPage, nItem = 0;
  // The same text, whatever its case, goes on after the last hit; a new text starts at the first
  // object of the current page.
  if (sText.compare(sFindText, Qt::CaseInsensitive) == 0 && nFoundPage >= 0) {
    nSheet = nFoundPage;
    nItem = nFoundItem + 1;
  }
  sFindText = sText;
  // Every object once, from the start point round to it again.
  const int nTotal = [this] {
    int n = 0;
    for (const auto& sheet : report.aSheets)
      n += int(sheet.aItems.size());
    return n;
  }();
  // Sheets without objects do not raise nSeen, so the test of nTotal is what keeps a report with
  // no objects from circling for ever.
  for (int nSeen = 0; nTotal > 0 && nSeen <= nTotal; ++nItem) {
    const auto& aItems = report.aSheets[nSheet].aItems;
    if (nItem >= int(aItems.size())) {
      nSheet = (nSheet + 1) % PageCount();
      // The loop's own increment makes this 0. With sheets of 3 and 2 objects and the last hit on
      // object 1 of sheet 1, the search starts at 2, wraps, and goes on with object 0 of sheet 0.
      nItem = -1;
      continue;
    }
    ++nSeen;
    if (aItems[nItem].sText.contains(sText, Qt::CaseInsensitive)) {
      nFoundPage = nSheet;
      nFoundItem = nItem;
      pView->SetHighlight(nSheet, nItem);
      GoToPage(nSheet);
      const QRect r = pView->ItemRect(nSheet, nItem);
      // The margins are half the box plus 20 pixels, measured from its centre, so the whole object
      // comes into view with some room around it, if the window is large enough.
      pScroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 20, r.height() / 2 + 20);
      return true;
    }
  }
  // After a miss the next search for the same text starts from the page then in sight.
  nFoundPage = nFoundItem = -1;
  pView->SetHighlight(-1, -1);
  return false;
}

void TSYS_ReportPreview::OnFind() {
  const QString s = edtFind->text().trimmed();
  if (!s.isEmpty() && !Find(s))
    SYS_Prompter().Message(TMsgKind::Info, QStringLiteral("Hľadaný text \"%1\" sa v zostave nenachádza.").arg(s));
}

int TSYS_ReportPreview::ItemAt(int nSheet, const QPointF& pos) const { return pView->ItemAt(nSheet, pos); }

bool TSYS_ReportPreview::ClickAt(int nSheet, const QPointF& pos) {
  const int nItem = ItemAt(nSheet, pos);
  if (nItem < 0)
    return false;
  const auto& item = report.aSheets[nSheet].aItems[nItem];
  // A click on an ordinary object sends nothing; for a link the tag and description go to whoever
  // is connected to ObjectClicked.
  if (!TSYS_ReportPageView::IsLink(item))
    return false;
  emit ObjectClicked(item.sTag, item.sDescription);
  return true;
}

QList<int> TSYS_ReportPreview::PaintedSheets() const {
  QList<int> a = pView->Painted().values();
  // A QSet has no order, so the sheet numbers are sorted here.
  std::sort(a.begin(), a.end());
  return a;
}

bool TSYS_ReportPreview::Print() { return TSYS_ReportPrinter::Print(report, printJob, true, this); }

QString TSYS_ReportPreview::AskFile(TReportExportKind nKind) {
  const QString sExt = TSYS_ReportExport::Extension(nKind);
  return SYS_Prompter().SaveFileName(QStringLiteral("Export zostavy"), sExportName + u'.' + sExt,
                                     TSYS_ReportExport::Caption(nKind) + QStringLiteral("|*.") + sExt, sExt);
}

bool TSYS_ReportPreview::Export(TReportExportKind nKind) {
  const QString sFile = AskFile(nKind);
  // An empty name means the user cancelled; nothing is written and the result is false.
  return !sFile.isEmpty() && TSYS_ReportExport::Save(report, nKind, sFile);
}

bool TSYS_ReportPreview::SendMail() {
  // The folder is made for the first mail and kept for later ones from this window.
  if (sMailFolder.isEmpty()) {
    QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("kolmarx-email-XXXXXX")));
    if (!dir.isValid()) {
      SYS_Error->SetFail(QStringLiteral("Dočasný priečinok sa nedá vytvoriť: %1").arg(dir.errorString()));
      return false;
    }
    dir.setAutoRemove(false); // the mail client reads the attachment after the preview may be closed
    sMailFolder = dir.path();
  }
  return TSYS_ReportExport::SendMail(report, QDir(sMailFolder).filePath(sExportName + QStringLiteral(".pdf")));
}
