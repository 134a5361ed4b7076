/*
 * Serves four cash lists with one form class: the row of aListiny it is built from decides the
 * source, the extra columns, the title and the template. FRun lets Data build a single SELECT,
 * over the standing advances or the computed pay, then sets the template's bands and variables
 * from the same choices. The select list of Data, the names in Polia and the template contracts
 * registered at the end have to stay in step.
 */
#include "reports/payroll/REP_MZDListinaForm.h"

#include "reports/payroll/REP_MZDSablona.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"

#include <QCheckBox>

namespace {

using TObdobie = TREP_MZDParamForm::TObdobie;

// The notes and coins of the amount sSuma, the largest first, for whole units and for
// hundredths apart (the hundredths rounded to whole ones).
QString Mincovka(const QString& sSuma) {
  // An empty amount counts as 0, so its breakdown shows zeros and not NULLs.
  const QString a = QStringLiteral("coalesce(%1, 0)").arg(sSuma);
  // The cast to integer makes "/" below a whole-number division; on a numeric it would give
  // fractions of a note.
  const QString w = QStringLiteral("CAST(floor(%1) AS integer)").arg(a);
  const QString c = QStringLiteral("CAST((%1 - floor(%1)) * 100 AS integer)").arg(a);
  // Example: 1234.56 is split into 1234 and 56. The first gives 2 x 500, 1 x 200, 1 x 20, 1 x 10
  // and 2 x 2, the second 1 x 50, 1 x 5 and 1 x 1. The text ends with a comma, so another column
  // must follow it.
  return QStringLiteral(
             "%1 / 500 AS s500, (%1 % 500) / 200 AS s200, ((%1 % 500) % 200) / 100 AS s100, (%1 % 100) / 50 AS s50, "
             "(%1 % 50) / 20 AS s20, ((%1 % 50) % 20) / 10 AS s10, (%1 % 10) / 5 AS s5, (%1 % 5) / 2 AS s2, "
             "(%1 % 5) % 2 AS s1, %2 / 50 AS c50, (%2 % 50) / 20 AS c20, ((%2 % 50) % 20) / 10 AS c10, "
             "(%2 % 10) / 5 AS c5, (%2 % 5) / 2 AS c2, (%2 % 5) % 2 AS c1, ")
      .arg(w, c);
}

} // namespace

const QStringList& TREP_MZDListinaForm::Polia(bool bMincovka) {
  static const QStringList aListina{"refer", "nazov", "rodne_cislo", "plat", "utvar", "vypl_miesto", "utvar_refer",
                                    "vypl_miesto_refer"};
  // The breakdown stands between vypl_miesto and the group codes because Data inserts it there.
  static const QStringList aMincovka{"refer", "nazov", "rodne_cislo", "plat", "utvar", "vypl_miesto", "s500", "s200",
                                     "s100", "s50", "s20", "s10", "s5", "s2", "s1", "c50", "c20", "c10", "c5", "c2",
                                     "c1", "utvar_refer", "vypl_miesto_refer"};
  return bMincovka ? aMincovka : aListina;
}

// Forms and factories keep references to these rows, so the array must stay static. The two flags
// that end a row are bZalohy and bMincovka.
const TREP_MZDListinaForm::TListina TREP_MZDListinaForm::aListiny[4] = {
    {{"TREP_MZDVypListinaForm", "Výplatné listiny", TObdobie::Mesiac, true, true, true, true, false},
     "mzd_listina", "Výplatná listina a prevzatie výplatných pások - ", false, false},
    {{"TREP_MZDZalListinaForm", "Zálohové listiny", TObdobie::Mesiac, true, true, true, true, false},
     "mzd_listina", "Zálohy - ", true, false},
    {{"TREP_MZDVypMincovkaForm", "Mincovka výplat", TObdobie::Mesiac, true, true, true, true, false},
     "mzd_mincovka", "Mincovka výplat - ", false, true},
    {{"TREP_MZDZalMincovkaForm", "Mincovka záloh", TObdobie::Mesiac, true, true, true, true, false},
     "mzd_mincovka", "Mincovka záloh - ", true, true}};

TREP_MZDListinaForm::TREP_MZDListinaForm(const TListina& l) : TREP_MZDParamForm(l.popis), listina(l) {
  if (!l.bZalohy && !l.bMincovka) {
    chkLenPrevzatie = Zaskrtnutie("chkLenPrevzatie", QStringLiteral("tlačiť len prevzatie výplatných pások"), false);
    connect(chkLenPrevzatie, &QCheckBox::clicked, this, &TREP_MZDListinaForm::chkOznaceneClick);
  }
}

