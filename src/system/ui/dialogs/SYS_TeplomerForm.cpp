/*
 * Runs the progress window whose calls paint themselves while the caller keeps working.
 * SetCaption, SetPosition and BeginProgress bring the window up if it is hidden, change it, and
 * repaint through RepaintNow. EndProgress fills the bar, holds it briefly in a local event loop
 * and hides the window, which is kept for the next operation.
 */
#include "system/ui/dialogs/SYS_TeplomerForm.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TSYS_TeplomerForm* SYS_TeplomerForm = nullptr;

namespace {

const QString sCakajte = QStringLiteral("Čakajte prosím, prebieha spracovanie...");

QLabel* BoldLabel(const QString& sText, QWidget* parent, int x, int y) {
  auto* pLabel = new QLabel(sText, parent);
  QFont font = pLabel->font();
  font.setBold(true);
  pLabel->setFont(font);
  // The labels are placed by coordinates, not by a layout, and share the left edge and width of
  // the bar: 16 + 501 = 517 of the 534 pixels.
  pLabel->setGeometry(x, y, 501, pLabel->fontMetrics().height());
  return pLabel;
}

} // namespace

TSYS_TeplomerForm::TSYS_TeplomerForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("SYS_TeplomerForm"));
  setWindowTitle(sCakajte);
  setFixedSize(534, 100);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);

  auto* pPanel = new QFrame(this);
  pPanel->setObjectName(QStringLiteral("Panel"));
  pPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->addWidget(pPanel);

  Label1 = BoldLabel(sCakajte, pPanel, 16, 16);
  Label1->setObjectName(QStringLiteral("Label1"));
  lblTitle = BoldLabel(QString(), pPanel, 16, 44);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));

  PB = new QProgressBar(pPanel);
  PB->setObjectName(QStringLiteral("PB"));
  PB->setGeometry(16, 64, 501, 20);
  PB->setRange(0, 100);
  PB->setAlignment(Qt::AlignCenter);
  QPalette pbPal = PB->palette();
  pbPal.setColor(QPalette::Highlight, QColor(0, 128, 192));
  pbPal.setColor(QPalette::HighlightedText, Qt::white);
  PB->setPalette(pbPal);
}

// Clears the title, so a caption has to be set after this call. The maximum goes back to 100
// first, since SetMax may have left another one.
void TSYS_TeplomerForm::BeginProgress() {
  PB->setMaximum(100);
  lblTitle->clear();
  PB->setValue(1);
  ShowNow();
  RepaintNow();
}

void TSYS_TeplomerForm::SetCaption(const QString& sCaption) {
  ShowNow();
  lblTitle->setText(sCaption);
  RepaintNow();
}

void TSYS_TeplomerForm::SetPosition(int nPos) {
  ShowNow();
  PB->setValue(nPos);
  RepaintNow();
}

// Neither shows nor repaints the window.
void TSYS_TeplomerForm::SetMax(int nMax) { PB->setMaximum(nMax); }

void TSYS_TeplomerForm::EndProgress() {
  // Done before the visibility check, so a hidden window also gets its range back.
  PB->setMaximum(100);
  if (!isVisible())
    return;
  PB->setValue(100);
  RepaintNow();
  // The full bar stays in sight while pending repaints happen.
  QEventLoop loop;
  // The timer ends the local loop, so the call blocks for about 300 ms while events other than
  // user input are handled.
  QTimer::singleShot(300, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  hide();
}

// Centres the window only when it comes up, so later steps do not move it. On a free area of 1920
// x 1080 at the origin, the centre (959, 539) less (266, 49) puts its corner at (693, 490).
void TSYS_TeplomerForm::ShowNow() {
  if (isVisible())
    return;
  if (const QScreen* pScreen = screen())
    move(pScreen->availableGeometry().center() - rect().center());
  show();
}

void TSYS_TeplomerForm::RepaintNow() {
  repaint();
  // User input is held back, not dropped: it stays queued until events are next processed without
  // this flag.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
