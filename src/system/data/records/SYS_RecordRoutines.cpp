/*
 * Looks up and changes single values of records, folders and classes by number, with the table
 * names taken from the class catalogue ksz.triedy. StlpecTriedy loads a class's whole row once per
 * session, and the header reads and writes build their statements on the table name it yields.
 * Most public routines catch EKolmar, report it through SYS_Error and return an empty or zero
 * value, while the catalogue getters, NextRefer and the loading routines let it through to the
 * caller. The routines at the end hand out reads for a caller to send in a batch and then take the
 * answers into the same caches.
 */
#include "system/data/records/SYS_RecordRoutines.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_CislovanieZlozky.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_KatalogTabulky.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

#include <QHash>
#include <optional>
#include <QRegularExpression>
#include <functional>

namespace {

// The one connection on which the routines here work, apart from NextRefer, which is given its
// own.
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Reports without raising, so a caller of the catching routines has to look at SYS_Error to tell a
// failure from an empty value.
void Fail(const QString& sContext, const EKolmar& e) { SYS_Error->SetFail(FailText(sContext, e.Text())); }

// One column of the record's header row; an empty result when the row is missing.
// A code list's value (a partner's short name) as the session keeps it; any other
// table's from the server.
TSYS_Result HeaderValue(int nTrieda, int nCislo, const QString& sColumn) {
  // Raises for an unknown class, so callers need to be inside their own try block.
  const QString sTable = TabulkaTriedy(nTrieda, "tabulka_hlavicka");
  // Table and column names cannot be bound as parameters; both pass CheckedIdentifier before they
  // go into the text, and only the record number is bound.
  return TSYS_ZoznamySedenia::Citaj({QStringLiteral("SELECT %1.%2 FROM %1 WHERE %1.cislo_subjektu = :cislo")
                                         .arg(sTable, CheckedIdentifier(sColumn.toLower())),
                                     {{QStringLiteral("cislo"), nCislo}},
                                     {},
                                     {}});
}

QString ReadFail(const QString& sColumn, int nTrieda) {
  return QStringLiteral("Chyba pri načítaní hodnoty stľpca %1 z triedy %2!").arg(sColumn).arg(nTrieda);
}

QString WriteFail(const QString& sColumn, int nTrieda) {
  return QStringLiteral("Chyba pri aktualizácií hodnoty stľpca %1 z triedy %2!").arg(sColumn).arg(nTrieda);
}

// Whether a column holds a date, and the scale of a number column (0 for the integer
// types, -1 where there is none), from the table's catalogue of this session.
struct TColumnType {
  // These defaults also stand for a column the table does not have: no date, no known scale, so
  // the value is sent on unchanged and the server judges the name.
  bool bDatum = false;
  int nScale = -1;
};

TColumnType ColumnType(const QString& sTable, const QString& sColumn) {
  const TSYS_KatalogTabulky::TStlpec* p = TSYS_KatalogTabulky::Nacitaj(Work(), sTable).Stlpec(sColumn);
  if (!p)
    return {};
  const QString& sTyp = p->sTyp;
  TColumnType t;
  t.bDatum = sTyp == QLatin1String("date") || sTyp.startsWith(QLatin1String("timestamp"));
  // Takes the scale from the type as the catalogue writes it: "numeric(19,4)" gives 4. A plain
  // "numeric" or "double precision" does not match and keeps -1.
  static const QRegularExpression reScale(QStringLiteral("^numeric\\(\\d+,(\\d+)\\)$"));
  const QRegularExpressionMatch m = reScale.match(sTyp);
  if (m.hasMatch())
    t.nScale = m.captured(1).toInt();
  else if (sTyp == QLatin1String("smallint") || sTyp == QLatin1String("integer") || sTyp == QLatin1String("bigint"))
    t.nScale = 0;
  return t;
}

// Nothing reads its result: it travels with the next statement.
void StampChange(int nCislo) {
  Work().ExecLater(QStringLiteral("UPDATE ksz.subjekty SET datum_zmeny = :datum_zmeny, zmenil = :zmenil "
                                  "WHERE cislo_subjektu = :cislo_subjektu"),
                   {{QStringLiteral("datum_zmeny"), QDateTime::currentDateTime()},
                    {QStringLiteral("zmenil"), SYS_ConnectionForm->FGetUzivatel()},
                    {QStringLiteral("cislo_subjektu"), nCislo}});
}

// Writes column sColumn of the header row of record nCislo of class nTrieda, the
// value fValue gives for the class's table and the checked column, and stamps the
// record's change; false after a reported failure. Nothing reads the write's
// answer: in a transaction it travels with the next statement, and its failure
// fails that transaction there with its own text.
bool WriteHeader(int nTrieda, int nCislo, const QString& sColumn,
                 const std::function<QVariant(const QString& sTable, const QString& sCol)>& fValue) {
  try {
    // The statements are handed over only after the table, the column and the value are all worked
    // out, so a failure in any of these leaves neither the write nor the stamp behind.
    const QString sTable = TabulkaTriedy(nTrieda, "tabulka_hlavicka");
    const QString sCol = CheckedIdentifier(sColumn.toLower());
    const QVariant value = fValue(sTable, sCol);
    Work().ExecLater(QStringLiteral("UPDATE %1 SET %2 = :value WHERE %1.cislo_subjektu = :cislo").arg(sTable, sCol),
                     {{QStringLiteral("value"), value}, {QStringLiteral("cislo"), nCislo}});
    StampChange(nCislo);
    // Inside a transaction true means only that the write was handed over; its own failure shows
    // up at a later statement.
    return true;
  } catch (const EKolmar& e) {
    Fail(WriteFail(sColumn, nTrieda), e);
    return false;
  }
}

// A text for a date column: "yyyymmdd" or "dd.mm.yyyy"; NULL when empty.
QVariant DateValue(const QString& sValue) {
  const QString s = sValue.trimmed();
  if (s.isEmpty())
    return {};
  // The length alone does not decide: "1.1.2024" also has 8 characters, and the dot sends it to
  // StrToDate, while "20240131" is read as yyyyMMdd.
  if (s.size() == 8 && s.front().isDigit() && !s.contains(QLatin1Char('.')))
    return QDate::fromString(s, QStringLiteral("yyyyMMdd"));
  return StrToDate(s);
}

} // namespace

