/*
 * Serves five asset reports from one dialog, the TDruh given to the constructor choosing the
 * query, the template and the controls. The user picks the current state or an archived month;
 * Archiv and Mesiac turn that into the table and the month which Data, SumaVyradenych and Obdobie
 * share, so the rows, the extra sum and the heading agree. The SQL is put together from fragments,
 * and their aliases and trailing spaces have to fit each other. FRun joins it all in the shared
 * print, adding the sum of retired cards only for the department summary.
 */
#include "assets/reports/REP_MAJZoznamMajetku.h"

#include "assets/reports/REP_MajMesiacArchivu.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using TZoznam = TREP_MAJZoznamMajetku::TZoznam;

// The register rows joined for the "_refer" and "_nazov" columns.
QString Spoj(const char* sAlias, const char* sStlpec) {
  // Left joined, so a card with a null column stays in the list. The trailing space lets calls be
  // chained: Spoj("subkp", "maj.kp") can be followed directly by the next join or by WHERE.
  return QStringLiteral("LEFT JOIN ksz.subjekty %1 ON %1.cislo_subjektu = %2 ").arg(QLatin1String(sAlias),
                                                                                 QLatin1String(sStlpec));
}

// The accounts of the first item of the rule of kind sKod for the department dOdbor
// (SQL): the debit (sStrana "md") or credit ("dal") account as sMeno.
QString SpojUcet(const char* sKod, const char* sStrana, const char* sOdbor) {
  // The side is part of each alias, so the debit and the credit account can be joined in the same
  // query. With "md" the account comes from uct_md.pol1_md and is read as ucet_md.refer. A
  // department without a rule keeps its rows, with a null account.
  const QString k = QLatin1String(sStrana);
  return QStringLiteral("LEFT JOIN ksz.subjekty subpoh_%1 ON subpoh_%1.refer = '%2' AND subpoh_%1.zlozka = 504 "
                        "LEFT JOIN ksz.maj_uctovanie_pohybov uct_%1 ON uct_%1.maj_odbor = %3 AND "
                        "uct_%1.maj_pohyb = subpoh_%1.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty ucet_%1 ON ucet_%1.cislo_subjektu = uct_%1.pol1_%1 ")
      .arg(k, QLatin1String(sKod), QLatin1String(sOdbor));
}

// This list ends with a space and can stand right before FROM. The protocol list below does not,
// so that a further column can be appended to it; its users add the space themselves. Every alias
// named in either list must be joined by the query that uses it.
const char* const sVKP = "maj.kp, subkp.refer AS kp_refer, maj.stavba, substavba.refer AS stavba_refer, "
                         "subjekty.refer, subjekty.nazov, maj.u_sposob, maj.u_sadzba, subskup.refer AS d_skupina_refer, "
                         "maj.d_sposob, maj.u_rok, maj.utvar, subutv.refer AS utvar_refer, maj.stroj, substroj.refer AS "
                         "stroj_refer, maj.datum_zar, maj.u_vst_cena, maj.u_opravky, maj.u_zost_cena, maj.u_mesacny, "
                         "maj.u_od11, coalesce(subkp.refer, '') || coalesce(substavba.refer, '') AS podm ";
// The columns of a protocol after its date.
const char* const sVProtokol =
    "maj.poh_zar, subzar.refer AS poh_zar_refer, subzar.nazov AS poh_zar_nazov, maj.odbor, subodb.refer AS "
    "odbor_refer, odb.popis AS odbor_nazov, subjekty.refer, subjekty.nazov, maj.utvar, subutv.refer AS utvar_refer, "
    "maj.okruh, subokr.refer AS okruh_refer, maj.stroj, substroj.refer AS stroj_refer, maj.datum_vyr, maj.poh_vyr, "
    "subvyr.refer AS poh_vyr_refer, subvyr.nazov AS poh_vyr_nazov, maj.u_vst_cena, maj.u_opravky, maj.u_zost_cena, "
    "maj.zv_cena, maj.zv_datum";
// Works by whole years: for 2024 a card retired in 2025 still counts as in use, one retired at any
// time in 2024 does not. The outer parentheses keep the OR together when further AND conditions
// follow.
const char* const sLPouzivane = "(maj.datum_vyr IS NULL OR extract(year FROM maj.datum_vyr) > :rok)";

} // namespace

