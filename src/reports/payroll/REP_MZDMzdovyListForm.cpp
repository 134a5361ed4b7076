/*
 * Computes a yearly wage sheet for the chosen employees into a temporary table and prints it, each
 * row with twelve month cells and a total. Vypocitaj recreates the table and opens the employees;
 * batch by batch, Udaje reads their source rows, FillMzdovyList turns these into text rows and
 * Zapis inserts them. It then prepares the detail queries the report reads beside the employees.
 * The array aRiadky drives both the generated SQL and its evaluation, which are tied together by
 * row number and index. FRun drops the table only after the report call has returned.
 */
#include "reports/payroll/REP_MZDMzdovyListForm.h"

#include "reports/payroll/REP_MZDSablona.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace {

// Creating, filling, reading and dropping the table all take the name from here.
const QString sTemp = QStringLiteral("mzd_mzdovy_list");

// The number with nDes decimals and the decimal comma, no thousands separator.
QString Cislo(const Currency& c, int nDes) { return CurrToStrDot(c, nDes).replace(u'.', u','); }

// Each number is right-aligned in 3 characters with 5 spaces between them, so 5 and 12 make a text
// of 11 characters, within the 15 of a month cell.
QString Dni(const Currency& a, const Currency& b) {
  return Cislo(a, 0).rightJustified(3, u' ') + QStringLiteral("     ") + Cislo(b, 0).rightJustified(3, u' ');
}

// The value of expression s in the select list: "@x" the code of the register row x,
// a text as it stands, a number with every column read as 0 when empty.
QString Stlpec(const QString& s, bool bCislo) {
  // The lookup is a subquery and not a join, so it can stand in the select list without touching
  // the FROM part: "@u.utvar" looks up the code by u.utvar. A missing register row gives NULL.
  if (s.startsWith(u'@'))
    return QStringLiteral("(SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = %1)").arg(s.mid(1));
  if (!bCislo)
    return s;
  // Every column is wrapped by itself, because one NULL would make a whole sum NULL: "v.mzda_z +
  // v.mzda_o" becomes "coalesce(v.mzda_z, 0) + coalesce(v.mzda_o, 0)". Only the aliases v, u and c
  // are recognised, so expressions in aRiadky have to use those.
  static const QRegularExpression re(QStringLiteral("\\b([vuc])\\.(\\w+)"));
  return QString(s).replace(re, QStringLiteral("coalesce(\\1.\\2, 0)"));
}

} // namespace

using T = TREP_MZDMzdovyListForm::TRiadok;

// No period is offered in the dialog; the sheet covers the year in SYS_Global->sRok.
const TREP_MZDParamForm::TPopis TREP_MZDMzdovyListForm::popis{
    "TREP_MZDMzdovyListForm", "Mzdový list", TObdobie::Ziadne, true, false, true, true, false};

