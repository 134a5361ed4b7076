/*
 * Shows the rows collected while a function ran in a modal grid window. The constructor puts the
 * grid over the model and registers a callback with the global SYS_AuditLog, through which the
 * rows reach ShowRows; the destructor withdraws it. ShowRows sets the title, loads the model,
 * blocks in exec and empties the model afterwards, so one window serves many showings. The model
 * turns the one-letter types into words and colours, and the form uses the same words to size the
 * type column.
 */
#include "system/ui/dialogs/SYS_AuditLogForm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// The assignment has to stand between the two reset calls: the view then drops its old indexes and
// reads the row count anew. The current row is lost with them, so ShowRows sets it again after
// loading.
void TSYS_AuditLogModel::SetRows(const QList<TAuditRow>& aNewRows) {
  beginResetModel();
  aRows = aNewRows;
  endResetModel();
}

// The table is flat. Qt asks for the children of a cell with a valid parent, and the answer there
// must be 0, or the rows would seem nested.
int TSYS_AuditLogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(aRows.size());
}

int TSYS_AuditLogModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

QVariant TSYS_AuditLogModel::data(const QModelIndex& index, int nRole) const {
  if (!index.isValid())
    return {};
  // The row is not checked against aRows, so an index kept from before a SetRows must not be
  // passed in.
  const TAuditRow& row = aRows[index.row()];
  const bool bTyp = index.column() == colTyp;
  switch (nRole) {
  case Qt::DisplayRole: return bTyp ? TypText(row.sTyp) : row.sSprava;
  case Qt::ForegroundRole: return bTyp ? TypColor(row.sTyp) : QColor(Qt::black);
  default: return {};
  }
}

QVariant TSYS_AuditLogModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const {
  // The vertical header gets no text, which lets it shrink to the narrow strip set in the form's
  // constructor.
  if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole)
    return {};
  return nSection == colTyp ? QStringLiteral("Typ správy") : QStringLiteral("Správa");
}

QString TSYS_AuditLogModel::TypText(const QString& sTyp) {
  if (sTyp == QLatin1String("I"))
    return QStringLiteral("Informácia");
  if (sTyp == QLatin1String("W"))
    return QStringLiteral("Upozornenie");
  if (sTyp == QLatin1String("E"))
    return QStringLiteral("Chyba");
  // An unknown type leaves the cell empty, while its colour falls back to black; the message
  // beside it is still shown.
  return {};
}

QColor TSYS_AuditLogModel::TypColor(const QString& sTyp) {
  if (sTyp == QLatin1String("W"))
    return Qt::darkGreen; // warnings in dark green, RGB(0, 128, 0)
  if (sTyp == QLatin1String("E"))
    return Qt::red;
  return Qt::black;
}

TSYS_AuditLogForm::TSYS_AuditLogForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowContextHelpButtonHint) {
  setObjectName(QStringLiteral("SYS_AuditLogForm"));
  setWindowTitle(QStringLiteral("Chybové správy pri vykonaní funkcie"));
  resize(1108, 389);

  pModel = new TSYS_AuditLogModel(this);
  DBGrid = new QTableView(this);
  DBGrid->setObjectName(QStringLiteral("DBGrid"));
  DBGrid->setModel(pModel);
  DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid->setAlternatingRowColors(true);
  DBGrid->setStyleSheet(QStringLiteral("QTableView { gridline-color: silver; }"));
  DBGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Widths can be set only after setModel, since the header ignores a size for a column it does
  // not have yet.
  DBGrid->setColumnWidth(TSYS_AuditLogModel::colTyp, TypColumnWidth());
  DBGrid->setColumnWidth(TSYS_AuditLogModel::colSprava, 1000);
  // The row indicator: a narrow header column marking the current row.
  DBGrid->verticalHeader()->setFixedWidth(12);
  DBGrid->verticalHeader()->setHighlightSections(true);
  // Every second row tinted; the selection stays visible without the focus.
  QPalette pal = DBGrid->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::AlternateBase, QColor(240, 251, 255));
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
  DBGrid->setPalette(pal);

  auto* pPanel = new QWidget(this);
  pPanel->setObjectName(QStringLiteral("Panel"));
  pPanel->setFixedHeight(37);
  btnOK = new QPushButton(QStringLiteral("OK"), pPanel);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  auto* pPanelLayout = new QHBoxLayout(pPanel);
  pPanelLayout->setContentsMargins(4, 4, 4, 4);
  pPanelLayout->addWidget(btnOK);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->setSpacing(0);
  pLayout->addWidget(DBGrid);
  pLayout->addWidget(pPanel);

  // The callback holds this pointer, so it must not outlive the window; the destructor replaces it
  // with null.
  if (SYS_AuditLog)
    SYS_AuditLog->SetViewer([this](const QList<TAuditRow>& aRows) { ShowRows(aRows); });
}

TSYS_AuditLogForm::~TSYS_AuditLogForm() {
  if (SYS_AuditLog)
    SYS_AuditLog->SetViewer(nullptr);
}

// A log without a failure tells how the function went, not what went wrong.
QString TSYS_AuditLogForm::Caption(const QList<TAuditRow>& aRows) {
  // For an empty list any_of is false, so a log without rows gets the information title.
  const bool bChyba =
      std::any_of(aRows.cbegin(), aRows.cend(), [](const TAuditRow& r) { return r.sTyp == QLatin1String("E"); });
  return bChyba ? QStringLiteral("Chybové správy pri vykonaní funkcie")
                : QStringLiteral("Informačné správy pri vykonaní funkcie");
}

void TSYS_AuditLogForm::ShowRows(const QList<TAuditRow>& aRows) {
  setWindowTitle(Caption(aRows));
  // The rows go in before the current cell is set, because index(0, 0) is invalid while the model
  // is empty.
  pModel->SetRows(aRows);
  if (!aRows.isEmpty())
    DBGrid->setCurrentIndex(pModel->index(0, 0));
  CenterOnScreen();
  // Blocks until the window closes; only then are the rows released.
  exec();
  pModel->SetRows({});
}

// Esc closes the window with the OK result, as the OK button does.
void TSYS_AuditLogForm::keyPressEvent(QKeyEvent* e) {
  // QDialog itself would reject on Esc. Going through the button keeps a single way out, and Esc
  // with a modifier still goes to the base class.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    btnOK->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

// 69 pixels as designed, wider where the font would cut a type word or the title.
int TSYS_AuditLogForm::TypColumnWidth() const {
  // The 12 pixels are room around the text. A word 50 pixels wide needs 62, so the column stays at
  // 69; one of 80 pixels widens it to 92.
  const QFontMetrics fm = DBGrid->fontMetrics();
  int nWidth = 69;
  for (const char* sTyp : {"I", "W", "E"})
    nWidth = qMax(nWidth, fm.horizontalAdvance(TSYS_AuditLogModel::TypText(QLatin1String(sTyp))) + 12);
  return qMax(nWidth, fm.horizontalAdvance(QStringLiteral("Typ správy")) + 12);
}

void TSYS_AuditLogForm::CenterOnScreen() {
  if (const QScreen* pScreen = screen()) {
    // The frame's rectangle is centred, not the client area, because move also places the frame's
    // corner. The available geometry leaves out the taskbar.
    QRect r = frameGeometry();
    r.moveCenter(pScreen->availableGeometry().center());
    move(r.topLeft());
  }
}
