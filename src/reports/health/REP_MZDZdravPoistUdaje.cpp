#include "reports/health/REP_MZDZdravPoistUdaje.h"

#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/connection/SYS_Result.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The rows of table sTabulka (alias a, register row r) of the payroll row's month.
QString MesiaRiadky(const char* sTabulka, const char* sAlias) {
  return S("ksz.%1 %2 JOIN ksz.subjekty r%2 ON r%2.cislo_subjektu = %2.cislo_subjektu "
           "WHERE r%2.rok = sv.rok AND %2.mesiac = v.mesiac AND %2.pracovnik = v.pracovnik")
      .arg(QLatin1String(sTabulka), QLatin1String(sAlias));
}

QString Existuje(const char* sTabulka, const char* sAlias, const QString& sPodmienka) {
  return S("EXISTS (SELECT 1 FROM ") + MesiaRiadky(sTabulka, sAlias) + S(" AND (") + sPodmienka + S("))");
}

// The absence lines of the month (header h, line l) under sPodmienka on l.typ.
QString Absencia(const QString& sPodmienka) {
  return S("EXISTS (SELECT 1 FROM ") + MesiaRiadky("mzd_dnp_hlavicka", "h") +
         S(" AND EXISTS (SELECT 1 FROM ksz.mzd_dnp_polozka l WHERE l.cislo_subjektu = h.cislo_subjektu AND ") +
         sPodmienka + S("))");
}

// An income header of the month with at least one line.
QString Prijem() {
  return S("EXISTS (SELECT 1 FROM ") + MesiaRiadky("mzd_prijem_hlavicka", "ph") +
         S(" AND EXISTS (SELECT 1 FROM ksz.mzd_prijem_polozka pp WHERE pp.cislo_subjektu = ph.cislo_subjektu))");
}

// The month of an employee whose only absence is of kind nTyp, with no income.
QString LenAbsencia(int nTyp) {
  return S("(") + Absencia(S("l.typ = %1").arg(nTyp)) + S(" AND NOT ") +
         Absencia(S("l.typ IS DISTINCT FROM %1").arg(nTyp)) + S(" AND NOT ") + Prijem() + S(")");
}

// The kind code of contract row u.
const char* const sDruhZmluvy = "(SELECT rtrim(k.refer) FROM ksz.subjekty k WHERE k.cislo_subjektu = u.druh_ppv)";

QString DohodaBezOdpoctu() {
  QStringList aDni;
  for (int i = 1; i <= 31; ++i)
    aDni << S("ph.dohoda_odp_d%1 = 'A'").arg(i);
  return S("(") + Existuje("mzd_uvazok", "u", QLatin1String(sDruhZmluvy) + S(" IN ('003', '004', '005')")) +
         S(" AND NOT ") +
         Existuje("mzd_uvazok", "u", QLatin1String(sDruhZmluvy) + S(" NOT IN ('003', '004', '005')")) +
         S(" AND NOT EXISTS (SELECT 1 FROM ") + MesiaRiadky("mzd_prijem_hlavicka", "ph") +
         S(" AND ph.stale = 'N' AND EXISTS (SELECT 1 FROM ") + MesiaRiadky("mzd_uvazok", "u") +
         S(" AND u.zmluva = ph.zmluva) AND (") + aDni.join(S(" OR ")) + S(")))");
}

// A month of unpaid leave only: a contract row of that kind without base and no other.
QString LenNeplatene() {
  return S("(") +
         Existuje("mzd_uvazok", "u",
                  S("u.typ_zmluvy = 'N' AND u.rozsahsp = '0000000' AND coalesce(u.zakfond_zdr, 0) = 0")) +
         S(" AND NOT ") +
         Existuje("mzd_uvazok", "u", S("u.typ_zmluvy = 'N' AND u.rozsahsp IS DISTINCT FROM '0000000'")) +
         S(" AND NOT ") + Existuje("mzd_uvazok", "u", S("u.typ_zmluvy = 'P'")) + S(")");
}

// Whom the report leaves out: unpaid leave, parental allowance, absence, unpaid
// time off, agreements without a deduction day.
QString Vylucenia() {
  return S(" AND NOT ") + LenNeplatene() + S(" AND NOT ") + LenAbsencia(6) + S(" AND NOT ") + LenAbsencia(8) +
         S(" AND NOT ") + LenAbsencia(7) + S(" AND NOT ") + DohodaBezOdpoctu();
}

const char* const sPlatitel =
    "(((coalesce(v.zakfond_zdr, 0) > 0 OR (coalesce(v.fond_zdr, 0) > 0 AND coalesce(v.fond_zdr_bez_dopoctu, 0) = 0)) "
    "AND coalesce(v.fond_zdr, 0) + coalesce(v.fond_zdr_pod, 0) > 0) OR coalesce(v.odpoc_zp, 0) > 0)";
