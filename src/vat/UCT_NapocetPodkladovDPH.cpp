/*
 * Builds one new set of VAT working papers for a month, a quarter or part of a quarter, by copying
 * the period's VAT records into its lines together with codes from their source documents. Spusti
 * runs Napocitaj in a transaction. Napocitaj first picks the earlier papers whose claims count,
 * then reads the rows with those claims subtracted, and only then creates, fills and saves the
 * record. That order matters: the row query takes the list of papers as a parameter, and an empty
 * period has to end before a record exists. Both queries share one parameter set and the selection
 * in sVyber.
 */
#include "vat/UCT_NapocetPodkladovDPH.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "vat/UCT_PodkladyDPHZaznam.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Shared by the four steps where the record can refuse: its reset, a line's reset, a line's post
// and the final update.
const QString sNeulozene = QStringLiteral("Uloženie podkladov pre DPH nebolo úspešné !");

// Both queries read through the connection of the same form whose RunInTransaction wraps the run.
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The VAT records the papers take: of the working year, in months :od to :do, the
// corrective ones only for supplementary papers.
const QString sVyber = QStringLiteral(
    "d.dph_rok = CAST(:rok AS integer) AND d.dph_mesiac ~ '^[0-9](0[1-9]|1[0-2])$' "
    "AND CAST(substr(d.dph_mesiac, 2, 2) AS integer) BETWEEN CAST(:od AS integer) AND CAST(:do AS integer) "
    "AND d.opravne <> CASE WHEN CAST(:druh AS text) = 'D' THEN 'X' ELSE 'A' END");

// Earlier papers as the claimed history takes them.
struct TPapier {
  // nOd and nDo are both inclusive, so a single month has them equal. The fields are filled by
  // position from the query in NajnovsiePapiere, so a change in its column order has to be
  // repeated there.
  int nCislo = 0, nRok = 0, nOd = 0, nDo = 0;
  QString sObdobie; // "M5", "Q2"
};

// The latest papers of each earlier period: of the working year those ending before
// month nOd, of earlier years those whose period holds a line under VAT on payment of
// a document these papers take.
std::vector<TPapier> NajnovsiePapiere(const TSYS_Params& p) {
  // DISTINCT ON keeps the first row of each period in the inner ORDER BY: the lowest druh_vykazu,
  // and within it the highest record number. The period columns must lead that ORDER BY, as
  // PostgreSQL requires. The EXISTS branch compares period numbers with IS NOT DISTINCT FROM
  // because a monthly paper may have no quarter and a quarterly one no month; a plain = would drop
  // those rows. The outer ORDER BY then puts the newest record first, which ZapocitanePapiere
  // relies on.
  const TSYS_Result r = Work().Exec(
      QStringLiteral(
          "SELECT cislo_subjektu, obdobie_rok, mesiac_od, mesiac_do, "
          "  CASE WHEN coalesce(obdobie_mesiac, 0) > 0 THEN 'M' || obdobie_mesiac ELSE 'Q' || obdobie_stvrtrok END "
          "FROM (SELECT DISTINCT ON (h.obdobie_mesiac, h.obdobie_stvrtrok, h.obdobie_rok, h.mesiac_od, h.mesiac_do) h.* "
          "  FROM ksz.podklady_dph_hlavicka h "
          "  WHERE (h.obdobie_rok = CAST(:rok AS integer) AND h.mesiac_do < CAST(:od AS integer)) "
          "     OR (h.obdobie_rok < CAST(:rok AS integer) AND EXISTS (SELECT 1 FROM ksz.podklady_dph_hlavicka o "
          "       JOIN ksz.podklady_dph_polozka l ON l.cislo_subjektu = o.cislo_subjektu AND l.dph_po_platbe = 'A' "
          "       JOIN ksz.suma_dph d ON d.prv_doklad = l.prv_doklad "
          "       WHERE o.obdobie_rok = h.obdobie_rok AND o.mesiac_od = h.mesiac_od AND o.mesiac_do = h.mesiac_do "
          "       AND o.obdobie_mesiac IS NOT DISTINCT FROM h.obdobie_mesiac "
          "       AND o.obdobie_stvrtrok IS NOT DISTINCT FROM h.obdobie_stvrtrok AND ") +
          sVyber +
          QStringLiteral(")) "
                         "  ORDER BY h.obdobie_mesiac, h.obdobie_stvrtrok, h.obdobie_rok, h.mesiac_od, h.mesiac_do, "
                         "    h.druh_vykazu, h.cislo_subjektu DESC) x "
                         "ORDER BY cislo_subjektu DESC"),
      p);
  std::vector<TPapier> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.push_back({int(r.AsInteger(i, 0)), int(r.AsInteger(i, 1)), int(r.AsInteger(i, 2)), int(r.AsInteger(i, 3)),
                 r.AsString(i, 4)});
  return a;
}

