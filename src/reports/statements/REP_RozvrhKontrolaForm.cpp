/*
 * Prints a check list of the accounts that moved in the working year, each beside the statement
 * row that takes it in two layout folders. Ucty joins the text of Zaradenie into its statement
 * once per folder and returns the query already opened. FRun runs the base form first and then
 * hands Ucty to ZobrazZostavu as the report's data.
 */
#include "reports/statements/REP_RozvrhKontrolaForm.h"

#include "reports/statements/REP_RiadkyVykazu.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

namespace {

// The first row of a layout folder whose line names the account, its synthetic
// account or its group; empty texts when none does.
QString Zaradenie(int nZlozka, const char* sAlias) {
  // LIMIT 1 keeps an account to one report line even when several rows name it, and ON true keeps
  // an account that no row names, with nulls that Ucty turns into empty texts. Account 321100
  // matches the codes "321100", "321..." and "32....". Of several matches the row with the lowest
  // record number wins, not the closest code. The :rok inside is bound by Ucty.
  return QStringLiteral(
             "LEFT JOIN LATERAL (SELECT h.riadok, h.typ FROM ksz.vysledovka_suvaha_hlavicka h "
             "JOIN ksz.subjekty hs ON hs.cislo_subjektu = h.cislo_subjektu "
             "JOIN ksz.vysledovka_suvaha_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
             "JOIN ksz.subjekty a ON a.cislo_subjektu = p.ucet "
             "WHERE hs.zlozka = %1 AND hs.rok = :rok "
             "AND a.refer IN (s.refer, left(s.refer, 3) || '...', left(s.refer, 2) || '....') "
             "ORDER BY hs.cislo_subjektu LIMIT 1) %2 ON true ")
      .arg(nZlozka)
      .arg(QLatin1String(sAlias));
}

} // namespace

TREP_RozvrhKontrolaForm::TREP_RozvrhKontrolaForm() {
  setWindowTitle(QStringLiteral("Kontrola zaradenia účtov do účtovnej závierky"));
}

std::unique_ptr<TSYS_DataSet> TREP_RozvrhKontrolaForm::Ucty() {
  auto q = CreateQuery();
  // Only accounts with a numeric code: the synthetic and group records carry dots.
  q->SQL = QStringList{
      QStringLiteral("SELECT s.refer, s.nazov, coalesce(pu.riadok, '') AS riadok_zavierka_pu, "
                     "coalesce(pu.typ, '') AS typ_zavierka_pu, coalesce(muj.riadok, '') AS riadok_zavierka_muj, "
                     "coalesce(muj.typ, '') AS typ_zavierka_muj "
                     "FROM ksz.uctovny_rozvrh u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu ") +
      Zaradenie(nZlozkaZavierkyPU, "pu") + Zaradenie(nZlozkaZavierkyMUJ, "muj") +
      QStringLiteral("WHERE u.platnost_od <= :rok AND s.refer ~ '^[0-9]+$' "
                     "AND EXISTS (SELECT 1 FROM ksz.msuc m JOIN ksz.subjekty ms ON ms.cislo_subjektu = m.cislo_subjektu "
                     "WHERE ms.rok = :rok AND m.ucet = u.cislo_subjektu "
                     "AND coalesce(m.md, 0) + coalesce(m.dal, 0) <> 0) "
                     "ORDER BY s.refer")};
  // One value serves the :rok of both joins and of the outer conditions.
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  return q;
}

bool TREP_RozvrhKontrolaForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  ZobrazZostavu(QStringLiteral("rozvrh_kontrola"), QStringLiteral("Master Data"), [this] { return Ucty(); },
                [](TSYS_Report& report, TSYS_DataSet&) { report.SetVariable(QStringLiteral("ROK"), SYS_Global->sRok); });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_RozvrhKontrolaForm);