namespace {

// Column sStlpec of class nTrieda in the class catalogue, trimmed, read once per
// session: the catalogue does not change while the program runs. The class's whole
// row comes at once, so that its other columns (its tables, its form) ask no trip.
struct TKatalogTried {
  // The session the values belong to; a different number on the connection makes them stale.
  quint64 nSession = 0;
  QHash<QString, QString> mStlpce; // "class:column" -> value
};

// What the session keeps of the class catalogue.
TKatalogTried& KatalogTried() {
  thread_local TKatalogTried kept;
  TSYS_Connection& c = Work();
  // Only one session is kept at a time, so a new session starts from an empty map and no value
  // read under the earlier one is returned.
  if (kept.nSession != c.Session()) {
    kept.mStlpce.clear();
    kept.nSession = c.Session();
  }
  return kept;
}

// The read of class nTrieda's whole row.
TSYS_Connection::TRead CitanieTriedy(int nTrieda) {
  return {QStringLiteral("SELECT * FROM ksz.triedy WHERE cislo_triedy = :trieda"), {{QStringLiteral("trieda"), nTrieda}},
          {}, {}};
}

// Class nTrieda's row r kept, column by column.
void Uchovaj(TKatalogTried& kept, int nTrieda, const TSYS_Result& r) {
  // Row 0 is read without a check, so r must hold a row. Keys look like "12:tabulka_hlavicka", the
  // class number and the column name as the server returns it.
  for (int i = 0; i < r.ColumnCount(); ++i)
    kept.mStlpce.insert(QString::number(nTrieda) + QLatin1Char(':') + r.ColumnName(i), r.AsString(0, i).trimmed());
}

// Whether the session keeps class nTrieda's row: every row has its number.
bool Uchovana(const TKatalogTried& kept, int nTrieda) {
  return kept.mStlpce.contains(QString::number(nTrieda) + QStringLiteral(":cislo_triedy"));
}

QString StlpecTriedy(int nTrieda, const char* sStlpec) {
  TKatalogTried& kept = KatalogTried();
  TSYS_Connection& c = Work();
  // The name goes into the key as given, so callers have to write it in lower case, as the server
  // names the columns, to hit the kept values.
  const QString sKluc = QString::number(nTrieda) + QLatin1Char(':') + QLatin1String(sStlpec);
  if (const auto it = kept.mStlpce.constFind(sKluc); it != kept.mStlpce.constEnd())
    return it.value();
  const QString sStlpecTriedy = CheckedIdentifier(QLatin1String(sStlpec));
  const TSYS_Connection::TRead citanie = CitanieTriedy(nTrieda);
  const TSYS_Result r = c.Exec(citanie);
  if (r.RowCount() == 0)
    throw EKolmar(QStringLiteral("Trieda č. %1 neexistuje v databáze !").arg(nTrieda));
  // Tested before the row is kept, because the final lookup would otherwise turn a misspelt column
  // into an empty text. Such a name is never found in the map, so asking again reads the row again
  // and raises again.
  if (r.Column(sStlpecTriedy) < 0)
    throw EKolmar(QStringLiteral("column \"%1\" does not exist").arg(sStlpecTriedy));
  Uchovaj(kept, nTrieda, r);
  return kept.mStlpce.value(sKluc);
}

} // namespace

