/*
 * Prints the list of the cards' tax depreciation for the working year. One class serves two lists,
 * and druh decides between retired cards and cards still in use, along with the title and the
 * template. FInit refuses to open the form until the year's tax depreciation is calculated, and
 * FRun hands the printing routine a callback to Data and the period text from Obdobie.
 */
#include "assets/reports/REP_MAJDanOdpisyZoznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

TREP_MAJDanOdpisyZoznam::TREP_MAJDanOdpisyZoznam(const TDruh& d) : druh(d) {
  setWindowTitle(QString::fromUtf8(druh.sNazov));
}

bool TREP_MAJDanOdpisyZoznam::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis).trimmed() != QLatin1String("A")) {
    SYS_Error->SetFail(QString::fromUtf8("Nie sú vypočítané daňové odpisy bežného roka !"));
    return false;
  }
  return true;
}

// The suffix depends on the closing of the asset year, not on the closed December that Data tests,
// so a list can already come from the archive while its heading shows only "rok 2024".
QString TREP_MAJDanOdpisyZoznam::Obdobie() {
  return QStringLiteral("rok ") + SYS_Global->sRok +
         (SYS_Global->GetUzavVar(QStringLiteral("MAJETOK")).trimmed() == QLatin1String("A")
              ? QString::fromUtf8(" (uzavretý)")
              : QString());
}

std::unique_ptr<TSYS_DataSet> TREP_MAJDanOdpisyZoznam::Data() {
  // Once December is closed, the list reads the copies archived for month 12 instead of the cards.
  // The closing clears u_mesacny on the cards and the year closing clears the year's depreciation,
  // while the copies keep both.
  const bool bUzavrety = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed() == QLatin1String("13");
  const bool v = druh.bVyradene;
  auto q = CreateQuery();
  q->bCachedUpdates = true;
  // An archive row has its own number, so the card's number comes from maj.karta there and from
  // cislo_subjektu otherwise. For 2024 the retired list takes cards retired in 2024, the other one
  // those with no retirement date or one from 2025 on; a card retired in 2023 is in neither. In
  // odp_rozdiel an empty amount counts as zero, so d_odpis 120 against u_od11 100 gives 20.
  q->SQL = QStringList{
      QStringLiteral("SELECT %1 AS cislo_subjektu, maj.kp, subkp.refer AS kp_refer, maj.stavba, substavba.refer AS "
                     "stavba_refer, subjekty.refer, subjekty.nazov, maj.u_sposob, maj.u_sadzba, subskup.refer AS "
                     "d_skupina_refer, maj.d_sposob, maj.u_rok, maj.utvar, subutv.refer AS utvar_refer, maj.stroj, "
                     "substroj.refer AS stroj_refer, maj.datum_zar, maj.u_vst_cena, maj.u_opravky, maj.u_zost_cena, "
                     "maj.u_mesacny, maj.u_od11, coalesce(subkp.refer, '') || coalesce(substavba.refer, '') AS podm, "
                     "maj.d_vst_cena, (coalesce(maj.d_vst_cena, 0) - coalesce(maj.d_opravky, 0)) AS d_zost_cena, "
                     "maj.d_odpis, (coalesce(maj.d_odpis, 0) - coalesce(maj.u_od11, 0)) AS odp_rozdiel%2 "
                     "FROM %3 maj LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = %1 %4"
                     "LEFT JOIN ksz.subjekty subkp ON subkp.cislo_subjektu = maj.kp "
                     "LEFT JOIN ksz.subjekty substavba ON substavba.cislo_subjektu = maj.stavba "
                     "LEFT JOIN ksz.subjekty subskup ON subskup.cislo_subjektu = maj.d_skupina "
                     "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = maj.utvar "
                     "LEFT JOIN ksz.subjekty substroj ON substroj.cislo_subjektu = maj.stroj "
                     "WHERE subjekty.rok <= :rok AND %5%6 ORDER BY %7, subjekty.refer")
          .arg(bUzavrety ? QStringLiteral("maj.karta") : QStringLiteral("maj.cislo_subjektu"),
               v ? QStringLiteral(", maj.poh_vyr, subvyr.refer AS poh_vyr_refer, subvyr.nazov AS poh_vyr_nazov")
                 : QString(),
               bUzavrety ? QStringLiteral("ksz.maj_archiv") : QStringLiteral("ksz.maj_karty"),
               v ? QStringLiteral("LEFT JOIN ksz.subjekty subvyr ON subvyr.cislo_subjektu = maj.poh_vyr ") : QString(),
               v ? QStringLiteral("extract(year FROM maj.datum_vyr) = :rok")
                 : QStringLiteral("(maj.datum_vyr IS NULL OR extract(year FROM maj.datum_vyr) > :rok)"),
               bUzavrety ? QStringLiteral(" AND maj.archiv_rok = :rok AND maj.archiv_mesiac = 12") : QString(),
               v ? QStringLiteral("subvyr.refer, maj.datum_zar")
                 : QStringLiteral("subskup.refer, substavba.refer, subkp.refer, maj.datum_zar"))};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  return q;
}

bool TREP_MAJDanOdpisyZoznam::FRun() {
  // The base form's run comes first, and if it fails nothing is queried or printed.
  if (!TREP_ParamForm::FRun())
    return false;
  TlacZostavyMajetku(QString::fromLatin1(druh.sSablona), [this] { return Data(); }, Obdobie());
  return true;
}
