/*
 * Looks up the values that new documents and posting lines start from, and checks whether an
 * invoice number is taken. The database lookups run inside one wrapper that turns an exception
 * into a reported failure and a neutral value, so callers need no error handling but cannot tell a
 * failure from a missing row by the value alone. The loan kinds and the shared accounts are kept
 * per year under a key, so repeated questions of a posting run share one read. The
 * control-statement codes come from a packed setting instead of a query.
 */
#include "accounting/rules/UCT_Predvolby.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Precitane.h"
#include "system/data/connection/SYS_SqlText.h"

#include <functional>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Runs fRead; a failure is reported as sContext with its cause and gives tNeutral.
template <typename T>
T Citaj(const char* sContext, T tNeutral, const std::function<T()>& fRead) {
  // Catches everything, including an EKolmar thrown inside fRead itself. Callers name T explicitly
  // because it cannot be deduced from a lambda passed as std::function.
  try {
    return fRead();
  } catch (...) {
    SYS_Error->SetFail(FailText(QString::fromUtf8(sContext), ExceptionText(std::current_exception())));
    return tNeutral;
  }
}

// NULL becomes 0, the same answer as for a record that does not exist.
int Cislo(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

// The invoice header table schema-qualified, and whether it holds issued invoices.
QString TabulkaFaktur(const QString& sTabulka) {
  // "Pohladavky_Hlavicka " becomes "ksz.pohladavky_hlavicka". The name is pasted into the SQL
  // text, where it cannot be a bound parameter, hence the identifier check; the caller's
  // comparison for issued invoices also relies on this normal form.
  const QString s = sTabulka.trimmed().toLower();
  return CheckedIdentifier(s.contains(QLatin1Char('.')) ? s : QStringLiteral("ksz.") + s);
}

const char* const sChybaSpolocnehoUctu = "Chyba pri načítaní spoločného účtu z konfigurácie !";

} // namespace

bool ExistujeCisloFaktury(int nFaktura, int nPartner, const QString& sCislo, const QString& sTabulka) {
  return Citaj<bool>("Chyba pri kontrole variabilného symbolu !", false, [&] {
    const QString sFaktury = TabulkaFaktur(sTabulka);
    // This decides both the scope of the search and the severity of the message: the partner
    // condition is added only for tables other than the issued invoices.
    const bool bVydane = sFaktury == QLatin1String("ksz.pohladavky_hlavicka");
    // Numbers are typed: compared as the register compares codes, by the index's
    // expression.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT s.refer, p.refer AS partner_refer FROM %1 f "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = f.cislo_subjektu "
                       "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = f.partner "
                       "WHERE lower(rtrim(f.parznak)) = lower(rtrim(:cislo)) AND f.cislo_subjektu <> :faktura%2 "
                       "ORDER BY f.cislo_subjektu LIMIT 1")
            .arg(sFaktury, bVydane ? QString() : QStringLiteral(" AND f.partner = :partner")),
        {{QStringLiteral("cislo"), sCislo},
         {QStringLiteral("faktura"), nFaktura},
         {QStringLiteral("partner"), nPartner}});
    if (r.RowCount() == 0)
      return false;
    // Of several matches the one with the lowest cislo_subjektu is named. The texts below are
    // filled by one arg call with all values, so a typed number containing "%2" is not itself
    // replaced.
    const QString sDoklad = r.AsString(0, 0).trimmed();
    if (bVydane)
      SYS_Error->SetFail(QStringLiteral("Faktúra s číslom \"%1\" už existuje (doklad %2) !").arg(sCislo, sDoklad));
    else
      SYS_Error->SetInfo(QStringLiteral("Pre partnera \"%1\" faktúra s číslom \"%2\" už existuje (doklad %3) !")
                             .arg(r.AsString(0, 1).trimmed(), sCislo, sDoklad));
    return true;
  });
}

int GetPredvolenyUcet(int nMena) {
  return Citaj<int>("Chyba pri načítaní predvoleného účtu !", 0, [&] {
    // When several accounts of the currency are marked as default, the lowest number wins, so the
    // answer stays the same from call to call.
    return Cislo(Work().Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.bankove_ucty "
                                             "WHERE mena = :mena AND preddef = 'A' ORDER BY cislo_subjektu LIMIT 1"),
                              {{QStringLiteral("mena"), nMena}}));
  });
}

