/*
 * Writes VAT working papers and their lines with plain SQL and reads query results back as text.
 * Podklady creates the papers and returns the record number that both Riadky overloads take. Each
 * line written gets a register row of its own as its source document, numbered from nDoklad, which
 * keeps counting across calls and papers. Obdobie changes the period settings independently of the
 * papers.
 */
#include "reports/vat/PodkladyDPHClient.h"

TPodkladyDPHClient::TPodkladyDPHClient() { s.OtvorenyRokSModulom(); }

bool TPodkladyDPHClient::MaTabulky() {
  // to_regclass gives null for a name that does not exist instead of raising an error, so a
  // missing table reads as false.
  return s.owner.Value(QStringLiteral("SELECT to_regclass('ksz.podklady_dph_polozka') IS NOT NULL")).toBool();
}

int TPodkladyDPHClient::Podklady(const char* sDruh, int nRok, int nMesiac, int nStvrtrok) {
  // A month above 0 takes precedence and makes both ends equal; otherwise the quarter is spread
  // over its three months. Quarter 2 gives 3 * 2 - 2 = 4 and 3 * 2 = 6, April to June.
  const int nOd = nMesiac > 0 ? nMesiac : 3 * nStvrtrok - 2;
  const int nDo = nMesiac > 0 ? nMesiac : 3 * nStvrtrok;
  // refer is built from the count of rows in folder 64: in an empty folder the first papers become
  // PDPH000001.
  const int nCislo = s.owner
                         .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (64, :r, "
                                               "'PDPH' || lpad((SELECT count(*) + 1 FROM ksz.subjekty WHERE zlozka = 64)::text, 6, '0'), "
                                               ":n) RETURNING cislo_subjektu"),
                                {{QStringLiteral("r"), nRok},
                                 {QStringLiteral("n"), QStringLiteral("Podklady %1 %2/%3").arg(QLatin1String(sDruh)).arg(nOd).arg(nRok)}})
                         .toInt();
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.podklady_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, "
                              "obdobie_stvrtrok, obdobie_rok, mesiac_od, mesiac_do) VALUES (:c, :d, :m, :s, :r, :od, :do)"),
               {{QStringLiteral("c"), nCislo}, {QStringLiteral("d"), QLatin1String(sDruh)},
                {QStringLiteral("m"), nMesiac}, {QStringLiteral("s"), nStvrtrok}, {QStringLiteral("r"), nRok},
                {QStringLiteral("od"), nOd}, {QStringLiteral("do"), nDo}});
  return nCislo;
}

void TPodkladyDPHClient::Riadky(int nPodklady, const QList<TRiadok>& aRiadky) {
  for (const TRiadok& r : aRiadky) {
    const bool bVstup = QLatin1String(r.sStrana) == QLatin1String("VST");
    // One counter serves both sides: an input line followed by an output line gives DF000001 and
    // OF000002.
    ++nDoklad;
    const QString sDoklad = (bVstup ? QStringLiteral("DF") : QStringLiteral("OF")) + QString::number(nDoklad).rightJustified(6, u'0');
    // One statement adds the document and the line that points to it through prv_doklad. riadok is
    // the highest number in these papers plus 1, starting at 1. A null podiel leaves the upl_
    // amounts whole and dph_po_platbe N; with 0.5, a base of 100 gives upl_zaklad 50 and A. An
    // sKod not found in folder 26 joins to nothing, so the document is still inserted but no line
    // is.
    s.owner.Exec(
        QStringLiteral(
            "WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (:zl, :rok, CAST(:doklad AS varchar), 'Partner ' || CAST(:doklad AS varchar)) "
            "RETURNING cislo_subjektu) "
            "INSERT INTO ksz.podklady_dph_polozka (cislo_subjektu, riadok, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, "
            "sadzba, opravny_doklad, cerpanie, strana, dodatocne, dph_po_platbe, odsek, nevymahatelna_pohladavka, "
            "upl_zaklad, upl_dph, upl_upr_dph) "
            "SELECT CAST(:p AS integer), coalesce((SELECT max(riadok) FROM ksz.podklady_dph_polozka "
            "WHERE cislo_subjektu = CAST(:p AS integer)), 0) + 1, "
            "d.cislo_subjektu, 1, CAST(:datum AS date), x.z, x.dph, x.upr, k.cislo_subjektu, :opr, :cer, :strana, 'N', "
            "CASE WHEN x.podiel IS NULL THEN 'N' ELSE 'A' END, :odsek, :nevym, "
            "x.z * coalesce(x.podiel, 1), x.dph * coalesce(x.podiel, 1), x.upr * coalesce(x.podiel, 1) "
            "FROM d, ksz.subjekty k, (SELECT CAST(:z AS numeric) AS z, CAST(:dph AS numeric) AS dph, "
            "CAST(:upr AS numeric) AS upr, CAST(:podiel AS numeric) AS podiel) x "
            "WHERE k.zlozka = 26 AND k.refer = CAST(:kod AS varchar)"),
        {{QStringLiteral("zl"), bVstup ? 31 : 30}, {QStringLiteral("rok"), r.dDatum.year()},
         {QStringLiteral("doklad"), sDoklad}, {QStringLiteral("p"), nPodklady}, {QStringLiteral("datum"), r.dDatum},
         {QStringLiteral("z"), QLatin1String(r.sZaklad)}, {QStringLiteral("dph"), QLatin1String(r.sDph)},
         {QStringLiteral("upr"), QLatin1String(r.sUprDph)}, {QStringLiteral("opr"), QLatin1String(r.sOpravny)},
         {QStringLiteral("cer"), QLatin1String(r.sCerpanie)}, {QStringLiteral("strana"), QLatin1String(r.sStrana)},
         {QStringLiteral("podiel"), r.sPodiel ? QVariant(QLatin1String(r.sPodiel)) : QVariant()},
         {QStringLiteral("odsek"), QLatin1String(r.sOdsek)}, {QStringLiteral("nevym"), QLatin1String(r.sNevymahatelna)},
         {QStringLiteral("kod"), QString::fromUtf8(r.sKod)}});
  }
}

QStringList TPodkladyDPHClient::Riadky(const QString& sSql, int nPodklady) {
  const TSYS_Result r = s.owner.Exec(sSql, {{QStringLiteral("p"), nPodklady}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i) {
    QStringList aStlpce;
    for (int j = 0; j < r.ColumnCount(); ++j)
      aStlpce << QString::fromUtf8(r.Raw(i, j));  // the server's text, no locale
    a << aStlpce.join(u'|');
  }
  return a;
}

void TPodkladyDPHClient::Obdobie(const QString& sMesacny, const QString& sObdobie) {
  // There is no WHERE clause, so the year rows all get the same values, whichever one is read
  // later.
  s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mesacny_platca = :m, danove_obdobie = :o"),
               {{QStringLiteral("m"), sMesacny}, {QStringLiteral("o"), sObdobie}});
}