// The null test is needed: three of the four lists have no such box, and for them the answer is
// false.
bool TREP_MZDListinaForm::LenPrevzatie() const { return chkLenPrevzatie && chkLenPrevzatie->isChecked(); }

QString TREP_MZDListinaForm::Titul() const {
  return TREP_MZDParamForm::Titul(LenPrevzatie() ? QStringLiteral("Prevzatie výplatných pások - ")
                                                 : QString::fromUtf8(listina.sTitul));
}

// Both branches name the joined registers alike (subzakl, subutv, subvypl, subsposob, zakl), so
// the shared columns and the sorting fit either one. Only the columns given to Podmienky differ.
std::unique_ptr<TSYS_DataSet> TREP_MZDListinaForm::Data(QString* pFilter) const {
  // The advances of the payroll month are the standing advances of the wage data.
  const bool bMzdoveUdaje = listina.bZalohy && MzdyMesiac() == Mesiac();
  // The advance list prints the birth number as 6 characters, "/" and 4.
  const QString sRodneCislo = listina.bZalohy && !listina.bMincovka
                                  ? QStringLiteral("substring(zakl.rodne_cislo, 1, 6) || '/' || substring(zakl.rodne_cislo, 7, 4)")
                                  : QStringLiteral("zakl.rodne_cislo");
  const QString sSuma = bMzdoveUdaje ? QStringLiteral("mp.stala_zaloha") : QStringLiteral("vypoc.plat");
  // The advances take this key from mh, so both of their statements must join that table.
  const QString sOznacene = listina.bZalohy ? QStringLiteral("mh.cislo_subjektu") : QStringLiteral("vypoc.pracovnik");
  TPodmienky p = bMzdoveUdaje ? Podmienky({QStringLiteral("mh.pracovnik"), QStringLiteral("zp.utvar"),
                                           QStringLiteral("mh.vypl_miesto"), sOznacene})
                              : Podmienky({QStringLiteral("vypoc.pracovnik"), QStringLiteral("uvaz.utvar"),
                                           QStringLiteral("vypoc.vypl_miesto"), sOznacene});
  QString sSql = QStringLiteral("SELECT rtrim(subzakl.refer) AS refer, subzakl.nazov, %1 AS rodne_cislo, %2 AS plat, ")
                     .arg(sRodneCislo, sSuma);
  sSql += bMzdoveUdaje ? QStringLiteral("zp.utvar AS utvar, mh.vypl_miesto, ")
                       : QStringLiteral("uvaz.utvar, vypoc.vypl_miesto, ");
  if (listina.bMincovka)
    sSql += Mincovka(sSuma);
  sSql += Skupiny();
  if (bMzdoveUdaje) {
    // The WHERE also drops employees whose outer joins found nothing: without a main contract, or
    // without its line in the wage data, there is no row. An advance of 0 or NULL is left out too.
    sSql += QStringLiteral(
        " FROM ksz.mzd_mzdove_udaje_hlavicka mh "
        "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = mh.pracovnik "
        "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
        "LEFT JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu AND mp.zmluva = zp.zmluva "
        "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = mh.pracovnik "
        "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = zp.utvar "
        "LEFT JOIN ksz.subjekty subvypl ON subvypl.cislo_subjektu = mh.vypl_miesto "
        "LEFT JOIN ksz.subjekty subsposob ON subsposob.cislo_subjektu = mh.sposob_vypl "
        "LEFT JOIN ksz.mzd_zakladne_udaje zakl ON zakl.cislo_subjektu = mh.pracovnik "
        "WHERE mp.pocitat_mzdu = 'A' AND coalesce(mp.stala_zaloha, 0) <> 0 AND rtrim(subsposob.refer) = '001'");
  } else {
    // uvaz is matched by month and employee alone, as its year stands in su. The test su.rok =
    // s.rok below keeps the same month of another year from repeating the employee; it also drops
    // anyone without a main-contract row.
    sSql += QStringLiteral(
        " FROM ksz.mzd_vypocet vypoc "
        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = vypoc.cislo_subjektu "
        "LEFT JOIN ksz.mzd_uvazok uvaz ON uvaz.mesiac = vypoc.mesiac AND uvaz.pracovnik = vypoc.pracovnik "
        "AND uvaz.hlavna = 'A' "
        "LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = uvaz.cislo_subjektu "
        "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = uvaz.utvar "
        "LEFT JOIN ksz.subjekty subvypl ON subvypl.cislo_subjektu = vypoc.vypl_miesto "
        "LEFT JOIN ksz.subjekty subsposob ON subsposob.cislo_subjektu = vypoc.sposob_vypl "
        "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = vypoc.pracovnik "
        "LEFT JOIN ksz.mzd_zakladne_udaje zakl ON zakl.cislo_subjektu = vypoc.pracovnik ");
    // Without this join the condition on mh.cislo_subjektu would name an unknown table.
    if (listina.bZalohy)
      sSql += QStringLiteral("LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = vypoc.pracovnik ");
    sSql += QStringLiteral("WHERE vypoc.mesiac = :mesiac AND s.rok = :rok AND su.rok = s.rok");
    // The receipt list of the pay slips lists every employee; the rest, cash alone.
    if (!LenPrevzatie())
      sSql += QStringLiteral(" AND rtrim(subsposob.refer) = '001'");
    // Bound in this branch alone, since the statement of the standing advances has neither
    // parameter.
    p.params.Set(QStringLiteral("mesiac"), Mesiac());
    p.params.Set(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  }
  if (pFilter)
    *pFilter = p.sFilter;
  // Both statements end inside their WHERE, and p.sSql carries it on; nothing such as a GROUP BY
  // may come between.
  return Otvor(sSql + p.sSql + Triedenie(QStringLiteral("subzakl.refer"), QStringLiteral("subzakl.nazov")), p.params);
}

bool TREP_MZDListinaForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  QString sFilter;
  // Data has to run before the second callback, because it fills the filter text printed there.
  // Both hold the local sFilter by reference, so neither may be called after FRun returns.
  ZobrazZostavu(QLatin1String(listina.sSablona), QStringLiteral("Paska"),
                [this, &sFilter] { return Data(&sFilter); },
                [this, &sFilter](TSYS_Report& report, TSYS_DataSet&) {
                  PayrollPremenne(report, Titul(), sFilter);
                  // A group's heading shows only under its own structure.
                  report.Band(QStringLiteral("UtvarHeader")).Visible = Struktura() == 1;
                  report.Band(QStringLiteral("VyplHeader")).Visible = Struktura() == 2;
                  // The breakdown's template does not declare this variable.
                  if (!listina.bMincovka)
                    report.SetVariable(QStringLiteral("LEN_PREVZATIE"), LenPrevzatie() ? 1 : 0);
                });
  return true;
}

