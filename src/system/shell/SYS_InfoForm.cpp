/*
 * Shows the dashboard of the client held in SYS_Global: company details, balances, payroll state,
 * tax and accounting period, and the user's shortcuts. UpdateInfo refreshes it part by part, and
 * each part first clears its old content, so with no client chosen the surface stays bare.
 * Shortcuts live in TSYS_Plocha; a drop or a removal changes them there and ObnovOdkazy then
 * rebuilds the buttons from it. Clicks on labels and Ctrl-drags of buttons come through one event
 * filter, while folders and functions are opened by the main form.
 */
#include "system/shell/SYS_InfoForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/navigation/SYS_Navigation.h"
#include "system/data/navigation/SYS_Plocha.h"
#include "system/data/session/SYS_StavKlienta.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <cmath>

namespace {

// The drag of a shortcut carries its ksz.plocha key (as text) under this type.
constexpr char sOdkazMimeType[] = "application/x-kolmarx-desktop-shortcut";

const QString sTimes = QStringLiteral("Times New Roman");
const QString sTahoma = QStringLiteral("Tahoma");

// The labels are in no layout, so each must be resized to its new text, or the text would be cut
// off; Rozmiestni also centres by this width.
void Text(QLabel* pLabel, const QString& sText) {
  pLabel->setText(sText);
  pLabel->adjustSize();
}

QString Suma(const Currency& n) { return FormatCurr(QStringLiteral("#,##0.00"), n); }

} // namespace

TSYS_InfoForm::TSYS_InfoForm(TSYS_MainForm* pMainForm, QWidget* pParent) : QWidget(pParent), pMain(pMainForm) {
  setObjectName(QStringLiteral("TSYS_InfoForm"));
  setAcceptDrops(true);
  setAutoFillBackground(false);
  lblKlient = Label(100, 12, sTimes, 32, true);
  lblAdresa = Label(100, 52, sTimes, 29);
  lblAdresa2 = Label(100, 88, sTimes, 29);
  lblICO = Label(100, 132, sTimes, 19);
  lblDIC = Label(100, 156, sTimes, 19);
  lblICDPH = Label(100, 180, sTimes, 19);
  lblZavazky = Label(100, 228, sTahoma, 16);
  lblPohladavky = Label(100, 252, sTahoma, 16);
  lblBanka = Label(100, 284, sTahoma, 16);
  lblPokladna = Label(100, 308, sTahoma, 16);
  lblMzdyObdobie = Label(100, 356, sTahoma, 16);
  lblMzdyVypocet = Label(100, 380, sTahoma, 16);
  lblDanObdobie = Label(0, 0, sTimes, 24);
  lblUctovnyMesiac = Label(0, 0, sTimes, 24);
  // These stay hidden until StavKlienta knows which kinds of accounting the client keeps.
  for (QLabel* l : {lblZavazky, lblPohladavky, lblBanka, lblPokladna, lblMzdyObdobie, lblMzdyVypocet})
    l->hide();
  lblKlient->setStyleSheet(QStringLiteral("color: #1c2f4a;"));
  lblMzdyVypocet->setStyleSheet(QStringLiteral("color: #8b0000;"));
  // The folder is looked up at the click, not here, so it is that of the client then open.
  Link(lblBanka, [this] { OtvorZlozku(TSYS_StavKlienta::ZlozkaBanky()); });
  Link(lblPokladna, [this] { OtvorZlozku(TSYS_StavKlienta::ZlozkaPokladne()); });
  Link(lblDanObdobie, [this] { pMain->RunFunction(46); });
  Link(lblMzdyObdobie, [this] { pMain->RunFunction(68); });
  Link(lblMzdyVypocet, [this] { pMain->RunFunction(67); });
  Link(lblUctovnyMesiac, [this] { OtvorZlozku(39); });

  imgDesktopDelete = new QLabel(this);
  imgDesktopDelete->setObjectName(QStringLiteral("imgDesktopDelete"));
  imgDesktopDelete->setPixmap(style()->standardIcon(QStyle::SP_TrashIcon).pixmap(85, 85));
  imgDesktopDelete->setFixedSize(85, 85);
  imgDesktopDelete->setScaledContents(true);
  imgDesktopDelete->hide();

  mnuLink = new QMenu(this);
  mnuLink->setObjectName(QStringLiteral("mnuLink"));
  mnuLink->addAction(QStringLiteral("&Zarovnať podľa mriežky"), this, &TSYS_InfoForm::ZarovnatPodlaMriezky);
  mnuLink->addAction(QStringLiteral("&Odstrániť všetky odkazy"), this, &TSYS_InfoForm::OdstranitVsetkyOdkazy);
  mnuLink->addSeparator();
  mniMriezka = mnuLink->addAction(QStringLiteral("Zapínať/vypínať mriežku"), this, &TSYS_InfoForm::PrepnutMriezku);
  // Qt flips the check mark itself on a click; PrepnutMriezku sets it again from bGridOn, which is
  // the state that counts.
  mniMriezka->setCheckable(true);
}

