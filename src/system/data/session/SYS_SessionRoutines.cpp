/*
 * Answers questions about the client and its working year, mainly with one statement each on the
 * session's connection, and turns a failed read into a neutral value such as false, 0 or an empty
 * text. JeAdministrator has no catch, so its errors reach the caller. JeRokPocStavu and
 * GetDruhPVPreDPH go through the session's kept rows instead of asking directly. The dual display
 * notes share ReadDual and DualDirection, so the converted amount and the rate line appear under
 * the same conditions. SYS_Global->sRok is read at each call, so a changed working year takes
 * effect at the next one.
 */
#include "system/data/session/SYS_SessionRoutines.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Precitane.h"
#include "system/data/connection/SYS_Result.h"
#include "system/data/session/SYS_ParametreSedenia.h"

#include <QStringList>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The dual-display settings of the session year: enabled, first and last day, rate.
struct TDual {
  bool bPovolit = false;
  // These bounds hold where the year's row leaves dual_od or dual_do null; ReadDual overwrites
  // them only with a value.
  QDate dOd{2008, 7, 1}, dDo{2009, 6, 30};
  Currency nKurz;
};

TDual ReadDual() {
  TDual d;
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT dual_povolit, dual_od, dual_do, dual_kurz FROM ksz.lokal_param WHERE rok = :rok"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  // A year without a row keeps bPovolit false, so DualDirection answers 0 and no note is printed.
  if (r.RowCount() == 0)
    return d;
  d.bPovolit = r.AsString(0, 0).trimmed() == QLatin1String("A");
  if (!r.IsNull(0, 1))
    d.dOd = r.AsDate(0, 1);
  if (!r.IsNull(0, 2))
    d.dDo = r.AsDate(0, 2);
  d.nKurz = r.AsCurrency(0, 3);
  return d;
}

// Which way the dual display converts on that date: 'S' crowns to euro, 'E' euro to crowns, 0 none.
char DualDirection(const TDual& d, const QDate& dDatum, const QString& sMena) {
  // Both bounds are inclusive. Refusing a rate of zero or less also protects GetDualSuma, which
  // divides by nKurz for 'S'.
  if (!d.bPovolit || dDatum < d.dOd || dDatum > d.dDo || d.nKurz <= Currency())
    return 0;
  // The currency must fit the side of 1 January 2009 the date lies on. With the default bounds,
  // SKK on 15 October 2008 gives 'S' and EUR on 1 January 2009 gives 'E', while SKK on 5 January
  // 2009 gives 0 although the date is within the bounds.
  if (sMena == QLatin1String("SKK") && dDatum <= QDate(2008, 12, 31))
    return 'S';
  if (sMena == QLatin1String("EUR") && dDatum >= QDate(2009, 1, 1))
    return 'E';
  return 0;
}

// Two decimals, a blank between thousands and "." before the cents: 1 234.56.
QString Cents(const Currency& c) {
  // The replacement hits every comma in the text, so it relies on FormatCurr using a comma for the
  // decimals only.
  return FormatCurr(QStringLiteral(",0.00"), c).replace(QLatin1Char(','), QLatin1Char('.'));
}

// Shows the rate with four decimals and, unlike Cents, leaves the decimal separator as FormatCurr
// writes it.
QString KurzLine(const TDual& d) {
  return QStringLiteral("* prepočítané kurzom 1 EUR = ") + FormatCurr(QStringLiteral("0.0000"), d.nKurz) +
         QStringLiteral(" SKK");
}

// The row of the first year of all rows of ksz.lokal_param, as ORDER BY rok LIMIT 1 reads it.
TSYS_Result PrvyRok(const TSYS_Result& vsetky) {
  const int nStlpec = vsetky.Column(QStringLiteral("rok"));
  // nPrvy is a row index, not a year, and stays -1 until a row with a year is found. For the years
  // 2023, 2021, 2022 it goes from 0 to 1 and stays there. Rows with a null year are skipped, which
  // agrees with PostgreSQL sorting nulls last in ascending order.
  int nPrvy = -1;
  for (int i = 0; i < vsetky.RowCount(); ++i)
    if (!vsetky.IsNull(i, nStlpec) && (nPrvy < 0 || vsetky.AsInteger(i, nStlpec) < vsetky.AsInteger(nPrvy, nStlpec)))
      nPrvy = i;
  return vsetky.Riadky(nPrvy < 0 ? QList<int>() : QList<int>{nPrvy});
}

} // namespace