// Every list under its own class name, the name the catalogue stores.
static const bool bRegistered_TREP_MZDListinaForm = [] {
  // The captured l refers to the element of the static array, not to the loop, so it is still
  // valid when a form is created later.
  for (const TREP_MZDListinaForm::TListina& l : TREP_MZDListinaForm::aListiny)
    TREP_ParamRegistry::Instance().Register(QLatin1String(l.popis.sTrieda),
                                            [&l] { return std::unique_ptr<TREP_ParamForm>(new TREP_MZDListinaForm(l)); });
  return true;
}();

// Four lists share two templates. A column added to Data, or a band or variable newly used in
// FRun, has to be declared here as well.
static const bool bZmluva_TREP_MZDListinaForm = [] {
  const QStringList aPremenne{QStringLiteral("TITLE"), QStringLiteral("STRUKT"), QStringLiteral("FILTER"),
                              QStringLiteral("FIRMA"), QStringLiteral("COPYRIGHT"), QStringLiteral("SPRACOVAL")};
  const QStringList aPasy{QStringLiteral("UtvarHeader"), QStringLiteral("VyplHeader")};
  TREP_MZDSablona::Registruj({QStringLiteral("mzd_listina"),
                              {{QStringLiteral("Paska"), TREP_MZDListinaForm::Polia(false)}},
                              aPremenne + QStringList{QStringLiteral("LEN_PREVZATIE")},
                              aPasy});
  return TREP_MZDSablona::Registruj(
      {QStringLiteral("mzd_mincovka"), {{QStringLiteral("Paska"), TREP_MZDListinaForm::Polia(true)}}, aPremenne, aPasy});
}();