bool JeTransakcnyUcet(int nUcet) {
  return Citaj<bool>("Chyba pri načítaní príznaku transakčného účtu !", false, [&] {
    // Only "A" counts as yes; a NULL flag reads as an empty text and gives false.
    return Work()
               .Value(QStringLiteral("SELECT transakcny_ucet FROM ksz.bankove_ucty WHERE cislo_subjektu = :ucet"),
                      {{QStringLiteral("ucet"), nUcet}})
               .toString()
               .trimmed() == QLatin1String("A");
  });
}

int GetPredvolenySposobUhrady() {
  return Citaj<int>("Chyba pri načítaní predvoleného spôsobu úhrady !", 0, [] {
    // The code is stripped of trailing blanks in the query, so a padded "01" still matches.
    return Cislo(Work().Value(QStringLiteral("SELECT u.cislo_subjektu FROM ksz.sposob_uhrady u "
                                             "JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
                                             "WHERE rtrim(s.refer) = '01' ORDER BY u.cislo_subjektu LIMIT 1")));
  });
}

int GetPredvolenyText(bool bZa) {
  // Folder 13 holds the texts after the items, folder 12 those before them.
  return Citaj<int>("Chyba pri načítaní predvoleného textu !", 0, [&] {
    return Cislo(Work().Value(QStringLiteral("SELECT t.cislo_subjektu FROM ksz.text_faktur t "
                                             "JOIN ksz.subjekty s ON s.cislo_subjektu = t.cislo_subjektu "
                                             "WHERE t.predvoleny = 'A' AND s.zlozka = :zlozka "
                                             "ORDER BY t.cislo_subjektu LIMIT 1"),
                              {{QStringLiteral("zlozka"), bZa ? 13 : 12}}));
  });
}

int GetDruhPVUver(const QString& sDruh) {
  return Citaj<int>("Chyba pri načítaní druhu príjmov/výdavkov pre úver z konfigurácie !", 0, [&] {
    // Every loan line of a single-entry posting asks: the year's two kinds are read
    // once per save, and once per posting run.
    const int nRok = SYS_Global->sRok.toInt();
    // The key holds the year but not the direction, because the row carries both kinds: a received
    // and a repaid loan share one read.
    const TSYS_Result r = Precitane(QStringLiteral("uver:%1").arg(nRok), "lokal_param", [&] {
      return Work().Exec(QStringLiteral("SELECT uver_prijem, uver_vydavok FROM ksz.lokal_param WHERE rok = :rok") +
                             ZamokCitania(),
                         {{QStringLiteral("rok"), nRok}});
    }, true);
    // Anything but "P" takes the second column, the repaid loan. A result of 0 means no kind is
    // set, so callers must not match it with a line that has no kind either.
    return r.RowCount() == 0 ? 0 : Cislo(r.Value(0, sDruh == QLatin1String("P") ? 0 : 1));
  });
}

// The order is part of the stored setting's format: inserting or moving a kind shifts the position
// at which GetKodKV reads every kind after it.
const QStringList& DruhyKodKV() {
  static const QStringList a{QStringLiteral("BV"),      QStringLiteral("POKL"),   QStringLiteral("PRIJPRED"),
                             QStringLiteral("POSPRED"), QStringLiteral("EPOH"),   QStringLiteral("EPOHINE"),
                             QStringLiteral("EZAV"),    QStringLiteral("EZAVINE")};
  return a;
}

QString GetKodKV(const QString& sDruh) {
  const auto Pozicia = [](int nOd, int nDlzka) {
    return SYS_Global->GetLokalVar(SYS_Global->srKonfigKodKV).mid(nOd, nDlzka);
  };
  if (sDruh == QLatin1String("ANONIE"))
    return Pozicia(3 * DruhyKodKV().size(), 1);
  // Each kind takes three places, two characters and the separator: "EPOH" has index 4 and is read
  // from position 12. The flag above follows all eight kinds, at position 24.
  const int i = DruhyKodKV().indexOf(sDruh);
  return i < 0 ? QStringLiteral("XX") : Pozicia(3 * i, 2);
}

