/*
 * Turns amounts, dates, phones and names into the pieces the forms' fields hold and writes them to
 * the FDF file object the caller passes in. An amount takes one path: Ciarka formats it, Casti
 * cuts the text in two, and Suma or SumaZnak writes the parts. Nothing is kept between calls, so
 * the fields follow the order of the calls.
 */
#include "reports/tax/REP_FdfPolia.h"

#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_ExportRoutines.h"

QString TREP_FdfPolia::Ciarka(const Currency& c) { return CurrToStrDot(c, 2).replace(u'.', u','); }

// The cut counts from the end, where the comma and two decimals take three characters. -0,50 gives
// "-0" and "50", so the sign survives without whole euros.
std::pair<QString, QString> TREP_FdfPolia::Casti(const Currency& c) {
  const QString s = Ciarka(c);
  if (s == QLatin1String("0,00"))
    return {};
  return {s.left(s.size() - 3), s.right(2)};
}

QString TREP_FdfPolia::Znak(bool b) { return b ? QStringLiteral("x") : QString(); }

QString TREP_FdfPolia::Dve(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

std::pair<QString, QString> TREP_FdfPolia::Telefon(const QString& s) {
  // Without "/" n is -1, so mid starts at 0 and takes the first eight characters.
  const qsizetype n = s.indexOf(u'/');
  return {n < 0 ? QString() : s.left(n), s.mid(n + 1, 8)};
}

void TREP_FdfPolia::Suma(TSYS_FdfSubor& f, const QString& sPole, const Currency& c, const char* sCenty) {
  const auto [sEura, sCenty2] = Casti(c);
  f.Pole(sPole, sEura, false).Pole(sPole + QLatin1String(sCenty), sCenty2, false);
}

void TREP_FdfPolia::SumaZnak(TSYS_FdfSubor& f, const QString& sPole, const Currency& c) {
  // The sign is read from the formatted text and Suma gets the absolute amount, so the minus is
  // not repeated: -7,00 gives "-", "7" and "00".
  const QString s = Ciarka(c);
  f.Pole(sPole + u'z', s.startsWith(u'-') ? QStringLiteral("-") : s == QLatin1String("0,00") ? QString() : QStringLiteral("+"),
         false);
  Suma(f, sPole, c < Currency() ? -c : c);
}

void TREP_FdfPolia::Datum(TSYS_FdfSubor& f, const QString& sPole, const QDate& d) {
  f.Pole(sPole + QStringLiteral("_den"), d.isValid() ? Dve(d.day()) : QString(), false);
  f.Pole(sPole + QStringLiteral("_mes"), d.isValid() ? Dve(d.month()) : QString(), false);
  f.Pole(sPole + QStringLiteral("_rok"), d.isValid() ? QString::number(d.year()) : QString(), false);
}

void TREP_FdfPolia::Text(TSYS_FdfSubor& f, const QString& sPole, const QString& s) { f.Pole(sPole, s.toUpper()); }

QString TREP_FdfPolia::Subjekt(const QString& sObchodne, const QString& sPriezvisko, const QString& sMeno,
                               const QString& sTitul) {
  if (!sObchodne.isEmpty())
    return sObchodne;
  QString s = sPriezvisko + u' ' + sMeno;
  if (!sTitul.isEmpty())
    s += QStringLiteral(", ") + sTitul;
  return s;
}

QString TREP_FdfPolia::Ulica(const QString& sUlica, const QString& sCislo) {
  return StrToFDF(sUlica.toUpper()) + u' ' + StrToFDF(sCislo.toUpper());
}

TSYS_FdfSubor::TRamec TREP_FdfPolia::RamecStrany() {
  TSYS_FdfSubor::TRamec r{QStringLiteral("     "),
                          {QStringLiteral("    >>"), QStringLiteral("  >>"), QStringLiteral("endobj"),
                           QStringLiteral("trailer"), QStringLiteral("<< /Root 1 0 R >>"), QStringLiteral("%%EOF")}};
  r.sKoniecPoli = QStringLiteral("     ]");
  return r;
}
