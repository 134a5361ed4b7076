/*
 * Turns the rows of the annual summary into the batch 580 in three steps: the header, one record
 * for the employer and one for each row of the dataset. The fields are appended in a fixed order
 * and without gaps, so a value that is missing still takes its place. Davka moves the cursor of
 * the caller's dataset and leaves it on the first row.
 */
#include "reports/health/REP_MZDSuhrnnyZPDavka.h"

#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

QString TREP_MZDSuhrnnyZPDavka::Subor(const TVykaz& v) {
  return v.sDruh + S("580") + QString::number(v.nRok) + S(".001");
}

TREP_DavkaZP TREP_MZDSuhrnnyZPDavka::Davka(const TVykaz& v, TSYS_DataSet& t, const TSYS_DataSet& qMzdy,
                                           const TSYS_DataSet& qFirma) {
  TREP_DavkaZP d;
  const QString sIco = qFirma.IsEmpty() ? QString() : qFirma.FieldByName(S("ico")).AsString();
  // The header carries the number of employee records, which holds because the loop below writes
  // exactly one for each row. Without a firm row the ICO stays empty.
  d.Hlavicka(v.sDruh, S("580"), sIco, v.zp.sPlatitel, v.zp.Identifikator(), v.dDatum, t.RecordCount(), true);
  d.Zaznam(S("Zamestnávateľ"),
           QList<TREP_DavkaZP::TPole>{{S("rok"), QString::number(v.nRok)}} +
               TREP_DavkaZP::PoliaZamestnavatela(qFirma, qMzdy, v.zp.sPlatitel, false),
           true);
  // Reads the row the cursor is on, so the same lambda serves each pass of the loop.
  const auto pole = [&t](const QString& s) -> const TSYS_Field& { return t.FieldByName(s); };
  const auto suma = [&pole](const QString& s) { return CurrToStrDot(pole(s).AsCurrency(), 2); };
  for (t.First(); !t.Eof(); t.Next()) {
    QList<TREP_DavkaZP::TPole> a{{S("poradové číslo"), pole(S("PC")).AsString()},
                                 {S("rodné číslo"), pole(S("RC")).AsString()}};
    // All twelve pairs are written, the unused ones as empty texts. For j = 3 the fields are
    // "dátum od 3" and "dátum do 3", and 1 March 2026 becomes "01032026".
    for (int j = 1; j <= 12; ++j)
      for (const char* s : {"OD", "DO"}) {
        const QDate d = pole(QLatin1String(s) + QString::number(j)).AsDate();
        a.append({S("dátum %1 %2").arg(QString::fromLatin1(s).toLower()).arg(j),
                  d.isValid() ? d.toString(S("ddMMyyyy")) : QString()});
      }
    a.append({S("úhrn príjmov"), suma(S("UHRN_PRIJMOV"))});
    a.append({S("preddavky zamestnávateľa"), suma(S("PRED_POD"))});
    a.append({S("preddavky zamestnanca"), suma(S("PRED_ZAM"))});
    for (int m = 1; m <= 12; ++m) {
      const QString sM = QString::number(m);
      // The period comes from the summary's year, not from the row's OBD field, so a month without
      // payroll has it too: year 2026 and m = 3 give "202603".
      a.append({S("obdobie ") + sM, S("%1%2").arg(v.nRok).arg(m, 2, 10, QLatin1Char('0'))});
      a.append({S("dni ") + sM, QString::number(pole(S("DNI") + sM).AsInteger())});
      for (const auto& [sPole, sNazov] : {std::pair{"PRIJEM", "príjem"},
                                          {"VZ", "vymeriavací základ"},
                                          {"SADZBA_POD", "sadzba zamestnávateľa"},
                                          {"SADZBA_ZAM", "sadzba zamestnanca"},
                                          {"PRED_POD", "preddavok zamestnávateľa"},
                                          {"PRED_ZAM", "preddavok zamestnanca"},
                                          {"PRED_SPOLU", "preddavky spolu"}})
        a.append({S(sNazov) + u' ' + sM, suma(QLatin1String(sPole) + sM)});
    }
    // simplified() removes the double or trailing space that an empty surname or first name would
    // leave.
    d.Zaznam(S("Zamestnanec %1 %2 %3")
                 .arg(pole(S("PC")).AsString(), pole(S("PRIEZVISKO")).AsString(), pole(S("MENO")).AsString())
                 .simplified(),
             a, true);
  }
  t.First();
  return d;
}