// A row holds its number, caption, kind, decimals, source, expression and, for some, a position in
// the insurance scope. Kind S is a state, printed when it changes during the year, N an amount
// that is summed, P a pair of day counts parted by "|". Decimals of -1 mark a text. The flag true
// reads the contracts' months and gives a row per contract, false the employee's months. The
// numbers run from 1 without a gap, and FillMzdovyList tests several of them (17 to 21, 27, 28,
// 69), so renumbering means changing both.
const TREP_MZDMzdovyListForm::TRiadok TREP_MZDMzdovyListForm::aRiadky[77] = {
    {1, "Útvar v:", 'S', -1, true, "@u.utvar"},
    {2, "Druh PPV v mesiacoch v:", 'S', -1, true, "@u.druh_ppv"},
    {3, "Profesia v:", 'S', -1, true, "@u.profesia"},
    {4, "Pracovný úväzok v:", 'S', 1, true, "u.uvazok"},
    {5, "Zmenená pracovná schopnosť v:", 'S', -1, false, "@v.invalidita"},
    {6, "Poberateľ dôchodku v:", 'S', -1, false, "v.pobera_dochodok"},
    {7, "Dôchodkový vek v:", 'S', -1, false, "v.narok_dochodok"},
    {8, "Skupina (nie) v:", 'S', -1, false, "''"},
    {9, "Zdravotná poisťovňa v:", 'S', -1, false, "@v.zdr_poist"},
    {10, "Tarifná trieda (nie) v:", 'S', -1, false, "''"},
    {11, "Mesačná mzda v:", 'S', 2, true, "u.mesacna_mzda"},
    {12, "Hodinová mzda v:", 'S', 4, true, "u.hodinova_mzda"},
    {13, "Nadčasové hodiny h:", 'N', 1, true, "u.h_nad"},
    {14, "Odpracované hodiny h:", 'N', 1, true, "u.h_odp"},
    {15, "Nadčasové dni d:", 'N', 1, true, "u.d_nad"},
    {16, "Odpracované dni d:", 'N', 1, true, "u.d_odp"},
    {17, "Čerpaná dovolenka d:", 'N', 1, true, "u.d_dov"},
    {18, "Preplatená dovolenka d:", 'N', 1, true, "u.p_dov"},
    {19, "Krátená dovolenka d:", 'N', 1, true, "u.k_dov"},
    {20, "Zostatok dovolenky d:", 'S', 1, true, "u.z_dov"},
    {21, "Náhrada príjmu pri DPN d:", 'P', 0, false, "v.d_p|v.d_pk"},
    {22, "Ostatné dni nemoci d:", 'P', 0, false, "v.d_pn|v.d_pnk"},
    {23, "Ošetrovné d:", 'P', 0, false, "v.d_o|v.d_ok"},
    {24, "Ošetrovné, neplatené d:", 'P', 0, false, "v.d_on|v.d_onk"},
    {25, "Materská/otcovská d:", 'P', 0, false, "v.d_m_1|v.d_m_1k"},
    {26, "Rodičovský príspevok d:", 'P', 0, false, "v.d_m_2|v.d_m_2k"},
    {27, "Priame mzdy k:", 'N', 2, false, "v.mzda_z + v.mzda_o"},
    {28, "Pracovné náhrady k:", 'N', 2, false, "v.mzda_n"},
    {29, "HRUBÝ PRÍJEM SPOLU k:", 'N', 2, false, "v.mzda_p"},
    {30, "Nepeňažný príjem k:", 'N', 2, false, "v.nepenaz"},
    {31, "Základ na náhr. ob. príjem k:", 'N', 2, true, "u.zak_nah_1"},
    {32, "Základ na náhr. ost. príjem k:", 'N', 2, true, "u.zak_nah_2"},
    {33, "Základ na náhrady pri DPN k:", 'N', 2, false, "v.zakfond_nem", 1},
    {34, "Brutto príjem nezdaňovaný k:", 'N', 2, false, "v.brutto_0"},
    {35, "Brutto príjem daň zrážková k:", 'N', 2, false, "v.brutto_zs"},
    {36, "Brutto príj. obvyklá daň k:", 'N', 2, false, "v.brutto_d + v.fond_doc_pod"},
    {37, "Poistné pre obvyklú daň k:", 'N', 2, false, "v.fondy_d"},
    {38, "ČIASTKOVÝ ZÁKLAD DANE k:", 'N', 2, false, "greatest(v.brutto_d + v.fond_doc_pod - v.fondy_d, 0)"},
    {39, "Odpočítateľné položky k:", 'N', 2, false, "v.odpoc"},
    {40, "ZDAŇOVANÝ PRÍJEM k:", 'N', 2, false, "greatest(v.brutto_d + v.fond_doc_pod - v.fondy_d - v.odpoc, 0)"},
    {41, "Základ na zdravotné poist. k:", 'N', 2, false, "v.zakfond_zdr"},
    {42, "Základ na nemocenské poist. k:", 'N', 2, true, "u.zakfond_nem", 1},
    {43, "Základ na starobné poist. k:", 'N', 2, true, "u.zakfond_sta", 2},
    {44, "Základ na invalidné poist. k:", 'N', 2, true, "u.zakfond_inv", 3},
    {45, "Základ na poist. v nezam. k:", 'N', 2, true, "u.zakfond_nez", 4},
    {46, "Náhrada príjmu pri DPN+k:", 'N', 2, false, "v.s_p"},
    {47, "Ošetrovné+k:", 'N', 2, false, "v.s_o"},
    {48, "Materská/otcovská+k:", 'N', 2, false, "v.s_m_1"},
    {49, "Rodičovský príspevok+k:", 'N', 2, false, "v.s_m_2"},
    {50, "Daňový bonus na dieťa+k:", 'N', 2, false, "v.bondan"},
    {51, "PRÍJEM SPOLU k:", 'N', 2, false, "v.spolu"},
    {52, "Daň-k:", 'N', 2, false, "v.dan"},
    {53, "Daň zrážková-k:", 'N', 2, false, "v.zvldan"},
    {54, "Zdravotné poistenie-k:", 'N', 2, false, "v.fond_zdr"},
    {55, "Nemocenské poistenie-k:", 'N', 2, true, "u.fond_nem + c.opr_nem"},
    {56, "Starobné poistenie-k:", 'N', 2, true, "u.fond_sta + c.opr_sta"},
    {57, "Invalidné poistenie-k:", 'N', 2, true, "u.fond_inv + c.opr_inv"},
    {58, "Poist. v nezamestnanosti-k:", 'N', 2, true, "u.fond_nez + c.opr_nez"},
    {59, "Dopln. dôchod. poistenie-k:", 'N', 2, true, "u.fond_doc"},
    {60, "ČISTÝ PRÍJEM k:", 'N', 2, false,
     "v.mzda_p + v.bondan - v.dan - v.zvldan - v.fond_zdr - v.fond_nem - v.fond_sta - v.fond_inv - v.fond_nez - "
     "v.fond_doc"},
    {61, "Záloha-k:", 'N', 2, false, "v.zaloha + v.zaloha_p"},
    {62, "Nájomné-k:", 'N', 2, false, "v.najom"},
    {63, "Stravné-k:", 'N', 2, false, "v.strava"},
    {64, "Exekúcie a výživné-k:", 'N', 2, false, "v.ex + v.vyz"},
    {65, "Pôžička-k:", 'N', 2, false, "v.pozic"},
    {66, "Poistenie-k:", 'N', 2, false, "v.poist"},
    {67, "Sporenie-k:", 'N', 2, false, "v.sporen"},
    {68, "Známka NOH-k:", 'N', 2, false, "v.noh"},
    {69, "Preplatok-k:", 'N', 2, false, "v.preplat"},
    {70, "PLAT k:", 'N', 2, false, "v.plat"},
    {71, "PLAT NA ÚČET k:", 'N', 2, false, "v.ucet"},
    {72, "Zdravotné poistenie firma k:", 'N', 2, false, "v.fond_zdr_pod"},
    {73, "Sociálne poistenie firma k:", 'N', 2, false,
     "v.fond_nem_pod + v.fond_gar_pod + v.fond_sta_pod + v.fond_inv_pod + v.fond_nez_pod + v.fond_pfp_pod + "
     "v.fond_rez_pod + v.fond_ura_pod"},
    {74, "Neplatené voľno d:", 'P', 0, false, "v.d_vol_n|v.d_vol_nk"},
    {75, "Absencia d:", 'P', 0, false, "v.d_abs_n|v.d_abs_nk"},
    {76, "Štrajk d:", 'P', 0, false, "v.d_str_n|v.d_str_nk"},
    {77, "Odpočítateľné položky pre ZP k:", 'N', 2, false, "v.odpoc_zp"}};

