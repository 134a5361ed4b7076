/*
 * Edits rich text in a modal window, either the one note stored in the database or the content of
 * another QTextEdit. Init must run before the window is shown, because the mode it sets decides
 * where the text comes from, whether showEvent restores a stored window place, and where done()
 * writes the text. Every ordinary way of closing a dialog ends in done(), so the text is kept
 * whichever button or key was used. The tool-bar actions work directly on the editor, and the
 * editor's signals set the check buttons in return.
 */
#include "system/ui/dialogs/SYS_PoznamkaForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QAction>
#include <QActionGroup>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QKeySequence>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString sReadFailed = QStringLiteral("Chyba pri načítaní poznámky, chybové hlásenie: ");
const QString sSaveFailed = QStringLiteral("Chyba pri uložení poznámky, chybové hlásenie: ");

// Database errors are not caught here; both callers turn them into the message for a failed read.
QString StoredNote() {
  return SYS_ConnectionForm->SQLConnect.Value(QStringLiteral("SELECT poznamka FROM ksz.poznamky LIMIT 1")).toString();
}

void MergeFormat(QTextEdit* e, const std::function<void(QTextCharFormat&)>& f) {
  // The format starts empty and f sets only what it means to change, so merging leaves the other
  // properties of the text alone: making a selection bold keeps its colours and sizes.
  QTextCharFormat fmt;
  f(fmt);
  e->mergeCurrentCharFormat(fmt);
}

void SetList(QTextEdit* e, QTextListFormat::Style nStyle, bool bOn) {
  QTextCursor c = e->textCursor();
  if (!bOn) {
    // Leaving the list must come before the block format is read. A format read earlier would
    // still refer to the list and would put the block back into it.
    if (QTextList* pList = c.currentList())
      pList->remove(c.block());
    QTextBlockFormat b = c.blockFormat();
    // QTextList::remove hands the list's indentation on to the block, so it is set back to the
    // margin here.
    b.setIndent(0);
    c.setBlockFormat(b);
    return;
  }
  QTextListFormat list;
  list.setStyle(nStyle);
  if (nStyle == QTextListFormat::ListDecimal)
    list.setNumberSuffix(QStringLiteral(")"));
  // Starts a new list at the cursor, so numbering begins again at 1 rather than continuing a list
  // further up.
  c.createList(list);
}

// The desktop icon theme's name for a tool-bar action.
QString ThemeIcon(const char* sAction) {
  static const QHash<QString, QString> aNames = {
      {QStringLiteral("actCut"), QStringLiteral("edit-cut")},
      {QStringLiteral("actCopy"), QStringLiteral("edit-copy")},
      {QStringLiteral("actPaste"), QStringLiteral("edit-paste")},
      {QStringLiteral("actUndo"), QStringLiteral("edit-undo")},
      {QStringLiteral("actRedo"), QStringLiteral("edit-redo")},
      {QStringLiteral("actTextAttributes"), QStringLiteral("preferences-desktop-font")},
      {QStringLiteral("actTextBold"), QStringLiteral("format-text-bold")},
      {QStringLiteral("actTextItalic"), QStringLiteral("format-text-italic")},
      {QStringLiteral("actTextUnderline"), QStringLiteral("format-text-underline")},
      {QStringLiteral("actTextSubscript"), QStringLiteral("format-text-subscript")},
      {QStringLiteral("actTextSuperscript"), QStringLiteral("format-text-superscript")},
      {QStringLiteral("actParaAlignLeft"), QStringLiteral("format-justify-left")},
      {QStringLiteral("actParaAlignCenter"), QStringLiteral("format-justify-center")},
      {QStringLiteral("actParaAlignRight"), QStringLiteral("format-justify-right")},
      {QStringLiteral("actNumberingBullet"), QStringLiteral("format-list-unordered")},
      {QStringLiteral("actNumberingArabicNumbers"), QStringLiteral("format-list-ordered")},
      {QStringLiteral("actIndent"), QStringLiteral("format-indent-less")},
      {QStringLiteral("actUnindent"), QStringLiteral("format-indent-more")},
  };
  // An unknown action name gives an empty string, and so an empty icon; the tool bar then shows
  // the caption.
  return aNames.value(QString::fromUtf8(sAction));
}

