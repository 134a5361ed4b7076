#pragma once
#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QWidget;

// The keyboard of a user at a shown form: an editor takes the focus, its text is
// replaced key by key, and it is left by Tab or by Enter, the two ways a form moves
// on to the next field.
class TKlavesnica {
public:
  enum class TOdchod { Tab, Enter };
  static QList<TOdchod> Odchody() { return {TOdchod::Tab, TOdchod::Enter}; }
  static const char* Nazov(TOdchod odchod) { return odchod == TOdchod::Tab ? "Tab" : "Enter"; }

  // Shows the window and waits until it is active, so that keys reach it.
  static bool Zobraz(QWidget& okno);
  // Gives p the focus as the user does, selects its text and types sText over it,
  // Slovak letters too.
  static void Prepis(QWidget* p, const QString& sText);
  // Prepis, then leaves p by odchod.
  static void Napis(QWidget* p, const QString& sText, TOdchod odchod);
  // Presses Tab from the widget that has the focus until p has it, as a user walks a
  // form to its field; false when p is not in the window's tab order.
  static bool Tabom(QWidget* p);
  // Runs fDoklad once for each way of leaving, in a world of its own that fDoklad
  // makes, the way named in its failures; fDoklad writes what it made into
  // sVysledok. The ways must give the same; what the first gave is returned.
  static QString RovnakoTabAjEnter(const std::function<void(TOdchod odchod, QString& sVysledok)>& fDoklad);
  // A key with modifiers on the window of p, as a menu's shortcut hears it.
  static void Skratka(QWidget* p, int nKey, int nModifiers);
  // Gives combo box p the focus, picks the entry sText by the arrow keys from the
  // first one down and leaves it by odchod; false when no entry is sText.
  static bool Vyber(QComboBox* p, const QString& sText, TOdchod odchod);
};