// One month of the employee (V) or of one of his contracts (U): the values of the
// fixed rows read from it, by their index in aRiadky.
struct TREP_MZDMzdovyListForm::TZaznam {
  // The contract stays 0 in the employee's own months, which are not split by contract.
  int nMesiac = 0, nZmluva = 0;
  QString sRozsah;
  // These vectors have an entry for every row of aRiadky, blank where the row belongs to the other
  // source, so that one index serves them all.
  std::vector<QString> aText;
  std::vector<Currency> aA, aB;
};

// A row of the temporary table.
struct TREP_MZDMzdovyListForm::TRiadokTemp {
  int nPracovnik = 0;
  int nRiadok = 0;
  QString sText, sDm;
  int nZmluva = 0;
  QString sSpolu;
  // January is at index 0, and an empty text leaves the cell blank.
  QString aM[12];
};

namespace {

// The statement of the months of one source: the employee's computed months (V) or
// his contracts' months (U, with the month's corrections c of the four social
// insurances), each fixed row's value as r<n> (a pair's second as r<n>b).
QString SqlMesiace(bool bZmluva) {
  // The constants 0 and the empty text stand in for the contract's columns, so that Citaj can read
  // both sources by the same field names.
  QString s = bZmluva ? QStringLiteral("SELECT u.pracovnik, u.mesiac, u.zmluva, u.rozsahsp")
                      : QStringLiteral("SELECT v.pracovnik, v.mesiac, 0 AS zmluva, ''::text AS rozsahsp");
  for (const T& r : TREP_MZDMzdovyListForm::aRiadky) {
    if (r.bZmluva != bZmluva)
      continue;
    const bool bCislo = r.cDruh != 'S' || r.nDesatinne >= 0;
    const QStringList a = QString::fromLatin1(r.sVyraz).split(u'|');
    // A state keeps its NULL, which Citaj turns into a blank cell, while amounts and day counts
    // read NULL as 0. Row 21, for example, gives coalesce(v.d_p, 0) AS r21 here and
    // coalesce(v.d_pk, 0) AS r21b below.
    s += QStringLiteral(", %1 AS r%2").arg(Stlpec(a[0], bCislo && r.cDruh != 'S')).arg(r.nRiadok);
    if (a.size() > 1)
      s += QStringLiteral(", %1 AS r%2b").arg(Stlpec(a[1], true)).arg(r.nRiadok);
  }
  if (!bZmluva)
    return s + QStringLiteral(" FROM ksz.mzd_vypocet v JOIN ksz.subjekty sx ON sx.cislo_subjektu = v.cislo_subjektu "
                              "WHERE v.pracovnik = ANY(CAST(:ids AS integer[])) AND sx.rok = :rok "
                              "ORDER BY v.pracovnik, v.mesiac");
  // The subquery turns the deduction codes 494 to 497 into four columns, with one row per employee
  // and month. The join is an outer one: a month without corrections keeps its row, and Stlpec
  // reads the missing values as 0. The sorting by contract and then month is a precondition of
  // FillMzdovyList, which starts a new contract wherever the number changes.
  return s + QStringLiteral(
                 " FROM ksz.mzd_uvazok u JOIN ksz.subjekty sx ON sx.cislo_subjektu = u.cislo_subjektu "
                 "LEFT JOIN (SELECT h.pracovnik, h.mesiac, "
                 "sum(CASE WHEN rtrim(sd.refer) = '494' THEN coalesce(p.suma, 0) ELSE 0 END) AS opr_nem, "
                 "sum(CASE WHEN rtrim(sd.refer) = '495' THEN coalesce(p.suma, 0) ELSE 0 END) AS opr_sta, "
                 "sum(CASE WHEN rtrim(sd.refer) = '496' THEN coalesce(p.suma, 0) ELSE 0 END) AS opr_inv, "
                 "sum(CASE WHEN rtrim(sd.refer) = '497' THEN coalesce(p.suma, 0) ELSE 0 END) AS opr_nez "
                 "FROM ksz.mzd_zrazky_polozka p JOIN ksz.mzd_zrazky_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
                 "JOIN ksz.subjekty s2 ON s2.cislo_subjektu = h.cislo_subjektu "
                 "JOIN ksz.subjekty sd ON sd.cislo_subjektu = p.dm "
                 "WHERE s2.rok = :rok AND h.pracovnik = ANY(CAST(:ids AS integer[])) "
                 "AND rtrim(sd.refer) IN ('494', '495', '496', '497') "
                 "GROUP BY h.pracovnik, h.mesiac) c ON c.pracovnik = u.pracovnik AND c.mesiac = u.mesiac "
                 "WHERE u.pracovnik = ANY(CAST(:ids AS integer[])) AND sx.rok = :rok "
                 "ORDER BY u.pracovnik, u.zmluva, u.mesiac");
}

// The months of the employees sIds ("{1,2}"), by employee.
std::map<int, std::vector<TREP_MZDMzdovyListForm::TZaznam>> Citaj(bool bZmluva, const QString& sIds) {
  // An employee without any month gets no entry, so a reader has to search the map and not expect
  // a hit.
  std::map<int, std::vector<TREP_MZDMzdovyListForm::TZaznam>> a;
  auto q = CreateQuery();
  q->SQL = QStringList{SqlMesiace(bZmluva)};
  q->SetParam(QStringLiteral("ids"), sIds);
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    TREP_MZDMzdovyListForm::TZaznam z;
    z.nMesiac = q->FieldByName(QStringLiteral("mesiac")).AsInteger();
    z.nZmluva = q->FieldByName(QStringLiteral("zmluva")).AsInteger();
    z.sRozsah = q->FieldByName(QStringLiteral("rozsahsp")).AsString();
    for (const T& r : TREP_MZDMzdovyListForm::aRiadky) {
      const bool bTu = r.bZmluva == bZmluva;
      const QString sPole = QStringLiteral("r%1").arg(r.nRiadok);
      // The other source's statement did not select this row, so the field must not be asked for;
      // blanks keep the index aligned with aRiadky.
      if (!bTu) {
        z.aText.emplace_back();
        z.aA.emplace_back();
        z.aB.emplace_back();
        continue;
      }
      const TSYS_Field& f = q->FieldByName(sPole);
      if (r.cDruh == 'S')
        z.aText.push_back(f.IsNull() ? QString()
                          : r.nDesatinne >= 0 ? Cislo(f.AsCurrency(), r.nDesatinne)
                                              : f.AsString().trimmed());
      else
        z.aText.emplace_back();
      // A state with decimals keeps its number beside the text, because FillMzdovyList tests it
      // for zero when it sets the total of row 20. A text state counts as 0.
      z.aA.push_back(r.cDruh != 'S' ? f.AsCurrency() : f.IsNull() || r.nDesatinne < 0 ? Currency() : f.AsCurrency());
      z.aB.push_back(r.cDruh == 'P' ? q->FieldByName(sPole + u'b').AsCurrency() : Currency());
    }
    a[q->FieldByName(QStringLiteral("pracovnik")).AsInteger()].push_back(std::move(z));
  }
  return a;
}