void ShiftIndent(QTextEdit* e, int nBy) {
  QTextCursor c = e->textCursor();
  QTextBlockFormat b = c.blockFormat();
  // The indent never drops below 0: from 2 a step of -1 gives 1, from 0 it stays 0.
  b.setIndent(std::max(0, b.indent() + nBy));
  c.setBlockFormat(b);
}

} // namespace

TSYS_PoznamkaForm::TSYS_PoznamkaForm(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setWindowTitle(QStringLiteral("Poznámky"));
  resize(700, 500);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Toolbar = new QToolBar(this);
  Toolbar->setObjectName(QStringLiteral("Toolbar"));
  RTFTextEditor = new QTextEdit(this);
  RTFTextEditor->setObjectName(QStringLiteral("RTFTextEditor"));
  RTFTextEditor->setAcceptRichText(true);
  auto* panel = new QWidget(this);
  panel->setFixedHeight(41);
  auto* row = new QHBoxLayout(panel);
  btnOK = new QPushButton(QStringLiteral("OK"), panel);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  row->addWidget(btnOK);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(Toolbar);
  layout->addWidget(RTFTextEditor, 1);
  layout->addWidget(panel);
  // The editor must exist by now, because BuildToolbar copies its pointer into the actions and
  // connects to its signals.
  BuildToolbar();
  FormCreate();
  RTFTextEditor->setFocus();
}