bool JeRokPocStavu() {
  try {
    // PrvyRok must pick the same row as the statement beside it, since either may supply the
    // answer; a change to one needs the same change in the other.
    const TSYS_Result r = TSYS_ParametreSedenia::CitajBezZamku(
        QStringLiteral("prvy_rok"), "lokal_param", {QStringLiteral("SELECT rok FROM ksz.lokal_param ORDER BY rok LIMIT 1"), {}, {}, {}}, PrvyRok);
    // The column is looked up by name because its position differs: the statement returns rok
    // alone, whereas PrvyRok passes on a row of the whole table.
    const int nStlpec = r.Column(QStringLiteral("rok"));
    return r.RowCount() > 0 && nStlpec >= 0 && !r.IsNull(0, nStlpec) &&
           r.AsInteger(0, nStlpec) == SYS_Global->sRok.toInt();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní roka počiatočného stavu !"), e.Text()));
    return false;
  }
}

bool JeAdministrator(TSYS_Connection& c) {
  // MEMBER counts direct and indirect membership, and session_user is the login itself, so a SET
  // ROLE on the connection does not change the answer.
  return c.Value(QStringLiteral("SELECT pg_has_role(session_user, 'kolmar_admin', 'MEMBER')")).toBool();
}

bool JeAdministrator() { return JeAdministrator(Work()); }

bool IsSkladInstalled() {
  try {
    const QString s = Work()
                          .Value(QStringLiteral("SELECT coalesce(param_value, '0') FROM ksz.global_param "
                                                "WHERE param_name = :name"),
                                 {{QStringLiteral("name"), SYS_Global->sgSklad}})
                          .toString()
                          .trimmed();
    bool bOk = false;
    // The coalesce in the statement covers only a row whose value is null; a blank value is caught
    // here and read as 0.
    const int n = (s.isEmpty() ? QStringLiteral("0") : s).toInt(&bOk);
    // A value such as 'A' is raised here and caught below, so it is reported like a database error
    // and the module counts as off.
    if (!bOk)
      throw EKolmar(QStringLiteral("'%1' nie je platné celé číslo").arg(s));
    // Only 1 switches the module on; another valid number, such as 2, gives false without a
    // report.
    return n == 1;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

QString GetPreklad(const QString& sText, const QString& sJazyk) {
  if (sJazyk == QLatin1String("SK"))
    return sText;
  try {
    // The condition on h.vyraz drops entries without a header, so the outer join adds no rows.
    // Where several entries match under the collation, the lowest cislo_subjektu wins, which keeps
    // repeated prints alike.
    const QString s = Work()
                          .Value(QStringLiteral("SELECT p.preklad FROM ksz.slovnik_polozka p "
                                                "LEFT OUTER JOIN ksz.slovnik_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
                                                "WHERE h.vyraz COLLATE ksz.slovak_cs_ai = :vyraz AND p.jazyk = :jazyk "
                                                "ORDER BY p.cislo_subjektu LIMIT 1"),
                                 {{QStringLiteral("vyraz"), sText}, {QStringLiteral("jazyk"), sJazyk}})
                          .toString();
    return s.isEmpty() ? sText : s;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní prekladu !"), e.Text()));
    return sText;
  }
}

// A symbol paired with several documents comes once per document: its first line counts.
QString GetVarSymboly(int nDoklad, bool bDoklady) {
  try {
    // Grouping by symbol and document still returns a symbol once for each document it is paired
    // with; the loop below reduces these to the first. min(l.riadok) orders the groups by their
    // earliest line.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT rtrim(l.parznak), p.refer FROM ksz.pokladnicne_doklady_polozka l "
                       "LEFT OUTER JOIN ksz.subjekty p ON p.cislo_subjektu = l.parovy "
                       "WHERE l.cislo_subjektu = :doklad AND l.parznak IS NOT NULL "
                       "GROUP BY rtrim(l.parznak), p.refer ORDER BY min(l.riadok), min(l.cislo_objektu)"),
        {{QStringLiteral("doklad"), nDoklad}});
    QStringList aSymboly, aTexty;
    for (int i = 0; i < r.RowCount(); ++i) {
      const QString sSymbol = r.AsString(i, 0), sRefer = r.AsString(i, 1).trimmed();
      // The bare symbols are kept apart from the texts because a text may carry a document code
      // and would not match. Rows 100/A, 200/B, 100/C give "100/A, 200/B" with bDoklady and "100,
      // 200" without.
      if (sSymbol.isEmpty() || aSymboly.contains(sSymbol))
        continue;
      aSymboly.append(sSymbol);
      aTexty.append(bDoklady && !sRefer.isEmpty() ? sSymbol + QLatin1Char('/') + sRefer : sSymbol);
    }
    return aTexty.join(QStringLiteral(", "));
  } catch (const EKolmar&) {
    return QString();
  }
}

