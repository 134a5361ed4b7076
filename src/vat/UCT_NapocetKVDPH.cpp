#include "vat/UCT_NapocetKVDPH.h"

#include "accounting/rules/UCT_VypocetDPH.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"
#include "vat/UCT_KVDPHZaznam.h"

#include <QDateTime>
#include <QMap>
#include <functional>
#include <optional>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What the computations of the working years differ in. Each section is one query
// for every year, shaped by the row of the statement's year: the rates in force,
// where the amounts come from and which sources and rules the statement of the
// time knew.
struct TPravidla {
  int nOdRoku;
  const char* sSadzby;        // A.1, B.2, D.1 and D.2
  const char* sSadzbyOpravy;  // the corrections with tax of C.1 and C.2
  const char* sSadzbyPrenosu; // the reverse charge's output rates (B.1, C.2)
  int nZakladna;              // D.1 and D.2: the basic rate, the others reduced
  bool bSadzbaPovodnej;       // invoices' corrections rated at the corrected invoice's delivery
  bool bPodklady;             // amounts claimed in the working papers, else the VAT records
  bool bPoPlatbe;             // VAT on payment reported at the payment's date (A.1, B.2)
  bool bIcDphPartnera;        // an issued invoice without p_icdph reported with the partner's
  bool bEvidenciaDic;         // received documents reported with the VAT identification in dic
  bool bNevymahatelna;        // corrections carry the uncollectible-receivable flag
  bool bDalsieZdroje;         // advances' tax documents in A.2, B.1, C.1 and C.2, cash documents in C.2
  bool bPovodnaSama;          // goods corrections name povodna_faktura as it stands, else the invoice or 0
  bool bIcDphB3;              // B.3 per supplier's VAT number
};

// From 2025 the rates of 23, 19 and 5 %, corrections of earlier deliveries at
// theirs; 2016 to 2024 the rates of 20 and 10 % and, where the VAT code gives it,
// 5 %; before, 20 and 10 % with the amounts of the VAT records.
const TPravidla aPravidla[] = {
    {2025, "5, 19, 23", "5, 19, 23, 20, 10", "19, 23, 5", 23, true, true, true, true, true, true, true, true, true},
    {2016, "5, 10, 20", "5, 10, 20", "5, 10, 20", 20, false, true, true, true, true, true, true, true, true},
    {0, "10, 20", "10, 20", "10, 20", 20, false, false, false, false, false, false, false, false, false},
};

const TPravidla& Pravidla(int nRok) {
  for (const TPravidla& p : aPravidla)
    if (nRok >= p.nOdRoku)
      return p;
  return aPravidla[std::size(aPravidla) - 1];
}

// ---- the rules the sections share, as SQL over a document header h, its line p
// and the line's working-paper line w

// The supplementary flag as stored, empty counting as "N".
QString Flag(const char* h) { return QStringLiteral("coalesce(nullif(trim(%1.dodatocne_kv), ''), 'N')").arg(QLatin1String(h)); }
// The document's statement date in the statement's months of the working year.
QString Obdobie(const char* h) { return QStringLiteral("%1.datum_kv BETWEEN :dat_od AND :dat_do").arg(QLatin1String(h)); }
// A supplementary statement takes the flagged documents only, the others the rest.
QString Doplnok(const char* h) {
  return QStringLiteral("(%1 <> 'N') = CAST(:dodatocny AS boolean)").arg(Flag(h));
}
// The line's claimed parts in the chosen working papers; where the year takes the
// VAT records, the line's record in the same columns (a line has one at most).
QString Podklad(const TPravidla& pr, const char* p, const char* sJoin = "JOIN") {
  if (!pr.bPodklady)
    return QStringLiteral(" %2 (SELECT prv_doklad, prv_riadok, datum, zaklad, dph, zaklad AS upl_zaklad, dph AS upl_dph, "
                          "upr_dph AS upl_upr_dph, dph_rok, dph_mesiac FROM ksz.suma_dph) w "
                          "ON w.prv_doklad = %1.cislo_subjektu AND w.prv_riadok = %1.riadok")
        .arg(QLatin1String(p), QLatin1String(sJoin));
  return QStringLiteral(" %2 ksz.podklady_dph_polozka w ON w.cislo_subjektu = CAST(:podklady AS integer) "
                        "AND w.prv_doklad = %1.cislo_subjektu AND w.prv_riadok = %1.riadok")
      .arg(QLatin1String(p), QLatin1String(sJoin));
}
// The line has no amounts of its own in the working papers (or the VAT records).
QString BezPodkladu(const TPravidla& pr, const char* p) {
  return pr.bPodklady
             ? QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ksz.podklady_dph_polozka w WHERE w.cislo_subjektu = "
                              "CAST(:podklady AS integer) AND w.prv_doklad = %1.cislo_subjektu AND w.prv_riadok = %1.riadok)")
                   .arg(QLatin1String(p))
             : QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ksz.suma_dph w WHERE w.prv_doklad = %1.cislo_subjektu "
                              "AND w.prv_riadok = %1.riadok)")
                   .arg(QLatin1String(p));
}
// The percentage k.sadzba of VAT code sKod valid on day sDatum; none: NULL.
QString Sadzba(const QString& sKod, const QString& sDatum, const char* k = "k") {
  return QStringLiteral(" LEFT JOIN ksz.kody_dph_polozka %1 ON %1.cislo_subjektu = %2 AND %3")
      .arg(QLatin1String(k), sKod, PlatnyRiadokKoduDPH(QLatin1String(k), sDatum));
}
QString Partner(const char* h) {
  return QStringLiteral(" LEFT JOIN ksz.obchodni_partneri o ON o.cislo_subjektu = %1.partner").arg(QLatin1String(h));
}
// The VAT identification the document names in dic (its refer), beside the partner's.
QString Dic(const char* h) {
  return QStringLiteral(" LEFT JOIN ksz.subjekty e ON e.cislo_subjektu = %1.dic").arg(QLatin1String(h));
}
// The date reported for an invoice under VAT on payment.
const QString sDatumPoPlatbe =
    QStringLiteral("CASE WHEN h.dph_po_platbe = 'A' THEN ksz.f_get_datum_uhrady_k(h.cislo_subjektu, "
                   "CAST(:datum_k AS date), h.d_dodania) ELSE h.d_dodania END");
const QString sNevymahatelna = QStringLiteral("coalesce(nullif(trim(h.nevymahatelna_pohladavka), ''), 'N')");

// An issued invoice's VAT number.
QString IcDphFaktury(const TPravidla& pr) {
  return pr.bIcDphPartnera ? QStringLiteral("coalesce(h.p_icdph, o.icdph)") : QStringLiteral("h.p_icdph");
}
// A received document's VAT number.
QString IcDphPrijate(const TPravidla& pr) {
  return pr.bEvidenciaDic ? QStringLiteral("coalesce(e.refer, o.icdph)") : QStringLiteral("o.icdph");
}
// The date an invoice is reported with, and what its group adds to the grouping.
QString Datum(const TPravidla& pr) { return pr.bPoPlatbe ? sDatumPoPlatbe : QStringLiteral("h.d_dodania"); }
QString DatumGroup(const TPravidla& pr) { return pr.bPoPlatbe ? QStringLiteral(", h.dph_po_platbe") : QString(); }
// A correction's uncollectible-receivable flag, and its grouping.
QString Nevymahatelna(const TPravidla& pr) { return pr.bNevymahatelna ? sNevymahatelna : QStringLiteral("'N'"); }
QString NevymahatelnaGroup(const TPravidla& pr) {
  return pr.bNevymahatelna ? QStringLiteral(", ") + sNevymahatelna : QString();
}
QString V(const char* s) { return QLatin1String(s); }

