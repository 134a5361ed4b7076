/*
 * Converts between month numbers, names, quarters and VAT period codes, fills year and date masks
 * and completes typed dates. A year text goes through one helper that puts the session year in
 * place of an empty one, and a year that is no number ends in an invalid date, not an error. The
 * payroll month ends build on the general month end, and the typed-date parser on the working year
 * and month.
 */
#include "system/core/numbers_dates/SYS_DateRoutines.h"

#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"

#include <QStringList>
#include <optional>

namespace {

const QString aMesiace[] = {
    QStringLiteral("január"),  QStringLiteral("február"),   QStringLiteral("marec"),
    QStringLiteral("apríl"),   QStringLiteral("máj"),       QStringLiteral("jún"),
    QStringLiteral("júl"),     QStringLiteral("august"),    QStringLiteral("september"),
    QStringLiteral("október"), QStringLiteral("november"),  QStringLiteral("december")};

QString RokText(const QString& sRok) { return sRok.isEmpty() ? SYS_Global->sRok : sRok; }

std::optional<int> Rok(const QString& sRok) {
  bool bOk = false;
  const int n = RokText(sRok).toInt(&bOk);
  return bOk ? std::optional<int>(n) : std::nullopt;
}

} // namespace

QDate GetKoniecMesiaca(int nMesiac, const QString& sRok) {
  const std::optional<int> nRok = Rok(sRok);
  if (!nRok || nMesiac < 0 || nMesiac > 12)
    return {};
  // December is answered apart because month 13 would make the date below invalid.
  if (nMesiac == 12)
    return QDate(*nRok, 12, 31);
  // Stepping back from the first of the next month lets QDate settle leap years: month 2 of 2024
  // gives 1 March less a day, 29 February.
  return QDate(*nRok, nMesiac + 1, 1).addDays(-1);
}

QString GetNazovMesiaca(int n) {
  // 412 becomes "12" and so December; 500 becomes "00", which is no month and ends as "none".
  if (n >= 100)
    n = QString::number(n).mid(1, 2).toInt();
  if (n == 13)
    n = 1;
  return n >= 1 && n <= 12 ? aMesiace[n - 1] : QStringLiteral("none");
}

int GetCisloMesiaca(const QString& sNazov) {
  for (int i = 0; i < 12; ++i)
    if (aMesiace[i] == sNazov)
      return i + 1;
  return 0;
}

QString GetKodObdobiaDPH(int nMesiac) {
  if (nMesiac < 1 || nMesiac > 12)
    return QStringLiteral("000");
  const QString sMesiac = PadLeft(QString::number(nMesiac), 2, QStringLiteral("0"));
  // Month 5 gives (5 - 1) / 3 + 1 = 2 and "05", together "205".
  return QString::number((nMesiac - 1) / 3 + 1) + sMesiac;
}

QString GetNazovStvrtroka(const QString& sObdobie) {
  // The default -1 lies outside every range below, so a text that is no number gets no quarter. A
  // code whose quarter digit and month disagree, such as 105, gets none either.
  const int n = StrToIntDef(sObdobie, -1);
  int nStvrtrok = 0;
  if ((n >= 1 && n <= 3) || (n >= 101 && n <= 103) || n == 500)
    nStvrtrok = 1;
  else if ((n >= 4 && n <= 6) || (n >= 204 && n <= 206))
    nStvrtrok = 2;
  else if ((n >= 7 && n <= 9) || (n >= 307 && n <= 309))
    nStvrtrok = 3;
  else if ((n >= 10 && n <= 12) || (n >= 410 && n <= 412))
    nStvrtrok = 4;
  return nStvrtrok ? QString::number(nStvrtrok) + QStringLiteral(". štvrťrok") : QString();
}

int GetPocetMesiacov(const QDate& dDatum1, const QDate& dDatum2) {
  return (dDatum2.year() - dDatum1.year()) * 12 + dDatum2.month() - dDatum1.month();
}

QDate GetMzdyMesiacOd(int nMzdyMesiac, const QString& sRok) {
  const std::optional<int> nRok = Rok(sRok);
  if (!nRok || nMzdyMesiac < 1 || nMzdyMesiac > 13)
    return {};
  return nMzdyMesiac == 13 ? QDate(*nRok + 1, 1, 1) : QDate(*nRok, nMzdyMesiac, 1);
}

QDate GetMzdyMesiacDo(int nMzdyMesiac, const QString& sRok) {
  const std::optional<int> nRok = Rok(sRok);
  if (!nRok)
    return {};
  // The year is resolved before 1 is added, so month 13 of an empty year text ends on 31 January
  // after the session year.
  if (nMzdyMesiac == 13)
    return GetKoniecMesiaca(1, QString::number(*nRok + 1));
  return GetKoniecMesiaca(nMzdyMesiac, QString::number(*nRok));
}

int GetDenTyzdna(const QDate& dDatum) { return dDatum.isValid() ? dDatum.dayOfWeek() : 0; }