// Lowered and checked because the result is put straight into statement texts. Raises EKolmar for
// an unknown class or column.
QString TabulkaTriedy(int nTrieda, const char* sStlpec) {
  return CheckedIdentifier(StlpecTriedy(nTrieda, sStlpec).toLower());
}

// The name comes back in the letter case of the catalogue, only trimmed, since it is not used in a
// statement here. Raises EKolmar for an unknown class.
QString FormTriedy(int nTrieda) { return StlpecTriedy(nTrieda, "trieda_form"); }

QString PrehladTriedy(int nTrieda) { return StlpecTriedy(nTrieda, "trieda_prehlad"); }

// Asks the server at each call and does not use the kept class row.
QString GetPodlaObdobia(int nTrieda) {
  try {
    const TSYS_Result r = Work().Exec(QStringLiteral("SELECT podla_obdobia FROM ksz.triedy WHERE cislo_triedy = :trieda"),
                                      {{QStringLiteral("trieda"), nTrieda}});
    // Raised inside the try block so that the handler below adds its context and a missing class
    // is reported the same way as a database error.
    if (r.RowCount() == 0)
      throw EKolmar(QStringLiteral("Trieda č. %1 neexistuje !").arg(nTrieda));
    return r.AsString(0, 0);
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní informácie o triede %1 !").arg(nTrieda), e);
    return {};
  }
}

int GetTriedaZlozky(int nZlozka) {
  try {
    const TSYS_Result r = Work().Exec(QStringLiteral("SELECT trieda FROM ksz.zlozky WHERE cislo_zlozky = :zlozka"),
                                      {{QStringLiteral("zlozka"), nZlozka}});
    // A missing folder is reported with its own text alone, without the context a database error
    // gets; the result is 0 either way.
    if (r.RowCount() == 0) {
      SYS_Error->SetFail(QStringLiteral("Zložka č. %1 neexistuje !").arg(nZlozka));
      return 0;
    }
    return int(r.AsInteger(0, 0));
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní čísla triedy podľa zložky %1 !").arg(nZlozka), e);
    return 0;
  }
}

// The static text is built once and returned by reference, so it can be held for as long as the
// program runs.
const QString& ZlozkaSubjektuSql() {
  static const QString s = QStringLiteral("SELECT zlozka FROM ksz.subjekty WHERE cislo_subjektu = :cislo");
  return s;
}

int GetZlozkaSubjektu(int nCislo) {
  try {
    // No row gives an invalid variant, which toInt turns into 0, so an unknown record returns 0
    // without a report. Only a database error is reported.
    return Work()
        .Value(ZlozkaSubjektuSql(), {{QStringLiteral("cislo"), nCislo}})
        .toInt();
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní čísla zložky podľa čísla subjektu !"), e);
    return 0;
  }
}