QLabel* TSYS_InfoForm::Label(int nLeft, int nTop, const QString& sFont, int nPixels, bool bBold) {
  auto* l = new QLabel(this);
  QFont font(sFont);
  font.setStyleHint(sFont == sTimes ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(nPixels);
  font.setBold(bBold);
  l->setFont(font);
  l->move(nLeft, nTop);
  return l;
}

// One pair of handlers serves every link: the hand cursor, the underline while the
// mouse is over it, and its action on a left click.
void TSYS_InfoForm::Link(QLabel* pLabel, std::function<void()> fClick) {
  pLabel->setCursor(Qt::PointingHandCursor);
  // The action stored below runs only from eventFilter, so a label without the filter would be a
  // dead link.
  pLabel->installEventFilter(this);
  aLinky.insert(pLabel, std::move(fClick));
}

// Folders open after the event that asked for them: an overview window closes the dashboard.
void TSYS_InfoForm::OtvorZlozku(int nZlozka) {
  // Zero and negative numbers are no folder and are passed over silently.
  if (nZlozka <= 0)
    return;
  // The queued call holds the main form and not this widget, because the dashboard may be gone by
  // the time it runs.
  TSYS_MainForm* p = pMain;
  QMetaObject::invokeMethod(p, [p, nZlozka] { p->RunClass(nZlozka); }, Qt::QueuedConnection);
}

void TSYS_InfoForm::UpdateInfo() {
  ResetDatum();
  ResetDanObd();
  ResetKlient();
  StavKlienta();
  ObnovOdkazy();
  Rozmiestni();
}

void TSYS_InfoForm::ResetDatum() {
  if (SYS_Global->sKlient.isEmpty()) {
    pMain->pnlDatum->clear();
    return;
  }
  const QDate d = SYS_Global->GetCurDate();
  pMain->pnlDatum->setText(QString::number(d.day()) + QStringLiteral(". ") + GetNazovMesiaca(d.month()) +
                           QLatin1Char(' ') + QString::number(d.year()));
}

void TSYS_InfoForm::ResetDanObd() {
  // Both texts are emptied first, so the early return leaves nothing of the previous client.
  Text(lblDanObdobie, QString());
  Text(lblUctovnyMesiac, QString());
  if (SYS_Global->sKlient.isEmpty())
    return;
  const QString sObdobie = SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie).trimmed();
  const bool bMesacny = SYS_Global->GetLokalVar(SYS_Global->srMesacnyPlatca).trimmed() == QLatin1String("A");
  const QString sUzavrety = SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"));
  const QString sFaktury = SYS_Global->GetUzavVar(QStringLiteral("FAKTURY"));
  // Once the year's last period is closed the next one is January or the first quarter of the next year.
  const bool bDalsiRok = sObdobie == QLatin1String("013") || sObdobie == QLatin1String("500");
  // toInt reads decimal despite leading zeros, so "013" is 13. With sRok 2024, periods "013" and
  // "500" are shown with 2025 and any other with 2024.
  const QString sNazov = (bMesacny ? GetNazovMesiaca(sObdobie.toInt()) : GetNazovStvrtroka(sObdobie)) +
                         QLatin1Char(' ') + QString::number(SYS_Global->sRok.toInt() + (bDalsiRok ? 1 : 0));
  // Only "N" means an open year; any other value, an empty one included, counts as closed. FAKTURY
  // then tells whether invoices may still be entered.
  if (sUzavrety == QLatin1String("N")) {
    Text(lblDanObdobie, QStringLiteral("Daňové obdobie: ") + sNazov);
    const QString sMes = SYS_Global->sUctMes;
    Text(lblUctovnyMesiac, sMes == QLatin1String("0")
                               ? QStringLiteral("Účtovný mesiac: podľa evidenčného dátumu")
                               : QStringLiteral("Účtovný mesiac: ") + GetNazovMesiaca(sMes.toInt()) +
                                     QLatin1Char(' ') + SYS_Global->sRok);
    // Under IsJU the open year shows no accounting month; the closed-year texts below are not
    // affected.
    if (SYS_Global->IsJU())
      Text(lblUctovnyMesiac, QString());
  } else if (sFaktury != QLatin1String("N")) {
    Text(lblDanObdobie, QStringLiteral("Rok je uzavretý (daňové obdobie: ") + sNazov + QLatin1Char(')'));
    Text(lblUctovnyMesiac, QStringLiteral("Nahrávanie faktúr je povolené."));
  } else {
    Text(lblDanObdobie, QStringLiteral("Daňové obdobie: ") + sNazov);
    Text(lblUctovnyMesiac, QStringLiteral("Rok je uzavretý."));
  }
  // A client with payroll alone shows neither period. This comes after the branches so that it
  // overrides whichever text they set.
  if (SYS_Global->IsMZ() && !SYS_Global->IsJU() && !SYS_Global->IsPU()) {
    Text(lblDanObdobie, QString());
    Text(lblUctovnyMesiac, QString());
  }
  // The new texts changed the labels' widths, so they must be centred again.
  Rozmiestni();
}