// The income or deduction rows of wage types of the employees sIds, by employee.
std::map<int, QList<TREP_MZDMzdovyListForm::TDruh>> Druhy(const QString& sSql, const QString& sIds) {
  std::map<int, QList<TREP_MZDMzdovyListForm::TDruh>> aVsetky;
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  q->SetParam(QStringLiteral("ids"), sIds);
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    QList<TREP_MZDMzdovyListForm::TDruh>& a = aVsetky[q->FieldByName(QStringLiteral("pracovnik")).AsInteger()];
    const int nZmluva = q->FieldByName(QStringLiteral("zmluva")).AsInteger();
    const QString sDm = q->FieldByName(QStringLiteral("dm")).AsString();
    // A new item begins when the contract or the wage type differs from the last one. The rows
    // must therefore arrive sorted by both, or one wage type would be split into several items.
    if (a.isEmpty() || a.last().nZmluva != nZmluva || a.last().sDm != sDm)
      a.append({nZmluva, sDm, q->FieldByName(QStringLiteral("nazov")).AsString(), {}, {}});
    // The month is forced into 1 to 12 so that the index stays inside the arrays: March gives 2,
    // and a month of 0 would land in January.
    const int m = qBound(1, q->FieldByName(QStringLiteral("mesiac")).AsInteger(), 12) - 1;
    // The values are assigned and not added, so the statement has to sum up the month itself.
    a.last().aDni[m] = q->FieldByName(QStringLiteral("dni")).AsCurrency();
    a.last().aSuma[m] = q->FieldByName(QStringLiteral("suma")).AsCurrency();
  }
  return aVsetky;
}

} // namespace

TREP_MZDMzdovyListForm::TREP_MZDMzdovyListForm() : TREP_MZDParamForm(popis) {
  chkLenVyp = Zaskrtnutie("chkLenVyp", QStringLiteral("tlačiť len zamestnancov s vypočítanou výplatou"), false);
}

// Adds the year to the parameters of p, which is why p is not const; the statement can only be
// opened together with them.
QString TREP_MZDMzdovyListForm::SqlZamestnanci(TPodmienky& p) const {
  p.params.Set(QStringLiteral("aktrok"), SYS_Global->sRok.toInt());
  // The lateral subquery picks the last computed month of the main contract in the year, and the
  // insurer, invalidity and pension shown in the heading come from it; they are empty when nothing
  // was computed. An employee needs a wage data line for the main contract. One deleted in a later
  // year still appears, one deleted in the report's year does not.
  QString s = QStringLiteral(
      "SELECT z.cislo_subjektu, rtrim(s.refer) AS refer, s.nazov, z.povodne, z.psc, z.rodne_cislo, "
      "subrodstav.nazov AS rod_stav_nazov, z.datum_nar, concat_ws(' ', z.ulica, z.cislo) AS ulica, z.obec, "
      "subzdr.nazov AS zdr_poist_nazov, rtrim(subzdr.refer) AS zdr_poist_refer, vypoc.pobera_dochodok, "
      "rtrim(subinv.refer) AS invalidita_refer, subinv.nazov AS invalidita_nazov, z.miesto_nar, ");
  s += Skupiny();
  s += QStringLiteral(
      " FROM ksz.mzd_zakladne_udaje z "
      "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
      "LEFT JOIN ksz.subjekty subrodstav ON subrodstav.cislo_subjektu = z.rod_stav "
      "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = z.cislo_subjektu "
      "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = z.cislo_subjektu "
      "LEFT JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
      "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = zp.utvar "
      "LEFT JOIN ksz.subjekty subvypl ON subvypl.cislo_subjektu = mh.vypl_miesto "
      "LEFT JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu AND mp.zmluva = zp.zmluva "
      "LEFT JOIN LATERAL (SELECT v.* FROM ksz.mzd_vypocet v JOIN ksz.subjekty sv ON sv.cislo_subjektu = v.cislo_subjektu "
      "WHERE v.pracovnik = z.cislo_subjektu AND v.zmluva = zp.zmluva AND sv.rok = :aktrok "
      "ORDER BY v.mesiac DESC LIMIT 1) vypoc ON true "
      "LEFT JOIN ksz.subjekty subzdr ON subzdr.cislo_subjektu = vypoc.zdr_poist "
      "LEFT JOIN ksz.subjekty subinv ON subinv.cislo_subjektu = vypoc.invalidita "
      "WHERE s.rok <= :aktrok AND (z.rok_vymaz > :aktrok OR coalesce(z.rok_vymaz, 0) = 0) "
      "AND coalesce(mp.cislo_subjektu, 0) > 0");
  // A computed month of any contract is enough here, while the heading's subquery above looks at
  // the main contract alone.
  if (chkLenVyp->isChecked())
    s += QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.mzd_vypocet v JOIN ksz.subjekty sv ON sv.cislo_subjektu = "
                        "v.cislo_subjektu WHERE v.pracovnik = z.cislo_subjektu AND sv.rok = :aktrok)");
  return s + p.sSql + Triedenie(QStringLiteral("s.refer"), QStringLiteral("s.nazov"));
}

