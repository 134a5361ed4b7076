#pragma once
#include <QString>

// The card writer of one saved stock document: its lines onto the stock cards of its
// store in the working year, a card line each, at the moving average, in the order of
// the lines; a receipt opens the card it needs. What it reads comes in one trip: the
// document with its lines, the cards of its materials locked (the register row and
// the card's row, as a card's save locks them) and, read after the lock so that it
// sees what another user committed while it waited, each card's values, its last
// line number and its latest line dated after the document. The lines are then
// applied in memory one after the other, two lines of one material too, with the
// card's checks after each; the cards' changes go in a few statements whatever their
// number: the cards it opens in one, numbered by their folder under its lock, the
// register stamps and the cards' values together with their new lines.
//
// It begins no transaction: a failure raises EKolmar with its text (a card's refusal
// reported through SYS_Error before it), for the caller to roll back. A card at or
// below its critical quantity is only warned about.
class TSKL_ZapisKariet {
public:
  static void Zapis(int nDoklad);
  // "Riadok č. n" of the messages about line n of a document.
  static QString Riadok(int nRiadok);
};