void TSYS_PoznamkaForm::BuildToolbar() {
  QTextEdit* e = RTFTextEditor;
  // Creates one action and connects it. f receives the new check state, which the plain commands
  // ignore. The object name is also the key for the icon.
  auto add = [this](const char* sName, const char* sCaption, std::function<void(bool)> f, bool bCheckable = false) {
    QAction* a = Toolbar->addAction(QString::fromUtf8(sCaption));
    a->setObjectName(QString::fromUtf8(sName));
    a->setIcon(QIcon::fromTheme(ThemeIcon(sName))); // the caption shows where the desktop has no such icon
    a->setToolTip(a->text());
    a->setCheckable(bCheckable);
    connect(a, &QAction::triggered, this, std::move(f));
    return a;
  };
  add("actCut", "Vystrihnúť", [e](bool) { e->cut(); });
  add("actCopy", "Kopírovať", [e](bool) { e->copy(); });
  add("actPaste", "Prilepiť", [e](bool) { e->paste(); });
  Toolbar->addSeparator();
  add("actUndo", "Krok späť", [e](bool) { e->undo(); });
  add("actRedo", "Vrátiť zmenu", [e](bool) { e->redo(); });
  Toolbar->addSeparator();
  add("actTextAttributes", "Písmo ...", [this, e](bool) {
    bool bOk = false;
    const QFont font = QFontDialog::getFont(&bOk, e->currentFont(), this);
    if (bOk)
      MergeFormat(e, [&font](QTextCharFormat& f) { f.setFont(font); });
  });
  Toolbar->addSeparator();
  QAction* pBold = add("actTextBold", "Tučné", [e](bool b) {
    MergeFormat(e, [b](QTextCharFormat& f) { f.setFontWeight(b ? QFont::Bold : QFont::Normal); });
  }, true);
  QAction* pItalic =
      add("actTextItalic", "Kurzíva", [e](bool b) { MergeFormat(e, [b](QTextCharFormat& f) { f.setFontItalic(b); }); }, true);
  QAction* pUnder = add("actTextUnderline", "Podčiarknutie",
                        [e](bool b) { MergeFormat(e, [b](QTextCharFormat& f) { f.setFontUnderline(b); }); }, true);
  // The shortcuts every text editor knows (Ctrl+B, Ctrl+I, Ctrl+U).
  pBold->setShortcut(QKeySequence::Bold);
  pItalic->setShortcut(QKeySequence::Italic);
  pUnder->setShortcut(QKeySequence::Underline);
  Toolbar->addSeparator();
  // Subscript and superscript are values of one property, so switching one on replaces the other,
  // and switching either off returns to the normal line.
  auto position = [e](QTextCharFormat::VerticalAlignment n) {
    return [e, n](bool b) {
      MergeFormat(e, [b, n](QTextCharFormat& f) { f.setVerticalAlignment(b ? n : QTextCharFormat::AlignNormal); });
    };
  };
  QAction* pSub = add("actTextSubscript", "Dolný index", position(QTextCharFormat::AlignSubScript), true);
  QAction* pSuper = add("actTextSuperscript", "Horný index", position(QTextCharFormat::AlignSuperScript), true);
  Toolbar->addSeparator();
  auto align = [e](Qt::Alignment n) { return [e, n](bool) { e->setAlignment(n); }; };
  QAction* pLeft = add("actParaAlignLeft", "Zarovnať doľava", align(Qt::AlignLeft), true);
  QAction* pCenter = add("actParaAlignCenter", "Centrovať", align(Qt::AlignHCenter), true);
  QAction* pRight = add("actParaAlignRight", "Zarovnať doprava", align(Qt::AlignRight), true);
  Toolbar->addSeparator();
  QAction* pBullet =
      add("actNumberingBullet", "Odrážky", [e](bool b) { SetList(e, QTextListFormat::ListDisc, b); }, true);
  QAction* pNumbers = add("actNumberingArabicNumbers", "Číslovanie",
                          [e](bool b) { SetList(e, QTextListFormat::ListDecimal, b); }, true);
  Toolbar->addSeparator();
  // Here actIndent moves the paragraph one level out and actUnindent one level in; the captions
  // and the icons in ThemeIcon follow the same assignment.
  add("actIndent", "Zmenšiť zarážku", [e](bool) { ShiftIndent(e, -1); });
  add("actUnindent", "Zväčšiť zarážku", [e](bool) { ShiftIndent(e, 1); });

  // The check buttons show the format at the cursor.
  auto follow = [=] {
    const QTextCharFormat f = e->currentCharFormat();
    // Weights above Bold count as bold too.
    pBold->setChecked(f.fontWeight() >= QFont::Bold);
    pItalic->setChecked(f.fontItalic());
    pUnder->setChecked(f.fontUnderline());
    pSub->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSubScript);
    pSuper->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    const Qt::Alignment a = e->alignment();
    // Justified text leaves all three alignment buttons unchecked.
    pLeft->setChecked(a & Qt::AlignLeft);
    pCenter->setChecked(a & Qt::AlignHCenter);
    pRight->setChecked(a & Qt::AlignRight);
    const QTextList* pList = e->textCursor().currentList();
    pBullet->setChecked(pList && pList->format().style() == QTextListFormat::ListDisc);
    pNumbers->setChecked(pList && pList->format().style() == QTextListFormat::ListDecimal);
  };
  // Both signals are needed: moving the cursor can change the alignment or list without changing
  // the character format, and the format can change while the cursor stays put.
  connect(e, &QTextEdit::cursorPositionChanged, this, follow);
  connect(e, &QTextEdit::currentCharFormatChanged, this, follow);
}

void TSYS_PoznamkaForm::Init(bool bpPoznamka, QTextEdit* opRichEdit, const QString& spTitul) {
  bJePoznamka = bpPoznamka;
  // done() writes back through this pointer, so the editor passed in must live until the window
  // has closed.
  oRichEdit = opRichEdit;
  if (!bJePoznamka) {
    setWindowTitle(spTitul);
    if (oRichEdit)
      RTFTextEditor->setHtml(oRichEdit->toHtml());
    return;
  }
  // A read-only session may read the note but not change it.
  RTFTextEditor->setReadOnly(SYS_Global->bReadOnly);
  try {
    RTFTextEditor->setHtml(StoredNote());
  } catch (...) {
    RTFTextEditor->clear();
    SYS_Error->SetFail(sReadFailed + ExceptionText(std::current_exception()));
  }
}

