/*
 * Shows what the tax depreciation of the working year would be, before it is recorded on the
 * cards. FInit requires the previous asset year to be closed, Data reads the cards from the
 * current table or the December archive, and Predpokladaj fills in the amounts in the cached rows.
 * The calculation itself is GetRocnyDanovyOdpis, fed with a TMAJ_DanovaKarta built from the row.
 * It runs only while December is open and the srDanovyOdpis variable is not "A"; otherwise the
 * stored values go straight to the print.
 */
#include "assets/reports/REP_MAJPredpokladDanOdpForm.h"

#include "assets/depreciation/MAJ_OdpisoveSkupiny.h"
#include "assets/depreciation/MAJ_Odpisy.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

namespace {

// A null amount counts as zero, so the sums in Predpokladaj need no tests of their own.
Currency Suma(const TSYS_DataSet& q, const char* s) {
  const TSYS_Field& f = q.FieldByName(s);
  return f.IsNull() ? Currency() : f.AsCurrency();
}

// A null date becomes an invalid QDate, which is how a card without a retirement date reaches the
// calculation.
QDate Datum(const TSYS_DataSet& q, const char* s) {
  const TSYS_Field& f = q.FieldByName(s);
  return f.IsNull() ? QDate() : f.AsDate();
}

// The year's tax depreciation of the card in the current row, in memory.
void Predpokladaj(TSYS_DataSet& q, const QHash<int, TMAJ_OdpisovaSkupina>& aSkupiny, int nRok) {
  // The result starts with the unclaimed amount stored on the card, and GetRocnyDanovyOdpis can
  // then change it. A card whose d_uplatnit is not "A" skips the calculation and keeps this
  // starting result.
  TMAJ_DanovyOdpis odpis;
  odpis.nNeuplatneny = Suma(q, "d_neupl_odp_1rok");
  if (q.FieldByName("d_uplatnit").AsString().trimmed() == QLatin1String("A")) {
    TMAJ_DanovaKarta k;
    k.sSposob = q.FieldByName("d_sposob").AsString().trimmed();
    k.nRok = int(Suma(q, "d_rok").ToDouble());
    k.sZvCena = q.FieldByName("zv_cena").AsString().trimmed();
    k.nVstCena = Suma(q, "d_vst_cena");
    k.nOpravky = Suma(q, "d_opravky");
    k.nOpravkyStary = Suma(q, "d_opravky_stary");
    k.dZaradenie = Datum(q, "datum_zar");
    k.dVyradenie = Datum(q, "datum_vyr");
    k.nSadzba = Suma(q, "u_sadzba");
    k.nZivotnost = Suma(q, "d_zivotnost");
    k.sPredaj = q.FieldByName("predaj").AsString().trimmed();
    // A card without a group is looked up under key 0. QHash::value returns a default-built group
    // for a key it does not hold, so a missing group does not stop the loop.
    const TSYS_Field& skupina = q.FieldByName("d_skupina");
    GetRocnyDanovyOdpis(k, aSkupiny.value(skupina.IsNull() ? 0 : int(skupina.AsInteger())), nRok, odpis);
  }
  // The card was copied into k before this point, so the calculation saw the amounts without this
  // year's depreciation. The totals grow while the year's amounts are replaced: d_opravky 300 with
  // nOdpis 100 becomes 400, and d_odpis becomes 100. A second pass over the same row would add the
  // year again.
  q.Edit();
  q.FieldByName("d_opravky").SetAsCurrency(Suma(q, "d_opravky") + odpis.nOdpis);
  q.FieldByName("d_odpis").SetAsCurrency(odpis.nOdpis);
  q.FieldByName("d_opravky_stary").SetAsCurrency(Suma(q, "d_opravky_stary") + odpis.nOdpisStary);
  q.FieldByName("d_odpis_stary").SetAsCurrency(odpis.nOdpisStary);
  // The sign of nNeuplatneny carries the outcome: a positive value is the unclaimed amount to
  // keep, -1 marks it as used by setting d_neupl_odp_pouzity to "A", and zero leaves both columns
  // as they were read.
  if (odpis.nNeuplatneny > Currency())
    q.FieldByName("d_neupl_odp_1rok").SetAsCurrency(odpis.nNeuplatneny);
  else if (odpis.nNeuplatneny == Currency(-1))
    q.FieldByName("d_neupl_odp_pouzity").SetAsString(QStringLiteral("A"));
  q.Post();
}

} // namespace

TREP_MAJPredpokladDanOdpForm::TREP_MAJPredpokladDanOdpForm() {
  setObjectName(QStringLiteral("REP_MAJPredpokladDanOdpForm"));
  setWindowTitle(QStringLiteral("Predpoklad pre daňové odpisy"));
}

bool TREP_MAJPredpokladDanOdpForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The forecast starts from the accumulated depreciation at the end of the year before, so that
  // year has to be closed first.
  if (SYS_Global->GetUzavVar(QStringLiteral("MAJETOK"), SYS_Global->sRok.toInt() - 1).trimmed() != QLatin1String("A")) {
    SYS_Error->SetFail(QString::fromUtf8(
        "Predchádzajúci rok majetku nie je uzavretý, tlač predpokladu daňových odpisov nie je povolená !"));
    return false;
  }
  return true;
}

// The movement joined through poh_vyr supplies predaj for retired cards; the left join leaves it
// null for the others. From the archive a constant stands in the place of d_neupl_odp_pouzity, so
// both forms of the query return the same columns.
std::unique_ptr<TSYS_DataSet> TREP_MAJPredpokladDanOdpForm::Data() {
  const int nRok = SYS_Global->sRok.toInt();
  const bool bUzavrety = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed() == QLatin1String("13");
  auto q = CreateQuery();
  // Keeps the rows posted by Predpokladaj in memory, where the print reads them.
  q->bCachedUpdates = true;
  q->SQL = QStringList{
      QStringLiteral("SELECT %1 AS cislo_subjektu, k.kp, subkp.refer AS kp_refer, k.stavba, substavba.refer AS "
                     "stavba_refer, s.refer AS karta_refer, s.nazov AS karta_nazov, subskup.refer AS d_skupina_refer, "
                     "k.d_sposob, k.d_rok, k.d_zivotnost, subutv.refer AS utvar_refer, substroj.refer AS stroj_refer, "
                     "k.d_neupl_odp_1rok, k.d_uplatnit, k.zv_cena, k.d_vst_cena, k.d_opravky, k.d_opravky_stary, "
                     "k.d_skupina, k.datum_zar, k.datum_vyr, k.u_sadzba, pohvyr.predaj, k.d_odpis, k.d_odpis_stary, "
                     "%2 AS d_neupl_odp_pouzity, "
                     "coalesce(subkp.refer, '') || coalesce(substavba.refer, '') AS podm "
                     "FROM %3 k LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = %1 "
                     "LEFT JOIN ksz.maj_pohyby pohvyr ON pohvyr.cislo_subjektu = k.poh_vyr "
                     "LEFT JOIN ksz.subjekty subkp ON subkp.cislo_subjektu = k.kp "
                     "LEFT JOIN ksz.subjekty substavba ON substavba.cislo_subjektu = k.stavba "
                     "LEFT JOIN ksz.subjekty subskup ON subskup.cislo_subjektu = k.d_skupina "
                     "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = k.utvar "
                     "LEFT JOIN ksz.subjekty substroj ON substroj.cislo_subjektu = k.stroj "
                     "WHERE s.rok <= :rok AND (k.datum_vyr IS NULL OR extract(year FROM k.datum_vyr) >= :rok)%4 "
                     "ORDER BY subskup.refer, substavba.refer, subkp.refer, k.datum_zar, s.refer")
          .arg(bUzavrety ? QStringLiteral("k.karta") : QStringLiteral("k.cislo_subjektu"),
               bUzavrety ? QStringLiteral("CAST('' AS varchar(1))") : QStringLiteral("k.d_neupl_odp_pouzity"),
               bUzavrety ? QStringLiteral("ksz.maj_archiv") : QStringLiteral("ksz.maj_karty"),
               bUzavrety ? QStringLiteral(" AND k.archiv_rok = :rok AND k.archiv_mesiac = 12") : QString())};
  q->SetParam(QStringLiteral("rok"), nRok);
  q->Open();
  // Once the year's run is recorded, d_opravky already contains its amount, and computing again
  // would count the year twice. The same holds for the December archive.
  if (!bUzavrety && SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis).trimmed() != QLatin1String("A")) {
    // The groups are loaded once for all the cards, not queried for each row.
    const QHash<int, TMAJ_OdpisovaSkupina> aSkupiny = NacitajOdpisoveSkupiny(SYS_ConnectionForm->SQLConnect);
    for (q->First(); !q->Eof(); q->Next())
      Predpokladaj(*q, aSkupiny, nRok);
  }
  // Back to the first row, as the loop above ends past the last one.
  q->First();
  return q;
}

bool TREP_MAJPredpokladDanOdpForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  TlacZostavyMajetku(QStringLiteral("maj_predpoklad_danodp"), [this] { return Data(); }, SYS_Global->sRok);
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJPredpokladDanOdpForm);
