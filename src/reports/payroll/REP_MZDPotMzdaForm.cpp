/*
 * Delivers the rows of a month's wage certificates with one SQL statement and hands them to the
 * report template. The constructor adds this certificate's text fields and choices to the shared
 * dialog, and FInit fills in the date and the contact person. FRun posts the parameter record and
 * then, inside PrintReport, calls Riadky, which joins the fixed statement with the conditions and
 * the order supplied by the base class. The report gets plain pointers to QData and tblParam, so
 * both have to outlive the run.
 */
#include "reports/payroll/REP_MZDPotMzdaForm.h"

#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/report/SYS_Report.h"
#include "reports/payroll/REP_MZDPotvrdenie.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QRadioButton>

using namespace SYS_Layout;

namespace {

// Captions with Slovak letters must be decoded as UTF-8; QLatin1String would turn each accented
// letter into two wrong characters and suits plain ASCII names only.
QString S(const char* s) { return QString::fromUtf8(s); }

// The flags follow the order of TPopis: no structure, no new page, no marked-records check box,
// lookups yes, no user filter, order of employees yes. The check box is off because the radio
// buttons of this form make that choice. The base has a reference member for its TPopis, so this
// object must live as long as any dialog, hence the namespace scope.
const TREP_MZDParamForm::TPopis popisMzdy{"TREP_MZDPotMzdaForm",
                                "Potvrdenie o mzde/odmene za zárobkovú činnosť",
                                TREP_MZDParamForm::TObdobie::Mesiac,
                                false,
                                false,
                                false,
                                true,
                                false,
                                true};

// The text fields of the parameter record the template prints.
constexpr const char* aTexty[] = {"MIESTO", "PRIEZVISKO", "MENO", "TELEFON", "EMAIL"};

// One certificate per employee: his wage-data header with his main contract, the
// contract's wage-data line, the firm of the working year and the month's sums of
// his computed pay and hours worked, each summed once for all employees.
const char* const sRiadok =
    "SELECT h.pracovnik, s.refer, s.nazov, trim(coalesce(f.firma_nazov, '') || ' ' || coalesce(f.firma_nazov2, '')) "
    "AS zamestnavatel, f.ico, s.nazov AS zamestnanec, z.datum_nar AS datum_narodenia, "
    "trim(coalesce(z.ulica, '') || ' ' || coalesce(z.cislo, '') || ' ' || coalesce(z.psc, '') || ' ' || "
    "coalesce(z.obec, '')) AS adresa, zp.zac_ppv AS zmluva_od, zp.ukon_ppv AS zmluva_do, "
    "druh.refer AS druh_ppv_refer, CAST(:obdobie AS varchar(10)) AS obdobie, "
    "coalesce(vyp.hruba, 0) AS hruba_mzda, coalesce(uv.hodiny, 0) AS odpracovane_hodiny, "
    "coalesce(vyp.hruba, 0) - coalesce(vyp.fondy, 0) - coalesce(vyp.dane, 0) AS cista_bez_bonusu, "
    "CAST(:vyplatene AS varchar(10)) AS vyplatene, coalesce(vyp.bonus, 0) AS bonus, coalesce(vyp.nemoc, 0) AS nemoc "
    "FROM ksz.mzd_mzdove_udaje_hlavicka h "
    "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = h.pracovnik "
    "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
    "LEFT JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = h.cislo_subjektu AND mp.zmluva = zp.zmluva "
    "LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = h.pracovnik "
    "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.pracovnik "
    "LEFT JOIN ksz.firma f ON f.rok = :rok "
    "LEFT JOIN ksz.subjekty druh ON druh.cislo_subjektu = zp.druh_ppv "
    "LEFT JOIN (SELECT v.pracovnik, sum(coalesce(v.mzda_p, 0)) AS hruba, sum(coalesce(v.fond_zdr, 0) + "
    "coalesce(v.fond_nem, 0) + coalesce(v.fond_sta, 0) + coalesce(v.fond_inv, 0) + coalesce(v.fond_nez, 0) + "
    "coalesce(v.fond_doc, 0)) AS fondy, sum(coalesce(v.dan, 0) + coalesce(v.zvldan, 0)) AS dane, "
    "sum(coalesce(v.bondan, 0)) AS bonus, sum(coalesce(v.s_o, 0) + coalesce(v.s_p, 0) + coalesce(v.s_m_1, 0) + "
    "coalesce(v.s_m_2, 0)) AS nemoc FROM ksz.mzd_vypocet v JOIN ksz.subjekty vs ON vs.cislo_subjektu = v.cislo_subjektu "
    "WHERE vs.rok = :rok AND v.mesiac = :mesiac GROUP BY v.pracovnik) vyp ON vyp.pracovnik = h.pracovnik "
    "LEFT JOIN (SELECT u.pracovnik, sum(coalesce(u.h_odp, 0)) AS hodiny FROM ksz.mzd_uvazok u "
    "JOIN ksz.subjekty us ON us.cislo_subjektu = u.cislo_subjektu "
    "WHERE us.rok = :rok AND u.mesiac = :mesiac GROUP BY u.pracovnik) uv ON uv.pracovnik = h.pracovnik "
    "WHERE true";

} // namespace

