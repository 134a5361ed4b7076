#include "invoices/UCT_OtvorenePolozky.h"

#include "system/data/connection/SYS_SqlText.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"

#include <QStringList>

namespace {

QString Tabulka(const char* s) { return QStringLiteral("ksz.") + QLatin1String(s); }

// The partner's code and names, and the currency's code, of a row whose partner and
// currency are the columns of alias a.
QString PartnerMena(const QString& a) {
  return QStringLiteral("LEFT JOIN ksz.subjekty sp ON sp.cislo_subjektu = %1.partner\n"
                        "LEFT JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = %1.partner\n"
                        "LEFT JOIN ksz.subjekty sm ON sm.cislo_subjektu = %1.mena\n")
      .arg(a);
}

// The code of the group record a column holds, read by its key: most documents and
// partners leave their groups empty, and a join would read the whole register for them.
QString KodZaznamu(const char* sStlpec) {
  return QStringLiteral("(SELECT x.refer FROM ksz.subjekty x WHERE x.cislo_subjektu = %1)").arg(QLatin1String(sStlpec));
}

using TVyber = TUCT_OtvorenePolozky::TVyber;

// The comparisons of a payment's or a drawing's date with the cut-off: made later, and
// made by then.
QString Neskor(const TVyber& v) { return QLatin1String(v.nDen == TUCT_OtvorenePolozky::TDen::Uhradeny ? ">" : ">="); }
QString Dovtedy(const TVyber& v) { return QLatin1String(v.nDen == TUCT_OtvorenePolozky::TDen::Uhradeny ? "<=" : "<"); }

// The conditions on the issue date sStlpec of the items of v.
QString Obdobie(const TVyber& v, const QString& sStlpec) {
  QString s;
  if (!v.sOd.isEmpty())
    s += QStringLiteral(" AND %1 >= %2").arg(sStlpec, v.sOd);
  if (v.bDoDatumu)
    s += QStringLiteral(" AND %1 <= %2").arg(sStlpec, v.sDatum);
  return s;
}

// The further columns of v: those of the header alias a, or empty ones.
QString Stlpce(const TVyber& v, const QString& a) {
  QString s;
  for (const QString& sStlpec : v.aStlpce)
    s += a.isEmpty() ? QStringLiteral(", NULL") : QStringLiteral(", %1.%2").arg(a, sStlpec);
  return s;
}

// The payments of document h: those after the cut-off, all of them, and the longest
// delay of those up to it. The joins that only name a column follow it, so that the
// planner leaves out those a statement does not read.
QString UhradySql(const TVyber& v) {
  return QStringLiteral("LEFT JOIN LATERAL (SELECT "
                        "sum(CASE WHEN x.datum_uhrady %1 %2 THEN x.suma - x.kurz_roz ELSE 0 END) AS neskor, "
                        "sum(CASE WHEN x.datum_uhrady %1 %2 THEN x.suma_cm ELSE 0 END) AS neskor_cm, "
                        "sum(x.suma) AS vsetky, sum(x.suma_cm) AS vsetky_cm, "
                        "max(CASE WHEN x.datum_uhrady %3 %2 THEN x.datum_uhrady - h.d_splatnosti END) AS max_omesk "
                        "FROM ksz.uhrady x WHERE x.parovy = h.cislo_subjektu) u ON true\n")
      .arg(Neskor(v), v.sUzavierka, Dovtedy(v));
}

// The own documents of v, advance invoices aside: the unpaid amounts with the payments
// after the cut-off added back; the payments up to it give the longest delay.
QString DokladySql(const TUCT_OtvorenePolozky::TStrana& s, const TVyber& v) {
  return QStringLiteral(
             "SELECT h.cislo_subjektu AS doklad, h.parznak, sd.refer AS doklad_refer, sd.nazov AS doklad_nazov, "
             "sp.refer AS partner_refer, sp.nazov AS partner_nazov, op.nazov2 AS partner_nazov2, "
             "coalesce(h.fakt_suma, 0) AS fakt_suma, coalesce(h.fakt_suma_cm, 0) AS fakt_suma_cm, "
             "coalesce(h.neuhr_suma, 0) + coalesce(u.neskor, 0) AS neuhr_suma, "
             "coalesce(h.neuhr_suma_cm, 0) + coalesce(u.neskor_cm, 0) AS neuhr_suma_cm, "
             "h.%1 AS d_vyhotovenia, h.d_splatnosti, h.d_dodania, "
             "coalesce(h.fakt_suma, 0) - (coalesce(h.neuhr_suma, 0) + coalesce(u.vsetky, 0) - coalesce(h.zaloha_suma, 0)) "
             "AS uhr_suma_11, "
             "coalesce(h.fakt_suma_cm, 0) - (coalesce(h.neuhr_suma_cm, 0) + coalesce(u.vsetky_cm, 0) - "
             "coalesce(h.zaloha_suma_cm, 0)) AS uhr_suma_11_cm, "
             "0 AS preddavok, sm.refer AS mena_refer, %3 AS skupina_faktury_refer, "
             "coalesce(u.max_omesk, 0) AS max_omesk, %5 - h.d_splatnosti AS po_splatnosti, "
             "%4 AS subskuppart_refer, h.partner%6\n"
             "FROM %2 h\n")
             .arg(QLatin1String(s.sDatumVyhotovenia), Tabulka(s.sHlavicka), KodZaznamu("h.skupina_faktury"),
                  KodZaznamu("op.skupina"), v.sDatum, Stlpce(v, QStringLiteral("h"))) +
         UhradySql(v) + QStringLiteral("LEFT JOIN ksz.subjekty sd ON sd.cislo_subjektu = h.cislo_subjektu\n") +
         PartnerMena(QStringLiteral("h")) +
         (v.bLenFaktury ? QStringLiteral("WHERE h.typ = 'F'") : QStringLiteral("WHERE coalesce(h.typ, '') <> 'Z'")) +
         Obdobie(v, QStringLiteral("h.d_vyhotovenia")) + u'\n';
}

// The advances of the opposite side issued in the period: what is not drawn, with the
// drawings recorded after the cut-off counted as not drawn.
QString ZalohySql(const TUCT_OtvorenePolozky::TStrana& s, const TVyber& v) {
  return QStringLiteral(
             "SELECT z.cislo_subjektu, z.parznak, sz.refer, "
             "CASE WHEN zl.trieda = 22 THEN 'r. ' || z.prv_riadok ELSE sz.nazov END, "
             "sp.refer, sp.nazov, op.nazov2, coalesce(z.suma, 0), coalesce(z.suma_cm, 0), "
             "coalesce(z.suma, 0) - coalesce(z.suma_cerp, 0) - coalesce(c.neskor, 0), "
             "coalesce(z.suma_cm, 0) - coalesce(z.suma_cerp_cm, 0) - coalesce(c.neskor_cm, 0), "
             "z.d_vystav, z.d_vystav, z.d_vystav, 0, 0, 1, sm.refer, 'ZA', 0, "
             "%2 - z.d_vystav, %1, z.partner%3\n"
             "FROM ksz.zalohy z\n")
             .arg(KodZaznamu("op.skupina"), v.sDatum, Stlpce(v, QString())) +
         QStringLiteral("LEFT JOIN LATERAL (SELECT sum(p.zal_suma) AS neskor, sum(p.suma_r_cm) AS neskor_cm "
                        "FROM %1 p JOIN %2 dh ON dh.cislo_subjektu = p.cislo_subjektu "
                        "WHERE p.zaloha = z.cislo_subjektu AND dh.d_evidencie %3 %4) c ON true\n"
                        "LEFT JOIN ksz.subjekty sz ON sz.cislo_subjektu = z.prv_doklad\n"
                        "LEFT JOIN ksz.zlozky zl ON zl.cislo_zlozky = sz.zlozka\n")
             .arg(Tabulka(s.sDruhaPolozka), Tabulka(s.sDruhaHlavicka), Neskor(v), v.sUzavierka) +
         PartnerMena(QStringLiteral("z")) + QStringLiteral("WHERE z.typ = '%1'").arg(QLatin1String(s.sTypZalohy)) +
         Obdobie(v, QStringLiteral("z.d_vystav")) + u'\n';
}

// Without a cut-off every payment and drawing counts, however late.
QDate Uzavierka(const QDate& d) { return d.isValid() ? d : QDate(2079, 1, 1); }

} // namespace

