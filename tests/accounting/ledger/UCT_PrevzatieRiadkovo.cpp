/*
 * Posts the open journal lines of the working year to the ledger, one side at a time, and marks
 * the lines it has posted. Prevezmi reads and locks the lines, filters them by the chosen groups
 * and calls PrevezmiPohyb for the debit and then the credit side. PrevezmiPohyb finds or creates
 * the ledger row for that side's combination and adds the amount to a month column. Both sides
 * share one record object, which is reset or loaded again before it is filled. A side that returns
 * false becomes an exception that ends the whole run.
 */
#include "UCT_PrevzatieRiadkovo.h"

#include "accounting/rules/UCT_Analytika.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_Zaznam.h"

namespace {
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }
// Strips the end only, as rtrim does to the stored symbol in the ledger search: "P1 " becomes
// "P1", while leading blanks stay significant.
QString BezKoncovychMedzier(QString s) {
  while (!s.isEmpty() && s.back().isSpace())
    s.chop(1);
  return s;
}
} // namespace

bool TUCT_PrevzatieRiadkovo::Prevezmi(const TUCT_PrevzatiePohybov::TSkupiny& skupiny) {
  const bool bOk = SYS_ConnectionForm->RunInTransaction(
      [](const QString& sCause) {
        SYS_Error->SetFail(sCause);
        return QStringLiteral("Prevzatie účtovných pohybov nebolo úspešné !");
      },
      [&] {
        const std::unique_ptr<TSYS_Zaznam> pRiadok = CreateTriedaZaznam(25);
        TUCT_PrevzatieRiadkovo prevzatie(*pRiadok);
        // The year is that of the line's own register row, not of its source document. A source
        // without a register row still yields its line, with trieda 0. The lock names d because
        // PostgreSQL refuses FOR UPDATE on the nullable side of an outer join; it makes a
        // concurrent run wait for these lines.
        const TSYS_Result riadky = Work().Exec(
            QStringLiteral("SELECT d.*, coalesce(z.trieda, 0) AS trieda FROM ksz.dennik d "
                           "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                           "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = d.prv_doklad "
                           "LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = p.zlozka "
                           "WHERE s.rok = :rok AND d.prevzaty = 'N' FOR UPDATE OF d"),
            {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
        const auto fStlpec = [&](int i, const QString& s) { return riadky.Value(i, riadky.Column(s)); };
        for (int i = 0; i < riadky.RowCount(); ++i) {
          const int nTrieda = fStlpec(i, QStringLiteral("trieda")).toInt();
          // Classes other than the three named, including the 0 of a source without a register
          // row, follow bDoklady.
          const bool bVybrany = nTrieda == 506   ? skupiny.bMajetok
                                : nTrieda == 707 ? skupiny.bSklad
                                : nTrieda == 923 ? skupiny.bMzdy
                                                 : skupiny.bDoklady;
          // A line skipped here keeps its 'N', so a later run with its group chosen can still take
          // it.
          if (!bVybrany)
            continue;
          const int nDoklad = fStlpec(i, QStringLiteral("prv_doklad")).toInt();
          // Both sides carry the same amount. If they reduce to one combination, "dal" finds the
          // row "md" has just saved: 0.0001 in month 12 ends in md12 and dal12 of a single row.
          for (const QString& sStrana : {QStringLiteral("md"), QStringLiteral("dal")}) {
            const auto fStrana = [&](const char* s) { return fStlpec(i, sStrana + QLatin1Char('_') + QLatin1String(s)); };
            if (!prevzatie.PrevezmiPohyb(sStrana.toUpper(), fStrana("ucet").toInt(), fStrana("utvar").toInt(),
                                         fStrana("okruh").toInt(), fStrana("pracovnik").toInt(), fStrana("stroj").toInt(),
                                         fStrana("partner").toInt(), fStrana("parznak").toString(),
                                         fStrana("skpmat").toInt(), nDoklad, riadky.AsCurrency(i, riadky.Column(QStringLiteral("suma"))),
                                         fStlpec(i, QStringLiteral("mesiac")).toInt()))
              throw EKolmar(QStringLiteral("Chyba pri prevzatí pohybu dokladu %1, strana %2 !")
                                .arg(GetReferSubjektu(nDoklad), sStrana.toUpper()));
          }
          // Marked after both sides are posted; the 'A' keeps the line out of the next run's
          // SELECT.
          if (!SetTriedaVarS(24, fStlpec(i, QStringLiteral("cislo_subjektu")).toInt(), QStringLiteral("prevzaty"),
                             QStringLiteral("A")))
            throw EKolmar(QStringLiteral("Chyba pri označení pohybu !"));
        }
        SYS_Error->SetInfo(QStringLiteral("Prevzatie účtovných pohybov bolo úspešne vykonané !"));
      });
  return bOk;
}

bool TUCT_PrevzatieRiadkovo::PrevezmiPohyb(const QString& sStrana, int nUcet, int nUtvar, int nOkruh, int nPracovnik,
                                           int nStroj, int nPartner, const QString& sParznak, int nSkpmat, int nDoklad,
                                           const Currency& nSuma, int nMesiac) {
  try {
    const bool bDoklad = GetTriedaVarS(16, nUcet, QStringLiteral("p_doklad")) == QLatin1String("A");
    // The dimensions the account does not require are those the save clears.
    const QString sAnalytika = GetPovinnaAnalytika(nUcet);
    const auto fRozmer = [&](bool (*fPovinny)(const QString&), int n) { return fPovinny(sAnalytika) ? n : 0; };
    // The search and a new row use the same reduced values, so a row created for one line is found
    // again by the next line of that combination.
    TSYS_Params params{{QStringLiteral("rok"), SYS_Global->sRok.toInt()},
                       {QStringLiteral("ucet"), nUcet},
                       {QStringLiteral("utvar"), fRozmer(JePovinnyUtvar, nUtvar)},
                       {QStringLiteral("okruh"), fRozmer(JePovinnyOkruh, nOkruh)},
                       {QStringLiteral("pracovnik"), fRozmer(JePovinnyPracovnik, nPracovnik)},
                       {QStringLiteral("stroj"), fRozmer(JePovinnyStroj, nStroj)},
                       {QStringLiteral("partner"), fRozmer(JePovinnyPartner, nPartner)},
                       {QStringLiteral("parznak"), JePovinnyParZnak(sAnalytika) ? BezKoncovychMedzier(sParznak) : QString()},
                       {QStringLiteral("skpmat"), fRozmer(JePovinnaSkupinaMat, nSkpmat)},
                       {QStringLiteral("doklad"), bDoklad ? nDoklad : 0},
                       {QStringLiteral("per_doklad"), bDoklad}};
    // NULL dimensions count as 0 or as an empty symbol, so older rows holding NULLs still match.
    // For an account not kept per document the doklad condition is switched off, and if several
    // rows fit, the lowest record number wins.
    const QVariant nRiadok = Work().Value(
        QStringLiteral("SELECT m.cislo_subjektu FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                       "WHERE coalesce(m.ucet, 0) = :ucet AND (NOT CAST(:per_doklad AS boolean) OR coalesce(m.doklad, 0) = :doklad) "
                       "AND coalesce(m.utvar, 0) = :utvar AND coalesce(m.okruh, 0) = :okruh "
                       "AND coalesce(m.pracovnik, 0) = :pracovnik AND coalesce(m.stroj, 0) = :stroj "
                       "AND coalesce(m.partner, 0) = :partner AND coalesce(rtrim(m.parznak), '') = coalesce(:parznak, '') "
                       "AND coalesce(m.skpmat, 0) = :skpmat AND s.rok = :rok ORDER BY m.cislo_subjektu LIMIT 1"),
        params);
    // Side "DAL" and month 6 give the column dal6; months run from 1 to 12.
    const QString sPole = sStrana.toLower() + QString::number(nMesiac);
    TSYS_DataSet& h = riadok.Hlavicka;
    if (!nRiadok.isValid() || nRiadok.isNull()) {
      if (!riadok.FReset(24))
        throw EKolmar(QStringLiteral("Chyba pri uložení stavu účtov !"));
      for (const char* s : {"ucet", "utvar", "okruh", "pracovnik", "stroj", "partner", "skpmat", "doklad"})
        h.FieldByName(QLatin1String(s)).SetValue(params.Value(QLatin1String(s)));
      h.FieldByName(QStringLiteral("parznak")).SetValue(params.Value(QStringLiteral("parznak")));
      h.FieldByName(QStringLiteral("md_poc")).SetAsInteger(0);
      h.FieldByName(QStringLiteral("dal_poc")).SetAsInteger(0);
      h.FieldByName(sPole).SetAsCurrency(nSuma);
    } else {
      if (!riadok.FRetrieve(nRiadok.toInt()))
        throw EKolmar(QStringLiteral("Chyba pri uložení stavu účtov !"));
      h.Edit();
      TSYS_Field& pole = h.FieldByName(sPole);
      // Adds to what earlier lines left: 100.5 followed by a reversing -0.5 in month 1 leaves
      // 100.0 in md1.
      pole.SetAsCurrency(pole.AsCurrency() + nSuma);
    }
    if (!riadok.FUpdate(true))
      throw EKolmar(QStringLiteral("Chyba pri uložení stavu účtov !"));
    return true;
  } catch (...) {
    // No exception leaves this method. The cause is reported here, then the caller adds the
    // document and side in its own message and stops the run.
    SYS_Error->SetFail(QStringLiteral("Chyba pri vykonaní funkcie !\r\rChybové hlásenie:\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}
