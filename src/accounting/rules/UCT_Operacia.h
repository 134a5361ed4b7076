#pragma once
#include <QString>

// The operation codes of bank and cash lines: I collection of a receivable, U payment
// of a payable, R advance received, Z advance given, S and T advances given back, P
// and V money in transit, + and - direct income and expense. An inflow ("I", "+",
// "P", "R", "S") debits the money side of the line, an outflow ("U", "-", "V", "Z",
// "T") credits it; any other text, the empty one included, is neither and belongs to
// no group.
bool JePrijem(const QString& sOperacia);
bool JeVydavok(const QString& sOperacia);
// Every operation but the direct income and expense: such a line carries no VAT
// code, template, account, unit or activity of its own.
bool JeNepriamaOperacia(const QString& sOperacia);
// R, Z, I and U: the lines whose advance record is written or replaced on save and
// deleted with the line.
bool JeOperaciaZalohy(const QString& sOperacia);
// I and U: the lines that keep a payment record.
bool JeOperaciaUhrady(const QString& sOperacia);

struct TSYS_ComboColumn;
// The ten codes with their captions, inflows first, as the lines' operation menu
// offers them.
const TSYS_ComboColumn& KodyOperacii();
// The five inflow codes (a receipt's menu) and the five outflow codes (an expenditure's).
const TSYS_ComboColumn& KodyPrijmov();
const TSYS_ComboColumn& KodyVydavkov();
// The four codes of a single-entry internal document: I, +, U and -.
const TSYS_ComboColumn& KodyInternehoDokladu();