bool TSYS_PoznamkaForm::IsPoznamka() {
  try {
    QTextDocument doc;
    doc.setHtml(StoredNote());
    // The stored HTML of an empty editor still contains markup, so the text has to be looked at
    // without it. A note of spaces or blank lines counts as none.
    return !doc.toPlainText().trimmed().isEmpty();
  } catch (...) {
    SYS_Error->SetFail(sReadFailed + ExceptionText(std::current_exception()));
    return false;
  }
}

QRect TSYS_PoznamkaForm::NotePlace(const TSYS_Config::TGeometry& stored, const QSize& screen) {
  TSYS_Config::TGeometry g = stored;
  // A window that would reach past the right or bottom edge is dropped as a whole: top 900 with
  // height 400 ends at 1300, which is too far on a screen 1080 high. The default geometry then
  // goes through the same checks below.
  if (g.nTop + g.nHeight > screen.height() || g.nLeft + g.nWidth > screen.width())
    g = TSYS_Config::TGeometry();
  // A negative or off-screen position falls back to 200, so a stored top of -5 becomes 200 while a
  // valid left of 100 stays.
  const int nTop = g.nTop >= 0 && g.nTop < screen.height() ? g.nTop : 200;
  const int nLeft = g.nLeft >= 0 && g.nLeft < screen.width() ? g.nLeft : 200;
  // An unusable height is replaced by one that leaves 200 free at the bottom: with top 100 on a
  // screen 1080 high, a height of -1 becomes 1080 - 100 - 200 = 780.
  const int nHeight =
      g.nHeight >= 0 && g.nTop + g.nHeight <= screen.height() ? g.nHeight : screen.height() - nTop - 200;
  const int nWidth = g.nWidth >= 0 && g.nLeft + g.nWidth < screen.width() ? g.nWidth : screen.width() - nLeft - 200;
  return QRect(nLeft, nTop, nWidth, nHeight);
}

void TSYS_PoznamkaForm::showEvent(QShowEvent* e) {
  // The base class goes first, so the note's own place set below has the last word.
  TSYS_BaseForm::showEvent(e);
  if (!bJePoznamka)
    return;
  const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect r = NotePlace(TSYS_Config(SYS_Global->IniPath()).NoteWindow(), pScreen->size());
  move(r.topLeft());
  resize(r.size());
}

// The note is written when the window closes, whatever closes it. When the save
// fails the window stays open once, so that what was typed is not lost unseen.
bool TSYS_PoznamkaForm::SaveNote() {
  // Counts as success so that the window can close; neither the note nor the window place is
  // written.
  if (SYS_Global->bReadOnly)
    return true;
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    // An UPDATE on an empty table changes nothing and reports no error, so a row is offered first.
    // If a constraint refuses it because one exists, DO NOTHING turns the insert into no action.
    c.Exec(QStringLiteral("INSERT INTO ksz.poznamky (poznamka) VALUES (NULL) ON CONFLICT DO NOTHING"));
    c.Exec(QStringLiteral("UPDATE ksz.poznamky SET poznamka = :poznamka"),
           {{QStringLiteral("poznamka"), RTFTextEditor->toHtml()}});
    // Passed as top, left, height, width, so y comes before x. It follows the database writes, so
    // a failed save leaves the stored place unchanged.
    TSYS_Config(SYS_Global->IniPath()).SetNoteWindow({y(), x(), height(), width()});
    return true;
  } catch (...) {
    SYS_Error->SetFail(sSaveFailed + ExceptionText(std::current_exception()));
    return false;
  }
}

void TSYS_PoznamkaForm::done(int nResult) {
  if (bJePoznamka) {
    // SaveNote is called first, so a second attempt to close tries to save again and then closes
    // whatever the outcome.
    if (!SaveNote() && !bSaveFailed) {
      bSaveFailed = true;
      return;
    }
  } else if (oRichEdit) {
    // Runs for any result code, so closing without OK also copies the text back.
    oRichEdit->setHtml(RTFTextEditor->toHtml());
  }
  TSYS_BaseForm::done(nResult);
}

void TSYS_PoznamkaForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    // QDialog itself would answer Escape with reject, and the caller of exec would get Rejected
    // although done() has written the text.
    accept(); // Escape keeps the text exactly as OK does
    return;
  }
  TSYS_BaseForm::keyPressEvent(e);
}