int GetTriedaSubjektu(int nCislo) {
  try {
    // The inner join leaves no row also when the record exists but its folder does not, so that
    // case ends in the same message as a missing record.
    const QVariant v = Work().Value(QStringLiteral("SELECT z.trieda FROM ksz.subjekty s JOIN ksz.zlozky z "
                                                   "ON s.zlozka = z.cislo_zlozky WHERE s.cislo_subjektu = :cislo"),
                                    {{QStringLiteral("cislo"), nCislo}});
    if (!v.isValid())
      throw EKolmar(QStringLiteral("Subjekt č. %1 neexistuje !").arg(nCislo));
    return v.toInt();
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní čísla triedy podľa čísla subjektu %1 !").arg(nCislo), e);
    return 0;
  }
}

int GetRokSubjektu(int nCislo) {
  try {
    // A record without a year and a missing record both give 0, and neither is reported.
    return Work()
        .Value(QStringLiteral("SELECT coalesce(rok, 0) FROM ksz.subjekty WHERE cislo_subjektu = :cislo"),
               {{QStringLiteral("cislo"), nCislo}})
        .toInt();
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní roka subjektu %1 !").arg(nCislo), e);
    return 0;
  }
}

QString GetReferSubjektu(int nCislo) {
  // An unknown record gives an empty text without a report, as GetNazovSubjektu does too.
  try {
    return Work()
        .Value(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :cislo"),
               {{QStringLiteral("cislo"), nCislo}})
        .toString();
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní referencie subjektu %1 !").arg(nCislo), e);
    return {};
  }
}

QString GetNazovSubjektu(int nCislo) {
  try {
    return Work()
        .Value(QStringLiteral("SELECT nazov FROM ksz.subjekty WHERE cislo_subjektu = :cislo"),
               {{QStringLiteral("cislo"), nCislo}})
        .toString();
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní názvu subjektu %1 !").arg(nCislo), e);
    return {};
  }
}

// Fills three fields that belong together: for sPole "partner" they are partner, partner_refer and
// partner_nazov. All three must exist in the dataset.
void SetOdkaz(TSYS_DataSet& ds, const QString& sPole, int nCislo) {
  TSYS_Field& refer = ds.FieldByName(sPole + QStringLiteral("_refer"));
  TSYS_Field& nazov = ds.FieldByName(sPole + QStringLiteral("_nazov"));
  // Zero or a negative number means no link, so the number and both texts are cleared together and
  // no old code or name stays beside an empty link.
  if (nCislo <= 0) {
    for (TSYS_Field* f : {&ds.FieldByName(sPole), &refer, &nazov})
      f->Clear();
    return;
  }
  // Set before the look-up, so the link itself holds even when reading its code and name fails and
  // is reported.
  ds.FieldByName(sPole).SetAsInteger(nCislo);
  try {
    // The code and name a record window typed or picked are those the session keeps.
    const TSYS_ZoznamySedenia::TSubjekt subjekt = TSYS_ZoznamySedenia::Subjekt(nCislo);
    refer.SetAsString(subjekt.sRefer);
    nazov.SetAsString(subjekt.sNazov);
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní referencie subjektu %1 !").arg(nCislo), e);
  }
}

QString ReferOdkazu(const TSYS_DataSet& ds, const QString& sPole) {
  // The text already in the dataset saves a trip to the server. Without such a field, or with an
  // empty one, the code is read by the number in sPole.
  if (const TSYS_Field* p = ds.FindField(sPole + QStringLiteral("_refer")); p && !p->AsString().isEmpty())
    return p->AsString();
  return GetReferSubjektu(ds.FieldByName(sPole).AsInteger());
}

int GetCisloSubjektu(const QString& sRefer, int nZlozka) {
  try {
    // The code need not be unique within the folder: among several records the lowest number is
    // taken. No match gives 0 without a report.
    return Work()
        .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :refer AND zlozka = :zlozka "
                              "ORDER BY cislo_subjektu LIMIT 1"),
               {{QStringLiteral("refer"), sRefer}, {QStringLiteral("zlozka"), nZlozka}})
        .toInt();
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní čísla subjektu podľa referencie a čísla zložky !"), e);
    return 0;
  }
}