// A non-null sCelyRok is what makes the report a protocol: it adds the whole-year check box and
// changes the prefix of the control names, giving rbtMAJZarArch instead of rbtMAJSumArch. For the
// other reports chkCelyRok stays null, so each use of it has to test the pointer first.
TREP_MAJZoznamMajetku::TREP_MAJZoznamMajetku(const TDruh& d) : druh(d) {
  setWindowTitle(QString::fromUtf8(druh.sNazov));
  const bool bProtokol = druh.sCelyRok != nullptr;
  const QLatin1String sPredpona = bProtokol ? QLatin1String("MAJZar") : QLatin1String("MAJSum");
  auto* v = new QVBoxLayout(PanelClient);
  auto* g = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
  auto* l = new QVBoxLayout(g);
  rbtArch = new QRadioButton(QString::fromUtf8("z archívu za mesiac:"), g);
  rbtArch->setObjectName(QStringLiteral("rbt") + sPredpona + QStringLiteral("Arch"));
  cmbMes = new QComboBox(g);
  cmbMes->setObjectName(QStringLiteral("cmb") + sPredpona + QStringLiteral("Mes"));
  rbtAkt = new QRadioButton(QString::fromUtf8("aktuálny mesiac"), g);
  rbtAkt->setObjectName(QStringLiteral("rbt") + sPredpona + QStringLiteral("Akt"));
  for (QWidget* p : {static_cast<QWidget*>(rbtArch), static_cast<QWidget*>(cmbMes), static_cast<QWidget*>(rbtAkt)})
    l->addWidget(p);
  // The group makes the two buttons exclusive, so Archiv needs to look at rbtArch only.
  auto* skupina = new QButtonGroup(g);
  skupina->addButton(rbtArch);
  skupina->addButton(rbtAkt);
  v->addWidget(g);
  if (bProtokol) {
    chkCelyRok = CreateCheckBox(PanelClient, "chkCelyRok", QString::fromUtf8(druh.sCelyRok));
    v->addWidget(chkCelyRok);
  }
  v->addStretch(1);
  PrepojMesiaceArchivu(rbtArch, cmbMes);
  rbtAkt->setChecked(true);
}

bool TREP_MAJZoznamMajetku::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // Refills the archived months and clears the whole-year choice, so a choice from an earlier
  // start does not carry over.
  NaplnMesiaceArchivu(rbtArch, rbtAkt, cmbMes);
  if (chkCelyRok)
    chkCelyRok->setChecked(false);
  return true;
}

bool TREP_MAJZoznamMajetku::Archiv() const { return rbtArch->isChecked(); }

// The number is not limited to 1 to 12. The open asset month can be 13 once December is closed,
// and text that is not a number gives 0; Obdobie therefore clamps it before asking for a month's
// name or last day.
int TREP_MAJZoznamMajetku::Mesiac() const {
  return Archiv() ? MesiacArchivu(cmbMes) : SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed().toInt();
}

QString TREP_MAJZoznamMajetku::Obdobie() const {
  const int k = Mesiac();
  // The inventory is dated to the last day of the month and returns before the archive and
  // whole-year notes. With month 13 in the working year 2024 the clamp gives December, and the
  // text ends in 31.12.2024.
  if (druh.nZoznam == TZoznam::Inventura)
    return QStringLiteral("ku dňu účtovnej uzávierky: ") +
           GetKoniecMesiaca(std::clamp(k, 1, 12), SYS_Global->sRok).toString(QStringLiteral("dd.MM.yyyy"));
  // The parts add up in order: month name and year, then the note for an archived month, then the
  // one for the whole year. Both notes can appear together.
  QString s = GetNazovMesiaca(std::clamp(k, 1, 12)) + QLatin1Char(' ') + SYS_Global->sRok;
  if (Archiv())
    s += QString::fromUtf8(" (uzavretý)");
  if (chkCelyRok && chkCelyRok->isChecked())
    s += QStringLiteral(" - od 1.1.");
  return s;
}

