#pragma once
#include <QString>
#include <ostream>

// Failed expectations show texts as texts, not as arrays of characters.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