bool FindSubjektTriedy(const QString& sRefer, int nTrieda, int& nCislo) {
  // Cleared first, so the caller's old number does not survive a miss or a failure.
  nCislo = 0;
  try {
    const QString sTable = TabulkaTriedy(nTrieda, "tabulka_hlavicka");
    // Looks through the class's header table and so is not bound to one folder, as
    // GetCisloSubjektu is. The condition on s.refer drops header rows without a record, which
    // makes the outer join act as an inner one. The lowest number wins among equal codes.
    nCislo = Work()
                 .Value(QStringLiteral("SELECT h.cislo_subjektu FROM %1 h LEFT OUTER JOIN ksz.subjekty s "
                                       "ON s.cislo_subjektu = h.cislo_subjektu WHERE s.refer = :refer "
                                       "ORDER BY h.cislo_subjektu LIMIT 1")
                            .arg(sTable),
                        {{QStringLiteral("refer"), sRefer}})
                 .toInt();
    // False covers both no match and a failure; only the failure leaves a report in SYS_Error.
    return nCislo != 0;
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri načítaní hodnoty subjektu z triedy %1 !").arg(nTrieda), e);
    return false;
  }
}

QString GetTriedaVarS(int nTrieda, int nCislo, const QString& sColumn) {
  try {
    const TSYS_Result r = HeaderValue(nTrieda, nCislo, sColumn);
    // A missing header row gives the empty value of the type without a report, here and in the
    // three getters below; an error gives the same value with one.
    return r.RowCount() ? r.AsString(0, 0) : QString();
  } catch (const EKolmar& e) {
    Fail(ReadFail(sColumn, nTrieda), e);
    return {};
  }
}

qint64 GetTriedaVarI(int nTrieda, int nCislo, const QString& sColumn) {
  try {
    const TSYS_Result r = HeaderValue(nTrieda, nCislo, sColumn);
    return r.RowCount() ? r.AsInteger(0, 0) : 0;
  } catch (const EKolmar& e) {
    Fail(ReadFail(sColumn, nTrieda), e);
    return 0;
  }
}

QDateTime GetTriedaVarD(int nTrieda, int nCislo, const QString& sColumn) {
  try {
    const TSYS_Result r = HeaderValue(nTrieda, nCislo, sColumn);
    return r.RowCount() ? r.AsDateTime(0, 0) : QDateTime();
  } catch (const EKolmar& e) {
    Fail(ReadFail(sColumn, nTrieda), e);
    return {};
  }
}

Currency GetTriedaVarN(int nTrieda, int nCislo, const QString& sColumn) {
  try {
    const TSYS_Result r = HeaderValue(nTrieda, nCislo, sColumn);
    return r.RowCount() ? r.AsCurrency(0, 0) : Currency();
  } catch (const EKolmar& e) {
    Fail(ReadFail(sColumn, nTrieda), e);
    return {};
  }
}

bool SetTriedaVarS(int nTrieda, int nCislo, const QString& sColumn, const QString& sValue) {
  return WriteHeader(nTrieda, nCislo, sColumn, [&](const QString& sTable, const QString& sCol) {
    // The column type decides how the text is sent. "31.12.2024" for a date column is bound as a
    // date and an empty text as NULL, while for another column the text goes as it is, empty or
    // not.
    return ColumnType(sTable, sCol).bDatum ? DateValue(sValue) : QVariant(sValue);
  });
}

bool SetTriedaVarN(int nTrieda, int nCislo, const QString& sColumn, const Currency& nValue) {
  return WriteHeader(nTrieda, nCislo, sColumn, [&](const QString& sTable, const QString& sCol) {
    const int nScale = ColumnType(sTable, sCol).nScale;
    // Currency carries four decimals, so only scales 0 to 3 need rounding. With scale 2 the amount
    // 12.345 becomes 12.35; with scale 4 or an unknown one (-1) it stays unchanged.
    const Currency nRounded = nScale >= 0 && nScale < 4 ? nValue.RoundHalfUp(nScale) : nValue;
    // An integer column takes no decimals in its text.
    return nScale == 0 ? QVariant(nRounded.Raw() / Currency::nScale) : CurrVar(nRounded);
  });
}