// Reads everything FillMzdovyList needs for a whole batch in four statements, whatever the number
// of employees, and returns it keyed by employee.
TREP_MZDMzdovyListForm::TUdaje TREP_MZDMzdovyListForm::Udaje(const QList<int>& aPracovnici) {
  QStringList a;
  for (const int n : aPracovnici)
    a << QString::number(n);
  const QString sIds = ArrayLiteral(a);
  TUdaje u;
  u.aV = Citaj(false, sIds);
  u.aU = Citaj(true, sIds);
  // Lines of the same wage type in a month are summed in the database, as Druhy expects. The
  // deductions read next are limited to the codes 403 to 480, so the corrections 494 to 497 do not
  // appear among them; these are already part of rows 55 to 58.
  u.aPrijmy = Druhy(QStringLiteral(
      "SELECT ph.pracovnik, ph.zmluva, rtrim(subdm.refer) AS dm, subdm.nazov, ph.mesiac, sum(coalesce(pp.dni, 0)) AS dni, "
      "sum(coalesce(pp.suma, 0)) AS suma FROM ksz.mzd_prijem_polozka pp "
      "JOIN ksz.mzd_prijem_hlavicka ph ON ph.cislo_subjektu = pp.cislo_subjektu "
      "JOIN ksz.subjekty s ON s.cislo_subjektu = ph.cislo_subjektu "
      "LEFT JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = pp.dm "
      "WHERE s.rok = :rok AND ph.pracovnik = ANY(CAST(:ids AS integer[])) "
      "GROUP BY ph.pracovnik, ph.zmluva, subdm.refer, subdm.nazov, ph.mesiac "
      "ORDER BY ph.pracovnik, ph.zmluva, subdm.refer, subdm.nazov, ph.mesiac"), sIds);
  // A deduction's code that is not a whole number fails the statement, and the run.
  u.aZrazky = Druhy(QStringLiteral(
      "SELECT zh.pracovnik, 0 AS zmluva, rtrim(subdm.refer) AS dm, subdm.nazov, zh.mesiac, 0 AS dni, "
      "sum(coalesce(zp.suma, 0)) AS suma FROM ksz.mzd_zrazky_polozka zp "
      "JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
      "LEFT JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm "
      "JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu "
      "WHERE s.rok = :rok AND zh.pracovnik = ANY(CAST(:ids AS integer[])) "
      "AND CAST(coalesce(rtrim(subdm.refer), '0') AS integer) BETWEEN 403 AND 480 "
      "GROUP BY zh.pracovnik, subdm.refer, subdm.nazov, zh.mesiac "
      "ORDER BY zh.pracovnik, subdm.refer, subdm.nazov, zh.mesiac"), sIds);
  return u;
}