TREP_MZDPotMzdaForm::TREP_MZDPotMzdaForm() : TREP_MZDParamForm(popisMzdy) {
  // The employee of a single certificate is not asked for: the marking chooses.
  TSYS_FormLayout::Zobraz(DBPracovnik_refer, false);
  TSYS_FormLayout::Zobraz(DBPracovnik_nazov, false);
  // The fields have to exist in tblParam before the layout further down binds its editors to them
  // by name.
  for (const char* s : aTexty)
    tblParam.AddField(QLatin1String(s), TFieldType::String, 100);
  tblParam.AddField(S("DNA"), TFieldType::DateTime);
  // Counting on from rowCount puts the new controls below whatever the grid already holds.
  int r = pVlastne->rowCount();
  auto* pVyber = new QGroupBox(S("Tlačiť pre"), PanelClient);
  auto* v = new QVBoxLayout(pVyber);
  // Radio buttons with the same parent exclude each other, so one of the two is checked and Riadky
  // needs to ask only rbtOznacene.
  rbtOznacene = new QRadioButton(S("označených zamestnancov"), pVyber);
  rbtOznacene->setObjectName(S("rbtOznacene"));
  rbtVsetky = new QRadioButton(S("všetkých zamestnancov"), pVyber);
  rbtVsetky->setObjectName(S("rbtVsetky"));
  rbtOznacene->setChecked(true);
  v->addWidget(rbtOznacene);
  v->addWidget(rbtVsetky);
  pVlastne->addWidget(pVyber, r++, 0, 1, 2);
  chkDvakrat = CreateCheckBox(PanelClient, "chkDvakrat", S("tlačiť 2x na stranu"));
  pVlastne->addWidget(chkDvakrat, r++, 0, 1, 2);
  auto* pPolia = new QWidget(PanelClient);
  TSYS_FormLayout(pPolia, tblParam)
      .Row("Miesto:", Edit(S("MIESTO")), "Dňa:", Date(S("DNA")))
      .Row("Vybavuje - priezvisko:", Edit(S("PRIEZVISKO")), "meno:", Edit(S("MENO")))
      .Row("Telefón:", Edit(S("TELEFON")), "E-mail:", Edit(S("EMAIL")));
  pVlastne->addWidget(pPolia, r++, 0, 1, 2);
}

// The inherited defaults come first, and when they fail nothing here is touched. MIESTO gets no
// default; the other text fields are overwritten from the payroll settings on each call.
bool TREP_MZDPotMzdaForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_MZDParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(S("DNA")).SetAsDate(TSYS_Hodiny::Dnes());
  const struct {
    const char *sPole, *sKonfig;
  } aOsoba[] = {{"PRIEZVISKO", "FO_PRIEZVISKO"}, {"MENO", "FO_MENO"}, {"TELEFON", "FO_TEL"}, {"EMAIL", "FO_MAIL"}};
  for (const auto& o : aOsoba)
    tblParam.FieldByName(QLatin1String(o.sPole)).SetAsString(GetMzdyVarS(QLatin1String(o.sKonfig)));
  return true;
}

bool TREP_MZDPotMzdaForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5);
}

// Sums of pay and hours come from subqueries already grouped by employee. Joined directly, 2 pay
// rows and 3 hours rows would make 6 rows and count each pay row three times. Net pay leaves the
// bonus out: gross 1000, funds 134 and taxes 80 give 786, with the bonus in its own column.
std::unique_ptr<TSYS_DataSet> TREP_MZDPotMzdaForm::Riadky() const {
  // The unit is compared on the main contract's line, the pay point on the wage-data header. The
  // employee and marked columns stay empty: the employee lookup is hidden, and the marking is
  // added separately below.
  TPodmienky p = Podmienky({QString(), S("zp.utvar"), S("h.vypl_miesto"), QString()});
  // The statement ends in "WHERE true", so each further condition can simply be appended as " AND
  // ...", even when there is just one or none.
  QString sVyber = S(sRiadok);
  // Oznacene writes into p, so it must run before p.sSql is appended. The other branch also drops
  // employees without a main contract or wage-data line, because a missing pocitat_mzdu is NULL
  // and never equals 'A'.
  if (rbtOznacene->isChecked())
    Oznacene(p, S("h.pracovnik"));
  else
    sVyber += S(" AND mp.pocitat_mzdu = 'A'");
  // The conditions must be in place before the doubling, so that both halves select the same
  // employees. UNION ALL is essential there, as a plain UNION would remove the second copies as
  // duplicates.
  sVyber += p.sSql;
  // Each employee's second copy goes right after the first one.
  if (chkDvakrat->isChecked())
    sVyber += S(" UNION ALL ") + sVyber;
  const int nRok = SYS_Global->sRok.toInt();
  p.params.Set(S("rok"), nRok);
  p.params.Set(S("mesiac"), Mesiac());
  p.params.Set(S("obdobie"), REP_MZDPotvrdenie::Obdobie(Mesiac(), nRok));
  p.params.Set(S("vyplatene"), REP_MZDPotvrdenie::NasledujuciMesiac(Mesiac(), nRok));
  // The outer SELECT lets the order apply to both halves of the union. The last key, x.pracovnik,
  // keeps copies together among namesakes: employees 1 and 2 with the same name come out as 1, 1,
  // 2, 2, where the name alone would also allow 1, 2, 1, 2.
  return Otvor(S("SELECT * FROM (") + sVyber + S(") x") + Triedenie(S("x.refer"), S("x.nazov"), S("x.pracovnik")),
               p.params);
}

bool TREP_MZDPotMzdaForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  // Posting stores the pending edits in the record before the template reads it as "Param".
  if (tblParam.Editing())
    tblParam.Post();
  return PrintReport([this] {
    // If the query throws, the assignment does not happen: QData keeps its former rows and no
    // template is loaded. On success the former rows are freed and the new ones are attached
    // below.
    QData = Riadky();
    SYS_ReportForm->LoadReport(S("mzd_pot_mzda"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    REP_MZDPotvrdenie::Pozadie(report, 0, S("potvrdenie_o_mzde.jpg"));
    report.SetDataSet(S("DataSet"), QData.get());
    report.SetDataSet(S("Param"), &tblParam);
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDPotMzdaForm);
