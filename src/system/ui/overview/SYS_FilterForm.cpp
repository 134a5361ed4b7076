/*
 * Lets the user put together a filter from catalogue expressions and turns it into an SQL
 * condition and a readable text for print. InitFilter loads the expressions of one form and must
 * precede RunFilter. Each added row keeps its text as the cell text and its SQL condition under
 * Qt::UserRole, so moving or deleting a row carries both. Nothing is joined until the dialog is
 * accepted; BuildFilter then makes both strings from the rows, and the two getters hand them out.
 * The grid keeps at least one row, and every row has an item, which the code reads without a null
 * test.
 */
#include "system/ui/overview/SYS_FilterForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableWidget>

TSYS_FilterForm* SYS_FilterForm = nullptr;

namespace {

// IsOrRow knows this row by its leading "---", so a changed text must keep that start.
const QString sAlebo = QStringLiteral("----------   A L E B O   ----------");
const QString sRovne = QStringLiteral("=");
const QString sObsahuje = QStringLiteral("obsahuje");
const QString sPrazdny = QStringLiteral("prázdny");
const QString sNeprazdny = QStringLiteral("neprázdny");
const QString sAno = QStringLiteral("Ano");
const QString sNie = QStringLiteral("Nie");

// The operations offered for a type: "A" text, "D" date, "N" number, "L" logical. InitFilter
// preselects the first one. Numbers get no empty tests, because RowCondition would compare them
// with '' as it does text. An unknown type gets an empty list, so no row can be added for it.
QStringList Operacie(const QString& sTyp) {
  if (sTyp == QLatin1String("A"))
    return {sRovne, QStringLiteral("<>"), sObsahuje, sPrazdny, sNeprazdny};
  if (sTyp == QLatin1String("D"))
    return {sRovne, QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="),
            QStringLiteral(">="), sPrazdny, sNeprazdny};
  if (sTyp == QLatin1String("N"))
    return {sRovne, QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="),
            QStringLiteral(">=")};
  if (sTyp == QLatin1String("L"))
    return {sAno, sNie};
  return {};
}

// Operations that test the expression alone; the value is not used.
bool BezHodnoty(const QString& sOp) { return sOp == sPrazdny || sOp == sNeprazdny || sOp == sAno || sOp == sNie; }

bool IsHeading(const QString& sText) { return sText.startsWith(QLatin1Char('\\')); }

QString RemoveBlanks(QString s) {
  s.removeIf([](QChar c) { return c.isSpace(); });
  return s;
}

QString RightTrimmed(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1).isSpace())
    --n;
  return s.left(n);
}