void TREP_MZDMzdovyListForm::FillMzdovyList(int nPracovnik, const TUdaje& u, QList<TRiadokTemp>& aVysledok) const {
  // The empty lists are static because najdi returns a reference to them when an employee has no
  // data; a local temporary would be gone by then.
  static const std::vector<TZaznam> aZiadne;
  static const QList<TDruh> aZiadneDruhy;
  const auto najdi = [nPracovnik](const auto& a, const auto& ziadne) -> decltype(ziadne) {
    const auto it = a.find(nPracovnik);
    return it == a.end() ? ziadne : it->second;
  };
  const std::vector<TZaznam>& aV = najdi(u.aV, aZiadne);
  const std::vector<TZaznam>& aU = najdi(u.aU, aZiadne);
  const QList<TDruh>& aPrijmy = najdi(u.aPrijmy, aZiadneDruhy);
  const QList<TDruh>& aZrazky = najdi(u.aZrazky, aZiadneDruhy);
  // The contracts' months, contract by contract.
  std::vector<std::vector<const TZaznam*>> aZmluvy;
  // The months come sorted by contract, so a changed number opens the next group. Each group gets
  // its first month at once, which makes front() valid. The pointers lead into u, which must not
  // change during the call.
  for (const TZaznam& z : aU) {
    if (aZmluvy.empty() || aZmluvy.back().front()->nZmluva != z.nZmluva)
      aZmluvy.emplace_back();
    aZmluvy.back().push_back(&z);
  }
  std::vector<const TZaznam*> aMesiace;
  for (const TZaznam& z : aV)
    aMesiace.push_back(&z);
  // This is the scope of the latest month of the highest contract number. It serves row 33, which
  // is read from the employee's months and has no scope of its own.
  const QString sPoslednyRozsah = aU.empty() ? QString() : aU.back().sRozsah;
  QSet<int> aDovolenka; // the contracts with row 17, 18 or 19 written

  // Writes a row for each wage type whose code begins with cTyp, or for every one when cTyp is 0,
  // from its days or its amounts. All its rows share the number nRiadok and are told apart by
  // their code.
  const auto druhMzdy = [&aVysledok, nPracovnik](const QList<TDruh>& a, char cTyp, bool bDni, int nRiadok,
                                                 const char* sKoniec) {
    // These codes count as 0 days, so all their months stay blank and they get no row among the
    // days; their amounts are still printed.
    static const QStringList aBezDni{"261", "262", "263", "264", "265", "266"};
    for (const TDruh& d : a) {
      if (cTyp && !d.sDm.startsWith(QLatin1Char(cTyp)))
        continue;
      TRiadokTemp r{nPracovnik, nRiadok, d.sNazov + QLatin1String(sKoniec), d.sDm, d.nZmluva, {}, {}};
      Currency nSpolu;
      bool bPis = false;
      for (int m = 0; m < 12; ++m) {
        const Currency c = !bDni ? d.aSuma[m] : aBezDni.contains(d.sDm) ? Currency() : d.aDni[m];
        nSpolu += c;
        if (c != Currency()) {
          r.aM[m] = Cislo(c, 2);
          bPis = true;
        }
      }
      // A row is kept when any month differs from 0, even if the total does not: 50 in January and
      // -50 in February print with the total 0,00. The fixed rows below leave such a total blank.
      r.sSpolu = Cislo(nSpolu, 2);
      if (bPis)
        aVysledok << r;
    }
  };

  for (int i = 0; i < 77; ++i) {
    const TRiadok& d = aRiadky[i];
    // The wage types get the number of the fixed row before them, here 20. As qRiad sorts by
    // number and then by code with NULL first, they print right below that fixed row. The other
    // three calls work the same way with 26, 27 and 68.
    if (d.nRiadok == 21)
      druhMzdy(aPrijmy, '2', true, 20, " d:");
    if (d.nRiadok == 27)
      druhMzdy(aPrijmy, '1', false, 26, "+k:");
    if (d.nRiadok == 28)
      druhMzdy(aPrijmy, '2', false, 27, "+k:");
    if (d.nRiadok == 69)
      druhMzdy(aZrazky, 0, false, 68, "-k:");
    // A row about contracts is evaluated once for each contract, any other once over all months of
    // the employee. That single group may be empty, hence the test below.
    const std::vector<std::vector<const TZaznam*>> aSkupiny =
        d.bZmluva ? aZmluvy : std::vector<std::vector<const TZaznam*>>{aMesiace};
    for (const std::vector<const TZaznam*>& aZ : aSkupiny) {
      if (aZ.empty())
        continue;
      const int nZmluva = d.bZmluva ? aZ.front()->nZmluva : 0;
      TRiadokTemp r{nPracovnik, d.nRiadok, QString::fromUtf8(d.sText), QString(), nZmluva, {}, {}};
      Currency nA, nB;
      bool bPis = false;
      QString sReferencia;
      bool bReferencia = false;
      for (const TZaznam* z : aZ) {
        const int m = qBound(1, z->nMesiac, 12) - 1;
        Currency a = z->aA[i];
        // The insurance scope's character "0": the contract is not insured so.
        const QString sRozsah = d.bZmluva ? z->sRozsah : sPoslednyRozsah;
        // Example: row 43 has position 2, so with the scope "1011" its second character "0" blanks
        // the month's amount and keeps it out of the total. A scope shorter than the position
        // yields an empty text, and the amount stays.
        if (d.nRozsah > 0 && sRozsah.mid(d.nRozsah - 1, 1) == QLatin1String("0"))
          a = Currency();
        if (d.cDruh == 'S') {
          r.aM[m] = z->aText[i];
          // The first month that is not blank becomes the reference, and the row is printed only
          // if a later month differs from it, a blank one included. A working time of 40,0 all
          // year gives no row, while 40,0 followed by 37,5 does. Blank months before the reference
          // do not count as a change.
          if (!bReferencia && !r.aM[m].isEmpty()) {
            sReferencia = r.aM[m];
            bReferencia = true;
          } else if (bReferencia && r.aM[m] != sReferencia)
            bPis = true;
          // Each month that is not blank overwrites the total, so the last one remains, or nothing
          // if it is zero. Only row 20 keeps this result.
          if (!r.aM[m].isEmpty())
            r.sSpolu = a == Currency() ? QString() : r.aM[m];
          continue;
        }
        nA += a;
        nB += z->aB[i];
        // The first number decides for a pair: when it is 0 the cell stays blank, though the
        // second has already been added to the total.
        if (a != Currency()) {
          r.aM[m] = d.cDruh == 'P' ? Dni(a, z->aB[i]) : Cislo(a, d.nDesatinne);
          bPis = true;
        }
      }
      if (d.cDruh == 'S') {
        // The leave balance shows its last value as the total. It is also printed without a change
        // when the same contract has a row of leave taken, paid out or cut, so that those days
        // stand beside a balance.
        if (d.nRiadok != 20)
          r.sSpolu.clear();
        else
          bPis = bPis || aDovolenka.contains(nZmluva);
      } else
        r.sSpolu = nA == Currency() ? QString() : d.cDruh == 'P' ? Dni(nA, nB) : Cislo(nA, d.nDesatinne);
      if (!bPis)
        continue;
      // Row 20 reads this set, so rows 17 to 19 have to be evaluated before it; the ascending
      // order of aRiadky sees to that.
      if (d.nRiadok >= 17 && d.nRiadok <= 19)
        aDovolenka.insert(nZmluva);
      aVysledok << r;
    }
  }
}

void TREP_MZDMzdovyListForm::Zapis(const QList<TRiadokTemp>& aRiadky) const {
  // Without rows the statement would end after VALUES and be invalid.
  if (aRiadky.isEmpty())
    return;
  auto q = CreateQuery();
  QStringList aHodnoty;
  int n = 0;
  for (const TRiadokTemp& r : aRiadky) {
    QStringList a;
    // The counter runs on across all rows to keep the parameter names unique: the first row takes
    // h0 to h17, the second h18 to h35. The order of the calls below must match the column list of
    // the INSERT.
    const auto param = [&q, &a, &n](const QVariant& v) {
      const QString s = QStringLiteral("h%1").arg(n++);
      q->SetParam(s, v);
      a << u':' + s;
    };
    param(r.nPracovnik);
    param(r.nRiadok);
    param(r.sText);
    // A fixed row has no code and is stored as NULL, not as an empty text, because the sorting of
    // qRiad relies on NULLS FIRST to put it ahead of its wage types.
    param(r.sDm.isEmpty() ? QVariant() : QVariant(r.sDm));
    param(r.nZmluva);
    param(r.sSpolu);
    for (const QString& m : r.aM)
      param(m);
    aHodnoty << u'(' + a.join(QStringLiteral(", ")) + u')';
  }
  q->SQL = QStringList{QStringLiteral("INSERT INTO %1 (pracovnik, riadok, text, dm, zmluva, spolu, m1, m2, m3, m4, m5, m6, "
                                      "m7, m8, m9, m10, m11, m12) VALUES ")
                           .arg(sTemp) +
                       aHodnoty.join(QStringLiteral(", "))};
  q->ExecSQL();
}