void TSYS_InfoForm::ResetKlient() {
  // Cleared before the read, so that a failure or a year without a row shows blanks and not the
  // previous client.
  for (QLabel* l : {lblKlient, lblAdresa, lblAdresa2, lblICO, lblDIC, lblICDPH})
    Text(l, QString());
  if (SYS_Global->sKlient.isEmpty())
    return;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT firma_nazov, ulica, cislo, obec, psc, ico, dic, icdph FROM ksz.firma WHERE rok = :rok"),
        {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
    if (r.RowCount() == 0)
      return;
    // Columns are taken by position, so the order of the SELECT list and the numbers below must
    // change together.
    const auto s = [&r](int nCol) { return r.AsString(0, nCol).trimmed(); };
    // An empty value drops its caption too, so no bare "IČO: " is left standing.
    const auto Udaj = [](const QString& sNazov, const QString& sHodnota) {
      return sHodnota.isEmpty() ? QString() : sNazov + sHodnota;
    };
    Text(lblKlient, s(0));
    Text(lblAdresa, s(1) + QLatin1Char(' ') + s(2));
    // The postal code is split after its third digit: 81101 with the town Bratislava gives "811 01
    // Bratislava".
    Text(lblAdresa2, s(4).left(3) + QLatin1Char(' ') + s(4).mid(3, 2) + QStringLiteral("  ") + s(3));
    Text(lblICO, Udaj(QStringLiteral("IČO: "), s(5)));
    Text(lblDIC, Udaj(QStringLiteral("DIČ: "), s(6)));
    Text(lblICDPH, Udaj(QStringLiteral("IČ DPH: "), s(7)));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
  }
}

