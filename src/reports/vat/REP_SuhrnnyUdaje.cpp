/*
 * Reads the rows of the sales list, its total and the firm from the database. Vyber builds the
 * shared FROM and WHERE, Otvor binds the period and opens the query, and Celkom, Skupiny and
 * Detail differ in what they select, group and order. The static overloads of Skupiny and Firma
 * then copy an open dataset into plain structures. The object holds nothing but the year, the
 * months and the source of amounts, so its methods can be called in any order, and each call
 * queries anew.
 */
#include "reports/vat/REP_SuhrnnyUdaje.h"

#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The row's source document dated in the period: found in exactly one of the three
// document tables, whose date lies in [:od, :do).
const char* const sPodmienka =
    "((pk.datum IS NULL AND pr.d_dodania IS NULL AND ph.d_dodania >= :od AND ph.d_dodania < :do) "
    "OR (pk.datum IS NULL AND ph.d_dodania IS NULL AND pr.d_dodania >= :od AND pr.d_dodania < :do) "
    "OR (ph.d_dodania IS NULL AND pr.d_dodania IS NULL AND pk.datum >= :od AND pk.datum < :do))";

// The key of a group, by which the print finds a group's rows.
const char* const sSkupina = "coalesce(v.p_icdph, '') || '|' || coalesce(v.trojstranny, '')";

} // namespace

QString TREP_SuhrnnyVykaz::Obdobie() const {
  return QString::number(nRok) + (nMesiac > 0 ? QStringLiteral("M%1").arg(nMesiac, 2, 10, QLatin1Char('0'))
                                               : QStringLiteral("Q%1").arg(nStvrtrok));
}

TREP_SuhrnnyUdaje::TREP_SuhrnnyUdaje(int nRok, int nOd, int nDo, bool bZDPH)
    : nRok(nRok), nOd(nOd), nDo(nDo), bZDPH(bZDPH) {}

// The left joins keep a row whichever table holds its document, and the condition then selects by
// date. The join to suma_dph is an inner one: it drops rows without a VAT record and repeats a row
// for each record it has. The pieces are glued as text, so sSpojenie must end with a blank and
// whatever follows the result must begin with one.
QString TREP_SuhrnnyUdaje::Vyber(const QString& sSpojenie) const {
  return S("FROM ksz.suhrnny_vykaz v "
           "LEFT JOIN ksz.pohladavky_hlavicka ph ON ph.cislo_subjektu = v.prv_doklad "
           "LEFT JOIN ksz.preddavky_hlavicka pr ON pr.cislo_subjektu = v.prv_doklad "
           "LEFT JOIN ksz.pokladnicne_doklady_hlavicka pk ON pk.cislo_subjektu = v.prv_doklad ") +
         (bZDPH ? S("JOIN ksz.suma_dph d ON d.prv_doklad = v.prv_doklad ") : QString()) + sSpojenie + S("WHERE ") +
         S(sPodmienka);
}

std::unique_ptr<TSYS_DataSet> TREP_SuhrnnyUdaje::Otvor(const QString& sSql) const {
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  q->SetParam(S("od"), QDate(nRok, nOd, 1));
  // The end is the first day after the last month and is itself excluded: April to June gives 1
  // April and 1 July, and December runs over to 1 January of the next year.
  q->SetParam(S("do"), QDate(nRok, nDo, 1).addMonths(1));
  q->Open();
  return q;
}

// Without GROUP BY the query gives one row, or none when HAVING fails, which also happens when
// there are no rows to sum. Rounding differs by source: 10.40 and 10.40 give 20 when rounded row
// by row, but 21 when rounded after summing.
Currency TREP_SuhrnnyUdaje::Celkom() const {
  const auto q = Otvor(bZDPH ? S("SELECT round(sum(d.zaklad), 0) AS celkom ") + Vyber() +
                                   S(" HAVING sum(d.zaklad) <> 0")
                             : S("SELECT sum(round(coalesce(v.suma, 0), 0)) AS celkom ") + Vyber() +
                                   S(" HAVING sum(coalesce(v.suma, 0)) <> 0"));
  return q->IsEmpty() ? Currency() : q->FieldByName(S("celkom")).AsCurrency();
}

