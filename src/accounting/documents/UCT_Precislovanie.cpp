/*
 * Gives a folder's documents new consecutive numbers in one transaction: it takes the locks, reads
 * the candidates in their new order, filters them, blanks their old numbers and writes the new
 * ones. Doklady supplies the rows and Precislovat reduces them to a list of document numbers. The
 * position in that list decides which number a document gets, so nothing may reorder it before the
 * write loop. The overload that takes an overview only unpacks the dialog's values and calls the
 * main one.
 */
#include "accounting/documents/UCT_Precislovanie.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_CislovanieDavky.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDateTime>
#include <QHash>
#include <cmath>

namespace {

// The documents of the folder and year dated dOd or later, in the new order (equal
// keys keep the order of their old numbers), with the first VAT record's period.
TSYS_Result Doklady(TSYS_Connection& c, const TUCT_Precislovanie& p, int nZlozka, int nRok, const QDate& dOd) {
  // Table, date column and order are put into the text because identifiers cannot be bound as
  // parameters. The LEFT JOIN keeps documents without a VAT record, with nulls in columns 2 to 4.
  // COLLATE "C" compares the old numbers byte by byte whatever the database's locale, and
  // cislo_subjektu settles the last ties, so the order is fully determined.
  return c.Exec(QStringLiteral("SELECT h.cislo_subjektu, coalesce(h.stav, ''), v.dph_mesiac, v.dph_rok, v.opravne "
                               "FROM %1 h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                               "LEFT JOIN LATERAL (SELECT d.dph_mesiac, d.dph_rok, d.opravne FROM ksz.suma_dph d "
                               "WHERE d.prv_doklad = h.cislo_subjektu ORDER BY d.cislo_subjektu LIMIT 1) v ON true "
                               "WHERE s.zlozka = :zlozka AND s.rok = :rok AND h.%2 >= :od "
                               "ORDER BY %3, s.refer COLLATE \"C\", h.cislo_subjektu")
                    .arg(p.sTabulka, p.sDatum, p.sPoradie),
                {{QStringLiteral("zlozka"), nZlozka},
                 {QStringLiteral("rok"), nRok},
                 {QStringLiteral("od"), dOd.toString(QStringLiteral("yyyyMMdd"))}});
}

// Renumbered: entered, or posted or reversed when asked, unless its VAT period is closed.
QList<int> Precislovat(const TSYS_Result& r, bool bAjRozuctovane) {
  QHash<QString, bool> aUzavrete; // by period: each asked once
  QList<int> a;
  for (int i = 0; i < r.RowCount(); ++i) {
    // Without bAjRozuctovane only state Z passes; a null state was read as an empty string and is
    // left out as well.
    if (!bAjRozuctovane && r.AsString(i, 1).trimmed() != QLatin1String("Z"))
      continue;
    // A null month means there is no VAT period to test, so the document stays in.
    if (!r.IsNull(i, 2)) {
      // The separators keep different periods apart: without them 1 and 12 would give the same key
      // as 11 and 2.
      const QString sKluc = r.AsString(i, 2) + QLatin1Char('|') + r.AsString(i, 3) + QLatin1Char('|') + r.AsString(i, 4);
      if (!aUzavrete.contains(sKluc))
        aUzavrete.insert(sKluc, JeZaznamDPHPoUzavierke(r.AsString(i, 2), r.AsString(i, 3), r.AsString(i, 4)));
      if (aUzavrete.value(sKluc))
        continue;
    }
    a << int(r.AsInteger(i, 0));
  }
  return a;
}

} // namespace

bool TUCT_Precislovanie::Spusti(int nZlozka, const QDate& dOd, bool bAjRozuctovane) const {
  // Emptied first, so that after a failed run the caller doesn't see the list of an earlier one.
  aPrecislovane.clear();
  const int nRok = SYS_Global->sRok.toInt();
  QList<int> aNove;
  const bool bOk = SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) {
        return QStringLiteral("Chyba pri vykonaní funkcie, chybové hlásenie: \r\r") + sPricina;
      },
      [&] {
        if (SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"), nRok) == QLatin1String("A"))
          throw EKolmar(QStringLiteral("Rok %1 je uzavretý, prečíslovanie dokladov nie je povolené !").arg(nRok));
        TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
        // Posted documents may have been sent on: only an administrator renumbers them.
        if (bAjRozuctovane && !JeAdministrator(c))
          throw EKolmar(QStringLiteral("Funkciu môže spustiť len administrátor !"));
        const TSYS_Teplomer teplomer(QStringLiteral("Prečíslovanie dokladov ..."));
        TSYS_Teplomer::Pozicia(1);
        // The folder's numbering waits for the run: every save that numbers in it locks
        // the folder's row first.
        c.AdvisoryLock(TLockKind::Numbering, nZlozka);
        c.Exec(QStringLiteral("SELECT 1 FROM ksz.zlozky WHERE cislo_zlozky = :zlozka FOR UPDATE"),
               {{QStringLiteral("zlozka"), nZlozka}});
        // Read only after both locks are held, so the choice isn't made while another run of the
        // folder is still at work.
        aNove = Precislovat(Doklady(c, *this, nZlozka, nRok, dOd), bAjRozuctovane);
        // Leaving here is no error: the transaction ends normally and the message about nothing
        // found follows after it.
        if (aNove.isEmpty())
          return;
        // The chosen documents travel as one bound list of their numbers.
        QStringList aCisla;
        for (int n : aNove)
          aCisla << QString::number(n);
        // This must come before Nacitaj looks for the first free number. If a folder holds 1 to 10
        // and 8 to 10 are chosen, blanking them leaves 7 as the highest, so numbering starts at 8
        // again and not at 11.
        c.Exec(QStringLiteral("UPDATE ksz.subjekty SET refer = '' "
                              "WHERE cislo_subjektu = ANY(string_to_array(:doklady, ',')::integer[])"),
               {{QStringLiteral("doklady"), aCisla.join(QLatin1Char(','))}});
        // A folder without a class, or a class with a null setting, counts as N.
        const bool bPodlaObdobia =
            c.Value(QStringLiteral("SELECT coalesce(t.podla_obdobia, 'N') = 'A' FROM ksz.zlozky z "
                                   "LEFT JOIN ksz.triedy t ON t.cislo_triedy = z.trieda WHERE z.cislo_zlozky = :z"),
                    {{QStringLiteral("z"), nZlozka}})
                .toBool();
        const TSYS_CislovanieDavky cislovanie =
            TSYS_CislovanieDavky::Nacitaj(c, nZlozka, bPodlaObdobia, QString::number(nRok));
        // Any failure rolls the whole run back: the writes need no savepoint each.
        struct TBezSavepointov {
          TSYS_Connection& c;
          // The setting that SetSavepoints(false) hands back is kept for the destructor, which
          // restores it on an exception too. c must stay declared before bPred, for members are
          // initialized in that order.
          bool bPred = c.SetSavepoints(false);
          ~TBezSavepointov() { c.SetSavepoints(bPred); }
        } bezSavepointov{c};
        const QDateTime dTeraz = QDateTime::currentDateTime();
        const int nUzivatel = SYS_ConnectionForm->FGetUzivatel();
        for (qsizetype i = 0; i < aNove.size(); ++i) {
          // Counted from i + 1 so that the last document reaches 100: three documents show 33, 67
          // and 100.
          TSYS_Teplomer::Pozicia(int(std::lround(100.0 / double(aNove.size()) * double(i + 1))));
          // With prefix FA, first number 8 and width 4, the third document (i = 2) gets FA0010. A
          // number longer than the width is kept whole, not cut. With bCislovat off the documents
          // end up with an empty number.
          const QString sRefer = cislovanie.bCislovat
                                     ? cislovanie.sPredpona + QString::number(cislovanie.nPrvy + i)
                                                                  .rightJustified(cislovanie.nSirka, QLatin1Char('0'))
                                     : QString();
          c.ExecLater(QStringLiteral("UPDATE ksz.subjekty SET refer = :refer, datum_zmeny = :datum_zmeny, "
                                     "zmenil = :zmenil WHERE cislo_subjektu = :cislo_subjektu"),
                      {{QStringLiteral("refer"), sRefer},
                       {QStringLiteral("datum_zmeny"), dTeraz},
                       {QStringLiteral("zmenil"), nUzivatel},
                       {QStringLiteral("cislo_subjektu"), aNove[i]}});
        }
        if (fPoPrecislovani)
          fPoPrecislovani(aNove);
        // Has to happen before the lambda ends, so that updates still waiting from ExecLater run
        // inside the transaction and a failure among them undoes the whole run.
        c.Flush();
      });
  // Published only once the transaction has succeeded; a rolled back run leaves the list empty.
  if (bOk)
    aPrecislovane = aNove;
  // No document of the folder from that date may be renumbered: nothing was written.
  if (bOk && aNove.isEmpty())
    TSYS_AuditLog::NoResult(
        QStringLiteral("Od zadaného dátumu sa nenašiel žiadny doklad, ktorý je možné prečíslovať, nič sa nezmenilo !"));
  return bOk;
}

bool TUCT_Precislovanie::Spusti(TSYS_PrehladGridForm& prehlad) const {
  if (!prehlad.frmParam) {
    SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !"));
    return false;
  }
  const TSYS_DataSet& p = prehlad.frmParam->tblParams;
  // Only the value A includes the posted documents; an empty or different value leaves them out.
  return Spusti(prehlad.nZlozkaG, p.FieldByName(QStringLiteral("DATUM_OD")).AsDate(),
                p.FieldByName(QStringLiteral("AJ_ROZUCTOVANE")).AsString().trimmed() == QLatin1String("A"));
}
