#pragma once
#include <QDate>
#include <QFrame>

class QCalendarWidget;
class QPushButton;

// The calendar that drops down from a date edit: a month of days and the buttons
// "Dnes" (today) and "Vymazať" (no date). A click on a day, Enter on it or one of
// the buttons chooses and closes the calendar; Esc and a click outside close it
// without a choice.
class TSYS_DatePopup : public QFrame {
  Q_OBJECT
public:
  explicit TSYS_DatePopup(QWidget* pParent);

  // Shows the month of dDate with dDate selected, below pBelow (above it when the
  // screen has no room below); dToday is what "Dnes" chooses.
  void Open(const QDate& dDate, const QDate& dToday, QWidget* pBelow);

  QCalendarWidget* Calendar = nullptr;
  QPushButton* btnDnes = nullptr;
  QPushButton* btnVymazat = nullptr;

signals:
  // The date chosen; an invalid date for "Vymazať".
  void Chosen(const QDate& d);

private:
  void Choose(const QDate& d);

  QDate dToday;
};
