/*
 * Prints an employee card whose columns and groups the user picks. Two tables describe what can be
 * chosen, and Builder loads them into the universal report dialog together with the stored filter.
 * When that dialog is accepted, Tlac sets the fixed query, lets the dialog's choice shape the
 * report and opens the data. The attribute names tie the parts together: those in the tables must
 * be column names of Sql, and Polia gives the same names to the template registered at program
 * start.
 */
#include "reports/payroll/REP_MZDKartaForm.h"

#include "reports/payroll/REP_MZDSablona.h"

#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/report/SYS_UnivZostForm.h"

const TREP_MZDParamForm::TPopis TREP_MZDKartaForm::popis{
    "TREP_MZDKartaForm", "Karta pracovníkov", TObdobie::Ziadne, false, false, false, false, true};

// A row holds the caption, the column name in Sql, the type and the width; the type is S for
// texts, D for dates and N for numbers. A row with an empty attribute is a heading that separates
// a section and has no data behind it. A new column needs its row here, the same name in Sql and a
// larger array bound.
const TREP_MZDKartaForm::TStlpec TREP_MZDKartaForm::aStlpce[54] = {
    {"Číslo p.", "prac_refer", "S", 50},
    {"Názov pracovníka", "prac_nazov", "S", 140},
    {"------- Základné údaje ------", "", "", 0},
    {"Meno", "meno", "S", 77},
    {"Priezvisko", "priezvisko", "S", 77},
    {"Pôvodné priezvisko", "povodne", "S", 77},
    {"Titul", "titul", "S", 40},
    {"Ulica", "ulica", "S", 145},
    {"Číslo", "cislo", "S", 70},
    {"Obec", "obec", "S", 145},
    {"PSČ", "psc", "S", 41},
    {"Štát", "stat_nazov", "S", 120},
    {"Pohlavie", "pohlavie", "S", 55},
    {"Dát. narodenia", "datum_nar", "D", 81},
    {"Rodné číslo", "rodne_cislo", "S", 81},
    {"Miesto narodenia", "miesto_nar", "S", 120},
    {"Rodinný stav", "rod_stav_nazov", "S", 120},
    {"Číslo OP", "cislo_op", "S", 80},
    {"Číslo voď. pr.", "cislo_vod", "S", 80},
    {"Číslo pasu", "cislo_pas", "S", 80},
    {"Telefón", "telefon", "S", 90},
    {"E-Mail", "email", "S", 110},
    {"Mobil", "mobil", "S", 90},
    {"------- Deti ------", "", "", 0},
    {"Počet detí", "deti_pocet", "N", 73},
    {"Deti pre bonus", "deti_bonus", "N", 89},
    {"------- Pracovné zaradenie ------", "", "", 0},
    {"Zač. PPV", "zac_ppv", "D", 82},
    {"Druh PPV", "druh_ppv_nazov", "S", 100},
    {"Odp. pol.", "uplatnit", "S", 45},
    {"Úväzok", "uvazok", "N", 49},
    {"Bez úväzku", "bez_uvazku", "S", 73},
    {"Profesia", "profesia_nazov", "S", 105},
    {"Doba do", "doba_do", "D", 70},
    {"Ukon. PPV", "ukon_ppv", "D", 82},
    {"Dôvod ukon.", "dovod_nazov", "S", 105},
    {"Útvar", "utvar_refer", "S", 45},
    {"------- Mzdové údaje ------", "", "", 0},
    {"Mesačná mzda", "mesacna_mzda", "N", 91},
    {"Hodinová mzda", "hodinova_mzda", "N", 95},
    {"Stála záloha", "stala_zaloha", "N", 73},
    {"Dov. nárok", "narok", "N", 69},
    {"Dov. vlanajšia", "vlanajsia", "N", 85},
    {"Dov. zostatok", "zostatok", "N", 81},
    {"Zdr. poist", "zdr_poist_refer", "S", 61},
    {"Nárok na dôchodok", "narok_dochodok", "S", 119},
    {"Poberá dôchodok", "pobera_dochodok", "S", 105},
    {"Invalidita", "invalidita_nazov", "S", 61},
    {"Spôsob vyplácania", "sposob_vypl_nazov", "S", 109},
    {"Výplatné miesto", "vypl_miesto_refer", "S", 95},
    {"------- Pripoistenie ------", "", "", 0},
    {"Dopln. poist.", "dochod_poist_refer", "S", 77},
    {"Odvod pracovník", "pre_prac_suma", "N", 105},
    {"Odvod za podnik", "pre_podnik_suma", "N", 101}};