const char* const sInvalidny =
    "((coalesce(v.zakfond_zdr, 0) > 0 AND coalesce(v.invalidita, 0) <> 0 "
    "AND coalesce(v.fond_zdr, 0) + coalesce(v.fond_zdr_pod, 0) > 0) "
    "OR (NOT (coalesce(v.zakfond_zdr, 0) > 0 AND coalesce(v.fond_zdr, 0) + coalesce(v.fond_zdr_pod, 0) > 0) "
    "AND coalesce(v.invalidita, 0) <> 0 AND coalesce(v.odpoc_zp, 0) > 0))";

// The month's income of the contract rows for which the deductible item may be
// claimed (a contract of kind 001 of one not long-term unemployed), or of the others.
QString PrijemZmluv(bool bPreOdpocet) {
  const QString sOdpocet = S("(u.dlho_nezam = 'N' AND ") + QLatin1String(sDruhZmluvy) + S(" = '001')");
  return S("(SELECT coalesce(sum(u.zakfond_zdr_u), 0) FROM ") + MesiaRiadky("mzd_uvazok", "u") + S(" AND ") +
         (bPreOdpocet ? sOdpocet : S("(") + sOdpocet + S(") IS NOT TRUE")) + S(")");
}

TSYS_Params Parametre(const TREP_MZDZdravPoistUdaje& u) {
  TSYS_Params p;
  p.Set(S("rok"), u.nRok);
  p.Set(S("mesiac"), u.nMesiac);
  p.Set(S("poistovna"), u.nPoistovna);
  return p;
}

} // namespace

TREP_MZDZdravPoistUdaje::TREP_MZDZdravPoistUdaje(int nRok, int nMesiac, int nPoistovna)
    : nRok(nRok), nMesiac(nMesiac), nPoistovna(nPoistovna) {}

QString TREP_MZDZdravPoistUdaje::Vyber() {
  return S(" FROM ksz.mzd_vypocet v JOIN ksz.subjekty sv ON sv.cislo_subjektu = v.cislo_subjektu "
           "WHERE sv.rok = :rok AND v.mesiac = :mesiac") +
         Vylucenia();
}

TREP_ZdravSumy TREP_MZDZdravPoistUdaje::GetSumyVykazu() const {
  // One pass over the month's rows: the insurer's rows and, for the count of every
  // insured employee, the rows of any insurer.
  const QString sJeho = S("v.zdr_poist = :poistovna");
  const auto pocet = [&](const QString& sPodmienka) {
    return S("count(*) FILTER (WHERE ") + sJeho + sPodmienka + S(")");
  };
  const auto suma = [&](const char* sStlpec, const char* sPodmienka) {
    return S("coalesce(sum(v.%1) FILTER (WHERE %2 AND %3), 0)")
        .arg(QLatin1String(sStlpec), sJeho, QLatin1String(sPodmienka));
  };
  QStringList a{pocet(QString()), pocet(S(" AND coalesce(v.invalidita, 0) <> 0")),
                pocet(S(" AND ") + QLatin1String(sPlatitel)), pocet(S(" AND ") + QLatin1String(sInvalidny)),
                suma("d_kal_zp", sPlatitel) + S("::integer"), suma("d_kal_zp", sInvalidny) + S("::integer"),
                S("count(*) FILTER (WHERE coalesce(v.zdr_poist, 0) <> 0)")};
  for (const char* sPodmienka : {sPlatitel, sInvalidny})
    for (const char* s : {"zakfond_zdr_u", "zakfond_zdr", "fond_zdr_pod", "fond_zdr"})
      a << suma(s, sPodmienka);
  const TSYS_Result r = Work().Exec(S("SELECT ") + a.join(S(", ")) + Vyber(), Parametre(*this));
  TREP_ZdravSumy s;
  int i = 0;
  for (int* p : {&s.nPri, &s.nPriI, &s.nPoc, &s.nPocI, &s.nDni, &s.nDniI, &s.nVsetci})
    *p = int(r.AsInteger(0, i++));
  for (Currency* p : {&s.cHru, &s.cZak, &s.cP, &s.cZ, &s.cHruI, &s.cZakI, &s.cPI, &s.cZI})
    *p = r.AsCurrency(0, i++);
  return s;
}

void TREP_MZDZdravPoistUdaje::CreateTemp() {
  DropTemp();
  Work().Exec(S("CREATE TEMPORARY TABLE %1 (porcis integer, groupcis integer, rc varchar(20), refer varchar(30), "
                "nazov varchar(50), dni integer, invalidita integer, prijem numeric(19,2), vym_zaklad numeric(19,2), "
                "prijem_pre_odp numeric(19,2), prijem_ostatne numeric(19,2), odp_zp numeric(19,2), "
                "sadzba_pod numeric(19,2), sadzba_zam numeric(19,2), pred_pod numeric(19,2), pred_zam numeric(19,2), "
                "pred_zam_bez_dopoctu numeric(19,2), oslobodene numeric(19,2))")
                  .arg(QLatin1String(sTabulka)));
}

void TREP_MZDZdravPoistUdaje::DropTemp() {
  try {
    Work().Exec(S("DROP TABLE IF EXISTS %1").arg(QLatin1String(sTabulka)));
  } catch (...) {
    // A table that cannot be dropped is made anew or dropped with the session.
  }
}