// The papers whose claims count, as '{n,...}': newest first, each month once. A
// paper whose months were all counted is passed over; one that overlaps counted
// months in part stops the run.
QString ZapocitanePapiere(const std::vector<TPapier>& aPapiere) {
  // For example 202503 for March 2025, so the same month of two years stays apart.
  QSet<int> aMesiace; // year * 100 + month
  QStringList aCisla;
  for (const TPapier& p : aPapiere) {
    int nZapocitane = 0;
    for (int m = p.nOd; m <= p.nDo; ++m)
      nZapocitane += aMesiace.contains(p.nRok * 100 + m) ? 1 : 0;
    // Fully covered by newer papers: after a newer quarterly paper for months 1 to 3, an older one
    // for month 2 finds 1 of its 1 months counted and is skipped, so its claims are not added a
    // second time.
    if (nZapocitane == p.nDo - p.nOd + 1)
      continue;
    // Part of the months is already counted, for example month 2 from a newer paper and now an
    // older quarter 1, with 1 of 3. Claims are summed per paper, not per month, so the quarter
    // could be neither taken nor left out without counting something twice or losing it.
    if (nZapocitane > 0)
      throw EKolmar(QStringLiteral("Podklady DPH za obdobie %1/%2 sa prekrývajú s inými podkladmi !")
                        .arg(p.sObdobie)
                        .arg(p.nRok));
    // The months are marked only after both checks, so a paper that was passed over adds nothing
    // to the set.
    for (int m = p.nOd; m <= p.nDo; ++m)
      aMesiace.insert(p.nRok * 100 + m);
    aCisla << QString::number(p.nCislo);
  }
  return ArrayLiteral(aCisla);
}

// The claimed part of amount column s: of an invoice under VAT on payment its share
// less what the counted earlier papers claimed of the line, else the whole amount.
QString Uplatnene(const char* s) {
  // QString::arg replaces every %1 with the same name, so one call fills the source column, the
  // earlier claim and the result's name. If the share of the paid part comes to 15 and earlier
  // papers claimed 10, this line claims 5; the result turns negative when earlier claims exceed
  // the present share. With no earlier claim the coalesce makes the deduction 0 instead of turning
  // the amount into NULL. The name goes into the SQL text itself, so it must be a fixed column
  // name, never input.
  return QStringLiteral("CASE WHEN f.vop THEN ksz.f_podiel_dph(k.uhradene, d.%1, f.suma) - coalesce(h.upl_%1, 0) "
                        "ELSE d.%1 END AS upl_%1")
      .arg(QString::fromLatin1(s));
}