namespace {

// The kinds of a direction are filed in a folder of their own. A kind not valid in
// the year that has journal lines in it is numbered after the valid ones by the
// books, so it names its own column too; a valid kind of the number comes first.
QString DruhNazov(int nPorcis, int nZlozka) {
  try {
    // A null or 0 platnost_do means no end, and a null platnost_od counts as 0: a kind from 2020
    // with end 0 is valid in 2024. The EXISTS branch lets in a kind outside its validity if the
    // journal uses it in that year. In PostgreSQL true sorts above false, so platny DESC puts
    // valid kinds first.
    return Work()
        .Value(QStringLiteral("SELECT s.nazov FROM ksz.subjekty s "
                              "LEFT OUTER JOIN ksz.ju_druhpv d ON d.cislo_subjektu = s.cislo_subjektu "
                              "CROSS JOIN LATERAL (SELECT coalesce(d.platnost_od, 0) <= :rok AND (coalesce(d.platnost_do, 0) "
                              ">= :rok OR coalesce(d.platnost_do, 0) = 0) AS platny) p "
                              "WHERE d.porcis = :porcis AND s.zlozka = :zlozka AND (p.platny OR EXISTS (SELECT 1 "
                              "FROM ksz.ju_dennik j JOIN ksz.subjekty js ON js.cislo_subjektu = j.cislo_subjektu "
                              "WHERE j.druhpv = s.cislo_subjektu AND js.rok = :rok)) "
                              "ORDER BY p.platny DESC, s.cislo_subjektu LIMIT 1"),
               {{QStringLiteral("porcis"), nPorcis},
                {QStringLiteral("zlozka"), nZlozka},
                {QStringLiteral("rok"), SYS_Global->sRok.toInt()}})
        .toString();
  } catch (const EKolmar&) {
    return QString();
  }
}

} // namespace

QString GetDruhNazov(int nPorcis) { return DruhNazov(nPorcis, 50); }

QString GetDruhNazovV(int nPorcis) { return DruhNazov(nPorcis, 51); }

