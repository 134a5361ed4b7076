/*
 * Computes a payroll recapitulation for a range of months into three in-memory tables and prints
 * them. Napln gathers section 1 as loose rows, each with a group number, then sorts them into
 * tblCast1; sections 2 and 3 go straight into their tables in printing order. Section 1 and the
 * labour cost in section 3 follow the dialog's filter, while the other figures of sections 2 and 3
 * cover the whole firm. FRun calls Napln inside the report callback and closes the tables
 * afterwards. The static initialisers at the end register the form and the fields its two
 * templates may use.
 */
#include "reports/payroll/REP_MZDRekapForm.h"

#include "reports/payroll/REP_MZDSablona.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMap>

#include <algorithm>
#include <numeric>

namespace {

const TREP_MZDParamForm::TPopis popisRekap{"TREP_MZDRekapForm", "Rekapitulácia miezd", TREP_MZDParamForm::TObdobie::Rozsah,
                                           true, true, false, true, false};

QString S(const char* s) { return QString::fromUtf8(s); }

// The sum of a column of the current row, 0 for null.
Currency C(TSYS_DataSet& q, const char* s) { return q.FieldByName(QLatin1String(s)).AsCurrency(); }

// The sums of the rows of a statement grouped by its first two columns (the group
// and a key), in column sStlpec.
QHash<std::pair<int, int>, Currency> Sumy(TSYS_DataSet& q, const char* sStlpec) {
  // The key columns are read by position, so a query passed here must select the group first and
  // the key second. Rows with the same pair add up, and a pair that never occurred later reads as
  // zero through value().
  QHash<std::pair<int, int>, Currency> a;
  // Starts from the first row each time, because callers run several columns of the same dataset
  // through this function one after another.
  for (q.First(); !q.Eof(); q.Next())
    a[{q.Field(0).AsInteger(), q.Field(1).AsInteger()}] += C(q, sStlpec);
  return a;
}

// The insurers of a code list (ksz.mzd_zp, ksz.mzd_ddp) in the order of their codes.
QList<std::pair<int, QString>> Poistovne(const QString& sTabulka) {
  // The table is the program's own name.
  auto q = TREP_MZDParamForm::Otvor(QStringLiteral("SELECT p.cislo_subjektu, rtrim(s.refer) AS refer FROM %1 p "
                                                   "JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu "
                                                   "ORDER BY s.refer, p.cislo_subjektu")
                                        .arg(sTabulka),
                                    {});
  // The position in this list, counted from 1, becomes the last part of line codes such as 4931,
  // so the sort order also decides the numbering in the report.
  QList<std::pair<int, QString>> a;
  for (q->First(); !q->Eof(); q->Next())
    a.append({q->Field(0).AsInteger(), q->Field(1).AsString()});
  return a;
}

} // namespace

TREP_MZDRekapForm::TREP_MZDRekapForm() : TREP_MZDParamForm(popisRekap) {
  cmbMZD_Zost = new QComboBox(PanelClient);
  cmbMZD_Zost->setObjectName(QStringLiteral("cmbMZD_Zost"));
  // Sablona decides by index, so the order of the entries matters: index 1 has to stay the variant
  // without accounts.
  cmbMZD_Zost->addItems({S("Štandardná"), S("Bez účtov")});
  auto* pLabel = new QLabel(QStringLiteral("Zostava"), PanelClient);
  pLabel->setBuddy(cmbMZD_Zost);
  pVlastne->addWidget(pLabel, 0, 0);
  pVlastne->addWidget(cmbMZD_Zost, 0, 1);

  // The fields must exist before Napln calls CreateDataSet. Their names are repeated in the
  // registration at the end of the file, so a field added here belongs there too.
  tblCast1.AddField(QStringLiteral("DM"), TFieldType::String, 6);
  tblCast1.AddField(QStringLiteral("NAZOV"), TFieldType::String, 100);
  for (const char* s : {"DNI", "HODINY", "CIASTKA"})
    tblCast1.AddField(QLatin1String(s), TFieldType::Float);
  tblCast1.AddField(QStringLiteral("UTVAR_REFER"), TFieldType::String, 30);
  tblCast1.AddField(QStringLiteral("UTVAR_NAZOV"), TFieldType::String, 50);
  tblCast1.AddField(QStringLiteral("VYPL_MIESTO_REFER"), TFieldType::String, 30);
  tblCast1.AddField(QStringLiteral("VYPL_MIESTO_NAZOV"), TFieldType::String, 50);
  // Runs before the loop that adds NAZOV, so in tblCast2 the two account fields come first, in the
  // same order as in the registered list.
  for (TSYS_DataSet* t : {&tblCast1, &tblCast2})
    for (const char* s : {"MD_REFER", "DAL_REFER"})
      t->AddField(QLatin1String(s), TFieldType::String, 6);
  for (TSYS_DataSet* t : {&tblCast2, &tblCast3}) {
    t->AddField(QStringLiteral("NAZOV"), TFieldType::String, 100);
    t->AddField(QStringLiteral("ZAKLAD"), TFieldType::Float);
    t->AddField(QStringLiteral("PODNIK"), TFieldType::Float);
  }
}

bool TREP_MZDRekapForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_MZDParamForm::FInit(npTrieda, npZlozka))
    return false;
  cmbMZD_Zost->setCurrentIndex(1);
  return true;
}

QString TREP_MZDRekapForm::Sablona() const {
  return cmbMZD_Zost->currentIndex() == 1 ? QStringLiteral("mzd_rekap_bez") : QStringLiteral("mzd_rekap");
}