QString Sql(std::initializer_list<QString> a) {
  QStringList l;
  for (const QString& s : a)
    l << s;
  return l.join(QLatin1Char('\n'));
}

// ---- the sections' queries

QString SqlA1(const TPravidla& pr) {
  return Sql({
      QStringLiteral("SELECT doklad, icdph, cislo, datum, zaklad, dan, sadzba, dodatocne FROM ("),
      QStringLiteral(" SELECT h.cislo_subjektu AS doklad, ") + IcDphFaktury(pr) +
          QStringLiteral(" AS icdph, h.por_cislo_faktury AS cislo, ") + Datum(pr) +
          QStringLiteral(" AS datum, sum(w.upl_zaklad) AS zaklad, sum(w.upl_dph) AS dan, k.sadzba, ") + Flag("h") +
          QStringLiteral(" AS dodatocne"),
      QStringLiteral(" FROM ksz.pohladavky_hlavicka h JOIN ksz.pohladavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
          Podklad(pr, "p") + Sadzba(QStringLiteral("p.sadzba"), QStringLiteral("w.datum")) + Partner("h"),
      QStringLiteral(" WHERE p.kod_kv = 'A1' AND ") + Obdobie("h") + QStringLiteral(" AND ") + Doplnok("h"),
      QStringLiteral(" GROUP BY h.cislo_subjektu, ") + IcDphFaktury(pr) +
          QStringLiteral(", h.por_cislo_faktury, h.d_dodania, k.sadzba, ") + Flag("h") + DatumGroup(pr),
      QStringLiteral(" UNION ALL"),
      QStringLiteral(" SELECT h.cislo_subjektu, o.icdph, h.por_cislo_faktury, h.d_dodania, sum(w.upl_zaklad), "
                     "sum(w.upl_dph), k.sadzba, ") + Flag("h"),
      QStringLiteral(" FROM ksz.preddavky_hlavicka h JOIN ksz.preddavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
          Podklad(pr, "p") + Sadzba(QStringLiteral("p.sadzba"), QStringLiteral("w.datum")) + Partner("h"),
      QStringLiteral(" WHERE h.kod_kv = 'A1' AND ") + Obdobie("h") + QStringLiteral(" AND ") + Doplnok("h"),
      QStringLiteral(" GROUP BY h.cislo_subjektu, o.icdph, h.por_cislo_faktury, h.d_dodania, k.sadzba, ") + Flag("h"),
      QStringLiteral(") x WHERE sadzba IN (") + V(pr.sSadzby) + QStringLiteral(") AND zaklad <> 0 AND dan <> 0"),
      QStringLiteral(" ORDER BY datum, cislo, doklad, sadzba"),
  });
}

// Goods where the customer pays the tax: the documents' own amounts, with the
// customs-tariff code cut to its heading and the goods kind to two characters.
// sPolozka: a further condition on the invoice lines; sZaloha, sZalohaPodmienka: the
// joins and the condition of the advances' tax documents; bOprava: corrections,
// which name the corrected document.
QString SqlTovary(const TPravidla& pr, const char* sKod, bool bOprava, const QString& sPolozka, const QString& sZaloha,
                  const QString& sZalohaPodmienka) {
  const QString sKodKV = QStringLiteral("'") + QLatin1String(sKod) + QStringLiteral("'");
  const QString sSkupina = QStringLiteral("left(coalesce(sc.refer, ''), 4), left(coalesce(sd.refer, ''), 2)");
  const QString sPov = !bOprava          ? QString()
                       : pr.bPovodnaSama ? QStringLiteral(" pov.cislo_subjektu AS povodny, h.por_cislo_pov_faktury AS cislo_pov,")
                                         : QStringLiteral(" coalesce(pov.cislo_subjektu, 0) AS povodny, "
                                                          "h.por_cislo_pov_faktury AS cislo_pov,");
  const QString sPovGroup = bOprava ? QStringLiteral(" pov.cislo_subjektu, h.por_cislo_pov_faktury,") : QString();
  // The corrected record: as the correction names it, or only a document of its own table.
  const auto povJoin = [&](const char* sTabulka) {
    return !bOprava ? QString()
                    : QStringLiteral(" LEFT JOIN ksz.%1 pov ON pov.cislo_subjektu = h.povodna_faktura")
                          .arg(pr.bPovodnaSama ? QStringLiteral("subjekty") : QLatin1String(sTabulka));
  };
  const QString sKody = QStringLiteral(" LEFT JOIN ksz.subjekty sc ON sc.cislo_subjektu = p.kod_clo"
                                       " LEFT JOIN ksz.subjekty sd ON sd.cislo_subjektu = p.kod_druh");
  QString sZalohy;
  if (pr.bDalsieZdroje)
    sZalohy = Sql({
        QStringLiteral(" UNION ALL"),
        QStringLiteral(" SELECT h.cislo_subjektu, o.icdph, h.por_cislo_faktury, h.d_dodania,") + sPov +
            QStringLiteral(" sum(p.suma_r), max(p.kod_clo), max(p.kod_druh), sum(p.mnozstvo), p.merna_jednotka, ") +
            Flag("h") + QStringLiteral(", 'N'"),
        QStringLiteral(" FROM ksz.preddavky_hlavicka h JOIN ksz.preddavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
            povJoin("preddavky_hlavicka") + sKody + Partner("h") + sZaloha,
        QStringLiteral(" WHERE h.kod_kv = ") + sKodKV + sZalohaPodmienka + QStringLiteral(" AND ") + Obdobie("h") +
            QStringLiteral(" AND ") + Doplnok("h"),
        QStringLiteral(" GROUP BY h.cislo_subjektu, o.icdph, h.por_cislo_faktury, h.d_dodania,") + sPovGroup + sSkupina +
            QStringLiteral(", p.merna_jednotka, ") + Flag("h"),
        QStringLiteral(" HAVING coalesce(sum(p.suma_r), 0) <> 0"),
    });
  return Sql({
      QStringLiteral("SELECT * FROM ("),
      QStringLiteral(" SELECT h.cislo_subjektu AS doklad, ") + IcDphFaktury(pr) +
          QStringLiteral(" AS icdph, h.por_cislo_faktury AS cislo, h.d_dodania AS datum,") + sPov +
          QStringLiteral(" sum(p.suma_r) AS zaklad, max(p.kod_clo) AS kod_clo, max(p.kod_druh) AS kod_druh, "
                         "sum(p.mnozstvo) AS mnozstvo, p.mj AS mj, ") + Flag("h") + QStringLiteral(" AS dodatocne, ") +
          (bOprava ? Nevymahatelna(pr) : QStringLiteral("'N'")) + QStringLiteral(" AS nevymahatelna"),
      QStringLiteral(" FROM ksz.pohladavky_hlavicka h JOIN ksz.pohladavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
          povJoin("pohladavky_hlavicka") + sKody + Partner("h"),
      QStringLiteral(" WHERE p.kod_kv = ") + sKodKV + sPolozka + QStringLiteral(" AND ") + Obdobie("h") +
          QStringLiteral(" AND ") + Doplnok("h"),
      QStringLiteral(" GROUP BY h.cislo_subjektu, ") + IcDphFaktury(pr) +
          QStringLiteral(", h.por_cislo_faktury, h.d_dodania,") + sPovGroup + sSkupina + QStringLiteral(", p.mj, ") +
          Flag("h") + (bOprava ? NevymahatelnaGroup(pr) : QString()),
      QStringLiteral(" HAVING coalesce(sum(p.suma_r), 0) <> 0") + sZalohy,
      QStringLiteral(") x ORDER BY ") + (bOprava ? QStringLiteral("cislo, doklad") : QStringLiteral("datum, cislo, doklad")),
  });
}

// Received documents whose tax the client pays itself, through the documents that
// book the tax: in double entry the output and input VAT documents, in single entry
// the internal documents made for the document, whose income total makes the output
// side and whose expense total the input side (bOprava: a correction's totals are
// negative, so any total but 0 counts). Each output line with each input line of
// the same document, counted when the output rate is a current one and the input
// rate equals it or is missing. sZdroje: the documents (doklad, icdph_dic,
// icdph_partner, cislo, datum, povodny, cislo_pov, dodatocne, nevymahatelna).
QString SqlPrenos(const TPravidla& pr, const QString& sZdroje, const QString& sPoradie, bool bPU, bool bOprava) {
  const QString sVys = Sadzba(QStringLiteral("pv.sadzba"), QStringLiteral("w.datum"));
  const QString sStrana = bOprava ? QStringLiteral(" <> 0") : QStringLiteral(" > 0");
  const QString sVystup =
      bPU ? QStringLiteral(" vys AS (SELECT dv.suv_doklad AS doklad, k.sadzba, w.upl_zaklad, w.upl_dph"
                           " FROM ksz.danove_doklady_hlavicka dv JOIN ksz.danove_doklady_polozka pv ON pv.cislo_subjektu = dv.cislo_subjektu") +
                Podklad(pr, "pv") + sVys + QStringLiteral(" WHERE dv.typ = 'I' AND dv.suv_doklad IN (SELECT doklad FROM d)),")
          : QStringLiteral(" vys AS (SELECT dv.prv_doklad AS doklad, k.sadzba, w.upl_zaklad, w.upl_dph"
                           " FROM ksz.ju_interne_hlavicka dv JOIN ksz.ju_interne_polozka pv ON pv.cislo_subjektu = dv.cislo_subjektu") +
                Podklad(pr, "pv") + sVys + QStringLiteral(" WHERE dv.suma_pri") + sStrana +
                QStringLiteral(" AND dv.prv_doklad IN (SELECT doklad FROM d)),");
  const QString sVst = Podklad(pr, "pu", "LEFT JOIN") + Sadzba(QStringLiteral("pu.sadzba"), QStringLiteral("w.datum"));
  const QString sVstup =
      bPU ? QStringLiteral(" vst AS (SELECT du.suv_doklad AS doklad, k.sadzba, w.upl_upr_dph"
                           " FROM ksz.danove_doklady_hlavicka du LEFT JOIN ksz.danove_doklady_polozka pu ON pu.cislo_subjektu = du.cislo_subjektu") +
                sVst + QStringLiteral(" WHERE du.typ = 'U' AND du.suv_doklad IN (SELECT doklad FROM d))")
          : QStringLiteral(" vst AS (SELECT du.prv_doklad AS doklad, k.sadzba, w.upl_upr_dph"
                           " FROM ksz.ju_interne_hlavicka du LEFT JOIN ksz.ju_interne_polozka pu ON pu.cislo_subjektu = du.cislo_subjektu") +
                sVst + QStringLiteral(" WHERE du.suma_vyd") + sStrana +
                QStringLiteral(" AND du.prv_doklad IN (SELECT doklad FROM d))");
  return Sql({
      QStringLiteral("WITH d AS (") + sZdroje + QStringLiteral("),"),
      sVystup,
      sVstup,
      QStringLiteral("SELECT d.doklad, coalesce(d.icdph_dic, d.icdph_partner) AS icdph, d.cislo, d.datum, d.povodny, "
                     "d.cislo_pov, sum(vys.upl_zaklad) AS zaklad, sum(vys.upl_dph) AS dan, vys.sadzba, "
                     "coalesce(sum(vst.upl_upr_dph), 0) AS odp_dan, d.dodatocne, d.nevymahatelna"),
      QStringLiteral(" FROM d JOIN vys ON vys.doklad = d.doklad LEFT JOIN vst ON vst.doklad = d.doklad"),
      QStringLiteral(" WHERE vys.sadzba IN (") + V(pr.sSadzbyPrenosu) +
          QStringLiteral(") AND (vst.sadzba IS NULL OR vst.sadzba = vys.sadzba)"),
      QStringLiteral(" GROUP BY d.doklad, d.icdph_dic, d.icdph_partner, d.cislo, d.datum, d.povodny, d.cislo_pov, "
                     "vys.sadzba, d.dodatocne, d.nevymahatelna"),
      QStringLiteral(" HAVING sum(vys.upl_zaklad) <> 0"),
      QStringLiteral(" ORDER BY ") + sPoradie,
  });
}

QString Zdroj(const char* sTabulka, const char* sKod, const QString& sIcDic, const QString& sIcPartner,
              const char* sCislo, const QString& sPovodny, const QString& sCisloPov, const QString& sNevym,
              const QString& sSpojenia) {
  return QStringLiteral("SELECT h.cislo_subjektu AS doklad, %1 AS icdph_dic, %2 AS icdph_partner, h.%3 AS cislo, "
                        "h.%4 AS datum, %5 AS povodny, %6 AS cislo_pov, %7 AS dodatocne, %8 AS nevymahatelna "
                        "FROM ksz.%9 h%10 WHERE h.kod_kv = '%11' AND %12 AND %13")
      .arg(sIcDic, sIcPartner, QLatin1String(sCislo),
           QLatin1String(std::string_view(sTabulka).starts_with("pokladnicne") ? "datum_kv" : "d_dodania"), sPovodny,
           sCisloPov, Flag("h"), sNevym, QLatin1String(sTabulka))
      .arg(sSpojenia, QLatin1String(sKod), Obdobie("h"), Doplnok("h"));
}

// The VAT identification named in dic, where the year reports it.
QString IcDphDic(const TPravidla& pr) { return pr.bEvidenciaDic ? QStringLiteral("e.refer") : QStringLiteral("CAST(NULL AS text)"); }

QString SqlB1(const TPravidla& pr, bool bPU) {
  const QString sSpoj = Dic("h") + Partner("h");
  QString sZdroje = Zdroj("zavazky_hlavicka", "B1", IcDphDic(pr), QStringLiteral("o.icdph"), "por_cislo_faktury",
                          QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("'N'"), sSpoj);
  if (pr.bDalsieZdroje)
    sZdroje += QStringLiteral(" UNION ALL ") +
               Zdroj("preddavky_hlavicka", "B1", IcDphDic(pr), QStringLiteral("o.icdph"), "por_cislo_faktury",
                     QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("'N'"), sSpoj);
  return SqlPrenos(pr, sZdroje, QStringLiteral("d.datum, d.cislo, d.doklad, vys.sadzba"), bPU, false);
}

QString SqlC2Prenos(const TPravidla& pr, bool bPU) {
  const QString sSpoj = Dic("h") + Partner("h");
  QString sZdroje =
      Zdroj("zavazky_hlavicka", "C2", IcDphDic(pr), QStringLiteral("o.icdph"), "por_cislo_faktury",
            QStringLiteral("coalesce(pov.cislo_subjektu, 0)"), QStringLiteral("h.por_cislo_pov_faktury"), Nevymahatelna(pr),
            sSpoj + QStringLiteral(" LEFT JOIN ksz.zavazky_hlavicka pov ON pov.cislo_subjektu = h.povodna_faktura"));
  if (pr.bDalsieZdroje)
    sZdroje += QStringLiteral(" UNION ALL ") +
               Zdroj("pokladnicne_doklady_hlavicka", "C2", QStringLiteral("h.p_icdph"), QStringLiteral("NULL"),
                     "por_cislo_dokladu", QStringLiteral("0"), QStringLiteral("h.por_cislo_pov_dokladu"),
                     QStringLiteral("'N'"), QString()) +
               QStringLiteral(" UNION ALL ") +
               Zdroj("preddavky_hlavicka", "C2", IcDphDic(pr), QStringLiteral("o.icdph"), "por_cislo_faktury",
                     QStringLiteral("coalesce(pov.cislo_subjektu, 0)"), QStringLiteral("h.por_cislo_pov_faktury"),
                     QStringLiteral("'N'"),
                     sSpoj + QStringLiteral(" LEFT JOIN ksz.preddavky_hlavicka pov ON pov.cislo_subjektu = h.povodna_faktura"));
  return SqlPrenos(pr, sZdroje, QStringLiteral("d.cislo, d.doklad, vys.sadzba"), bPU, true);
}

// Received documents with deduction (B2) and their corrections (C2, query 2).
QString SqlOdpocet(const TPravidla& pr, bool bOprava) {
  const QString sKod = bOprava ? QStringLiteral("'C2'") : QStringLiteral("'B2'");
  const QString sSadzby = V(bOprava ? pr.sSadzbyOpravy : pr.sSadzby);
  const QString sPov = QStringLiteral(", %1 AS povodny, %2 AS cislo_pov, %3 AS nevymahatelna");
  const auto pov = [&](const char* sTab) {
    return bOprava ? QStringLiteral(" LEFT JOIN ksz.%1 pov ON pov.cislo_subjektu = h.povodna_faktura").arg(QLatin1String(sTab))
                   : QString();
  };
  const QString sFaktura =
      QStringLiteral(" SELECT h.cislo_subjektu AS doklad, ") + IcDphPrijate(pr) +
      QStringLiteral(" AS icdph, h.por_cislo_faktury AS cislo, ") + (bOprava ? QStringLiteral("h.d_dodania") : Datum(pr)) +
      QStringLiteral(" AS datum, sum(w.upl_zaklad) AS zaklad, sum(w.upl_dph) AS dan, k.sadzba, "
                     "sum(w.upl_upr_dph) AS odp_dan, ") + Flag("h") + QStringLiteral(" AS dodatocne") +
      (bOprava ? sPov.arg(QStringLiteral("pov.cislo_subjektu"), QStringLiteral("h.por_cislo_pov_faktury"), Nevymahatelna(pr))
               : sPov.arg(QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("'N'"))) +
      QStringLiteral(" FROM ksz.zavazky_hlavicka h JOIN ksz.zavazky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
      Podklad(pr, "p") + pov("zavazky_hlavicka") +
      Sadzba(QStringLiteral("p.sadzba"), bOprava && pr.bSadzbaPovodnej ? QStringLiteral("pov.d_dodania") : QStringLiteral("w.datum")) +
      Dic("h") +
      Partner("h") + QStringLiteral(" WHERE p.kod_kv = ") + sKod + QStringLiteral(" AND ") + Obdobie("h") +
      QStringLiteral(" AND ") + Doplnok("h") +
      QStringLiteral(" GROUP BY h.cislo_subjektu, e.refer, o.icdph, h.por_cislo_faktury, h.d_dodania, k.sadzba, ") +
      Flag("h") + DatumGroup(pr) +
      (bOprava ? QStringLiteral(", pov.cislo_subjektu, h.por_cislo_pov_faktury") + NevymahatelnaGroup(pr) : QString());
  const QString sZaloha =
      QStringLiteral(" SELECT h.cislo_subjektu, ") + IcDphPrijate(pr) +
      QStringLiteral(", h.por_cislo_faktury, h.d_dodania, sum(w.upl_zaklad), sum(w.upl_dph), k.sadzba, "
                     "sum(w.upl_upr_dph), ") + Flag("h") +
      (bOprava ? QStringLiteral(", coalesce(pov.cislo_subjektu, 0), h.por_cislo_pov_faktury, 'N'")
               : QStringLiteral(", 0, NULL, 'N'")) +
      QStringLiteral(" FROM ksz.preddavky_hlavicka h JOIN ksz.preddavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
      Podklad(pr, "p") + pov("preddavky_hlavicka") + Sadzba(QStringLiteral("p.sadzba"), QStringLiteral("w.datum")) + Dic("h") +
      Partner("h") + QStringLiteral(" WHERE h.kod_kv = ") + sKod + QStringLiteral(" AND ") + Obdobie("h") +
      QStringLiteral(" AND ") + Doplnok("h") +
      QStringLiteral(" GROUP BY h.cislo_subjektu, e.refer, o.icdph, h.por_cislo_faktury, h.d_dodania, k.sadzba, ") +
      Flag("h") + (bOprava ? QStringLiteral(", pov.cislo_subjektu, h.por_cislo_pov_faktury") : QString());
  QString sPokladna;
  if (bOprava && pr.bDalsieZdroje)
    sPokladna = QStringLiteral(" UNION ALL SELECT h.cislo_subjektu, h.p_icdph, h.por_cislo_dokladu, h.datum_kv, "
                               "sum(w.upl_zaklad), sum(w.upl_dph), k.sadzba, sum(w.upl_upr_dph), ") + Flag("h") +
                QStringLiteral(", 0, h.por_cislo_pov_dokladu, 'N' FROM ksz.pokladnicne_doklady_hlavicka h "
                               "JOIN ksz.pokladnicne_doklady_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
                Podklad(pr, "p") + Sadzba(QStringLiteral("p.sadzba"), QStringLiteral("w.datum")) +
                QStringLiteral(" WHERE h.kod_kv = 'C2' AND ") + Obdobie("h") + QStringLiteral(" AND ") + Doplnok("h") +
                QStringLiteral(" GROUP BY h.cislo_subjektu, h.p_icdph, h.por_cislo_dokladu, h.datum_kv, k.sadzba, ") +
                Flag("h") + QStringLiteral(", h.por_cislo_pov_dokladu");
  return Sql({
      QStringLiteral("SELECT * FROM ("),
      sFaktura,
      QStringLiteral(" UNION ALL"),
      sZaloha + sPokladna,
      QStringLiteral(") x WHERE sadzba IN (") + sSadzby + QStringLiteral(") AND zaklad <> 0 AND dan <> 0"),
      bOprava ? QStringLiteral(" ORDER BY cislo, doklad, sadzba") : QStringLiteral(" ORDER BY datum, cislo, doklad, sadzba"),
  });
}

// Simplified invoices: bank lines by their working-paper line's period, cash
// documents and received invoices by their own; per flag and VAT number, rows
// without any amount dropped, in a fixed order.
QString SqlB3(const TPravidla& pr) {
  const QString sSumy = QStringLiteral("sum(w.upl_zaklad) AS zaklad, sum(w.upl_dph) AS dan, sum(w.upl_upr_dph) AS odp_dan");
  // Where the year knows no suppliers in B.3, the rows are per flag only.
  const auto icdph = [&](const char* s) { return pr.bIcDphB3 ? QLatin1String(s) : QLatin1String("CAST(NULL AS text)"); };
  return Sql({
      QStringLiteral("SELECT dodatocne, icdph, sum(zaklad) AS zaklad, sum(dan) AS dan, sum(odp_dan) AS odp_dan FROM ("),
      QStringLiteral(" SELECT CAST('N' AS text) AS dodatocne, ") + icdph("o.icdph") + QStringLiteral(" AS icdph, ") + sSumy +
          QStringLiteral(" FROM ksz.bankove_vypisy_polozka p") + Podklad(pr, "p") + Partner("p") +
          QStringLiteral(" WHERE p.kod_kv = 'B3' AND w.dph_rok = CAST(:rok AS integer) AND CASE WHEN w.dph_mesiac ~ "
                         "'^.[0-9][0-9]' THEN CAST(substr(w.dph_mesiac, 2, 2) AS integer) END BETWEEN "
                         "CAST(:mes_od AS integer) AND CAST(:mes_do AS integer) GROUP BY ") + icdph("o.icdph"),
      QStringLiteral(" UNION ALL SELECT ") + Flag("h") + QStringLiteral(", ") + icdph("h.p_icdph") + QStringLiteral(", ") + sSumy +
          QStringLiteral(" FROM ksz.pokladnicne_doklady_hlavicka h JOIN ksz.pokladnicne_doklady_polozka p "
                         "ON p.cislo_subjektu = h.cislo_subjektu") + Podklad(pr, "p") +
          QStringLiteral(" WHERE h.kod_kv = 'B3' AND ") + Obdobie("h") + QStringLiteral(" GROUP BY ") + Flag("h") +
          QStringLiteral(", ") + icdph("h.p_icdph"),
      QStringLiteral(" UNION ALL SELECT ") + Flag("h") + QStringLiteral(", ") + icdph("o.icdph") + QStringLiteral(", ") + sSumy +
          QStringLiteral(" FROM ksz.zavazky_hlavicka h JOIN ksz.zavazky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
          Podklad(pr, "p") + Partner("h") + QStringLiteral(" WHERE p.kod_kv = 'B3' AND ") + Obdobie("h") +
          QStringLiteral(" GROUP BY ") + Flag("h") + QStringLiteral(", ") + icdph("o.icdph"),
      QStringLiteral(") x WHERE (dodatocne <> 'N') = CAST(:dodatocny AS boolean)"),
      QStringLiteral(" GROUP BY dodatocne, icdph"),
      QStringLiteral(" HAVING coalesce(sum(zaklad), 0) <> 0 OR coalesce(sum(dan), 0) <> 0 OR coalesce(sum(odp_dan), 0) <> 0"),
      QStringLiteral(" ORDER BY dodatocne, icdph"),
  });
}

// Issued corrective invoices with tax: the rate of an invoice line at the corrected
// invoice's delivery date (from 2025; before at its own line's date, the corrected
// record then 0 when missing), of an advance's tax document at its working-paper line's.
QString SqlC1(const TPravidla& pr) {
  return Sql({
      QStringLiteral("SELECT * FROM ("),
      QStringLiteral(" SELECT h.cislo_subjektu AS doklad, ") + IcDphFaktury(pr) +
          QStringLiteral(" AS icdph, h.por_cislo_faktury AS cislo, coalesce(pov.cislo_subjektu, 0) AS povodny, "
                         "h.por_cislo_pov_faktury AS cislo_pov, sum(w.upl_zaklad) AS zaklad, sum(w.upl_dph) AS dan, k.sadzba, ") +
          Flag("h") + QStringLiteral(" AS dodatocne, ") + Nevymahatelna(pr) + QStringLiteral(" AS nevymahatelna"),
      QStringLiteral(" FROM ksz.pohladavky_hlavicka h JOIN ksz.pohladavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
          Podklad(pr, "p") + QStringLiteral(" LEFT JOIN ksz.pohladavky_hlavicka pov ON pov.cislo_subjektu = h.povodna_faktura") +
          Sadzba(QStringLiteral("p.sadzba"), pr.bSadzbaPovodnej ? QStringLiteral("pov.d_dodania") : QStringLiteral("w.datum")) +
          Partner("h"),
      QStringLiteral(" WHERE p.kod_kv = 'C1' AND ") + Obdobie("h") + QStringLiteral(" AND ") + Doplnok("h"),
      QStringLiteral(" GROUP BY h.cislo_subjektu, ") + IcDphFaktury(pr) +
          QStringLiteral(", h.por_cislo_faktury, pov.cislo_subjektu, h.por_cislo_pov_faktury, k.sadzba, ") + Flag("h") +
          NevymahatelnaGroup(pr),
      QStringLiteral(" UNION ALL"),
      QStringLiteral(" SELECT h.cislo_subjektu, o.icdph, h.por_cislo_faktury, coalesce(pov.cislo_subjektu, 0), "
                     "h.por_cislo_pov_faktury, sum(w.upl_zaklad), sum(w.upl_dph), k.sadzba, ") + Flag("h") +
          QStringLiteral(", 'N'"),
      QStringLiteral(" FROM ksz.preddavky_hlavicka h JOIN ksz.preddavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
          Podklad(pr, "p") + QStringLiteral(" LEFT JOIN ksz.preddavky_hlavicka pov ON pov.cislo_subjektu = h.povodna_faktura") +
          Sadzba(QStringLiteral("p.sadzba"), QStringLiteral("w.datum")) + Partner("h"),
      QStringLiteral(" WHERE h.kod_kv = 'C1' AND ") + Obdobie("h") + QStringLiteral(" AND ") + Doplnok("h"),
      QStringLiteral(" GROUP BY h.cislo_subjektu, o.icdph, h.por_cislo_faktury, pov.cislo_subjektu, "
                     "h.por_cislo_pov_faktury, k.sadzba, ") + Flag("h"),
      QStringLiteral(") x WHERE sadzba IN (") + V(pr.sSadzbyOpravy) + QStringLiteral(") AND zaklad <> 0 AND dan <> 0"),
      QStringLiteral(" ORDER BY cislo, doklad, sadzba"),
  });
}

// Corrections without tax: invoice lines missing from the working papers, and
// advances' tax documents whose working-paper line is at rate 0 with a base only.
QString SqlC1Tovary(const TPravidla& pr) {
  return SqlTovary(pr, "C1", true, BezPodkladu(pr, "p"),
                   Podklad(pr, "p") + Sadzba(QStringLiteral("p.sadzba"), QStringLiteral("w.datum")),
                   QStringLiteral(" AND k.sadzba = 0 AND w.zaklad <> 0 AND w.dph = 0"));
}

// The statement's section of sales through electronic cash registers (code "D1") or of
// sales recorded without one (code "D2"), summed per rate and supplementary flag.
QString SqlD(const TPravidla& pr, bool bD1) {
  const QString sKod = bD1 ? QStringLiteral("'D1'") : QStringLiteral("'D2'");
  const QString sSumy = QStringLiteral("k.sadzba, ") + Flag("h") +
                        QStringLiteral(" AS dodatocne, sum(w.upl_zaklad) AS zaklad, sum(w.upl_dph) AS dan");
  const QString sGroup = QStringLiteral(" GROUP BY k.sadzba, ") + Flag("h");
  const QString sK = Sadzba(QStringLiteral("p.sadzba"), QStringLiteral("w.datum"));
  QString s = QStringLiteral("SELECT sadzba, dodatocne, sum(zaklad) AS zaklad, sum(dan) AS dan FROM (SELECT ") + sSumy +
              QStringLiteral(" FROM ksz.pokladnicne_doklady_hlavicka h JOIN ksz.pokladnicne_doklady_polozka p "
                             "ON p.cislo_subjektu = h.cislo_subjektu") + Podklad(pr, "p") + sK +
              QStringLiteral(" WHERE h.kod_kv = ") + sKod + QStringLiteral(" AND ") + Obdobie("h") + sGroup +
              QStringLiteral(" UNION ALL SELECT ") + sSumy +
              QStringLiteral(" FROM ksz.pohladavky_hlavicka h JOIN ksz.pohladavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
              Podklad(pr, "p") + sK + QStringLiteral(" WHERE p.kod_kv = ") + sKod + QStringLiteral(" AND ") + Obdobie("h") + sGroup;
  if (!bD1)
    s += QStringLiteral(" UNION ALL SELECT ") + sSumy +
         QStringLiteral(" FROM ksz.preddavky_hlavicka h JOIN ksz.preddavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu") +
         Podklad(pr, "p") + sK + QStringLiteral(" WHERE h.kod_kv = 'D2' AND ") + Obdobie("h") + sGroup;
  return s + QStringLiteral(") x WHERE sadzba IN (") + V(pr.sSadzby) + QStringLiteral(") AND (dodatocne <> 'N') = CAST(:dodatocny AS boolean) "
                            "GROUP BY sadzba, dodatocne ORDER BY dodatocne, sadzba DESC");
}

// ---- writing the lines

class TZapis {
public:
  TZapis(TSYS_DokladZaznam& z, bool bDodatocny) : bDodatocny(bDodatocny), z(z) {}

  // A new line of section sTyp with these fields from row i of r (field, column);
  // the row's flag becomes the correction code of a supplementary statement.
  void Riadok(const QString& sTyp, const TSYS_Result& r, int i, const QList<std::pair<const char*, const char*>>& aPolia,
              const std::function<void()>& fDalsie = {}) {
    if (!z.FResetPolozka())
      throw EKolmar(Chyba(sTyp));
    P("typ_riadku").SetAsString(sTyp);
    for (const auto& [sPole, sStlpec] : aPolia)
      Nastav(P(sPole), r, i, r.Column(QString::fromLatin1(sStlpec)));
    if (fDalsie)
      fDalsie();
    if (bDodatocny && r.Column(QStringLiteral("dodatocne")) >= 0)
      P("kod_opravy").SetAsString(r.AsString(i, r.Column(QStringLiteral("dodatocne"))));
    if (!z.PostPolozka())
      throw EKolmar(Chyba(sTyp));
    ++nSekcie;
  }
  // A line filled by fVyplnit alone.
  void Riadok(const QString& sTyp, const std::function<void()>& fVyplnit) {
    if (!z.FResetPolozka())
      throw EKolmar(Chyba(sTyp));
    P("typ_riadku").SetAsString(sTyp);
    fVyplnit();
    if (!z.PostPolozka())
      throw EKolmar(Chyba(sTyp));
    ++nSekcie;
  }
  // The section's lines are saved with the statement (its header with the first).
  void Uloz(const QString& sTyp) {
    if (nSekcie == 0)
      return;
    if (!z.FUpdate(true))
      throw EKolmar(Chyba(sTyp));
    nRiadkov += nSekcie;
    nSekcie = 0;
  }
  // A field of the statement line being written.
  TSYS_Field& P(const char* s) { return z.PoleRiadku(s); }
  static QString Chyba(const QString& sTyp) { return S("Uloženie KV DPH (%1) nebolo úspešné !").arg(sTyp); }

  bool bDodatocny;
  int nRiadkov = 0;

private:
  static void Nastav(TSYS_Field& f, const TSYS_Result& r, int i, int c) {
    if (c < 0 || r.IsNull(i, c)) {
      f.Clear();
      return;
    }
    switch (f.DataType()) {
    case TFieldType::Currency:
    case TFieldType::Float:
      f.SetAsCurrency(r.AsCurrency(i, c));
      break;
    case TFieldType::Integer:
    case TFieldType::LargeInt:
      f.SetAsLargeInt(r.AsInteger(i, c));
      break;
    case TFieldType::Date:
      f.SetAsDate(r.AsDate(i, c));
      break;
    case TFieldType::DateTime:
      f.SetAsDateTime(QDateTime(r.AsDate(i, c), QTime(0, 0)));
      break;
    default:
      f.SetAsString(r.AsString(i, c));
    }
  }

  TSYS_DokladZaznam& z;
  int nSekcie = 0;
};

void Priebeh(int k) {
  static const char* aNazvy[] = {"A.1", "A.2", "B.1", "B.2", "B.3", "C.1", "C.2", "D.1", "D.2"};
  // 100 × k / 9, rounded half up.
  const int nPozicia = (200 * k + 9) / 18;
  SYS_Global->SetPosition(nPozicia);
  if (SYS_TeplomerForm) {
    SYS_TeplomerForm->SetCaption(S("Nápočet KV DPH - časť %1 ...").arg(QLatin1String(aNazvy[k - 1])));
    SYS_TeplomerForm->SetPosition(nPozicia);
  }
}

// B.3 of one flag: one summary line below 3000.00 of deducted tax, else one line
// per supplier; nothing when its bases total 0. bNedelene: the statement of the
// time had one undivided line, whatever the deducted tax.
void ZapisB3(TZapis& zapis, const TSYS_Result& r, const QList<int>& aRiadky, bool bNedelene) {
  Currency nZaklad, nDan, nOdpocet;
  for (int i : aRiadky) {
    nZaklad += r.AsCurrency(i, 2);
    nDan += r.AsCurrency(i, 3);
    nOdpocet += r.AsCurrency(i, 4);
  }
  if (nZaklad == Currency())
    return;
  const QString sFlag = r.AsString(aRiadky.last(), 0);
  const auto oprava = [&](const QString& s) {
    if (zapis.bDodatocny)
      zapis.P("kod_opravy").SetAsString(s);
  };
  if (bNedelene || nOdpocet < Currency(QStringLiteral("3000"))) {
    zapis.Riadok(QStringLiteral("B3"), [&] {
      if (!bNedelene)
        zapis.P("subtyp_riadku").SetAsString(QStringLiteral("1"));
      zapis.P("zaklad").SetAsCurrency(nZaklad);
      zapis.P("dan").SetAsCurrency(nDan);
      zapis.P("odp_dan").SetAsCurrency(nOdpocet);
      oprava(sFlag);
    });
    return;
  }
  for (int i : aRiadky)
    zapis.Riadok(QStringLiteral("B3"), [&] {
      zapis.P("subtyp_riadku").SetAsString(QStringLiteral("2"));
      zapis.P("icdph").SetAsString(r.AsString(i, 1));
      zapis.P("zaklad").SetAsCurrency(r.AsCurrency(i, 2));
      zapis.P("dan").SetAsCurrency(r.AsCurrency(i, 3));
      zapis.P("odp_dan").SetAsCurrency(r.AsCurrency(i, 4));
      oprava(r.AsString(i, 0));
    });
}

// D.1 or D.2: one line per flag (one on a regular statement), the basic rate's
// amounts apart from the reduced rates', D.1 with the turnover of all.
void ZapisD(TZapis& zapis, const TSYS_Result& r, bool bD1, int nZakladna) {
  struct TSucty {
    std::optional<Currency> nZaklad, nDan, nZakladZ, nDanZ;
    Currency nCelkom;
  };
  QList<QString> aPoradie;
  QMap<QString, TSucty> aSucty;
  const auto pridaj = [](std::optional<Currency>& n, const Currency& c) { n = n.value_or(Currency()) + c; };
  for (int i = 0; i < r.RowCount(); ++i) {
    const QString sFlag = zapis.bDodatocny ? r.AsString(i, 1) : QString();
    if (!aSucty.contains(sFlag))
      aPoradie << sFlag;
    TSucty& s = aSucty[sFlag];
    const Currency nSadzba = r.AsCurrency(i, 0), nZaklad = r.AsCurrency(i, 2), nDan = r.AsCurrency(i, 3);
    s.nCelkom += nZaklad + nDan;
    if (nSadzba == Currency(nZakladna)) {
      pridaj(s.nZaklad, nZaklad);
      pridaj(s.nDan, nDan);
    } else {
      pridaj(s.nZakladZ, nZaklad);
      pridaj(s.nDanZ, nDan);
    }
  }
  const QString sTyp = bD1 ? QStringLiteral("D1") : QStringLiteral("D2");
  for (const QString& sFlag : aPoradie) {
    const TSucty& s = aSucty[sFlag];
    zapis.Riadok(sTyp, [&] {
      if (bD1)
        zapis.P("celkom").SetAsCurrency(s.nCelkom);
      for (const auto& [sPole, n] : {std::pair{"zaklad", s.nZaklad}, std::pair{"dan", s.nDan},
                                     std::pair{"zaklad_znizena", s.nZakladZ}, std::pair{"dan_znizena", s.nDanZ}})
        if (n)
          zapis.P(sPole).SetAsCurrency(*n);
      if (zapis.bDodatocny)
        zapis.P("kod_opravy").SetAsString(sFlag);
    });
  }
}

// The run's body inside its transaction.
int Napocet(const TUCT_NapocetKVDPH::TParametre& par) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const std::unique_ptr<TSYS_Zaznam> pZaznam = CreateTriedaZaznam(TUCT_KVDPHZaznam::nTrieda);
  auto* pDoklad = dynamic_cast<TSYS_DokladZaznam*>(pZaznam.get());
  if (!pDoklad)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  TSYS_DokladZaznam& z = *pDoklad;
  const int nOd = par.MesiacOd(), nDo = par.MesiacDo();
  const bool bDodatocny = par.sDruh == QLatin1String("D");
  const TPravidla& pr = Pravidla(par.nRok);
  if (!z.FReset(TUCT_KVDPHZaznam::nZlozka, QString::number(par.nRok)))
    throw EKolmar(QString());
  // The statement of the VAT records' time had a fixed name and knew neither the
  // months of a quarter nor working papers.
  z.Pole("nazov").SetAsString(pr.bPodklady ? par.Nazov() : S("Kontrolný výkaz DPH"));
  z.Pole("druh_vykazu").SetAsString(par.sDruh);
  if (par.bMesacne)
    z.Pole("obdobie_mesiac").SetAsInteger(par.nMesiac);
  else
    z.Pole("obdobie_stvrtrok").SetAsInteger(par.nStvrtrok);
  z.Pole("obdobie_rok").SetAsInteger(par.nRok);
  QDateTime dUhrad;
  if (pr.bPodklady) {
    z.Pole("mesiac_od").SetAsInteger(nOd);
    z.Pole("mesiac_do").SetAsInteger(nDo);
    z.Pole("podklady_dph").SetAsInteger(par.nPodklady);
    dUhrad = GetTriedaVarD(61, par.nPodklady, QStringLiteral("datum_uhrad"));
  }

  const TSYS_Params params{{QStringLiteral("podklady"), par.nPodklady},
                           {QStringLiteral("dat_od"), QDate(par.nRok, nOd, 1)},
                           {QStringLiteral("dat_do"), QDate(par.nRok, nDo, 1).addMonths(1).addDays(-1)},
                           {QStringLiteral("dodatocny"), bDodatocny},
                           {QStringLiteral("datum_k"), dUhrad.isValid() ? QVariant(dUhrad.date()) : QVariant()},
                           {QStringLiteral("rok"), par.nRok},
                           {QStringLiteral("mes_od"), nOd},
                           {QStringLiteral("mes_do"), nDo}};
  const auto dotaz = [&](const QString& sSql) { return c.Exec(sSql, params); };
  TZapis zapis(z, bDodatocny);
  const bool bPU = SYS_Global->IsPU();

  Priebeh(1);
  {
    const TSYS_Result r = dotaz(SqlA1(pr));
    for (int i = 0; i < r.RowCount(); ++i)
      zapis.Riadok(QStringLiteral("A1"), r, i,
                   {{"prv_doklad_a1", "doklad"}, {"icdph", "icdph"}, {"cislo_faktury", "cislo"}, {"datum", "datum"},
                    {"zaklad", "zaklad"}, {"dan", "dan"}, {"sadzba", "sadzba"}});
    zapis.Uloz(QStringLiteral("A1"));
  }
  Priebeh(2);
  {
    const TSYS_Result r = dotaz(SqlTovary(pr, "A2", false, QString(), QString(), QString()));
    for (int i = 0; i < r.RowCount(); ++i)
      zapis.Riadok(QStringLiteral("A2"), r, i,
                   {{"prv_doklad_a2", "doklad"}, {"icdph", "icdph"}, {"cislo_faktury", "cislo"}, {"datum", "datum"},
                    {"zaklad", "zaklad"}, {"mnozstvo", "mnozstvo"}, {"mj", "mj"}},
                   [&] {
                     for (const auto& [sPole, sStlpec] : {std::pair{"kod_clo_a2", "kod_clo"}, std::pair{"kod_druh_a2", "kod_druh"}})
                       if (const qint64 n = r.AsInteger(i, r.Column(QString::fromLatin1(sStlpec))); n > 0)
                         zapis.P(sPole).SetAsLargeInt(n);
                   });
    zapis.Uloz(QStringLiteral("A2"));
  }
  Priebeh(3);
  {
    const TSYS_Result r = dotaz(SqlB1(pr, bPU));
    for (int i = 0; i < r.RowCount(); ++i)
      zapis.Riadok(QStringLiteral("B1"), r, i,
                   {{"prv_doklad_b1", "doklad"}, {"icdph", "icdph"}, {"cislo_faktury", "cislo"}, {"datum", "datum"},
                    {"zaklad", "zaklad"}, {"dan", "dan"}, {"sadzba", "sadzba"}, {"odp_dan", "odp_dan"}});
    zapis.Uloz(QStringLiteral("B1"));
  }
  Priebeh(4);
  {
    const TSYS_Result r = dotaz(SqlOdpocet(pr, false));
    for (int i = 0; i < r.RowCount(); ++i)
      zapis.Riadok(QStringLiteral("B2"), r, i,
                   {{"prv_doklad_b2", "doklad"}, {"icdph", "icdph"}, {"cislo_faktury", "cislo"}, {"datum", "datum"},
                    {"zaklad", "zaklad"}, {"dan", "dan"}, {"sadzba", "sadzba"}, {"odp_dan", "odp_dan"}});
    zapis.Uloz(QStringLiteral("B2"));
  }
  Priebeh(5);
  {
    // Statements up to the first quarter of 2016 had one undivided B.3 line; the
    // header as set decides.
    const int nRokV = z.Pole("obdobie_rok").AsInteger();
    const TSYS_Field& od = z.Pole("mesiac_od");
    const bool bNedelene = nRokV < 2017 && !(nRokV == 2016 && !od.IsNull() && od.AsInteger() >= 4);
    const TSYS_Result r = dotaz(SqlB3(pr));
    QList<int> aSkupina;
    for (int i = 0; i < r.RowCount(); ++i) {
      if (!aSkupina.isEmpty() && r.AsString(i, 0) != r.AsString(aSkupina.last(), 0)) {
        ZapisB3(zapis, r, aSkupina, bNedelene);
        aSkupina.clear();
      }
      aSkupina << i;
    }
    if (!aSkupina.isEmpty())
      ZapisB3(zapis, r, aSkupina, bNedelene);
    zapis.Uloz(QStringLiteral("B3"));
  }
  Priebeh(6);
  {
    const QList<std::pair<const char*, const char*>> aOprava{
        {"opr_doklad_c1", "doklad"}, {"icdph", "icdph"},  {"cislo_opr_faktury", "cislo"},
        {"prv_doklad_c1", "povodny"}, {"cislo_faktury", "cislo_pov"}, {"nevymahatelna_pohladavka", "nevymahatelna"}};
    const TSYS_Result r = dotaz(SqlC1(pr));
    for (int i = 0; i < r.RowCount(); ++i)
      zapis.Riadok(QStringLiteral("C1"), r, i,
                   aOprava + QList<std::pair<const char*, const char*>>{
                                 {"rozdiel_zaklad", "zaklad"}, {"rozdiel_dan", "dan"}, {"sadzba", "sadzba"}});
    const TSYS_Result t = dotaz(SqlC1Tovary(pr));
    for (int i = 0; i < t.RowCount(); ++i)
      zapis.Riadok(QStringLiteral("C1"), t, i,
                   aOprava + QList<std::pair<const char*, const char*>>{
                                 {"rozdiel_zaklad", "zaklad"}, {"mnozstvo_rozdiel", "mnozstvo"}, {"mj", "mj"}},
                   [&] {
                     zapis.P("rozdiel_dan").SetAsCurrency(Currency());
                     zapis.P("sadzba").SetAsCurrency(Currency());
                     for (const auto& [sPole, sStlpec] : {std::pair{"kod_clo_c1", "kod_clo"}, std::pair{"kod_druh_c1", "kod_druh"}})
                       if (const qint64 n = t.AsInteger(i, t.Column(QString::fromLatin1(sStlpec))); n > 0)
                         zapis.P(sPole).SetAsLargeInt(n);
                   });
    zapis.Uloz(QStringLiteral("C1"));
  }
  Priebeh(7);
  {
    const QList<std::pair<const char*, const char*>> aOprava{
        {"opr_doklad_c2", "doklad"},   {"icdph", "icdph"},           {"cislo_opr_faktury", "cislo"},
        {"prv_doklad_c2", "povodny"},  {"cislo_faktury", "cislo_pov"}, {"rozdiel_zaklad", "zaklad"},
        {"rozdiel_dan", "dan"},        {"sadzba", "sadzba"},           {"rozdiel_odp_dan", "odp_dan"},
        {"nevymahatelna_pohladavka", "nevymahatelna"}};
    {
      const TSYS_Result r = dotaz(SqlC2Prenos(pr, bPU));
      for (int i = 0; i < r.RowCount(); ++i)
        zapis.Riadok(QStringLiteral("C2"), r, i, aOprava);
    }
    const TSYS_Result r = dotaz(SqlOdpocet(pr, true));
    for (int i = 0; i < r.RowCount(); ++i)
      zapis.Riadok(QStringLiteral("C2"), r, i, aOprava);
    zapis.Uloz(QStringLiteral("C2"));
  }
  for (const bool bD1 : {true, false}) {
    Priebeh(bD1 ? 8 : 9);
    ZapisD(zapis, dotaz(SqlD(pr, bD1)), bD1, pr.nZakladna);
    zapis.Uloz(bD1 ? QStringLiteral("D1") : QStringLiteral("D2"));
  }
  return zapis.nRiadkov > 0 ? z.nCislo_subjektu : 0;
}

} // namespace

int TUCT_NapocetKVDPH::TParametre::MesiacOd() const {
  if (bMesacne)
    return nMesiac;
  const int nPrvy = 3 * (nStvrtrok - 1) + 1;
  return nMesiace == 3 ? nPrvy + 1 : nMesiace >= 5 ? nPrvy + 2 : nPrvy;
}

int TUCT_NapocetKVDPH::TParametre::MesiacDo() const {
  if (bMesacne)
    return nMesiac;
  const int nPrvy = 3 * (nStvrtrok - 1) + 1;
  return nMesiace == 2 || nMesiace == 4 ? nPrvy + (nMesiace == 2 ? 1 : 0) : nPrvy + 2;
}

QString TUCT_NapocetKVDPH::TParametre::Nazov() const {
  return QStringLiteral("KV DPH - rok: %1, obdobie: %2%3, druh: %4")
      .arg(nRok)
      .arg(bMesacne ? QStringLiteral("M") : QStringLiteral("Q"))
      .arg(bMesacne ? nMesiac : nStvrtrok)
      .arg(sDruh);
}

bool TUCT_NapocetKVDPH::Spusti(const TParametre& p, int* pCislo) {
  if (pCislo)
    *pCislo = 0;
  int nCislo = 0;
  TSYS_WaitCursor cursor;
  SYS_Global->BeginProgress(100);
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->BeginProgress();
  const bool bOk = SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) { return sPricina; },
      [&] {
        try {
          nCislo = Napocet(p);
        } catch (const EAbort&) {
          throw;
        } catch (...) {
          const QString sText = ExceptionText(std::current_exception());
          if (!sText.isEmpty())
            SYS_Error->SetFail(sText);
          SYS_Error->SetFail(S("Nápočet KV DPH nebol úspešný !"));
          throw EAbort();
        }
      });
  SYS_Global->EndProgress();
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
  // A period without a document for the statement saved nothing: said so, the run
  // ends without the success text.
  if (bOk && nCislo == 0)
    TSYS_AuditLog::NoResult(S("Nápočet KV DPH nenašiel v období žiadny doklad, kontrolný výkaz nebol vytvorený !"));
  if (bOk && pCislo)
    *pCislo = nCislo;
  return bOk;
}
