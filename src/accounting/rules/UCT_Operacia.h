#pragma once
#include <QString>

// The operation codes of bank and cash lines. An inflow ("I", "+", "P", "R", "S")
// debits the money side of the line, an outflow ("U", "-", "V", "Z", "T") credits it;
// any other text, the empty one included, is neither.
bool JePrijem(const QString& sOperacia);
bool JeVydavok(const QString& sOperacia);