// Called before the table is created and again after printing. Errors are swallowed, so failed
// clean-up cannot end a run that has already printed; a table left behind is dropped at the next
// start.
void TREP_MZDMzdovyListForm::Zahod() {
  try {
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("DROP TABLE IF EXISTS %1").arg(sTemp)};
    q->ExecSQL();
  } catch (...) {
  }
}

void TREP_MZDMzdovyListForm::Vypocitaj() {
  // A temporary table lives as long as its database session, so one left from an earlier run would
  // make the CREATE fail.
  Zahod();
  auto q = CreateQuery();
  // PostgreSQL rejects a text longer than its column and does not cut it, so the widths limit what
  // FillMzdovyList may write: 60 characters for a caption with its ending, 3 for a code, 15 for a
  // cell. A temporary table is visible only to the connection that created it, so the statements
  // using it have to share one.
  q->SQL = QStringList{QStringLiteral("CREATE TEMP TABLE %1 (pracovnik integer NOT NULL, riadok integer NOT NULL, "
                                      "text varchar(60), dm varchar(3), zmluva integer, spolu varchar(15), "
                                      "m1 varchar(15), m2 varchar(15), m3 varchar(15), m4 varchar(15), m5 varchar(15), "
                                      "m6 varchar(15), m7 varchar(15), m8 varchar(15), m9 varchar(15), "
                                      "m10 varchar(15), m11 varchar(15), m12 varchar(15))")
                           .arg(sTemp)};
  q->ExecSQL();
  TPodmienky p = Podmienky({QStringLiteral("z.cislo_subjektu"), QStringLiteral("zp.utvar"),
                            QStringLiteral("mh.vypl_miesto"), QStringLiteral("mh.cislo_subjektu")});
  // Kept in the form because FRun prints it after this method has returned.
  sFilter = p.sFilter;
  qData = Otvor(SqlZamestnanci(p), p.params);
  // The employees read in batches of a few statements.
  constexpr int nDavka = 100;
  QList<int> aPracovnici;
  const auto davka = [this, &aPracovnici] {
    const TUdaje u = Udaje(aPracovnici);
    // Written employee by employee: a statement of a few hundred values binds fast,
    // one of a whole batch would not.
    for (const int n : aPracovnici) {
      QList<TRiadokTemp> a;
      FillMzdovyList(n, u, a);
      Zapis(a);
    }
    // Emptied for the next batch; otherwise employees already written would be inserted again.
    aPracovnici.clear();
  };
  for (qData->First(); !qData->Eof(); qData->Next()) {
    aPracovnici << qData->FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
    if (aPracovnici.size() == nDavka)
      davka();
  }
  // The last batch is seldom full and would be lost without this call; with no employees at all
  // nothing is read.
  if (!aPracovnici.isEmpty())
    davka();
  // The loop has left the data set at its end, and the report has to start from the first
  // employee.
  qData->First();
  const int nRok = SYS_Global->sRok.toInt();
  qZml = CreateQuery();
  // Lists the contracts that touch the year: begun in it or earlier, and open or ended no sooner
  // than in it. The wages come from the last month of the contract recorded in that year and are
  // empty when there is none.
  qZml->SQL = QStringList{QStringLiteral(
      "SELECT zp.zac_ppv, zp.ukon_ppv, zp.uvazok, zp.zmluva, zp.hlavna, rtrim(sutv.refer) AS utvar_refer, "
      "rtrim(sdruh.refer) AS druh_ppv_refer, sdruh.nazov AS druh_ppv_nazov, uvaz.mesacna_mzda, uvaz.hodinova_mzda, "
      "rtrim(sprof.refer) AS profesia_refer, sprof.nazov AS profesia_nazov, zp.bez_uvazku, "
      "(SELECT sum(coalesce(p.dni, 0)) FROM ksz.mzd_prijem_polozka p "
      "JOIN ksz.mzd_prijem_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
      "JOIN ksz.subjekty sh ON sh.cislo_subjektu = h.cislo_subjektu "
      "JOIN ksz.mzd_druh_mzdy dm ON dm.cislo_subjektu = p.dm "
      "WHERE h.pracovnik = zh.pracovnik AND sh.rok = :aktrok AND dm.typ = 'N') AS dni_nahrad "
      "FROM ksz.mzd_zmluvy_polozka zp JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
      "LEFT JOIN ksz.subjekty sutv ON sutv.cislo_subjektu = zp.utvar "
      "LEFT JOIN ksz.subjekty sdruh ON sdruh.cislo_subjektu = zp.druh_ppv "
      "LEFT JOIN ksz.subjekty sprof ON sprof.cislo_subjektu = zp.profesia "
      "LEFT JOIN LATERAL (SELECT u.mesacna_mzda, u.hodinova_mzda FROM ksz.mzd_uvazok u "
      "JOIN ksz.subjekty su ON su.cislo_subjektu = u.cislo_subjektu WHERE u.pracovnik = zh.pracovnik "
      "AND u.zmluva = zp.zmluva AND su.rok = :aktrok ORDER BY u.mesiac DESC LIMIT 1) uvaz ON true "
      "WHERE zh.pracovnik = :cislo_subjektu AND (zp.ukon_ppv IS NULL OR extract(year FROM zp.ukon_ppv) >= :aktrok) "
      "AND extract(year FROM zp.zac_ppv) <= :aktrok ORDER BY zp.zmluva")};
  // Only the year is bound here. The parameter :cislo_subjektu, named like the key column of the
  // employees, is left open in this query and in qRiad and qDPN, and none of the three is opened
  // here.
  qZml->SetParam(QStringLiteral("aktrok"), nRok);
  // The order by number and code is what puts each wage type under its fixed row.
  qRiad = CreateQuery();
  qRiad->SQL = QStringList{QStringLiteral("SELECT text, zmluva, spolu, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, "
                                          "riadok, dm FROM %1 WHERE pracovnik = :cislo_subjektu "
                                          "ORDER BY riadok, dm NULLS FIRST")
                               .arg(sTemp)};
  // A type outside 1 to 9 gets no text, as the CASE has no ELSE; its row is still listed.
  qDPN = CreateQuery();
  qDPN->SQL = QStringList{QStringLiteral(
      "SELECT dh.mesiac, dp.datum_od, dp.datum_do, dp.dni_n, dp.dni_prac_n, dp.tarif_n, dp.suma_n, dp.dni_v, "
      "dp.dni_prac_v, dp.tarif_v, dp.suma_v, dp.dni_ost, dp.dni_prac_ost, dp.zaciatok, dp.uzavrete, dp.typ, "
      "CASE dp.typ WHEN 1 THEN 'Nemoc' WHEN 2 THEN 'Prac.úraz' WHEN 3 THEN 'Mimoprac.úraz' WHEN 4 THEN 'Ošetrované' "
      "WHEN 5 THEN 'Materská' WHEN 6 THEN 'Rod.príspevok' WHEN 7 THEN 'Neplat. voľno' WHEN 8 THEN 'Absencia' "
      "WHEN 9 THEN 'Štrajk' END AS typ_text "
      "FROM ksz.mzd_dnp_polozka dp JOIN ksz.mzd_dnp_hlavicka dh ON dh.cislo_subjektu = dp.cislo_subjektu "
      "JOIN ksz.subjekty s ON s.cislo_subjektu = dh.cislo_subjektu "
      "WHERE dh.pracovnik = :cislo_subjektu AND s.rok = :aktrok ORDER BY dh.mesiac, dp.datum_od, dp.typ")};
  qDPN->SetParam(QStringLiteral("aktrok"), nRok);
  qKonfig = CreateQuery();
  qKonfig->SQL = QStringList{QStringLiteral("SELECT tyz_uvazok FROM ksz.mzd_konfig_modul WHERE rok = :aktrok")};
  qKonfig->SetParam(QStringLiteral("aktrok"), nRok);
  // This query does not depend on the employee, so it can be opened at once.
  qKonfig->Open();
}

