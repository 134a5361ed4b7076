#pragma once
#include <QByteArray>
#include <QString>

// The dictionary's exchange file: the translations of one language, under
// KOLMARX\SLOVNIK one VYRAZ per expression with its Slovak text SK and its
// translation in an element named by the language's code, in the layout of every
// exchange file (UTF-8 without byte-order mark, CR LF, two blanks per level, every
// value escaped).
class TSYS_SlovnikVymena {
public:
  // The file of the expressions that have a translation into sJazyk, by their text.
  static QByteArray Export(const QString& sJazyk);
  // Writes it to sSubor (its name folded to ASCII, the path written into sSubor)
  // under a temporary name renamed at the end; reports the outcome.
  static bool ExportDoSuboru(QString& sSubor, const QString& sJazyk);
  // Imports the file expression by expression, each in a transaction of its own:
  // an expression found by its Slovak text gets the translation (its line of that
  // language replaced, or a line added), another is created with it. A file without
  // KOLMARX\SLOVNIK changes nothing.
  static void Import(const QString& sSubor, const QString& sJazyk);
};