// A string literal: between apostrophes, every apostrophe doubled.
QString SqlText(QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

// A typed number as an SQL number: blanks between digit groups dropped, a decimal
// comma made a point. Empty when the text is no number.
QString NumberLiteral(const QString& sValue) {
  // Tested after blanks are gone and commas are points: "1 234,50" gives "1234.50" and "+5" gives
  // "5", while "1,234,5" has two points by then and gives an empty string.
  static const QRegularExpression reNumber(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
  QString s = RemoveBlanks(sValue).replace(QLatin1Char(','), QLatin1Char('.'));
  if (!reNumber.match(s).hasMatch())
    return QString();
  if (s.startsWith(QLatin1Char('+')))
    s.remove(0, 1);
  return s;
}

// A typed date "dd.mm.yyyy"; invalid when it is none.
QDate TypedDate(const QString& sValue) {
  // Both day and month need two digits, so "5.2.2024" does not match. "31.02.2024" matches, but
  // QDate makes an invalid date of it, and CheckValue refuses both.
  static const QRegularExpression reDate(QStringLiteral("^([0-9]{2})\\.([0-9]{2})\\.([0-9]{4})$"));
  const QRegularExpressionMatch m = reDate.match(sValue.trimmed());
  if (!m.hasMatch())
    return QDate();
  return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString DateLiteral(const QDate& d) {
  return QStringLiteral("DATE ") + SqlText(QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day()));
}

// The SQL condition of one row: expression sExpr of type sTyp (sYes for a logical
// one), operation sOp and the checked value sValue.
QString RowCondition(const QString& sExpr, const QString& sTyp, const QString& sYes, const QString& sOp,
                     const QString& sValue) {
  const bool bDate = sTyp == QLatin1String("D");
  // The tests without a value come first, as they hold for more than one type. A date is empty
  // when it is NULL and cannot be compared with ''; for text, NULL and '' both count as empty.
  if (sOp == sPrazdny)
    return bDate ? QStringLiteral("(%1 IS NULL)").arg(sExpr) : QStringLiteral("(COALESCE(%1, '') = '')").arg(sExpr);
  if (sOp == sNeprazdny)
    return bDate ? QStringLiteral("(NOT (%1 IS NULL))").arg(sExpr)
                 : QStringLiteral("(COALESCE(%1, '') <> '')").arg(sExpr);
  if (sOp == sAno)
    return QStringLiteral("(%1)").arg(sYes);
  if (sOp == sNie)
    return QStringLiteral("(NOT (%1))").arg(sYes);
  if (sTyp == QLatin1String("N"))
    return QStringLiteral("(%1 %2 %3)").arg(sExpr, sOp, NumberLiteral(sValue));
  if (bDate)
    return QStringLiteral("(%1 %2 %3)").arg(sExpr, sOp, DateLiteral(TypedDate(sValue)));
  // All parts go into one arg call, which replaces the markers in a single pass. Chained calls
  // would take the "%10" in a search for "10" as a marker and spoil the condition.
  if (sOp == sObsahuje)
    return QStringLiteral("(%1 ILIKE %2)").arg(sExpr, SqlText(QLatin1Char('%') + EscapeLike(sValue) + QLatin1Char('%')));
  // Text is compared without regard to case and to trailing blanks in the column; btnPridajClick
  // has already cut those of the typed value.
  return QStringLiteral("(lower(rtrim(%1)) %2 lower(%3))").arg(sExpr, sOp, SqlText(sValue));
}

// The edit mask of a catalogue row for the value edit; unfilled positions are blanks.
QString ValueMask(const QString& sMask) {
  // Only the part before the first semicolon is kept, and the blank is set as Qt's fill character:
  // "99.99.9999;1;_" becomes "99.99.9999; ".
  const QString s = sMask.section(QLatin1Char(';'), 0, 0);
  return s.isEmpty() ? QString() : s + QStringLiteral("; ");
}

QPushButton* Button(const QString& sText, const QString& sName, QWidget* pParent, const QRect& r) {
  auto* p = new QPushButton(sText, pParent);
  p->setObjectName(sName);
  // Otherwise Enter in the value edit would press one of the buttons, since a QDialog picks an
  // auto-default button by itself.
  p->setAutoDefault(false);
  p->setGeometry(r);
  return p;
}

QLabel* Label(const QString& sText, QWidget* pParent, int x, int y) {
  auto* p = new QLabel(sText, pParent);
  p->setGeometry(x, y, 240, 16);
  return p;
}

} // namespace

TSYS_FilterForm::TSYS_FilterForm(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowContextHelpButtonHint) {
  setObjectName(QStringLiteral("SYS_FilterForm"));
  setWindowTitle(QStringLiteral("Filter"));
  setFixedSize(609, 349);
  CreateControls();
  // Gives the grid its first row and item, which UpdateButtons reads next.
  ResetGrid();
  UpdateButtons();
}

TSYS_FilterForm::~TSYS_FilterForm() = default;

void TSYS_FilterForm::CreateControls() {
  Label(QStringLiteral("Nastavený filter:"), this, 8, 6);
  Vyrazy = new QTableWidget(0, 1, this);
  Vyrazy->setObjectName(QStringLiteral("Vyrazy"));
  Vyrazy->setGeometry(8, 24, 447, 258);
  Vyrazy->setSelectionBehavior(QAbstractItemView::SelectRows);
  Vyrazy->setSelectionMode(QAbstractItemView::SingleSelection);
  Vyrazy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Vyrazy->setHorizontalHeaderItem(0, new QTableWidgetItem());
  Vyrazy->horizontalHeader()->setFixedHeight(16);
  Vyrazy->setColumnWidth(0, 427);
  // The vertical header is the fixed column: dragging it reorders the rows.
  QHeaderView* pFixed = Vyrazy->verticalHeader();
  pFixed->setFixedWidth(16);
  pFixed->setSectionResizeMode(QHeaderView::Fixed);
  pFixed->setDefaultSectionSize(16);
  pFixed->setMinimumSectionSize(16);
  pFixed->setSectionsMovable(true);
  connect(pFixed, &QHeaderView::sectionMoved, this, [this, pFixed](int, int nOld, int nNew) {
    {
      // The header has moved only its own section, so that move is taken back and MoveRow moves
      // the content instead. Visual and logical row numbers thus stay equal, which the rest of the
      // code counts on. The signal is blocked because moving back would call this handler again.
      const QSignalBlocker block(pFixed);
      pFixed->moveSection(nNew, nOld);
    }
    MoveRow(nOld, nNew);
  });

  auto* pPanel = new QFrame(this);
  pPanel->setObjectName(QStringLiteral("Panel"));
  pPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pPanel->setGeometry(463, 24, 138, 142);
  btnPridaj = Button(QStringLiteral("&Pridaj riadok"), QStringLiteral("btnPridaj"), pPanel, {8, 8, 122, 26});
  btnVymaz = Button(QStringLiteral("&Vymaž riadok"), QStringLiteral("btnVymaz"), pPanel, {8, 40, 122, 26});
  btnSkupina = Button(QStringLiteral("&Alebo"), QStringLiteral("btnSkupina"), pPanel, {8, 72, 122, 26});
  btnNovy = Button(QStringLiteral("&Nový filter"), QStringLiteral("btnNovy"), pPanel, {8, 104, 122, 26});
  btnOk = Button(QStringLiteral("&Ok"), QStringLiteral("btnOk"), this, {471, 220, 122, 26});
  btnZrus = Button(QStringLiteral("&Zruš"), QStringLiteral("btnZrus"), this, {471, 256, 122, 26});

  Label(QStringLiteral("Výrazy pre tvorbu podmienok:"), this, 8, 292);
  Label(QStringLiteral("Operácia:"), this, 262, 292);
  Label(QStringLiteral("Hodnota na porovnanie:"), this, 370, 292);
  cmbLava = new QComboBox(this);
  cmbLava->setObjectName(QStringLiteral("cmbLava"));
  cmbLava->setGeometry(8, 310, 246, 24);
  cmbCenter = new QComboBox(this);
  cmbCenter->setObjectName(QStringLiteral("cmbCenter"));
  cmbCenter->setGeometry(262, 310, 100, 24);
  Prava = new QLineEdit(this);
  Prava->setObjectName(QStringLiteral("Prava"));
  Prava->setGeometry(370, 310, 231, 24);
  // Kept before the edit is ever greyed, as SetValueEditable restores the colours from it.
  editPalette = Prava->palette();

  // activated comes only from the user's choice, not from setCurrentIndex, so InitFilter calls
  // both handlers itself.
  connect(cmbLava, &QComboBox::activated, this, [this] { cmbLavaClick(); });
  connect(cmbCenter, &QComboBox::activated, this, [this] { cmbCenterClick(); });
  connect(btnPridaj, &QPushButton::clicked, this, [this] { btnPridajClick(); });
  connect(btnVymaz, &QPushButton::clicked, this, [this] { btnVymazClick(); });
  connect(btnSkupina, &QPushButton::clicked, this, [this] { btnSkupinaClick(); });
  connect(btnNovy, &QPushButton::clicked, this, [this] { btnNovyClick(); });
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnZrus, &QPushButton::clicked, this, &QDialog::reject);
}