// One row per line of the new papers, in their order, with every line column.
TSYS_Result Riadky(const TSYS_Params& p) {
  QStringList aUpl;
  // Each name has to exist in suma_dph and, with the prefix upl_, among the sums of subquery h, in
  // aSumy and among the line's fields.
  for (const char* s : {"zaklad", "dph", "upr_dph", "zaklad_cm", "dph_cm", "upr_dph_cm"})
    aUpl << Uplatnene(s);
  // The class of the source document (z.trieda) decides which pair of header and line tables
  // joins; the others give NULLs and the CASE branches pick the matching one. The laterals build
  // on each other: f says whether the invoice is under VAT on payment (classes 31 and 32 only) and
  // gives its total and unpaid rest, u sums payments after :datum, k derives the part paid by that
  // date. With a total of 120, 30 unpaid and 40 paid later, k gives 120 - 30 - 40 = 50. An
  // overpaid invoice counts as its total before later payments are taken off.
  return Work().Exec(
      QStringLiteral(
          "SELECT d.strana, d.prv_doklad, d.prv_riadok, d.datum, d.dph_rok, d.dph_mesiac, "
          "  coalesce(CASE WHEN z.trieda = 21 THEN pp.sadzba WHEN z.trieda = 22 THEN bp.sadzba "
          "    WHEN z.trieda IN (28, 29) THEN ap.sadzba WHEN z.trieda IN (31, 36) THEN op.sadzba "
          "    WHEN z.trieda IN (32, 37) THEN zp.sadzba WHEN z.trieda IN (39, 40) THEN vp.sadzba "
          "    WHEN z.trieda = 52 THEN jp.sadzba END, 0) AS sadzba, "
          "  z.trieda AS prv_doklad_trieda, "
          "  coalesce(CASE WHEN z.trieda = 21 THEN ph.mena WHEN z.trieda = 22 THEN bh.mena "
          "    WHEN z.trieda IN (28, 29) THEN ah.mena WHEN z.trieda IN (31, 36) THEN oh.mena "
          "    WHEN z.trieda IN (32, 37) THEN zh.mena WHEN z.trieda IN (39, 40) THEN vh.mena END, "
          "    CAST(:hlavna AS integer)) AS mena, "
          "  d.cerpanie, "
          "  CASE WHEN z.trieda IN (31, 36) THEN coalesce(nullif(trim(oh.opravny), ''), 'N') "
          "    WHEN z.trieda IN (32, 37) THEN coalesce(nullif(trim(zh.opravny), ''), 'N') "
          "    WHEN z.trieda IN (39, 40) THEN coalesce(nullif(trim(vz.opravny), ''), 'N') "
          "    WHEN z.trieda = 52 THEN coalesce(nullif(trim(jp.opravny), ''), 'N') ELSE 'N' END AS opravny_doklad, "
          "  d.opravne AS dodatocne, "
          "  CASE WHEN z.trieda = 21 THEN pp.odsek WHEN z.trieda IN (32, 37) THEN zp.odsek "
          "    WHEN z.trieda IN (39, 40) THEN vp.odsek WHEN z.trieda = 52 THEN jp.odsek END AS odsek, "
          "  CASE WHEN z.trieda IN (31, 36) THEN coalesce(nullif(trim(oh.nevymahatelna_pohladavka), ''), 'N') "
          "    WHEN z.trieda IN (32, 37) THEN coalesce(nullif(trim(zh.nevymahatelna_pohladavka), ''), 'N') "
          "    WHEN z.trieda IN (39, 40) THEN coalesce(nullif(trim(vz.nevymahatelna_pohladavka), ''), 'N') "
          "    ELSE 'N' END AS nevymahatelna_pohladavka, "
          "  d.zaklad, d.dph, d.upr_dph, d.zaklad_cm, d.dph_cm, d.upr_dph_cm, "
          "  CASE WHEN f.vop THEN 'A' ELSE 'N' END AS dph_po_platbe, "
          "  CASE WHEN f.vop THEN k.uhradene END AS suma_uhrad_k_napoctu, "
          "  CASE WHEN f.vop THEN f.suma END AS cena_celkom, "
          "  CASE WHEN f.vop THEN coalesce(h.upl_upr_dph, 0) END AS dph_uz_uplatnena, ") +
          aUpl.join(QStringLiteral(", ")) +
          QStringLiteral(
              " FROM ksz.suma_dph d "
              "JOIN ksz.subjekty s ON s.cislo_subjektu = d.prv_doklad "
              "JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
              "LEFT JOIN ksz.pokladnicne_doklady_hlavicka ph ON z.trieda = 21 AND ph.cislo_subjektu = d.prv_doklad "
              "LEFT JOIN ksz.pokladnicne_doklady_polozka pp ON z.trieda = 21 AND pp.cislo_subjektu = d.prv_doklad "
              "  AND pp.riadok = d.prv_riadok "
              "LEFT JOIN ksz.bankove_vypisy_hlavicka bh ON z.trieda = 22 AND bh.cislo_subjektu = d.prv_doklad "
              "LEFT JOIN ksz.bankove_vypisy_polozka bp ON z.trieda = 22 AND bp.cislo_subjektu = d.prv_doklad "
              "  AND bp.riadok = d.prv_riadok "
              "LEFT JOIN ksz.preddavky_hlavicka ah ON z.trieda IN (28, 29) AND ah.cislo_subjektu = d.prv_doklad "
              "LEFT JOIN ksz.preddavky_polozka ap ON z.trieda IN (28, 29) AND ap.cislo_subjektu = d.prv_doklad "
              "  AND ap.riadok = d.prv_riadok "
              "LEFT JOIN ksz.pohladavky_hlavicka oh ON z.trieda IN (31, 36) AND oh.cislo_subjektu = d.prv_doklad "
              "LEFT JOIN ksz.pohladavky_polozka op ON z.trieda IN (31, 36) AND op.cislo_subjektu = d.prv_doklad "
              "  AND op.riadok = d.prv_riadok "
              "LEFT JOIN ksz.zavazky_hlavicka zh ON z.trieda IN (32, 37) AND zh.cislo_subjektu = d.prv_doklad "
              "LEFT JOIN ksz.zavazky_polozka zp ON z.trieda IN (32, 37) AND zp.cislo_subjektu = d.prv_doklad "
              "  AND zp.riadok = d.prv_riadok "
              "LEFT JOIN ksz.danove_doklady_hlavicka vh ON z.trieda IN (39, 40) AND vh.cislo_subjektu = d.prv_doklad "
              "LEFT JOIN ksz.danove_doklady_polozka vp ON z.trieda IN (39, 40) AND vp.cislo_subjektu = d.prv_doklad "
              "  AND vp.riadok = d.prv_riadok "
              // An internal document gives its line's code, deduction code and corrective
              // mark; its papers' lines stay in the main currency, the header's is not read.
              "LEFT JOIN ksz.ju_interne_polozka jp ON z.trieda = 52 AND jp.cislo_subjektu = d.prv_doklad "
              "  AND jp.riadok = d.prv_riadok "
              // The received invoice a VAT document was made for.
              "LEFT JOIN ksz.zavazky_hlavicka vz ON vz.cislo_subjektu = vh.suv_doklad "
              "CROSS JOIN LATERAL (SELECT (z.trieda = 31 AND oh.dph_po_platbe IS NOT DISTINCT FROM 'A') "
              "    OR (z.trieda = 32 AND zh.dph_po_platbe IS NOT DISTINCT FROM 'A') AS vop, "
              "  coalesce(oh.suma, zh.suma, 0) AS suma, coalesce(oh.neuhr_suma, zh.neuhr_suma, 0) AS neuhr) f "
              "LEFT JOIN LATERAL (SELECT sum(u.suma) AS po FROM ksz.uhrady u WHERE f.vop AND u.parovy = d.prv_doklad "
              "  AND u.datum_uhrady > CAST(:datum AS date)) u ON true "
              // The paid part by the payment date; a negative invoice counts its refunds.
              "CROSS JOIN LATERAL (SELECT CASE WHEN f.suma >= 0 THEN "
              "    CASE WHEN f.neuhr <= 0 THEN f.suma ELSE f.suma - f.neuhr END "
              "  ELSE CASE WHEN f.neuhr >= 0 THEN f.suma ELSE f.suma - f.neuhr END END - coalesce(u.po, 0) AS uhradene) k "
              "LEFT JOIN (SELECT l.prv_doklad, l.prv_riadok, sum(l.upl_zaklad) AS upl_zaklad, sum(l.upl_dph) AS upl_dph, "
              "    sum(l.upl_upr_dph) AS upl_upr_dph, sum(l.upl_zaklad_cm) AS upl_zaklad_cm, "
              "    sum(l.upl_dph_cm) AS upl_dph_cm, sum(l.upl_upr_dph_cm) AS upl_upr_dph_cm "
              "  FROM ksz.podklady_dph_polozka l WHERE l.cislo_subjektu = ANY (CAST(:papiere AS integer[])) "
              "  GROUP BY l.prv_doklad, l.prv_riadok) h "
              "  ON f.vop AND h.prv_doklad = d.prv_doklad AND h.prv_riadok = d.prv_riadok "
              "WHERE ") +
          sVyber + QStringLiteral(" ORDER BY d.strana, d.datum, d.prv_doklad, d.prv_riadok"),
      p);
}