// Builder uses just the caption and the attribute of a group, so type and width stay empty. Groups
// by utvar_nazov and vypl_miesto_nazov print names, while the column table offers the codes of the
// same two things.
const TREP_MZDKartaForm::TStlpec TREP_MZDKartaForm::aSkupiny[8] = {
    {"Pohlavie", "pohlavie", "", 0},          {"Rodinný stav", "rod_stav_nazov", "", 0},
    {"Bydlisko", "obec", "", 0},              {"Druh PPV", "druh_ppv_nazov", "", 0},
    {"Profesia", "profesia_nazov", "", 0},    {"Úväzok", "uvazok", "", 0},
    {"Útvar", "utvar_nazov", "", 0},          {"Výplatné miesto", "vypl_miesto_nazov", "", 0}};

TREP_MZDKartaForm::TREP_MZDKartaForm() : TREP_MZDParamForm(popis) {}

QStringList TREP_MZDKartaForm::Polia() {
  QStringList a;
  // Headings are skipped, as they have no column in the query. Of the 54 rows 5 are headings,
  // which leaves 49 names; the three added below make 52, the number of columns Sql returns. Two
  // of the three serve the groups, and pas_platny is selected without being offered as a column or
  // a group.
  for (const TStlpec& s : aStlpce)
    if (*s.sAtribut)
      a << QLatin1String(s.sAtribut);
  return a << QStringLiteral("pas_platny") << QStringLiteral("utvar_nazov") << QStringLiteral("vypl_miesto_nazov");
}

QString TREP_MZDKartaForm::Sql() {
  // The employee is the base and the rest is joined with LEFT JOIN, so someone without a contract,
  // children or wage data still gets a row with those columns NULL. The test hlavna = 'A' stands
  // in the join for the same reason: in a WHERE it would drop employees without a main contract.
  // The wage line is matched by the main contract's zmluva, so its join must follow m_prac_r, and
  // without a main contract the wage columns stay empty. The table subjekty is joined once per
  // reference to turn its number into a code or name.
  return QStringLiteral(
      "SELECT z.meno, z.priezvisko, z.povodne, z.titul, z.ulica, z.cislo, z.obec, z.pohlavie, z.datum_nar, "
      "z.rodne_cislo, z.miesto_nar, z.cislo_op, z.cislo_vod, z.cislo_pas, z.pas_platny, z.telefon, z.email, z.mobil, "
      "z.psc, rtrim(subzakl.refer) AS prac_refer, subzakl.nazov AS prac_nazov, m_inter_stat.nazov AS stat_nazov, "
      "m_inter_stav.nazov AS rod_stav_nazov, m_prac_r.zac_ppv, m_prac_r.uplatnit, m_prac_r.uvazok, "
      "m_prac_r.bez_uvazku, m_prac_r.doba_do, m_prac_r.ukon_ppv, s_druh.nazov AS druh_ppv_nazov, "
      "s_profesia.nazov AS profesia_nazov, s_dovod.nazov AS dovod_nazov, rtrim(s_utvar.refer) AS utvar_refer, "
      "s_utvar.nazov AS utvar_nazov, m_deti.pocet AS deti_pocet, m_deti.bonus AS deti_bonus, m_mzdy.pre_prac_suma, "
      "m_mzdy.pre_podnik_suma, m_mzdy.pobera_dochodok, m_mzdy.narok_dochodok, "
      "rtrim(s_zdr.refer) AS zdr_poist_refer, rtrim(s_dochod.refer) AS dochod_poist_refer, "
      "s_invalidita.nazov AS invalidita_nazov, s_sposob.nazov AS sposob_vypl_nazov, "
      "rtrim(s_vypl.refer) AS vypl_miesto_refer, s_vypl.nazov AS vypl_miesto_nazov, m_mzdy_r.mesacna_mzda, "
      "m_mzdy_r.hodinova_mzda, m_mzdy_r.stala_zaloha, m_mzdy_r.narok, m_mzdy_r.vlanajsia, m_mzdy_r.zostatok "
      "FROM ksz.mzd_zakladne_udaje z "
      "LEFT JOIN ksz.subjekty subzakl ON subzakl.cislo_subjektu = z.cislo_subjektu "
      "LEFT JOIN ksz.subjekty m_inter_stat ON m_inter_stat.cislo_subjektu = z.stat "
      "LEFT JOIN ksz.subjekty m_inter_stav ON m_inter_stav.cislo_subjektu = z.rod_stav "
      "LEFT JOIN ksz.mzd_zmluvy_hlavicka m_prac ON m_prac.pracovnik = z.cislo_subjektu "
      "LEFT JOIN ksz.mzd_zmluvy_polozka m_prac_r ON m_prac_r.cislo_subjektu = m_prac.cislo_subjektu "
      "AND m_prac_r.hlavna = 'A' "
      "LEFT JOIN ksz.subjekty s_druh ON s_druh.cislo_subjektu = m_prac_r.druh_ppv "
      "LEFT JOIN ksz.subjekty s_profesia ON s_profesia.cislo_subjektu = m_prac_r.profesia "
      "LEFT JOIN ksz.subjekty s_dovod ON s_dovod.cislo_subjektu = m_prac_r.dovod "
      "LEFT JOIN ksz.subjekty s_utvar ON s_utvar.cislo_subjektu = m_prac_r.utvar "
      "LEFT JOIN ksz.mzd_deti_hlavicka m_deti ON m_deti.pracovnik = z.cislo_subjektu "
      "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka m_mzdy ON m_mzdy.pracovnik = z.cislo_subjektu "
      "LEFT JOIN ksz.subjekty s_zdr ON s_zdr.cislo_subjektu = m_mzdy.zdr_poist "
      "LEFT JOIN ksz.subjekty s_dochod ON s_dochod.cislo_subjektu = m_mzdy.dochod_poist "
      "LEFT JOIN ksz.subjekty s_invalidita ON s_invalidita.cislo_subjektu = m_mzdy.invalidita "
      "LEFT JOIN ksz.subjekty s_sposob ON s_sposob.cislo_subjektu = m_mzdy.sposob_vypl "
      "LEFT JOIN ksz.subjekty s_vypl ON s_vypl.cislo_subjektu = m_mzdy.vypl_miesto "
      "LEFT JOIN ksz.mzd_mzdove_udaje_polozka m_mzdy_r ON m_mzdy_r.cislo_subjektu = m_mzdy.cislo_subjektu "
      "AND m_mzdy_r.zmluva = m_prac_r.zmluva ");
}