// Covers the cards retired during the working year, which the sLPouzivane condition keeps out of
// the summary rows. The outer coalesce matters when no card was retired: a sum over no rows is
// null, and it turns that into 0, so the single result row always has an amount to read.
Currency TREP_MAJZoznamMajetku::SumaVyradenych() {
  auto q = CreateQuery();
  q->SQL = QStringList{
      QStringLiteral("SELECT coalesce(sum(coalesce(maj.u_od11, 0)), 0)::numeric(19,4) AS u_od11 FROM %1 maj "
                     "LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = maj.cislo_subjektu "
                     "WHERE subjekty.rok <= :rok AND extract(year FROM maj.datum_vyr) = :rok%2")
          .arg(Archiv() ? QStringLiteral("ksz.maj_archiv") : QStringLiteral("ksz.maj_karty"),
               Archiv() ? QStringLiteral(" AND maj.archiv_rok = :rok AND maj.archiv_mesiac = :mes") : QString())};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  // Only the archive form of the query contains :mes.
  if (Archiv())
    q->SetParam(QStringLiteral("mes"), Mesiac());
  q->Open();
  return q->FieldByName("u_od11").AsCurrency();
}

// Each case below combines the same pieces: the columns, sSubjekty, the joins, sR, a condition and
// sA. The table and sA must change together, since archiv_rok and archiv_mesiac are used only with
// the archive.
std::unique_ptr<TSYS_DataSet> TREP_MAJZoznamMajetku::Data() {
  const bool bArchiv = Archiv();
  const QString sTabulka = bArchiv ? QStringLiteral("ksz.maj_archiv") : QStringLiteral("ksz.maj_karty");
  const QString sA = bArchiv ? QStringLiteral(" AND maj.archiv_rok = :rok AND maj.archiv_mesiac = :mes ") : QString();
  // Without the check box the month always limits a protocol. Ticking it drops the test on the
  // event's month only; the archive is still read for the one chosen month, so March gives the
  // year's events as the March archive holds them.
  const bool bMesiac = !(chkCelyRok && chkCelyRok->isChecked());
  const auto X = [bMesiac](const char* sDatum) {
    return bMesiac ? QStringLiteral(" AND extract(month FROM %1) = :mes ").arg(QLatin1String(sDatum)) : QString();
  };
  const QString sSubjekty =
      QStringLiteral("FROM %1 maj LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = maj.cislo_subjektu ")
          .arg(sTabulka);
  // Ends in AND, so each case has to put a condition directly after it.
  const QString sR = QStringLiteral("WHERE subjekty.rok <= :rok AND ");
  const QString sOdbor = Spoj("subodb", "maj.odbor") +
                         QStringLiteral("LEFT JOIN ksz.maj_odbory odb ON odb.cislo_subjektu = maj.odbor ");
  const QString sMiesto = Spoj("subutv", "maj.utvar") + Spoj("subokr", "maj.okruh") + Spoj("substroj", "maj.stroj");
  QString sSql;
  switch (druh.nZoznam) {
  case TZoznam::Inventura:
    // The account shown is the debit account for the card's own department.
    sSql = QStringLiteral("SELECT subjekty.refer, subjekty.nazov, maj.vyrcislo, maj.u_vst_cena, maj.u_opravky, "
                          "maj.u_zost_cena, ucet_md.refer AS ucet_refer ") +
           sSubjekty + SpojUcet("10", "md", "maj.odbor") + sR + QLatin1String(sLPouzivane) + sA +
           QStringLiteral(" ORDER BY subjekty.refer");
    break;
  case TZoznam::KP:
    // Joins the five aliases that sVKP names, and sorts by group, building, production code and
    // date, with the card's code last to settle ties.
    sSql = QStringLiteral("SELECT ") + QLatin1String(sVKP) + sSubjekty + Spoj("subkp", "maj.kp") +
           Spoj("substavba", "maj.stavba") + Spoj("subskup", "maj.d_skupina") + Spoj("subutv", "maj.utvar") +
           Spoj("substroj", "maj.stroj") + sR + QLatin1String(sLPouzivane) + sA +
           QStringLiteral(" ORDER BY subskup.refer, substavba.refer, subkp.refer, maj.datum_zar, subjekty.refer");
    break;
  case TZoznam::SumarOdb:
    // One row for each combination of department and its two accounts. All three are in GROUP BY
    // because they are selected beside the sums. The coalesce gives 0 instead of null for a group
    // in which no card has an amount.
    sSql = QStringLiteral("SELECT subodb.refer AS odbor_refer, sum(coalesce(maj.u_mesacny, 0)) AS u_mesacny, "
                          "sum(coalesce(maj.u_od11, 0)) AS u_od11, sum(coalesce(maj.u_vst_cena, 0)) AS u_vst_cena, "
                          "sum(coalesce(maj.u_opravky, 0)) AS u_opravky, sum(coalesce(maj.u_zost_cena, 0)) AS "
                          "u_zost_cena, count(*) AS pocet, ucet_md.refer AS ucet_md, ucet_dal.refer AS ucet_dal ") +
           sSubjekty + Spoj("subodb", "maj.odbor") + SpojUcet("10", "md", "subodb.cislo_subjektu") +
           SpojUcet("71", "dal", "subodb.cislo_subjektu") + sR + QLatin1String(sLPouzivane) + sA +
           QStringLiteral(" GROUP BY subodb.refer, ucet_md.refer, ucet_dal.refer "
                          "ORDER BY subodb.refer, ucet_md.refer, ucet_dal.refer");
    break;
  case TZoznam::Vyradenie:
    // Selects the retirements of the working year by datum_vyr, narrowed by X to the month unless
    // the whole year was chosen.
    sSql = QStringLiteral("SELECT maj.datum_zar, ") + QLatin1String(sVProtokol) + QLatin1Char(' ') + sSubjekty +
           Spoj("subvyr", "maj.poh_vyr") + Spoj("subzar", "maj.poh_zar") + sOdbor + sMiesto + sR +
           QStringLiteral("extract(year FROM maj.datum_vyr) = :rok") + sA + X("maj.datum_vyr") +
           QStringLiteral(" ORDER BY maj.datum_vyr, subvyr.refer, subodb.refer, subjekty.refer");
    break;
  case TZoznam::Zaradenie:
    // The rows are accounting records, not cards: the inner joins leave out a card without one and
    // repeat a card that has several. The first branch takes movements of type '01' by datum_zar,
    // except those whose code is '01', the second those of type '07' by zv_datum. As the branches
    // are joined by OR, each carries its own archive and month conditions. ORDER BY 1 sorts by the
    // date computed in the CASE, which is zv_datum when zv_cena is 'A'.
    sSql = QStringLiteral("SELECT CASE WHEN coalesce(maj.zv_cena, 'N') = 'A' THEN maj.zv_datum ELSE maj.datum_zar "
                          "END AS datum_zar, ") +
           QLatin1String(sVProtokol) + QStringLiteral(", uct.hodnota ") + sSubjekty + Spoj("subvyr", "maj.poh_vyr") +
           QStringLiteral("JOIN ksz.maj_uctovne_doklady uct ON uct.karta = %1 "
                          "JOIN ksz.maj_pohyby poh ON poh.cislo_subjektu = uct.maj_pohyb "
                          "LEFT JOIN ksz.subjekty subzar ON subzar.cislo_subjektu = poh.cislo_subjektu ")
               .arg(bArchiv ? QStringLiteral("maj.karta") : QStringLiteral("maj.cislo_subjektu")) +
           sOdbor + sMiesto + sR +
           QStringLiteral("(maj.datum_vyr IS NULL OR extract(year FROM maj.datum_vyr) >= :rok) AND ((extract(year "
                          "FROM maj.datum_zar) = :rok AND poh.typ = '01' AND trim(subzar.refer) <> '01'") +
           sA + X("maj.datum_zar") + QStringLiteral(") OR (extract(year FROM maj.zv_datum) = :rok AND poh.typ = '07'") +
           sA + X("maj.zv_datum") + QStringLiteral(")) ORDER BY 1, subzar.refer, subodb.refer, subjekty.refer");
    break;
  }
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  // Some forms of the SQL have no :mes, such as the current inventory or a whole-year protocol of
  // the current state, so the text itself decides whether to bind it.
  if (sSql.contains(QLatin1String(":mes")))
    q->SetParam(QStringLiteral("mes"), Mesiac());
  q->Open();
  return q;
}

bool TREP_MAJZoznamMajetku::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Obdobie is evaluated before the print starts, while the rows and the extra sum are read inside
  // its callback. Both captured lambdas use this form, which outlives the call.
  TlacZostavyMajetku(QString::fromLatin1(druh.sSablona), [this] { return Data(); }, Obdobie(),
                     [this](TSYS_Report& report) {
                       // SUMAVYR is set for the department summary alone, so its query does not
                       // run for the other reports.
                       if (druh.nZoznam == TZoznam::SumarOdb)
                         report.SetVariable(QStringLiteral("SUMAVYR"), SumaVyradenych().ToDouble());
                     });
  return true;
}
