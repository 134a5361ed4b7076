/*
 * Charges late-payment interest by adding lines to a penalty invoice for the partner's other
 * invoices. Spusti drives the run inside one transaction: it locks and loads the penalty invoice,
 * takes the rate from Sadzba and the locked invoices from Faktury. For an invoice with a due date,
 * Uhrady supplies the payments and Obdobia cuts the overdue time into stretches with a constant
 * unpaid base. Those stretches become lines, and the day charged to is then stored on the invoice,
 * where the next run picks it up as a starting point.
 */
#include "invoices/issued/UCT_UrokyZOmeskania.h"

#include "accounting/documents/UCT_Kurz.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <cmath>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

QString Datum(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// An invoice to charge, as the run reads it.
struct TFaktura {
  int nCislo = 0;
  // dPenalizacia is the day an earlier run charged up to; it is invalid when the invoice has not
  // been charged.
  QDate dSplatnost, dPenalizacia;
  Currency nNeuhradene;
  QString sSymbol;
};

// The partner's daily rate; a rate of 0 or below stops the run.
Currency Sadzba(int nPartner) {
  // The left join returns the subject even without a partner row, with rate 0, so the message
  // below can still name it.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT coalesce(p.penurok, 0), s.refer, s.nazov FROM ksz.subjekty s LEFT JOIN "
                     "ksz.obchodni_partneri p ON p.cislo_subjektu = s.cislo_subjektu WHERE s.cislo_subjektu = :p"),
      {{QStringLiteral("p"), nPartner}});
  const Currency nSadzba = r.RowCount() > 0 ? r.AsCurrency(0, 0) : Currency();
  if (nSadzba <= Currency())
    throw EKolmar(QStringLiteral("Úrok z omeškania pre partnera \"") + (r.RowCount() > 0 ? r.AsString(0, 1).trimmed() : QString()) +
                  QStringLiteral(" - ") + (r.RowCount() > 0 ? r.AsString(0, 2).trimmed() : QString()) +
                  QStringLiteral("\" je nulový, nápočet bol prerušený !"));
  return nSadzba;
}

// The partner's invoices to charge, locked.
QList<TFaktura> Faktury(int nFaktura, int nPartner, bool bVsetky, const QDate& dOd, const QDate& dDo) {
  // A NULL stav is turned into '' because a bare comparison with 'S' would drop the row. With
  // bVsetky true, fully paid invoices come too, as they may have been paid late. Sorting by number
  // gives the row locks a fixed order, so two runs wait for one another instead of each holding a
  // row the other needs.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT h.cislo_subjektu, h.d_splatnosti, h.d_penalizacie, coalesce(h.neuhr_suma, 0), h.parznak "
                     "FROM ksz.pohladavky_hlavicka h WHERE h.typ = 'F' AND h.partner = :partner AND h.mena = :mena "
                     "AND h.d_vyhotovenia BETWEEN :od AND :do AND h.cislo_subjektu <> :faktura "
                     "AND coalesce(h.stav, '') <> 'S' AND (:vsetky OR coalesce(h.neuhr_suma, 0) <> 0) "
                     "ORDER BY h.cislo_subjektu FOR UPDATE"),
      {{QStringLiteral("partner"), nPartner},
       {QStringLiteral("mena"), SYS_Global->GetHlavnaMenaID()},
       {QStringLiteral("od"), dOd},
       {QStringLiteral("do"), dDo},
       {QStringLiteral("faktura"), nFaktura},
       {QStringLiteral("vsetky"), bVsetky}});
  QList<TFaktura> a;
  // The columns fill TFaktura by position, so the select list and the member order must change
  // together.
  for (int i = 0; i < r.RowCount(); ++i)
    a.append({int(r.AsInteger(i, 0)), r.AsDate(i, 1), r.AsDate(i, 2), r.AsCurrency(i, 3), r.AsString(i, 4).trimmed()});
  return a;
}