// The line columns the rows give, by kind.
const char* const aTexty[] = {"strana", "dph_mesiac", "cerpanie", "opravny_doklad", "dodatocne",
                              "odsek", "nevymahatelna_pohladavka", "dph_po_platbe"};
// Written without a NULL test, unlike the other two groups; the query therefore gives sadzba and
// mena a default through coalesce. A name in these lists must be both a column of the Riadky query
// and a field of the line, since it is looked up in both.
const char* const aCisla[] = {"prv_doklad", "prv_riadok", "dph_rok", "sadzba", "prv_doklad_trieda", "mena"};
// suma_uhrad_k_napoctu, cena_celkom and dph_uz_uplatnena are NULL for documents not under VAT on
// payment, so this group is copied with a NULL test.
const char* const aSumy[] = {"zaklad", "dph", "upr_dph", "zaklad_cm", "dph_cm", "upr_dph_cm",
                             "suma_uhrad_k_napoctu", "cena_celkom", "dph_uz_uplatnena", "upl_zaklad",
                             "upl_dph", "upl_upr_dph", "upl_zaklad_cm", "upl_dph_cm", "upl_upr_dph_cm"};

// False when the period holds no document, and nothing was written.
bool Napocitaj(const TUCT_NapocetPodkladovDPH::TVstup& v) {
  const TSYS_Teplomer teplomer(QStringLiteral("Nápočet podkladov pre DPH ..."));
  TSYS_Teplomer::Pozicia(1);
  const int nRok = SYS_Global->sRok.toInt();
  // Without a valid payment date the current date applies. The date actually used is saved in
  // datum_uhrad, so the papers show up to which day payments were counted.
  const QDate dUhrady = v.dUhrady.isValid() ? v.dUhrady : SYS_Global->GetCurDate();
  const auto [nOd, nDo] = TUCT_NapocetPodkladovDPH::Mesiace(v);
  TSYS_Params p{{QStringLiteral("rok"), nRok},
                {QStringLiteral("od"), nOd},
                {QStringLiteral("do"), nDo},
                {QStringLiteral("druh"), v.sDruh},
                {QStringLiteral("datum"), dUhrady},
                {QStringLiteral("hlavna"), SYS_Global->GetHlavnaMenaID()}};
  // The argument is evaluated first, with p still lacking "papiere"; the query for earlier papers
  // does not use it. Riadky does, so this has to stand before it.
  p.Set(QStringLiteral("papiere"), ZapocitanePapiere(NajnovsiePapiere(p)));
  const TSYS_Result r = Riadky(p);
  const int n = r.RowCount();
  // Leaving before Vytvor means that an empty period creates no record, and Spusti can tell this
  // from a written one.
  if (n == 0)
    return false;
  TUCT_PodkladyDPHZaznam z;
  z.Vytvor();
  if (!z.FReset(TUCT_PodkladyDPHZaznam::nZlozka))
    throw EKolmar(sNeulozene);
  z.Pole("nazov").SetAsString(TUCT_NapocetPodkladovDPH::Nazov(nRok, v));
  z.Pole("druh_vykazu").SetAsString(v.sDruh);
  // Only one of the two period fields is set. Later runs tell a month from a quarter by whether
  // obdobie_mesiac is above 0.
  z.Pole(v.bMesiac ? "obdobie_mesiac" : "obdobie_stvrtrok").SetAsInteger(v.bMesiac ? v.nMesiac : v.nStvrtrok);
  z.Pole("obdobie_rok").SetAsInteger(nRok);
  // The real month range is stored beside the period because a quarter's number alone does not
  // show a part of it. Later runs use these two months to find earlier papers and to detect
  // overlaps.
  z.Pole("mesiac_od").SetAsInteger(nOd);
  z.Pole("mesiac_do").SetAsInteger(nDo);
  z.Pole("datum_uhrad").SetAsDate(dUhrady);
  // The columns of the rows and the line's fields, found once.
  struct TStlpec {
    int nStlpec;
    TSYS_Field* pPole;
  };
  // Pairs each column's index with the line's field of the same name, so the loop over rows does
  // no lookups by name. The pointers are kept for the whole loop, so the line's field objects must
  // outlive each FResetPolozka.
  const auto stlpce = [&](const auto& aMena) {
    std::vector<TStlpec> a;
    for (const char* s : aMena)
      a.push_back({r.Column(QString::fromLatin1(s)), &z.Polozka.FieldByName(s)});
    return a;
  };
  const std::vector<TStlpec> texty = stlpce(aTexty), cisla = stlpce(aCisla), sumy = stlpce(aSumy);
  const int nDatum = r.Column(QStringLiteral("datum"));
  TSYS_Field& datum = z.Polozka.FieldByName(QStringLiteral("datum"));
  int nPozicia = 1;
  for (int i = 0; i < n; ++i) {
    // Each row starts from a reset line and is posted before the next; a refusal of either throws
    // and ends the whole run.
    if (!z.FResetPolozka())
      throw EKolmar(sNeulozene);
    // A missing text, such as odsek for a class without one, stays NULL instead of becoming an
    // empty string.
    for (const TStlpec& s : texty)
      s.pPole->SetValue(r.IsNull(i, s.nStlpec) ? QVariant() : QVariant(r.AsString(i, s.nStlpec)));
    for (const TStlpec& s : cisla)
      s.pPole->SetAsLargeInt(r.AsInteger(i, s.nStlpec));
    // NULL is kept apart from zero: in dph_uz_uplatnena, 0 means an invoice under VAT on payment
    // with nothing claimed before, NULL that the document is not under it.
    for (const TStlpec& s : sumy) {
      if (r.IsNull(i, s.nStlpec))
        s.pPole->SetValue(QVariant());
      else
        s.pPole->SetAsCurrency(r.AsCurrency(i, s.nStlpec));
    }
    datum.SetAsDate(r.AsDate(i, nDatum));
    if (!z.PostPolozka())
      throw EKolmar(sNeulozene);
    // Percent done, rounded: three rows give 33, 67 and 100. In a long run many neighbouring rows
    // share a value, and the call is made only when it changes. The 100.0 keeps the division from
    // being done in integers, which would give 0 for more than 100 rows.
    const int nNova = int(std::lround(100.0 / n * (i + 1)));
    if (nNova != nPozicia)
      TSYS_Teplomer::Pozicia(nPozicia = nNova);
  }
  // Saves the record once all lines are posted; a refusal here fails the run like a refused line.
  if (!z.FUpdate(true))
    throw EKolmar(sNeulozene);
  return true;
}

} // namespace