bool SetTriedaPolVarN(int nTrieda, int nCisloObjektu, const QString& sColumn, const Currency& nValue) {
  try {
    const QString sTable = TabulkaTriedy(nTrieda, "tabulka_polozka");
    // Item rows are found by cislo_objektu, not by the record number. The statement runs at once,
    // so its error is reported here, and the amount is sent without rounding to the column's
    // scale. The record's change is not stamped, as nCisloObjektu does not say which record it is.
    Work().Exec(QStringLiteral("UPDATE %1 SET %2 = :value WHERE %1.cislo_objektu = :cislo")
                    .arg(sTable, CheckedIdentifier(sColumn.toLower())),
                {{QStringLiteral("value"), CurrVar(nValue)}, {QStringLiteral("cislo"), nCisloObjektu}});
    return true;
  } catch (const EKolmar& e) {
    Fail(WriteFail(sColumn, nTrieda), e);
    return false;
  }
}

QString GetNextRefer(int nZlozka, const QString& sRokZaznamu) {
  // An empty year means the working year of the program.
  const QString sRok = sRokZaznamu.isEmpty() ? SYS_Global->sRok : sRokZaznamu;
  try {
    // The left join keeps the mask of a folder whose class is missing; such a folder then counts
    // as not numbered by period.
    const TSYS_Result folder = Work().Exec(
        QStringLiteral("SELECT z.maska, t.podla_obdobia FROM ksz.zlozky z LEFT JOIN ksz.triedy t "
                       "ON t.cislo_triedy = z.trieda WHERE z.cislo_zlozky = :zlozka"),
        {{QStringLiteral("zlozka"), nZlozka}});
    const bool bRow = folder.RowCount() > 0; // a folder without a row reads as an empty mask
    // Only "A" turns numbering by period on; a blank, another letter or no row leaves it off.
    return NextRefer(Work(), nZlozka, bRow ? folder.AsString(0, 0) : QString(),
                     bRow && folder.AsString(0, 1).trimmed() == QLatin1String("A"), sRok);
  } catch (const EKolmar& e) {
    Fail(QStringLiteral("Chyba pri generovaní referencie !"), e);
    return {};
  }
}

// For callers that already know the mask and the period setting and bring their own connection.
// Errors go out as exceptions here, where GetNextRefer reports them and returns an empty text.
QString NextRefer(TSYS_Connection& c, int nZlozka, const QString& sMaskaZlozky, bool bPodlaObdobia,
                  const QString& sRok) {
  return TSYS_CislovanieZlozky(nZlozka, sMaskaZlozky, bPodlaObdobia, sRok).Cislo(c);
}

QList<TSYS_Connection::TRead> CitaniaUzivMenu(int nTrieda, bool bFormular) {
  // Both statements use the same parameter, the class number.
  const TSYS_Params params{{QStringLiteral("trieda"), nTrieda}};
  // A record form's and an overview's buttons are marked in columns of their own.
  const QString sMiesto = bFormular ? QStringLiteral("formular") : QStringLiteral("prehlad");
  const QString sMenu = bFormular ? QStringLiteral("form_uziv_menu") : QStringLiteral("uziv_menu");
  // The order is fixed: functions first, reports second, and CitajUzivMenu picks them by index. A
  // function needs both marks, its place and its menu, while a report has only the menu mark. A
  // NULL menu mark counts as "N". The inserted column names come from the literals above, so they
  // need no check.
  return {{QStringLiteral("SELECT cislo_funkcie, nazov, ikona FROM ksz.funkcie "
                          "WHERE cislo_triedy = :trieda AND %1 = 'A' "
                          "AND COALESCE(%2, 'N') = 'A' ORDER BY nazov")
               .arg(sMiesto, sMenu),
           params, {}, {}},
          {QStringLiteral("SELECT cislo_zostavy, nazov FROM ksz.zostavy "
                          "WHERE cislo_triedy = :trieda AND COALESCE(%1, 'N') = 'A' ORDER BY nazov")
               .arg(sMenu),
           params, {}, {}}};
}

TSYS_Connection::TRead CitanieTriedyZlozky(int nZlozka) {
  // Thanks to the left join a folder without a class still returns its name, with NULL in both
  // class columns.
  return {QStringLiteral("SELECT t.trieda_prehlad, t.cislo_triedy, z.nazov FROM ksz.zlozky z "
                         "LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda WHERE z.cislo_zlozky = :zlozka"),
          {{QStringLiteral("zlozka"), nZlozka}}, {}, {}};
}

