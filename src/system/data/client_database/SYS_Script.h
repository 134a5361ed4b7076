#pragma once
#include <QString>
#include <QStringList>

// A database script split into its batches at the lines that are "GO" alone (any
// letter case, nothing else on the line). Each line of a batch is followed by a
// blank and a carriage return, as the runner sends it; batches that hold only
// white space are left out. nGoLines tells the number of separator lines, so that
// progress can be counted over (nGoLines + 1) batches.
struct TScriptBatches {
  QStringList aBatches;
  int nGoLines = 0;
  static TScriptBatches Split(const QString& sScript);
};