const TUCT_OtvorenePolozky::TStrana TUCT_OtvorenePolozky::Pohladavky{
    "pohladavky_hlavicka", "pohladavky_polozka", "zavazky_hlavicka", "zavazky_polozka", "U", "d_evidencie", "d_vyhotovenia"};
const TUCT_OtvorenePolozky::TStrana TUCT_OtvorenePolozky::Zavazky{
    "zavazky_hlavicka", "zavazky_polozka", "pohladavky_hlavicka", "pohladavky_polozka", "I", "d_vyhotovenia", "d_evidencie"};

QDate TUCT_OtvorenePolozky::PrvyDatum() const {
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT min(%1) AS prvy FROM %2").arg(QLatin1String(strana.sDatumOd), Tabulka(strana.sHlavicka))};
  q->Open();
  return q->FieldByName("prvy").AsDate();
}

QString TUCT_OtvorenePolozky::Sql(const TVyber& v) const {
  QString s = DokladySql(strana, v);
  if (v.bZalohy)
    s += QStringLiteral("UNION ALL\n") + ZalohySql(strana, v);
  return s;
}

std::unique_ptr<TSYS_DataSet> TUCT_OtvorenePolozky::Doklady(const QDate& dOd, const QDate& dDo, const QDate& dUhrada,
                                                          bool bZalohy, const QString& sPodmienka,
                                                          const QString& sPoradie) const {
  TVyber v;
  v.sDatum = QStringLiteral("CAST(:datum_do AS date)");
  v.sUzavierka = QStringLiteral("CAST(:datum_do_uhr AS date)");
  v.sOd = QStringLiteral("CAST(:datum_od AS date)");
  v.bZalohy = bZalohy;
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT * FROM ("), Sql(v), QStringLiteral(") tmppoh"),
                       QStringLiteral("WHERE (1=1) ") + sPodmienka,
                       QStringLiteral("ORDER BY ") + sPoradie + QStringLiteral(", doklad")};
  q->SetParam(QStringLiteral("datum_od"), dOd);
  q->SetParam(QStringLiteral("datum_do"), dDo);
  q->SetParam(QStringLiteral("datum_do_uhr"), Uzavierka(dUhrada));
  q->Open();
  return q;
}