// Gives an empty list when the class is already kept, so the result can be added to a batch
// without a test. PrevezmiKatalog is the second half, called once the batch has been sent.
QList<TSYS_Connection::TRead> CitaniaKatalogu(int nTrieda) {
  if (Uchovana(KatalogTried(), nTrieda))
    return {};
  return {CitanieTriedy(nTrieda)};
}

void PrevezmiKatalog(int nTrieda) {
  TKatalogTried& kept = KatalogTried();
  if (Uchovana(kept, nTrieda))
    return;
  // The answer is asked for with the same read that CitaniaKatalogu gave out. Without an answer,
  // or with no row, nothing is kept and nothing is raised; the first use through StlpecTriedy then
  // reads the row itself and reports a missing class.
  if (const std::optional<TSYS_Result> r = Work().Odpoved(CitanieTriedy(nTrieda)); r && r->RowCount() == 1)
    Uchovaj(kept, nTrieda, *r);
}

TUzivMenu CitajUzivMenu(int nTrieda, bool bFormular) {
  // Index 0 holds the functions and index 1 the reports, as CitaniaUzivMenu orders them.
  const QList<TSYS_Connection::TRead> aCitania = CitaniaUzivMenu(nTrieda, bFormular);
  TUzivMenu menu;
  // Kept for the session: a look-up window opened for every code picked shows them.
  menu.aFunkcie = TSYS_ZoznamySedenia::Citaj(aCitania[0]);
  menu.aZostavy = TSYS_ZoznamySedenia::Citaj(aCitania[1]);
  return menu;
}

// Gives other units the raw catalogue value, trimmed but neither lowered nor checked as a name;
// TabulkaTriedy is the one to use for a table name in a statement.
QString UdajTriedy(int nTrieda, const char* sStlpec) { return StlpecTriedy(nTrieda, sStlpec); }

// ---- classes a record's saves write, read when the record is made

QList<TSYS_Connection::TRead> CitaniaTriedy(int nTrieda) {
  const QString sHlavicka = QStringLiteral("tabulka_hlavicka");
  const QString sKluc = QString::number(nTrieda) + QLatin1Char(':') + sHlavicka;
  const TKatalogTried& kept = KatalogTried();
  // With nothing kept yet both reads go out together. The second finds the table name on the
  // server by itself, so it need not wait for the answer of the first.
  if (!kept.mStlpce.contains(sKluc))
    return {CitanieTriedy(nTrieda), TSYS_KatalogTabulky::CitanieTriedy(nTrieda, sHlavicka)};
  const QString sTabulka = kept.mStlpce.value(sKluc).toLower();
  // Nothing is left to read when the class has no header table or when the session already knows
  // its columns, perhaps through another class with the same table.
  if (sTabulka.isEmpty() || TSYS_KatalogTabulky::Nacitany(Work(), sTabulka))
    return {};
  // The class row is kept but the columns are not, so only the second read is needed.
  return {TSYS_KatalogTabulky::CitanieTriedy(nTrieda, sHlavicka)};
}

void NacitajTriedu(int nTrieda) {
  // An empty list means that the class row and the columns are both at hand, or that there is no
  // header table to describe.
  if (CitaniaTriedy(nTrieda).isEmpty())
    return;
  // The class's row first: a read still waiting to go ahead goes with it.
  if (UdajTriedy(nTrieda, "tabulka_hlavicka").isEmpty())
    return;
  // Reached only with a name that is not empty, since a class without a header table has left
  // above.
  const QString sTabulka = TabulkaTriedy(nTrieda, "tabulka_hlavicka");
  TSYS_Connection& c = Work();
  // Asked again because the table name may have become known only just now, and its columns may
  // already be loaded for another class.
  if (TSYS_KatalogTabulky::Nacitany(c, sTabulka))
    return;
  const TSYS_Connection::TRead r = TSYS_KatalogTabulky::CitanieTriedy(nTrieda, QStringLiteral("tabulka_hlavicka"));
  // Stored under the checked name from the catalogue, the same table the read looks up on the
  // server. Raises EKolmar when the class names a table that does not exist.
  TSYS_KatalogTabulky::Prevezmi(c, sTabulka, c.Exec(r));
}