void TSYS_InfoForm::StavKlienta() {
  const QList<QLabel*> aMoney = {lblZavazky, lblPohladavky, lblBanka, lblPokladna};
  const QList<QLabel*> aMzdy = {lblMzdyObdobie, lblMzdyVypocet};
  for (QLabel* l : aMoney + aMzdy) {
    Text(l, QString());
    l->hide();
  }
  if (SYS_Global->sKlient.isEmpty())
    return;
  const bool bUcto = SYS_Global->IsPU() || SYS_Global->IsJU();
  // The two groups are independent: a client with both bookkeeping and payroll sees both.
  for (QLabel* l : aMoney)
    l->setVisible(bUcto);
  for (QLabel* l : aMzdy)
    l->setVisible(SYS_Global->IsMZ());
  if (SYS_Global->IsMZ()) {
    Text(lblMzdyObdobie, GetObdobieMiezd());
    const int n = GetPocetNevypocitanych(true);
    // Whether the payroll period is closed is judged from the wording of the label just written,
    // so changing the text of GetObdobieMiezd can bring the warning back for closed periods.
    if (!lblMzdyObdobie->text().contains(QLatin1String("uzavret")) && n > 0)
      Text(lblMzdyVypocet, QStringLiteral("Upozornenie: ") + NevypocitaneText(n));
  }
  // Leaves before the balances are read, as their labels are hidden for this client.
  if (!bUcto)
    return;
  const QString sMena = QLatin1Char(' ') + SYS_Global->GetHlavnaMena();
  try {
    // Both sums are worked out before the label is set, so if either fails the label stays empty
    // rather than half written.
    Text(lblZavazky, QStringLiteral("Stav záväzkov je ") + Suma(TSYS_StavKlienta::Zavazky(false)) + sMena +
                         QStringLiteral(", z toho po splatnosti ") + Suma(TSYS_StavKlienta::Zavazky(true)) + sMena +
                         QLatin1Char('.'));
    Text(lblPohladavky, QStringLiteral("Stav pohľadávok je ") + Suma(TSYS_StavKlienta::Pohladavky(false)) + sMena +
                            QStringLiteral(", z toho po splatnosti ") + Suma(TSYS_StavKlienta::Pohladavky(true)) +
                            sMena + QLatin1Char('.'));
    Text(lblBanka, QStringLiteral("Stav bankových účtov je ") + Suma(TSYS_StavKlienta::Banka()) + sMena +
                       QLatin1Char('.'));
    Text(lblPokladna, QStringLiteral("Stav hotovosti je ") + Suma(TSYS_StavKlienta::Pokladna()) + sMena +
                          QLatin1Char('.'));
  } catch (const EKolmar& e) {
    // The labels keep what was written before the failing statement.
    SYS_Error->SetFail(e.Text());
  }
}

// The buttons mirror ksz.plocha. Old buttons go after the current event: one of
// them may be the source of the drag being dropped.
void TSYS_InfoForm::ObnovOdkazy() {
  ZrusOdkazy();
  ZmazMriezku();
  if (SYS_Global->sKlient.isEmpty()) {
    // Without a client the grid is switched off as well, and the menu's check mark has to follow.
    bGridOn = false;
    mniMriezka->setChecked(false);
    return;
  }
  try {
    for (const TSYS_Odkaz& o : TSYS_Plocha::Odkazy())
      PridajOdkaz(o.nZlozka, o.sNazov, o.bFunkcia, o.pos);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní odkazov na ploche !"), e.Text()));
  }
  // The cell size comes from the buttons, so the grid can be drawn only after they are made.
  // Aligning also stores the new positions.
  if (!aOdkazy.isEmpty() && bGridOn) {
    KresliMriezku();
    ZarovnatPodlaMriezky();
  }
}

void TSYS_InfoForm::ZrusOdkazy() {
  for (QToolButton* b : aOdkazy) {
    // Deletion waits for the event loop, so the button is hidden now to keep it from showing
    // beside its replacement.
    b->hide();
    b->deleteLater();
  }
  // Once out of the list, an old button's late events are no longer handled by eventFilter;
  // pTahany is reset so that it can't point to a deleted button.
  aOdkazy.clear();
  pTahany = nullptr;
}

void TSYS_InfoForm::PridajOdkaz(int nZlozka, const QString& sNazov, bool bFunkcia, const QPoint& pos) {
  auto* b = new QToolButton(this);
  b->setAutoRaise(true);
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setIcon(TSYS_NavigationPane::Ikona(bFunkcia ? nImgFunkcia : nImgZlozka));
  b->setIconSize(QSize(32, 32));
  b->setText(sNazov);
  // The tag is the shortcut's key, read back when it is dragged or aligned; its sign tells a
  // folder from a function.
  b->setProperty("Tag", nZlozka);
  // The width follows the caption and the height is fixed: a caption 85 pixels wide gives a button
  // of 100 by 60.
  b->setFixedSize(b->fontMetrics().horizontalAdvance(sNazov) + 15, 60);
  b->move(pos);
  b->installEventFilter(this);
  connect(b, &QToolButton::clicked, this, [this, nZlozka] { OdkazClick(nZlozka); });
  b->show();
  aOdkazy.append(b);
}

