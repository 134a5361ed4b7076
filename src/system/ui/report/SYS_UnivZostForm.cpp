/*
 * Lets the user pick columns and a grouping, then builds the report and the end of its query from
 * that choice. The caller fills tblPonuka and tblStruktura through the Add methods and calls Init,
 * which copies them to the controls. The buttons move captions between the two lists, marking a
 * taken one with a leading "-". CreateReport reads the controls again and finds the columns by
 * caption, so the order in ListBoxTo decides both the layout and the sorting.
 */
#include "system/ui/report/SYS_UnivZostForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString sBezStruktury = QStringLiteral("----------------");

// The leading "-" is the one mark for both heading rows and columns already taken, so a real
// caption must not begin with it.
bool Unavailable(const QString& sEntry) { return sEntry.startsWith(QLatin1Char('-')); }

// A field of the dataset Univ as expressions write it.
QString UnivField(const QString& sAtribut) { return QStringLiteral("<Univ.\"%1\">").arg(sAtribut); }

// A text literal of an expression.
QString Literal(const QString& sText) {
  // Quotes inside the text are doubled, so that they don't end the literal: it's becomes 'it''s'.
  return QLatin1Char('\'') + QString(sText).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Adds a one-line text object to the band and returns it, so that the caller can set the text and
// the data binding on the result.
TSYS_ReportObject& Memo(TSYS_Report& report, TSYS_ReportBand& band, double nLeft, double nTop, double nWidth,
                        Qt::Alignment align, bool bBold) {
  TSYS_ReportObject& memo = report.AddObject(band, TReportObjectKind::Text);
  memo.Left = nLeft;
  memo.Top = nTop;
  memo.Width = nWidth;
  memo.Height = 17;
  memo.Align = align | Qt::AlignTop;
  memo.WordWrap = false;
  memo.Font.setBold(bBold);
  return memo;
}

// Numbers go right so that their digits line up, "L" and "D" are centred, and any other kind, an
// empty one included, goes left.
Qt::Alignment Zarovnanie(const QString& sTyp) {
  if (sTyp == QLatin1String("N"))
    return Qt::AlignRight;
  if (sTyp == QLatin1String("L") || sTyp == QLatin1String("D"))
    return Qt::AlignHCenter;
  return Qt::AlignLeft;
}
} // namespace