std::unique_ptr<TSYS_UnivZostForm> TREP_MZDKartaForm::Builder() const {
  auto p = std::make_unique<TSYS_UnivZostForm>();
  // The numbers start at 1 and count the headings too: the first heading is 3 and "Meno" is 4.
  // Inserting a row in the table therefore shifts the numbers of those after it.
  int n = 0;
  for (const TStlpec& s : aStlpce)
    p->AddPolozka(++n, QString::fromUtf8(s.sNazov), QLatin1String(s.sAtribut), QLatin1String(s.sTyp), s.nDlzka);
  for (const TStlpec& s : aSkupiny)
    p->AddStruktura(QString::fromUtf8(s.sNazov), QLatin1String(s.sAtribut));
  p->Init();
  // The filter expressions stored for the employee card.
  if (SYS_FilterForm)
    SYS_FilterForm->InitFilter(QStringLiteral("pKartaPrac"));
  return p;
}

bool TREP_MZDKartaForm::Tlac(const TSYS_UnivZostForm& builder) {
  // The query is owned here and not in the callback, which captures it by reference, so it lives
  // until ZobrazZostavuDat returns.
  const std::unique_ptr<TSYS_DataSet> q = CreateQuery();
  return ZobrazZostavuDat(QStringLiteral("mzd_karta"), [&](TSYS_Report& report) {
    report.SetVariable(QStringLiteral("FILTERSTRING"), SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
    // The order matters: the builder receives the query with its SQL already set but still closed,
    // and it is opened once the report has been shaped.
    q->SQL = QStringList{Sql()};
    builder.CreateReport(report, *q);
    q->Open();
  });
}

bool TREP_MZDKartaForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  // The dialog object stays alive through Tlac, which still reads the user's choice from it after
  // exec has ended.
  const std::unique_ptr<TSYS_UnivZostForm> p = Builder();
  // Closed without printing, or with no column chosen: no report.
  if (p->exec() == QDialog::Accepted)
    Tlac(*p);
  return true;
}

// The initializer of this constant runs at program start and makes two registrations: the form
// under its class name, with a factory, and the template mzd_karta with its fields, variables and
// bands. Polia reads aStlpce, which is defined above and thus ready. A variable set in Tlac, such
// as FILTERSTRING, is listed here as well, so a new one belongs in both places.
static const bool bRegistered_TREP_MZDKartaForm = [] {
  TREP_ParamRegistry::Instance().Register(QStringLiteral("TREP_MZDKartaForm"),
                                          [] { return std::unique_ptr<TREP_ParamForm>(new TREP_MZDKartaForm()); });
  return TREP_MZDSablona::Registruj({QStringLiteral("mzd_karta"),
                                     {{QStringLiteral("Univ"), TREP_MZDKartaForm::Polia()}},
                                     {QStringLiteral("FIRMA"), QStringLiteral("COPYRIGHT"), QStringLiteral("SPRACOVAL"),
                                      QStringLiteral("FILTERSTRING")},
                                     {QStringLiteral("PageHeader"), QStringLiteral("GroupHeader"),
                                      QStringLiteral("MasterData"), QStringLiteral("GroupFooter")}});
}();