// Gives an empty text when the kind doesn't exist. With several matches the lowest cislo_subjektu
// wins, so the result is repeatable. Each call is a query of its own, which is why accounts needed
// for every group are fetched once before the loop where possible.
QString TREP_MZDRekapForm::UcetDruhu(int nZlozka, const QString& sKod) const {
  auto q = Otvor(QStringLiteral("SELECT rtrim(subu.refer) FROM ksz.subjekty s "
                                "JOIN ksz.mzd_druh_mzdy d ON d.cislo_subjektu = s.cislo_subjektu "
                                "LEFT JOIN ksz.subjekty subu ON subu.cislo_subjektu = d.ucet "
                                "WHERE s.zlozka = :zlozka AND rtrim(s.refer) = :kod ORDER BY s.cislo_subjektu LIMIT 1"),
                 {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("kod"), sKod}});
  return q->IsEmpty() ? QString() : q->Field(0).AsString();
}

// The two lists run in parallel: entry i of one belongs to entry i of the other, so rows may only
// be added here, where both grow together.
void TREP_MZDRekapForm::AddRiadokCast1(int nSkupina, const TRiadok1& r) {
  aSkupinyCast1 << nSkupina;
  aCast1 << r;
}

void TREP_MZDRekapForm::AddRiadokCast2(const QString& sNazov, const Currency& nZaklad, const Currency& nPodnik,
                                       const QString& sMd, const QString& sDal) {
  // Amounts stay in Currency while they are added up and become double only when stored, so the
  // sums don't collect binary rounding errors.
  tblCast2.Append();
  tblCast2.FieldByName("NAZOV").SetAsString(sNazov);
  tblCast2.FieldByName("ZAKLAD").SetAsFloat(nZaklad.ToDouble());
  tblCast2.FieldByName("PODNIK").SetAsFloat(nPodnik.ToDouble());
  tblCast2.FieldByName("MD_REFER").SetAsString(sMd);
  tblCast2.FieldByName("DAL_REFER").SetAsString(sDal);
  tblCast2.Post();
}

// This section has no accounts. An empty name with two zero amounts serves as a blank line between
// its parts.
void TREP_MZDRekapForm::AddRiadokCast3(const QString& sNazov, const Currency& nZaklad, const Currency& nPodnik) {
  tblCast3.Append();
  tblCast3.FieldByName("NAZOV").SetAsString(sNazov);
  tblCast3.FieldByName("ZAKLAD").SetAsFloat(nZaklad.ToDouble());
  tblCast3.FieldByName("PODNIK").SetAsFloat(nPodnik.ToDouble());
  tblCast3.Post();
}