namespace {

// The read sent ahead and the later question must build the same key and the same statement, which
// is why both take them from these two helpers.
QString KlucSpolocnychUctov(int nRok) { return QStringLiteral("spolocne_ucty:%1").arg(nRok); }

TSYS_Connection::TRead CitanieSpolocnychUctov(int nRok) {
  return {QStringLiteral("SELECT * FROM ksz.spolocne_ucty WHERE rok = :rok") + ZamokCitania(),
          {{QStringLiteral("rok"), nRok}}, {}, {}};
}

} // namespace

QList<TSYS_Connection::TRead> SpolocneUctyVopred() {
  const int nRok = SYS_Global->sRok.toInt();
  if (JePrecitane(KlucSpolocnychUctov(nRok), "spolocne_ucty"))
    return {};
  return {CitanieSpolocnychUctov(nRok)};
}

int GetSpolocnyUcet(const QString& sRok, const QString& sStlpec) {
  return Citaj<int>(sChybaSpolocnehoUctu, 0, [&] {
    // A posting asks for several of the year's shared accounts on every line: the
    // year's row is read once for the run and each column taken from it.
    const TSYS_Result r = Precitane(KlucSpolocnychUctov(sRok.toInt()), "spolocne_ucty", [&] {
      const TSYS_Connection::TRead citanie = CitanieSpolocnychUctov(sRok.toInt());
      return Work().Exec(citanie);
    }, true);
    // The column is checked before the row count, so a wrong column name is reported even for a
    // year without a row. The exception ends in Citaj, and the caller gets 0.
    const int nStlpec = r.Column(CheckedIdentifier(sStlpec.toLower()));
    if (nStlpec < 0)
      throw EKolmar(QStringLiteral("Stĺpec %1 spoločných účtov neexistuje !").arg(sStlpec));
    return r.RowCount() > 0 ? Cislo(r.Value(0, nStlpec)) : 0;
  });
}

int GetSpolocnyUcetDruhu(const QString& sRok, const QString& sDruh, const QString& sTyp, int nUcet) {
  // The kinds in the order they are matched; bDanyVyhra: an account given on the
  // document wins over the shared one.
  static const struct {
    const char* sDruh;
    const char* sStlpec;
    bool bDanyVyhra;
  } aDruhy[] = {{"OF", "ucet_odb", true},     {"OZ", "ucet_pripred", false}, {"OI", "ucet_zvlpoh", true},
                {"DF", "ucet_dod", true},     {"DZ", "ucet_pospred", false}, {"DI", "ucet_zvlzav", true}};
  QString sStlpec;
  // Stays true for a kind outside the table, so an account given on the document also wins when
  // only the type "I" or "U" picks the column.
  bool bDanyVyhra = true;
  for (const auto& d : aDruhy)
    if (sDruh == QLatin1String(d.sDruh)) {
      sStlpec = QString::fromLatin1(d.sStlpec);
      bDanyVyhra = d.bDanyVyhra;
      break;
    }
  if (sStlpec.isEmpty() && sTyp == QLatin1String("I"))
    sStlpec = QStringLiteral("ucet_odb");
  else if (sStlpec.isEmpty() && sTyp == QLatin1String("U"))
    sStlpec = QStringLiteral("ucet_dod");
  // Neither kind nor type is known: this is reported and gives 0 even when the document names an
  // account, because the test stands before the one for nUcet.
  if (sStlpec.isEmpty()) {
    SYS_Error->SetFail(FailText(QString::fromUtf8(sChybaSpolocnehoUctu),
                                QStringLiteral("Neznámy druh dokladu \"%1\" typu \"%2\" !").arg(sDruh, sTyp)));
    return 0;
  }
  // "OF" with account 25 gives 25 without a read, with account 0 the year's ucet_odb; "OZ" with
  // account 25 still gives the year's ucet_pripred.
  if (bDanyVyhra && nUcet >= 1)
    return nUcet;
  return GetSpolocnyUcet(sRok, sStlpec);
}