void TSYS_FilterForm::InitFilter(const QString& Typ) {
  sTyp = Typ;
  OpenFilterRows(Typ);
  cmbLava->clear();
  cmbCenter->clear();
  // The mask goes before the text: under a mask an emptied edit still shows its separators.
  Prava->setInputMask(QString());
  Prava->clear();
  SetValueEditable(true);
  if (bJeFilter)
    FillVyrazy();
  sFilterString.clear();
  sPrintString.clear();
  ResetGrid();
  UpdateButtons();
  if (cmbLava->count() == 0)
    return;
  cmbLava->setCurrentIndex(0);
  cmbLavaClick();
  // The list is empty when the first expression is a heading or has an unknown type; then no
  // operation is preselected.
  if (cmbCenter->count() > 0) {
    cmbCenter->setCurrentIndex(0);
    cmbCenterClick();
  }
}

void TSYS_FilterForm::OpenFilterRows(const QString& Typ) {
  tblFilter = CreateQuery();
  // The order of the delivery scripts, so headings stand before their expressions.
  tblFilter->SQL << QStringLiteral("SELECT * FROM ksz.filter_report WHERE form_name = :form_name ORDER BY id");
  tblFilter->SetParam(QStringLiteral("form_name"), Typ);
  try {
    tblFilter->Open();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní výrazov filtra !"),
                                ExceptionText(std::current_exception())));
    tblFilter->Close();
  }
  // A failed read and a form without rows end alike: RunFilter warns instead of showing the
  // dialog.
  bJeFilter = tblFilter->Active() && !tblFilter->IsEmpty();
}