// A positive key is a folder, a negative one a function under its opposite number: -46 runs
// function 46. Zero does nothing.
void TSYS_InfoForm::OdkazClick(int nZlozka) {
  if (nZlozka > 0)
    OtvorZlozku(nZlozka);
  else if (nZlozka < 0)
    pMain->RunFunction(-nZlozka);
}

bool TSYS_InfoForm::eventFilter(QObject* pObject, QEvent* pEvent) {
  if (auto* pLabel = qobject_cast<QLabel*>(pObject); pLabel && aLinky.contains(pLabel)) {
    if (pEvent->type() == QEvent::Enter || pEvent->type() == QEvent::Leave) {
      // The font is copied, changed and set back, so that only the underline differs.
      QFont font = pLabel->font();
      font.setUnderline(pEvent->type() == QEvent::Enter);
      pLabel->setFont(font);
    } else if (pEvent->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton && pLabel->rect().contains(
                   static_cast<QMouseEvent*>(pEvent)->position().toPoint())) {
      aLinky.value(pLabel)();
      return true;
    }
    return QWidget::eventFilter(pObject, pEvent);
  }
  auto* pButton = qobject_cast<QToolButton*>(pObject);
  if (!pButton || !aOdkazy.contains(pButton))
    return QWidget::eventFilter(pObject, pEvent);
  // The cast holds only for mouse events, so pMouse may be read only in the mouse cases below.
  auto* pMouse = static_cast<QMouseEvent*>(pEvent);
  switch (pEvent->type()) {
  case QEvent::MouseButtonPress:
    // Ctrl with the left button moves the shortcut instead of opening it.
    if (pMouse->button() == Qt::LeftButton && pMouse->modifiers().testFlag(Qt::ControlModifier)) {
      // Taking the press keeps it from the button, which therefore never reports a click for a
      // Ctrl-drag.
      pTahany = pButton;
      posTah = pMouse->position().toPoint();
      return true;
    }
    break;
  case QEvent::MouseMove:
    // The drag starts only past the system's distance, so a slight tremble of the hand moves
    // nothing.
    if (pTahany == pButton && (pMouse->buttons() & Qt::LeftButton) &&
        (pMouse->position().toPoint() - posTah).manhattanLength() >= QApplication::startDragDistance()) {
      TahajOdkaz(pButton);
      return true;
    }
    break;
  case QEvent::MouseButtonRelease:
    // Ctrl was pressed but no drag came of it; the release is swallowed like the press was.
    if (pTahany == pButton) {
      pTahany = nullptr;
      return true;
    }
    break;
  default:
    break;
  }
  return QWidget::eventFilter(pObject, pEvent);
}

// While a shortcut is dragged the waste bin shows near the bottom right corner.
void TSYS_InfoForm::TahajOdkaz(QToolButton* pButton) {
  // Cleared before the drag begins, because the release that ends it goes to the drag and not to
  // the button's filter.
  pTahany = nullptr;
  // The bin is 85 pixels square, so this leaves 1 pixel to its right and 25 below: in a window of
  // 800 by 600 it spans 714 to 799 across and 490 to 575 down.
  imgDesktopDelete->move(width() - 86, height() - 110);
  imgDesktopDelete->raise();
  imgDesktopDelete->show();
  auto* pMime = new QMimeData;
  pMime->setData(QLatin1String(sOdkazMimeType), QByteArray::number(pButton->property("Tag").toInt()));
  // The drag belongs to the dashboard: the drop rebuilds the buttons.
  auto* pDrag = new QDrag(this);
  pDrag->setMimeData(pMime);
  pDrag->setPixmap(pButton->grab());
  // exec returns only when the drag is over, and dropEvent runs within it. The drop may have
  // replaced the buttons, so pButton must not be used after this.
  pDrag->exec(Qt::MoveAction);
  // Needed for a drag that was cancelled or dropped elsewhere, where dropEvent did not hide the
  // bin.
  imgDesktopDelete->hide();
}