int GetDruhPVPreDPH(const QString& sDph) {
  try {
    // Every VAT row of a single-entry posting asks for the year's VAT kind: it is
    // read once per save, and once per posting run.
    const int nRok = SYS_Global->sRok.toInt();
    // The key holds both the marker and the year, since the answer depends on both; without the
    // year, a row kept for one working year could answer for another. The lock clause has to stay
    // at the end of the statement. The code used for ordering comes from a subquery rather than a
    // join, which keeps ju_druhpv the only table in FROM and so the only one whose row is locked.
    const TSYS_Result r = Precitane(QStringLiteral("druhpv_dph:%1:%2").arg(sDph).arg(nRok), "ju_druhpv", [&] {
      // Of several, the first by code and then by number, the same in every run.
      return Work().Exec(QStringLiteral("SELECT d.cislo_subjektu FROM ksz.ju_druhpv d "
                                        "WHERE d.dph = :dph AND coalesce(d.platnost_od, 0) <= :rok "
                                        "AND (coalesce(d.platnost_do, 0) >= :rok OR coalesce(d.platnost_do, 0) = 0) "
                                        "ORDER BY (SELECT s.refer FROM ksz.subjekty s WHERE s.cislo_subjektu = "
                                        "d.cislo_subjektu), d.cislo_subjektu LIMIT 1") + ZamokCitania(),
                         {{QStringLiteral("dph"), sDph}, {QStringLiteral("rok"), nRok}});
    }, true);
    return r.RowCount() == 0 ? 0 : int(r.AsInteger(0, 0));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní druhu príjmov a výdavkov pre DPH !"), e.Text()));
    return 0;
  }
}

QString GetDualSuma(const QDate& dDatum, const Currency& nSuma, const QString& sMena) {
  try {
    const TDual d = ReadDual();
    switch (DualDirection(d, dDatum, sMena)) {
    case 'S':
      // Crowns are divided by the rate and rounded half up to cents: 1000.00 SKK at 30.1260 gives
      // "* ( 33.19 EUR )".
      return QStringLiteral("* ( ") + Cents(Currency::Divide(nSuma, d.nKurz, 2, Currency::TRound::HalfUp)) +
             QStringLiteral(" EUR )");
    case 'E':
      // Euros are multiplied by the rate: 100.00 EUR at 30.1260 gives "* ( 3 012.60 SKK )".
      return QStringLiteral("* ( ") + Cents(Currency::Multiply(nSuma, d.nKurz, 2, Currency::TRound::HalfUp)) +
             QStringLiteral(" SKK )");
    default:
      return {};
    }
  } catch (...) {
    // An exception of any type leaves the note out and is not reported, so a print goes on without
    // it.
    return {};
  }
}

QString GetDualKurz(const QDate& dDatum, const QString& sMena) {
  try {
    const TDual d = ReadDual();
    // Either direction prints the same line, as the rate is always stated in crowns for one euro.
    return DualDirection(d, dDatum, sMena) ? KurzLine(d) : QString();
  } catch (...) {
    return {};
  }
}

bool KontrolaTypuOrganizacie() {
  bool bResult = true;
  if (SYS_Global->GetUdajFirmy(QStringLiteral("TYP_ORGANIZACIE")).trimmed().isEmpty()) {
    SYS_Error->SetFail(QStringLiteral(
        "V okne \"Konfigurácia -> Firemné -> Údaje o firme\" treba vyplniť typ organizácie (FO, PO) !"));
    // There is no return here, so the check of the person's names still runs and can set its own
    // message.
    bResult = false;
  }
  // One missing name is enough to refuse; the names are asked for only when JeFirmaFO holds.
  if (SYS_Global->JeFirmaFO() && (SYS_Global->GetUdajFirmy(QStringLiteral("FO_PRIEZVISKO")).trimmed().isEmpty() ||
                                  SYS_Global->GetUdajFirmy(QStringLiteral("FO_MENO")).trimmed().isEmpty())) {
    SYS_Error->SetFail(QStringLiteral("Pre typ organizácie \"Fyzická osoba\" treba v okne Konfigurácia -> Firemné -> "
                                      "Údaje o firme vyplniť priezvisko a meno !"));
    return false;
  }
  return bResult;
}

Currency RoundFaktura(const Currency& nSuma) {
  // Fetches the year's setting at each call and leaves the rounding itself to the overload that
  // takes the setting.
  return RoundFaktura(nSuma, SYS_Global->GetLokalVar(SYS_Global->srZaokruhlenie));
}

// A setting that is not a number becomes 0 in toInt and is passed on as that month.
QDate GetMzdyMesiacOd() { return GetMzdyMesiacOd(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).toInt()); }

QDate GetMzdyMesiacDo() { return GetMzdyMesiacDo(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).toInt()); }
