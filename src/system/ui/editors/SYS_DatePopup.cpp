/*
 * Builds a popup with a month calendar and two buttons, and reduces every way of picking a date to
 * one signal. Clicks and activation in the calendar and clicks on the buttons all run through
 * Choose, which closes the popup and then emits the date. Open has to run before the popup is
 * used, since it stores the day that "Dnes" hands over.
 */
#include "system/ui/editors/SYS_DatePopup.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <algorithm>
#include <QScreen>
#include <QVBoxLayout>

TSYS_DatePopup::TSYS_DatePopup(QWidget* pParent) : QFrame(pParent, Qt::Popup) {
  setObjectName(QStringLiteral("DatePopup"));
  setFrameShape(QFrame::StyledPanel);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(2, 2, 2, 2);
  pLayout->setSpacing(2);

  Calendar = new QCalendarWidget(this);
  Calendar->setObjectName(QStringLiteral("Calendar"));
  Calendar->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
  Calendar->setFirstDayOfWeek(Qt::Monday);
  Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // Every date the edit takes: a four-digit year.
  Calendar->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
  pLayout->addWidget(Calendar);

  auto* pButtons = new QHBoxLayout;
  btnDnes = new QPushButton(QStringLiteral("Dnes"), this);
  btnDnes->setObjectName(QStringLiteral("btnDnes"));
  btnVymazat = new QPushButton(QStringLiteral("Vymazať"), this);
  btnVymazat->setObjectName(QStringLiteral("btnVymazat"));
  for (QPushButton* p : {btnDnes, btnVymazat}) {
    p->setAutoDefault(false);
    pButtons->addWidget(p);
  }
  pButtons->addStretch(1);
  pLayout->addLayout(pButtons);

  connect(Calendar, &QCalendarWidget::clicked, this, &TSYS_DatePopup::Choose);
  connect(Calendar, &QCalendarWidget::activated, this, &TSYS_DatePopup::Choose);
  connect(btnDnes, &QPushButton::clicked, this, [this] { Choose(dToday); });
  connect(btnVymazat, &QPushButton::clicked, this, [this] { Choose(QDate()); });
}

void TSYS_DatePopup::Open(const QDate& dDate, const QDate& dNewToday, QWidget* pBelow) {
  dToday = dNewToday;
  Calendar->setSelectedDate(dDate);
  Calendar->setCurrentPage(dDate.year(), dDate.month());
  // The size must be settled before the placement, which reads height() and width().
  adjustSize();
  QPoint at = pBelow->mapToGlobal(QPoint(0, pBelow->height()));
  if (const QScreen* pScreen = pBelow->screen()) {
    const QRect area = pScreen->availableGeometry();
    // With the screen's bottom at 1079, an editor from 976 to 1000 and a popup 200 high, 1200 is
    // too low, so the popup starts at 776.
    if (at.y() + height() > area.bottom())
      at.setY(pBelow->mapToGlobal(QPoint(0, 0)).y() - height());
    // std::clamp needs its upper bound no smaller than its lower; the inner max ensures that for a
    // popup wider than the screen.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
  }
  move(at);
  show();
  Calendar->setFocus(Qt::PopupFocusReason);
}

void TSYS_DatePopup::Choose(const QDate& d) {
  hide();
  emit Chosen(d);
}