// Headings are shown without their "\" in a pale colour and cannot be chosen.
void TSYS_FilterForm::FillVyrazy() {
  // The default model of a QComboBox is a QStandardItemModel; the cast would give null if another
  // model were set.
  auto* pModel = qobject_cast<QStandardItemModel*>(cmbLava->model());
  for (tblFilter->First(); !tblFilter->Eof(); tblFilter->Next()) {
    const QString sText = tblFilter->FieldByName(QStringLiteral("vyraz_text")).AsString();
    // The full text, "\" included, is kept as item data. Later look-ups go by the data, since the
    // shown text of a heading no longer matches vyraz_text.
    cmbLava->addItem(IsHeading(sText) ? sText.mid(1) : sText, sText);
    if (IsHeading(sText)) {
      QStandardItem* pItem = pModel->item(cmbLava->count() - 1);
      pItem->setFlags(pItem->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
      pItem->setForeground(palette().color(QPalette::Disabled, QPalette::WindowText));
    }
  }
}

bool TSYS_FilterForm::RunFilter() {
  if (!bJeFilter) {
    SYS_Error->SetWarning(QStringLiteral("Pre tento dialóg filter zatiaľ nefunguje !"));
    return false;
  }
  // A cancelled dialog leaves the strings alone, so an earlier filter stays in force and the
  // result is true again. Rows changed before the cancel remain in the grid.
  if (exec() == QDialog::Accepted)
    BuildFilter();
  return !sFilterString.isEmpty();
}

void TSYS_FilterForm::StopFilter() {
  // Null when InitFilter has never run. After this, RunFilter only warns until InitFilter is
  // called again.
  if (tblFilter)
    tblFilter->Close();
  bJeFilter = false;
  cmbLava->clear();
  cmbCenter->clear();
  Prava->setInputMask(QString());
  Prava->clear();
  SetValueEditable(true);
  sFilterString.clear();
  sPrintString.clear();
  ResetGrid();
  UpdateButtons();
}

QString TSYS_FilterForm::GetFilterString() const {
  // Meant to follow an existing WHERE condition. The outer parentheses from BuildFilter keep its
  // OR from reaching the conditions in front of it.
  return sFilterString.isEmpty() ? QString() : QStringLiteral(" AND ") + sFilterString + QLatin1Char(' ');
}

QString TSYS_FilterForm::GetPrintString() const {
  if (sPrintString.isEmpty() || sPrintString == QLatin1String("()"))
    return QString();
  return QStringLiteral("Filter: ") + sPrintString;
}

void TSYS_FilterForm::cmbLavaClick() {
  const int nIndex = cmbLava->currentIndex();
  if (nIndex < 0)
    return;
  const QString sText = cmbLava->itemData(nIndex).toString();
  cmbCenter->clear();
  // The user cannot pick a heading, but InitFilter sets index 0 in code, and that may be one.
  if (IsHeading(sText)) {
    cmbLava->setCurrentIndex(-1);
    return;
  }
  // Puts the data set on the chosen row, from which the type and mask are read below. The rows are
  // found by text, so of two equal texts the first counts.
  if (!tblFilter->Locate(QStringLiteral("vyraz_text"), sText, {}))
    return;
  const QString sTypRow = tblFilter->FieldByName(QStringLiteral("typ")).AsString().trimmed();
  cmbCenter->addItems(Operacie(sTypRow));
  // Adding items to an empty combo box selects the first one; this undoes it, so that the user has
  // to choose an operation.
  cmbCenter->setCurrentIndex(-1);
  Prava->clear();
  // A logical expression takes no value, so its mask is ignored.
  Prava->setInputMask(sTypRow == QLatin1String("L")
                          ? QString()
                          : ValueMask(tblFilter->FieldByName(QStringLiteral("mask")).AsString().trimmed()));
  SetValueEditable(true);
}

void TSYS_FilterForm::cmbCenterClick() {
  if (!BezHodnoty(cmbCenter->currentText())) {
    SetValueEditable(true);
    return;
  }
  // Without the mask the edit is truly empty, and nothing typed earlier can slip into the row.
  Prava->setInputMask(QString());
  Prava->clear();
  SetValueEditable(false);
}

void TSYS_FilterForm::btnPridajClick() {
  if (cmbLava->currentIndex() < 0) {
    SYS_Prompter().Message(TMsgKind::Info, QStringLiteral("Uveďte výraz !"));
    cmbLava->setFocus();
    return;
  }
  const QString sVyraz = cmbLava->currentData().toString();
  // The cursor may stand elsewhere since the expression was chosen, and the type, expression and
  // "yes" condition below come from the current record.
  if (!tblFilter->Locate(QStringLiteral("vyraz_text"), sVyraz, {}))
    return;
  if (cmbCenter->currentIndex() < 0) {
    SYS_Error->SetFail(QStringLiteral("Uveďte operáciu !"));
    cmbCenter->setFocus();
    return;
  }
  const QString sOp = cmbCenter->currentText();
  const QString sTypRow = tblFilter->FieldByName(QStringLiteral("typ")).AsString().trimmed();
  // The shown text, not text(), because it keeps the blanks of unfilled mask positions; CheckValue
  // counts on finding them.
  QString sValue = RightTrimmed(Prava->displayText());
  if (!CheckValue(sTypRow, sOp, sValue))
    return;
  // The row shows the value without digit gaps but as typed otherwise: "1 234,50" is shown as
  // "1234,50", while RowCondition writes 1234.50.
  if (BezHodnoty(sOp))
    sValue.clear();
  else if (sTypRow == QLatin1String("N"))
    sValue = RemoveBlanks(sValue);
  const QString sCondition = RowCondition(tblFilter->FieldByName(QStringLiteral("expression")).AsString(), sTypRow,
                                          tblFilter->FieldByName(QStringLiteral("yes")).AsString(), sOp, sValue);
  // The right trim removes the blank left at the end when the operation has no value.
  AppendRow(RightTrimmed(sVyraz + QLatin1Char(' ') + sOp + QLatin1Char(' ') + sValue), sCondition);
}

bool TSYS_FilterForm::CheckValue(const QString& sTypRow, const QString& sOp, const QString& sValue) {
  const bool bDate = sTypRow == QLatin1String("D");
  // The points are taken out so that an untouched date mask, which holds only blanks and points,
  // counts as empty.
  QString sDigits = sValue;
  sDigits.remove(QLatin1Char('.'));
  bool bChyba = sDigits.trimmed().isEmpty() && !BezHodnoty(sOp);
  // A date needs all eight digits: "05.02.20  " leaves six and is reported as missing, not as
  // invalid.
  if (!bChyba && bDate && sOp != sPrazdny && sOp != sNeprazdny)
    bChyba = RemoveBlanks(sDigits).size() != 8;
  QString sMessage = bChyba ? QStringLiteral("Uveďte hodnotu !") : QString();
  // Reached only with a value present. "32.13.2024" has its eight digits and fails here, as it is
  // no calendar date.
  if (!bChyba && !BezHodnoty(sOp)) {
    if (sTypRow == QLatin1String("N") && NumberLiteral(sValue).isEmpty())
      sMessage = QStringLiteral("Hodnota nie je číslo !");
    else if (bDate && !TypedDate(sValue).isValid())
      sMessage = QStringLiteral("Hodnota nie je platný dátum !");
  }
  if (sMessage.isEmpty())
    return true;
  SYS_Prompter().Message(TMsgKind::Info, sMessage);
  Prava->setFocus();
  return false;
}

// The row has an empty condition; BuildFilter takes it as the border between two groups.
void TSYS_FilterForm::btnSkupinaClick() { AppendRow(sAlebo, QString()); }

void TSYS_FilterForm::btnVymazClick() {
  // With no current row the first one is deleted; row 0 exists in every state of the grid.
  DeleteRow(qMax(Vyrazy->currentRow(), 0));
  UpdateButtons();
}

void TSYS_FilterForm::btnNovyClick() {
  // Takes effect at once: cancelling the dialog afterwards does not bring the earlier filter back.
  sFilterString.clear();
  sPrintString.clear();
  ResetGrid();
  UpdateButtons();
}

void TSYS_FilterForm::keyPressEvent(QKeyEvent* pEvent) {
  if (pEvent->key() == Qt::Key_Escape) {
    btnZrus->click();
    return;
  }
  QDialog::keyPressEvent(pEvent);
}

void TSYS_FilterForm::showEvent(QShowEvent* pEvent) {
  QDialog::showEvent(pEvent);
  // Done at every showing, so the dialog returns to the middle of the screen even if it was moved
  // before.
  if (const QScreen* pScreen = screen())
    move(pScreen->availableGeometry().center() - rect().center());
  if (Prava->isReadOnly())
    btnPridaj->setFocus();
  else
    Prava->setFocus();
}

void TSYS_FilterForm::ResetGrid() {
  // Dropping to zero rows frees the old items. The single row with empty text made next is what
  // the other methods take as an empty grid.
  Vyrazy->setRowCount(0);
  Vyrazy->setRowCount(1);
  Vyrazy->setVerticalHeaderItem(0, new QTableWidgetItem());
  auto* pItem = new QTableWidgetItem();
  pItem->setData(Qt::UserRole, QString());
  Vyrazy->setItem(0, 0, pItem);
}

void TSYS_FilterForm::SetValueEditable(bool bEditable) {
  Prava->setReadOnly(!bEditable);
  // Starts from the kept palette each time, so the grey does not stay once the edit is open again.
  QPalette pal = editPalette;
  if (!bEditable)
    pal.setColor(QPalette::Base, QColor(128, 128, 128));
  Prava->setPalette(pal);
}

void TSYS_FilterForm::UpdateButtons() {
  bool bRiadok = false;
  // One row with text is enough, and an "Alebo" row counts as well. A grid of such rows alone can
  // therefore be confirmed; BuildFilter then empties it and leaves no filter.
  for (int i = 0; i < Vyrazy->rowCount() && !bRiadok; ++i)
    bRiadok = !Vyrazy->item(i, 0)->text().isEmpty();
  btnVymaz->setEnabled(bRiadok);
  btnSkupina->setEnabled(bRiadok);
  btnOk->setEnabled(bRiadok);
}

bool TSYS_FilterForm::IsOrRow(int nRow) const {
  return nRow >= 0 && nRow < Vyrazy->rowCount() && Vyrazy->item(nRow, 0)->text().startsWith(QLatin1String("---"));
}

void TSYS_FilterForm::DeleteRow(int nRow) {
  // The last row is emptied, not removed, which keeps the grid at one row. It also ends the
  // trimming loops in BuildFilter, since an emptied row is no longer an "Alebo" row.
  if (Vyrazy->rowCount() <= 1) {
    Vyrazy->item(0, 0)->setText(QString());
    Vyrazy->item(0, 0)->setData(Qt::UserRole, QString());
    return;
  }
  Vyrazy->removeRow(nRow);
}

void TSYS_FilterForm::AppendRow(const QString& sText, const QString& sCondition) {
  int nRow = 0;
  // An empty first row means an empty grid, so it is filled before any row is added. A new row
  // gets its item at once, because UpdateButtons reads the item of every row.
  if (!Vyrazy->item(0, 0)->text().isEmpty()) {
    nRow = Vyrazy->rowCount();
    Vyrazy->insertRow(nRow);
    Vyrazy->setVerticalHeaderItem(nRow, new QTableWidgetItem());
    Vyrazy->setItem(nRow, 0, new QTableWidgetItem());
  }
  Vyrazy->item(nRow, 0)->setText(sText);
  Vyrazy->item(nRow, 0)->setData(Qt::UserRole, sCondition);
  Vyrazy->setCurrentCell(nRow, 0);
  UpdateButtons();
}

void TSYS_FilterForm::MoveRow(int nFrom, int nTo) {
  if (nFrom == nTo)
    return;
  // Taken out first, as removeRow deletes the items still in the row. nTo is the place after the
  // move: with rows a, b, c, moving 0 to 2 leaves b, c, and inserting at 2 gives b, c, a.
  QTableWidgetItem* pItem = Vyrazy->takeItem(nFrom, 0);
  Vyrazy->removeRow(nFrom);
  Vyrazy->insertRow(nTo);
  Vyrazy->setVerticalHeaderItem(nTo, new QTableWidgetItem());
  Vyrazy->setItem(nTo, 0, pItem);
  Vyrazy->setCurrentCell(nTo, 0);
}

// The rows of a group are joined by AND; groups split by "Alebo" rows are joined
// by OR, each in parentheses, and the whole condition is put in parentheses once
// more. "Alebo" rows at the top or bottom are removed from the grid first; two
// "Alebo" rows in a row make no empty group, which would be no valid condition.
void TSYS_FilterForm::BuildFilter() {
  sFilterString.clear();
  sPrintString.clear();
  // The first row is tested again after each deletion, so several "Alebo" rows at the top all go;
  // the loop below does the same at the bottom.
  while (IsOrRow(0))
    DeleteRow(0);
  while (IsOrRow(Vyrazy->rowCount() - 1))
    DeleteRow(Vyrazy->rowCount() - 1);
  UpdateButtons();

  QStringList aGroups, aPrints, aConditions, aTexts;
  // Does nothing when no condition was collected, which is how two neighbouring "Alebo" rows pass
  // without an empty group. It is also called after the loop, since no row closes the last group.
  const auto closeGroup = [&] {
    if (aConditions.isEmpty())
      return;
    aGroups.append(aConditions.join(QStringLiteral(" AND ")));
    aPrints.append(aTexts.join(QStringLiteral(" & ")));
    aConditions.clear();
    aTexts.clear();
  };
  for (int i = 0; i < Vyrazy->rowCount(); ++i) {
    const QString sCondition = Vyrazy->item(i, 0)->data(Qt::UserRole).toString();
    if (IsOrRow(i))
      closeGroup();
    else if (!sCondition.isEmpty()) {
      aConditions.append(sCondition + QLatin1Char('\n')); // a line comment in an expression ends here
      aTexts.append(Vyrazy->item(i, 0)->text());
    }
  }
  closeGroup();
  // Both strings are still empty here, so RunFilter returns false and no filter applies.
  if (aGroups.isEmpty())
    return;
  // Rows c1, c2, "Alebo", c3 give ((c1 AND c2) OR (c3)), with a line break after each condition,
  // and the print text (t1 & t2) | (t3). A single group needs no inner parentheses and prints as
  // t1 & t2.
  if (aGroups.size() > 1) {
    for (int i = 0; i < aGroups.size(); ++i) {
      aGroups[i] = QLatin1Char('(') + aGroups[i] + QLatin1Char(')');
      aPrints[i] = QLatin1Char('(') + aPrints[i] + QLatin1Char(')');
    }
  }
  sFilterString = QLatin1Char('(') + aGroups.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  sPrintString = aPrints.join(QStringLiteral(" | "));
}