// Both events must pass the same test, since a drag refused on entering gets no further move
// events.
void TSYS_InfoForm::dragEnterEvent(QDragEnterEvent* pEvent) { dragMoveEvent(pEvent); }

// Nodes of the navigation trees and shortcuts are taken.
void TSYS_InfoForm::dragMoveEvent(QDragMoveEvent* pEvent) {
  const QMimeData* m = pEvent->mimeData();
  if (m->hasFormat(QLatin1String(sNavMimeType)) || m->hasFormat(QLatin1String(sOdkazMimeType)))
    pEvent->acceptProposedAction();
  else
    pEvent->ignore();
}

// A node of a navigation tree becomes a shortcut at the drop point; a shortcut is
// moved there, or deleted when dropped on the waste bin.
void TSYS_InfoForm::dropEvent(QDropEvent* pEvent) {
  const QMimeData* m = pEvent->mimeData();
  const QPoint pos = pEvent->position().toPoint();
  // Must be worked out before the bin is hidden on the next step, or isVisible would be false and
  // nothing could be deleted.
  const bool bKos = imgDesktopDelete->isVisible() && imgDesktopDelete->geometry().contains(pos);
  imgDesktopDelete->hide();
  if (m->hasFormat(QLatin1String(sNavMimeType))) {
    const int n = m->data(QLatin1String(sNavMimeType)).toInt();
    // Text that is no number reads as 0, which is no key, so nothing is added.
    if (n != 0)
      TSYS_Plocha::Pridaj(n, pos);
  } else if (m->hasFormat(QLatin1String(sOdkazMimeType))) {
    const int n = m->data(QLatin1String(sOdkazMimeType)).toInt();
    // Only shortcuts look at bKos; a tree node dropped over the bin is added like anywhere else.
    if (bKos)
      TSYS_Plocha::Vymaz(n);
    else
      TSYS_Plocha::Presun(n, pos);
  } else {
    pEvent->ignore();
    return;
  }
  pEvent->acceptProposedAction();
  // The buttons are rebuilt from the stored shortcuts rather than moved, so the surface shows what
  // was saved.
  ObnovOdkazy();
}

void TSYS_InfoForm::leaveEvent(QEvent* pEvent) {
  imgDesktopDelete->hide();
  QWidget::leaveEvent(pEvent);
}

void TSYS_InfoForm::contextMenuEvent(QContextMenuEvent* pEvent) {
  // There is no menu without a client, nor over a shortcut.
  if (SYS_Global->sKlient.isEmpty() || qobject_cast<QToolButton*>(childAt(pEvent->pos())))
    return;
  mnuLink->popup(pEvent->globalPos());
}

void TSYS_InfoForm::OdstranitVsetkyOdkazy() {
  if (SYS_Prompter().Question(QStringLiteral("Skutočne chcete odstrániť všetky odkazy z plochy ?")) != TAnswer::Yes)
    return;
  TSYS_Plocha::VymazVsetky();
  ObnovOdkazy();
}

// A cell takes the largest width and the largest height found: buttons 80 and 120 wide give cells
// of 120 by 60. Without shortcuts the size is invalid, so callers that divide by it must check the
// list first.
QSize TSYS_InfoForm::Bunka() const {
  QSize s;
  for (const QToolButton* b : aOdkazy)
    s = s.expandedTo(b->size());
  return s;
}

