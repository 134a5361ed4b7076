/*
 * Counts the unfinished documents and journal rows of a year, words the counts as warnings, and
 * values the opening stock of the single-entry cards. Each text function calls its count function
 * and passes the number to Upozornenie, which gives an empty text below 1. Database errors stop in
 * the function that ran the query: it reports them to SYS_Error and returns zero, so a failed
 * count shows no warning.
 */
#include "accounting/rules/UCT_Upozornenia.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QStringList>

namespace {

// Text that is not a number becomes 0, so the queries then look for year 0 rather than the working
// year.
int Rok(const QString& sRok) { return (sRok.trimmed().isEmpty() ? SYS_Global->sRok : sRok.trimmed()).toInt(); }

} // namespace

int GetPocetNerozuctovanych(const QString& sRok) {
  try {
    // The four kinds of document counted in one statement: the dialogs that show the
    // warning open with one trip for it.
    QStringList aPocty;
    // Table names cannot be bound as parameters, so they are inserted from this fixed list, while
    // the four subqueries share the one bound :rok. Counts of 2, 0, 1 and 0 come back as the
    // single value 3.
    for (const char* sTabulka : {"ksz.bankove_vypisy_hlavicka", "ksz.pokladnicne_doklady_hlavicka",
                                 "ksz.preddavky_hlavicka", "ksz.ju_interne_hlavicka"})
      aPocty << QStringLiteral("(SELECT count(h.cislo_subjektu) FROM %1 h "
                               "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                               "WHERE s.rok = :rok AND h.stav <> 'R')")
                    .arg(QLatin1String(sTabulka));
    return SYS_ConnectionForm->SQLConnect
        .Value(QStringLiteral("SELECT ") + aPocty.join(QStringLiteral(" + ")), {{QStringLiteral("rok"), Rok(sRok)}})
        .toInt();
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri načítaní počtu nerozúčtovaných dokladov, chybové hlásenie: ") +
                       ExceptionText(std::current_exception()));
    return 0;
  }
}

// The condition on s.rok drops rows the outer join found no subject for, so a journal row without
// its ksz.subjekty record is not counted.
int GetPocetNeprevzatych(const QString& sRok) {
  try {
    return SYS_ConnectionForm->SQLConnect
        .Value(QStringLiteral("SELECT count(d.cislo_subjektu) FROM ksz.dennik d "
                              "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                              "WHERE s.rok = :rok AND d.prevzaty <> 'A'"),
               {{QStringLiteral("rok"), Rok(sRok)}})
        .toInt();
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri načítaní počtu neprevzatých záznamov, chybové hlásenie: ") +
                       ExceptionText(std::current_exception()));
    return 0;
  }
}

namespace {

// The warning of nPocet items that sCo names; '' when there are none.
QString Upozornenie(int nPocet, const char* sCo) {
  if (nPocet < 1)
    return QString();
  return QStringLiteral("POZOR ! %1 (počet: %2 ) !").arg(QString::fromUtf8(sCo)).arg(nPocet);
}

} // namespace

QString GetTextNeprevzate(const QString& sRok) {
  return Upozornenie(GetPocetNeprevzatych(sRok), "Účtovný denník obsahuje neprevzaté pohyby");
}

QString GetTextNerozuctovane(const QString& sRok) {
  return Upozornenie(GetPocetNerozuctovanych(sRok), "Účtovníctvo obsahuje nezaúčtované doklady");
}

Currency GetPocHodnotaJUKariet(const QString& sDruh) {
  try {
    // Only the fragment of the condition is inserted; the kind itself is bound. It is compared
    // with a single character, so a longer sDruh matches no card.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT k.cena_ps, k.stav_ps FROM ksz.ju_karty_hlavicka k "
                       "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                       "WHERE s.rok = :rok%1 ORDER BY s.refer")
            .arg(sDruh.isEmpty() ? QString() : QStringLiteral(" AND substring(k.skladpol, 1, 1) = :druh")),
        {{QStringLiteral("rok"), Rok(QString())}, {QStringLiteral("druh"), sDruh}});
    // Rounding each card before adding matters: two cards of 3 pieces at 0.335 give 1.005 each,
    // rounded to 1.01, so the total is 2.02, where rounding the sum would give 2.01.
    Currency nHodnota;
    for (int i = 0; i < r.RowCount(); ++i)
      nHodnota += Currency::Multiply(r.AsCurrency(i, 0), r.AsCurrency(i, 1), 2, Currency::TRound::HalfUp);
    return nHodnota;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return {};
  }
}