// Payments are summed by day in ascending order, as Obdobia expects: 30 and 20 paid on one day
// arrive as a single 50. Undated payments are left out, since they cannot be placed on the time
// line.
QList<TUCT_UrokyZOmeskania::TUhrada> Uhrady(int nFaktura) {
  const TSYS_Result r = Work().Exec(QStringLiteral("SELECT datum_uhrady, sum(coalesce(suma, 0)) FROM ksz.uhrady "
                                                   "WHERE parovy = :f AND datum_uhrady IS NOT NULL "
                                                   "GROUP BY datum_uhrady ORDER BY datum_uhrady"),
                                    {{QStringLiteral("f"), nFaktura}});
  QList<TUCT_UrokyZOmeskania::TUhrada> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.append({r.AsDate(i, 0), r.AsCurrency(i, 1)});
  return a;
}

} // namespace

// Works back from today's unpaid amount and closes a period at each payment day between the start
// and dKu. With 40 unpaid now, a start of 1 March, 60 paid on 11 March and dKu 21 March, the
// result is 1 to 11 March on 100, then 11 to 21 March on 40.
QList<TUCT_UrokyZOmeskania::TObdobie> TUCT_UrokyZOmeskania::Obdobia(const Currency& nNeuhradene, QDate dZaciatok,
                                                                    const QList<TUhrada>& aUhrady, const QDate& dKu) {
  // What was unpaid just before day d: what is unpaid now and what was paid on d or later.
  const auto zaklad = [&](const QDate& d) {
    Currency n = nNeuhradene;
    for (const TUhrada& u : aUhrady)
      if (u.dDatum >= d)
        n += u.nSuma;
    return n;
  };
  QList<TObdobie> a;
  const auto pridaj = [&](const QDate& dDo) {
    // The base is taken at the end of the period. It holds for the whole stretch because no
    // payment falls strictly between its two ends.
    const Currency nZaklad = zaklad(dDo);
    // A settled or overpaid invoice gives no period, nor does a dKu on or before the start.
    if (nZaklad > Currency() && dZaciatok.daysTo(dDo) > 0)
      a.append({dZaciatok, dDo, nZaklad});
  };
  for (const TUhrada& u : aUhrady) {
    // Payments up to the start have already lowered the base. Those after dKu cut no period but
    // still count in zaklad, as the money was owed until then.
    if (u.dDatum <= dZaciatok || u.dDatum > dKu)
      continue;
    pridaj(u.dDatum);
    dZaciatok = u.dDatum;
  }
  // Closes the stretch from the last payment to dKu; it has no days, and so is dropped, when a
  // payment fell on dKu itself.
  pridaj(dKu);
  return a;
}