// Cells are counted from the right edge leftwards, rows from the top; of equally
// near free cells the last one walked wins.
void TSYS_InfoForm::ZarovnatPodlaMriezky() {
  if (aOdkazy.isEmpty())
    return;
  const QSize s = Bunka();
  // Whole cells only: 1000 by 600 with cells of 120 by 60 gives 8 columns and 10 rows, and the
  // rest of the width stays free at the left.
  const int nStlpce = width() / s.width();
  const int nRiadky = height() / s.height();
  // Cells are numbered column by column: with 10 rows, column 2 and row 3 make cell 23, whose
  // corner is at x = 1000 - 120 * 3 = 640 and y = 180.
  QList<bool> aObsadene(qMax(0, nStlpce * nRiadky), false);
  QList<TSYS_Odkaz> aNove;
  // Shortcuts choose in list order, so an earlier one may take the cell that a later one is nearer
  // to.
  for (QToolButton* b : aOdkazy) {
    double nNajblizsie = 50000;
    int nBunka = -1;
    for (int i = 0; i < nStlpce; ++i)
      for (int j = 0; j < nRiadky; ++j) {
        const int x = width() - s.width() * (i + 1);
        const int y = s.height() * j;
        const double d = std::hypot(double(x - b->x()), double(y - b->y()));
        if (!aObsadene[i * nRiadky + j] && d <= nNajblizsie) {
          nNajblizsie = d;
          nBunka = i * nRiadky + j;
        }
      }
    // When no free cell is left the shortcut stays where it is, but it is still saved with the
    // others.
    if (nBunka >= 0) {
      const int i = nBunka / nRiadky;
      const int j = nBunka % nRiadky;
      // The button is centred across its cell: 80 wide in the 120 wide cell at 640, it lands at
      // 660.
      b->move((s.width() - b->width()) / 2 + width() - s.width() * (i + 1), s.height() * j);
      aObsadene[nBunka] = true;
    }
    aNove.append({b->property("Tag").toInt(), b->pos(), b->text(), false});
  }
  TSYS_Plocha::UlozVsetky(aNove);
}

void TSYS_InfoForm::KresliMriezku() {
  // Old marks go first, so drawing twice does not stack them.
  ZmazMriezku();
  if (aOdkazy.isEmpty())
    return;
  const QSize s = Bunka();
  // The same cells as in ZarovnatPodlaMriezky, counted from the right; if the two differ,
  // shortcuts no longer land on the marks.
  for (int i = 0; i < width() / s.width(); ++i)
    for (int j = 0; j < height() / s.height(); ++j) {
      auto* l = new QLabel(QStringLiteral("X"), this);
      l->setStyleSheet(QStringLiteral("color: #ff0000;"));
      l->setProperty("Tag", 99);
      l->adjustSize();
      l->move(width() - s.width() * (i + 1), s.height() * j);
      // Marks are put beneath the shortcuts, so they neither cover them nor take their clicks.
      l->lower();
      l->show();
      aMriezka.append(l);
    }
}

void TSYS_InfoForm::ZmazMriezku() {
  // Marks can be deleted at once, unlike the shortcuts, because none of them is ever the source of
  // a drag.
  qDeleteAll(aMriezka);
  aMriezka.clear();
}

// Switching the grid on draws the marks only; the next reload aligns.
void TSYS_InfoForm::PrepnutMriezku() {
  if (bGridOn)
    ZmazMriezku();
  else
    KresliMriezku();
  // The state flips even when there are no shortcuts and so no marks to draw.
  bGridOn = !bGridOn;
  mniMriezka->setChecked(bGridOn);
}

// The period texts are centred near the bottom edge.
void TSYS_InfoForm::Rozmiestni() {
  // Half of each width is taken so that the middles meet: a label 300 wide in a window of 800
  // starts at 250.
  lblDanObdobie->move(width() / 2 - lblDanObdobie->width() / 2, height() - 120);
  lblUctovnyMesiac->move(width() / 2 - lblUctovnyMesiac->width() / 2, height() - 90);
}

void TSYS_InfoForm::resizeEvent(QResizeEvent* pEvent) {
  QWidget::resizeEvent(pEvent);
  // Only the period texts follow a resize; shortcuts and grid marks keep their places until the
  // next reload or alignment.
  Rozmiestni();
}

// The blue-grey surface with the decorative strip along its left edge (81 pixels
// wide, at least 565 high).
void TSYS_InfoForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(149, 171, 196));
  QLinearGradient strip(0, 0, 81, 0);
  strip.setColorAt(0, QColor(52, 78, 112));
  // The strip ends in the colour of the surface, so it fades out without a visible edge.
  strip.setColorAt(1, QColor(149, 171, 196));
  p.fillRect(QRect(0, 0, 81, qMax(height(), 565)), strip);
}