std::unique_ptr<TSYS_DataSet> TUCT_OtvorenePolozky::Uhrady(TSYS_DataSet& master, const QDate& dUhrada) const {
  QStringList aDoklady;
  TSYS_Field& doklad = master.FieldByName("doklad");
  for (master.First(); !master.Eof(); master.Next())
    aDoklady << QString::number(doklad.AsInteger());
  master.First();
  const QString sHlavicka = Tabulka(strana.sHlavicka);
  auto q = CreateQuery();
  q->SQL = QStringList{
      QStringLiteral("SELECT u.parovy AS doklad, u.prv_doklad, u.prv_riadok AS riadok_uhr, sp.refer AS prv_doklad_refer, "
                     "u.datum_uhrady, "
                     "CASE WHEN u.suma_cm = 0 AND u.suma <> 0 THEN 0 ELSE u.suma END AS suma, "
                     "CASE WHEN u.suma_cm = 0 AND u.suma <> 0 THEN 0 ELSE u.suma_cm END AS suma_cm, "
                     "CASE WHEN u.suma_cm = 0 AND u.suma <> 0 THEN u.suma ELSE -u.kurz_roz END AS kurz_roz, "
                     "0 AS zaloha, u.datum_uhrady - h.d_splatnosti AS omesk"),
      QStringLiteral("FROM ksz.uhrady u"),
      QStringLiteral("LEFT JOIN %1 h ON h.cislo_subjektu = u.parovy").arg(sHlavicka),
      QStringLiteral("LEFT JOIN ksz.subjekty sp ON sp.cislo_subjektu = u.prv_doklad"),
      QStringLiteral("WHERE u.parovy = ANY (CAST(:doklady AS integer[])) AND u.datum_uhrady <= CAST(:datum_do_uhr AS date)"),
      QStringLiteral("UNION ALL"),
      // The advances each document draws, whenever they were paid.
      QStringLiteral("SELECT p.cislo_subjektu, z.prv_doklad, z.prv_riadok, sz.refer, h.d_evidencie, -coalesce(p.suma_r, 0), "
                     "-coalesce(p.suma_r_cm, 0), coalesce(p.zal_rozdiel, 0), 1, 0"),
      QStringLiteral("FROM ksz.%1 p JOIN %2 h ON h.cislo_subjektu = p.cislo_subjektu")
          .arg(QLatin1String(strana.sPolozka), sHlavicka),
      QStringLiteral("LEFT JOIN ksz.zalohy z ON z.cislo_subjektu = p.zaloha"),
      QStringLiteral("LEFT JOIN ksz.subjekty sz ON sz.cislo_subjektu = z.prv_doklad"),
      QStringLiteral("WHERE p.cislo_subjektu = ANY (CAST(:doklady AS integer[])) AND p.zaloha > 0"),
      QStringLiteral("ORDER BY doklad, datum_uhrady, prv_doklad, riadok_uhr")};
  q->SetParam(QStringLiteral("doklady"), ArrayLiteral(aDoklady));
  q->SetParam(QStringLiteral("datum_do_uhr"), Uzavierka(dUhrada));
  q->Open();
  return q;
}
