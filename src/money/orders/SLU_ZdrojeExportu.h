#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

// What a bank-file or SEPA writer takes from outside: the clock (read once per
// value that shows a time), the working date and the encoder of the file's text.
// The program passes the machine's clock, the session's working date and
// Windows-1250; a test passes fixed values and compares the bytes with a file
// written by hand.
struct TSLU_ZdrojeExportu {
  std::function<QDateTime()> fnCas;
  QDate dPracovny;
  std::function<QByteArray(const QString&)> fnKoduj;
};

// What the program passes: the clock of the program (TSYS_Hodiny), the session's
// working date and Windows-1250, where a character the code page lacks is folded to
// US-ASCII first.
TSLU_ZdrojeExportu ZdrojeProgramu();