QString TREP_MZDZdravPoistUdaje::VyberPrilohy() {
  // Of two main contract rows of the month the one of the lowest contract number.
  return S("SELECT CASE WHEN trim(coalesce(z.rc_zp, '')) <> '' THEN z.rc_zp ELSE z.rodne_cislo END, rtrim(s.refer), "
        "s.nazov, v.d_kal_zp_priloha, v.invalidita, v.zakfond_zdr_u, v.zakfond_zdr, v.odpoc_zp, v.fond_zdr_pod, "
        "v.fond_zdr, v.fond_zdr_bez_dopoctu, v.plat_13_14, "
        "(SELECT u.dlho_nezam FROM ") +
          MesiaRiadky("mzd_uvazok", "u") +
          S(" AND u.hlavna = 'A' ORDER BY u.zmluva LIMIT 1), ") + PrijemZmluv(true) + S(", ") + PrijemZmluv(false) +
          S(" FROM ksz.mzd_vypocet v JOIN ksz.subjekty sv ON sv.cislo_subjektu = v.cislo_subjektu "
            "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = v.pracovnik "
            "LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = v.pracovnik "
            "WHERE sv.rok = :rok AND v.mesiac = :mesiac AND v.zdr_poist = :poistovna") +
          Vylucenia() + S(" ORDER BY s.nazov, v.pracovnik, v.cislo_subjektu");
}

int TREP_MZDZdravPoistUdaje::FillTempPriloha() const {
  const TSYS_Result k = Work().Exec(S("SELECT zdrav_zl1, zdrav_zl2, zdrav_zc1, zdrav_zc2 FROM ksz.mzd_konfig_modul "
                                      "WHERE rok = :rok"),
                                    {{S("rok"), nRok}});
  const auto sadzba = [&k](int n) { return k.RowCount() ? k.AsCurrency(0, n) : Currency(); };
  const TSYS_Result r = Work().Exec(VyberPrilohy(), Parametre(*this));
  const Currency cNajviac(500);
  // The rows go to the server as one JSON array in one statement: every value stays
  // a bound parameter and the table fills in one round trip.
  QJsonArray aRiadky;
  const auto suma = [](const Currency& c) { return QJsonValue(CurrToStrDot(c, 2)); };
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nPorcis = i + 1;
    const bool bInvalid = r.AsInteger(i, 4) != 0;
    const bool bSadzba = r.AsString(i, 12) == S("N");
    const Currency cPlat13 = r.AsCurrency(i, 11);
    aRiadky.append(QJsonObject{{S("porcis"), nPorcis},
                               {S("groupcis"), (nPorcis - 1) / nRiadkovNaStranu + 1},
                               {S("rc"), r.AsString(i, 0)},
                               {S("refer"), r.AsString(i, 1)},
                               {S("nazov"), r.AsString(i, 2)},
                               {S("dni"), int(r.AsFloat(i, 3))},
                               {S("invalidita"), int(r.AsInteger(i, 4))},
                               {S("prijem"), suma(r.AsCurrency(i, 5))},
                               {S("vym_zaklad"), suma(r.AsCurrency(i, 6))},
                               {S("prijem_pre_odp"), suma(r.AsCurrency(i, 13))},
                               {S("prijem_ostatne"), suma(r.AsCurrency(i, 14))},
                               {S("odp_zp"), suma(r.AsCurrency(i, 7))},
                               {S("sadzba_pod"), suma(bSadzba ? sadzba(bInvalid ? 1 : 0) : Currency())},
                               {S("sadzba_zam"), suma(bSadzba ? sadzba(bInvalid ? 3 : 2) : Currency())},
                               {S("pred_pod"), suma(r.AsCurrency(i, 8))},
                               {S("pred_zam"), suma(r.AsCurrency(i, 9))},
                               {S("pred_zam_bez_dopoctu"), suma(r.AsCurrency(i, 10))},
                               {S("oslobodene"), suma(cPlat13 >= cNajviac ? cNajviac : cPlat13)}});
  }
  if (!aRiadky.isEmpty())
    Work().Exec(S("INSERT INTO %1 SELECT * FROM json_populate_recordset(NULL::%1, CAST(:riadky AS json))")
                    .arg(QLatin1String(sTabulka)),
                {{S("riadky"), QString::fromUtf8(QJsonDocument(aRiadky).toJson(QJsonDocument::Compact))}});
  const int nRiadkov = r.RowCount();
  const int nStran = (nRiadkov + nRiadkovNaStranu - 1) / nRiadkovNaStranu;
  // The last page filled with blank rows that go on numbering.
  if (nRiadkov < nStran * nRiadkovNaStranu)
    Work().Exec(S("INSERT INTO %1 (porcis, groupcis) SELECT n, CAST(:strana AS integer) FROM generate_series(CAST(:od AS integer), CAST(:do AS integer)) n")
                    .arg(QLatin1String(sTabulka)),
                {{S("strana"), nStran}, {S("od"), nRiadkov + 1}, {S("do"), nStran * nRiadkovNaStranu}});
  return nStran;
}