bool TREP_MZDMzdovyListForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  // Vypocitaj has to come first in the callback, because it replaces the queries handed to the
  // report below it.
  ZobrazZostavuDat(QStringLiteral("mzd_mzdovylist"), [this](TSYS_Report& report) {
    Vypocitaj();
    report.SetDataSet(QStringLiteral("Zakladne"), qData.get());
    report.SetDataSet(QStringLiteral("Zmluvy"), qZml.get());
    report.SetDataSet(QStringLiteral("DNP"), qDPN.get());
    report.SetDataSet(QStringLiteral("Riadky"), qRiad.get());
    report.SetDataSet(QStringLiteral("Konfig"), qKonfig.get());
    // Looked up with a null test, so a template without this band still prints; if present, it
    // shows only under its own grouping.
    if (TSYS_ReportBand* p = report.FindBand(QStringLiteral("UtvarHeader")))
      p->Visible = Struktura() == 1;
    if (TSYS_ReportBand* p = report.FindBand(QStringLiteral("VyplHeader")))
      p->Visible = Struktura() == 2;
    report.SetVariable(QStringLiteral("TITLE"), QStringLiteral("Mzdový list za rok - ") + SYS_Global->sRok);
    report.SetVariable(QStringLiteral("FILTER"), sFilter);
  });
  // The data set of the rows reads the temporary table, so the drop may not come before the report
  // is done.
  Zahod();
  return true;
}

static const bool bRegistered_TREP_MZDMzdovyListForm = [] {
  TREP_ParamRegistry::Instance().Register(QStringLiteral("TREP_MZDMzdovyListForm"), [] {
    return std::unique_ptr<TREP_ParamForm>(new TREP_MZDMzdovyListForm());
  });
  // Splits at single spaces. A literal continued on the next line has to end with one, and a
  // double space would produce an empty column name.
  const auto polia = [](const char* s) { return QString::fromLatin1(s).split(u' '); };
  // The data set names must equal those FRun passes to SetDataSet, and the columns those of the
  // statements above. A column added to a query has to be added here too, or the template contract
  // no longer describes it.
  return TREP_MZDSablona::Registruj(
      {QStringLiteral("mzd_mzdovylist"),
       {{QStringLiteral("Zakladne"),
         polia("cislo_subjektu refer nazov povodne rodne_cislo psc rod_stav_nazov datum_nar ulica obec "
               "zdr_poist_nazov zdr_poist_refer pobera_dochodok invalidita_refer invalidita_nazov miesto_nar "
               "utvar_refer vypl_miesto_refer")},
        {QStringLiteral("Zmluvy"),
         polia("zac_ppv ukon_ppv uvazok zmluva hlavna utvar_refer druh_ppv_refer druh_ppv_nazov mesacna_mzda "
               "hodinova_mzda profesia_refer profesia_nazov bez_uvazku dni_nahrad")},
        {QStringLiteral("DNP"),
         polia("mesiac datum_od datum_do dni_n dni_prac_n tarif_n suma_n dni_v dni_prac_v tarif_v suma_v dni_ost "
               "dni_prac_ost zaciatok uzavrete typ typ_text")},
        {QStringLiteral("Riadky"), polia("text zmluva spolu m1 m2 m3 m4 m5 m6 m7 m8 m9 m10 m11 m12 riadok dm")},
        {QStringLiteral("Konfig"), polia("tyz_uvazok")}},
       {QStringLiteral("TITLE"), QStringLiteral("FILTER"), QStringLiteral("FIRMA"), QStringLiteral("COPYRIGHT"),
        QStringLiteral("SPRACOVAL")},
       {QStringLiteral("UtvarHeader"), QStringLiteral("VyplHeader")}});
}();