QString ExpandRokMaska(const QString& sMaska, const QString& sRok) {
  const QString sCelyRok = RokText(sRok);
  // The longest token is tried first because "RRRR" also contains "RR" and "R"; a shorter one
  // tried earlier would replace it piecemeal.
  for (int nLen = 4; nLen >= 1; --nLen) {
    const QString sToken(nLen, u'R');
    if (sMaska.contains(sToken))
      return QString(sMaska).replace(sToken, nLen == 4 ? sCelyRok : sCelyRok.right(nLen));
  }
  return sMaska;
}

QString ExpandMaska(const QDate& dDatum, int nMesiac, const QString& sMaska) {
  const QString sDatum = FormatDateTime(QStringLiteral("ddmmyyyy"), dDatum);
  // Month 7 gives (7 - 1) / 3 + 1 = 3. Everything outside 1..9 counts as quarter 4, so a closed
  // year's month 13 stays in the last quarter.
  const int nStvrtrok = nMesiac >= 1 && nMesiac <= 9 ? (nMesiac - 1) / 3 + 1 : 4;
  QString s = sMaska;
  s.replace(QStringLiteral("\\D"), sDatum.mid(0, 2), Qt::CaseInsensitive);
  // Case matters here and for the year: the lower-case tokens take the month argument and the
  // session year, not parts of the date.
  s.replace(QStringLiteral("\\M"), sDatum.mid(2, 2));
  s.replace(QStringLiteral("\\m"), PadLeft(QString::number(nMesiac), 2, QStringLiteral("0")));
  s.replace(QStringLiteral("\\R"), sDatum.mid(4, 4));
  s.replace(QStringLiteral("\\r"), SYS_Global->sRok);
  s.replace(QStringLiteral("\\Q"), QStringLiteral("0") + QString::number(nStvrtrok),
            Qt::CaseInsensitive);
  return s;
}

// The parameter hides the array of month names of the same name.
QString GetMesiaceText(const std::array<bool, 12>& aMesiace) {
  QStringList runs;
  for (int i = 0; i < 12; ++i) {
    if (!aMesiace[i])
      continue;
    int j = i;
    while (j + 1 < 12 && aMesiace[j + 1])
      ++j;
    runs << (i == j ? QString::number(i + 1)
                    : QString::number(i + 1) + u'-' + QString::number(j + 1));
    // Resumes after the run's end: flags for months 1, 2, 3 and 5 give i = 0, j = 2 and "1-3",
    // then i = j = 4 and "5".
    i = j;
  }
  return runs.join(u',');
}

bool IsPlatnyCas(const QString& sCas) {
  if (sCas.trimmed().isEmpty())
    return false;
  // One part of two characters, trimmed and zero-padded; -1 when it is no number.
  const auto part = [&sCas](qsizetype nFrom) {
    const QString s = PadLeft(sCas.mid(nFrom, 2), 2, QStringLiteral("0"));
    // Both characters are checked as digits because toInt alone would also take a sign, as in
    // "+5". For "7" the hour is "07" and the empty minute part is padded to "00".
    const bool bDigits = s.size() == 2 && IsFirstDigit(s) && IsFirstDigit(s.mid(1));
    return bDigits ? s.toInt() : -1;
  };
  const int nHodina = part(0), nMinuta = part(2);
  return nHodina >= 0 && nHodina <= 23 && nMinuta >= 0 && nMinuta <= 59;
}

bool IsVydajovyPohyb(const QString& sTyp) {
  const int n = StrToIntDef(sTyp, 0);
  return n >= 5 && n <= 8;
}

int PracovnyRok() {
  bool bOk = false;
  // Without a session bOk stays false, so the calendar year is used, as it is for a year text that
  // is no positive number.
  const int n = SYS_Global ? SYS_Global->sRok.trimmed().toInt(&bOk) : 0;
  return bOk && n > 0 ? n : QDate::currentDate().year();
}

int PracovnyMesiac() {
  const int n = SYS_Global ? StrToIntDef(SYS_Global->sUctMes, 0) : 0;
  if (n >= 1 && n <= 12)
    return n;
  const QDate d = SYS_Global ? SYS_Global->GetCurDate() : QDate();
  return d.isValid() ? d.month() : QDate::currentDate().month();
}

QDate DoplnDatum(const QString& sText) {
  QStringList aCasti = sText.trimmed().split(QLatin1Char('.'));
  // "5.1." ends with an empty year, as "5.1" has none; "5." the same as "5".
  if (aCasti.size() > 1 && aCasti.last().isEmpty())
    aCasti.removeLast();
  if (aCasti.isEmpty() || aCasti.size() > 3 || aCasti[0].isEmpty())
    return {};
  // The month must be added before the year: the list then has two parts and falls into the next
  // step. With working month 3 of 2026, "5" becomes "5.3" and then "5.3.2026".
  if (aCasti.size() == 1)
    aCasti << QString::number(PracovnyMesiac());
  if (aCasti.size() == 2)
    aCasti << QString::number(PracovnyRok());
  return StrToDate(aCasti.join(QLatin1Char('.')));
}