void TREP_MZDRekapForm::Napln() {
  // Closing and creating the tables anew empties them, and the row lists are cleared as well;
  // otherwise a second print from the same dialog would add its rows to those of the first.
  for (TSYS_DataSet* t : {&tblCast1, &tblCast2, &tblCast3}) {
    t->Close();
    t->CreateDataSet();
  }
  aCast1.clear();
  aSkupinyCast1.clear();
  const int nStrukt = Struktura();
  // The conditions are built on these column names, so each query that appends f.sSql must have
  // its tables joined under the aliases uvaz and vypoc.
  TPodmienky f = Podmienky({QStringLiteral("uvaz.pracovnik"), QStringLiteral("uvaz.utvar"),
                            QStringLiteral("vypoc.vypl_miesto"), QString()});
  TSYS_Params p = f.params;
  p.Set(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  p.Set(QStringLiteral("od"), MesiacOd());
  p.Set(QStringLiteral("do"), Mesiac());
  // The parameters for the whole-firm queries, which don't append f.sSql and so need only the year
  // and the range of months.
  const TSYS_Params pFirma{{QStringLiteral("rok"), SYS_Global->sRok.toInt()},
                           {QStringLiteral("od"), MesiacOd()},
                           {QStringLiteral("do"), Mesiac()}};
  // The group of a row: its unit, its pay point, or 0 for the whole firm.
  const QString sSkupina = nStrukt == 1 ? QStringLiteral("coalesce(uvaz.utvar, 0)")
                           : nStrukt == 2 ? QStringLiteral("coalesce(vypoc.vypl_miesto, 0)")
                                          : QStringLiteral("0");

  // The insurers and the year's accounts.
  const QList<std::pair<int, QString>> aZp = Poistovne(QStringLiteral("ksz.mzd_zp"));
  const QList<std::pair<int, QString>> aDdp = Poistovne(QStringLiteral("ksz.mzd_ddp"));
  // Each name serves three times: as a column of mzd_konfig_modul, in the join alias and as the
  // key for u(). "nem_md" joins as u_nem_md and is read as nem_md_refer, so u() may only be asked
  // for names in this list.
  static const char* const aUcty[] = {"mzd_zav", "zdr_md", "zdr_dal", "nem_md", "nem_dal", "sta_md", "sta_dal",
                                      "inv_md",  "inv_dal", "nez_md", "nez_dal", "rez_md", "rez_dal", "gar_md",
                                      "gar_dal", "ura_md", "ura_dal", "doc_md", "doc_dal"};
  QStringList aStlpce, aJoiny;
  for (const char* s : aUcty) {
    aStlpce << QStringLiteral("rtrim(u_%1.refer) AS %1_refer").arg(QLatin1String(s));
    aJoiny << QStringLiteral("LEFT JOIN ksz.subjekty u_%1 ON u_%1.cislo_subjektu = k.%1").arg(QLatin1String(s));
  }
  // The LEFT JOINs keep the year's row even if some accounts aren't filled in; an inner join would
  // lose the whole configuration because of one gap.
  auto qKonfig = Otvor(QStringLiteral("SELECT ") + aStlpce.join(QStringLiteral(", ")) +
                           QStringLiteral(" FROM ksz.mzd_konfig_modul k ") + aJoiny.join(u' ') +
                           QStringLiteral(" WHERE k.rok = :rok"),
                       {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
  // If the year has no configuration row, each account comes back empty and the recapitulation
  // still prints, just without these accounts.
  const auto u = [&qKonfig](const char* s) {
    return qKonfig->IsEmpty() ? QString() : qKonfig->FieldByName(QLatin1String(s) + QStringLiteral("_refer")).AsString();
  };
  const QString sZav = u("mzd_zav");

  // Section 1 from the monthly inputs.
  const QString sVypocetUvazok =
      QStringLiteral("LEFT JOIN ksz.mzd_vypocet vypoc ON vypoc.pracovnik = h.pracovnik AND vypoc.mesiac = h.mesiac "
                     "LEFT JOIN ksz.subjekty sv ON sv.cislo_subjektu = vypoc.cislo_subjektu "
                     "LEFT JOIN ksz.mzd_uvazok uvaz ON uvaz.pracovnik = h.pracovnik AND uvaz.mesiac = h.mesiac "
                     "AND uvaz.zmluva = %1 "
                     "LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = uvaz.cislo_subjektu ");
  // The joins match employee and month but not the year, so the computation of March in another
  // year would match too. The equal years remove those rows, which would otherwise count an amount
  // several times. They also fail on null, so an input without a computation or a uvazok row of
  // its year is left out.
  const QString sRoky = QStringLiteral(" WHERE s.rok = :rok AND su.rok = s.rok AND sv.rok = s.rok "
                                       "AND h.mesiac BETWEEN :od AND :do") +
                        f.sSql;
  // Refers to l.dm, so it can only follow the join of a line table with the alias l and that
  // column.
  const QString sDruh = QStringLiteral("LEFT JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = l.dm "
                                       "LEFT JOIN ksz.mzd_druh_mzdy druhm ON druhm.cislo_subjektu = l.dm "
                                       "LEFT JOIN ksz.subjekty subrozvrh ON subrozvrh.cislo_subjektu = druhm.ucet ");
  // .arg fills only the literal it directly follows; the appended pieces have their own
  // placeholders or none. GROUP BY 1 means the first selected column, so the same text works for
  // each of the three group expressions.
  auto qPrijmy = Otvor(
      QStringLiteral("SELECT %1 AS g, rtrim(subdm.refer) AS dm_refer, subdm.nazov AS dm_nazov, "
                     "rtrim(subrozvrh.refer) AS ucet_refer, druhm.neuctovat, sum(coalesce(l.dni, 0)) AS dni, "
                     "sum(coalesce(l.hodiny, 0)) AS hodiny, sum(coalesce(l.suma, 0)) AS suma "
                     "FROM ksz.mzd_prijem_hlavicka h "
                     "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.mzd_prijem_polozka l ON l.cislo_subjektu = h.cislo_subjektu ")
              .arg(sSkupina) +
          sDruh + sVypocetUvazok.arg(QStringLiteral("h.zmluva")) + sRoky +
          QStringLiteral(" GROUP BY 1, subdm.refer, subdm.nazov, subrozvrh.refer, druhm.neuctovat"),
      p);
  for (qPrijmy->First(); !qPrijmy->Eof(); qPrijmy->Next()) {
    TSYS_DataSet& q = *qPrijmy;
    // A header without lines still yields a row through the LEFT JOIN, with no wage kind; it isn't
    // printed.
    if (q.FieldByName("dm_refer").AsString().isEmpty())
      continue;
    // "A" in neuctovat means the kind isn't posted, so both accounts stay empty. Otherwise the
    // kind's account goes to MD and sZav to DAL.
    const bool bUctovat = q.FieldByName("neuctovat").AsString() != QLatin1String("A");
    AddRiadokCast1(q.Field(0).AsInteger(), {q.FieldByName("dm_refer").AsString(), q.FieldByName("dm_nazov").AsString(),
                                            C(q, "dni"), C(q, "hodiny"), C(q, "suma"),
                                            bUctovat ? q.FieldByName("ucet_refer").AsString() : QString(),
                                            bUctovat ? sZav : QString()});
  }
  // Takes codes up to 480 except 471, plus 490 and 499. Codes such as 471 and 481 to 486 are left
  // out because their lines come from the computed months below and would appear twice. The CASE
  // casts only texts of 1 to 9 digits, which fit an integer; others become 0 and pass, so "480"
  // and "12a" are included and "481" is not. The LATERAL needs subdm, so it must follow sDruh.
  auto qZrazky = Otvor(
      QStringLiteral("SELECT %1 AS g, rtrim(subdm.refer) AS dm_refer, subdm.nazov AS dm_nazov, "
                     "rtrim(subrozvrh.refer) AS ucet_refer, sum(coalesce(l.mnozstvo, 0)) AS dni, "
                     "sum(coalesce(l.suma, 0)) AS suma FROM ksz.mzd_zrazky_hlavicka h "
                     "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.mzd_zrazky_polozka l ON l.cislo_subjektu = h.cislo_subjektu ")
              .arg(sSkupina) +
          sDruh + sVypocetUvazok.arg(QStringLiteral("vypoc.zmluva")) +
          QStringLiteral("CROSS JOIN LATERAL (SELECT CASE WHEN rtrim(subdm.refer) ~ '^[0-9]{1,9}$' "
                         "THEN CAST(rtrim(subdm.refer) AS integer) ELSE 0 END AS kod) k") +
          sRoky + QStringLiteral(" AND ((k.kod <> 471 AND k.kod <= 480) OR k.kod IN (490, 499)) "
                                 "GROUP BY 1, subdm.refer, subdm.nazov, subrozvrh.refer"),
      p);
  for (qZrazky->First(); !qZrazky->Eof(); qZrazky->Next()) {
    TSYS_DataSet& q = *qZrazky;
    // The sides are swapped compared with income: a deduction has sZav in MD and the kind's
    // account in DAL. Deductions carry no hours, hence the empty Currency.
    if (!q.FieldByName("dm_refer").AsString().isEmpty())
      AddRiadokCast1(q.Field(0).AsInteger(), {q.FieldByName("dm_refer").AsString(), q.FieldByName("dm_nazov").AsString(),
                                              C(q, "dni"), Currency(), C(q, "suma"), sZav,
                                              q.FieldByName("ucet_refer").AsString()});
  }
  // Here the days and amounts of two columns each are added together. The limit on l.typ also
  // protects the array access below.
  auto qDnp = Otvor(QStringLiteral("SELECT %1 AS g, l.typ, sum(coalesce(l.dni_n, 0) + coalesce(l.dni_v, 0)) AS dni, "
                                   "sum(coalesce(l.suma_n, 0) + coalesce(l.suma_v, 0)) AS suma "
                                   "FROM ksz.mzd_dnp_hlavicka h "
                                   "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                                   "LEFT JOIN ksz.mzd_dnp_polozka l ON l.cislo_subjektu = h.cislo_subjektu ")
                        .arg(sSkupina) +
                        sVypocetUvazok.arg(QStringLiteral("vypoc.zmluva")) + sRoky +
                        QStringLiteral(" AND l.typ BETWEEN 1 AND 3 AND coalesce(l.suma_n, 0) + coalesce(l.suma_v, 0) <> 0 "
                                       "GROUP BY 1, l.typ"),
                    p);
  // Indexed by typ - 1, so types 1 to 3 reach entries 0 to 2. A new type needs both an entry here
  // and a wider BETWEEN in the query.
  static const char* const aDnp[] = {"Náhrada príjmu pri DPN", "Pracovný úraz", "Mimopracovný úraz"};
  const QString sUcet301 = UcetDruhu(907, QStringLiteral("301"));
  for (qDnp->First(); !qDnp->Eof(); qDnp->Next()) {
    TSYS_DataSet& q = *qDnp;
    // The query drops single lines that are zero, but the remaining ones can still cancel out,
    // such as 50 and -50, so the sum is tested again.
    if (C(q, "suma") != Currency())
      AddRiadokCast1(q.Field(0).AsInteger(), {QStringLiteral("391"), S(aDnp[q.FieldByName("typ").AsInteger() - 1]),
                                              C(q, "dni"), Currency(), C(q, "suma"), sUcet301, sZav});
  }

  // Section 1's summary lines per group.
  const QString sVypocet = QStringLiteral(
      " FROM ksz.mzd_vypocet vypoc LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = vypoc.cislo_subjektu "
      "LEFT JOIN ksz.mzd_uvazok uvaz ON uvaz.pracovnik = vypoc.pracovnik AND uvaz.mesiac = vypoc.mesiac "
      "AND uvaz.zmluva = vypoc.zmluva LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = uvaz.cislo_subjektu "
      "WHERE s.rok = :rok AND su.rok = s.rok AND vypoc.mesiac BETWEEN :od AND :do");
  // Each name is both the summed column of vypoc and the name of the sum, under which the group
  // loop reads it through C().
  static const char* const aSumy[] = {"nepenaz", "h_nah", "mzda_n", "mzda_p", "spolu", "poist", "pozic",
                                      "sporen", "dan", "bondan", "deti_bonus", "zvldan", "fond_nem", "fond_sta",
                                      "fond_inv", "fond_nez", "zaloha", "noh", "preplat", "ex", "vyz", "plat", "ucet"};
  // The columns written without an alias may exist in only one of the joined tables, or PostgreSQL
  // rejects them as ambiguous. mzda_c adds the listed employer's contributions to mzda_p and feeds
  // the labour cost in section 3.
  QStringList aSum{QStringLiteral("sum(coalesce(mzda_z, 0) + coalesce(mzda_o, 0)) AS sumaz"),
                   QStringLiteral("sum(coalesce(d_osp, 0) + coalesce(d_svt, 0)) AS d_nah"),
                   QStringLiteral("sum(coalesce(vypoc.fond_zdr_pod, 0) + coalesce(vypoc.fond_nem_pod, 0) + "
                                  "coalesce(vypoc.fond_sta_pod, 0) + coalesce(vypoc.fond_inv_pod, 0) + "
                                  "coalesce(vypoc.fond_nez_pod, 0) + coalesce(vypoc.fond_pfp_pod, 0) + "
                                  "coalesce(vypoc.fond_ura_pod, 0) + coalesce(vypoc.fond_gar_pod, 0) + "
                                  "coalesce(vypoc.fond_rez_pod, 0) + coalesce(vypoc.mzda_p, 0)) AS mzda_c")};
  for (const char* s : aSumy)
    aSum << QStringLiteral("sum(coalesce(vypoc.%1, 0)) AS %1").arg(QLatin1String(s));
  // The whole firm is one row, also without any computed month.
  auto qSuhrn = Otvor(QStringLiteral("SELECT %1 AS g, ").arg(nStrukt > 0 ? sSkupina : QStringLiteral("min(0)")) +
                          aSum.join(QStringLiteral(", ")) + sVypocet + f.sSql +
                          (nStrukt > 0 ? QStringLiteral(" GROUP BY 1 ORDER BY 1") : QString()),
                      p);
  // Starts from uvaz and doesn't compare the contract, so the days and hours of an employee's
  // other contracts in the month count too, not just those of the computed one.
  auto qDni = Otvor(QStringLiteral("SELECT %1 AS g, sum(coalesce(uvaz.d_odp, 0)) AS d_odp, "
                                   "sum(coalesce(uvaz.h_odp, 0)) AS h_odp, sum(coalesce(uvaz.d_dov, 0)) AS d_dov "
                                   "FROM ksz.mzd_uvazok uvaz LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = uvaz.cislo_subjektu "
                                   "LEFT JOIN ksz.mzd_vypocet vypoc ON vypoc.pracovnik = uvaz.pracovnik "
                                   "AND vypoc.mesiac = uvaz.mesiac "
                                   "LEFT JOIN ksz.subjekty sv ON sv.cislo_subjektu = vypoc.cislo_subjektu "
                                   "WHERE s.rok = :rok AND sv.rok = s.rok AND uvaz.mesiac BETWEEN :od AND :do")
                        .arg(sSkupina) +
                        f.sSql + QStringLiteral(" GROUP BY 1"),
                    p);
  // Remembers the record number of each group, so the loop over qSuhrn can jump straight to the
  // matching row of qDni.
  QHash<int, int> aDniSkupiny;
  for (qDni->First(); !qDni->Eof(); qDni->Next())
    aDniSkupiny.insert(qDni->Field(0).AsInteger(), qDni->RecNo());
  // The employees' health contributions and annual settlements per insurer, the
  // supplementary pension per insurer, each per group.
  auto qZdr = Otvor(QStringLiteral("SELECT %1 AS g, coalesce(vypoc.zdr_poist, 0) AS zp, "
                                   "sum(coalesce(vypoc.fond_zdr, 0)) AS fond_zdr, sum(coalesce(vypoc.rzzp, 0)) AS rzzp")
                            .arg(sSkupina) +
                        sVypocet + f.sSql + QStringLiteral(" GROUP BY 1, 2"),
                    p);
  const auto aFondZdr = Sumy(*qZdr, "fond_zdr"), aRzzp = Sumy(*qZdr, "rzzp");
  auto qDoc = Otvor(QStringLiteral("SELECT %1 AS g, coalesce(vypoc.dochod_poist, 0) AS ddp, "
                                   "sum(coalesce(vypoc.fond_doc, 0)) AS fond_doc")
                            .arg(sSkupina) +
                        sVypocet + f.sSql + QStringLiteral(" GROUP BY 1, 2"),
                    p);
  const auto aFondDoc = Sumy(*qDoc, "fond_doc");

  const QString sUcet303 = UcetDruhu(907, QStringLiteral("303")), sUcet304 = UcetDruhu(907, QStringLiteral("304")),
                sUcet305 = UcetDruhu(907, QStringLiteral("305"));
  // Adds up over the groups, so with grouping on it still ends as one total for section 3.
  Currency nCenaPrace;
  for (qSuhrn->First(); !qSuhrn->Eof(); qSuhrn->Next()) {
    TSYS_DataSet& q = *qSuhrn;
    const int g = q.Field(0).AsInteger();
    // These stay zero when the group has no row in qDni.
    Currency nOdp, nHodOdp, nDov;
    if (aDniSkupiny.contains(g)) {
      qDni->SetRecNo(aDniSkupiny.value(g));
      nOdp = C(*qDni, "d_odp");
      nHodOdp = C(*qDni, "h_odp");
      nDov = C(*qDni, "d_dov");
    }
    const Currency o;
    // Writes a line for the current group unless its amount is zero; days or hours alone don't
    // keep it. bVzdy forces the line, and {} in place of an account means an empty one.
    const auto riadok = [&](const QString& sDm, const QString& sNazov, const Currency& nDni, const Currency& nHod,
                            const Currency& nSuma, const QString& sMd, const QString& sDal, bool bVzdy = false) {
      if (bVzdy || nSuma != Currency())
        AddRiadokCast1(g, {sDm, sNazov, nDni, nHod, nSuma, sMd, sDal});
    };
    // The line codes are made for sorting as text: "199" < "199a" < "201" puts this subtotal after
    // the lines starting with 1 and before those starting with 2. The letters in 299a to 299c and
    // 399a work the same way.
    riadok(S("199a"), S("Základná mzda a odmeny"), nOdp, nHodOdp, C(q, "sumaz"), {}, {});
    riadok(S("299a"), S("Zdaňované náhrady"), nDov + C(q, "d_nah"), C(q, "h_nah"), C(q, "mzda_n"), {}, {});
    riadok(S("299b"), S("Hrubá mzda spolu"), o, o, C(q, "mzda_p"), {}, {});
    riadok(S("299c"), S("Nepeňažný príjem"), o, o, C(q, "nepenaz"), {}, {});
    // The days column holds deti_bonus on this line, not a number of days.
    riadok(S("394"), S("Daňový bonus na dieťa"), C(q, "deti_bonus"), o, C(q, "bondan"), sUcet303, sZav);
    riadok(S("399a"), S("Príjem spolu"), o, o, C(q, "spolu"), {}, {});
    // sStlpec must be one of the names in aSumy, and sDm is both the printed code and the code of
    // the deduction kind whose account is looked up.
    const struct {
      const char* sDm;
      const char* sNazov;
      const char* sStlpec;
    } aZrazkySuhrn[] = {{"481", "Poistenie", "poist"}, {"482", "Pôžička", "pozic"}, {"483", "Sporenie", "sporen"},
                        {"484", "Exekúcia", "ex"},     {"485", "Výživné", "vyz"},   {"486", "Známka NOH", "noh"}};
    // Arguments are evaluated before riadok tests the amount, so the account query runs for each
    // of these lines in each group, even if the line is then dropped.
    for (const auto& z : aZrazkySuhrn)
      riadok(S(z.sDm), S(z.sNazov), o, o, C(q, z.sStlpec), sZav, UcetDruhu(908, S(z.sDm)));
    riadok(S("490"), S("Záloha"), o, o, C(q, "zaloha"), {}, {});
    riadok(S("491"), S("Daň"), o, o, C(q, "dan"), sZav, sUcet303);
    riadok(S("492"), S("Daň zrážková"), o, o, C(q, "zvldan"), sZav, sUcet305);
    // The insurer's code replaces what follows the first four characters of the account: "336100"
    // and code "25" give "336125". This relies on the code having been trimmed in Poistovne.
    const QString sZdrDal = u("zdr_dal").left(4);
    Currency nZdrZam;
    for (int i = 0; i < aZp.size(); ++i) {
      const Currency n = aFondZdr.value({g, aZp[i].first});
      nZdrZam += n;
      riadok(S("493") + QString::number(i + 1), S("Zdravotné poistenie - ") + aZp[i].second, o, o, n, sZav,
             sZdrDal + aZp[i].second);
    }
    for (int i = 0; i < aZp.size(); ++i)
      riadok(S("471") + QString::number(i + 1), S("Ročné zúčtovanie ZP - ") + aZp[i].second, o, o,
             aRzzp.value({g, aZp[i].first}), sZav, sZdrDal + aZp[i].second);
    // Key 0 holds settlements without an insurer. The number continues after the last insurer, so
    // with 3 insurers the code is 4714, and the account stays at its first four characters.
    riadok(S("471") + QString::number(aZp.size() + 1), S("Ročné zúčtovanie ZP - bez ZP"), o, o, aRzzp.value({g, 0}), sZav,
           sZdrDal);
    riadok(S("493x"), S("Zdravotné poistenie spolu (zamestnanec)"), o, o, nZdrZam, {}, {});
    riadok(S("494"), S("Nemocenské poistenie"), o, o, C(q, "fond_nem"), sZav, u("nem_dal"));
    riadok(S("495"), S("Starobné poistenie"), o, o, C(q, "fond_sta"), sZav, u("sta_dal"));
    riadok(S("496"), S("Invalidné poistenie"), o, o, C(q, "fond_inv"), sZav, u("inv_dal"));
    riadok(S("497"), S("Poistenie v nezamestnanosti"), o, o, C(q, "fond_nez"), sZav, u("nez_dal"));
    // Repeats the four amounts printed above as one total; the "x" places it directly after 497.
    riadok(S("497x"), S("Sociálne poistenie spolu (zamestnanec)"), o, o,
           C(q, "fond_nem") + C(q, "fond_sta") + C(q, "fond_inv") + C(q, "fond_nez"), {}, {});
    // Only the second and third characters of the insurer's code enter the account: "379000" with
    // code "X12" gives "379012".
    for (int j = 0; j < aDdp.size(); ++j)
      riadok(S("498") + QString::number(j + 1), S("Dôchodkové pripoistenie - ") + aDdp[j].second, o, o,
             aFondDoc.value({g, aDdp[j].first}), sZav, u("doc_dal").left(4) + aDdp[j].second.mid(1, 2));
    riadok(S("499"), S("Preplatok"), o, o, C(q, "preplat"), {}, {});
    // This line and the next print even with a zero amount, so each group in qSuhrn has at least
    // these two lines.
    riadok(S("500b"), S("Plat na účet"), o, o, C(q, "ucet"), sZav, sUcet304, true);
    riadok(S("500c"), S("Plat"), o, o, C(q, "plat"), {}, {}, true);
    nCenaPrace += C(q, "mzda_c");
  }

  // Section 1 in the order of the groups' codes, then of the line codes as text.
  QHash<int, QString> aRefer;
  // Looks up each group's code once, however many rows it has. Group 0 has no subject to look up
  // and gets an empty code.
  for (const int g : aSkupinyCast1)
    if (!aRefer.contains(g))
      aRefer.insert(g, g > 0 ? GetReferSubjektu(g).trimmed() : QString());
  // Sorts positions instead of rows, so the two parallel lists stay matched. The stable sort keeps
  // rows with the same group and code in the order they were added.
  QList<int> aPoradie(aCast1.size());
  std::iota(aPoradie.begin(), aPoradie.end(), 0);
  std::stable_sort(aPoradie.begin(), aPoradie.end(), [&](int a, int b) {
    // The line code decides only when the group codes are equal. Fully equal rows must give false,
    // as the sort requires a strict order.
    const int c = QString::compare(aRefer.value(aSkupinyCast1[a]), aRefer.value(aSkupinyCast1[b]));
    return c != 0 ? c < 0 : QString::compare(aCast1[a].sDm, aCast1[b].sDm) < 0;
  });
  for (const int i : aPoradie) {
    const TRiadok1& r = aCast1[i];
    tblCast1.Append();
    tblCast1.FieldByName("DM").SetAsString(r.sDm);
    tblCast1.FieldByName("NAZOV").SetAsString(r.sNazov);
    tblCast1.FieldByName("DNI").SetAsFloat(r.nDni.ToDouble());
    tblCast1.FieldByName("HODINY").SetAsFloat(r.nHodiny.ToDouble());
    tblCast1.FieldByName("CIASTKA").SetAsFloat(r.nCiastka.ToDouble());
    // The group's code goes into the field that belongs to the chosen grouping; for the whole firm
    // UTVAR_REFER is set to an empty text.
    tblCast1.FieldByName(nStrukt == 2 ? "VYPL_MIESTO_REFER" : "UTVAR_REFER")
        .SetAsString(nStrukt > 0 ? aRefer.value(aSkupinyCast1[i]) : QString());
    tblCast1.FieldByName("MD_REFER").SetAsString(r.sMd);
    tblCast1.FieldByName("DAL_REFER").SetAsString(r.sDal);
    tblCast1.Post();
  }

  // Section 2: the employer's contributions of the whole firm.
  auto qZdrFirma = Otvor(QStringLiteral(
                             "SELECT 0 AS g, coalesce(vypoc.zdr_poist, 0) AS zp, "
                             "sum(CASE WHEN coalesce(vypoc.invalidita, 0) = 0 THEN coalesce(vypoc.zakfond_zdr, 0) ELSE 0 END) "
                             "AS zaklad_bez, "
                             "sum(CASE WHEN coalesce(vypoc.invalidita, 0) > 0 THEN coalesce(vypoc.zakfond_zdr, 0) ELSE 0 END) "
                             "AS zaklad_so, sum(coalesce(vypoc.fond_zdr_pod, 0)) AS podnik, "
                             "sum(CASE WHEN coalesce(vypoc.invalidita, 0) > 0 THEN coalesce(vypoc.fond_zdr_pod, 0) ELSE 0 END) "
                             "AS podnik_so FROM ksz.mzd_vypocet vypoc "
                             "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = vypoc.cislo_subjektu "
                             "WHERE s.rok = :rok AND vypoc.mesiac BETWEEN :od AND :do GROUP BY 2"),
                         pFirma);
  const auto aZakladBez = Sumy(*qZdrFirma, "zaklad_bez"), aZakladSo = Sumy(*qZdrFirma, "zaklad_so"),
             aPodnik = Sumy(*qZdrFirma, "podnik"), aPodnikSo = Sumy(*qZdrFirma, "podnik_so");
  const QString sZdrDal = u("zdr_dal").left(4);
  Currency nZdrPodnik;
  // Goes through the insurers twice, so the lines "bez ZPS" come first and the lines "so ZPS"
  // follow.
  for (const bool bSo : {false, true})
    for (const auto& [nZp, sKod] : aZp) {
      const Currency nZaklad = (bSo ? aZakladSo : aZakladBez).value({0, nZp});
      // podnik is the total, so the part without ZPS is a difference: 1000 in total with 150 "so
      // ZPS" leaves 850. The two lines therefore always add up to the total.
      const Currency nPodnik = bSo ? aPodnikSo.value({0, nZp}) : aPodnik.value({0, nZp}) - aPodnikSo.value({0, nZp});
      // Skipped only if both amounts are zero; a base without a contribution is still worth a
      // line.
      if (nZaklad == Currency() && nPodnik == Currency())
        continue;
      AddRiadokCast2((bSo ? S("Zdravotné poistenie so ZPS - ") : S("Zdravotné poistenie bez ZPS - ")) + sKod, nZaklad,
                     nPodnik, u("zdr_md"), sZdrDal + sKod);
      nZdrPodnik += nPodnik;
    }
  // sFond picks the database columns and sUcty the pair of accounts. They differ for pfp, which
  // uses the accounts of nez because aUcty has none of its own.
  const struct {
    const char* sNazov;
    const char* sFond;
    const char* sUcty;
  } aFondy[] = {{"Nemocenské poistenie", "nem", "nem"},        {"Starobné poistenie", "sta", "sta"},
                {"Invalidné poistenie", "inv", "inv"},         {"Poistenie v nezamestnanosti", "nez", "nez"},
                {"Poistenie na kurzarbeit", "pfp", "nez"},     {"Úrazové poistenie", "ura", "ura"},
                {"Garančné poistenie", "gar", "gar"},          {"Poistné do rezervného fondu solidarity", "rez", "rez"}};
  QStringList aFondySql;
  // A base counts only where the employer really paid: a month with base 1200 and contribution 0
  // adds nothing. .arg replaces each %1 in the text, so one name fills the whole pair of columns.
  for (const auto& fd : aFondy)
    aFondySql << QStringLiteral("sum(CASE WHEN coalesce(vypoc.fond_%1_pod, 0) <> 0 THEN coalesce(vypoc.zakfond_%1, 0) "
                                "ELSE 0 END) AS zaklad_%1, sum(coalesce(vypoc.fond_%1_pod, 0)) AS podnik_%1")
                     .arg(QLatin1String(fd.sFond));
  auto qFondy = Otvor(QStringLiteral("SELECT ") + aFondySql.join(QStringLiteral(", ")) +
                          QStringLiteral(" FROM ksz.mzd_vypocet vypoc "
                                         "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = vypoc.cislo_subjektu "
                                         "WHERE s.rok = :rok AND vypoc.mesiac BETWEEN :od AND :do"),
                      pFirma);
  Currency nSocPodnik;
  // The query has no GROUP BY and so returns one row, and each fund gets its line even with zero
  // amounts, unlike the insurers above.
  for (const auto& fd : aFondy) {
    // qPrintable points into a temporary that lives only until the end of the statement. It may be
    // used directly in the call but must not be kept in a variable.
    const Currency nZaklad = C(*qFondy, qPrintable(QStringLiteral("zaklad_") + QLatin1String(fd.sFond)));
    const Currency nPodnik = C(*qFondy, qPrintable(QStringLiteral("podnik_") + QLatin1String(fd.sFond)));
    AddRiadokCast2(S(fd.sNazov), nZaklad, nPodnik, u(qPrintable(QLatin1String(fd.sUcty) + QStringLiteral("_md"))),
                   u(qPrintable(QLatin1String(fd.sUcty) + QStringLiteral("_dal"))));
    nSocPodnik += nPodnik;
  }
  // The same shape as the health query: constant group, insurer as key. Here the base counts
  // regardless of the employer's contribution.
  auto qDocFirma = Otvor(QStringLiteral("SELECT 0 AS g, coalesce(vypoc.dochod_poist, 0) AS ddp, "
                                        "sum(coalesce(vypoc.zakfond_doc, 0)) AS zaklad, "
                                        "sum(coalesce(vypoc.fond_doc_pod, 0)) AS podnik FROM ksz.mzd_vypocet vypoc "
                                        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = vypoc.cislo_subjektu "
                                        "WHERE s.rok = :rok AND vypoc.mesiac BETWEEN :od AND :do GROUP BY 2"),
                         pFirma);
  const auto aDocZaklad = Sumy(*qDocFirma, "zaklad"), aDocPodnik = Sumy(*qDocFirma, "podnik");
  Currency nDocPodnik;
  for (const auto& [nDdp, sKod] : aDdp) {
    const Currency nZaklad = aDocZaklad.value({0, nDdp}), nPodnik = aDocPodnik.value({0, nDdp});
    if (nZaklad != Currency() || nPodnik != Currency())
      nDocPodnik += nPodnik;
    if (nZaklad != Currency() || nPodnik != Currency())
      AddRiadokCast2(S("Dôchodkové pripoistenie - ") + sKod, nZaklad, nPodnik, u("doc_md"),
                     u("doc_dal").left(4) + sKod.mid(1, 2));
  }

  // Section 3: the totals, the social fund, the employees and the labour cost.
  // Every employer's amount of section 2.
  const Currency nOdvody = nZdrPodnik + nSocPodnik + nDocPodnik;
  // This line prints even when zero, while the social insurance line below is left out in that
  // case.
  AddRiadokCast3(S("Zdravotné poistenie spolu"), Currency(), nZdrPodnik);
  if (nSocPodnik != Currency())
    AddRiadokCast3(S("Sociálne poistenie spolu"), Currency(), nSocPodnik);
  AddRiadokCast3(S("Odvody za podnik spolu"), Currency(), nOdvody);
  AddRiadokCast3(QString(), Currency(), Currency());
  // Separate subqueries always give exactly one row and keep the tables from multiplying each
  // other's sums. The employee count looks only at the last month of the range and counts its
  // computed rows.
  auto qFond = Otvor(QStringLiteral("SELECT coalesce((SELECT zrsocf FROM ksz.mzd_konfig_prikaz WHERE rok = :rok), 0) AS zrsocf, "
                                    "(SELECT sum(coalesce(uvaz.zak_nah_1, 0) + coalesce(uvaz.zak_nah_2, 0)) "
                                    "FROM ksz.mzd_uvazok uvaz LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = uvaz.cislo_subjektu "
                                    "WHERE s.rok = :rok AND uvaz.mesiac BETWEEN :od AND :do) AS zaklad, "
                                    "(SELECT count(*) FROM ksz.mzd_vypocet vypoc "
                                    "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = vypoc.cislo_subjektu "
                                    "WHERE s.rok = :rok AND vypoc.mesiac = :do) AS pocet"),
                     pFirma);
  const Currency nSadzba = C(*qFond, "zrsocf");
  // With no rate the line is left out. Base 12345.67 at rate 1.05 gives 129.629535, rounded half
  // up to 129.63.
  if (nSadzba != Currency())
    AddRiadokCast3(S("Tvorba sociálneho fondu"),
                   Currency::MultiplyDivide(C(*qFond, "zaklad"), nSadzba, Currency(100), 2, Currency::TRound::HalfUp), Currency());
  // The number of people is wrapped in Currency because the column takes amounts.
  AddRiadokCast3(S("Celkový počet zamestnancov"), Currency(qFond->FieldByName("pocet").AsInteger()), Currency());
  AddRiadokCast3(S("Celková cena práce"), nCenaPrace, Currency());
  // Appending leaves each table on its last row, so they are set back to the first before the
  // report reads them.
  for (TSYS_DataSet* t : {&tblCast1, &tblCast2, &tblCast3})
    t->First();
}

bool TREP_MZDRekapForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  // Napln has to run before the tables are handed over. The report gets only their addresses, so
  // they stay members of the form and are closed only after this call.
  ZobrazZostavuDat(Sablona(), [this](TSYS_Report& report) {
    Napln();
    report.SetDataSet(QStringLiteral("Cast1"), &tblCast1);
    report.SetDataSet(QStringLiteral("Cast2"), &tblCast2);
    report.SetDataSet(QStringLiteral("Cast3"), &tblCast3);
    // Asks for the conditions again because Napln keeps its own copy local; here only the readable
    // parts in aCasti are used.
    const TPodmienky f = Podmienky({QStringLiteral("uvaz.pracovnik"), QStringLiteral("uvaz.utvar"),
                                    QStringLiteral("vypoc.vypl_miesto"), QString()});
    // The recapitulation names its choices each after a blank.
    QString sFilter;
    for (const QString& s : f.aCasti)
      sFilter += u' ' + s;
    PayrollPremenne(report, Titul(QStringLiteral("Rekapitulácia za obdobie ")), sFilter);
    // TLAC2 is 1 only when no condition was chosen.
    report.SetVariable(QStringLiteral("TLAC2"), f.aCasti.isEmpty() ? 1 : 0);
    report.SetVariable(QStringLiteral("NOVASTRANA"), NovaStrana() ? 1 : 0);
    // Each unit's or pay point's section 1 on a page of its own.
    report.Band(QStringLiteral("Cast1Header")).StartNewPage = Struktura() > 0 && NovaStrana();
  });
  for (TSYS_DataSet* t : {&tblCast1, &tblCast2, &tblCast3})
    t->Close();
  return true;
}

// Runs while the program starts, before main. The form itself is created only when the registry
// calls the lambda, under the same name as in popisRekap.
static const bool bRegistered_TREP_MZDRekapForm = TREP_ParamRegistry::Instance().Register(
    QStringLiteral("TREP_MZDRekapForm"), [] { return std::unique_ptr<TREP_ParamForm>(new TREP_MZDRekapForm); });

// The variable exists only so that the lambda runs once at program start. The field lists must
// name the same fields as the constructor adds to the three tables.
static const bool bZmluva_TREP_MZDRekapForm = [] {
  const QList<std::pair<QString, QStringList>> aData{
      {QStringLiteral("Cast1"),
       {"DM", "NAZOV", "DNI", "HODINY", "CIASTKA", "UTVAR_REFER", "UTVAR_NAZOV", "VYPL_MIESTO_REFER", "VYPL_MIESTO_NAZOV",
        "MD_REFER", "DAL_REFER"}},
      {QStringLiteral("Cast2"), {"MD_REFER", "DAL_REFER", "NAZOV", "ZAKLAD", "PODNIK"}},
      {QStringLiteral("Cast3"), {"NAZOV", "ZAKLAD", "PODNIK"}}};
  const QStringList aPremenne{QStringLiteral("TITLE"), QStringLiteral("TLAC2"), QStringLiteral("STRUKT"),
                              QStringLiteral("NOVASTRANA"), QStringLiteral("FILTER"), QStringLiteral("FIRMA"),
                              QStringLiteral("COPYRIGHT"), QStringLiteral("SPRACOVAL")};
  // Sablona may choose either template, so both are registered with the same data, variables and
  // band; the band is the one FRun accesses by name.
  for (const QString& s : {QStringLiteral("mzd_rekap"), QStringLiteral("mzd_rekap_bez")})
    TREP_MZDSablona::Registruj({s, aData, aPremenne, {QStringLiteral("Cast1Header")}});
  return true;
}();