bool TUCT_UrokyZOmeskania::Spusti(int nFaktura, bool bVsetky, const QDate& dOd, const QDate& dDo, const QDate& dKu) {
  SYS_Error->SetInfo(QStringLiteral("Zahájenie nápočtu riadkov pre úroky z omeškania ..."));
  const auto chyba = [](const QString& s) { return QStringLiteral("Chyba pri vykonaní funkcie, chybové hlásenie: \r\r") + s; };
  const bool bOk = SYS_ConnectionForm->RunInTransaction(chyba, [&] {
    const int nRok = SYS_Global->sRok.toInt();
    if (SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"), nRok) == QLatin1String("A"))
      throw EKolmar(QStringLiteral("Rok %1 je uzavretý, nápočet riadkov pre úroky z omeškania nie je povolený !").arg(nRok));
    // The row is locked before the record is loaded, so the state and currency tested below cannot
    // be changed by another transaction before this one ends.
    Work().Exec(QStringLiteral("SELECT 1 FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :f FOR UPDATE"),
                {{QStringLiteral("f"), nFaktura}});
    TUCT_EpohZaznam z;
    z.Vytvor();
    if (!z.FRetrieve(nFaktura))
      throw EKolmar(QStringLiteral("Chyba pri načítaní penalizačnej faktúry !"));
    // Faktury selects invoices in the main currency, so their amounts fit the lines without
    // conversion.
    if (!JeHlavnaMena(z.Pole("MENA").AsInteger()))
      throw EKolmar(QStringLiteral("Funkcia nápočtu úrokov z omeškania podporuje len faktúry v tuzemskej mene !"));
    if (z.Pole("STAV").AsString() == QLatin1String("R"))
      throw EKolmar(QStringLiteral("Stav faktúry je \"Rozúčtovaný\", nápočet riadkov nie je povolený !"));
    // The rate comes first, so a partner without one stops the run before its invoices are locked.
    const Currency nSadzba = Sadzba(z.Pole("PARTNER").AsInteger());
    const QList<TFaktura> aFaktury = Faktury(nFaktura, z.Pole("PARTNER").AsInteger(), bVsetky, dOd, dDo);
    SYS_Error->SetInfo(QStringLiteral("Nápočet riadkov ..."));
    SYS_Global->BeginProgress(100);
    for (int i = 0; i < aFaktury.size(); ++i) {
      const TFaktura& f = aFaktury[i];
      // The position moves before the due date test, so skipped invoices count too: with three
      // invoices it shows 33, 67 and 100.
      SYS_Global->SetPosition(int(std::lround(100.0 / aFaktury.size() * (i + 1))));
      // An invoice without a due date (one imported so) is never overdue.
      if (!f.dSplatnost.isValid())
        continue;
      // A day charged already is not charged again.
      const QDate dZaciatok = f.dPenalizacia.isValid() && f.dPenalizacia > f.dSplatnost ? f.dPenalizacia : f.dSplatnost;
      bool bRiadok = false;
      for (const TObdobie& o : Obdobia(f.nNeuhradene, dZaciatok, Uhrady(f.nCislo), dKu)) {
        // One of the two end days is not counted: 1 to 11 March is 10 days, and the next period
        // starting on 11 March does not overlap.
        const qint64 nDni = o.dOd.daysTo(o.dDo);
        // The price of one day, kept to four decimals: a base of 123.45 at 0.03 percent gives
        // 0.0370.
        const Currency nCena = Currency::MultiplyDivide(o.nZaklad, nSadzba, Currency(100), 4, Currency::TRound::HalfUp);
        if (!z.FResetPolozka())
          throw EKolmar(QStringLiteral("Chyba pri uložení riadku !"));
        z.Polozka.FieldByName(QStringLiteral("TEXT_R"))
            .SetAsString(QStringLiteral("Faktúra č. ") + f.sSymbol + QStringLiteral(", obdobie od: ") + Datum(o.dOd) +
                         QStringLiteral(" do: ") + Datum(o.dDo));
        z.Polozka.FieldByName(QStringLiteral("MJ")).SetAsString(QStringLiteral("dni"));
        z.Polozka.FieldByName(QStringLiteral("MNOZSTVO")).SetAsCurrency(Currency(nDni));
        z.Polozka.FieldByName(QStringLiteral("JEDN_CENA")).SetAsCurrency(nCena);
        // The amount is computed from the rounded day price, so quantity times price agrees with
        // the printed line: 10 days at 0.0370 make 0.37.
        z.Polozka.FieldByName(QStringLiteral("SUMA_R"))
            .SetAsCurrency(Currency::Multiply(nCena, Currency(nDni), 2, Currency::TRound::HalfUp));
        if (!z.FUpdate(true))
          throw EKolmar(QStringLiteral("Chyba pri uložení riadku !"));
        bRiadok = true;
      }
      // The day is stored only when a line was written. Otherwise a dKu before the existing day
      // would move it back, and days already charged would be charged again.
      if (bRiadok && !SetTriedaVarS(TUCT_EpohZaznam::nTrieda, f.nCislo, QStringLiteral("d_penalizacie"),
                                    dKu.toString(QStringLiteral("yyyyMMdd"))))
        throw EAbort();
    }
  });
  // Stands outside the transaction so that the progress display is closed after a failed run as
  // well.
  SYS_Global->EndProgress();
  if (bOk)
    SYS_Error->SetInfo(QStringLiteral("Nápočet riadkov bol úspešne vykonaný !"));
  return bOk;
}
