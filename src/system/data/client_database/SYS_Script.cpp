/*
 * Gathers lines in a buffer and closes a batch at each separator line and once more at the end.
 */
#include "system/data/client_database/SYS_Script.h"

TScriptBatches TScriptBatches::Split(const QString& sScript) {
  TScriptBatches t;
  QString sBatch;
  auto flush = [&] {
    if (!sBatch.trimmed().isEmpty())
      t.aBatches.append(sBatch);
    sBatch.clear();
  };
  QStringList aLines = sScript.split(QLatin1Char('\n'));
  // A closing newline splits off an empty last piece, which would add a blank line to the batch.
  if (!aLines.isEmpty() && aLines.last().isEmpty())
    aLines.removeLast();
  for (QString line : aLines) {
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    if (line.toUpper() == QLatin1String("GO")) {
      ++t.nGoLines;
      flush();
    } else {
      sBatch += line + QStringLiteral(" \r");
    }
  }
  flush();
  return t;
}
