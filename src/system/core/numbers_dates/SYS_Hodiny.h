#pragma once
#include <QDate>
#include <QDateTime>
#include <functional>

// The clock that dates what the program stamps with the day it runs (default file
// names, stamps of exported files): the system's clock unless a test sets another.
class TSYS_Hodiny {
public:
  static QDateTime Teraz();
  static QDate Dnes() { return Teraz().date(); }
  // fTeraz answers in place of the system's clock; an empty function restores it.
  static void Nastav(std::function<QDateTime()> fTeraz);
};
