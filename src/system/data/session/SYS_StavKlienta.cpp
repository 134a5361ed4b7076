/*
 * Computes the dashboard's money figures as sums made by the database, each figure from two
 * statements added together. Saldo serves both payables and receivables, which differ only in the
 * invoice table and the advance type. Banka and Pokladna add opening balances, limited by the
 * working date, to movements, limited by the registration year. Nothing is kept between calls and
 * nothing is caught here, so each call reads anew and errors reach the caller.
 */
#include "system/data/session/SYS_StavKlienta.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QDate>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Invoices and advances are cut off at this day, not at the working date: for 2024 it is 31
// December 2024.
QDate KoniecRoka() { return QDate(SYS_Global->sRok.toInt(), 12, 31); }

Currency Suma(const QString& sStatement, const TSYS_Params& params) {
  const TSYS_Result r = Work().Exec(sStatement, params);
  // Row 0 is read without a check, so a statement passed here must be an aggregate without GROUP
  // BY, which returns one row even when nothing matches. The outer coalesce in each statement
  // turns the null sum of no rows into 0.
  return r.AsCurrency(0, 0);
}

int PrvaZlozka(const QString& sStatement) {
  const TSYS_Result r = Work().Exec(sStatement);
  return r.RowCount() > 0 ? int(r.AsInteger(0, 0)) : 0;
}

} // namespace

// The table names are the program's own, never outside input.
Currency TSYS_StavKlienta::Saldo(bool bZavazky, bool bPoSplatnosti) {
  const QString sTabulka = bZavazky ? QStringLiteral("ksz.zavazky_hlavicka") : QStringLiteral("ksz.pohladavky_hlavicka");
  // Both statements get the same list, although the invoice one has no :TYP and :SPLATNOST appears
  // only with bPoSplatnosti.
  const TSYS_Params params{{QStringLiteral("DATUM"), KoniecRoka()},
                           {QStringLiteral("SPLATNOST"), SYS_Global->GetCurDate()},
                           {QStringLiteral("TYP"), bZavazky ? QStringLiteral("I") : QStringLiteral("U")}};
  // IS DISTINCT FROM keeps invoices whose typ is null, which <> would drop. The due date is
  // compared strictly, so an invoice due on the working date is not yet overdue, and one without a
  // due date is left out.
  const Currency nFaktury = Suma(
      QStringLiteral("SELECT coalesce(sum(neuhr_suma), 0) FROM ") + sTabulka +
          QStringLiteral(" WHERE coalesce(neuhr_suma, 0) <> 0 AND typ IS DISTINCT FROM 'Z' AND d_vyhotovenia <= :DATUM") +
          (bPoSplatnosti ? QStringLiteral(" AND d_splatnosti < :SPLATNOST") : QString()),
      params);
  // An advance of 500 with 200 drawn adds 300. One drawn beyond its amount adds a negative
  // remainder, and a fully drawn one is filtered out.
  const Currency nZalohy = Suma(
      QStringLiteral("SELECT coalesce(sum(coalesce(suma, 0)), 0) - coalesce(sum(coalesce(suma_cerp, 0)), 0) "
                     "FROM ksz.zalohy WHERE typ = :TYP AND coalesce(suma, 0) <> coalesce(suma_cerp, 0) "
                     "AND d_vystav <= :DATUM") +
          (bPoSplatnosti ? QStringLiteral(" AND d_vystav < :SPLATNOST") : QString()),
      params);
  return nFaktury + nZalohy;
}

Currency TSYS_StavKlienta::Zavazky(bool bPoSplatnosti) { return Saldo(true, bPoSplatnosti); }

Currency TSYS_StavKlienta::Pohladavky(bool bPoSplatnosti) { return Saldo(false, bPoSplatnosti); }

Currency TSYS_StavKlienta::Banka() {
  const Currency nPociatok =
      Suma(QStringLiteral("SELECT coalesce(sum(poc_stav_tm), 0) FROM ksz.bankove_ucty WHERE datum <= :DATUM"),
           {{QStringLiteral("DATUM"), SYS_Global->GetCurDate()}});
  const Currency nPohyby =
      Suma(QStringLiteral("SELECT coalesce(sum(v.prijem), 0) - coalesce(sum(v.vydaj), 0) "
                          "FROM ksz.bankove_vypisy_hlavicka v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                          "WHERE s.rok <= :rok"),
           {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  return nPociatok + nPohyby;
}

Currency TSYS_StavKlienta::Pokladna() {
  const Currency nPociatok =
      Suma(QStringLiteral("SELECT coalesce(sum(poc_stav_tm), 0) FROM ksz.pokladne WHERE datum <= :DATUM"),
           {{QStringLiteral("DATUM"), SYS_Global->GetCurDate()}});
  // 'P' adds and 'V' subtracts, so 100 in and 30 out give 70; another typ yields null, which sum
  // ignores.
  const Currency nPohyby = Suma(
      QStringLiteral("SELECT coalesce(sum(CASE d.typ WHEN 'P' THEN d.suma_dokl WHEN 'V' THEN -d.suma_dokl END), 0) "
                     "FROM ksz.pokladnicne_doklady_hlavicka d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                     "WHERE s.rok <= :rok"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  return nPociatok + nPohyby;
}

int TSYS_StavKlienta::ZlozkaBanky() {
  // Of several defaults the lowest record number wins, so the choice is stable.
  return PrvaZlozka(QStringLiteral(
      "SELECT zlozka_bv FROM ksz.bankove_ucty WHERE preddef = 'A' ORDER BY cislo_subjektu LIMIT 1"));
}

int TSYS_StavKlienta::ZlozkaPokladne() {
  return PrvaZlozka(QStringLiteral(
      "SELECT zlozka_pk FROM ksz.pokladne WHERE preddef = 'A' ORDER BY cislo_subjektu LIMIT 1"));
}
