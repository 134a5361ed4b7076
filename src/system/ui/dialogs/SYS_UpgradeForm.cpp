/*
 * Shows the change list of an update and, on request, downloads the installer with a moving bar.
 * SetChanges fills the text, Execute runs the dialog, and btnPokracovatClick does the download
 * inside that modal run, with ShowProgress as its callback. Accepted only says that the download
 * was tried; AktualizaciaOK tells whether it succeeded. InstallSYS_UpgradeForm registers the
 * window and has to run before an update check can use it.
 */
#include "system/ui/dialogs/SYS_UpgradeForm.h"

#include "system/core/runtime/SYS_Error.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// The custom hints leave a title bar without a close button.
TSYS_UpgradeForm::TSYS_UpgradeForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("SYS_UpgradeForm"));
  setWindowTitle(QStringLiteral("Aktualizácia programu"));
  resize(640, 480);

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  btnPokracovat = new QPushButton(QStringLiteral("Pokračovať"), this);
  btnPokracovat->setObjectName(QStringLiteral("btnPokracovat"));
  btnPokracovat->setDefault(true);
  btnZrusit = new QPushButton(QStringLiteral("Zrušiť aktualizáciu"), this);
  btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
  // Without this, the cancel button would take over Enter while it has the focus; now Enter stays
  // with btnPokracovat.
  btnZrusit->setAutoDefault(false);

  UpgPB = new QProgressBar(this);
  UpgPB->setObjectName(QStringLiteral("UpgPB"));
  UpgPB->setTextVisible(true);
  UpgPB->setAlignment(Qt::AlignCenter);
  UpgPB->hide();

  auto* pButtons = new QHBoxLayout;
  pButtons->addWidget(UpgPB, 1);
  pButtons->addStretch();
  pButtons->addWidget(btnPokracovat);
  pButtons->addWidget(btnZrusit);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(Memo, 1);
  pLayout->addLayout(pButtons);

  connect(btnPokracovat, &QPushButton::clicked, this, &TSYS_UpgradeForm::btnPokracovatClick);
  connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);

  // Uses the size set by resize above, so it must come after it. Without a parent the primary
  // screen is taken.
  if (const QScreen* pScreen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    move(pScreen->availableGeometry().center() - rect().center());
}

void TSYS_UpgradeForm::SetChanges(const QStringList& aLines) { Memo->setPlainText(aLines.join(QLatin1Char('\n'))); }

void TSYS_UpgradeForm::btnPokracovatClick() {
  // The buttons give way to the bar, so a second download cannot be started from them. The repaint
  // makes this visible before the transfer begins.
  btnPokracovat->hide();
  btnZrusit->hide();
  UpgPB->show();
  repaint();
  // Makes the first ShowProgress call of this download set the range again.
  bPrenosZacal = false;
  try {
    DownloadInstaller([this](qint64 nReceived, qint64 nTotal) { ShowProgress(nReceived, nTotal); });
    // Reached only when DownloadInstaller returned without an exception, so the flag stays false
    // after a failure.
    bAktualizaciaOK = true;
  } catch (const EKolmar& e) {
    btnZrusit->show();
    UpgPB->hide();
    SYS_Error->SetFail(e.Text());
  }
  // Closes the dialog after a failure too, once the error has been reported.
  accept();
}

void TSYS_UpgradeForm::ShowProgress(qint64 nReceived, qint64 nTotal) {
  if (!bPrenosZacal) {
    bPrenosZacal = true;
    // QProgressBar counts in int, so a total of 3000000000 is capped at 2147483647. An unknown or
    // zero total gives the range 0 to 0, which Qt draws as a busy bar.
    const int nMax = nTotal > 0 ? int(std::min<qint64>(nTotal, INT_MAX)) : 0;
    UpgPB->setRange(0, nMax);
    UpgPB->setValue(0);
    UpgPB->setFormat(QStringLiteral("0 bytes / %1 bytes").arg(nMax));
  }
  // Limited to the maximum, so the value fits an int and stays in range.
  UpgPB->setValue(int(std::min<qint64>(nReceived, UpgPB->maximum())));
  UpgPB->setFormat(QStringLiteral("%1 bytes / %2 bytes").arg(nReceived).arg(UpgPB->maximum()));
  repaint();
  // The bar moves while the transfer runs; clicks wait until it ended.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void InstallSYS_UpgradeForm() {
  // The parent is looked up when the factory is called, not at registration, so the window belongs
  // to whichever one is active then.
  SetUpgradeWindowFactory([] { return std::make_unique<TSYS_UpgradeForm>(QApplication::activeWindow()); });
}