TSYS_UnivZostForm::TSYS_UnivZostForm(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setWindowTitle(QStringLiteral("Zostava"));
  ListBoxFrom = new QListWidget(this);
  ListBoxTo = new QListWidget(this);
  cmbStruktura = new QComboBox(this);
  cmbStruktura->setEditable(false);
  btnFrom = new QPushButton(QStringLiteral(">"), this);
  btnTo = new QPushButton(QStringLiteral("<"), this);
  btnTlac = new QPushButton(QStringLiteral("&Tlač"), this);
  btnFilter = new QPushButton(QStringLiteral("&Filter"), this);
  btnSkonci = new QPushButton(QStringLiteral("&Skonči"), this);

  auto* pGrid = new QGridLayout(this);
  pGrid->addWidget(new QLabel(QStringLiteral("Ponuka položiek:"), this), 0, 0);
  pGrid->addWidget(ListBoxFrom, 1, 0, 4, 1);
  pGrid->addWidget(btnFrom, 2, 1);
  pGrid->addWidget(btnTo, 3, 1);
  pGrid->addWidget(ListBoxTo, 1, 2, 4, 1);
  pGrid->addWidget(new QLabel(QStringLiteral("Štruktúra"), this), 5, 0);
  pGrid->addWidget(cmbStruktura, 6, 0, 1, 3);
  auto* pButtons = new QHBoxLayout;
  pButtons->addStretch();
  pButtons->addWidget(btnTlac);
  pButtons->addWidget(btnFilter);
  pButtons->addWidget(btnSkonci);
  pGrid->addLayout(pButtons, 7, 0, 1, 3);

  // The buttons and the double clicks share the same public methods, so code calling these takes
  // the same path as the user.
  connect(btnFrom, &QPushButton::clicked, this, [this] { btnFromClick(); });
  connect(ListBoxFrom, &QListWidget::itemDoubleClicked, this, [this] { btnFromClick(); });
  connect(btnTo, &QPushButton::clicked, this, [this] { btnToClick(); });
  connect(ListBoxTo, &QListWidget::itemDoubleClicked, this, [this] { btnToClick(); });
  connect(btnTlac, &QPushButton::clicked, this, [this] { btnTlacClick(); });
  connect(btnFilter, &QPushButton::clicked, this, [this] { btnFilterClick(); });
  connect(btnSkonci, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

void TSYS_UnivZostForm::AddPolozka(int npPoradie, const QString& npNazov, const QString& npAtribut,
                                   const QString& npTyp, int npDlzka) {
  tblPonuka.push_back(TPonuka{npPoradie, npNazov, npAtribut, npTyp, npDlzka});
}

void TSYS_UnivZostForm::AddStruktura(const QString& npNazov, const QString& npAtribut) {
  tblStruktura.push_back(TStruktura{npNazov, npAtribut});
}

void TSYS_UnivZostForm::Init() {
  ListBoxFrom->clear();
  for (const TPonuka& p : tblPonuka) {
    ListBoxFrom->addItem(QString());
    SetEntry(ListBoxFrom->count() - 1, p.sNazov);
  }
  if (ListBoxFrom->count() > 0)
    ListBoxFrom->setCurrentRow(0);
  cmbStruktura->clear();
  // The entry for no grouping holds index 0, which shifts the groupings by one against
  // tblStruktura; CreateReport takes that 1 off again.
  cmbStruktura->addItem(sBezStruktury);
  for (const TStruktura& s : tblStruktura)
    cmbStruktura->addItem(s.sNazov);
  cmbStruktura->setCurrentIndex(0);
}

QString TSYS_UnivZostForm::Entry(int nRow) const { return ListBoxFrom->item(nRow)->data(Qt::UserRole).toString(); }

// An unavailable entry (a heading row or a column already chosen) is shown without
// its "-", greyed.
void TSYS_UnivZostForm::SetEntry(int nRow, const QString& sEntry) {
  // The raw text with its "-" stays in Qt::UserRole, where Entry reads it; the shown text has lost
  // the mark and can't tell whether the row is available.
  QListWidgetItem* pItem = ListBoxFrom->item(nRow);
  pItem->setData(Qt::UserRole, sEntry);
  pItem->setText(Unavailable(sEntry) ? sEntry.mid(1) : sEntry);
  pItem->setForeground(palette().color(Unavailable(sEntry) ? QPalette::Disabled : QPalette::Active,
                                       QPalette::WindowText));
}

void TSYS_UnivZostForm::btnFromClick() {
  const int nRow = ListBoxFrom->currentRow();
  if (nRow < 0 || Unavailable(Entry(nRow)))
    return;
  // The caption is copied before the mark is added, so ListBoxTo holds the plain text that Ponuka
  // looks up.
  ListBoxTo->addItem(Entry(nRow));
  SetEntry(nRow, QLatin1Char('-') + Entry(nRow));
  // Moving on to the next row lets repeated clicks take columns one after another; on the last row
  // the selection stays.
  if (nRow < ListBoxFrom->count() - 1)
    ListBoxFrom->setCurrentRow(nRow + 1);
}

void TSYS_UnivZostForm::btnToClick() {
  const int nRow = ListBoxTo->currentRow();
  if (nRow < 0)
    return;
  const QString sEntry = ListBoxTo->item(nRow)->text();
  // The taken entry is found by its marked text, "-" plus the caption, and gets its plain text
  // back, which makes it available again. The first match ends the search.
  for (int i = 0; i < ListBoxFrom->count(); ++i)
    if (Entry(i) == QLatin1Char('-') + sEntry) {
      SetEntry(i, sEntry);
      break;
    }
  // takeItem hands the item over to the caller, so it has to be deleted here.
  delete ListBoxTo->takeItem(nRow);
}

void TSYS_UnivZostForm::btnTlacClick() {
  // With no column chosen the window stays open.
  if (ListBoxTo->count() > 0)
    accept();
}

void TSYS_UnivZostForm::btnFilterClick() {
  if (SYS_FilterForm)
    SYS_FilterForm->RunFilter();
}

// The caption is the key, so captions have to differ: of two equal ones the first is returned. The
// reference points into tblPonuka and holds until that vector changes.
const TSYS_UnivZostForm::TPonuka& TSYS_UnivZostForm::Ponuka(const QString& sNazov) const {
  for (const TPonuka& p : tblPonuka)
    if (p.sNazov == sNazov)
      return p;
  throw EKolmar(QStringLiteral("Položka \"%1\" nie je v ponuke !").arg(sNazov));
}

// The query must already hold its text up to the place where a WHERE may follow, since the filter
// and the sort order are appended to it.
void TSYS_UnivZostForm::CreateReport(TSYS_Report& frmRep, TSYS_DataSet& qSel) const {
  TSYS_ReportBand& header = frmRep.Band(QStringLiteral("PageHeader"));
  TSYS_ReportBand& groupHeader = frmRep.Band(QStringLiteral("GroupHeader"));
  TSYS_ReportBand& master = frmRep.Band(QStringLiteral("MasterData"));
  TSYS_ReportBand& groupFooter = frmRep.Band(QStringLiteral("GroupFooter"));
  frmRep.SetDataSet(QStringLiteral("Univ"), &qSel);

  // Sort fields are added with a trailing comma, and the last comma is cut after the loop. Columns
  // a and b grouped by c give c, a, b.
  QString sOrder = QStringLiteral("ORDER BY ");
  QString sGroup;
  const bool bGroup = cmbStruktura->currentIndex() > 0;
  if (bGroup) {
    const TStruktura& s = tblStruktura.at(cmbStruktura->currentIndex() - 1);
    sGroup = s.sAtribut;
    groupHeader.Height = 25;
    groupHeader.Condition = QStringLiteral("Univ.\"%1\"").arg(sGroup);
    groupFooter.Height = 25;
    // The width starts at 0 because the text grows sideways to fit the caption and the group's
    // value.
    TSYS_ReportObject& memo = Memo(frmRep, groupHeader, 0, 4, 0, Qt::AlignLeft, true);
    memo.Grow = TReportGrow::Width;
    memo.Text = QStringLiteral("[%1 + %2]").arg(Literal(s.sNazov + QStringLiteral(": ")), UnivField(sGroup));
    sOrder += QLatin1Char(' ') + sGroup + QLatin1Char(',');
  } else {
    // A constant condition never starts a new group, and the bands are hidden with no height, so
    // the rows print as a plain list.
    groupHeader.Condition = QStringLiteral("1");
    groupHeader.Height = 0;
    groupHeader.Visible = false;
    groupFooter.Height = 0;
    groupFooter.Visible = false;
  }

  // x is the left edge of the next column. Widths 100 and 200 start at 0 and 108 and leave x at
  // 316, the last gap of 8 included.
  int x = 0;
  for (int i = 0; i < ListBoxTo->count(); ++i) {
    const TPonuka& p = Ponuka(ListBoxTo->item(i)->text());
    const Qt::Alignment align = Zarovnanie(p.sTyp);
    Memo(frmRep, header, x, 88, p.nDlzka, align, true).Text = p.sNazov;
    TSYS_ReportObject& data = Memo(frmRep, master, x, 0, p.nDlzka, align, false);
    data.DataSet = QStringLiteral("Univ");
    data.DataField = p.sAtribut;
    data.Text = QStringLiteral("[Univ.\"%1\"]").arg(p.sAtribut);
    // The record count goes under the first column. If that column is numeric, its sum shares the
    // same place, the count at the left and the sum at the right.
    if (bGroup && i == 0)
      Memo(frmRep, groupFooter, 0, 4, p.nDlzka, Qt::AlignLeft, true).Text =
          QStringLiteral("['( ' + IntToStr(COUNT(MasterData)) + ' )']");
    if (bGroup && p.sTyp == QLatin1String("N"))
      Memo(frmRep, groupFooter, x, 4, p.nDlzka, Qt::AlignRight, true).Text =
          QStringLiteral("[SUM(%1,MasterData)]").arg(UnivField(p.sAtribut));
    x += p.nDlzka + 8;
    // The grouping field already leads the sort order, which keeps the rows of a group together,
    // so it isn't added twice.
    if (p.sAtribut != sGroup)
      sOrder += QLatin1Char(' ') + p.sAtribut + QLatin1Char(',');
  }
  sOrder.truncate(sOrder.lastIndexOf(QLatin1Char(',')));

  // The filter window builds its condition from checked catalogue expressions and
  // literal-safe values, so its text may go into the statement.
  const QString sFilter = SYS_FilterForm ? SYS_FilterForm->GetFilterString() : QString();
  // The first four characters of the filter text are dropped and WHERE takes their place. With no
  // filter an empty text is appended.
  qSel.SQL.append(sFilter.isEmpty() ? QString() : QStringLiteral("WHERE ") + sFilter.mid(4) + QLatin1Char(' '));
  qSel.SQL.append(sOrder);

  // Three columns of 220 give x = 684 and stay on portrait; three of 230 give 714 and turn the
  // page. The title objects, looked up by name, then stretch or move by the same amount.
  if (x >= nSirkaNaVysku) {
    frmRep.Pages().front()->Orientation = QPageLayout::Landscape;
    for (const char* sName : {"LINE1", "LINE2", "LINE3", "LINE5", "MEMO6"})
      frmRep.Object(QString::fromLatin1(sName)).Width += nRozsirenie;
    for (const char* sName : {"MEMO3", "MEMO4", "MEMO5"})
      frmRep.Object(QString::fromLatin1(sName)).Left += nRozsirenie;
  }
}