// Returns the first and last calendar month, both inclusive. It takes the numbers as given: months
// 1 to 12 and quarters 1 to 4 keep the result within the year. The pair limits the VAT records
// read and is stored in the header.
std::pair<int, int> TUCT_NapocetPodkladovDPH::Mesiace(const TVstup& v) {
  if (v.bMesiac)
    return {v.nMesiac, v.nMesiac};
  const int q = v.nStvrtrok;
  // The whole quarter, also for 0: quarter 2 gives months 4 to 6.
  if (v.nMesiace <= 1)
    return {3 * q - 2, 3 * q};
  // For quarter 3, value 2 gives months 7 and 8, value 3 gives 8 and 9, and value 4 gives 7 alone.
  switch (v.nMesiace) {
  case 2:
    return {3 * q - 2, 3 * q - 1};
  case 3:
    return {3 * q - 1, 3 * q};
  case 4:
    return {3 * q - 2, 3 * q - 2};
  // The quarter's last month, for 5 and anything above it: quarter 3 gives 9.
  default:
    return {3 * q, 3 * q};
  }
}

// For month 3 of 2025 and kind R the text is exactly 50 characters long; a longer one is cut at
// its end. Code that needs the period or the kind should read the header's own fields, not this
// name.
QString TUCT_NapocetPodkladovDPH::Nazov(int nRok, const TVstup& v) {
  const QString sObdobie = v.bMesiac ? QStringLiteral("M%1").arg(v.nMesiac) : QStringLiteral("Q%1").arg(v.nStvrtrok);
  return QStringLiteral("Podklady pre DPH - rok: %1, obdobie: %2, druh: %3").arg(nRok).arg(sObdobie, v.sDruh).left(50);
}

// True means that the run did not fail, not that papers were made: a period without documents also
// returns true, after a notice through NoResult. The flag bZapisane carries that difference out of
// the callback. The first lambda hands the cause's text on unchanged.
bool TUCT_NapocetPodkladovDPH::Spusti(const TVstup& v) {
  const TSYS_WaitCursor kurzor;
  bool bZapisane = false;
  if (SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; },
                                           [&] { bZapisane = Napocitaj(v); })) {
    if (!bZapisane)
      TSYS_AuditLog::NoResult(
          QStringLiteral("Nápočet podkladov pre DPH nenašiel v období žiadny doklad, podklady neboli vytvorené !"));
    return true;
  }
  SYS_Error->SetFail(QStringLiteral("Nápočet podkladov pre DPH nebol úspešný !"));
  return false;
}
