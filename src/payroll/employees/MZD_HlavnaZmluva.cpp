/*
 * Chooses an employee's main contract and stores the choice on the contract lines and in their
 * header, together with the number of contracts still open. Both public methods go through Oznac
 * and differ only in how they name the contracts record: by its own number or through the
 * employee. Choice and writes are one SQL statement, so lines and header change together or not at
 * all.
 */
#include "payroll/employees/MZD_HlavnaZmluva.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

// The statement over the contracts record that the SQL expression sZmluvy names.
QString Oznacenie(const QString& sZmluvy) {
  // A contract is open without an end date or with one in the working year from the payroll month
  // on: for May 2023, 10 May 2023 is open and 30 April is not. Open contracts with computed pay
  // rank first, then other computed ones, then the rest. In the first rank the lowest druh wins,
  // then the latest start, then the lowest zmluva; in the others the latest end decides first.
  // PostgreSQL runs the update in u although nothing reads it, and k keeps the state from before
  // it. Without lines the header gets 0 for both values.
  return QStringLiteral(
            "WITH k AS (SELECT zp.cislo_objektu, zp.zmluva, zp.zac_ppv, zp.ukon_ppv, d.refer AS druh, "
            "  coalesce(mp.pocitat_mzdu, 'N') = 'A' AS pocitat, (zp.ukon_ppv IS NULL OR "
            "  (extract(year FROM zp.ukon_ppv) = :rok AND extract(month FROM zp.ukon_ppv) >= :mesiac)) AS otvorena "
            "  FROM ksz.mzd_zmluvy_polozka zp JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
            "  LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv "
            "  LEFT JOIN LATERAL (SELECT p.pocitat_mzdu FROM ksz.mzd_mzdove_udaje_polozka p "
            "    JOIN ksz.mzd_mzdove_udaje_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
            "    WHERE h.pracovnik = zh.pracovnik AND p.zmluva = zp.zmluva "
            "    ORDER BY h.cislo_subjektu, p.riadok, p.cislo_objektu LIMIT 1) mp ON true "
            "  WHERE zp.cislo_subjektu = %1), "
            "t AS (SELECT k.*, CASE WHEN pocitat AND otvorena THEN 1 WHEN pocitat THEN 2 ELSE 3 END AS poradie FROM k), "
            "h AS (SELECT cislo_objektu, zmluva FROM t ORDER BY poradie, "
            "  CASE WHEN poradie = 1 THEN druh END ASC NULLS FIRST, CASE WHEN poradie = 1 THEN zac_ppv END DESC NULLS LAST, "
            "  CASE WHEN poradie = 1 THEN zmluva END, ukon_ppv DESC NULLS LAST, druh ASC NULLS FIRST, zmluva LIMIT 1), "
            "u AS (UPDATE ksz.mzd_zmluvy_polozka zp SET hlavna = CASE WHEN zp.cislo_objektu = (SELECT cislo_objektu "
            "  FROM h) THEN 'A' ELSE 'N' END WHERE zp.cislo_subjektu = %1) "
            "UPDATE ksz.mzd_zmluvy_hlavicka SET neukoncene = (SELECT count(*) FROM k WHERE otvorena), "
            "hlavna = coalesce((SELECT zmluva FROM h), 0) WHERE cislo_subjektu = %1 "
            "RETURNING neukoncene, hlavna")
      .arg(sZmluvy);
}

// The text of sZmluvy becomes part of the SQL, so it must stay a fixed expression; the number
// itself is bound under sParameter, which has to be the name used in that expression.
bool Oznac(const QString& sZmluvy, const QString& sParameter, int nCislo, TMZD_HlavnaZmluva::TPocty* pPocty) {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        Oznacenie(sZmluvy),
        {{sParameter, nCislo},
         {QStringLiteral("rok"), SYS_Global->sRok.toInt()},
         {QStringLiteral("mesiac"), SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt()}});
    // No row comes back when the contracts record does not exist; the caller's counts then stay
    // untouched and the result is still true.
    if (pPocty && r.RowCount() > 0)
      *pPocty = {int(r.AsInteger(0, 0)), int(r.AsInteger(0, 1))};
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri nastavení hlavnej zmluvy !"), ExceptionText(std::current_exception())));
    return false;
  }
}

} // namespace

bool TMZD_HlavnaZmluva::NastavHlavnuZmluvu(int nZmluvy, TPocty* pPocty) {
  return Oznac(QStringLiteral(":zmluvy"), QStringLiteral("zmluvy"), nZmluvy, pPocty);
}

bool TMZD_HlavnaZmluva::NastavHlavnuZmluvuPracovnika(int nPracovnik) {
  // An employee without a contracts record makes this NULL, which matches nothing, so nothing is
  // changed and true is returned. With several records the one with the lowest number is used.
  return Oznac(QStringLiteral("(SELECT cislo_subjektu FROM ksz.mzd_zmluvy_hlavicka WHERE pracovnik = :pracovnik "
                              "ORDER BY cislo_subjektu LIMIT 1)"),
               QStringLiteral("pracovnik"), nPracovnik, nullptr);
}
