/*
 * Forecasts the accounting depreciation of the working year up to December. FInit lets the report
 * start only when the previous asset year is closed, Data reads the cards and Naplanuj then moves
 * each one forward month by month in the cached rows. When the asset month is "13", the December
 * archive rows are taken unchanged and the calculation is skipped. FRun passes Data as a callback
 * to the shared print.
 */
#include "assets/reports/REP_MAJPlanUctOdpForm.h"

#include "assets/depreciation/MAJ_Odpisy.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

namespace {

// Adds to the card in the current row the monthly depreciation of each month from
// nOd to December that it is still due, each on the depreciation the months before
// it left; the open month's own is not added again once recorded.
void Naplanuj(TSYS_DataSet& q, int nOd) {
  // These are references to the fields of the current row, so each pass of the loop reads the
  // amounts the pass before it posted. The method and the rate are read once, as the loop does not
  // change them.
  TSYS_Field &vst = q.FieldByName("u_vst_cena"), &opr = q.FieldByName("u_opravky"),
             &zost = q.FieldByName("u_zost_cena"), &od11 = q.FieldByName("u_od11"),
             &mesacny = q.FieldByName("u_mesacny");
  const QString sSposob = q.FieldByName("u_sposob").AsString().trimmed();
  const Currency nSadzba = q.FieldByName("u_sadzba").AsCurrency();
  const bool bVyradena = !q.FieldByName("poh_vyr").IsNull() && q.FieldByName("poh_vyr").AsInteger() > 0;
  for (int m = nOd; m <= 12; ++m) {
    q.Edit();
    const Currency nOpravky = opr.AsCurrency();
    // A nonzero u_mesacny means the open month is already included in u_opravky. Retired cards and
    // cards whose depreciation has reached the entry value get nothing more; one with no
    // depreciation yet passes in any case. Starting at month 10 with u_mesacny 50 and u_opravky
    // 450, October adds nothing, and if November and December give 50 each, u_opravky ends at 550.
    if (mesacny.AsCurrency() == Currency() && !bVyradena &&
        (vst.AsCurrency() > nOpravky || nOpravky == Currency())) {
      const Currency d = GetMesacnyUctovnyOdpis(sSposob, vst.AsCurrency(), nSadzba, nOpravky);
      opr.SetAsCurrency(nOpravky + d);
      zost.SetAsCurrency(zost.AsCurrency() - d);
      od11.SetAsCurrency(od11.AsCurrency() + d);
    }
    // Cleared even when nothing was added, otherwise the recorded amount of the open month would
    // block all the later months too.
    mesacny.SetAsCurrency(Currency());
    q.Post();
  }
}

} // namespace

TREP_MAJPlanUctOdpForm::TREP_MAJPlanUctOdpForm() {
  setObjectName(QStringLiteral("REP_MAJPlanUctOdpForm"));
  setWindowTitle(QStringLiteral("Plán účtovných odpisov"));
}

bool TREP_MAJPlanUctOdpForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The plan builds on the closing values of the year before, so any flag other than "A" for that
  // year sets the error text and refuses the start.
  if (SYS_Global->GetUzavVar(QStringLiteral("MAJETOK"), SYS_Global->sRok.toInt() - 1).trimmed() != QLatin1String("A")) {
    SYS_Error->SetFail(
        QString::fromUtf8("Predchádzajúci rok majetku nie je uzavretý, tlač plánu účtovných odpisov nie je povolená !"));
    return false;
  }
  return true;
}

// In the working year 2024 a card retired in 2023 is left out, while one retired in 2024 or not at
// all stays. The amounts are coalesced to 0 in the SQL because Naplanuj reads them without testing
// for null.
std::unique_ptr<TSYS_DataSet> TREP_MAJPlanUctOdpForm::Data() {
  const QString sMesiac = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed();
  const bool bUzavrety = sMesiac == QLatin1String("13");
  auto q = CreateQuery();
  // Naplanuj edits and posts rows, which must stay in the dataset's cache; nothing here applies
  // them to the database.
  q->bCachedUpdates = true;
  q->SQL = QStringList{
      QStringLiteral("SELECT %1 AS cislo_subjektu, k.kp, subkp.refer AS kp_refer, k.stavba, substavba.refer AS "
                     "stavba_refer, s.refer AS karta_refer, s.nazov AS karta_nazov, k.u_sposob, k.u_sadzba, "
                     "subskup.refer AS d_skupina_refer, k.d_sposob, k.u_rok, subutv.refer AS utvar_refer, "
                     "substroj.refer AS stroj_refer, k.u_zivotnost, k.datum_zar, k.datum_vyr, "
                     "coalesce(k.u_vst_cena, 0)::numeric(19,4) AS u_vst_cena, "
                     "coalesce(k.u_opravky, 0)::numeric(19,4) AS u_opravky, "
                     "coalesce(k.u_zost_cena, 0)::numeric(19,4) AS u_zost_cena, "
                     "coalesce(k.u_od11, 0)::numeric(19,4) AS u_od11, "
                     "coalesce(k.u_mesacny, 0)::numeric(19,4) AS u_mesacny, k.poh_vyr, "
                     "coalesce(subkp.refer, '') || coalesce(substavba.refer, '') AS podm "
                     "FROM %2 k LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = %1 "
                     "LEFT JOIN ksz.subjekty subkp ON subkp.cislo_subjektu = k.kp "
                     "LEFT JOIN ksz.subjekty substavba ON substavba.cislo_subjektu = k.stavba "
                     "LEFT JOIN ksz.subjekty subskup ON subskup.cislo_subjektu = k.d_skupina "
                     "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = k.utvar "
                     "LEFT JOIN ksz.subjekty substroj ON substroj.cislo_subjektu = k.stroj "
                     "WHERE s.rok <= :rok AND (k.datum_vyr IS NULL OR extract(year FROM k.datum_vyr) >= :rok)%3 "
                     "ORDER BY subskup.refer, substavba.refer, subkp.refer, k.datum_zar, s.refer")
          .arg(bUzavrety ? QStringLiteral("k.karta") : QStringLiteral("k.cislo_subjektu"),
               bUzavrety ? QStringLiteral("ksz.maj_archiv") : QStringLiteral("ksz.maj_karty"),
               bUzavrety ? QStringLiteral(" AND k.archiv_rok = :rok AND k.archiv_mesiac = 12") : QString())};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  // An empty or unreadable month converts to 0 and is raised to 1, so the plan then covers the
  // whole year. Archive rows must not pass through here, as they already hold the December values.
  if (!bUzavrety)
    for (q->First(); !q->Eof(); q->Next())
      Naplanuj(*q, std::max(1, sMesiac.toInt()));
  // The loop leaves the dataset past its last row, so it is set back to the first before it is
  // handed to the print.
  q->First();
  return q;
}

bool TREP_MAJPlanUctOdpForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  TlacZostavyMajetku(QStringLiteral("maj_plan_uctodp"), [this] { return Data(); },
                     QStringLiteral("k 1.1. ") + SYS_Global->sRok);
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJPlanUctOdpForm);
