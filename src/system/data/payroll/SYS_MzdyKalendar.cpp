/*
 * Builds, loads and counts the payroll calendar of a year. Nacitaj fills the twelve months from
 * the database and only at its end records the year and session that Drzi compares. Fond and
 * Mesiac work on that memory alone, so they need a successful Nacitaj first. Standard makes a
 * month from weekdays and holidays without touching the year held.
 */
#include "system/data/payroll/SYS_MzdyKalendar.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"

#include <QStringList>
#include <algorithm>

int TSYS_MzdyKalendar::TMesiac::DniFondu(int nOd, int nDo) const {
  int n = 0;
  // Clamping to 1 to 31 keeps the index d - 1 inside aDni; a null day counts as 0.
  for (int d = std::max(nOd, 1); d <= std::min(nDo, 31); ++d)
    n += JeDenFondu(aDni[size_t(d - 1)]) ? 1 : 0;
  return n;
}

QString TSYS_MzdyKalendar::StlpecDna(int nDen) { return QStringLiteral("d") + QString::number(nDen); }

TSYS_ZaznamPopis TSYS_MzdyKalendar::PopisTriedy() {
  QStringList aStlpce{QStringLiteral("mesiac")};
  for (int d = 1; d <= 31; ++d)
    aStlpce << StlpecDna(d);
  aStlpce << QStringLiteral("dnikal") << QStringLiteral("dnipr") << QStringLiteral("dnisv");
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.mzd_kalendar")).Stlpce(aStlpce);
}

TSYS_MzdyKalendar::TMesiac TSYS_MzdyKalendar::Standard(int nRok, int nMesiac, const QList<QDate>& aSviatky) {
  TMesiac m;
  m.nDniKal = QDate(nRok, nMesiac, 1).daysInMonth();
  for (int d = 1; d <= m.nDniKal; ++d) {
    const QDate dDen(nRok, nMesiac, d);
    const bool bPracovny = GetDenTyzdna(dDen) < 6;
    // A holiday on a weekend stays 'D' and is not counted. A month with 22 weekdays, one of them a
    // holiday, gets nDniPr 21 and nDniSv 1.
    const bool bSviatok = bPracovny && aSviatky.contains(dDen);
    m.aDni[size_t(d - 1)] = bSviatok ? u'S' : bPracovny ? u'P' : u'D';
    m.nDniPr += bPracovny && !bSviatok ? 1 : 0;
    m.nDniSv += bSviatok ? 1 : 0;
  }
  return m;
}

QList<QDate> TSYS_MzdyKalendar::Sviatky(TSYS_Connection& c, int nRok) {
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT datum FROM ksz.mzd_sviatky WHERE datum BETWEEN :od AND :do "
                                              "ORDER BY datum"),
                               {{QStringLiteral("od"), QDate(nRok, 1, 1)}, {QStringLiteral("do"), QDate(nRok, 12, 31)}});
  QList<QDate> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsDate(i, 0);
  return a;
}

Currency TSYS_MzdyKalendar::Hodiny(int nDni, const Currency& nUvazok) {
  // Rounds once, to whole half-hours, and then halves. 21 days at 38.75 weekly hours give 42 *
  // 38.75 / 5 = 325.5, rounded to 326 half-hours, which is 163 hours.
  const Currency nPolhodiny = Currency::MultiplyDivide(Currency(nDni * 2), nUvazok, Currency(5), 0, Currency::TRound::HalfUp);
  return Currency::Divide(nPolhodiny, Currency(2), 4, Currency::TRound::HalfUp);
}

void TSYS_MzdyKalendar::Nacitaj(TSYS_Connection& c, int nRokKalendara) {
  // The months are overwritten in place, so the year is given up first: an exception on the way
  // must not leave a mixed calendar that Drzi accepts.
  nRok = 0;
  nSession = 0;
  QStringList aDni;
  for (int d = 1; d <= 31; ++d)
    aDni << QStringLiteral("k.") + StlpecDna(d);
  // A month kept twice is read from its first record, as its number orders them.
  const TSYS_Result r = c.Exec(
      QStringLiteral("SELECT DISTINCT ON (k.mesiac) k.mesiac, %1, coalesce(k.dnikal, 0), coalesce(k.dnipr, 0), "
                     "coalesce(k.dnisv, 0) FROM ksz.mzd_kalendar k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                     "WHERE s.rok = :rok ORDER BY k.mesiac, k.cislo_subjektu")
          .arg(aDni.join(QStringLiteral(", "))),
      {{QStringLiteral("rok"), nRokKalendara}});
  // aMesiace may still hold months of the year read before, so a missing month shows only in these
  // flags.
  std::array<bool, 12> aNacitany{};
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nMesiac = int(r.AsInteger(i, 0));
    TMesiac& m = aMesiace[size_t(nMesiac - 1)];
    // Column 0 is the month, so a day's number is also its column; the three counts follow at 32
    // to 34.
    for (int d = 1; d <= 31; ++d) {
      const QString s = r.AsString(i, d).trimmed();
      m.aDni[size_t(d - 1)] = s.isEmpty() ? QChar() : s.front();
    }
    m.nDniKal = int(r.AsInteger(i, 32));
    m.nDniPr = int(r.AsInteger(i, 33));
    m.nDniSv = int(r.AsInteger(i, 34));
    aNacitany[size_t(nMesiac - 1)] = true;
  }
  if (std::find(aNacitany.begin(), aNacitany.end(), false) != aNacitany.end())
    throw EKolmar(QStringLiteral("Kalendár nie je vyplnený !"));
  nRok = nRokKalendara;
  nSession = c.Session();
}

TSYS_MzdyKalendar::TFond TSYS_MzdyKalendar::Fond(int nMesiac, const QDate& dZac, const QDate& dKon,
                                                 const Currency& nUvazok) const {
  const QDate dPrvy(nRok, nMesiac, 1), dPosledny(nRok, nMesiac, dPrvy.daysInMonth());
  // A contract from 10 March without an end gives, for March, the 10th to the 31st.
  const QDate dOd = dZac.isValid() ? std::max(dZac, dPrvy) : dPrvy;
  const QDate dDo = dKon.isValid() ? std::min(dKon, dPosledny) : dPosledny;
  TFond f;
  // A contract that ended in February gives dDo before 1 March here, and even the whole month's
  // figures stay 0.
  if (dDo < dOd)
    return f;
  const TMesiac& m = Mesiac(nMesiac);
  const int nDniMesiaca = m.nDniPr + m.nDniSv;
  // A whole month takes the stored counts; a part of it is counted from the day types.
  const int nDni = dOd == dPrvy && dDo == dPosledny ? nDniMesiaca : m.DniFondu(dOd.day(), dDo.day());
  f.nDni = nDni;
  f.nDniMesiaca = nDniMesiaca;
  f.nHodiny = Hodiny(nDni, nUvazok);
  f.nHodinyMesiaca = Hodiny(nDniMesiaca, nUvazok);
  return f;
}

TSYS_MzdyKalendar& MzdyKalendar() {
  static TSYS_MzdyKalendar kalendar;
  return kalendar;
}