std::unique_ptr<TSYS_DataSet> TREP_SuhrnnyUdaje::Skupiny() const {
  // HAVING tests this unrounded amount, so a group of 0.40 and 0.40 stays in the list although its
  // rounded sum is 0.
  const QString sSuma = bZDPH ? S("d.zaklad") : S("coalesce(v.suma, 0)");
  const QString sZaklad = bZDPH ? S("round(sum(d.zaklad), 0)") : S("sum(round(coalesce(v.suma, 0), 0))");
  auto q = Otvor(S("SELECT v.p_icdph, v.trojstranny, ") + sZaklad + S(" AS zaklad, ") + S(sSkupina) + S(" AS skupina ") + Vyber() +
                 S(" GROUP BY v.p_icdph, v.trojstranny HAVING sum(") + sSuma +
                 S(") <> 0 ORDER BY v.p_icdph, v.trojstranny"));
  q->FieldByName(S("zaklad")).DisplayFormat = S("0");
  return q;
}

// The condition lets through rows with exactly one of the three dates, so coalesce finds that one
// in whatever order it looks. The amounts stay unrounded here.
std::unique_ptr<TSYS_DataSet> TREP_SuhrnnyUdaje::Detail() const {
  return Otvor(S("SELECT s.refer AS doklad_refer, s.nazov AS doklad_nazov, "
                 "coalesce(ph.d_dodania, pk.datum, pr.d_dodania) AS datum, v.p_dic, v.p_icdph, v.trojstranny, "
                 "v.suma, v.prv_doklad, ") + S(sSkupina) + S(" AS skupina ") +
               Vyber(S("LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = v.prv_doklad ")) +
               S(" ORDER BY s.refer, v.cislo_subjektu"));
}

std::unique_ptr<TSYS_DataSet> TREP_SuhrnnyUdaje::Firma() const {
  auto q = CreateQuery();
  q->SQL = QStringList{S("SELECT * FROM ksz.firma WHERE rok = :rok")};
  q->SetParam(S("rok"), nRok);
  q->Open();
  return q;
}

QList<TREP_SuhrnnaSkupina> TREP_SuhrnnyUdaje::Skupiny(TSYS_DataSet& ds) {
  QList<TREP_SuhrnnaSkupina> a;
  a.reserve(ds.RecordCount());
  const TSYS_Field &fICDPH = ds.FieldByName(S("p_icdph")), &fKod = ds.FieldByName(S("trojstranny")),
                   &fZaklad = ds.FieldByName(S("zaklad"));
  // Starts from the first row wherever the dataset stood and leaves it at the end.
  for (ds.First(); !ds.Eof(); ds.Next())
    a.append({fICDPH.AsString(), fKod.AsString(), fZaklad.AsCurrency()});
  return a;
}

// With no row for the year v stays as it was, so the firm's texts remain empty in a new structure.
void TREP_SuhrnnyUdaje::Firma(TSYS_DataSet& ds, TREP_SuhrnnyVykaz& v) {
  if (ds.IsEmpty())
    return;
  ds.First();
  const auto s = [&ds](const char* sPole) { return ds.FieldByName(S(sPole)).AsString(); };
  v.sDic = s("dic");
  v.sDanovyUrad = s("danovy_urad");
  v.sNazov = s("firma_nazov");
  v.sNazov2 = s("firma_nazov2");
  v.sUlica = s("ulica");
  v.sCislo = s("cislo");
  v.sPsc = s("psc");
  v.sObec = s("obec");
  v.sTelefon = s("telefon");
  v.sEmail = s("email");
  v.sMobil = s("mobil");
}
